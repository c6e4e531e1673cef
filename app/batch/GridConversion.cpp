/*
 * Turns a CSV grid into a survey data file and returns either an empty string or one line saying
 * what is wrong. The checks run in order, and the first that fails returns: the file exists, the
 * CSV reads, both axes hold 2 to MaxPoints points, and every point has a value. Only then is a
 * separate record filled from the grid and written, so the program's current survey is never
 * touched.
 */
#include "batch/GridConversion.h"

#include "batch/BatchConsole.h"
#include "model/GridCsv.h"
#include "model/GridSurvey.h"
#include "model/SurveyDataFile.h"
#include "model/SurveyRecord.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

QString GridConversion::convert(
    const QString &csvPath, double spacingCm, const QString &unit, const QString &surveyPath)
{
    const QString shownPath = QDir::toNativeSeparators(csvPath);
    if (!QFileInfo::exists(csvPath))
        return missingFileMessage(csvPath);
    const GridCsvReading reading = GridCsv::readFile(csvPath, spacingCm);
    if (!reading.ok())
        return QStringLiteral("CSV ファイルが正しく読めません。 %1 (%2)").arg(shownPath, reading.error);
    // Headings recognised by their content: said, so that a row of values taken for one shows.
    if (const QString headings = reading.headings(); !headings.isEmpty())
        printBatchLine(QStringLiteral("%1: %2").arg(shownPath, headings));
    const ValueGrid &grid = reading.grid;
    // Both axes are bounded separately: a 1×10 grid fails, and so does one with more than
    // MaxPoints columns.
    if (grid.columns < 2 || grid.rows < 2 || grid.columns > SurveyRecord::MaxPoints
        || grid.rows > SurveyRecord::MaxPoints)
        return QStringLiteral("CSV の測定点数 (%1×%2) が 2～%3 の範囲にありません: %4")
            .arg(grid.columns)
            .arg(grid.rows)
            .arg(SurveyRecord::MaxPoints)
            .arg(shownPath);
    // Rows are scanned outermost, so the point reported is the first one without a value in the
    // first such row.
    for (int y = 0; y < grid.rows; ++y)
        for (int x = 0; x < grid.columns; ++x)
            if (!reading.points.points[x][y].hasValue())
                return QStringLiteral("値のない点があります: %1 (Ｘ軸 %2、Ｙ軸 %3) %4")
                    .arg(reading.cellPlace(x, y))
                    .arg(x)
                    .arg(y)
                    .arg(shownPath);

    // A record of its own: the conversion leaves the program's survey alone.
    const auto record = std::make_unique<SurveyRecord>();
    SurveyRecord &survey = *record;
    fillSurveyFromGrid(survey, reading.points, spacingCm, unit);
    // The comment holds only the CSV file's name, without its folder.
    survey.DataComment = QFileInfo(csvPath).fileName();
    // A write failure is returned with the writer's own error text appended.
    if (const FileResult written = SurveyDataFile::write(survey, surveyPath, reading.points); !written)
        return QStringLiteral("散乱線分布データを書き込めません: %1").arg(written.error);
    return QString();
}

QString GridConversion::missingFileMessage(const QString &csvPath)
{
    return QStringLiteral("CSV ファイルが見つかりません: %1").arg(QDir::toNativeSeparators(csvPath));
}
