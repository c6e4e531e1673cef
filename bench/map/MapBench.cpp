// Times the map window at the largest grid (25 x 25 points of realistic dose rates), in one
// process that holds the map window and the print page as kelvo does:
//  - "処理結果読込": clearing both grids and loading the two result files written by the real
//    engine (69 MB for the factor-100 grid), limiting every value;
//  - "全描画" of five fill levels as the button runs it, the first time after loading and then
//    again on a map laid out afresh;
//  - one fill level drawn on both canvases (map canvas and the page-sized print canvas);
//  - one isodose curve level drawn on both canvases;
//  - the curve-break repair of that level on both canvases;
//  - "全描画" of the five levels as curves with "連続曲線" and "数値ラベル" on;
//  - "散乱線分布画像保存" of the page as a PNG file;
//  - the peak memory of the process with the results loaded and the levels drawn.
// Usage: map_bench [path/to/sub_kelvo] [runs]

#include "FakeDialogService.h"
#include "MapWindowDrawing.h"
#include "model/SurveyRecord.h"
#include "ui/Canvas.h"
#include "windows/map/Form10.h"
#include "windows/map/Form5.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <sys/resource.h>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int GridPoints = 25;
constexpr double LoadTargetSeconds = 0.3;
constexpr double FillTargetSeconds = 0.15;
constexpr double CurveTargetSeconds = 0.02;
constexpr double RepairTargetSeconds = 0.3;
constexpr double DrawAllTargetSeconds = 0.2;
constexpr double PeakTargetMegabytes = 200;
constexpr double SaveImageTargetSeconds = 0.2;

struct Times {
    double wall;
    double cpu;
};

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Median wall and CPU time of `runs` timed calls of `work`; `prepare` runs untimed before each.
// One extra first call warms up and is not counted.
Times median(int runs, const std::function<void()> &prepare, const std::function<void()> &work)
{
    std::vector<double> walls, cpus;
    for (int run = 0; run <= runs; ++run) {
        prepare();
        const double cpuStart = cpuSeconds();
        const auto start = Clock::now();
        work();
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        const double cpu = cpuSeconds() - cpuStart;
        if (run > 0) {
            walls.push_back(wall);
            cpus.push_back(cpu);
        }
    }
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    return { walls[walls.size() / 2], cpus[cpus.size() / 2] };
}

// Wall and CPU time of one call of `work`.
Times once(const std::function<void()> &work)
{
    const double cpuStart = cpuSeconds();
    const auto start = Clock::now();
    work();
    return { std::chrono::duration<double>(Clock::now() - start).count(), cpuSeconds() - cpuStart };
}

void report(const char *what, Times times, double target)
{
    std::printf("%-34s %8.3f s wall %8.3f s CPU   target <= %.2f s   %s\n", what, times.wall, times.cpu,
        target, times.wall <= target ? "ok" : "MISSED");
}

// Scattered radiation around a phantom near the middle of the grid (50 cm mesh): inverse-square
// fall-off, a shielded side, some anisotropy and measurement noise.
std::vector<double> realisticGrid()
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> noise(0.93, 1.07);
    std::vector<double> values;
    for (int p = 0; p < GridPoints; ++p) {
        for (int q = 0; q < GridPoints; ++q) {
            const double dx = (p - 12.3) * 0.5, dy = (q - 11.6) * 0.5;
            const double shield = dy < -0.5 ? 0.35 : 1.0;
            values.push_back(1800.0 / (dx * dx + dy * dy + 0.09) * shield
                * (1 + 0.25 * std::cos(2 * std::atan2(dy, dx))) * noise(random));
        }
    }
    return values;
}

bool writeMeasuredGrid(const std::vector<double> &values)
{
    std::FILE *file = std::fopen("B2F.dat", "wb");
    if (!file)
        return false;
    std::fprintf(file, " %02d\r\n %02d\r\n", GridPoints, GridPoints);
    for (double v : values)
        std::fprintf(file, "%010.3f\r\n", v);
    return std::fclose(file) == 0;
}

void setUpSurvey(const std::vector<double> &values)
{
    SurveyRecord &r = Survey();
    r.PointCountX = GridPoints;
    r.PointCountY = GridPoints;
    r.MeshCountX = GridPoints - 1;
    r.MeshCountY = GridPoints - 1;
    // Rounded as "B2F.dat" and the data file carry them.
    r.DoseMin = std::round(*std::min_element(values.begin(), values.end()) * 1000) / 1000;
    r.DoseMax = std::round(*std::max_element(values.begin(), values.end()) * 1000) / 1000;
    r.CanvasScaleLeft = -120.0;
    r.CanvasScaleTop = -120.0;
    r.CanvasScaleWidth = 2640.0;
    r.CanvasScaleHeight = 2640.0 * 9975 / 10575;
    r.DoseUnit = QStringLiteral("μSv/h");
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Absolute, because the engine runs in the scratch folder.
    const QString engine = argc > 1
        ? QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath()
        : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("sub_kelvo"));
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;

    QTemporaryDir scratch(QDir::temp().filePath(QStringLiteral("kelvo-map-bench-XXXXXX")));
    if (!scratch.isValid() || !QDir::setCurrent(scratch.path())) {
        std::fprintf(stderr, "map_bench: no scratch folder\n");
        return 1;
    }
    const std::vector<double> values = realisticGrid();
    if (!writeMeasuredGrid(values) || QProcess::execute(engine, {}) != 0) {
        std::fprintf(stderr, "map_bench: could not run %s\n", qPrintable(engine));
        return 1;
    }
    // Loading deletes the result files; each run gets them back as hard links to these copies.
    fs::rename("F2B_10.dat", "F2B_10.keep");
    fs::rename("F2B_100.dat", "F2B_100.keep");
    auto restoreResults = [] {
        for (const char *name : { "F2B_10", "F2B_100" }) {
            const fs::path target = std::string(name) + ".dat";
            fs::remove(target);
            fs::create_hard_link(std::string(name) + ".keep", target);
        }
    };

    auto dialogs = std::make_unique<FakeDialogService>();
    FakeDialogService &answers = *dialogs;
    setDialogService(std::move(dialogs));
    setUpSurvey(values);
    Form5 &form = Form5::instance();
    Form10::instance();
    DrawMapLayout();

    std::printf("map window at %d x %d points, median of %d runs (after one warm-up run)\n", GridPoints,
        GridPoints, runs);
    report("処理結果読込 (load both files)", median(runs, restoreResults, [&] { form.Command14_Click(); }),
        LoadTargetSeconds);

    // Five levels evenly spaced in log between the measured extremes, largest first.
    SurveyRecord &r = Survey();
    QStringList fillLevels;
    const double low = r.DoseMin.toDouble(), high = r.DoseMax.toDouble();
    for (int k = 5; k >= 1; --k)
        fillLevels << QString::number(low * std::pow(high / low, k / 6.0), 'g', 3);
    form.setLevelTexts(fillLevels);
    form.chooseDisplayStyle(MapDisplayStyle::Fill);
    report("全描画, five fills (first time)", once([&] { form.Command12_Click(); }), DrawAllTargetSeconds);
    report("全描画, five fills",
        median(
            runs, [] { DrawMapLayout(); }, [&] { form.Command12_Click(); }),
        DrawAllTargetSeconds);

    // The window's costliest way: the five levels as continuous curves, each with its labels.
    MapPageOptions curvesWithLabels = form.pageOptions();
    curvesWithLabels.continuous = true;
    curvesWithLabels.labels = true;
    form.setPageOptions(curvesWithLabels);
    form.chooseDisplayStyle(MapDisplayStyle::Curves);
    report("全描画, five curves, 連続曲線+数値ラベル",
        median(
            runs, [] { DrawMapLayout(); }, [&] { form.Command12_Click(); }),
        DrawAllTargetSeconds);
    // The page of that map saved as the button saves it, answered with a PNG file.
    const QString saved = QDir::current().filePath(QStringLiteral("saved.png"));
    report("散乱線分布画像保存, PNG",
        median(
            runs, [&] { answers.fileAnswers.push_back(saved); }, [&] { form.Command17_Click(); }),
        SaveImageTargetSeconds);
    if (QFileInfo(saved).size() <= 0)
        std::printf("散乱線分布画像保存 wrote no file: its time says nothing\n");
    curvesWithLabels.continuous = false;
    curvesWithLabels.labels = false;
    form.setPageOptions(curvesWithLabels);
    form.setLevelTexts({});

    const double level = std::sqrt(r.DoseMin.toDouble() * r.DoseMax.toDouble());
    r.LevelValues[1] = level;
    const LevelStroke stroke = LevelStroke::of(1, level);
    r.Window.DisplayStyle = 1;
    report("one fill level, both canvases",
        median(
            runs, [] { DrawMapLayout(); }, [&] { DrawLevel(stroke); }),
        FillTargetSeconds);
    r.Window.DisplayStyle = 0;
    report("one curve level, both canvases",
        median(
            runs, [] { DrawMapLayout(); }, [&] { DrawLevel(stroke); }),
        CurveTargetSeconds);

    report("curve-break repair, both canvases",
        median(
            runs, [] { DrawMapLayout(); }, [&] { RepairCurveBreaks(stroke); }),
        RepairTargetSeconds);

    // Leave a full map drawn: a fill level and a curve level on top of the loaded results.
    r.Window.DisplayStyle = 1;
    DrawLevel(stroke);
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const double peakMegabytes = double(usage.ru_maxrss) / 1024.0;
    std::printf("%-34s %8.1f MB   target < %.0f MB   %s\n", "peak memory (results loaded)", peakMegabytes,
        PeakTargetMegabytes, peakMegabytes < PeakTargetMegabytes ? "ok" : "MISSED");
    return 0;
}
