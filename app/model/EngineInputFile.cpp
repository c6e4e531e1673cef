#include "model/EngineInputFile.h"

#include "model/CalibratedMeasures.h"
#include "model/NumberFormat.h"
#include "model/SurveyTextReader.h"
#include "model/SurveyTextWriter.h"

namespace {

using CountPicture = QByteArray (*)(double);

FileResult writeGrid(const MeasuredGrid &grid, CountPicture countPicture, const QString &path)
{
    SurveyTextWriter writer;
    writer.formatted(countPicture(grid.pointsX));
    writer.formatted(countPicture(grid.pointsY));
    for (int p = 0; p < grid.pointsX; ++p) {
        for (int q = 0; q < grid.pointsY; ++q)
            writer.formatted(NumberFormat::sixDotThree(grid.values[p][q]));
    }
    return writer.save(path);
}

} // namespace

FileResult EngineInputFile::writeFromDoseGrid(const SurveyRecord &record, const QString &path)
{
    MeasuredGrid grid;
    if (FileResult result = MeasuredGrid::fromDoseGrid(record, grid); !result)
        return result;
    return writeGrid(grid, &NumberFormat::blankTwoDigits, path);
}

FileResult EngineInputFile::writeFromMeasuredDose(const SurveyRecord &record, const QString &path)
{
    MeasuredGrid grid;
    if (FileResult result = CalibratedMeasures::grid(record, grid); !result)
        return result;
    return writeGrid(grid, &NumberFormat::threeDigits, path);
}

FileResult EngineInputFile::read(const QString &path, MeasuredGrid &grid)
{
    return SurveyTextReader::parseFile(path, [&](const QByteArray &content) { return parse(content, grid); });
}

FileResult EngineInputFile::parse(const QByteArray &content, MeasuredGrid &grid)
{
    SurveyTextReader reader(content);
    int pointsX = 0, pointsY = 0;
    if (!reader.readCount(2, SurveyRecord::MaxPoints, pointsX)
        || !reader.readCount(2, SurveyRecord::MaxPoints, pointsY))
        return reader.result();
    grid.pointsX = pointsX;
    grid.pointsY = pointsY;
    for (int p = 0; p < pointsX; ++p) {
        for (int q = 0; q < pointsY; ++q) {
            SurveyValue value;
            if (!reader.readNumber(value))
                return reader.result();
            grid.values[p][q] = value.toDouble();
        }
    }
    return FileResult::success();
}
