// Times sub_kelvo at the largest grid (25 x 25 points of realistic dose rates):
//  - whole runs of the real program in a scratch folder (median of several runs, peak memory of
//    the child process from wait4);
//  - writing the two result files from values already computed, through the same writer, which is
//    the floor a whole run cannot go below;
//  - refining without writing, for information.
// Usage: engine_bench [path/to/sub_kelvo] [runs]

#include "EngineRun.h"
#include "GridRefiner.h"
#include "MeasuredGridReader.h"
#include "ResultFileWriter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace engine;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int GridPoints = 25;
constexpr double TargetSeconds = 0.15;
constexpr double TargetRatio = 2.0;
constexpr double TargetPeakMegabytes = 32.0;

// Scattered radiation around a phantom near the middle of a 25 x 25 grid with 50 cm mesh:
// inverse-square fall-off, a shielded operator side, some anisotropy and measurement noise.
void writeRealisticGrid(const fs::path &file)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> noise(0.93, 1.07);
    std::ofstream out(file, std::ios::binary);
    char line[32];
    std::snprintf(line, sizeof line, " %02d\r\n %02d\r\n", GridPoints, GridPoints);
    out << line;
    for (int p = 0; p < GridPoints; ++p) {
        for (int q = 0; q < GridPoints; ++q) {
            const double dx = (p - 12.3) * 0.5, dy = (q - 11.6) * 0.5;
            const double shield = dy < -0.5 ? 0.35 : 1.0;
            const double value = 1800.0 / (dx * dx + dy * dy + 0.09) * shield
                * (1 + 0.25 * std::cos(2 * std::atan2(dy, dx))) * noise(random);
            std::snprintf(line, sizeof line, "%010.3f\r\n", value);
            out << line;
        }
    }
}

void removeResults(const fs::path &folder)
{
    fs::remove(folder / "F2B_10.dat");
    fs::remove(folder / "F2B_100.dat");
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Wall time and CPU time (user + system) of one piece of work. On a busy machine the wall time
// also counts the waiting for a free core; the CPU time does not.
struct Timing {
    double seconds;
    double cpuSeconds;
};

double cpuSecondsOf(const rusage &usage)
{
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

Timing timingOf(const std::function<void()> &work)
{
    rusage before {}, after {};
    getrusage(RUSAGE_SELF, &before);
    const auto start = Clock::now();
    work();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    getrusage(RUSAGE_SELF, &after);
    return { seconds, cpuSecondsOf(after) - cpuSecondsOf(before) };
}

struct ChildRun {
    Timing timing;
    double peakMegabytes;
};

// Starts the program in folder with stdout discarded and waits for it. posix_spawn does not copy
// this process's memory, so the child's peak resident set is its own (plus at most this small
// process's, when measured before the values below are computed).
ChildRun runProgram(const fs::path &program, const fs::path &folder)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string path = program.string();
    char *const arguments[] = { const_cast<char *>(path.c_str()), nullptr };
    const auto start = Clock::now();
    pid_t child = 0;
    const int failed = posix_spawn(&child, path.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) {
        std::fprintf(stderr, "cannot start %s\n", path.c_str());
        std::exit(1);
    }
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", program.c_str(), status);
        std::exit(1);
    }
    return { { seconds, cpuSecondsOf(usage) }, usage.ru_maxrss / 1024.0 };
}

// The refined values of one factor, exponentials taken, line by line as the engine writes them.
std::vector<float> refinedValues(const MeasuredGrid &logarithms, int factor, int &lineLength)
{
    GridRefiner refiner(logarithms, factor);
    lineLength = refiner.refinedCountY();
    std::vector<float> values(static_cast<std::size_t>(refiner.refinedCountX()) * lineLength);
    for (int i = 0; i < refiner.refinedCountX(); ++i) {
        float *line = &values[static_cast<std::size_t>(i) * lineLength];
        refiner.lineAtX(i, line);
        std::transform(line, line + lineLength, line, [](float value) { return std::exp(value); });
    }
    return values;
}

void writeValues(
    const fs::path &target, const MeasuredGrid &grid, const std::vector<float> &values, int lineLength)
{
    ResultFileWriter writer(target);
    writer.writeCounts(grid.countX, grid.countY);
    for (std::size_t start = 0; start < values.size(); start += lineLength)
        writer.writeValues(&values[start], lineLength);
    writer.commit();
}

const char *verdict(bool met)
{
    return met ? "ok" : "MISSED";
}

} // namespace

int main(int argc, char **argv)
{
    // Absolute, because sub_kelvo is started in its scratch folder.
    const fs::path program
        = argc > 1 ? fs::absolute(argv[1]) : fs::canonical("/proc/self/exe").parent_path() / "sub_kelvo";
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    if (!fs::exists(program)) {
        std::fprintf(stderr, "sub_kelvo not found at %s\n", program.c_str());
        return 1;
    }
    char folderTemplate[] = "/tmp/kelvo-engine-bench-XXXXXX";
    const fs::path folder = mkdtemp(folderTemplate);
    writeRealisticGrid(folder / "B2F.dat");

    // Peak memory first, while this process is still small; these runs also warm the page cache.
    double peakMegabytes = 0;
    for (int run = 0; run < 3; ++run) {
        removeResults(folder);
        peakMegabytes = std::max(peakMegabytes, runProgram(program, folder).peakMegabytes);
    }

    MeasuredGrid grid = readMeasuredGrid(folder / "B2F.dat");
    grid.takeLogarithms();
    int length10 = 0, length100 = 0;
    std::vector<Timing> refining;
    std::vector<float> values10, values100;
    for (int run = 0; run < runs; ++run) {
        refining.push_back(timingOf([&] {
            values10 = refinedValues(grid, 10, length10);
            values100 = refinedValues(grid, 100, length100);
        }));
    }

    // Whole runs and format + write alternate, so that both meet the same load from other programs.
    // The first round warms the page cache and is not counted.
    std::vector<Timing> wholeRuns, writing;
    for (int run = 0; run <= runs; ++run) {
        removeResults(folder);
        const ChildRun result = runProgram(program, folder);
        removeResults(folder);
        const Timing written = timingOf([&] {
            writeValues(folder / "F2B_10.dat", grid, values10, length10);
            writeValues(folder / "F2B_100.dat", grid, values100, length100);
        });
        if (run > 0) {
            wholeRuns.push_back(result.timing);
            writing.push_back(written);
        }
    }
    fs::remove_all(folder);

    const auto wall = [](const std::vector<Timing> &timings) {
        std::vector<double> seconds;
        for (const Timing &timing : timings)
            seconds.push_back(timing.seconds);
        return median(seconds);
    };
    const auto cpu = [](const std::vector<Timing> &timings) {
        std::vector<double> seconds;
        for (const Timing &timing : timings)
            seconds.push_back(timing.cpuSeconds);
        return median(seconds);
    };
    const double whole = wall(wholeRuns), written = wall(writing);
    std::printf("sub_kelvo at %d x %d points, median of %d runs        wall       cpu\n", GridPoints,
        GridPoints, runs);
    std::printf("  whole run                           %7.1f ms %7.1f ms   (target <= %.0f ms: %s)\n",
        whole * 1e3, cpu(wholeRuns) * 1e3, TargetSeconds * 1e3, verdict(whole <= TargetSeconds));
    std::printf(
        "  format + write only                 %7.1f ms %7.1f ms\n", written * 1e3, cpu(writing) * 1e3);
    std::printf("  whole run / format + write          %7.2f    %7.2f      (target <= %.1f: %s)\n",
        whole / written, cpu(wholeRuns) / cpu(writing), TargetRatio, verdict(whole <= TargetRatio * written));
    std::printf("  refine + exp only (in process)      %7.1f ms %7.1f ms\n", wall(refining) * 1e3,
        cpu(refining) * 1e3);
    std::printf("  peak memory of sub_kelvo            %7.1f MB   (target < %.0f MB: %s)\n", peakMegabytes,
        TargetPeakMegabytes, verdict(peakMegabytes < TargetPeakMegabytes));
    return 0;
}
