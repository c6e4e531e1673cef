/*
 * Reads a ".bnp" survey file into a SurveyRecord. The bytes are loaded, then SurveyTextReader
 * reads them item by item in file order. Any failure returns the reader's result, and the items
 * read before it stay. While the doses are stored, the walk also tracks the largest and smallest
 * reading.
 */
#include "files/BnpFile.h"

#include "files/SurveySections.h"
#include "files/SurveyTextReader.h"

FileResult BnpFile::read(SurveyRecord &record, const QString &path)
{
    QByteArray content;
    if (FileResult result = SurveyTextReader::load(path, content); !result)
        return result;
    return parse(record, content);
}

FileResult BnpFile::parse(SurveyRecord &record, const QByteArray &content)
{
    SurveyTextReader reader(content);
    if (!reader.readText(record.DataComment))
        return reader.result();

    // The counts are mesh intervals, one fewer than the grid's points.
    constexpr int maxIntervals = SurveyRecord::MaxPoints - 1;
    int meshX = 0, meshY = 0;
    if (!reader.readCount(1, maxIntervals, meshX))
        return reader.result();
    record.MeshCountX = double(meshX);
    if (!reader.readCount(1, maxIntervals, meshY))
        return reader.result();
    record.MeshCountY = double(meshY);

    const SurveyValue *largest = nullptr;
    const SurveyValue *smallest = nullptr;
    // Indices run from 1 to count + 1 because MeasuredDose is 1-based and holds points: 2 × 3
    // intervals read 3 × 4 = 12 doses.
    for (int i = 1; i <= meshX + 1; ++i) {
        for (int j = 1; j <= meshY + 1; ++j) {
            SurveyValue &value = record.MeasuredDose[i][j];
            if (!reader.readNumber(value))
                return reader.result();
            if (!largest || value.toDouble() > largest->toDouble())
                largest = &value;
            if (!smallest || value.toDouble() < smallest->toDouble())
                smallest = &value;
        }
    }
    // Both counts are at least 1, so at least four doses were read and both pointers are set.
    record.DoseMax = *largest;
    record.DoseMin = *smallest;

    int levels = 0;
    if (!reader.readCount(0, SurveyRecord::LevelCount, levels))
        return reader.result();
    for (int k = 1; k <= levels; ++k) {
        SurveyValue skipped;
        // Each level is followed by two numbers that are read and discarded.
        if (!reader.readNumber(record.LevelValues[k]) || !reader.readNumber(skipped) || !reader.readNumber(skipped))
            return reader.result();
    }

    if (!reader.readText(record.DoseUnit))
        return reader.result();
    using namespace SurveySections;
    if (!readNumbers(reader, record, layoutNumbers, layoutNumbers + layoutNumbersThroughRect1))
        return reader.result();
    for (const NoteFields &note : notes) {
        if (!reader.readNumber(record.*note.x) || !reader.readNumber(record.*note.y) || !reader.readText(record.*note.text))
            return reader.result();
    }
    return FileResult::success();
}
