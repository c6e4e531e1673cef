/*
 * Writes and reads the engine's input file. write checks the counts, prints the two count lines in
 * the chosen picture, then prints every value with X outer, using EngineFill's values for points
 * not measured. writeCalibrated decides whether a calibrated grid must be built first. read hands
 * the file's bytes to parse, which restores the counts and values but no point states.
 */
#include "model/EngineInputFile.h"

#include "model/CalibratedMeasures.h"
#include "model/EngineFill.h"
#include "model/NumberFormat.h"
#include "model/SurveyTextReader.h"
#include "model/SurveyTextWriter.h"

FileResult EngineInputFile::write(const MeasuredGrid &grid, Counts counts, const QString &path)
{
    // When the counts fail the check, its result is returned as is and nothing is written.
    if (FileResult checked = grid.checkCounts(); !checked)
        return checked;
    // One of the two formatting functions is chosen once and used for both count lines.
    const auto countPicture
        = counts == Counts::AtInputCompletion ? &NumberFormat::blankTwoDigits : &NumberFormat::threeDigits;
    SurveyTextWriter writer;
    writer.formatted(countPicture(grid.pointsX));
    writer.formatted(countPicture(grid.pointsY));
    // The points not measured get values the engine's spline can pass through quietly.
    const MeasuredGrid engine = EngineFill::forEngine(grid);
    for (int p = 0; p < grid.pointsX; ++p) {
        for (int q = 0; q < grid.pointsY; ++q)
            writer.formatted(NumberFormat::sixDotThree(engine.value(p, q)));
    }
    return writer.save(path);
}

FileResult EngineInputFile::writeCalibrated(
    const SurveyRecord &survey, const MeasuredGrid &readings, Counts counts, const QString &path)
{
    // With a factor of exactly 1, `readings` is written directly. Otherwise the grid written is
    // built from `survey` by CalibratedMeasures::grid, and `readings` is not used.
    if (CalibratedMeasures::factor(survey) == 1.0)
        return write(readings, counts, path);
    MeasuredGrid calibrated;
    if (FileResult result = CalibratedMeasures::grid(survey, calibrated); !result)
        return result;
    return write(calibrated, counts, path);
}

FileResult EngineInputFile::read(const QString &path, MeasuredGrid &grid)
{
    return SurveyTextReader::parseFile(path, [&](const QByteArray &content) { return parse(content, grid); });
}

FileResult EngineInputFile::parse(const QByteArray &content, MeasuredGrid &grid)
{
    SurveyTextReader reader(content);
    int pointsX = 0, pointsY = 0;
    // Each count must lie in 2..MaxPoints. On a failure, reader.result() carries the reason.
    if (!reader.readCount(2, SurveyRecord::MaxPoints, pointsX)
        || !reader.readCount(2, SurveyRecord::MaxPoints, pointsY))
        return reader.result();
    // A bad count leaves `grid` untouched. A bad value, however, comes after the counts and the
    // earlier points have already been stored in it.
    grid.pointsX = pointsX;
    grid.pointsY = pointsY;
    for (int p = 0; p < pointsX; ++p) {
        for (int q = 0; q < pointsY; ++q) {
            SurveyValue value;
            if (!reader.readNumber(value))
                return reader.result();
            // The file holds no states, so filled values read back like any other value.
            grid.points[p][q] = MeasuredPoint(value.toDouble());
        }
    }
    // Content after the last value is not examined here.
    return FileResult::success();
}
