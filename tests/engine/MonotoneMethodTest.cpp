#include "EngineArguments.h"
#include "EngineRun.h"
#include "LeaveOneOut.h"
#include "MonotoneCubic.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/wait.h>

using namespace engine;

namespace {

// Every value of the interpolant between two data points, sampled finely, lies within their
// values; the data points come back.
void expectWithinNeighbours(const std::vector<double> &x, const std::vector<double> &f)
{
    MonotoneCubic curve;
    curve.build(x.data(), f.data(), static_cast<int>(x.size()));
    for (std::size_t k = 0; k + 1 < x.size(); ++k) {
        EXPECT_DOUBLE_EQ(curve(x[k]), f[k]);
        const double low = std::min(f[k], f[k + 1]), high = std::max(f[k], f[k + 1]);
        for (int s = 1; s < 50; ++s) {
            const double t = x[k] + (x[k + 1] - x[k]) * s / 50;
            EXPECT_GE(curve(t), low - 1e-12) << "t = " << t;
            EXPECT_LE(curve(t), high + 1e-12) << "t = " << t;
        }
    }
}

// A 5 × 5 grid of logarithms with one sharp peak in the middle and a step beside it.
MeasuredGrid peakGrid()
{
    MeasuredGrid grid;
    grid.countX = grid.countY = 5;
    grid.values.assign(25, 1.0f);
    grid.at(2, 2) = 1000;
    grid.at(3, 2) = 900;
    grid.at(0, 4) = 0.01f;
    grid.takeLogarithms();
    return grid;
}

// Whether every refined value of each mesh cell lies within the cell's four measured corners
// (with the float rounding of the refined values as the only slack).
bool staysWithinCorners(const MeasuredGrid &logarithms, InterpolationMethod method)
{
    constexpr int Factor = 10;
    bool within = true;
    refineGrid(
        logarithms, Factor,
        [&](int i, const float *values, int count) {
            for (int j = 0; j < count; ++j) {
                const int p = std::min(i / Factor, logarithms.countX - 2);
                const int q = std::min(j / Factor, logarithms.countY - 2);
                const float corners[] = { logarithms.at(p, q), logarithms.at(p + 1, q),
                    logarithms.at(p, q + 1), logarithms.at(p + 1, q + 1) };
                const double low = std::exp(*std::min_element(corners, corners + 4));
                const double high = std::exp(*std::max_element(corners, corners + 4));
                if (values[j] > high * (1 + 1e-5) || values[j] < low * (1 - 1e-5))
                    within = false;
            }
            return true;
        },
        method);
    return within;
}

} // namespace

TEST(MonotoneCubic, NeverLeavesTheRangeOfItsTwoNeighbours)
{
    // A sharp peak, a step, a plateau, steep monotone data and uneven spacing.
    expectWithinNeighbours({ 0, 1, 2, 3, 4 }, { 0, 0, 7, 0, 0 });
    expectWithinNeighbours({ 0, 1, 2, 3, 4, 5 }, { 0, 0, 0, 5, 5, 5 });
    expectWithinNeighbours({ 0, 10, 20, 30 }, { 1, 1, 1, 1 });
    expectWithinNeighbours({ 0, 1, 2, 3 }, { 0, 0.1, 9, 9.1 });
    expectWithinNeighbours({ 0, 1, 5, 6, 20 }, { 3, -2, 4, 8, -1 });
    expectWithinNeighbours({ 0, 10 }, { 2, 5 });
}

TEST(MonotoneCubic, ReproducesAStraightLine)
{
    const double x[] = { 0, 10, 30, 40 };
    const double f[] = { 1, 3, 7, 9 };
    MonotoneCubic line;
    line.build(x, f, 4);
    for (double t : { 5.0, 17.0, 35.5 })
        EXPECT_NEAR(line(t), 1 + 0.2 * t, 1e-12) << "t = " << t;
}

// The monotone method keeps each refined cell within its corners on a grid with a sharp peak,
// where the default spline overshoots.
TEST(MonotoneMethod, RefinedGridNeverLeavesTheCornersOfItsCell)
{
    const MeasuredGrid grid = peakGrid();
    EXPECT_TRUE(staysWithinCorners(grid, InterpolationMethod::Monotone));
    EXPECT_FALSE(staysWithinCorners(grid, InterpolationMethod::Spline));
}

TEST(MonotoneMethod, EngineArguments)
{
    std::string error;
    EXPECT_EQ(parseEngineArguments(0, nullptr, error), InterpolationMethod::Spline);
    const char *monotone[] = { "--monotone" };
    EXPECT_EQ(parseEngineArguments(1, monotone, error), InterpolationMethod::Monotone);
    for (const char *wrong : { "--spline", "monotone", "--monotone=1", "" }) {
        const char *arguments[] = { "--monotone", wrong };
        EXPECT_FALSE(parseEngineArguments(2, arguments, error)) << wrong;
        EXPECT_NE(error.find(std::string("不明な引数です: ") + wrong), std::string::npos) << error;
    }
}

// The program with --monotone writes both result files; an unknown option stops it with status
// 2 before it touches anything.
TEST(MonotoneMethod, ProgramTakesTheOptionAndRefusesOthers)
{
    const std::string program = SUB_KELVO_PROGRAM;
    ScratchFolder folder, output;
    folder.write("B2F.dat",
        " 03\r\n 02\r\n000005.000\r\n000006.000\r\n000070.000\r\n000008.000\r\n"
        "000009.000\r\n000010.000\r\n");
    const auto run = [&](const std::string &option) {
        const std::string command = "cd '" + folder.path().string() + "' && '" + program + "' " + option
            + " >'" + (output / "stdout").string() + "' 2>'" + (output / "stderr").string() + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };

    EXPECT_EQ(run("--bogus"), ExitUsage);
    EXPECT_NE(output.read("stderr").find("--bogus"), std::string::npos) << output.read("stderr");
    EXPECT_FALSE(std::filesystem::exists(folder / "F2B_10.dat"));

    EXPECT_EQ(run("--monotone"), 0) << output.read("stderr");
    EXPECT_NE(output.read("stdout").find("形状保存補間計算"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(folder / "F2B_10.dat"), 10u + 21 * 11 * 12);
    EXPECT_EQ(std::filesystem::file_size(folder / "F2B_100.dat"), 10u + 201 * 101 * 12);
}

TEST(LeaveOneOut, PredictsFromTheOtherPointsOfTheLine)
{
    struct Case {
        const char *what;
        std::vector<double> positions, logs;
        double at;
        InterpolationMethod method;
        double expected;
    };
    const Case cases[] = {
        { "inside, a line", { 0, 1, 3, 4 }, { 0, 2, 6, 8 }, 2, InterpolationMethod::Spline, 4 },
        { "inside, monotone", { 0, 1, 3, 4 }, { 0, 2, 6, 8 }, 2, InterpolationMethod::Monotone, 4 },
        { "inside, a cubic", { 0, 1, 3, 4 }, { 0, 1, 27, 64 }, 2, InterpolationMethod::Spline, 8 },
        // At the ends the nearest two points' line, even where a cubic would bend.
        { "first point", { 1, 2, 3, 4 }, { 1, 8, 27, 64 }, 0, InterpolationMethod::Spline, -6 },
        { "last point", { 0, 1, 2 }, { 5, 5, 3 }, 3, InterpolationMethod::Monotone, 1 },
        { "one point", { 1 }, { 4 }, 0, InterpolationMethod::Spline, 4 },
    };
    for (const Case &c : cases) {
        const std::optional<double> predicted = predictLeftOut(c.positions, c.logs, c.at, c.method);
        ASSERT_TRUE(predicted) << c.what;
        EXPECT_NEAR(*predicted, c.expected, 1e-9) << c.what;
    }
    EXPECT_FALSE(predictLeftOut({}, {}, 1, InterpolationMethod::Spline));
}
