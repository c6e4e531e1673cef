// The room's drawing under the batch mode's map: the stored one, another given on the command
// line, none, and the command line's mistakes.
#include "batch/BatchOptions.h"
#include "model/SurveyDataFile.h"
#include "model/SurveyRecord.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace {

const QString SampleSurvey = QStringLiteral(KELVO_SAMPLES_DIR "/sample_fluoroscopy_room.kvd");

// Pixels of `colour` (within a few levels in each channel) on the page.
int pixelsOf(const QImage &page, QColor colour)
{
    const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            count += std::abs(qRed(line[x]) - colour.red()) <= 4
                && std::abs(qGreen(line[x]) - colour.green()) <= 4
                && std::abs(qBlue(line[x]) - colour.blue()) <= 4;
    }
    return count;
}

class UnderlayBatchTest : public ::testing::Test {
protected:
    QString path(const QString &name) const { return QDir(folder.path()).filePath(name); }

    // A white drawing with a square of `colour` around pixel (100, 100).
    void writeDrawing(const QString &name, QColor colour) const
    {
        QImage drawing(300, 300, QImage::Format_RGB32);
        drawing.fill(Qt::white);
        QPainter(&drawing).fillRect(QRect(90, 90, 21, 21), colour);
        ASSERT_TRUE(drawing.save(path(name)));
    }

    // kelvo's batch mode in the test folder: its exit code and standard error.
    std::pair<int, QString> kelvo(const QStringList &arguments) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder.path());
        process.start(QStringLiteral(KELVO_BIN_DIR "/kelvo"), arguments);
        EXPECT_TRUE(process.waitForFinished(120000));
        return { process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError()) };
    }

    QTemporaryDir folder;
};

// 40 % of a colour over white paper.
const QColor PaleBlue(153, 153, 255);
const QColor PaleRed(255, 153, 153);

TEST_F(UnderlayBatchTest, StoredUnderlayIsDrawnAnotherReplacesItAndNoneLeavesItOut)
{
    // The sample with a drawing whose blue square lies at (125, 75) cm, half a pixel a cm.
    writeDrawing(QStringLiteral("room-平面図.png"), QColor(0, 0, 255));
    auto survey = std::make_unique<SurveyRecord>();
    ASSERT_TRUE(SurveyDataFile::read(*survey, SampleSurvey).ok());
    PlanUnderlay stored;
    stored.fileName = QStringLiteral("room-平面図.png");
    stored.points[0] = { { 100, 100 }, { 125, 75 } };
    stored.points[1] = { { 200, 100 }, { 325, 75 } };
    survey->Underlay = stored;
    ASSERT_TRUE(SurveyDataFile::write(*survey, path(QStringLiteral("room.kvd"))).ok());
    writeDrawing(QStringLiteral("other.png"), QColor(255, 0, 0));

    // One small band near the source, so that the squares lie on white paper.
    const QStringList render { "--render", "room.kvd", "--levels", "9000", "--fill" };
    struct Case {
        const char *name;
        QStringList options;
        int blue, red; // whether each square shows
    };
    const Case cases[] = {
        { "stored", {}, 1, 0 },
        { "none", { "--no-underlay" }, 0, 0 },
        { "another", { "--underlay", "other.png", "--gcp", "100,100,125,75", "--gcp=200,100,325,75" }, 0, 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto [exitCode, errors] = kelvo(render + c.options + QStringList { "--out", "page.png" });
        ASSERT_EQ(exitCode, 0) << errors.toStdString();
        const QImage page(path(QStringLiteral("page.png")));
        ASSERT_FALSE(page.isNull());
        // The square is 21 pixels of 2 cm, about 42 cm or 1000 page pixels a side at 300 dpi.
        EXPECT_EQ(pixelsOf(page, PaleBlue) > 10000, c.blue == 1);
        EXPECT_EQ(pixelsOf(page, PaleRed) > 10000, c.red == 1);
    }

    // A stored drawing gone missing is a warning; the map is drawn without it.
    QFile::remove(path(QStringLiteral("room-平面図.png")));
    const auto [exitCode, errors] = kelvo(render + QStringList { "--out", "page.png" });
    EXPECT_EQ(exitCode, 0) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("平面図"))) << errors.toStdString();
}

TEST_F(UnderlayBatchTest, MistakesNameTheOptionAndExitWithTwo)
{
    writeDrawing(QStringLiteral("plan.png"), Qt::black);
    QFile junk(path(QStringLiteral("junk.png")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("no image");
    junk.close();
    const QStringList render { "--render", SampleSurvey, "--out", "page.png" };
    const QStringList one { "--gcp", "0,0,0,0" }, two { "--gcp", "100,0,100,0" };
    const struct {
        const char *name;
        QStringList options;
        const char *named;
    } cases[] = {
        { "one point", QStringList { "--underlay", "plan.png" } + one, "--gcp" },
        { "three points", QStringList { "--underlay", "plan.png" } + one + two + two, "--gcp" },
        { "a point of three numbers", QStringList { "--underlay", "plan.png", "--gcp", "1,2,3" } + two,
            "--gcp" },
        { "the same spot twice",
            QStringList { "--underlay", "plan.png" } + one + QStringList { "--gcp", "0,0,50,0" }, "--gcp" },
        { "points without a drawing", one + two, "--underlay" },
        { "a page of an image file",
            QStringList { "--underlay", "plan.png", "--underlay-page", "2" } + one + two, "--underlay-page" },
        { "page zero", QStringList { "--underlay-page", "0", "--underlay", "plan.png" } + one + two,
            "--underlay-page" },
        { "a missing drawing", QStringList { "--underlay", "none.png" } + one + two, "--underlay" },
        { "none and another", QStringList { "--no-underlay", "--underlay", "plan.png" } + one + two,
            "--no-underlay" },
        { "a drawing that is no image", QStringList { "--underlay", "junk.png" } + one + two, "--underlay" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto [exitCode, errors] = kelvo(render + c.options);
        EXPECT_EQ(exitCode, 2);
        EXPECT_TRUE(errors.contains(QString::fromLatin1(c.named))) << errors.toStdString();
    }
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("page.png"))));
}

} // namespace
