// The batch mode, run as a user runs it: the real kelvo executable (and its engine) on the
// shipped sample survey, without a display.
#include "PageInspection.h"
#include "batch/BatchOptions.h"
#include "batch/SurveyFacts.h"
#include "drawing/LevelColors.h"
#include "model/DoseEvaluation.h"
#include "model/EngineProgram.h"
#include "model/MeasuredGrid.h"
#include "model/ShiftJis.h"
#include "model/SurveyDataFile.h"
#include "model/SurveyRecord.h"
#include "windows/files/OpenSavedSurvey.h"
#include "windows/map/Form5.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString SampleSurvey = QStringLiteral(KELVO_SAMPLES_DIR "/sample_fluoroscopy_room.kvd");

struct KelvoRun {
    int exitCode = -1;
    QString errors;
};

class BatchRenderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // kelvo with `arguments`, started in the test folder with neither a display nor a platform,
    // with `variables` added to its environment; not waited for.
    void startKelvo(QProcess &process, const QStringList &arguments,
        const QList<std::pair<QString, QString>> &variables = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
            environment.remove(QString::fromLatin1(name));
        for (const auto &[name, value] : variables)
            environment.insert(name, value);
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder.path());
        process.start(QStringLiteral(KELVO_BIN_DIR "/kelvo"), arguments);
    }

    // kelvo as startKelvo() starts it, waited for.
    KelvoRun kelvo(const QStringList &arguments, const QList<std::pair<QString, QString>> &variables = {})
    {
        QProcess process;
        startKelvo(process, arguments, variables);
        EXPECT_TRUE(process.waitForFinished(120000));
        return { process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError()) };
    }

    // Everything below `root`, folders included.
    static QStringList allEntries(const QString &root)
    {
        QStringList found;
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
            QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    }

    QString path(const QString &name) const { return QDir(folder.path()).filePath(name); }

    QStringList entries() const
    {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

    static QByteArray bytes(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};

// Pixels of level k's colour on the sample survey's map, above the colour strip and the legend,
// which show each drawn level's colour.
int pixelsOfLevel(const QImage &image, int level)
{
    // The sample's measured area ends at 52 % of the A4 sheet's height, the colour strip under
    // the map starts at 56 %.
    constexpr double MapShareOfHeight = 0.55;
    const QRgb colour = levelColor(level).rgb();
    int count = 0;
    for (int y = 0; y < int(image.height() * MapShareOfHeight); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += line[x] == colour;
    }
    return count;
}

// The texts of an SVG file run together; the generator writes a text in runs of one script.
QString svgTexts(const QByteArray &file)
{
    const QString svg = QString::fromUtf8(file);
    QString texts;
    const QRegularExpression run(QStringLiteral(">([^<]*)</text>"));
    for (const QRegularExpressionMatch &match : run.globalMatch(svg))
        texts += match.captured(1);
    return texts.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

} // namespace

TEST_F(BatchRenderTest, PngFillShowsTheStoredLevelsAndLeavesTheUsersWorkFilesAlone)
{
    // A work file of the user's own survey in the folder kelvo is started from.
    QFile userInput(path(QStringLiteral("B2F.dat")));
    ASSERT_TRUE(userInput.open(QIODevice::WriteOnly));
    userInput.write("users own grid\r\n");
    userInput.close();

    const KelvoRun run = kelvo({ "--render", SampleSurvey, "--fill", "--out", "map.png" });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
    EXPECT_EQ(entries(), (QStringList { "B2F.dat", "map.png" }));
    EXPECT_EQ(bytes(path("B2F.dat")), QByteArray("users own grid\r\n"));

    QImage map(path("map.png"));
    ASSERT_FALSE(map.isNull());
    map = map.convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(map.width(), 2000); // the print page, sharp enough for paper
    // The sample stores six levels (5000 … 100 μSv/h): each band is painted, nothing else.
    for (int level = 1; level <= 6; ++level)
        EXPECT_GT(pixelsOfLevel(map, level), 5000) << "level " << level;
    for (int level = 7; level <= 9; ++level)
        EXPECT_EQ(pixelsOfLevel(map, level), 0) << "level " << level;
}

TEST_F(BatchRenderTest, LevelsGivenOnTheCommandLineReplaceTheStoredOnes)
{
    const KelvoRun run
        = kelvo({ "--render", SampleSurvey, "--levels", "3000,,800", "--fill", "--out", "map.png" });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QImage map = QImage(path("map.png")).convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(pixelsOfLevel(map, 1), 5000);
    EXPECT_GT(pixelsOfLevel(map, 3), 5000);
    EXPECT_EQ(pixelsOfLevel(map, 4), 0);
    EXPECT_EQ(pixelsOfLevel(map, 5), 0);
}

// Each band reaches up to the nearest level drawn above it: a skipped level leaves no unpainted
// ring, and a level that would paint over the band above it is refused with a warning.
TEST_F(BatchRenderTest, FillBandsReachUpToTheNearestDrawnLevel)
{
    KelvoRun run
        = kelvo({ "--render", SampleSurvey, "--levels", "5000,2000,1000", "--fill", "--out", "all.png" });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    run = kelvo({ "--render", SampleSurvey, "--levels", "5000,,1000", "--fill", "--out", "skipped.svg" });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
    run = kelvo({ "--render", SampleSurvey, "--levels", "5000,,1000", "--fill", "--out", "skipped.png" });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QImage all = QImage(path("all.png")).convertToFormat(QImage::Format_RGB32);
    const QImage skipped = QImage(path("skipped.png")).convertToFormat(QImage::Format_RGB32);
    // Level 3's band covers what levels 2 and 3 cover together (the mesh lines aside).
    const double joined = pixelsOfLevel(all, 2) + pixelsOfLevel(all, 3);
    EXPECT_NEAR(pixelsOfLevel(skipped, 3), joined, joined * 0.03);
    // Level 2's colour is left to the plan's red marks.
    EXPECT_LT(pixelsOfLevel(skipped, 2), pixelsOfLevel(all, 2) / 20);
    const QString svg = svgTexts(bytes(path("skipped.svg")));
    EXPECT_TRUE(svg.contains(QStringLiteral("1000 – 5000"))) << "the legend names the band's bounds";
    EXPECT_TRUE(svg.contains(QStringLiteral("< 1000 μSv/h"))) << "the legend names the white area below";
    EXPECT_FALSE(svg.contains(QStringLiteral("2000")));

    // Rising levels: level 1 is drawn, each later one refused against it.
    run = kelvo({ "--render", SampleSurvey, "--levels", "100,500,1000", "--fill", "--out", "rising.svg" });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QStringList lines = run.errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << run.errors.toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("レベル 2 (500)"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("レベル 3 (1000)"))) << lines[1].toStdString();
    EXPECT_FALSE(svgTexts(bytes(path("rising.svg"))).contains(QStringLiteral("1000")));
}

TEST_F(BatchRenderTest, AnOlderBnpFileRendersWithItsOwnLevels)
{
    // 3 × 3 points, the doses column by column, two levels (each with two numbers that are
    // skipped), the unit, the layout and three notes.
    QFile bnp(path("old.bnp"));
    ASSERT_TRUE(bnp.open(QIODevice::WriteOnly));
    bnp.write("old survey\r\n2\r\n2\r\n"
              "10,20,10\r\n20,400,20\r\n10,20,10\r\n"
              "2\r\n100,0,0\r\n30,0,0\r\nuSv/h\r\n"
              "100,100, -20,-20,240,240, 60,50,80,100, 20,10,0,0, 10,10,0,0\r\n"
              "10,10\r\n\r\n10,10\r\n\r\n10,10\r\n\r\n");
    bnp.close();

    const KelvoRun run = kelvo({ "--render", "old.bnp", "--fill", "--out", "old.png" });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QImage map = QImage(path("old.png")).convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(pixelsOfLevel(map, 1), 5000);
    EXPECT_GT(pixelsOfLevel(map, 2), 5000);
    EXPECT_EQ(pixelsOfLevel(map, 3), 0);
}

TEST_F(BatchRenderTest, StoredLevelsOutsideTheRangeAreSkippedWithOneWarningEach)
{
    // 3 × 3 points measuring 10 … 400; of the four stored levels, the last two lie outside.
    QFile bnp(path("old.bnp"));
    ASSERT_TRUE(bnp.open(QIODevice::WriteOnly));
    bnp.write("old survey\r\n2\r\n2\r\n"
              "10,20,10\r\n20,400,20\r\n10,20,10\r\n"
              "4\r\n100,0,0\r\n30,0,0\r\n1000,0,0\r\n5,0,0\r\nuSv/h\r\n"
              "100,100, -20,-20,240,240, 60,50,80,100, 20,10,0,0, 10,10,0,0\r\n"
              "10,10\r\n\r\n10,10\r\n\r\n10,10\r\n\r\n");
    bnp.close();

    const KelvoRun run = kelvo({ "--render", "old.bnp", "--fill", "--out", "old.png" });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QStringList lines = run.errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << run.errors.toStdString();
    // Each line names the level, its value and the measured range.
    const struct {
        const char *level;
        const char *value;
    } skipped[] = { { "レベル 3", "(1000)" }, { "レベル 4", "(5)" } };
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(lines[i].startsWith(QStringLiteral("kelvo: "))) << lines[i].toStdString();
        for (const char *part : { skipped[i].level, skipped[i].value, "最小値 10", "最大値 400" })
            EXPECT_TRUE(lines[i].contains(QString::fromUtf8(part)))
                << part << " in " << lines[i].toStdString();
    }

    const QImage map = QImage(path("old.png")).convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(pixelsOfLevel(map, 1), 5000);
    EXPECT_GT(pixelsOfLevel(map, 2), 5000);
    EXPECT_EQ(pixelsOfLevel(map, 3), 0);
    EXPECT_EQ(pixelsOfLevel(map, 4), 0);
}

TEST_F(BatchRenderTest, AMapWithoutAnyDrawableLevelFails)
{
    QFile earlier(path("map.png"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier map");
    earlier.close();

    const KelvoRun run = kelvo({ "--render", SampleSurvey, "--levels", "20000,,1e6", "--out", "map.png" });
    EXPECT_EQ(run.exitCode, 1);
    const QStringList lines = run.errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A warning for each of the two levels, then the failure.
    ASSERT_EQ(lines.size(), 3) << run.errors.toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("レベル 1"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("レベル 3"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains(QStringLiteral("描画できるレベルがありません"))) << lines[2].toStdString();
    EXPECT_EQ(bytes(path("map.png")), QByteArray("earlier map"));
    EXPECT_EQ(entries(), QStringList { "map.png" });
}

TEST_F(BatchRenderTest, SvgAndPdfCurvesAreVectors)
{
    KelvoRun run = kelvo({ "--render", SampleSurvey, "--traced", "--repair", "--out", "map.svg" });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QString svg = QString::fromUtf8(bytes(path("map.svg")));
    // The repair marks every level drawn, the first as the last: more of its colour than the
    // trace alone gives.
    run = kelvo({ "--render", SampleSurvey, "--traced", "--out", "traced.svg" });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QString traced = QString::fromUtf8(bytes(path("traced.svg")));
    for (const char *colour : { "#ff00ff", "#00b050" })
        EXPECT_GT(svg.count(QLatin1String(colour)), traced.count(QLatin1String(colour)) + 10) << colour;
    ASSERT_TRUE(svg.startsWith(QStringLiteral("<?xml"))) << svg.left(200).toStdString();
    // Curves stay line elements in the level colours; no picture of the page is embedded.
    EXPECT_GT(svg.count(QStringLiteral("<polyline")) + svg.count(QStringLiteral("<path")), 100);
    for (const char *colour : { "#ff00ff", "#ffc000", "#92d050", "#00b050" })
        EXPECT_TRUE(svg.contains(QLatin1String(colour))) << colour;
    EXPECT_FALSE(svg.contains(QStringLiteral("<image")));
    // Texts stay texts: a note of the room plan and a level value of the legend.
    EXPECT_TRUE(svg.contains(QStringLiteral(">検査台<")));
    EXPECT_TRUE(svg.contains(QStringLiteral(">5000<")));

    run = kelvo({ "--render", SampleSurvey, "--out", "map.pdf" });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QByteArray pdf = bytes(path("map.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.contains("/Font"));
    EXPECT_FALSE(pdf.contains("/Subtype /Image"));

    // Fill bands are vector regions too: filled paths in the band colours, no picture.
    run = kelvo({ "--render", SampleSurvey, "--fill", "--out", "bands.pdf" });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_FALSE(bytes(path("bands.pdf")).contains("/Subtype /Image"));
    run = kelvo({ "--render", SampleSurvey, "--fill", "--out", "bands.svg" });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QString bands = QString::fromUtf8(bytes(path("bands.svg")));
    EXPECT_FALSE(bands.contains(QStringLiteral("<image")));
    for (const char *colour : { "#ff00ff", "#ffc000", "#92d050" }) {
        const QRegularExpression filledPath(
            QStringLiteral("<g [^>]*fill=\"%1\"[^>]*>\\s*<path [^>]*d=\"M[^\"]{200,}")
                .arg(QLatin1String(colour)));
        EXPECT_TRUE(bands.contains(filledPath)) << colour;
    }
}

// The page below the map is texts and lines in vector output; --plain leaves the map alone.
TEST_F(BatchRenderTest, ThePageSheetIsVectorTextAndPlainLeavesItOut)
{
    const auto textsOf = [this](const char *name) { return svgTexts(bytes(path(name))); };
    KelvoRun run = kelvo({ "--render", SampleSurvey, "--fill", "--out", "page.svg" });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QString texts = textsOf("page.svg");
    for (const char *text :
        { "散乱線分布図", "測定箇所", "Ｘ線透視室 第２", "80 kV", "2.0 mA", "放射線 花子", "線量率",
            "≥ 5000 μSv/h", "50 cm", "メッシュ間隔 50 cm", "測定 13 × 11 点、対数スプライン補間", "< 100" })
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;

    run = kelvo({ "--render", SampleSurvey, "--fill", "--plain", "--out", "plain.svg" });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QString plain = textsOf("plain.svg");
    EXPECT_FALSE(plain.contains(QStringLiteral("測定箇所")));
    EXPECT_FALSE(plain.contains(QStringLiteral("メッシュ間隔 50 cm")));
    EXPECT_FALSE(plain.contains(QStringLiteral("< 100"))) << "the plain map keeps its own colour strip";
    EXPECT_TRUE(plain.contains(QStringLiteral("検査台")));

    // Every format is an A4 sheet, the page inside margins of 10 mm, the map alone too.
    for (const char *name : { "page.png", "plain.png" }) {
        run = kelvo({ "--render", SampleSurvey, QByteArray(name) == "plain.png" ? "--plain" : "--fill",
            "--out", name });
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        const QImage sheet = QImage(path(name)).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(sheet.size(), QSize(2480, 3508)) << name; // 210 × 297 mm at 300 dpi
        const int margin = 118; // 10 mm
        int inked = 0;
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = 0; x < sheet.width(); ++x)
                if ((x < margin || y < margin || x >= sheet.width() - margin || y >= sheet.height() - margin)
                    && sheet.pixel(x, y) != qRgb(255, 255, 255))
                    ++inked;
        EXPECT_EQ(inked, 0) << name;
    }
    run = kelvo({ "--render", SampleSurvey, "--out", "page.pdf" });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    const QRegularExpressionMatch box = mediaBox.match(QString::fromLatin1(bytes(path("page.pdf"))));
    ASSERT_TRUE(box.hasMatch());
    EXPECT_NEAR(box.captured(1).toDouble(), 595.3, 0.5);
    EXPECT_NEAR(box.captured(2).toDouble(), 841.9, 0.5);
    const QString svg = QString::fromUtf8(bytes(path("page.svg")));
    EXPECT_TRUE(svg.contains(QStringLiteral("width=\"210mm\" height=\"297mm\"")))
        << svg.left(400).toStdString();
}

// The PDF's text is searchable: every number of the sheet, and its Japanese, comes back out of it
// in the characters written (not the Kangxi radicals that share 月's and 日's glyphs, nor the
// figure dash that shares the en dash's).
TEST_F(BatchRenderTest, PdfTextReadsBackAsWritten)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const KelvoRun run = kelvo({ "--render", SampleSurvey, "--fill", "--out", "page.pdf" });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    QProcess extract;
    extract.start(pdftotext, { path("page.pdf"), QStringLiteral("-") });
    ASSERT_TRUE(extract.waitForFinished(30000));
    const QString text = QString::fromUtf8(extract.readAllStandardOutput());
    for (const char *shown : { "80 kV", "2.0 mA", "100 cm", "≥ 5000 μSv/h", "9380 μSv/h", "50 cm", "測定日",
             "作成日", "2000 – 5000 μSv/h", "最大値", "最小値", "放射線 花子" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << "\n" << text.toStdString();
}

TEST_F(BatchRenderTest, FailuresReportOneLineAndLeaveNoOutput)
{
    QFile broken(path("broken.kvd"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("comment\r\n005\r\n004\r\n050\r\n 1.000E+00\r\n"); // ends in the dose rows
    broken.close();
    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo.kvd")).constData(), 0600), 0);
    // The sample with a mesh spacing of 0: its map would have no scale.
    QList<QByteArray> lines = bytes(SampleSurvey).split('\n');
    lines[3] = "000\r";
    QFile noScale(path("noscale.kvd"));
    ASSERT_TRUE(noScale.open(QIODevice::WriteOnly));
    noScale.write(lines.join('\n'));
    noScale.close();

    const struct {
        const char *name;
        QStringList arguments;
        int exitCode;
        const char *errorPart;
    } cases[] = {
        { "missing survey", { "--render", "nowhere.kvd", "--out", "map.png" }, 1, "見つかりません" },
        { "FIFO as survey", { "--render", "fifo.kvd", "--out", "map.png" }, 1,
            "通常のファイルではありません" },
        { "device as survey", { "--render", "/dev/null", "--out", "map.png" }, 1,
            "通常のファイルではありません" },
        { "broken survey", { "--render", "broken.kvd", "--out", "map.png" }, 1,
            "ファイルが正しく読めません。" },
        { "unknown output format", { "--render", SampleSurvey, "--out", "map.jpg" }, 2, ".png" },
        { "no output", { "--render", SampleSurvey }, 2, "--out" },
        { "output folder missing", { "--render", SampleSurvey, "--out", "no/such/map.png" }, 1,
            "出力先のフォルダ" },
        { "level not a number", { "--render", SampleSurvey, "--levels", "1e3,abc", "--out", "map.png" }, 2,
            "abc" },
        { "survey without a scale", { "--render", "noscale.kvd", "--out", "map.png" }, 1,
            "noscale.kvd の 4 行目のメッシュ間隔「0」では縮尺を描けません" },
        { "spacing finer than the file holds",
            { "--render", "g.csv", "--spacing", "0.001", "--out", "map.png" }, 2,
            "--spacing の値「0.001」がメッシュ間隔 (cm) の範囲 0.5～999 にありません" },
        { "missing CSV, rendered", { "--render", "none.csv", "--spacing", "50", "--out", "map.png" }, 1,
            "kelvo: CSV ファイルが見つかりません: none.csv\n" },
        { "missing CSV, converted", { "--convert", "none.csv", "--spacing", "50", "--out", "map.kvd" }, 1,
            "kelvo: CSV ファイルが見つかりません: none.csv\n" },
    };
    for (const auto &c : cases) {
        // An earlier map under the output name survives a failed run untouched.
        QFile earlier(path("map.png"));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier map");
        earlier.close();

        const KelvoRun run = kelvo(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name;
        EXPECT_TRUE(run.errors.startsWith(QStringLiteral("kelvo: "))) << c.name;
        EXPECT_EQ(run.errors.count(QLatin1Char('\n')), 1) << c.name << ": " << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.errorPart)))
            << c.name << ": " << run.errors.toStdString();
        EXPECT_EQ(bytes(path("map.png")), QByteArray("earlier map")) << c.name;
        EXPECT_EQ(entries(), (QStringList { "broken.kvd", "map.png", "noscale.kvd" })) << c.name;
    }
}

// The processes whose current folder lies below `root`: the engine runs in the private folder.
QStringList processesWorkingBelow(const QString &root)
{
    QStringList found;
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        const QString cwd = QFileInfo(QStringLiteral("/proc/%1/cwd").arg(pid)).symLinkTarget();
        if (!cwd.isEmpty() && cwd.startsWith(canonicalRoot))
            found << pid;
    }
    return found;
}

// SIGTERM, or SIGHUP when the terminal closes, while the survey is refined and drawn: the run
// ends with 128 + the signal and its private temporary folder is gone.
TEST_F(BatchRenderTest, SignalsEndTheRunAndRemoveTheTemporaryFolder)
{
    for (const int signal : { SIGTERM, SIGHUP }) {
        SCOPED_TRACE(signal);
        QTemporaryDir scratch;
        QTemporaryDir runtime; // Qt's runtime folder would otherwise go to TMPDIR
        QProcess process;
        startKelvo(process, { "--render", SampleSurvey, "--out", "map.png" },
            { { "TMPDIR", scratch.path() }, { "XDG_RUNTIME_DIR", runtime.path() } });
        ASSERT_TRUE(process.waitForStarted());

        // The refinement starts once the engine's input is in the private folder.
        QElapsedTimer waited;
        waited.start();
        bool refining = false;
        while (!refining && waited.elapsed() < 60000 && process.state() == QProcess::Running) {
            for (const QString &entry : allEntries(scratch.path()))
                refining = refining || QFileInfo(entry).fileName() == QStringLiteral("B2F.dat");
            QThread::msleep(1);
        }
        ASSERT_TRUE(refining);
        ::kill(pid_t(process.processId()), signal);

        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 128 + signal);
        EXPECT_TRUE(QString::fromLocal8Bit(process.readAllStandardError())
                        .contains(QStringLiteral("中断されました")));
        EXPECT_EQ(processesWorkingBelow(scratch.path()), QStringList());
        EXPECT_EQ(allEntries(scratch.path()), QStringList());
        EXPECT_EQ(entries(), QStringList());
    }
}

// A signal that arrives once the map has been renamed over the old one no longer counts: the map
// is complete and the run succeeded.
TEST_F(BatchRenderTest, SignalAfterTheMapIsWrittenLeavesASuccess)
{
    QProcess process;
    startKelvo(process, { "--render", SampleSurvey, "--plain", "--out", "map.svg" });
    ASSERT_TRUE(process.waitForStarted());
    while (!QFile::exists(path("map.svg")) && process.state() == QProcess::Running)
        QThread::usleep(200);
    ::kill(pid_t(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_TRUE(bytes(path("map.svg")).trimmed().endsWith("</svg>"));
}

// Under `ulimit -f` kelvo is not killed by SIGXFSZ: the write fails with the system's reason as on
// a full disk, exit status 1, and nothing is left, neither beside the output nor in TMPDIR.
TEST_F(BatchRenderTest, FileSizeLimitFailsLikeAFullDisk)
{
    const struct {
        const char *name;
        QStringList arguments;
        rlim_t limit;
        const char *errorPart;
    } cases[] = {
        { "the map", { "--render", SampleSurvey, "--out", "map.png" }, 64 * 1024,
            "出力ファイルを書き込めません" },
        { "the converted survey", { "--convert", "grid.csv", "--spacing", "50", "--out", "grid.kvd" }, 256,
            "散乱線分布データを書き込めません" },
    };
    QFile csv(path("grid.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write(QByteArray("1,2\n3,4\n"));
    csv.close();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir scratch;
        QTemporaryDir runtime;
        QProcess process;
        const rlim_t limit = c.limit;
        process.setChildProcessModifier([limit] {
            ::signal(SIGXFSZ, SIG_DFL); // as a login shell has it
            const rlimit small { limit, limit };
            ::setrlimit(RLIMIT_FSIZE, &small);
        });
        startKelvo(
            process, c.arguments, { { "TMPDIR", scratch.path() }, { "XDG_RUNTIME_DIR", runtime.path() } });
        ASSERT_TRUE(process.waitForFinished(120000));
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 1) << errors.toStdString();
        EXPECT_TRUE(errors.contains(QString::fromUtf8(c.errorPart))) << errors.toStdString();
        EXPECT_TRUE(errors.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << errors.toStdString();
        EXPECT_EQ(allEntries(scratch.path()), QStringList());
        EXPECT_EQ(entries(), QStringList { "grid.csv" });
    }
}

// A time limit too large for the clock ("inf", "1e308") is clamped, not taken as none at all.
TEST_F(BatchRenderTest, AbsurdEngineTimeLimitsAreClamped)
{
    for (const char *limit : { "inf", "1e308" }) {
        SCOPED_TRACE(limit);
        const KelvoRun run = kelvo({ "--render", SampleSurvey, "--plain", "--out", "map.svg" },
            { { "KELVO_ENGINE_TIME_LIMIT", limit } });
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_TRUE(QFile::exists(path("map.svg")));
    }
}

// A survey named in Shift-JIS bytes (a Windows zip unpacked here) is opened by its bytes; the
// converted survey's comment shows the name decoded.
TEST_F(BatchRenderTest, ANameInShiftJisBytesIsOpenedByItsBytes)
{
    const QByteArray name = "\x91\xaa\x92\xe8.csv"; // "測定.csv" in Shift-JIS
    const QByteArray csvPath = QFile::encodeName(folder.path()) + '/' + name;
    const int fd = ::open(csvPath.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    const QByteArray grid = "1,2\n3,4\n";
    ASSERT_EQ(::write(fd, grid.constData(), std::size_t(grid.size())), grid.size());
    ::close(fd);

    QProcess process;
    process.setWorkingDirectory(folder.path());
    // The shell hands the bytes over as they are; QProcess would encode a text.
    process.start(QStringLiteral("/bin/sh"),
        { "-c", "exec \"$0\" --convert \"$(printf '\\221\\252\\222\\350.csv')\" --spacing 50 --out m.kvd",
            QStringLiteral(KELVO_BIN_DIR "/kelvo") });
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_TRUE(bytes(path("m.kvd")).startsWith(*ShiftJis::encode(QStringLiteral("測定.csv"))));
    ::unlink(csvPath.constData()); // a name that is no text here is beyond QDir's removal
}

// An engine ended by a signal is reported with the signal, not with a line it wrote before.
TEST(EngineProgramTest, AnEngineEndedByASignalIsNamedByIt)
{
    QProcess engine;
    engine.start(QStringLiteral("/bin/sh"), { "-c", "echo 'sub_kelvo: earlier line' >&2; kill -SEGV $$" });
    ASSERT_TRUE(engine.waitForFinished(10000));
    EXPECT_EQ(EngineProgram::failureReason(engine),
        QStringLiteral("シグナル %1 (%2) で終了しました")
            .arg(SIGSEGV)
            .arg(QString::fromLocal8Bit(strsignal(SIGSEGV))));
}

// A refinement that does not finish within the engine's time limit (set very short here) is
// stopped, the run fails with one line, and nothing is left behind.
TEST_F(BatchRenderTest, RefinementThatOutrunsTheTimeLimitIsStopped)
{
    QTemporaryDir scratch;
    QTemporaryDir runtime;
    const KelvoRun run = kelvo({ "--render", SampleSurvey, "--out", "map.png" },
        { { "TMPDIR", scratch.path() }, { "XDG_RUNTIME_DIR", runtime.path() },
            { "KELVO_ENGINE_TIME_LIMIT", "0.001" } });
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors, QStringLiteral("kelvo: 補間計算が 0.001 秒以内に終わらないため中止しました\n"));
    EXPECT_EQ(allEntries(scratch.path()), QStringList());
    EXPECT_EQ(entries(), QStringList());
}

// A 3 × 3 grid from a spreadsheet: a header row of distances, Y labels, a full-width value.
const QByteArray CsvGrid = QStringLiteral("Y＼X,0cm,50cm,100cm\r\n0cm,800,300,１２０\r\n"
                                          "50cm,400,150,60\r\n100cm,200,80,30\r\n")
                               .toUtf8();

TEST_F(BatchRenderTest, CsvGridIsConvertedToASurveyFileTheDataFileWindowOpens)
{
    QFile csv(path("grid.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write(CsvGrid);
    csv.close();

    const KelvoRun run
        = kelvo({ "--convert", "grid.csv", "--spacing", "50", "--unit", "μGy/h", "--out", "room.kvd" });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.errors, QStringLiteral("kelvo: grid.csv: 1 行目と 1 列目を見出しとして読みました\n"));
    EXPECT_EQ(entries(), (QStringList { "grid.csv", "room.kvd" }));

    // The map window exists before a file is opened, as the start window creates it (its load
    // handler resets the levels).
    Form5::instance();
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const SurveyOpening opened = OpenSavedSurvey(path("room.kvd"));
    QDir::setCurrent(previous);
    Form5::instance().hide();
    ASSERT_TRUE(opened.ok()) << opened.reason.toStdString();
    const SurveyRecord &survey = Survey();
    EXPECT_EQ(survey.PointCountX.toInt(), 3);
    EXPECT_EQ(survey.PointCountY.toInt(), 3);
    EXPECT_EQ(survey.MeshSpacingCm.toDouble(), 50);
    EXPECT_EQ(survey.DoseUnit, QStringLiteral("μGy/h"));
    EXPECT_EQ(survey.MeasuredDose[3][1].toDouble(), 120); // X 2, Y 0
    EXPECT_EQ(survey.MeasuredDose[1][3].toDouble(), 200); // X 0, Y 2
    EXPECT_EQ(survey.DoseMax.toDouble(), 800);
    EXPECT_EQ(survey.DoseMin.toDouble(), 30);
    // The recommended levels are stored: the map window shows them in its level boxes, so that
    // the first 全描画 draws a map.
    const char *stored[] = { "500", "200", "100", "50", "" };
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(Form5::instance().levelText(k), QLatin1String(stored[k - 1])) << "level " << k;
}

TEST_F(BatchRenderTest, CsvGridIsRenderedWithDefaultLevelsAndAShortRowIsNamed)
{
    QFile csv(path("grid.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write(CsvGrid);
    csv.close();
    const KelvoRun run = kelvo({ "--render", "grid.csv", "--spacing", "50", "--fill", "--out", "map.png" });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QImage map = QImage(path("map.png")).convertToFormat(QImage::Format_RGB32);
    // 500, 200, 100 and 50 lie inside 30 … 800: four bands.
    for (int level = 1; level <= 4; ++level)
        EXPECT_GT(pixelsOfLevel(map, level), 1000) << "level " << level;
    EXPECT_EQ(pixelsOfLevel(map, 5), 0);

    // An empty cell between separators is a point not measured; a row short of a cell is refused.
    QFile holed(path("holed.csv"));
    ASSERT_TRUE(holed.open(QIODevice::WriteOnly));
    holed.write("1,2,3\n4,,6\n");
    holed.close();
    const KelvoRun notMeasured = kelvo({ "--render", "holed.csv", "--spacing", "50", "--out", "holed.png" });
    EXPECT_EQ(notMeasured.exitCode, 0) << notMeasured.errors.toStdString();
    QFile shortRow(path("short.csv"));
    ASSERT_TRUE(shortRow.open(QIODevice::WriteOnly));
    shortRow.write("1,2,3\n4,5\n");
    shortRow.close();
    const KelvoRun missing = kelvo({ "--render", "short.csv", "--spacing", "50", "--out", "short.png" });
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(
        missing.errors.contains(QStringLiteral("値のない点があります: 2 行目 3 列目 (Ｘ軸 2、Ｙ軸 1)")))
        << missing.errors.toStdString();
    EXPECT_FALSE(QFile::exists(path("short.png")));

    const KelvoRun noSpacing = kelvo({ "--render", "grid.csv", "--out", "map2.png" });
    EXPECT_EQ(noSpacing.exitCode, 2);
}

// On a grid too dense for readable values at their points the map keeps the markers, says where
// the values went, and the table "測定値一覧" follows: a second PDF page, a file beside a PNG.
TEST_F(BatchRenderTest, ValuesOfADenseGridGoToATableThatFollowsThePage)
{
    QFile csv(path("dense.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    for (int j = 0; j < 25; ++j) {
        QStringList row;
        for (int i = 0; i < 25; ++i)
            row << QString::number(0.001 * std::pow(10.0, 8.0 * (i + j) / 48), 'g', 4);
        csv.write((row.join(QLatin1Char(',')) + QStringLiteral("\n")).toUtf8());
    }
    csv.close();
    KelvoRun run = kelvo({ "--render", "dense.csv", "--spacing", "50", "--points", "--out", "dense.svg" });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(svgTexts(bytes(path("dense.svg")))
                    .contains(QStringLiteral("測定値は 2 ページ目の「測定値一覧」に示します")));
    const QString table = svgTexts(bytes(path("dense-測定値一覧.svg")));
    for (const char *text : { "測定値一覧", "X1", "Y25", "1200", "0.00147" })
        EXPECT_TRUE(table.contains(QString::fromUtf8(text))) << text;

    run = kelvo({ "--render", "dense.csv", "--spacing", "50", "--points", "--out", "dense.pdf" });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QString pdf = QString::fromLatin1(bytes(path("dense.pdf")));
    EXPECT_GE(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 2);
    EXPECT_FALSE(QFile::exists(path("dense-測定値一覧.pdf")));

    // Without the values, or on the plain map, nothing follows the page.
    run = kelvo({ "--render", "dense.csv", "--spacing", "50", "--out", "bare.svg" });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(path("bare-測定値一覧.svg")));
    run = kelvo({ "--render", "dense.csv", "--spacing", "50", "--points", "--plain", "--out", "plain.svg" });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(path("plain-測定値一覧.svg")));
}

TEST(BatchOptionsTest, ReadsTheCommandLine)
{
    QString error;
    const auto options
        = BatchOptions::parse({ "--render", "a.kvd", "--levels", " 500, ,20.5", "--fill", "--repair",
                                  "--plain", "--labels", "--points", "--traced", "--out=b.SVG" },
            error);
    ASSERT_TRUE(options) << error.toStdString();
    EXPECT_EQ(options->surveyPath, QStringLiteral("a.kvd"));
    EXPECT_EQ(options->levels, (QStringList { "500", "", "20.5" }));
    EXPECT_TRUE(options->fill);
    EXPECT_TRUE(options->repair);
    EXPECT_TRUE(options->plain);
    EXPECT_TRUE(options->labels);
    EXPECT_TRUE(options->points);
    EXPECT_TRUE(options->traced);
    EXPECT_EQ(options->format, PageFileFormat::Svg);

    const auto defaults = BatchOptions::parse({ "--out", "m.pdf", "--render", "a.bnp" }, error);
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults->levels);
    EXPECT_FALSE(defaults->fill);
    EXPECT_FALSE(defaults->plain);
    // Continuous curves unless the window's trace is asked for.
    EXPECT_FALSE(defaults->labels || defaults->points || defaults->traced);
    EXPECT_EQ(defaults->format, PageFileFormat::Pdf);

    const auto grid = BatchOptions::parse(
        { "--convert", "g.CSV", "--spacing=75", "--unit", "μGy", "--out", "s.kvd" }, error);
    ASSERT_TRUE(grid) << error.toStdString();
    EXPECT_TRUE(grid->convert);
    EXPECT_TRUE(grid->csvGrid);
    EXPECT_EQ(grid->spacingCm, 75);
    EXPECT_EQ(grid->unit, QStringLiteral("μGy"));

    const QStringList mistakes[] = {
        { "--render", "a.kvd", "--out" },
        { "--render", "a.kvd", "--out", "m.png", "--levels", "1,2,3,4,5,6,7,8,9,10,11,12" },
        { "--render", "a.kvd", "--out", "m.png", "--levels", "-5" },
        { "--render", "a.kvd", "--out", "m.png", "--levels", "," },
        { "--render", "a.kvd", "--out", "m.png", "--fill=yes" },
        { "--render", "a.kvd", "--out", "m.png", "--plain=no" },
        { "--render", "a.kvd", "--out", "m.png", "--labels=1" },
        { "--render", "a.kvd", "--out", "m.png", "extra" },
        { "--render", "g.csv", "--out", "m.png" },
        { "--render", "g.csv", "--spacing", "0", "--out", "m.png" },
        { "--render", "a.kvd", "--spacing", "50", "--out", "m.png" },
        { "--convert", "g.csv", "--spacing", "50", "--out", "m.png" },
        { "--convert", "g.csv", "--spacing", "50", "--fill", "--out", "s.kvd" },
        { "--convert", "a.kvd", "--out", "s.kvd" },
        { "--render", "a.kvd", "--convert", "g.csv", "--spacing", "50", "--out", "s.kvd" },
    };
    for (const QStringList &arguments : mistakes) {
        error.clear();
        EXPECT_FALSE(BatchOptions::parse(arguments, error)) << arguments.join(' ').toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(BatchOptionsTest, OnlyItsOwnOptionsSwitchToTheBatchMode)
{
    EXPECT_FALSE(BatchOptions::requested({}));
    EXPECT_FALSE(BatchOptions::requested({ "-platform", "offscreen" }));
    EXPECT_TRUE(BatchOptions::requested({ "--out", "m.png" }));
    EXPECT_TRUE(BatchOptions::requested({ "--render=a.kvd" }));
}

TEST_F(BatchRenderTest, TheEvaluationPutsItsLineItsPointsAndItsFiguresOnThePage)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // The sample with two evaluation points stored: one beside the table, one in a far corner.
    const auto record = std::make_unique<SurveyRecord>();
    ASSERT_TRUE(SurveyDataFile::read(*record, SampleSurvey));
    DoseEvaluation evaluation;
    evaluation.points = { { QStringLiteral("操作者位置"), 600, 400 }, { QStringLiteral("廊下"), 1150, 950 } };
    record->Evaluation = evaluation;
    MeasuredGrid grid;
    ASSERT_TRUE(MeasuredGrid::fromMeasuredDose(*record, grid));
    ASSERT_TRUE(SurveyDataFile::write(*record, path("evaluated.kvd"), grid));

    // At half an hour a week, 1.3 mSv/3月 is reached at 1300 ÷ (0.5 × 13) = 200 μSv/h and
    // 250 μSv/3月 at 38.5 μSv/h, both inside the measured range (17.9 … 9380): drawn, not
    // reported.
    const KelvoRun run
        = kelvo({ "--render", path("evaluated.kvd"), "--workload", "0.5", "--out", "page.pdf" });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains(QStringLiteral("測定範囲外"))) << run.errors.toStdString();

    QProcess extract;
    extract.start(pdftotext, { path("page.pdf"), QStringLiteral("-") });
    ASSERT_TRUE(extract.waitForFinished(30000));
    const QString text = QString::fromUtf8(extract.readAllStandardOutput());
    for (const char *shown : { "操作者位置", "廊下", "200 μSv/h", "38.5 μSv/h", "線量評価: 3月線量", "超過",
             "以下", "1.3 mSv/3月", "敷地境界・居住区域", "使用時間" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << "\n" << text.toStdString();
}

namespace {

// The text of pages first … last of a PDF, laid out as on the page (pdftotext -layout); empty
// without pdftotext.
QString pdfPagesText(const QString &pdf, int first, int last)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return QString();
    QProcess extract;
    extract.start(pdftotext,
        { "-layout", "-f", QString::number(first), "-l", QString::number(last), pdf, QStringLiteral("-") });
    extract.waitForFinished(30000);
    return QString::fromUtf8(extract.readAllStandardOutput());
}

// The line of `text` that holds `part`.
QString lineWith(const QString &text, const QString &part)
{
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (line.contains(part))
            return line.trimmed();
    return QString();
}

} // namespace

// An evaluation with four lines and three points on a page whose legend has eight levels: the
// legend names every line drawn, the block follows the legend without touching it and, where it
// has no more room, says where it goes on; every line of the block and every point's verdict is
// on the paper, nothing cut.
TEST_F(BatchRenderTest, AnEvaluationLongerThanItsRoomContinuesOnAPageOfItsOwn)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const auto record = std::make_unique<SurveyRecord>();
    ASSERT_TRUE(SurveyDataFile::read(*record, SampleSurvey));
    DoseEvaluation evaluation;
    evaluation.workloadPerWeek = 1;
    evaluation.lines.push_back({ { 500, LimitPeriod::ThreeMonths }, true });
    evaluation.points = { { QStringLiteral("操作者位置"), 600, 300 },
        { QStringLiteral("扉"), 1100, 400, 0.25, StandardLimits::RoomWall },
        { QStringLiteral("衝立裏"), 300, 700 } };
    record->Evaluation = evaluation;
    MeasuredGrid grid;
    ASSERT_TRUE(MeasuredGrid::fromMeasuredDose(*record, grid));
    ASSERT_TRUE(SurveyDataFile::write(*record, path("evaluated.kvd"), grid));
    const KelvoRun run = kelvo({ "--render", path("evaluated.kvd"), "--fill", "--labels", "--points",
        "--levels", "5000,2000,1000,500,200,100,50,20", "--out", "page.pdf" });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

    const QString first = pdfPagesText(path("page.pdf"), 1, 1);
    const QString rest = pdfPagesText(path("page.pdf"), 2, 9);
    for (const char *caption : { "管理区域境界 1.3 mSv/3月", "敷地境界・居住区域 250 μSv/3月",
             "診療室画壁外側 1 mSv/週", "設定限度 500 μSv/3月" })
        EXPECT_TRUE(first.contains(QString::fromUtf8(caption))) << caption;
    EXPECT_TRUE(first.contains(QStringLiteral("2 ページ目に続きます"))) << first.toStdString();
    EXPECT_TRUE(rest.contains(QStringLiteral("線量評価（続き）")));
    // Every point's row, whole, with its verdict, and the last threshold's line.
    for (const char *name : { "操作者位置", "扉", "衝立裏" }) {
        const QString row = lineWith(rest, QString::fromUtf8(name));
        EXPECT_TRUE(row.contains(QStringLiteral("超過")) || row.contains(QStringLiteral("以下"))) << name;
    }
    EXPECT_TRUE((first + rest).contains(QStringLiteral("設定限度 500 μSv/3月: 500 μSv")));

    // Nothing on the sheet below the map overlaps: the block never covers the legend.
    const std::optional<PageInventory> page = readPdfPage(path("page.pdf"));
    ASSERT_TRUE(page && page->mapFrame);
    std::vector<PageProblem> overlaps = problemsOfKind(pageProblems(*page), PageProblemKind::TextsOverlap);
    const double sheetTop = page->mapFrame->bottom();
    overlaps.erase(std::remove_if(overlaps.begin(), overlaps.end(),
                       [sheetTop](const PageProblem &p) { return p.text.box.top() < sheetTop; }),
        overlaps.end());
    EXPECT_TRUE(overlaps.empty()) << describeProblems(overlaps).toStdString();

    // As a PNG, the continuation goes to a file named for what it holds.
    ASSERT_EQ(kelvo({ "--render", path("evaluated.kvd"), "--fill", "--labels", "--points", "--levels",
                        "5000,2000,1000,500,200,100,50,20", "--out", "page.png" })
                  .exitCode,
        0);
    EXPECT_TRUE(QFileInfo::exists(path("page-線量評価.png")));
    EXPECT_FALSE(QFileInfo::exists(path("page-測定値一覧.png")));
}

// Three surveys, the second broken, into one PDF: the summary lists all three in the order given
// with the page of each map and marks the broken one; the maps follow in that order; the broken
// survey is named on stderr with its reason, each survey done makes a progress line, and the run
// exits with 1.
TEST_F(BatchRenderTest, ABookletOfSurveysHasItsSummaryFirstAndMarksTheOneThatCannotBeDrawn)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    ASSERT_TRUE(QFile::copy(SampleSurvey, path("roomA.kvd")));
    ASSERT_TRUE(QFile::copy(SampleSurvey, path("roomC.kvd")));
    QFile broken(path("broken.kvd"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("comment\r\n005\r\n004\r\n050\r\n 1.000E+00\r\n"); // ends in the dose rows
    broken.close();

    const KelvoRun run
        = kelvo({ "--render", "roomA.kvd", "broken.kvd", "roomC.kvd", "--fill", "--out", "2026年後期.pdf" });
    EXPECT_EQ(run.exitCode, 1);
    const QStringList lines = run.errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(lines.filter(QStringLiteral("kelvo: broken.kvd: ファイルが正しく読めません。")).size(), 1)
        << run.errors.toStdString();
    for (const char *progress : { "[1/3] ", "[2/3] ", "[3/3] " })
        EXPECT_EQ(
            lines
                .filter(QRegularExpression(
                    QStringLiteral("^\\Q%1\\E(roomA|broken|roomC)\\.kvd$").arg(QString::fromUtf8(progress))))
                .size(),
            1)
            << progress << "\n"
            << run.errors.toStdString();
    EXPECT_EQ(lines.size(), 4) << run.errors.toStdString();
    EXPECT_EQ(entries(), (QStringList { "2026年後期.pdf", "broken.kvd", "roomA.kvd", "roomC.kvd" }));

    const QString book = path("2026年後期.pdf");
    const QString summary = pdfPagesText(book, 1, 1);
    // (pdftotext reads the font's "一" as the Kangxi radical.)
    EXPECT_TRUE(summary.contains(QStringLiteral("(3 件、描けなかったもの 1 件)"))) << summary.toStdString();
    const int a = summary.indexOf(QStringLiteral("roomA.kvd"));
    const int b = summary.indexOf(QStringLiteral("broken.kvd"));
    const int c = summary.indexOf(QStringLiteral("roomC.kvd"));
    EXPECT_TRUE(a >= 0 && a < b && b < c) << summary.toStdString();
    EXPECT_TRUE(lineWith(summary, QStringLiteral("roomA.kvd")).endsWith(QStringLiteral(" 2")));
    EXPECT_TRUE(lineWith(summary, QStringLiteral("roomA.kvd")).contains(QStringLiteral("9380 μSv/h")));
    EXPECT_TRUE(lineWith(summary, QStringLiteral("broken.kvd")).contains(QStringLiteral("描けません")));
    EXPECT_TRUE(lineWith(summary, QStringLiteral("roomC.kvd")).endsWith(QStringLiteral(" 3")));
    // Page 2 is roomA's map, page 3 roomC's, and there is no fourth.
    EXPECT_TRUE(pdfPagesText(book, 2, 2).contains(QStringLiteral("roomA.kvd")));
    EXPECT_FALSE(pdfPagesText(book, 2, 2).contains(QStringLiteral("roomC.kvd")));
    EXPECT_TRUE(pdfPagesText(book, 3, 3).contains(QStringLiteral("roomC.kvd")));
    EXPECT_TRUE(pdfPagesText(book, 4, 4).trimmed().isEmpty());
}

// With PNG or SVG each survey gets a file named after it beside the summary (the --out file); a
// folder given with --out-dir gets the files and "一覧"; a name met twice gets a number.
TEST_F(BatchRenderTest, EachSurveysOwnFileIsNamedAfterIt)
{
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("other")));
    ASSERT_TRUE(QFile::copy(SampleSurvey, path("room.kvd")));
    ASSERT_TRUE(QFile::copy(SampleSurvey, path("other/room.kvd")));
    ASSERT_TRUE(QFile::copy(SampleSurvey, path("一覧.kvd")));
    const struct {
        const char *name;
        QStringList arguments;
        const char *folderWritten;
        QStringList written;
    } cases[] = {
        { "SVG beside the summary", { "--out", "out/summary.svg" }, "out",
            { "summary.svg", "room.svg", "room-2.svg", "一覧.svg" } },
        { "a folder of PDF files", { "--out-dir", "book" }, "book",
            { "一覧.pdf", "room.pdf", "room-2.pdf", "一覧-2.pdf" } },
        { "a folder of PNG files", { "--out-dir", "pages", "--format", "png" }, "pages",
            { "一覧.png", "room.png", "room-2.png", "一覧-2.png" } },
    };
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("out")));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const KelvoRun run = kelvo(
            QStringList { "--render", "room.kvd", "other/room.kvd", "一覧.kvd", "--plain" } + c.arguments);
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        QStringList expected = c.written;
        expected.sort();
        EXPECT_EQ(
            QDir(path(QString::fromUtf8(c.folderWritten))).entryList(QDir::Files, QDir::Name), expected);
        for (const QString &file : c.written)
            EXPECT_GT(QFileInfo(QDir(path(QString::fromUtf8(c.folderWritten))).filePath(file)).size(), 1000)
                << file.toStdString();
    }
}

// Several surveys and where they go, read from the command line, and its mistakes.
TEST(BatchOptionsTest, ReadsSeveralSurveysAndTheirDestination)
{
    QString error;
    const auto several = BatchOptions::parse(
        { "--render", "a.kvd", "b.bnp", "c.csv", "--spacing", "50", "--out-dir", "book", "--format", "svg" },
        error);
    ASSERT_TRUE(several) << error.toStdString();
    EXPECT_EQ(several->surveyPaths, (QStringList { "a.kvd", "b.bnp", "c.csv" }));
    EXPECT_EQ(several->outputDir, QStringLiteral("book"));
    EXPECT_EQ(several->format, PageFileFormat::Svg);
    EXPECT_TRUE(several->booklet());
    EXPECT_TRUE(several->forSurvey(QStringLiteral("c.csv")).csvGrid);
    EXPECT_FALSE(several->forSurvey(QStringLiteral("a.kvd")).csvGrid);

    const auto one = BatchOptions::parse({ "--render", "a.kvd", "--out", "a.pdf" }, error);
    ASSERT_TRUE(one);
    EXPECT_FALSE(one->booklet());

    const struct {
        QStringList arguments;
        const char *error;
    } mistakes[] = {
        { { "--render", "a.kvd", "b.kvd", "--out", "x.pdf", "--out-dir", "d" }, "--out と --out-dir" },
        { { "--render", "a.kvd", "--out", "x.pdf", "--format", "png" }, "--format は --out-dir" },
        { { "--render", "a.kvd", "--out-dir", "d", "--format", "jpg" }, "--format の値「jpg」" },
        { { "--render", "a.kvd", "b.csv", "--out", "x.pdf" }, "--spacing" },
    };
    for (const auto &m : mistakes) {
        EXPECT_FALSE(BatchOptions::parse(m.arguments, error)) << m.arguments.join(' ').toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(m.error))) << error.toStdString();
    }
}

// The summary's facts of a survey: its date in ISO form, its maximum with the unit, and the
// evaluation's verdicts counted over the points that have a value.
TEST(SurveyFactsTest, SaysTheMaximumAndTheVerdicts)
{
    const auto survey = std::make_unique<SurveyRecord>();
    survey->RoomName = QStringLiteral(" Ｘ線透視室 ");
    survey->MeasureDate = QStringLiteral("04-15-2025");
    survey->DoseMax = 9380;
    survey->DoseUnit = QStringLiteral("μSv/h");
    const auto point = [](const char *name, std::optional<Verdict> judged) {
        PointRow row;
        row.name = QString::fromUtf8(name);
        row.judged = judged;
        return row;
    };
    const struct {
        const char *name;
        std::optional<EvaluationBlock> evaluation;
        const char *verdicts;
    } cases[] = {
        { "no evaluation", std::nullopt, "" },
        { "no points", EvaluationBlock {}, "評価点なし" },
        { "all within, one outside the area",
            EvaluationBlock { {}, {}, {},
                { point("受付", Verdict::Within), point("廊下", std::nullopt),
                    point("操作室", Verdict::Within) },
                {} },
            "すべて以下 (2 点)" },
        { "two exceeding",
            EvaluationBlock { {}, {}, {},
                { point("受付", Verdict::Exceeds), point("廊下", Verdict::Within),
                    point("操作室", Verdict::Exceeds) },
                {} },
            "超過 2 点: 受付、操作室" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const SurveyFacts facts = SurveyFacts::of(*survey, c.evaluation);
        EXPECT_EQ(facts.room, QStringLiteral("Ｘ線透視室"));
        EXPECT_EQ(facts.date, QStringLiteral("2025-04-15"));
        EXPECT_EQ(facts.maximum, QStringLiteral("9380 μSv/h"));
        EXPECT_EQ(facts.verdicts, QString::fromUtf8(c.verdicts));
    }
}

TEST(BatchOptionsTest, ReadsTheInterpolationOptionsForOneSurvey)
{
    QString error;
    const auto defaults = BatchOptions::parse({ "--render", "a.kvd", "--out", "m.png" }, error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->method, engine::InterpolationMethod::Spline);
    EXPECT_TRUE(defaults->gridOutPath.isEmpty() && defaults->crossCheckPath.isEmpty());

    const auto options = BatchOptions::parse({ "--render", "a.kvd", "--method=monotone", "--grid-out",
                                                 "g.CSV", "--cross-check", "c.csv", "--out", "m.png" },
        error);
    ASSERT_TRUE(options) << error.toStdString();
    EXPECT_EQ(options->method, engine::InterpolationMethod::Monotone);
    EXPECT_EQ(options->gridOutPath, QStringLiteral("g.CSV"));
    EXPECT_EQ(options->crossCheckPath, QStringLiteral("c.csv"));
    EXPECT_TRUE(BatchOptions::requested({ "--method", "spline" }));
}

// A mistake in the interpolation options: status 2, one line naming the option, nothing written.
TEST_F(BatchRenderTest, InterpolationOptionMistakesNameTheOption)
{
    const struct {
        QStringList arguments;
        const char *errorPart;
    } cases[] = {
        { { "--method", "cubic" }, "--method の値「cubic」は spline か monotone にして下さい" },
        { { "--method", "spline", "--method", "monotone" }, "--method が二回指定されています" },
        { { "--method" }, "--method の後に値がありません" },
        { { "--grid-out", "grid.txt" }, "--grid-out の出力ファイルの拡張子は .csv にして下さい" },
        { { "--cross-check", "table" }, "--cross-check の出力ファイルの拡張子は .csv にして下さい" },
        { { "--cross-check", "t.csv", "--out-dir", "." },
            "--cross-check は一つのデータと --out で指定して下さい" },
        { { "--grid-out", "g.csv", "--out-dir", "." }, "--grid-out は一つのデータと --out で指定して下さい" },
    };
    for (const auto &c : cases) {
        const KelvoRun run
            = kelvo(QStringList { "--render", SampleSurvey, "--out", "map.png" } + c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.errorPart;
        EXPECT_EQ(run.errors.count(QLatin1Char('\n')), 1) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.errorPart))) << run.errors.toStdString();
        EXPECT_EQ(entries(), QStringList()) << c.errorPart;
    }
    const KelvoRun converted
        = kelvo({ "--convert", "g.csv", "--spacing", "50", "--method", "monotone", "--out", "s.kvd" });
    EXPECT_EQ(converted.exitCode, 2);
    EXPECT_TRUE(converted.errors.contains(QStringLiteral("--convert に --method は指定できません")));
}

// The monotone method named on the page with the cross-check's figures; the refined grid and the
// cross-check's table written beside the map.
TEST_F(BatchRenderTest, MonotoneMethodWritesTheGridAndTheCrossCheck)
{
    const KelvoRun run = kelvo({ "--render", SampleSurvey, "--method", "monotone", "--grid-out", "grid.csv",
        "--cross-check", "check.csv", "--out", "page.pdf" });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QStringList grid = QString::fromUtf8(bytes(path("grid.csv")).mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_GT(grid.size(), 12);
    EXPECT_TRUE(grid[0].startsWith(QStringLiteral("Y\\X,0,5,10,"))) << grid[0].toStdString();
    EXPECT_TRUE(grid[1].startsWith(QStringLiteral("0,"))) << grid[1].toStdString();
    const QStringList table
        = QString::fromUtf8(bytes(path("check.csv")).mid(3)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(table[0], QStringLiteral("X番号,Y番号,X (cm),Y (cm),測定値,予測値,比 (予測値/測定値)"));
    EXPECT_TRUE(table[1].startsWith(QStringLiteral("1,1,0,0,"))) << table[1].toStdString();

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QProcess extract;
    extract.start(pdftotext, { path("page.pdf"), QStringLiteral("-") });
    ASSERT_TRUE(extract.waitForFinished(30000));
    const QString text = QString::fromUtf8(extract.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("対数形状保存補間、交差検証のずれ 中央値")))
        << text.toStdString();
}
