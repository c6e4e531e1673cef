#include "EngineRun.h"

#include "FileSizeLimit.h"
#include "NotAKnotSpline.h"
#include "ResultFormat.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>

using namespace engine;

namespace {

// "B2F.dat" as the input window writes it: " 0n" counts, values "000000.000", X index outer.
std::string measuredGridFile(int countX, int countY, const std::vector<double> &values)
{
    char line[32];
    std::snprintf(line, sizeof line, " %02d\r\n %02d\r\n", countX, countY);
    std::string text = line;
    for (double value : values) {
        std::snprintf(line, sizeof line, value < 0 ? "%011.3f\r\n" : "%010.3f\r\n", value);
        text += line;
    }
    return text;
}

std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "text after the last CR LF";
    return lines;
}

struct EngineOutcome {
    int status;
    std::string console, errors;
};

EngineOutcome runIn(const ScratchFolder &folder)
{
    std::ostringstream console, errors;
    const int status = runEngine(folder.path(), console, errors);
    return { status, console.str(), errors.str() };
}

std::string formatted(float value)
{
    char field[ResultValueWidth];
    formatResultValue(value, field);
    return std::string(field, ResultValueWidth);
}

const std::string Banner = "\n\n ---   スプライン補間計算   ---\n --- しばらくお待ちください ---\n\n";
const std::string Closing
    = " ---   スプライン補間計算   ---\n ---        計算終了        ---\nStop - Program terminated.\n";

} // namespace

// 2 x 2 points: every line is straight in log space, so the dose(rate) changes geometrically.
TEST(EngineRun, TwoByTwoGridChangesGeometrically)
{
    ScratchFolder folder;
    folder.write("B2F.dat", measuredGridFile(2, 2, { 10, 10, 1000, 1000 }));
    const EngineOutcome run = runIn(folder);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.console, Banner + Closing);
    EXPECT_EQ(run.errors, "");

    const std::vector<std::string> lines10 = linesOf(folder.read("F2B_10.dat"));
    ASSERT_EQ(lines10.size(), 2u + 11 * 11);
    EXPECT_EQ(lines10[0], "  2");
    EXPECT_EQ(lines10[1], "  2");
    for (int j = 0; j <= 10; ++j) {
        EXPECT_EQ(lines10[2 + 0 * 11 + j], " 0.100E+02");
        EXPECT_EQ(lines10[2 + 5 * 11 + j], " 0.100E+03");
        EXPECT_EQ(lines10[2 + 10 * 11 + j], " 0.100E+04");
    }
    EXPECT_EQ(lines10[2 + 3 * 11 + 4], " 0.398E+02"); // 10^1.6

    const std::vector<std::string> lines100 = linesOf(folder.read("F2B_100.dat"));
    ASSERT_EQ(lines100.size(), 2u + 101 * 101);
    EXPECT_EQ(lines100[2 + 50 * 101 + 77], " 0.100E+03");
    EXPECT_EQ(lines100[2 + 25 * 101 + 3], " 0.316E+02"); // 10^1.5
    EXPECT_EQ(std::filesystem::file_size(folder / "F2B_100.dat"), 10u + 101 * 101 * 12);
}

// Every refined value equals exp of the spline along Y through the splines along X, each built
// anew for one value as a plain caller of SplineInterpolate would; the measured points come back.
TEST(EngineRun, RefinesAlongXThenAlongYInXMajorOrder)
{
    constexpr int CountX = 5, CountY = 3;
    std::vector<double> values;
    for (int p = 0; p < CountX; ++p) {
        for (int q = 0; q < CountY; ++q)
            values.push_back(std::round(1000 * (3 + 2 * std::sin(p + 2.0 * q)) + 7 * p) / 1000);
    }
    ScratchFolder folder;
    folder.write("B2F.dat", measuredGridFile(CountX, CountY, values));
    ASSERT_EQ(runIn(folder).status, 0);

    for (int factor : { 10, 100 }) {
        SCOPED_TRACE("factor " + std::to_string(factor));
        const std::vector<std::string> lines
            = linesOf(folder.read(factor == 10 ? "F2B_10.dat" : "F2B_100.dat"));
        const int refinedX = factor * (CountX - 1) + 1, refinedY = factor * (CountY - 1) + 1;
        ASSERT_EQ(lines.size(), 2u + refinedX * refinedY);
        EXPECT_EQ(lines[0], "  5");
        EXPECT_EQ(lines[1], "  3");

        std::vector<float> knotsX, knotsY;
        for (int p = 0; p < CountX; ++p)
            knotsX.push_back(static_cast<float>(factor * p));
        for (int q = 0; q < CountY; ++q)
            knotsY.push_back(static_cast<float>(factor * q));
        int mismatches = 0;
        for (int i = 0; i < refinedX; i += (factor == 10 ? 1 : 7)) {
            std::vector<float> alongX(CountY);
            for (int q = 0; q < CountY; ++q) {
                std::vector<float> row;
                for (int p = 0; p < CountX; ++p)
                    row.push_back(std::log(static_cast<float>(values[p * CountY + q])));
                const float t = static_cast<float>(i);
                SplineInterpolate(CountX, knotsX.data(), row.data(), 1, &t, &alongX[q]);
            }
            for (int j = 0; j < refinedY; ++j) {
                const float t = static_cast<float>(j);
                float logarithm;
                SplineInterpolate(CountY, knotsY.data(), alongX.data(), 1, &t, &logarithm);
                if (lines[2 + i * refinedY + j] != formatted(std::exp(logarithm)) && ++mismatches < 5)
                    ADD_FAILURE() << "(" << i << ", " << j << "): " << lines[2 + i * refinedY + j];
            }
        }
        EXPECT_EQ(mismatches, 0);
        for (int p = 0; p + 1 < CountX; ++p) {
            for (int q = 0; q + 1 < CountY; ++q)
                EXPECT_EQ(lines[2 + factor * p * refinedY + factor * q],
                    formatted(static_cast<float>(values[p * CountY + q])));
        }
    }
}

// Values of 0 or less become a tenth of the smallest positive value; small doses(rates) are
// written as their values, never as zero.
TEST(EngineRun, WritesEveryRefinedValueAlsoBelowOne)
{
    struct Case {
        const char *name;
        std::vector<double> values; // 2 x 3 points
        int p, q; // a measured point
        const char *expected; // its refined value
        const char *everywhere; // expected at every point, if the grid is constant
    };
    const std::vector<Case> cases = {
        { "zero and negative beside 0.5", { 0.5, 0, -1, 8, 3, 4 }, 0, 1, " 0.500E-01", nullptr },
        { "all zero or less", { 0, -1, 0, 0, -1, 0 }, 0, 0, " 0.100E+05", " 0.100E+05" },
        { "all 0.5", { 0.5, 0.5, 0.5, 0.5, 0.5, 0.5 }, 0, 0, " 0.500E+00", " 0.500E+00" },
        { "exactly 1 at a measured point", { 1, 4, 9, 16, 25, 36 }, 0, 0, " 0.100E+01", nullptr },
        { "positive values of 100000 or more", { 100000, 0, 200000, 150000, 120000, 110000 }, 0, 1,
            " 0.100E+05", nullptr },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        folder.write("B2F.dat", measuredGridFile(2, 3, c.values));
        ASSERT_EQ(runIn(folder).status, 0);
        for (int factor : { 10, 100 }) {
            const std::vector<std::string> lines
                = linesOf(folder.read(factor == 10 ? "F2B_10.dat" : "F2B_100.dat"));
            const int refinedY = 2 * factor + 1;
            EXPECT_EQ(lines[2 + factor * c.p * refinedY + factor * c.q], c.expected) << "factor " << factor;
            if (c.everywhere) {
                for (std::size_t k = 2; k < lines.size(); ++k)
                    ASSERT_EQ(lines[k], c.everywhere) << "factor " << factor << ", line " << k + 1;
            }
        }
    }
}

TEST(EngineRun, ReplacesResultFilesOfAnEarlierRunWhole)
{
    ScratchFolder folder;
    folder.write("F2B_10.dat", std::string(500000, '9'));
    folder.write("F2B_100.dat", std::string(5000000, '9'));
    folder.write("B2F.dat", measuredGridFile(2, 2, { 1, 2, 3, 4 }));
    ASSERT_EQ(runIn(folder).status, 0);
    EXPECT_EQ(std::filesystem::file_size(folder / "F2B_10.dat"), 10u + 121 * 12);
    EXPECT_EQ(std::filesystem::file_size(folder / "F2B_100.dat"), 10u + 10201 * 12);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3);
}

// A measured grid that cannot be read stops the run with one line on stderr and no result file.
TEST(EngineRun, UnreadableGridWritesNoResultFile)
{
    struct Case {
        const char *name;
        const char *content; // nullptr: no "B2F.dat"
        const char *expected;
    };
    const std::vector<Case> cases = {
        { "missing file", nullptr, "B2F.dat を開けません" },
        { "short file", " 02\r\n 02\r\n000001.000\r\n", "4 行目" },
        { "one point along X", " 01\r\n 05\r\n", "1 行目" },
        { "value not a number", " 02\r\n 02\r\n000001.000\r\n00000?.000\r\n", "4 行目" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        if (c.content)
            folder.write("B2F.dat", c.content);
        const EngineOutcome run = runIn(folder);
        EXPECT_NE(run.status, 0);
        EXPECT_EQ(run.console, Banner);
        EXPECT_EQ(run.errors.rfind("sub_kelvo: ", 0), 0u) << run.errors;
        EXPECT_NE(run.errors.find(c.expected), std::string::npos) << run.errors;
        EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << "one line";
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), c.content ? 1 : 0);
    }
}

// Whatever is named "B2F.dat" must neither block the engine nor fill its memory: a FIFO, a
// device, a folder and an endless line are refused with one line, and nothing is written.
TEST(EngineRun, InputThatIsNoGridFileIsRefusedWithoutBlocking)
{
    struct Case {
        const char *name;
        std::function<void(const ScratchFolder &)> plant;
        const char *expected;
    };
    const std::vector<Case> cases = {
        { "FIFO", [](const ScratchFolder &f) { ASSERT_EQ(::mkfifo((f / "B2F.dat").c_str(), 0600), 0); },
            "通常のファイルではありません" },
        { "link to /dev/zero",
            [](const ScratchFolder &f) { std::filesystem::create_symlink("/dev/zero", f / "B2F.dat"); },
            "通常のファイルではありません" },
        { "folder", [](const ScratchFolder &f) { std::filesystem::create_directory(f / "B2F.dat"); },
            "通常のファイルではありません" },
        { "a count line without end",
            [](const ScratchFolder &f) { f.write("B2F.dat", " 02\r\n" + std::string(5000, '0')); },
            "2 行目が長すぎます" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        c.plant(folder);
        const EngineOutcome run = runIn(folder);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.errors.find(c.expected), std::string::npos) << run.errors;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    }
}

// Temporary files of a killed run go at the next start, links as themselves; other names and
// other kinds of entry stay.
TEST(EngineRun, RemovesStaleTemporariesNeverWhatALinkPointsTo)
{
    ScratchFolder folder, elsewhere;
    elsewhere.write("victim", "precious");
    std::filesystem::create_symlink(elsewhere / "victim", folder / "F2B_10.dat.tmp");
    std::filesystem::create_symlink(elsewhere / "victim", folder / "F2B_100.dat.tmp");
    folder.write("F2B_100.dat.tmp.Ab12Cd", std::string(1000, '9'));
    folder.write("F2B_10.dat.bak", "user's");
    std::filesystem::create_directory(folder / "F2B_10.dat.tmp.Zz9Zz9");
    folder.write("B2F.dat", measuredGridFile(2, 2, { 1, 2, 3, 4 }));

    ASSERT_EQ(runIn(folder).status, 0);
    EXPECT_EQ(elsewhere.read("victim"), "precious");
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
        (std::vector<std::string> {
            "B2F.dat", "F2B_10.dat", "F2B_10.dat.bak", "F2B_10.dat.tmp.Zz9Zz9", "F2B_100.dat" }));
}

// A full disk while "F2B_100.dat" is written: one line with the reason, exit status 1, the complete
// "F2B_10.dat" and the earlier "F2B_100.dat" as they are, no temporary file.
TEST(EngineRun, FullDiskStopsWithTheSystemsReason)
{
    ScratchFolder folder;
    folder.write("F2B_100.dat", "earlier");
    folder.write("B2F.dat", measuredGridFile(2, 2, { 1, 2, 3, 4 }));
    EngineOutcome run;
    {
        FileSizeLimit fullDisk(16384); // "F2B_10.dat" fits, "F2B_100.dat" does not
        run = runIn(folder);
    }
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors,
        "sub_kelvo: F2B_100.dat を書き込めません（" + std::string(std::strerror(EFBIG)) + "）。\n");
    EXPECT_EQ(linesOf(folder.read("F2B_10.dat")).size(), 2u + 11 * 11);
    EXPECT_EQ(folder.read("F2B_100.dat"), "earlier");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3);
}

// The program itself: no arguments, files of the current folder, exit status.
TEST(EngineRun, ProgramWorksInTheCurrentFolderAndReportsByExitStatus)
{
    const std::filesystem::path program = SUB_KELVO_PROGRAM;
    ScratchFolder folder, output;
    const std::string command = "cd '" + folder.path().string() + "' && '" + program.string() + "' >'"
        + (output / "stdout").string() + "' 2>'" + (output / "stderr").string() + "'";

    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_NE(output.read("stderr").find("B2F.dat"), std::string::npos);

    folder.write("B2F.dat", measuredGridFile(3, 2, { 5, 6, 7, 8, 9, 10 }));
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(output.read("stdout"), Banner + Closing);
    EXPECT_EQ(output.read("stderr"), "");
    EXPECT_EQ(linesOf(folder.read("F2B_10.dat")).size(), 2u + 21 * 11);
    EXPECT_EQ(linesOf(folder.read("F2B_100.dat")).size(), 2u + 201 * 101);
}

// Under `ulimit -f` the program is not killed by SIGXFSZ: the write fails as on a full disk, with
// the system's reason, exit status 1 and no temporary file left.
TEST(EngineRun, ProgramUnderAFileSizeLimitFailsAsOnAFullDisk)
{
    const std::filesystem::path program = SUB_KELVO_PROGRAM;
    ScratchFolder folder, output;
    folder.write("B2F.dat", measuredGridFile(3, 2, { 5, 6, 7, 8, 9, 10 }));
    // 16 blocks of 512 bytes: "F2B_10.dat" fits, "F2B_100.dat" does not.
    const std::string command = "cd '" + folder.path().string() + "' && ulimit -f 16 && '" + program.string()
        + "' >/dev/null 2>'" + (output / "stderr").string() + "'";
    // The default action, as a login shell has it (a parent that ignores the signal passes that on).
    const auto previous = std::signal(SIGXFSZ, SIG_DFL);
    const int status = std::system(command.c_str());
    std::signal(SIGXFSZ, previous);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(output.read("stderr"),
        "sub_kelvo: F2B_100.dat を書き込めません（" + std::string(std::strerror(EFBIG)) + "）。\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}
