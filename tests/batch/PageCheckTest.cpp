// Pages of grids from 2 × 2 to 25 × 25 points with values from 0.001 to 100000, rendered by
// `kelvo --render` in every way of drawing, each checked as a reader would: no text over another
// text or a point marker, none across the map frame or outside the sheet's margins, and every
// number the page should carry (measured values, levels, maximum and minimum, each at three
// significant digits) found in the PDF's text.
#include "PageInspection.h"
#include "model/LevelSteps.h"
#include "model/SignificantText.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// A grid as `--render` takes it: values rounded to the four significant digits a survey file
// keeps, so that the values on the page are those of the CSV file.
struct Grid {
    const char *name;
    int pointsX;
    int pointsY;
    std::function<double(int i, int j)> value;
};

double fourDigits(double value)
{
    return QString::number(value, 'g', 4).toDouble();
}

// Dose rate falling off with the squared distance from a source at (x, y) of strength `peak`.
double source(int i, int j, double x, double y, double peak)
{
    return peak / (1 + (i - x) * (i - x) + (j - y) * (j - y));
}

const Grid Grids[] = {
    { "grid2x2", 2, 2,
        [](int i, int j) { return i + j == 0 ? 0.001 : std::pow(10.0, 2 * (i + 2 * j) - 3); } },
    { "grid13x11", 13, 11, [](int i, int j) { return source(i, j, 6, 4, 5000) + 0.02; } },
    { "grid17x14", 17, 14,
        [](int i, int j) { return source(i, j, 4, 5, 50000) + source(i, j, 12, 9, 8000); } },
    // Every decade from 0.001 to 100000 across the grid.
    { "grid25x25", 25, 25, [](int i, int j) { return 0.001 * std::pow(10.0, 8.0 * (i + j) / 48); } },
};

struct Drawing {
    const char *name;
    QStringList options;
};

const Drawing Drawings[] = {
    { "curves", {} },
    { "fill", { "--fill" } },
    { "labels", { "--labels" } },
    { "points", { "--points" } },
    { "traced", { "--traced", "--repair" } },
    { "plain", { "--plain", "--points" } },
    { "all", { "--fill", "--labels", "--points" } },
};

using PageCase = std::tuple<Grid, Drawing>;

QString caseName(const PageCase &page)
{
    return QStringLiteral("%1_%2").arg(
        QLatin1String(std::get<0>(page).name), QLatin1String(std::get<1>(page).name));
}

// What the plain map (the map window's "地図のみ印刷", kept as it always looked) gets wrong: the
// reason, or nothing for a page that must pass. A marked page that passes fails, so that its
// mark goes.
QString knownFault(const PageCase &page)
{
    const QString grid = QLatin1String(std::get<0>(page).name);
    const QStringList &options = std::get<1>(page).options;
    if (!options.contains(QLatin1String("--plain")))
        return QString();
    // The plain map's colour strip is drawn along its lower edge, its numbers and unit across it.
    QString fault;
    if (grid == QLatin1String("grid2x2") || grid == QLatin1String("grid25x25"))
        fault = QStringLiteral("the colour strip's numbers cross the map's lower edge");
    // On 25 × 25 points the strip lies over the last row of measured values and markers.
    if (grid == QLatin1String("grid25x25") && options.contains(QLatin1String("--points")))
        fault += QStringLiteral("; the strip covers the last row's values and markers");
    return fault;
}

std::vector<double> valuesOf(const Grid &grid)
{
    std::vector<double> values;
    for (int j = 0; j < grid.pointsY; ++j)
        for (int i = 0; i < grid.pointsX; ++i)
            values.push_back(fourDigits(grid.value(i, j)));
    return values;
}

bool writeCsv(const Grid &grid, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const std::vector<double> values = valuesOf(grid);
    for (int j = 0; j < grid.pointsY; ++j) {
        QStringList row;
        for (int i = 0; i < grid.pointsX; ++i)
            row << QString::number(values[std::size_t(j * grid.pointsX + i)], 'g', 4);
        file.write((row.join(QLatin1Char(',')) + QStringLiteral("\n")).toUtf8());
    }
    return true;
}

bool has(const QStringList &options, const char *option)
{
    return options.contains(QLatin1String(option));
}

// The numbers the page must carry at three significant digits.
QStringList expectedNumbers(const Grid &grid, const QStringList &options)
{
    const std::vector<double> values = valuesOf(grid);
    QStringList numbers;
    if (has(options, "--points"))
        for (double v : values)
            numbers << significantText(v);
    if (has(options, "--plain"))
        return numbers;
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    numbers << significantText(*high) << significantText(*low);
    for (double level : levelSteps(*low, *high))
        numbers << significantText(level);
    return numbers;
}

class PageCheckTest : public ::testing::TestWithParam<PageCase> { };

TEST_P(PageCheckTest, PageHasNoCollisionAndCarriesEveryNumber)
{
    const auto &[grid, drawing] = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString csv = folder.filePath(QStringLiteral("grid.csv"));
    ASSERT_TRUE(writeCsv(grid, csv));
    const QString out = folder.filePath(QStringLiteral("page.pdf"));

    QProcess kelvo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QStringLiteral("1765584000"));
    kelvo.setProcessEnvironment(environment);
    kelvo.setWorkingDirectory(folder.path());
    kelvo.start(QStringLiteral(KELVO_BIN_DIR "/kelvo"),
        QStringList { "--render", csv, "--spacing", "50" } + drawing.options + QStringList { "--out", out });
    ASSERT_TRUE(kelvo.waitForFinished(120000));
    ASSERT_EQ(kelvo.exitCode(), 0) << kelvo.readAllStandardError().toStdString();

    const std::optional<PageInventory> page = readPdfPage(out);
    ASSERT_TRUE(page);
    ASSERT_FALSE(page->texts.empty());
    if (has(drawing.options, "--points")) {
        EXPECT_EQ(page->markers.size(), std::size_t(grid.pointsX * grid.pointsY));
    }
    const std::vector<PageProblem> problems = pageProblems(*page);
    const QStringList missing = missingNumbers(pdfLayoutText(out), expectedNumbers(grid, drawing.options));

    const QString fault = knownFault(GetParam());
    const bool wrong = !problems.empty() || !missing.isEmpty();
    if (!fault.isEmpty()) {
        if (wrong)
            GTEST_SKIP() << fault.toStdString() << "\n"
                         << describeProblems(problems, 4).toStdString()
                         << "\nnot in the PDF's text: " << missing.join(QLatin1Char(' ')).toStdString();
        FAIL() << "the page is right now: remove its mark (" << fault.toStdString() << ")";
    }
    EXPECT_TRUE(problems.empty()) << describeProblems(problems).toStdString();
    EXPECT_TRUE(missing.isEmpty()) << "not in the PDF's text: "
                                   << missing.join(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pages, PageCheckTest,
    ::testing::Combine(::testing::ValuesIn(Grids), ::testing::ValuesIn(Drawings)),
    [](const ::testing::TestParamInfo<PageCase> &page) { return caseName(page.param).toStdString(); });

} // namespace
