/*
 * Writes and reads the provisional text file of a survey being entered. write() emits items
 * through SurveyTextWriter in a fixed order: comment, largest X and Y indices, mesh spacing, grid
 * values X outer and Y inner, then the condition, layout, ratio and trailing sections. parse()
 * consumes them through SurveyTextReader in that same order, so the two must change together.
 * read() gets the bytes through SurveyTextReader::parseFile and parses them twice.
 */
#include "model/ProvisionalFile.h"

#include "model/NumberFormat.h"
#include "model/SurveyLimits.h"
#include "model/SurveySections.h"
#include "model/SurveyTextReader.h"
#include "model/SurveyTextWriter.h"
#include "model/TrailingSections.h"
#include "model/UnderlayFiles.h"

#include <memory>

FileResult ProvisionalFile::write(const SurveyRecord &record, const QString &comment, const QString &path)
{
    const MeasuredGrid &grid = record.Measured;
    // A grid whose counts fail the check writes nothing, and its failure is returned as it is.
    if (FileResult counts = grid.checkCounts(); !counts)
        return counts;

    SurveyTextWriter writer;
    writer.text(QStringLiteral("コメント"), comment);
    // The file holds the largest index, not the count: 5 points along X are written as 4.
    writer.formatted(NumberFormat::threeDigits(grid.pointsX - 1));
    writer.formatted(NumberFormat::threeDigits(grid.pointsY - 1));
    writer.formatted(NumberFormat::threeDigits(record.MeshSpacingCm.toDouble()));
    for (int p = 0; p < grid.pointsX; ++p) {
        for (int q = 0; q < grid.pointsY; ++q)
            writer.formatted(NumberFormat::sixDotThree(grid.value(p, q)));
    }
    SurveySections::writeConditions(writer, record);
    SurveySections::writeLayoutAndScale(writer, record);
    SurveySections::writeRatios(writer, record);
    TrailingSections::write(writer, record, grid);
    return writer.save(path);
}

FileResult ProvisionalFile::read(SurveyRecord &record, const QString &path)
{
    const FileResult result = SurveyTextReader::parseFile(path, [&record](const QByteArray &content) {
        // The trial parse into a throwaway record catches any failure before the caller's record
        // is touched, since parse() keeps the items read before a failure.
        const auto trial = std::make_unique<SurveyRecord>();
        if (FileResult parsed = parse(*trial, content); !parsed)
            return parsed;
        return parse(record, content);
    });
    // keepUnderlayFolder runs only when the whole file has been read.
    if (result)
        keepUnderlayFolder(record, path);
    return result;
}

FileResult ProvisionalFile::parse(SurveyRecord &record, const QByteArray &content)
{
    SurveyTextReader reader(content);
    if (!reader.readText(record.DataComment))
        return reader.result();

    // The file holds the largest point indices.
    constexpr int largestIndex = MeasuredGrid::MaxPoints - 1;
    int lastX = 0, lastY = 0;
    // A lower bound of 1 means at least two points per axis; a 4 read here gives PointCountX 5.0.
    if (!reader.readCount(1, largestIndex, lastX))
        return reader.result();
    record.PointCountX = double(lastX + 1);
    if (!reader.readCount(1, largestIndex, lastY))
        return reader.result();
    record.PointCountY = double(lastY + 1);
    if (!reader.readNumber(record.MeshSpacingCm))
        return reader.result();

    MeasuredGrid &grid = record.Measured;
    // The grid is sized from the indices just read before the values fill it, in the order write()
    // emitted them.
    grid.clear(lastX + 1, lastY + 1);
    for (int p = 0; p <= lastX; ++p) {
        for (int q = 0; q <= lastY; ++q) {
            SurveyValue value;
            if (!reader.readNumber(SurveyLimits::EnteredDose, value))
                return reader.result();
            grid.points[p][q] = MeasuredPoint(value.toDouble());
        }
    }

    if (!SurveySections::readConditions(reader, record) || !SurveySections::readLayoutAndScale(reader, record)
        || !SurveySections::readRatios(reader, record) || !TrailingSections::read(reader, record))
        return reader.result();
    return FileResult::success();
}
