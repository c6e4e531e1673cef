// The printed page of three surveys in each way of drawing, rendered by the real kelvo executable
// and compared with the pages kept in reference_pages/. Any change of the map's drawing (order,
// colours, positions, texts) shows here. How to regenerate the references: reference_pages/README.md.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>

namespace {

const QString ReferenceFolder = QStringLiteral(KELVO_REFERENCE_PAGES_DIR);

// The page (2480 × 3508 at 300 dpi) is compared at an eighth of its width and height: the
// reference files stay small, and each compared pixel is the mean of 64 page pixels.
constexpr int Shrink = 8;
// The largest difference of a colour channel allowed at a compared pixel: room for rounding in
// anti-aliased edges, too little for one page pixel that changes from white to black (4 in the
// mean) or from white to a level colour in a channel that colour lacks.
constexpr int ChannelTolerance = 2;

struct Survey {
    const char *name;
    QString path;
    QStringList arguments; // what the survey needs besides its path
};

struct Drawing {
    const char *name;
    QStringList options;
};

// The shipped sample (13 × 11 points with a room plan), and two CSV grids without one at the
// limits of the grid size.
const Survey Surveys[] = {
    { "sample", QStringLiteral(KELVO_SAMPLES_DIR "/sample_fluoroscopy_room.kvd"), {} },
    { "grid25", ReferenceFolder + QStringLiteral("/grid_25x25.csv"), { "--spacing", "50" } },
    { "grid2", ReferenceFolder + QStringLiteral("/grid_2x2.csv"), { "--spacing", "100" } },
};

const Drawing Drawings[] = {
    { "curves", {} },
    { "fill", { "--fill" } },
    { "traced", { "--traced" } },
    { "repair", { "--traced", "--repair" } },
    { "labels", { "--labels" } },
    { "points", { "--points" } },
};

using PageCase = std::tuple<Survey, Drawing>;

QString caseName(const PageCase &page)
{
    return QStringLiteral("%1_%2").arg(
        QLatin1String(std::get<0>(page).name), QLatin1String(std::get<1>(page).name));
}

// The page as compared: shrunk, in 32-bit RGB.
QImage comparedPage(const QImage &page)
{
    return page.convertToFormat(QImage::Format_RGB32)
        .scaled(
            page.width() / Shrink, page.height() / Shrink, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

struct Difference {
    int pixels = 0; // compared pixels beyond the tolerance
    int largest = 0; // the largest channel difference
    QPoint first { -1, -1 }; // the first such pixel, in page pixels
};

Difference differenceOf(const QImage &actual, const QImage &reference)
{
    Difference difference;
    for (int y = 0; y < actual.height(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(actual.constScanLine(y));
        const QRgb *r = reinterpret_cast<const QRgb *>(reference.constScanLine(y));
        for (int x = 0; x < actual.width(); ++x) {
            const int channel = std::max({ std::abs(qRed(a[x]) - qRed(r[x])),
                std::abs(qGreen(a[x]) - qGreen(r[x])), std::abs(qBlue(a[x]) - qBlue(r[x])) });
            difference.largest = std::max(difference.largest, channel);
            if (channel > ChannelTolerance && difference.pixels++ == 0)
                difference.first = QPoint(x * Shrink, y * Shrink);
        }
    }
    return difference;
}

class ReferencePageTest : public ::testing::TestWithParam<PageCase> { };

TEST_P(ReferencePageTest, PageMatchesItsReference)
{
    const auto &[survey, drawing] = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString out = folder.filePath(QStringLiteral("page.png"));

    QProcess kelvo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
        environment.remove(QString::fromLatin1(name));
    // The day the page names as made is fixed, so that the page is the same on every day.
    environment.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QStringLiteral("1765584000"));
    kelvo.setProcessEnvironment(environment);
    kelvo.setWorkingDirectory(folder.path());
    kelvo.start(QStringLiteral(KELVO_BIN_DIR "/kelvo"),
        QStringList { "--render", survey.path } + survey.arguments + drawing.options
            + QStringList { "--out", out });
    ASSERT_TRUE(kelvo.waitForFinished(120000));
    ASSERT_EQ(kelvo.exitCode(), 0) << kelvo.readAllStandardError().toStdString();

    const QImage page(out);
    ASSERT_FALSE(page.isNull());
    const QImage actual = comparedPage(page);
    const QString name = caseName(GetParam());
    const QString referencePath = QDir(ReferenceFolder).filePath(name + QStringLiteral(".png"));
    if (!qEnvironmentVariableIsEmpty("KELVO_WRITE_REFERENCE_PAGES")) {
        // Quality 0: the strongest compression of PNG, still lossless.
        ASSERT_TRUE(actual.save(referencePath, "PNG", 0));
        return;
    }

    const QImage reference = QImage(referencePath).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(reference.isNull()) << "no reference page " << referencePath.toStdString();
    ASSERT_EQ(actual.size(), reference.size());
    const Difference difference = differenceOf(actual, reference);
    if (difference.pixels > 0) {
        // Kept beside the tests for a look at what changed.
        QDir().mkpath(QStringLiteral("reference_page_failures"));
        actual.save(QStringLiteral("reference_page_failures/") + name + QStringLiteral(".png"));
    }
    EXPECT_EQ(difference.pixels, 0) << "largest channel difference " << difference.largest
                                    << ", first at page pixel (" << difference.first.x() << ", "
                                    << difference.first.y() << ")";
}

INSTANTIATE_TEST_SUITE_P(Pages, ReferencePageTest,
    ::testing::Combine(::testing::ValuesIn(Surveys), ::testing::ValuesIn(Drawings)),
    [](const ::testing::TestParamInfo<PageCase> &page) { return caseName(page.param).toStdString(); });

} // namespace
