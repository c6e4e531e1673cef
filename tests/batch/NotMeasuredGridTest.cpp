// A CT scanner's scatter survey whose gantry could not be measured: the engine's field stays
// within its measured corners, no figure crosses a cell with a corner not measured, and the page
// says what was not measured.
#include "drawing/MaskedCells.h"
#include "model/EngineInputFile.h"
#include "model/GridSurvey.h"
#include "model/InProcessRefinement.h"
#include "model/SurveyDataFile.h"
#include "model/SurveyGrids.h"
#include "model/SurveyRecord.h"
#include "scene/MapComposer.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int PointsX = 7; // across the table, 50 cm apart
constexpr int PointsY = 12; // along the table

bool inGantry(int p, int q)
{
    return p >= 1 && p <= 5 && (q == 5 || q == 6);
}

// Scatter from a patient at the isocentre (150 cm, 275 cm): falling with the square of the
// distance, highest out of the gantry's openings along the table and lowest in the gantry's
// plane, with a few per cent of reading noise. About 0.05 … 5 μSv per scan.
MeasuredGrid ctGrid(bool gantryAsZeros)
{
    MeasuredGrid grid;
    grid.clear(PointsX, PointsY);
    unsigned noise = 12345;
    for (int p = 0; p < PointsX; ++p)
        for (int q = 0; q < PointsY; ++q) {
            const double dx = 0.5 * p - 1.5, dy = 0.5 * q - 2.75; // metres
            const double r2 = dx * dx + dy * dy;
            const double alongTable = dy * dy / std::max(r2, 1e-9);
            noise = noise * 1103515245u + 12345u;
            const double reading = 1.0 + 0.06 * (double((noise >> 16) % 1000) / 1000 - 0.5);
            const double value = 2.0 / (r2 + 0.25) * (0.15 + 0.85 * alongTable) * reading;
            grid.points[p][q] = MeasuredPoint(std::round(value * 1000) / 1000);
            if (inGantry(p, q))
                grid.points[p][q]
                    = gantryAsZeros ? MeasuredPoint(0.0) : MeasuredPoint(0, PointState::NotMeasured);
        }
    return grid;
}

std::unique_ptr<SurveyRecord> ctSurvey(const MeasuredGrid &grid)
{
    auto survey = std::make_unique<SurveyRecord>();
    fillSurveyFromGrid(*survey, grid, 50, QStringLiteral("μSv"));
    survey->DataComment = QStringLiteral("CT 室の散乱線");
    return survey;
}

// The largest ratio of the tenfold field in a cell whose four corners were measured to the
// largest of those corners.
double worstOvershoot(SurveyRecord &survey, const MeasuredGrid &grid, const QString &folder)
{
    const QString input = folder + QStringLiteral("/B2F.dat");
    EXPECT_TRUE(EngineInputFile::write(grid, EngineInputFile::Counts::ForOpenedSurvey, input).ok());
    const InProcessRefinement::Outcome refined
        = InProcessRefinement::refineInto(survey, input, [] { return true; });
    EXPECT_EQ(refined.step, InProcessRefinement::Outcome::Step::Refined) << refined.problem.toStdString();
    const GridView ten = doseValueView(survey);
    double worst = 0;
    for (int i = 0; i + 1 < PointsX; ++i)
        for (int j = 0; j + 1 < PointsY; ++j) {
            if (inGantry(i, j) || inGantry(i + 1, j) || inGantry(i, j + 1) || inGantry(i + 1, j + 1))
                continue;
            const double corner = std::max(
                { grid.value(i, j), grid.value(i + 1, j), grid.value(i, j + 1), grid.value(i + 1, j + 1) });
            for (int a = 0; a <= 10; ++a)
                for (int b = 0; b <= 10; ++b)
                    worst = std::max(worst, ten(10 * i + a, 10 * j + b) / corner);
        }
    return worst;
}

// Whether `point` lies inside a masked cell, off its edges.
bool deepInMask(const CellMask &mask, QPointF point)
{
    const double margin = 0.5;
    for (const QRectF &cell : MaskedCells::rectangles(mask))
        if (cell.adjusted(margin, margin, -margin, -margin).contains(point))
            return true;
    return false;
}

TEST(NotMeasuredGridTest, FilledGantryKeepsTheFieldWithinItsMeasuredCorners)
{
    QTemporaryDir folder;
    // The gantry's zeros, taken as measured, ring the spline far above the corners ...
    const MeasuredGrid zeros = ctGrid(true);
    EXPECT_GT(worstOvershoot(*ctSurvey(zeros), zeros, folder.path()), 1.05);
    // ... marked not measured and filled in log space, the field stays within 1.05 of them.
    const MeasuredGrid marked = ctGrid(false);
    EXPECT_LE(worstOvershoot(*ctSurvey(marked), marked, folder.path()), 1.05);
}

TEST(NotMeasuredGridTest, NoBandCurveOrMarkerCrossesACellWithACornerNotMeasured)
{
    QTemporaryDir folder;
    const MeasuredGrid grid = ctGrid(false);
    auto survey = ctSurvey(grid);
    worstOvershoot(*survey, grid, folder.path()); // the refined grids
    const CellMask mask = notMeasuredCells(*survey);
    int masked = 0;
    for (int i = 0; i + 1 < PointsX; ++i)
        for (int j = 0; j + 1 < PointsY; ++j) {
            const bool cornerInGantry
                = inGantry(i, j) || inGantry(i + 1, j) || inGantry(i, j + 1) || inGantry(i + 1, j + 1);
            EXPECT_EQ(mask.isMasked(i, j), cornerInGantry) << i << "," << j;
            masked += cornerInGantry ? 1 : 0;
        }
    EXPECT_EQ(masked, 18);

    MapPageOptions options;
    options.points = true;
    const struct {
        const char *name;
        MapDisplayStyle style;
        bool continuous;
    } ways[]
        = { { "bands", MapDisplayStyle::Fill, false }, { "continuous curves", MapDisplayStyle::Curves, true },
              { "traced curves", MapDisplayStyle::Curves, false } };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        options.continuous = way.continuous;
        MapComposer composer(*survey, options);
        composer.setCellMask(mask);
        composer.drawLayout();
        for (int k = 1; k <= 3; ++k) {
            const double value = std::array { 1.0, 0.5, 0.2 }[std::size_t(k - 1)];
            ASSERT_EQ(composer.addLevel(k, QString::number(value), way.style).status, LevelDrawStatus::Drawn);
            composer.repairBreaks(*composer.lastDrawn());
        }
        int drawn = 0;
        for (const SceneLevel &level : composer.scene().levels) {
            for (const QPolygonF &ring : level.bandRings)
                for (QPointF corner : ring)
                    EXPECT_FALSE(deepInMask(mask, corner)) << corner.x() << "," << corner.y();
            for (const QPolygonF &curve : level.curves)
                for (qsizetype k = 1; k < curve.size(); ++k)
                    EXPECT_FALSE(deepInMask(mask, (curve[k - 1] + curve[k]) / 2));
            for (const QLineF &segment : level.segments)
                EXPECT_FALSE(deepInMask(mask, segment.center()));
            for (const QRectF &marker : level.breakMarkers)
                EXPECT_FALSE(deepInMask(mask, marker.normalized().center()));
            drawn += int(level.bandRings.size() + level.curves.size() + level.segments.size());
        }
        EXPECT_GT(drawn, 0);
    }

    // The marks: "×" alone where nothing was measured.
    const std::vector<MeasuredValueMark> marks = measuredValueMarks(*survey);
    const auto gantryMark = std::find_if(marks.begin(), marks.end(),
        [](const MeasuredValueMark &mark) { return mark.point == QPointF(100, 500); });
    ASSERT_NE(gantryMark, marks.end());
    EXPECT_EQ(gantryMark->state, PointState::NotMeasured);
    EXPECT_TRUE(gantryMark->text.isEmpty());
    EXPECT_EQ(markedValueText(0.1, PointState::BelowLimit), QStringLiteral("< 0.1"));
    EXPECT_EQ(markedValueText(12.34, PointState::Filled), QStringLiteral("(12.3)"));
}

// The page of the survey file, drawn by the real kelvo: the legend's "未測定" row and the line on
// the points, and the extremes of the readings only.
TEST(NotMeasuredGridTest, PageNamesTheCellsAndPointsNotMeasured)
{
    QTemporaryDir folder;
    MeasuredGrid grid = ctGrid(false);
    grid.points[0][0] = MeasuredPoint(0.01, PointState::BelowLimit);
    auto survey = ctSurvey(grid);
    const QString file = folder.filePath(QStringLiteral("ct.kvd"));
    ASSERT_TRUE(SurveyDataFile::write(*survey, file, grid).ok());

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QProcess kelvo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
        environment.remove(QString::fromLatin1(name));
    kelvo.setProcessEnvironment(environment);
    kelvo.setWorkingDirectory(folder.path());
    kelvo.start(QStringLiteral(KELVO_BIN_DIR "/kelvo"),
        { QStringLiteral("--render"), file, QStringLiteral("--fill"), QStringLiteral("--out"),
            QStringLiteral("ct.pdf") });
    ASSERT_TRUE(kelvo.waitForFinished(120000));
    ASSERT_EQ(kelvo.exitCode(), 0) << kelvo.readAllStandardError().toStdString();
    QProcess extract;
    extract.start(pdftotext, { folder.filePath(QStringLiteral("ct.pdf")), QStringLiteral("-") });
    ASSERT_TRUE(extract.waitForFinished(30000));
    const QString text = QString::fromUtf8(extract.readAllStandardOutput()).simplified();
    for (const char *expected : { "未測定", "未測定 10 点、検出限界未満 1 点", "< 0.01 μSv" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

} // namespace
