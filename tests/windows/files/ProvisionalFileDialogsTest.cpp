// Provisional save (Form8) and load (Form9) of unfinished input.
#include "ReopenFixture.h"

#include "model/ProvisionalFile.h"
#include "ui/FileListBox.h"
#include "windows/files/Form8.h"
#include "windows/files/Form9.h"

namespace {

// Uses ReopenTest's input window, dialogs and folder; the save and load helpers go through the
// input window's own buttons.
class ProvisionalFileDialogsTest : public ReopenTest {
protected:
    void TearDown() override
    {
        // Form8 and Form9 are singletons, so a dialog left open would still be open in the next
        // test.
        Form8::instance().hide();
        Form9::instance().hide();
        ReopenTest::TearDown();
    }

    // A 5 × 4 grid with every point entered but the last, a room starting left of point
    // (0, 0), a table at the unplaced top 10 and conditions with a comma.
    void enterUnfinishedSurvey()
    {
        // A 5 × 4 grid has 20 points; the loop below fills 19 of them.
        setUpGrid(5, 4);
        std::vector<QString> doses;
        for (int k = 0; k < 19; ++k)
            doses.push_back(QString::number(k + 1) + QStringLiteral(".5"));
        enterDoses(doses);
        // The comma shows whether the conditions come back whole, not split at the comma.
        inputBox("Text3")->setText(QStringLiteral("X線室, 第2"));
        control<QRadioButton>(*input, "Option13")->setChecked(true);
        SurveyRecord &s = Survey();
        // The box and the record are both set to 30, so the window and the survey agree before the
        // save.
        inputBox("Text15")->setText(QStringLiteral("30"));
        s.MeshSpacingCm = 30;
        s.SourceX = 250.0;
        s.SourceY = 150.0;
        // A negative position: after the load, Shape2 must still show a top of -20.
        s.RoomTop = -20.0;
        s.RoomLeft = 0.0;
        s.RoomWidth = 440.0;
        s.RoomHeight = 340.0;
        // The table has a position, yet the load test expects Shape3 to stay hidden.
        s.TableTop = 10.0;
        s.TableLeft = 60.0;
        s.Note2X = 200.0;
        s.Note2Y = 30.0;
        s.Note2Text = QStringLiteral("扉");
    }

    void save(const QString &comment, const QString &name)
    {
        input->Command6_Click();
        Form8 &dialog = Form8::instance();
        control<QLineEdit>(dialog, "Text2")->setText(comment);
        control<QLineEdit>(dialog, "Text1")->setText(name);
        // Only a bare name is typed; the message and the file name show that ".temp" is added.
        dialog.Command1_Click();
    }

    // Opens Form9 and clicks `name` in its list.
    Form9 &chooseInLoadDialog(const QString &name)
    {
        input->Command7_Click();
        Form9 &dialog = Form9::instance();
        const auto items = control<FileListBox>(dialog, "File1")->findItems(name, Qt::MatchExactly);
        // This is an EXPECT because the helper returns a reference; the if keeps front() away from
        // an empty list.
        EXPECT_EQ(items.size(), 1) << name.toStdString();
        if (!items.isEmpty())
            control<FileListBox>(dialog, "File1")->setCurrentItem(items.front());
        // The click handler is called directly, because it is what fills the preview box Text2
        // with the file's comment.
        dialog.File1_Click();
        return dialog;
    }
};

TEST_F(ProvisionalFileDialogsTest, UnfinishedGridSavesAndLoadsWithEveryStepOpen)
{
    enterUnfinishedSurvey();
    save(QStringLiteral("途中まで"), QStringLiteral("abc"));
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, QStringLiteral(" 暫定データは abc.temp に保存しました "));
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Ok);
    EXPECT_FALSE(Form8::instance().isVisible());

    const QList<QByteArray> lines = readFile(QStringLiteral("abc.temp")).split('\n');
    // There is one line per point, 4 to 23 for the 20 points; splitting at the final LF leaves one
    // empty element.
    ASSERT_EQ(lines.size(), 59 + 20 + 1); // the last CR LF leaves an empty tail
    // The counts are written one less than entered: X 5 as 004, Y 4 as 003, then the spacing 030.
    EXPECT_EQ(lines[1], "004\r");
    EXPECT_EQ(lines[2], "003\r");
    EXPECT_EQ(lines[3], "030\r");
    EXPECT_EQ(lines[4], "000001.500\r"); // point (0, 0)
    EXPECT_EQ(lines[5], "000006.500\r"); // point (0, 1): X outer, Y inner
    // An unentered point is written as -1 with the same zero padding as the others.
    EXPECT_EQ(lines[23], "-000001.000\r"); // point (4, 3), never entered

    // A new survey, then the load.
    InitSurvey();
    dialogs->messages.clear();
    Form9 &dialog = chooseInLoadDialog(QStringLiteral("abc.temp"));
    EXPECT_EQ(control<QLineEdit>(dialog, "Text2")->text(), QStringLiteral("途中まで"));
    dialog.Command1_Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, QStringLiteral(" 暫定データを読み込みました "));
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Ok);
    EXPECT_FALSE(dialog.isVisible());

    const SurveyRecord &s = Survey();
    EXPECT_EQ(inputBox("Text1")->text(), QStringLiteral("5"));
    EXPECT_EQ(inputBox("Text2")->text(), QStringLiteral("4"));
    EXPECT_EQ(inputBox("Text15")->text(), QStringLiteral("30"));
    EXPECT_EQ(inputBox("Text3")->text(), QStringLiteral("X線室, 第2"));
    EXPECT_TRUE(control<QRadioButton>(*input, "Option13")->isChecked());
    EXPECT_EQ(s.PointCountX.toDouble(), 5);
    EXPECT_EQ(s.PointCountY.toDouble(), 4);
    // The -1 in the file comes back as an empty point, not as a value of -1.
    EXPECT_FALSE(s.Measured.points[4][3].hasValue());
    EXPECT_EQ(s.Measured.value(1, 0), 2.5);
    // There is one label for each of the 19 entered points; the empty point has none.
    EXPECT_EQ(pointLabelCount(), 19);
    EXPECT_EQ(s.SurveyOrigin.toInt(), 1);
    EXPECT_EQ(s.Window.EditTool.toInt(), 0);
    EXPECT_EQ(inputCanvas()->fontSize(), 14);

    // Every step open, the grid set-up included.
    // The point counts are grey, as after the grid set-up's "OK".
    EXPECT_FALSE(inputBox("Text1")->isEnabled());
    EXPECT_FALSE(inputBox("Text2")->isEnabled());
    // These are the controls of every input step, and all must be usable after a load.
    for (const char *name : { "Command1", "Combo1", "Command3", "Command9", "Text11", "Command14",
             "Command20", "Text3", "Frame3", "Command23" })
        EXPECT_TRUE(control<QWidget>(*input, name)->isEnabled()) << name;
    EXPECT_TRUE(inputButton("Command14")->isVisible());
    EXPECT_FALSE(control<QLabel>(*input, "Label5")->isVisible());

    // Placed elements shown on the input canvas, the unplaced table hidden.
    Canvas &canvas = *inputCanvas();
    EXPECT_TRUE(canvas.shape(QStringLiteral("Shape2")).isVisible());
    EXPECT_EQ(canvas.shape(QStringLiteral("Shape2")).top(), -20);
    EXPECT_FALSE(canvas.shape(QStringLiteral("Shape3")).isVisible());
    EXPECT_TRUE(canvas.line(QStringLiteral("Line5")).isVisible());
    EXPECT_EQ(canvas.label(QStringLiteral("Label16")).text(), QStringLiteral("扉"));
    EXPECT_TRUE(canvas.label(QStringLiteral("Label16")).isVisible());
    EXPECT_EQ(buttonColor(inputButton("Command14")), buttonFaceColor());
    EXPECT_NE(buttonColor(inputButton("Command15")), buttonFaceColor());
}

TEST_F(ProvisionalFileDialogsTest, NamesThatAreNotPlainFileNamesWriteNothing)
{
    enterUnfinishedSurvey();
    // The names hold path separators of both kinds, a parent reference, a tab, characters outside
    // ASCII, or only spaces.
    const QString names[] = { QStringLiteral("../up"), QStringLiteral("sub/abc"), QStringLiteral("a\\b"),
        QStringLiteral(".."), QStringLiteral("tab\tname"), QStringLiteral("雪☃"), QStringLiteral("   ") };
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        dialogs->messages.clear();
        save(QStringLiteral("c"), name);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
        // The dialog stays open, so the name can be changed and saved again.
        EXPECT_TRUE(Form8::instance().isVisible());
    }
    // No file may be made in the folder, and nothing may be written one level above it.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("../up.temp"))));

    const std::pair<QString, QString> emptyFields[] = {
        { QString(), QStringLiteral(" コメントを入力して下さい ") },
        { QStringLiteral("c"), QStringLiteral(" ファイル名を入力して下さい ") },
    };
    for (const auto &[comment, message] : emptyFields) {
        dialogs->messages.clear();
        // First the comment is empty with a valid name, then the name is empty with a comment;
        // each alone is refused.
        save(comment, comment.isEmpty() ? QStringLiteral("abc") : QString());
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, message);
    }
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ProvisionalFileDialogsTest, ReplacingAnExistingFileAsksFirst)
{
    enterUnfinishedSurvey();
    writeFile(QStringLiteral("abc.temp"), "older\r\n");
    // With No, the existing file must stay exactly as it was.
    dialogs->messageAnswers = { DialogAnswer::No };
    save(QStringLiteral("newer"), QStringLiteral("abc"));
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::YesNo);
    EXPECT_EQ(readFile(QStringLiteral("abc.temp")), "older\r\n");

    dialogs->messageAnswers = { DialogAnswer::Yes };
    save(QStringLiteral("newer"), QStringLiteral("abc"));
    // The new file starts with the comment line, then the first count line.
    EXPECT_TRUE(readFile(QStringLiteral("abc.temp")).startsWith("newer\r\n004\r\n"));
}

TEST_F(ProvisionalFileDialogsTest, SaveBeforeTheGridIsSetUpIsRefused)
{
    // Nothing typed, then counts typed but not confirmed with "OK".
    for (const bool typed : { false, true }) {
        SCOPED_TRACE(typed ? "counts typed" : "nothing typed");
        dialogs->messages.clear();
        // Counts typed without the grid set-up's OK are still treated as no data.
        if (typed) {
            inputBox("Text1")->setText(QStringLiteral("5"));
            inputBox("Text2")->setText(QStringLiteral("4"));
        }
        input->Command6_Click();
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, QStringLiteral(" データがまったく入力されていません！ "));
        EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
        EXPECT_FALSE(Form8::instance().isVisible());
    }
}

TEST_F(ProvisionalFileDialogsTest, DialogsAreModalOverTheInputWindowAndCloseWithIt)
{
    setUpGrid(3, 3);
    // Each dialog is paired with the Form1 member that opens it.
    const std::pair<FormWindow *, void (Form1::*)()> dialogsOfInput[] = {
        { &Form8::instance(), &Form1::Command6_Click },
        { &Form9::instance(), &Form1::Command7_Click },
    };
    for (const auto &[dialog, opener] : dialogsOfInput) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        input->show();
        (input->*opener)();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->isWindow());
        // The dialog is a separate window with the input window as its parent, and the checks
        // after it show it hides along with that window.
        EXPECT_EQ(dialog->parentWidget(), input);
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
        input->hide();
        EXPECT_FALSE(dialog->isVisible());
    }
}

TEST_F(ProvisionalFileDialogsTest, EnterSavesAndATypedExtensionIsNotDoubled)
{
    enterUnfinishedSurvey();
    input->Command6_Click();
    Form8 &dialog = Form8::instance();
    control<QLineEdit>(dialog, "Text2")->setText(QStringLiteral("途中"));
    control<QLineEdit>(dialog, "Text1")->setText(QStringLiteral("x.TEMP"));
    // Return in the name box saves as OK does; the typed "x.TEMP" is matched without regard to
    // case and saved as x.temp.
    QTest::keyClick(control<QLineEdit>(dialog, "Text1"), Qt::Key_Return);

    EXPECT_EQ(dialogs->messageTexts(),
        std::vector<QString> { QStringLiteral(" 暫定データは x.temp に保存しました ") });
    EXPECT_TRUE(QFile::exists(QStringLiteral("x.temp")));
    // x.temp must be the only file; a "x.TEMP.temp" would show a doubled extension.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList { QStringLiteral("x.temp") });
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ProvisionalFileDialogsTest, ClickInTheSaveListFillsTheNameAndReplacingDefaultsToNo)
{
    enterUnfinishedSurvey();
    writeFile(QStringLiteral("old.temp"), "older\r\n");
    input->Command6_Click();
    Form8 &dialog = Form8::instance();
    FileListBox *list = control<FileListBox>(dialog, "File1");
    ASSERT_EQ(list->count(), 1);
    // A real mouse click at the centre of the item, so the list's own click handling fills the
    // name without ".temp".
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(control<QLineEdit>(dialog, "Text1")->text(), QStringLiteral("old"));

    control<QLineEdit>(dialog, "Text2")->setText(QStringLiteral("newer"));
    dialogs->messageAnswers = { DialogAnswer::No };
    dialog.Command1_Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(
        dialogs->messages[0].text, QStringLiteral(" old.temp はすでにあります。置き換えていいですか？ "));
    // If Enter is pressed on the question, the file is kept.
    EXPECT_EQ(dialogs->messages[0].defaultAnswer, DialogAnswer::No);
    EXPECT_EQ(readFile(QStringLiteral("old.temp")), "older\r\n");

    // Opened again, the dialog starts empty, nothing chosen.
    dialog.Command2_Click();
    input->Command6_Click();
    EXPECT_EQ(list->fileName(), QString());
    EXPECT_EQ(control<QLineEdit>(dialog, "Text1")->text(), QString());
}

TEST_F(ProvisionalFileDialogsTest, LoadWindowOpensWithoutTheOldChoiceAndEnterLoads)
{
    enterUnfinishedSurvey();
    save(QStringLiteral("途中まで"), QStringLiteral("abc"));
    InitSurvey();
    // The file is chosen and the dialog is cancelled, so the next open shows whether that choice
    // is kept.
    chooseInLoadDialog(QStringLiteral("abc.temp")).Command2_Click();

    input->Command7_Click();
    Form9 &dialog = Form9::instance();
    FileListBox *list = control<FileListBox>(dialog, "File1");
    EXPECT_EQ(list->fileName(), QString());
    EXPECT_EQ(control<QLineEdit>(dialog, "Text2")->text(), QString());

    // abc.temp is the only file in the folder, so row 0 is that file.
    list->setCurrentRow(0);
    dialogs->messages.clear();
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(
        dialogs->messageTexts(), std::vector<QString> { QStringLiteral(" 暫定データを読み込みました ") });
    EXPECT_EQ(inputBox("Text1")->text(), QStringLiteral("5"));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ProvisionalFileDialogsTest, FileThatDoesNotReadLeavesTheInputWindowAsItWas)
{
    enterUnfinishedSurvey();
    save(QStringLiteral("途中まで"), QStringLiteral("whole"));
    const QByteArray whole = readFile(QStringLiteral("whole.temp"));
    // A smaller grid that ends in the middle of the conditions.
    QList<QByteArray> lines = whole.split('\n').mid(0, 20);
    lines[1] = "002\r";
    lines[2] = "002\r";
    lines[3] = "045\r";
    writeFile(QStringLiteral("cut.temp"), lines.join('\n'));
    writeFile(QStringLiteral("other.temp"), "not a provisional file\r\nabc\r\n");
    const double entered = Survey().Measured.value(1, 0);
    // The whole survey as a provisional file holds it, and what the window shows of it.
    const auto snapshot = [this] {
        EXPECT_TRUE(ProvisionalFile::write(Survey(), QStringLiteral("c"), QStringLiteral("snapshot.dat")));
        QByteArray shown = readFile(QStringLiteral("snapshot.dat"));
        for (const char *box : { "Text1", "Text2", "Text9", "Text10", "Text11", "Text15" })
            shown += inputBox(box)->text().toUtf8() + '|';
        return shown + QByteArray::number(pointLabelCount());
    };
    const QByteArray before = snapshot();

    for (const QString &name : { QStringLiteral("cut.temp"), QStringLiteral("other.temp") }) {
        SCOPED_TRACE(name.toStdString());
        dialogs->messages.clear();
        Form9 &dialog = chooseInLoadDialog(name);
        dialog.Command1_Click();
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Survey().PointCountX.toDouble(), 5);
        EXPECT_EQ(Survey().MeshSpacingCm.toDouble(), 30);
        EXPECT_EQ(Survey().Measured.value(1, 0), entered);
        EXPECT_EQ(inputBox("Text1")->text(), QStringLiteral("5"));
        EXPECT_EQ(snapshot(), before);
    }

    dialogs->messages.clear();
    // Row -1 clears the selection, so the OK has no file to load.
    control<FileListBox>(Form9::instance(), "File1")->setCurrentRow(-1);
    Form9::instance().Command1_Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, QStringLiteral(" ファイルを選択して下さい "));
}

TEST_F(ProvisionalFileDialogsTest, DeleteNamesTheFileDefaultsToNoAndEmptiesThePreview)
{
    writeFile(QStringLiteral("old.temp"), "古いコメント\r\n");
    QLineEdit *preview = control<QLineEdit>(Form9::instance(), "Text2");
    // No goes first, so the file is still there when Yes deletes it.
    for (const DialogAnswer answer : { DialogAnswer::No, DialogAnswer::Yes }) {
        dialogs->messageAnswers = { answer };
        chooseInLoadDialog(QStringLiteral("old.temp")).Command3_Click();
        EXPECT_EQ(dialogs->messages.back().text,
            QStringLiteral(" この暫定ファイル old.temp を消去していいですか？ "));
        EXPECT_EQ(dialogs->messages.back().defaultAnswer, DialogAnswer::No);
        EXPECT_EQ(QFile::exists(QStringLiteral("old.temp")), answer == DialogAnswer::No);
        // The preview keeps the comment after No and is emptied after Yes.
        EXPECT_EQ(preview->text(), answer == DialogAnswer::No ? QStringLiteral("古いコメント") : QString());
    }
    // The list drops the deleted file.
    EXPECT_EQ(control<FileListBox>(Form9::instance(), "File1")->count(), 0);

    // Nothing selected: nothing to ask about.
    dialogs->messages.clear();
    Form9::instance().Command3_Click();
    EXPECT_EQ(dialogs->messageTexts(), std::vector<QString> { QStringLiteral(" ファイルを選択して下さい ") });
}

} // namespace

namespace {

TEST_F(ProvisionalFileDialogsTest, EscapeClosesEitherDialogAsItsCancelDoes)
{
    setUpGrid(3, 2);
    for (const bool loading : { false, true }) {
        SCOPED_TRACE(loading ? "load" : "save");
        if (loading)
            input->Command7_Click();
        else
            input->Command6_Click();
        // The cast gives both branches the same type, so one reference serves both dialogs.
        QWidget &dialog = loading ? static_cast<QWidget &>(Form9::instance()) : Form8::instance();
        ASSERT_TRUE(dialog.isVisible());
        // The dialog window is made active before Escape is sent to its box.
        dialog.activateWindow();
        QTest::keyClick(control<QLineEdit>(dialog, "Text2"), Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    }
}

} // namespace
