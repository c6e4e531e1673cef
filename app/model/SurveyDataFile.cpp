/*
 * Writes and reads the survey data file as one fixed sequence of items: the comment, the point
 * counts, the mesh spacing and one line of doses per row, then the condition, layout, ratio, level
 * and trailing sections. write() and parse() must therefore change together. Reading goes through
 * SurveyTextReader, whose result carries the failure, and stops at the first item that does not
 * read. The dose range and the mesh counts are derived only after every item has read.
 */
#include "model/SurveyDataFile.h"

#include "model/CalibratedMeasures.h"
#include "model/NumberFormat.h"
#include "model/SurveyLimits.h"
#include "model/SurveySections.h"
#include "model/SurveyTextReader.h"
#include "model/SurveyTextWriter.h"
#include "model/TrailingSections.h"
#include "model/UnderlayFiles.h"

namespace {

const QString commentCaption = QStringLiteral("コメント");

} // namespace

FileResult SurveyDataFile::write(const SurveyRecord &record, const QString &path)
{
    MeasuredGrid grid;
    // A MeasuredDose that does not form a grid fails here, before any file is written.
    if (const FileResult gridResult = MeasuredGrid::fromMeasuredDose(record, grid); !gridResult)
        return gridResult;
    return write(record, path, grid);
}

FileResult SurveyDataFile::write(const SurveyRecord &record, const QString &path, const MeasuredGrid &grid)
{
    SurveyTextWriter writer;
    writer.text(commentCaption, record.DataComment);
    writer.formatted(NumberFormat::threeDigits(grid.pointsX));
    writer.formatted(NumberFormat::threeDigits(grid.pointsY));
    writer.formatted(NumberFormat::threeDigits(record.MeshSpacingCm.toDouble()));
    // Each row q is written as one line holding its pointsX values side by side; parse() reads
    // them back in the same order.
    for (int q = 0; q < grid.pointsY; ++q) {
        QByteArray row;
        for (int p = 0; p < grid.pointsX; ++p)
            row += NumberFormat::blankScientific(grid.value(p, q));
        writer.formatted(row);
    }
    SurveySections::writeConditions(writer, record);
    SurveySections::writeLayoutAndScale(writer, record);
    SurveySections::writeRatios(writer, record);
    // Levels are written from 1 to LevelCount; index 0 is not part of the file.
    for (int level = 1; level <= SurveyRecord::LevelCount; ++level)
        writer.plainNumber(record.LevelValues[level]);
    TrailingSections::write(writer, record, grid);
    return writer.save(path);
}

FileResult SurveyDataFile::read(SurveyRecord &record, const QString &path)
{
    const FileResult result = SurveyTextReader::parseFile(
        path, [&](const QByteArray &content) { return parse(record, content); });
    // This runs whether or not the read succeeded.
    keepUnderlayFolder(record, path);
    return result;
}

FileResult SurveyDataFile::parse(SurveyRecord &record, const QByteArray &content)
{
    SurveyTextReader reader(content);
    if (!reader.readText(record.DataComment))
        return reader.result();

    // Counts are checked before they are stored, so the record never holds a count that
    // would lead a later loop past the arrays.
    int pointsX = 0, pointsY = 0;
    if (!reader.readCount(2, SurveyRecord::MaxPoints, pointsX))
        return reader.result();
    record.PointCountX = double(pointsX);
    if (!reader.readCount(2, SurveyRecord::MaxPoints, pointsY))
        return reader.result();
    record.PointCountY = double(pointsY);
    if (!reader.readNumber(SurveyLimits::MeshSpacing, record.MeshSpacingCm))
        return reader.result();

    // Rows run in the outer loop and points in the inner one, matching write(); MeasuredDose is
    // indexed from 1, so index 0 is never filled.
    for (int j = 1; j <= pointsY; ++j) {
        for (int i = 1; i <= pointsX; ++i) {
            if (!reader.readNumber(SurveyLimits::SurveyDose, record.MeasuredDose[i][j]))
                return reader.result();
        }
    }
    // The states a section after the last line gives them, and none of an earlier survey's.
    record.Measured.clear(pointsX, pointsY);
    MeasuredGrid::fromMeasuredDose(record, record.Measured);

    if (!SurveySections::readConditions(reader, record) || !SurveySections::readLayoutAndScale(reader, record)
        || !SurveySections::readRatios(reader, record))
        return reader.result();
    for (int level = 1; level <= SurveyRecord::LevelCount; ++level) {
        if (!reader.readNumber(record.LevelValues[level]))
            return reader.result();
    }
    if (!TrailingSections::read(reader, record))
        return reader.result();
    // The range is taken only after the last section has read, from the counts just read.
    SurveySections::recordDoseRange(record, pointsX, pointsY);
    CalibratedMeasures::calibrateDoseRange(record);

    // These are set only on a full read, so a read that fails partway leaves the earlier mesh
    // counts in place.
    record.MeshCountX = double(pointsX - 1);
    record.MeshCountY = double(pointsY - 1);
    return FileResult::success();
}

FileResult SurveyDataFile::readFirstLine(const QString &path, QString &line)
{
    return SurveyTextReader::parseFile(path, [&](const QByteArray &content) {
        SurveyTextReader reader(content);
        QString text;
        if (reader.readText(text))
            line = text;
        return reader.result();
    });
}
