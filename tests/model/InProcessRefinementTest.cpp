// The refinement in the process against the engine program: the survey's
// refined grids hold, value for value, what loading sub_kelvo's result files puts there.
#include "model/InProcessRefinement.h"
#include "model/RefinedGrids.h"
#include "model/SurveyGrids.h"
#include "model/SurveyRecord.h"
#include "model/WorkFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Grid {
    const char *name;
    int countX, countY;
    std::function<double(int p, int q)> value;
    double low, high; // the survey's measured range, which limits the refined values
};

// "B2F.dat" as the map writes it: "0nn" counts, then "000000.000" values, X index outer.
QByteArray engineInput(const Grid &grid)
{
    QByteArray text = QByteArray::number(grid.countX).rightJustified(3, '0') + "\r\n"
        + QByteArray::number(grid.countY).rightJustified(3, '0') + "\r\n";
    for (int p = 0; p < grid.countX; ++p)
        for (int q = 0; q < grid.countY; ++q)
            text += QByteArray::number(grid.value(p, q), 'f', 3).rightJustified(10, '0') + "\r\n";
    return text;
}

std::unique_ptr<SurveyRecord> surveyOf(const Grid &grid)
{
    auto survey = std::make_unique<SurveyRecord>();
    survey->PointCountX = grid.countX;
    survey->PointCountY = grid.countY;
    survey->DoseMin = grid.low;
    survey->DoseMax = grid.high;
    // Something in the grids beforehand, which the refinement must replace everywhere.
    doseValueView (*survey)(250, 250) = 7;
    survey->FineGrid(2500, 2500) = 7;
    return survey;
}

// Every value of both refined grids, bit for bit.
void expectSameGrids(SurveyRecord &expected, SurveyRecord &actual)
{
    const GridView expectedTen = doseValueView(expected);
    const GridView actualTen = doseValueView(actual);
    int differences = 0;
    for (int x = 0; x < DoseCellGrid::Size; ++x)
        for (int y = 0; y < DoseCellGrid::Size; ++y)
            if (std::memcmp(&expectedTen(x, y), &actualTen(x, y), sizeof(double)) != 0 && ++differences <= 3)
                ADD_FAILURE() << "tenfold (" << x << ", " << y << "): " << expectedTen(x, y)
                              << " from the files, " << actualTen(x, y) << " in process";
    for (int y = 0; y < FineCellGrid::Size; ++y)
        for (int x = 0; x < FineCellGrid::Size; ++x)
            if (std::memcmp(&expected.FineGrid(x, y), &actual.FineGrid(x, y), sizeof(double)) != 0
                && ++differences <= 6)
                ADD_FAILURE() << "hundredfold (" << x << ", " << y << "): " << expected.FineGrid(x, y)
                              << " from the files, " << actual.FineGrid(x, y) << " in process";
    EXPECT_EQ(differences, 0);
}

const auto always = [] { return true; };

TEST(InProcessRefinementTest, GridsEqualThoseReadFromTheEngineProgramsResultFiles)
{
    const Grid grids[] = {
        // A room's dose rates over four decades, with the steep rise near the tube.
        { "25 x 25 survey", 25, 25,
            [](int p, int q) {
                const double r = std::hypot(p - 9.3, q - 12.7) + 0.4;
                return std::round(50000.0 / (r * r) * (1 + 0.3 * std::sin(p * 1.7 + q)) * 1000) / 1000;
            },
            0.08, 312000 },
        // The smallest grid, with a zero (taken as a tenth of the smallest positive value).
        { "2 x 2 with a zero", 2, 2, [](int p, int q) { return p + q == 0 ? 0.0 : 10.0 * (p + 2 * q); }, 0,
            30 },
        // An oblong grid whose spline overshoots the measured range; a value of 100000 or more
        // does not count for the zeros' stand-in.
        { "3 x 7, limited and large", 3, 7,
            [](int p, int q) { return q == 3 ? (p == 1 ? 150000.0 : 0.0) : 0.5 + 0.125 * p * q; }, 0.5,
            150000 },
    };
    // Either method: the engine program's option and the batch mode's choice refine alike.
    for (const auto &[method, options] : { std::pair { engine::InterpolationMethod::Spline, QStringList() },
             std::pair { engine::InterpolationMethod::Monotone, QStringList { "--monotone" } } })
        for (const Grid &grid : grids) {
            SCOPED_TRACE(std::string(grid.name) + (options.isEmpty() ? "" : ", monotone"));
            QTemporaryDir folder;
            ASSERT_TRUE(folder.isValid());
            const QDir work(folder.path());
            QFile input(work.filePath(WorkFiles::EngineInput));
            ASSERT_TRUE(input.open(QIODevice::WriteOnly));
            input.write(engineInput(grid));
            input.close();

            QProcess engine;
            engine.setWorkingDirectory(folder.path());
            engine.start(QStringLiteral(KELVO_BIN_DIR "/sub_kelvo"), options);
            ASSERT_TRUE(engine.waitForFinished(60000));
            ASSERT_EQ(engine.exitCode(), 0) << engine.readAllStandardError().toStdString();
            const auto fromFiles = surveyOf(grid);
            RefinedGrids::Read read = RefinedGrids::read(work.filePath(WorkFiles::TenFoldResult),
                work.filePath(WorkFiles::HundredFoldResult), { grid.countX, grid.countY }, grid.low,
                grid.high);
            ASSERT_EQ(read.outcome, ResultLoad::Loaded);
            read.grids->moveInto(*fromFiles);

            const auto inProcess = surveyOf(grid);
            const InProcessRefinement::Outcome outcome
                = InProcessRefinement::refineInto(*inProcess, input.fileName(), always, method);
            ASSERT_EQ(outcome.step, InProcessRefinement::Outcome::Step::Refined)
                << outcome.problem.toStdString();
            expectSameGrids(*fromFiles, *inProcess);
            EXPECT_EQ(inProcess->RefinedBy, method);
        }
}

// A refinement stopped half-way (a signal, the time limit) or refused by the engine leaves the
// survey's grids as they were; the engine's own reason is kept.
TEST(InProcessRefinementTest, StoppedOrRefusedLeavesTheGridsAlone)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString inputPath = QDir(folder.path()).filePath(WorkFiles::EngineInput);
    const Grid grid { "4 x 3", 4, 3, [](int p, int q) { return 1.0 + p * q; }, 1, 7 };
    const struct {
        const char *name;
        QByteArray input;
        int linesAllowed;
        InProcessRefinement::Outcome::Step step;
        const char *problemPart;
    } cases[] = {
        { "stopped in the hundredfold grid", engineInput(grid), 40,
            InProcessRefinement::Outcome::Step::Stopped, "" },
        { "stopped at once", engineInput(grid), 0, InProcessRefinement::Outcome::Step::Stopped, "" },
        { "a count outside 2 ... 25", "001\r\n003\r\n", 1000, InProcessRefinement::Outcome::Step::Failed,
            "B2F.dat の 1 行目: X 方向の点の数 1 が 2 から 25 までの範囲にありません。" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile input(inputPath);
        ASSERT_TRUE(input.open(QIODevice::WriteOnly | QIODevice::Truncate));
        input.write(c.input);
        input.close();
        const auto survey = surveyOf(grid);
        int lines = 0;
        const InProcessRefinement::Outcome outcome
            = InProcessRefinement::refineInto(*survey, inputPath, [&] { return lines++ < c.linesAllowed; });
        EXPECT_EQ(outcome.step, c.step);
        EXPECT_EQ(outcome.problem, QString::fromUtf8(c.problemPart));
        EXPECT_EQ(doseValueView(*survey)(250, 250), 7);
        EXPECT_EQ(doseValueView(*survey)(0, 0), 0);
        EXPECT_EQ(survey->FineGrid(2500, 2500), 7);
        EXPECT_EQ(survey->FineGrid(0, 0), 0);
    }
}

} // namespace
