/*
 * Tests for the start window and the two provisional-data dialogs: captions and the date line, the
 * exit path that deletes the work files and closes every window, the search and new-survey
 * buttons, and Cancel hiding a dialog. The windows are single instances shared by all tests, so
 * each test hides what it showed. Tests that create or delete files use the InTemporaryDirectory
 * fixture, whose temporary folder is also the current directory while the test runs.
 */
#include "Controls.h"
#include "model/SurveyRecord.h"
#include "ui/Canvas.h"
#include "ui/DirListBox.h"
#include "ui/FileListBox.h"
#include "windows/files/Form3.h"
#include "windows/files/Form8.h"
#include "windows/files/Form9.h"
#include "windows/input/Form1.h"
#include "windows/map/Form5.h"
#include "windows/start/Form7.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Creates or truncates the file with a few bytes. A failed ASSERT returns only from this helper,
// so the calling test goes on.
void touch(const QDir &directory, const QString &name)
{
    QFile file(directory.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x\r\n");
}

QStringList filesIn(const QDir &directory)
{
    // Regular files only, sorted by name with case counted, so upper-case names come first, as the
    // expected lists in the cases below are written.
    return directory.entryList(QDir::Files, QDir::Name);
}

// Runs a test in a fresh temporary working directory.
struct InTemporaryDirectory : ::testing::Test {
    QTemporaryDir temporary;
    // Taken when the fixture is built, before SetUp changes the current directory, so TearDown can
    // go back to it before the temporary folder is removed.
    QString previous = QDir::currentPath();
    QDir dir() const { return QDir(temporary.path()); }
    void SetUp() override { ASSERT_TRUE(QDir::setCurrent(temporary.path())); }
    void TearDown() override { QDir::setCurrent(previous); }
};

TEST(StartWindowTest, LoadWritesTheDateLineAndTheCaptionsOfTheHiddenTaskWindows)
{
    Form7 &start = Form7::instance();
    EXPECT_EQ(start.windowTitle(), QStringLiteral("   Kelvo ： Ｘ線診療室内 散乱線分布図作成"));
    // Built from today's date, so the test does not depend on the day it runs.
    EXPECT_EQ(control<QLabel>(start, "Label5")->text(), Form7::dateLine(QDate::currentDate()));
    EXPECT_EQ(Form1::instance().windowTitle(), QStringLiteral("Kelvo"));
    EXPECT_EQ(Form5::instance().windowTitle(), QStringLiteral("散乱線分布図"));
    EXPECT_EQ(Form3::instance().windowTitle(), QStringLiteral("ファイルデータ読み込み"));
    EXPECT_FALSE(Form1::instance().isVisible());
    EXPECT_FALSE(Form5::instance().isVisible());
    EXPECT_FALSE(Form3::instance().isVisible());
    EXPECT_EQ(control<QPushButton>(start, "Command3")->text(), QStringLiteral("散乱線分布図 新規作成"));
    EXPECT_EQ(control<QPushButton>(start, "Command4")->text(), QStringLiteral("散乱線分布図 検索・修正"));
    EXPECT_EQ(control<QPushButton>(start, "Command5")->text(), QStringLiteral("終　了"));
    EXPECT_EQ(control<QPushButton>(start, "Command5")->toolTip(), QStringLiteral("   ---  Bye  ---   "));
    // The window is created once: a second reference gives the same one.
    EXPECT_EQ(&Form7::instance(), &start);
}

TEST(StartWindowTest, DateLineIsMonthDayYearWhateverTheLocale)
{
    // A German default locale is set so that a locale-based format would give something other than
    // the month-day-year form expected; EXPECT does not abort, so the saved locale is always
    // restored.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Form7::dateLine(QDate(2024, 3, 15)), QStringLiteral("今日は 03-15-2024 です"));
    EXPECT_EQ(Form7::dateLine(QDate(2025, 12, 1)), QStringLiteral("今日は 12-01-2025 です"));
    QLocale::setDefault(saved);
}

using WorkFilesTest = InTemporaryDirectory;

TEST_F(WorkFilesTest, ExitDeletesTheFourWorkFilesByTheirExactNamesAndNothingElse)
{
    const struct {
        const char *name;
        QStringList present;
        QStringList left;
    } cases[] = {
        { "none present", {}, {} },
        { "some present", { "B2F.dat", "F2B_100.dat" }, {} },
        { "all present, Temp.dat as the input window writes it",
            { "B2F.dat", "F2B_10.dat", "F2B_100.dat", "Temp.dat" }, {} },
        { "the user's files in another case stay", { "b2f.DAT", "TEMP.DAT", "f2b_10.Dat", "temp.dat" },
            { "TEMP.DAT", "b2f.DAT", "f2b_10.Dat", "temp.dat" } },
        { "other files stay", { "survey.kvd", "B2F.dat.bak", "abc.temp", "F2B_1000.dat" },
            { "B2F.dat.bak", "F2B_1000.dat", "abc.temp", "survey.kvd" } },
        { "a killed engine run's temporary files go",
            { "F2B_10.dat.tmp", "F2B_100.dat.tmp.x7Kq2Z", "F2B_10.dat.tmp.long-name" },
            { "F2B_10.dat.tmp.long-name" } },
    };
    // All cases share one folder; its leftovers are removed after each case, so the next case
    // starts empty.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Names are matched exactly and with case counted. A ".tmp" name, bare or with a
        // six-character suffix, is deleted; one with a longer suffix stays.
        for (const QString &name : c.present)
            touch(dir(), name);
        Form7::deleteWorkFiles(dir());
        EXPECT_EQ(filesIn(dir()), c.left);
        for (const QString &name : filesIn(dir()))
            QFile::remove(dir().filePath(name));
    }
}

TEST_F(WorkFilesTest, ExitButtonAndCloseBoxBothDeleteTheWorkFilesAndCloseEveryWindow)
{
    // The first round deletes the files, so each round writes them again. The data-file window is
    // shown too, to check that closing the start window also hides it.
    for (const bool useCloseBox : { false, true }) {
        SCOPED_TRACE(useCloseBox ? "close box" : "exit button");
        touch(dir(), QStringLiteral("Temp.dat"));
        touch(dir(), QStringLiteral("B2F.dat"));
        Form7::instance().show();
        Form3::instance().show();
        if (useCloseBox)
            Form7::instance().close();
        else
            control<QPushButton>(Form7::instance(), "Command5")->click();
        EXPECT_TRUE(filesIn(dir()).isEmpty());
        EXPECT_FALSE(Form7::instance().isVisible());
        EXPECT_FALSE(Form3::instance().isVisible());
    }
}

TEST_F(WorkFilesTest, SearchOpensTheDataFileWindowWithAnEmptyPreviewAndAFreshList)
{
    Form3 &files = Form3::instance();
    QLineEdit *comment = control<QLineEdit>(files, "Text1");
    FileListBox *list = control<FileListBox>(files, "File1");
    // The directory is set before the files exist, so the list shows them only if the click builds
    // it again.
    control<DirListBox>(files, "Dir1")->setPath(dir().path());
    comment->setText(QStringLiteral("old comment"));
    touch(dir(), QStringLiteral("a.kvd"));
    touch(dir(), QStringLiteral("B.BNP"));
    touch(dir(), QStringLiteral("c.temp"));
    Form7::instance().show();

    control<QPushButton>(Form7::instance(), "Command4")->click();

    EXPECT_TRUE(files.isVisible());
    EXPECT_FALSE(Form7::instance().isVisible());
    EXPECT_TRUE(comment->text().isEmpty());
    // The ".temp" file is left out. "a.kvd" comes before "B.BNP", so this list ignores case when
    // sorting, unlike filesIn.
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("a.kvd"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("B.BNP"));

    control<QPushButton>(files, "Command2")->click(); // "Cancel" goes back to the start window
    EXPECT_FALSE(files.isVisible());
    EXPECT_TRUE(Form7::instance().isVisible());
    // Hidden so the next test does not start with the start window showing.
    Form7::instance().hide();
}

TEST(StartWindowTest, NewSurveyStartsAgainFromTheInitialValuesEveryTime)
{
    Form1 &input = Form1::instance();
    Canvas *canvas = control<Canvas>(input, "Picture1");
    // Two rounds, so the reset is checked on every press and not only the first.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Whatever the previous survey left behind...
        canvas->drawLine({ 0, 0 }, { 100, 100 }, Qt::black);
        Survey().Measured.points[1][2] = 5.5;
        Survey().SurveyOrigin = qint16(1);
        Form7::instance().show();

        control<QPushButton>(Form7::instance(), "Command3")->click();

        EXPECT_TRUE(canvas->primitives().empty());
        // Cleared to "no value", not to zero.
        EXPECT_FALSE(Survey().Measured.points[1][2].hasValue());
        EXPECT_EQ(Survey().SurveyOrigin.toInt(), 0);
        EXPECT_TRUE(input.isVisible());
        EXPECT_FALSE(Form7::instance().isVisible());
        input.hide();
    }
}

TEST(ProvisionalDialogsTest, CaptionsAndCancelHides)
{
    Form8 &save = Form8::instance();
    Form9 &load = Form9::instance();
    EXPECT_EQ(save.windowTitle(), QStringLiteral("暫定保存"));
    EXPECT_EQ(load.windowTitle(), QStringLiteral("暫定データ読み込み"));
    EXPECT_EQ(control<FileListBox>(save, "File1")->pattern(), QStringLiteral("*temp"));
    EXPECT_EQ(control<QPushButton>(load, "Command3")->text(), QStringLiteral("消去"));
    // Each dialog is shown first, so the check proves that Cancel hides it.
    for (FormWindow *dialog : std::initializer_list<FormWindow *> { &save, &load }) {
        dialog->show();
        control<QPushButton>(*dialog, "Command2")->click();
        EXPECT_FALSE(dialog->isVisible());
    }
}
}
