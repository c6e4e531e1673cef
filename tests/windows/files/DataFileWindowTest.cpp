// The data file window: comment preview and opening a saved survey in the map window.
#include "MapLevelControls.h"
#include "ReopenFixture.h"

#include "model/ShiftJis.h"
#include "model/SurveyDataFile.h"
#include "ui/Canvas.h"
#include "ui/DirListBox.h"
#include "ui/DriveListBox.h"
#include "ui/FileListBox.h"
#include "windows/files/Form3.h"
#include "windows/map/Form10.h"
#include "windows/start/Form7.h"

#include <QLabel>

namespace {

// Each test runs on the one Form3 instance, shown after the base set-up and hidden before the base
// tear-down.
class DataFileWindowTest : public ReopenTest {
protected:
    void SetUp() override
    {
        ReopenTest::SetUp();
        window = &Form3::instance();
        window->show();
    }

    void TearDown() override
    {
        window->hide();
        ReopenTest::TearDown();
    }

    // Each accessor looks a control up on the window by its object name.
    DriveListBox *driveList() const { return control<DriveListBox>(*window, "Drive1"); }
    DirListBox *dirList() const { return control<DirListBox>(*window, "Dir1"); }
    FileListBox *fileList() const { return control<FileListBox>(*window, "File1"); }
    QLineEdit *commentBox() const { return control<QLineEdit>(*window, "Text1"); }

    // Lists the current directory and selects `name` as a click does.
    void clickFile(const QString &name)
    {
        // Both lists are pointed at the test folder first, so the file list holds the entry that
        // is about to be selected.
        dirList()->setPath(folder.path());
        fileList()->setPath(folder.path());
        const auto items = fileList()->findItems(name, Qt::MatchExactly);
        // Exactly one entry must match, so a name that is missing or listed twice stops the test.
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        fileList()->setCurrentItem(items.front());
        // The handler is called directly, as a click would call it, and loads the comment preview.
        window->File1_Click();
    }

    // A map-phase survey of 5 × 4 points with a layout, conditions and two levels.
    static void fillSavedSurvey()
    {
        // Fills the record that Survey() returns, indexed from 1. MeasuredDose[5][4] = 52 matches
        // DoseMax and MeasuredDose[1][1] = 10.5 matches DoseMin.
        SurveyRecord &s = Survey();
        s.DataComment = QStringLiteral("第2検査室 透視 3月");
        s.PointCountX = 5;
        s.PointCountY = 4;
        s.MeshCountX = 4;
        s.MeshCountY = 3;
        s.MeshSpacingCm = 50;
        for (int i = 1; i <= 5; ++i)
            for (int j = 1; j <= 4; ++j)
                s.MeasuredDose[i][j] = 10.0 * i + 0.5 * j;
        s.DoseMax = 52.0;
        s.DoseMin = 10.5;
        s.RoomName = QStringLiteral("X線室, 第2");
        s.ExposureMode = QStringLiteral("透視モード");
        s.DoseUnit = QStringLiteral("μSv/h");
        s.SourceX = 250.0;
        s.SourceY = 150.0;
        s.RoomTop = -20.0;
        s.RoomLeft = -20.0;
        s.RoomWidth = 440.0;
        s.RoomHeight = 340.0;
        s.Note1X = 120.0;
        s.Note1Y = 40.0;
        s.Note1Text = QStringLiteral("操作室");
        // Float values, so the tests compare them against double(600.0f) or within a tolerance.
        s.CanvasScaleHeight = 565.714f;
        s.CanvasScaleWidth = 600.0f;
        s.CanvasScaleTop = -132.857f;
        s.CanvasScaleLeft = -100.0f;
        s.CanvasFontSize = 14;
        s.CanvasRatioA = 3.4286;
        s.CanvasRatioB = 2.5338;
        // Only levels 1 and 2 are set, so the map's third level box is expected empty.
        s.LevelValues[1] = 20.0;
        s.LevelValues[2] = 40.0;
    }

    Form3 *window = nullptr;
};

TEST_F(DataFileWindowTest, SavedSurveyReopensIntoTheSameRecordWhateverTheCaseOfItsKind)
{
    fillSavedSurvey();
    // The second name and its kind are upper case, to show that listing and reading accept the
    // kind in either case.
    for (const QString &name : { QStringLiteral("room.kvd"), QStringLiteral("ROOM2.KVD") }) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(SurveyDataFile::write(Survey(), name));
    }

    for (const QString &name : { QStringLiteral("room.kvd"), QStringLiteral("ROOM2.KVD") }) {
        SCOPED_TRACE(name.toStdString());
        // Resets the record, so every value checked below must come from the file.
        InitSurvey();
        window->show();
        clickFile(name);
        EXPECT_EQ(commentBox()->text(), QStringLiteral("第2検査室 透視 3月"));
        // Command1 reads the selected file into the record and opens the map window.
        window->Command1_Click();

        const SurveyRecord &s = Survey();
        // No message means the read succeeded.
        EXPECT_TRUE(dialogs->messages.empty());
        EXPECT_EQ(s.PointCountX.toDouble(), 5);
        EXPECT_EQ(s.PointCountY.toDouble(), 4);
        EXPECT_EQ(s.MeshCountX.toDouble(), 4);
        EXPECT_EQ(s.MeshCountY.toDouble(), 3);
        for (int i = 1; i <= 5; ++i)
            for (int j = 1; j <= 4; ++j)
                EXPECT_DOUBLE_EQ(s.MeasuredDose[i][j].toDouble(), 10.0 * i + 0.5 * j) << i << "," << j;
        EXPECT_EQ(s.DoseMax.toDouble(), 52);
        EXPECT_EQ(s.DoseMin.toDouble(), 10.5);
        EXPECT_EQ(s.RoomName, QStringLiteral("X線室, 第2"));
        EXPECT_EQ(s.Note1Text, QStringLiteral("操作室"));
        EXPECT_EQ(s.RoomTop.toDouble(), -20);
        EXPECT_EQ(s.LevelValues[2].toDouble(), 40);
        // The stem is the name without its four-character kind, for example ROOM2 from ROOM2.KVD.
        EXPECT_EQ(s.Window.SelectedFileStem, name.left(name.size() - 4));
        EXPECT_EQ(s.Window.MapSaved.toInt(), 1);
        EXPECT_EQ(s.Window.EditTool.toInt(), -1);

        // B2F.dat is rewritten from the loaded record and starts with the point counts as
        // three-digit lines, 005 and 004.
        EXPECT_TRUE(readFile(QStringLiteral("B2F.dat")).startsWith("005\r\n004\r\n"));
        EXPECT_TRUE(map->isVisible());
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(control<QLineEdit>(*map, "Text3")->text(), QStringLiteral("X線室, 第2"));
        EXPECT_EQ(levelBox(*map, 1)->text(), QStringLiteral("20"));
        EXPECT_EQ(levelBox(*map, 3)->text(), QString());
        EXPECT_TRUE(control<QPushButton>(*map, "Command13")->isEnabled());
        EXPECT_FALSE(control<QPushButton>(*map, "Command14")->isEnabled());
        EXPECT_FALSE(control<QPushButton>(*map, "Command21")->isEnabled());
        EXPECT_FALSE(levelButton(*map, 1)->isEnabled());
        EXPECT_EQ(control<Canvas>(*map, "Picture1")->scaleWidth(), double(600.0f));
        EXPECT_TRUE(control<Canvas>(*map, "Picture1")->shape(QStringLiteral("Shape2")).isVisible());
        // Hidden so the next pass starts without the map shown.
        map->hide();
    }
}

TEST_F(DataFileWindowTest, OlderFileSetsUpTheCanvasesFromItsMeshCounts)
{
    QByteArray doses;
    // Five rows of four comma-separated doses, each i × 10 + j; row 2, column 3 is 23, as checked
    // below.
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 4; ++j)
            doses += QByteArray::number(i * 10 + j) + (j < 4 ? "," : "\r\n");
    }
    // After the comment come 4 and 3, the mesh counts, which give 5 × 4 points. Then the dose
    // rows, a level count of 3 with one line per level whose first numbers 100, 50 and 10 become
    // levels 1 to 3, the unit, and further number and text lines. The text lines are Shift JIS.
    const QByteArray content = *ShiftJis::encode(QStringLiteral("旧形式の測定\r\n4\r\n3\r\n")) + doses
        + "3\r\n100, 1, 2\r\n50, 1, 2\r\n10, 1, 2\r\n" + *ShiftJis::encode(QStringLiteral("μGy\r\n"))
        + "250,150, -10,-10,420,320, 20,30,200,80, 20,10,10,10, 10,10,10,10\r\n" + "120,40\r\n"
        + *ShiftJis::encode(QStringLiteral("操作室\r\n")) + "10,10\r\n\r\n10,10\r\n\r\n";
    writeFile(QStringLiteral("old.bnp"), content);

    clickFile(QStringLiteral("old.bnp"));
    EXPECT_EQ(commentBox()->text(), QStringLiteral("旧形式の測定"));
    window->Command1_Click();
    // Prints the first message's text if the read reported one.
    ASSERT_TRUE(dialogs->messages.empty()) << dialogs->messages.front().text.toStdString();

    const SurveyRecord &s = Survey();
    // The file holds no canvas scale, so the input canvas is set up from the mesh counts. It comes
    // out at width 600, height about 565.714, left −100 and top about −132.857, the same values
    // fillSavedSurvey stores.
    Canvas &canvas = *inputCanvas();
    EXPECT_DOUBLE_EQ(canvas.scaleWidth(), 600);
    EXPECT_NEAR(canvas.scaleHeight(), 565.714, 1e-3);
    EXPECT_DOUBLE_EQ(canvas.scaleLeft(), -100);
    EXPECT_NEAR(canvas.scaleTop(), -132.857, 1e-3);
    EXPECT_EQ(canvas.fontSize(), 14);
    EXPECT_EQ(canvas.label(QStringLiteral("Label8")).fontSize(), 14);
    EXPECT_NEAR(s.CanvasRatioA.toDouble(), 3.4286, 1e-4);
    EXPECT_NEAR(s.CanvasRatioB.toDouble(), 2.5338, 1e-4);
    EXPECT_NEAR(s.CanvasScaleTop.toDouble(), -132.857, 1e-3);
    EXPECT_EQ(s.CanvasFontSize.toDouble(), 14); // none before: the input canvas's size
    EXPECT_EQ(s.PointCountX.toDouble(), 5);
    EXPECT_EQ(s.PointCountY.toDouble(), 4);
    EXPECT_EQ(s.MeasuredDose[2][3].toDouble(), 23);
    EXPECT_EQ(s.DoseUnit, QStringLiteral("μGy"));
    // Levels 4 to 11 are not in the file; they read 0 and their boxes stay empty.
    for (int level = 1; level <= 11; ++level) {
        const double expected = level == 1 ? 100 : level == 2 ? 50 : level == 3 ? 10 : 0;
        EXPECT_EQ(s.LevelValues[level].toDouble(), expected) << level;
        EXPECT_EQ(levelBox(*map, level)->text().isEmpty(), level > 3) << level;
    }
    EXPECT_EQ(control<Canvas>(*map, "Picture1")->scaleLeft(), -100);
    EXPECT_EQ(Form10::instance().page().picture().fontSize(), 14);
    // After the point counts come the doses row by row: 000011.000 and 000012.000 are row 1,
    // columns 1 and 2.
    EXPECT_TRUE(readFile(QStringLiteral("B2F.dat")).startsWith("005\r\n004\r\n000011.000\r\n000012.000\r\n"));
    EXPECT_TRUE(map->isVisible());
    EXPECT_EQ(s.Window.MapSaved.toInt(), 1);
}

TEST_F(DataFileWindowTest, FileThatDoesNotReadLeavesTheWindowOpenAndTheLevelsAsTheyWere)
{
    // A level value that every failed open must leave as it is.
    Survey().LevelValues[1] = 5.0;
    dirList()->setPath(folder.path());
    fileList()->setPath(folder.path());
    // OK with nothing selected gives the warning that asks for a file.
    window->Command1_Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, QStringLiteral("ファイルを選択して下さい"));
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
    EXPECT_EQ(Survey().LevelValues[1].toDouble(), 5);

    // cut.kvd announces 5 × 4 points but holds two values, cut.bnp stops after one short dose
    // line, and big.bnp declares 25 across with no values.
    writeFile(QStringLiteral("cut.kvd"), "comment\r\n5\r\n4\r\n50\r\n 1.000E+00 2.000E+00\r\n");
    writeFile(QStringLiteral("cut.bnp"), "comment\r\n4\r\n3\r\n1,2,3\r\n");
    writeFile(QStringLiteral("big.bnp"), "comment\r\n25\r\n3\r\n");
    for (const QString &name :
        { QStringLiteral("cut.kvd"), QStringLiteral("cut.bnp"), QStringLiteral("big.bnp") }) {
        SCOPED_TRACE(name.toStdString());
        dialogs->messages.clear();
        clickFile(name);
        window->Command1_Click();
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, QStringLiteral("ファイルが正しく読めません。"));
        EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
        // On a failed read the data file window stays open and the map is not shown.
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(map->isVisible());
        // A failed read changes nothing, the levels included.
        EXPECT_EQ(Survey().LevelValues[1].toDouble(), 5);
    }
}

TEST_F(DataFileWindowTest, FileThatDoesNotReadAfterAGoodSurveyLeavesItOpenAndUnchanged)
{
    fillSavedSurvey();
    ASSERT_TRUE(SurveyDataFile::write(Survey(), QStringLiteral("good.kvd")));
    InitSurvey();
    clickFile(QStringLiteral("good.kvd"));
    window->Command1_Click();
    ASSERT_TRUE(map->isVisible());

    // The whole record as a survey file holds it, and what it keeps beside that.
    const auto snapshot = [] {
        // snapshot.dat is overwritten on each call, so only the returned bytes compare two states.
        EXPECT_TRUE(SurveyDataFile::write(Survey(), QStringLiteral("snapshot.dat")));
        const SurveyRecord &s = Survey();
        return readFile(QStringLiteral("snapshot.dat"))
            + (s.Window.SelectedFileName + s.Window.SelectedFileStem + s.Window.EditTool.toText()
                + s.Window.MapSaved.toText() + s.CanvasScaleWidth.toText() + s.CanvasFontSize.toText())
                  .toUtf8();
    };
    // Taken after the good open: a failed open must leave both the engine input and the input
    // canvas width as they are.
    const QByteArray engineInput = readFile(QStringLiteral("B2F.dat"));
    const double inputScaleWidth = inputCanvas()->scaleWidth();

    // A data file that ends early, a ".bnp" file cut in its values and one with too many points.
    writeFile(QStringLiteral("cut.kvd"), "comment\r\n3\r\n2\r\n50\r\n 1.000E+00 2.000E+00\r\n");
    writeFile(QStringLiteral("cut.bnp"), "comment\r\n4\r\n3\r\n1,2,3\r\n");
    writeFile(QStringLiteral("big.bnp"), "comment\r\n25\r\n3\r\n");
    for (const QString &name :
        { QStringLiteral("cut.kvd"), QStringLiteral("cut.bnp"), QStringLiteral("big.bnp") }) {
        SCOPED_TRACE(name.toStdString());
        dialogs->messages.clear();
        window->show();
        clickFile(name);
        // The click's preview takes the file's first line as the comment, before any read.
        const QByteArray before = snapshot();
        window->Command1_Click();
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, QStringLiteral("ファイルが正しく読めません。"));
        // The map window stays open on the survey that was loaded before.
        EXPECT_TRUE(map->isVisible());
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(readFile(QStringLiteral("B2F.dat")), engineInput);
        EXPECT_EQ(inputCanvas()->scaleWidth(), inputScaleWidth);
        EXPECT_EQ(control<QLineEdit>(*map, "Text3")->text(), QStringLiteral("X線室, 第2"));
    }
}

TEST_F(DataFileWindowTest, PreviewOfAFileThatCannotBeReadIsEmptyAndKeepsTheComment)
{
    writeFile(QStringLiteral("gone.kvd"), "will be deleted\r\n");
    Survey().DataComment = QStringLiteral("前のコメント");
    commentBox()->setText(QStringLiteral("前のコメント"));
    dirList()->setPath(folder.path());
    fileList()->setPath(folder.path());
    // The row is selected while the file exists and the file is then removed, so the preview finds
    // a listed name it cannot open.
    fileList()->setCurrentRow(0);
    QFile::remove(QStringLiteral("gone.kvd"));

    window->File1_Click();
    // The box empties, but DataComment keeps its earlier value and no message is shown.
    EXPECT_EQ(commentBox()->text(), QString());
    EXPECT_EQ(Survey().DataComment, QStringLiteral("前のコメント"));
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(DataFileWindowTest, OpeningAgainStartsWithoutAChoiceAndWithoutAComment)
{
    writeFile(QStringLiteral("last.kvd"), "last survey\r\n");
    clickFile(QStringLiteral("last.kvd"));
    ASSERT_EQ(commentBox()->text(), QStringLiteral("last survey"));
    window->Command2_Click();

    // open() drops the previous choice and comment, so the reopened window shows neither.
    window->open();
    EXPECT_EQ(fileList()->fileName(), QString());
    EXPECT_EQ(fileList()->selectedItems().size(), 0);
    EXPECT_EQ(commentBox()->text(), QString());
    // "OK" then asks for a file instead of opening the last one unseen.
    window->Command1_Click();
    EXPECT_EQ(dialogs->messageTexts(), std::vector<QString> { QStringLiteral("ファイルを選択して下さい") });
}

TEST_F(DataFileWindowTest, CloseBoxGoesBackToTheStartWindowLikeCancel)
{
    Form7 &start = Form7::instance();
    start.hide();
    Survey().DataComment = QStringLiteral("残るコメント");

    // close() returns true, hides the window and shows the start window, leaving DataComment
    // untouched.
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(start.isVisible());
    EXPECT_EQ(&Form3::instance(), window); // hidden, not destroyed: its lists persist
    EXPECT_EQ(Survey().DataComment, QStringLiteral("残るコメント"));
    start.hide();
}

TEST_F(DataFileWindowTest, DriveListOffersTheRootAndTheHomeAndMovesBothLists)
{
    // The root is always the first entry.
    EXPECT_EQ(driveList()->itemText(0), QDir::rootPath());
    const int home = driveList()->findText(QDir::homePath());
    ASSERT_GE(home, 0);

    dirList()->setPath(folder.path());
    driveList()->setCurrentIndex(home);
    // setCurrentIndex does not emit textActivated, so the signal is emitted here as a user's
    // choice would emit it.
    emit driveList()->textActivated(QDir::homePath());
    // Compared in canonical form, the form the directory list keeps.
    EXPECT_EQ(dirList()->path(), QFileInfo(QDir::homePath()).canonicalFilePath());
    EXPECT_EQ(fileList()->path(), dirList()->path());

    // A drive that cannot be read leaves both lists where they were, without a message.
    dirList()->setPath(folder.path());
    // A path that was never created, added as a drive entry.
    const QString noMedium = QDir(folder.path()).filePath(QStringLiteral("no-medium"));
    driveList()->addItem(noMedium);
    driveList()->setCurrentText(noMedium);
    emit driveList()->textActivated(noMedium);
    EXPECT_EQ(dirList()->path(), QFileInfo(folder.path()).canonicalFilePath());
    EXPECT_TRUE(dialogs->messages.empty());
    // The added entry is removed again because the window and its lists persist from test to test.
    driveList()->removeItem(driveList()->count() - 1);
}

} // namespace
