// "補間計算処理" and "処理結果読込": the engine started from the program's folder, the results it
// writes loaded into both grids, limited to the measured range, and the failure path while it
// has not finished.
#include "MapLevelControls.h"
#include "MapTestSupport.h"

#include "Watchdog.h"
#include "model/EngineProgram.h"
#include "ui/Canvas.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>

#include <sys/stat.h>

#include <algorithm>

namespace {

const QString NotFinished = QStringLiteral(" まだ補間計算が終わっていません ");

// 3 × 2 points, X-major; one point at 1 or less, which the engine writes as zero.
const std::vector<double> Measured = { 100, 50, 0.5, 200, 30, 10 };

bool drawingButtonsEnabled()
{
    Form5 &form = Form5::instance();
    bool all = control<QPushButton>(form, "Command12")->isEnabled()
        && control<QPushButton>(form, "Command21")->isEnabled();
    for (int k = 1; k <= Form5::LevelCount; ++k)
        all = all && levelButton(form, k)->isEnabled();
    return all;
}

TEST_F(MapWindowTest, LoadsBothGridsLimitedToTheMeasuredRangeAndDeletesTheFiles)
{
    setUpSurvey(3, 2, 0.5, 200);
    runEngine(3, 2, Measured);
    SurveyRecord &r = Survey();
    r.FineGrid(2500, 2500) = 7; // outside the loaded range: must be cleared
    r.DoseGrid(1, 5, 5) = 42; // the entered member is left alone

    Form5::instance().Command14_Click();

    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, QStringLiteral(" ***  処理結果を読み込みました  *** "));
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Ok);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("F2B_10.dat")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("F2B_100.dat")));
    EXPECT_TRUE(drawingButtonsEnabled());
    EXPECT_TRUE(control<QRadioButton>(Form5::instance(), "Option1")->isChecked());
    EXPECT_EQ(r.Window.DisplayStyle.toInt(), 0);

    // Measured points come back (three significant digits); the point at 0.5 was written as
    // zero and loads as DoseMin.
    for (int p = 0; p < 3; ++p) {
        for (int q = 0; q < 2; ++q) {
            const double expected = std::max(Measured[std::size_t(p * 2 + q)], 0.5);
            EXPECT_NEAR(r.DoseGrid(0, 10 * p, 10 * q), expected, expected * 0.005) << p << "," << q;
            EXPECT_NEAR(r.FineGrid(100 * p, 100 * q), expected, expected * 0.005) << p << "," << q;
        }
    }
    double lowest = 1e9, highest = -1e9;
    for (int x = 0; x <= 200; ++x) {
        for (int y = 0; y <= 100; ++y) {
            lowest = std::min(lowest, r.FineGrid(x, y));
            highest = std::max(highest, r.FineGrid(x, y));
        }
    }
    EXPECT_EQ(lowest, 0.5);
    EXPECT_EQ(highest, 200);
    EXPECT_EQ(r.DoseGrid(0, 21, 0), 0);
    EXPECT_EQ(r.DoseGrid(0, 0, 11), 0);
    EXPECT_EQ(r.FineGrid(201, 0), 0);
    EXPECT_EQ(r.FineGrid(2500, 2500), 0);
    EXPECT_EQ(r.DoseGrid(1, 5, 5), 42);

    // The files are gone, so a second press fails and keeps the grids.
    dialogs->messages.clear();
    Form5::instance().Command14_Click();
    ASSERT_EQ(dialogs->messageTexts(), std::vector<QString> { NotFinished });
    EXPECT_NEAR(r.FineGrid(100, 100), 200, 1);
    EXPECT_TRUE(drawingButtonsEnabled());
}

TEST_F(MapWindowTest, UnfinishedEngineRunTakesTheFailurePath)
{
    struct Case {
        const char *name;
        bool engineRan;
        // What happens to "F2B_100.dat" after the run: removed, cut short, or a FIFO under its
        // name (never waited on).
        enum { Absent, CutShort, Fifo } hundredFold;
    };
    const Case cases[] = {
        { "before the engine wrote anything", false, Case::Absent },
        { "factor-10 file done, factor-100 file not started", true, Case::Absent },
        { "factor-100 file half written", true, Case::CutShort },
        { "FIFO under the factor-100 name", true, Case::Fifo },
    };
    Watchdog watchdog(60);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Form5::instance().Form_Load();
        dialogs->messages.clear();
        setUpSurvey(3, 2, 0.5, 200);
        QFile::remove(QStringLiteral("F2B_10.dat"));
        QFile::remove(QStringLiteral("F2B_100.dat"));
        if (c.engineRan) {
            runEngine(3, 2, Measured);
            QFile hundred(QStringLiteral("F2B_100.dat"));
            if (c.hundredFold == Case::Absent) {
                hundred.remove();
            } else if (c.hundredFold == Case::CutShort) {
                ASSERT_TRUE(hundred.resize(hundred.size() / 2 + 5));
            } else {
                hundred.remove();
                ASSERT_EQ(mkfifo("F2B_100.dat", 0600), 0);
            }
        }
        Survey().DoseGrid(0, 3, 3) = 9;
        Survey().FineGrid(3, 3) = 9;

        Form5::instance().Command14_Click();

        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, NotFinished);
        EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
        EXPECT_FALSE(levelButton(Form5::instance(), 1)->isEnabled());
        EXPECT_FALSE(control<QPushButton>(Form5::instance(), "Command12")->isEnabled());
        EXPECT_EQ(QFileInfo::exists(QStringLiteral("F2B_10.dat")), c.engineRan);
        // Neither grid takes anything of an unfinished run, not even the complete factor-10 file.
        EXPECT_EQ(Survey().DoseGrid(0, 3, 3), 9);
        EXPECT_EQ(Survey().FineGrid(3, 3), 9);
    }

    // Nor is a FIFO under the factor-10 name.
    QFile::remove(QStringLiteral("F2B_10.dat"));
    QFile::remove(QStringLiteral("F2B_100.dat"));
    ASSERT_EQ(mkfifo("F2B_10.dat", 0600), 0);
    dialogs->messages.clear();
    Form5::instance().Command14_Click();
    EXPECT_EQ(dialogs->messageTexts(), std::vector<QString> { NotFinished });
}

// After a load the result files are gone: pressing again, or a later run cut short, fails and
// keeps the grids, so the levels still draw.
TEST_F(MapWindowTest, FailedLoadAfterALoadKeepsTheGridsAndTheLevelsStillDraw)
{
    setUpSurvey(3, 2, 0.5, 200);
    runEngine(3, 2, Measured);
    Form5 &form = Form5::instance();
    form.Command14_Click();
    SurveyRecord &r = Survey();
    const double loadedDose = r.DoseGrid(0, 10, 10);
    const double loadedFine = r.FineGrid(150, 50);

    for (const bool cutShort : { false, true }) {
        SCOPED_TRACE(cutShort ? "a run cut short" : "pressed again");
        if (cutShort) {
            runEngine(3, 2, { 150, 20, 5, 100, 80, 40 });
            QFile hundred(QStringLiteral("F2B_100.dat"));
            ASSERT_TRUE(hundred.resize(hundred.size() / 2));
        }
        dialogs->messages.clear();
        form.Command14_Click();
        EXPECT_EQ(dialogs->messageTexts(), std::vector<QString> { NotFinished });
        EXPECT_EQ(r.DoseGrid(0, 10, 10), loadedDose);
        EXPECT_EQ(r.FineGrid(150, 50), loadedFine);
        EXPECT_TRUE(drawingButtonsEnabled());
    }

    Canvas &map = *control<Canvas>(form, "Picture1");
    map.clear();
    levelBox(form, 1)->setText(QStringLiteral("60"));
    dialogs->messages.clear();
    form.Command1_Click();
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_TRUE(std::any_of(map.primitives().begin(), map.primitives().end(),
        [](const CanvasPrimitive &primitive) { return primitive.kind == CanvasPrimitiveKind::Line; }));
}

// Result files of another grid (the survey has 3 × 2 points) are refused before anything changes:
// the grids loaded before and the drawing commands stay.
TEST_F(MapWindowTest, ResultsOfAnotherGridAreRefusedAndTheLoadedOnesKept)
{
    setUpSurvey(3, 2, 0.5, 200);
    runEngine(3, 2, Measured);
    Form5::instance().Command14_Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    SurveyRecord &r = Survey();
    const double loadedDose = r.DoseGrid(0, 10, 10);
    const double loadedFine = r.FineGrid(150, 50);
    ASSERT_NEAR(r.DoseGrid(0, 0, 0), 100, 0.5);

    const struct {
        const char *name;
        const char *tenFold; // header of "F2B_10.dat"
        const char *hundredFold; // header of "F2B_100.dat", or none
    } cases[] = {
        { "2 × 2", " 2\r\n 2\r\n", nullptr },
        { "1 × 1", " 1\r\n 1\r\n", nullptr },
        { "counts swapped", " 2\r\n 3\r\n", nullptr },
        { "factor-100 counts swapped", " 3\r\n 2\r\n", " 2\r\n 3\r\n" },
        { "factor-100 larger than the arrays", " 3\r\n 2\r\n", " 27\r\n 27\r\n" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(QStringLiteral("F2B_100.dat"));
        auto write = [](const char *name, const char *header) {
            QFile file(QString::fromLatin1(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(header);
            for (int i = 0; i < 100; ++i)
                file.write(" 0.500E+01\r\n");
        };
        write("F2B_10.dat", c.tenFold);
        if (c.hundredFold)
            write("F2B_100.dat", c.hundredFold);
        dialogs->messages.clear();

        Form5::instance().Command14_Click();

        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text,
            QStringLiteral(" 処理結果の点数が測定点の数と一致しません。読み込みませんでした "));
        EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
        EXPECT_EQ(r.DoseGrid(0, 10, 10), loadedDose);
        EXPECT_EQ(r.FineGrid(150, 50), loadedFine);
        EXPECT_TRUE(drawingButtonsEnabled());
    }
}

// Complete result files holding lines the engine never writes are no unfinished run: the message
// names the file and the line, and the grids loaded before stay.
TEST_F(MapWindowTest, BrokenResultLinesAreNamedAndTheLoadedOnesKept)
{
    setUpSurvey(3, 2, 0.5, 200);
    runEngine(3, 2, Measured);
    Form5::instance().Command14_Click();
    SurveyRecord &r = Survey();
    const double loadedFine = r.FineGrid(150, 50);

    const struct {
        const char *name;
        const char *file;
        int line; // 1 for the first
        QByteArray text;
        QString problem;
    } cases[] = {
        { "NaN in a value", "F2B_100.dat", 50, "nan",
            QStringLiteral("F2B_100.dat の 50 行目「nan」が数ではありません") },
        { "a count of 1E7", "F2B_10.dat", 1, "1E7",
            QStringLiteral("F2B_10.dat の 1 行目「1E7」が点の数ではありません") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        runEngine(3, 2, Measured);
        QFile file(QString::fromLatin1(c.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        file.close();
        lines[c.line - 1] = c.text + '\r';
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines.join('\n'));
        file.close();
        dialogs->messages.clear();

        Form5::instance().Command14_Click();

        EXPECT_EQ(dialogs->messageTexts(),
            std::vector<QString> {
                QStringLiteral(" 処理結果が正しくありません。読み込みませんでした \n") + c.problem });
        EXPECT_EQ(r.FineGrid(150, 50), loadedFine);
        EXPECT_TRUE(drawingButtonsEnabled());
    }
}

// A run that fails (here a full disk while the engine writes its results) is reported when it
// ends, with the engine's own line; the window does not wait for it.
TEST_F(MapWindowTest, FailedEngineRunIsReportedWithItsReason)
{
    setUpSurvey(3, 2, 0.5, 200);
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("engine")));
    QFile engine(QStringLiteral("engine/sub_kelvo"));
    ASSERT_TRUE(engine.open(QIODevice::WriteOnly));
    engine.write("#!/bin/sh\nsleep 0.2\necho 'F2B_100.dat: No space left on device' >&2\nexit 1\n");
    engine.close();
    engine.setPermissions(QFileDevice::ExeOwner | QFileDevice::ReadOwner);
    EngineProgram::setFolder(workDir.filePath(QStringLiteral("engine")));
    Form5::instance().Command13_Click();
    EngineProgram::setFolder(QString());
    EXPECT_TRUE(dialogs->messages.empty());

    QElapsedTimer waited;
    waited.start();
    while (dialogs->messages.empty() && waited.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
        QStringLiteral("補間計算に失敗しました。\nF2B_100.dat: No space left on device"));
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
}

TEST_F(MapWindowTest, EngineStartsFromTheProgramFolderInTheCurrentDirectory)
{
    setUpSurvey(3, 2, 0.5, 200);
    Form5 &form = Form5::instance();

    EngineProgram::setFolder(workDir.filePath(QStringLiteral("no-such-folder")));
    form.Command13_Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_TRUE(
        dialogs->messages[0].text.startsWith(QStringLiteral("補間計算プログラムを起動できませんでした。")));
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
    EXPECT_FALSE(control<QPushButton>(form, "Command14")->isEnabled());

    // A "sub_kelvo" in the current directory is not the one that runs.
    QFile decoy(QStringLiteral("sub_kelvo"));
    ASSERT_TRUE(decoy.open(QIODevice::WriteOnly));
    decoy.write("#!/bin/sh\nexit 3\n");
    decoy.close();
    decoy.setPermissions(QFileDevice::ExeOwner | QFileDevice::ReadOwner);

    QFile input(QStringLiteral("B2F.dat"));
    ASSERT_TRUE(input.open(QIODevice::WriteOnly));
    input.write(
        " 03\r\n 02\r\n000100.000\r\n000050.000\r\n000000.500\r\n000200.000\r\n000030.000\r\n000010.000\r\n");
    input.close();
    EngineProgram::setFolder(QStringLiteral(KELVO_BIN_DIR));
    form.Command13_Click();
    EngineProgram::setFolder(QString());
    EXPECT_TRUE(control<QPushButton>(form, "Command14")->isEnabled());

    // Not waited for: the results appear in the current directory a little later.
    QElapsedTimer waited;
    waited.start();
    dialogs->messages.clear();
    while (waited.elapsed() < 30000) {
        QThread::msleep(100);
        if (!QFileInfo::exists(QStringLiteral("F2B_100.dat")))
            continue;
        dialogs->messages.clear();
        form.Command14_Click();
        if (dialogs->messageTexts().front() != NotFinished)
            break;
    }
    EXPECT_EQ(dialogs->messageTexts(),
        std::vector<QString> { QStringLiteral(" ***  処理結果を読み込みました  *** ") });
}

} // namespace
