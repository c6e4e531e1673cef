// Step ③ and the end of the input window: conditions, work files, hand-off; reset and cancel.
#include "InputWindowFixture.h"
#include "MapLevelControls.h"

#include "model/ProvisionalFile.h"
#include "ui/Canvas.h"
#include "windows/map/Form5.h"
#include "windows/start/Form7.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QStringEncoder>
#include <QTemporaryDir>

namespace {

// Adds a step-③ shortcut and a byte reader to the work-folder input fixture, so that the tests can
// compare the written work files byte for byte.
class CompletionTest : public InputWindowInWorkDirTest {
protected:
    // Grid set-up, the doses in walking order, the default room, then step ③.
    void enterConditionStep(int pointsX, int pointsY, const std::vector<QString> &doses)
    {
        // The order matters: every dose must be entered before passToConditionStep moves on to the
        // condition boxes.
        setUpGrid(pointsX, pointsY);
        enterAll(doses);
        passToConditionStep();
    }

    // A file that cannot be opened yields an empty array, so a missing work file fails the
    // comparison rather than the helper.
    static QByteArray fileBytes(const QString &name)
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

using ResetTest = InputWindowTest;

} // namespace

// After step ③ focus starts on Text3, and each Return must move it to the next entry of the chain,
// ending on Command23.
TEST_F(CompletionTest, EnterWalksTheConditionBoxesInOrder)
{
    enterConditionStep(2, 2, { "1", "2", "3", "4" });
    const std::vector<QWidget *> chain = { box("Text4"), box("Text5"), box("Text6"), box("Text7"),
        box("Text16"), box("Text14"), box("Text13"), box("Text8"), button("Command23") };
    QWidget *current = box("Text3");
    ASSERT_TRUE(current->hasFocus());
    for (QWidget *next : chain) {
        QTest::keyClick(current, Qt::Key_Return);
        EXPECT_TRUE(next->hasFocus()) << next->objectName().toStdString();
        current = next;
    }
}

TEST_F(CompletionTest, HandOffWritesBothFilesAndOpensTheMapWindow)
{
    Survey().DataComment = QStringLiteral("コメント");
    // The doses are walked X first: (0,0)=1.5, (1,0)=2, (2,0)=0.0004, (0,1)=1234.5678, (1,1)=10,
    // (2,1)=3.
    enterConditionStep(3, 2, { "1.5", "2", "0.0004", "1234.5678", "10", "3" });
    box("Text3")->setText(QStringLiteral("第1透視室"));
    box("Text5")->setText(QStringLiteral("80"));
    control<QRadioButton>(*form, "Option13")->setChecked(true);
    combo("Combo2")->setCurrentText(QStringLiteral("PMMA板"));
    QTest::mouseClick(button("Command23"), Qt::LeftButton);
    ASSERT_TRUE(dialogs->messages.empty()) << dialogs->messages[0].text.toStdString();

    // B2F.dat lists each X with its Y values inside: 1.5, 1234.568, 2, 10, 0.0004, 3, each with
    // three decimals. So 0.0004 becomes 000000.000 and 1234.5678 rounds to 001234.568.
    EXPECT_EQ(fileBytes(QStringLiteral("B2F.dat")),
        QByteArray(" 03\r\n 02\r\n000001.500\r\n001234.568\r\n000002.000\r\n000010.000\r\n"
                   "000000.000\r\n000003.000\r\n"));

    const QString date = QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy"));
    // Temp.dat holds one row per Y along X with four significant digits, so 1234.5678 becomes
    // 1.235E+03 and 0.0004 becomes 0.000E+00.
    QStringList lines = { QStringLiteral("コメント"), "003", "002", "050", " 1.500E+00 2.000E+00 0.000E+00",
        " 1.235E+03 1.000E+01 3.000E+00", QStringLiteral("第1透視室"), "", "80", "",
        QStringLiteral("撮影モード"), QStringLiteral("連続"), QStringLiteral("PMMA板"), "100", "", "", date,
        QStringLiteral("μSv/h"), QStringLiteral("下向き"), "-1000 ", "-1000 ", " 0 ", " 0 ", " 300 ", " 200 ",
        " 10 ", " 10 ", " 10 ", " 10 ", " 20 ", " 10 ", " 10 ", " 10 ", " 10 ", " 10 ", " 10 ", " 10 ",
        " 10 ", " 10 ", " 10 ", " 10 ", " 10 ", " 10 ", " 10 ", " 10 ", " 10 ", " 10 ", "", " 10 ", " 10 ",
        "", " 10 ", " 10 ", "", " 377.1429 ", " 400 ", "-138.5714 ", "-100 ", " 14 ", "02.286", "01.689" };
    // Eleven " 0 " lines, one for each of levels 1 to 11, close the file.
    for (int level = 1; level <= 11; ++level)
        lines << " 0 ";
    // Every line, including the last, ends in CRLF. The expected bytes are encoded as windows-31j
    // so that the Japanese text compares byte for byte.
    QStringEncoder toShiftJis("windows-31j");
    const QByteArray expectedBytes
        = toShiftJis.encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    // Stops the test if any character could not be encoded, since the expected bytes would then be
    // wrong.
    ASSERT_FALSE(toShiftJis.hasError());
    EXPECT_EQ(fileBytes(QStringLiteral("Temp.dat")), expectedBytes);

    // The record is what "Temp.dat" holds.
    const SurveyRecord &survey = Survey();
    EXPECT_EQ(survey.PointCountX.toDouble(), 3);
    EXPECT_EQ(survey.PointCountY.toDouble(), 2);
    EXPECT_EQ(survey.MeshCountX.toDouble(), 2);
    // The record takes the rounded Temp.dat values, indexed from 1: MeasuredDose[1][2] is point
    // (0,1), 1234.5678 rounded to 1235, and MeasuredDose[3][1] is 0.0004 rounded to 0.
    EXPECT_EQ(survey.MeasuredDose[1][1].toDouble(), 1.5);
    EXPECT_EQ(survey.MeasuredDose[3][1].toDouble(), 0);
    EXPECT_EQ(survey.MeasuredDose[1][2].toDouble(), 1235);
    EXPECT_EQ(survey.DoseMax.toDouble(), 1235);
    EXPECT_EQ(survey.DoseMin.toDouble(), 0);
    EXPECT_EQ(survey.ExposureMode, QStringLiteral("撮影モード"));
    EXPECT_EQ(survey.Phantom, QStringLiteral("PMMA板"));
    EXPECT_EQ(survey.Window.EditTool.toInt(), -1);
    EXPECT_EQ(survey.Window.MapSaved.toInt(), 0);

    // The map window in its first state, the input window hidden.
    Form5 &map = Form5::instance();
    EXPECT_TRUE(map.isVisible());
    EXPECT_FALSE(form->isVisible());
    // Label37 and Label38 show DoseMax and DoseMin of the record.
    EXPECT_EQ(control<QLabel>(map, "Label37")->text(), QStringLiteral("1235"));
    EXPECT_EQ(control<QLabel>(map, "Label38")->text(), QStringLiteral("0"));
    EXPECT_EQ(control<QLineEdit>(map, "Text3")->text(), QStringLiteral("第1透視室"));
    EXPECT_TRUE(levelBox(map, 1)->text().isEmpty());
    EXPECT_TRUE(control<QPushButton>(map, "Command13")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(map, "Command14")->isEnabled());
    EXPECT_FALSE(levelButton(map, 11)->isEnabled());
    const OverlayShape &room = control<Canvas>(map, "Picture1")->shape(QStringLiteral("Shape2"));
    EXPECT_TRUE(room.isVisible());
    EXPECT_EQ(QRectF(room.left(), room.top(), room.width(), room.height()), QRectF(0, 0, 300, 200));
    EXPECT_FALSE(control<Canvas>(map, "Picture1")->shape(QStringLiteral("Shape4")).isVisible());
    // The map canvas takes its scale width from the record rather than from the input window's
    // canvas.
    EXPECT_EQ(control<Canvas>(map, "Picture1")->scaleWidth(), survey.CanvasScaleWidth.toDouble());
}

// The input window edits only its own canvas; the map takes the plan from the survey it is
// handed, with the outlines at the stored corners.
TEST_F(CompletionTest, TheMapShowsThePlanDrawnInTheLayoutStep)
{
    // The clicks place the source at (150, 120), the room from (-50, -40) to (350, 250), the table
    // at (100, 60) and a note at (280, 30).
    enterLayoutStep(4, 3);
    QTest::mouseClick(button("Command13"), Qt::LeftButton);
    emit canvas()->mouseDown(Qt::LeftButton, QPointF(150, 120));
    QTest::mouseClick(button("Command14"), Qt::LeftButton);
    emit canvas()->mouseDown(Qt::LeftButton, QPointF(-50, -40));
    emit canvas()->mouseDown(Qt::RightButton, QPointF(350, 250));
    QTest::mouseClick(button("Command15"), Qt::LeftButton);
    emit canvas()->mouseDown(Qt::LeftButton, QPointF(100, 60));
    // Queued before Command12, because the note tool asks for its text; Label8 must later show
    // this answer.
    dialogs->inputAnswers = { QStringLiteral("入口") };
    QTest::mouseClick(button("Command12"), Qt::LeftButton);
    emit canvas()->mouseDown(Qt::LeftButton, QPointF(280, 30));
    dialogs->messageAnswers = { DialogAnswer::Yes };
    QTest::mouseClick(button("Command20"), Qt::LeftButton);
    // Clears the Command20 confirmation so that the check below sees only messages from Command23.
    dialogs->messages.clear();
    QTest::mouseClick(button("Command23"), Qt::LeftButton);
    ASSERT_TRUE(dialogs->messages.empty()) << dialogs->messages[0].text.toStdString();
    ASSERT_TRUE(Form5::instance().isVisible());

    Canvas &map = *control<Canvas>(Form5::instance(), "Picture1");
    const struct {
        const char *shape;
        QRectF bounds;
    } boxes[] = {
        { "Shape1", { 142, 112, 16, 16 } }, // the source's dot
        { "Shape2", { -50, -40, 404, 294 } }, // the room
        { "Shape3", { 100, 60, 200, 80 } }, // the table
    };
    for (const auto &box : boxes) {
        SCOPED_TRACE(box.shape);
        const OverlayShape &shape = map.shape(QString::fromLatin1(box.shape));
        EXPECT_TRUE(shape.isVisible());
        EXPECT_EQ(QRectF(shape.left(), shape.top(), shape.width(), shape.height()), box.bounds);
    }
    EXPECT_FALSE(map.shape(QStringLiteral("Shape4")).isVisible()); // the ellipse, never placed
    const OverlayLine &across = map.line(QStringLiteral("Line5"));
    EXPECT_TRUE(across.isVisible());
    // The horizontal arm spans 15 on either side of the source at x = 150.
    EXPECT_EQ(QLineF(across.x1(), across.y1(), across.x2(), across.y2()), QLineF(135, 120, 165, 120));
    const OverlayLabel &note = map.label(QStringLiteral("Label8"));
    EXPECT_TRUE(note.isVisible());
    EXPECT_EQ(note.text(), QStringLiteral("入口"));
    EXPECT_EQ(QPointF(note.left(), note.top()), QPointF(280, 30));
}

TEST_F(CompletionTest, AFileThatCannotBeWrittenKeepsTheInputWindow)
{
    enterConditionStep(2, 2, { "1", "2", "3", "4" });
    QFile::remove(QStringLiteral("F2B_10.dat"));
    // A directory under the name makes the B2F.dat write fail. The test expects the warning shown
    // below, no Temp.dat, and the input window kept open.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("B2F.dat"))); // a directory cannot be written as a file
    QTest::mouseClick(button("Command23"), Qt::LeftButton);
    ASSERT_EQ(dialogs->messageTexts(),
        std::vector<QString> { QStringLiteral(" データがまったく入力されていません！ ") });
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(Form5::instance().isVisible());
    EXPECT_FALSE(QFile::exists(QStringLiteral("Temp.dat")));
    EXPECT_EQ(Survey().PointCountX.toDouble(), 2);
}

TEST_F(CompletionTest, HandOffRefusesAPointWithoutAValueAfterAProvisionalLoad)
{
    // Point (2, 0) is emptied with a default MeasuredPoint before the provisional save, so the
    // reloaded record has a hole there.
    enterConditionStep(3, 2, { "1", "2", "3", "4", "5", "6" });
    // A provisional file whose point (2, 0) holds no value, loaded as the load window does.
    Survey().Measured.points[2][0] = MeasuredPoint();
    ASSERT_TRUE(ProvisionalFile::write(Survey(), QStringLiteral("穴あき"), QStringLiteral("hole.temp")));
    // The record is reset between write and read, so only the file fills it.
    InitSurvey();
    ASSERT_TRUE(ProvisionalFile::read(Survey(), QStringLiteral("hole.temp")));
    form->restoreFromSurvey(Form1::RestoreSource::ProvisionalFile);

    QTest::mouseClick(button("Command23"), Qt::LeftButton);
    ASSERT_EQ(
        dialogs->messageTexts(), std::vector<QString> { QStringLiteral("　未入力点があります !! X=2 Y=0") });
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
    EXPECT_FALSE(QFile::exists(QStringLiteral("B2F.dat")));
    EXPECT_FALSE(Form5::instance().isVisible());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(CompletionTest, HandOffKeepsTheSurveysEvaluationThroughTheHandOverFile)
{
    enterConditionStep(2, 2, { "1", "2", "3", "4" });
    DoseEvaluation evaluation;
    evaluation.workloadPerWeek = 20;
    // After Command23 the record's Evaluation must still compare equal to the one set here.
    evaluation.points.push_back({ QStringLiteral("扉"), 100, 50, 1, StandardLimits::ControlledArea });
    Survey().Evaluation = evaluation;
    QTest::mouseClick(button("Command23"), Qt::LeftButton);
    ASSERT_TRUE(dialogs->messages.empty()) << dialogs->messages[0].text.toStdString();
    ASSERT_TRUE(Survey().Evaluation.has_value());
    EXPECT_EQ(*Survey().Evaluation, evaluation);
}

TEST_F(CompletionTest, AUnitChangedAfterTheGridSetUpReachesLabelFileAndMap)
{
    setUpGrid(2, 2);
    // Typed into the list's box.
    QLineEdit *unitText = combo("Combo1")->lineEdit();
    unitText->clear();
    // Typing into the combo's box must update Label3 and DoseUnit without a separate confirm.
    QTest::keyClicks(unitText, QStringLiteral("mGy"));
    EXPECT_EQ(label("Label3")->text(), QStringLiteral("mGy"));
    EXPECT_EQ(Survey().DoseUnit, QStringLiteral("mGy"));
    // Chosen from the list with the keyboard.
    combo("Combo1")->setCurrentIndex(0);
    // From index 0 one Down selects the next entry, μSv, which replaces the typed mGy.
    QTest::keyClick(combo("Combo1"), Qt::Key_Down);
    EXPECT_EQ(combo("Combo1")->currentText(), QStringLiteral("μSv"));
    EXPECT_EQ(label("Label3")->text(), QStringLiteral("μSv"));

    // Moves focus off Combo1 before the doses are typed.
    form->setFocus();
    enterAll({ "1", "2", "3", "4" });
    passToConditionStep();
    QTest::mouseClick(button("Command23"), Qt::LeftButton);
    ASSERT_TRUE(dialogs->messages.empty());
    QStringEncoder toShiftJis("windows-31j");
    // CRLF on both sides makes the unit match a whole line of Temp.dat, not part of another line.
    const QByteArray unitLine = toShiftJis.encode(QStringLiteral("\r\nμSv\r\n"));
    EXPECT_TRUE(fileBytes(QStringLiteral("Temp.dat")).contains(unitLine));
    EXPECT_EQ(control<QLabel>(Form5::instance(), "Label1")->text(), QStringLiteral("μSv"));
}

TEST_F(ResetTest, ResetAfterTheLayoutStepStartedReturnsToTheGridSetup)
{
    // The third argument fills every point with 5, which value(1, 1) reads back while the reset is
    // cancelled.
    enterLayoutStep(3, 3, 5);
    QTest::mouseClick(button("Command14"), Qt::LeftButton);
    dialogs->messageAnswers = { DialogAnswer::Cancel };
    QTest::mouseClick(button("Command4"), Qt::LeftButton);
    ASSERT_EQ(dialogs->messageTexts(),
        std::vector<QString> { QStringLiteral(
            " リセットすると、これまでの入力データが失われます。 本当にリセットしていいですか？") });
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::OkCancel);
    EXPECT_TRUE(button("Command14")->isVisible());
    EXPECT_EQ(value(1, 1), 5);

    // With Ok the reset clears the canvas, the values and the layout in the record, and re-enables
    // Text1 for a new grid.
    dialogs->messageAnswers = { DialogAnswer::Ok };
    QTest::mouseClick(button("Command4"), Qt::LeftButton);
    EXPECT_TRUE(canvas()->primitives().empty());
    EXPECT_FALSE(button("Command14")->isVisible());
    EXPECT_FALSE(box("Text12")->isVisible());
    EXPECT_EQ(value(1, 1), -1);
    EXPECT_EQ(entered(0, 0), -1);
    const OverlayShape &room = canvas()->shape(QStringLiteral("Shape2"));
    EXPECT_FALSE(room.isVisible());
    EXPECT_EQ(QRectF(room.left(), room.top(), room.width(), room.height()), QRectF(0, 0, 0, 0));
    EXPECT_EQ(Survey().RoomWidth.toDouble(), 0);
    EXPECT_EQ(Survey().SourceX.toDouble(), -1000);
    EXPECT_TRUE(box("Text1")->isEnabled());
    EXPECT_TRUE(box("Text1")->text().isEmpty());
    EXPECT_TRUE(box("Text1")->hasFocus());
    EXPECT_TRUE(label("Label5")->isVisible());
    EXPECT_EQ(Survey().Window.EditTool.toInt(), -1);
    EXPECT_DOUBLE_EQ(Survey().PointCountX.toDouble(), 3); // kept until the next set-up

    // The same window can set up a new grid at once.
    setUpGrid(2, 2);
    // EditTool is -1 after the reset and 0 once a grid is set up again.
    EXPECT_EQ(Survey().Window.EditTool.toInt(), 0);
}

TEST_F(ResetTest, CancelAllAndTheCloseBoxReturnToTheStartWindow)
{
    setUpGrid(2, 2);
    enterAll({ "7" });
    dialogs->messageAnswers = { DialogAnswer::No };
    QTest::mouseClick(button("Command22"), Qt::LeftButton);
    ASSERT_EQ(dialogs->messageTexts(),
        std::vector<QString> { QStringLiteral(" 入力したすべてのデータを本当に取り消していいですか？ ") });
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::YesNo);
    EXPECT_TRUE(form->isVisible());

    // The start window is hidden first, so its visibility afterwards shows that the cancel opened
    // it.
    Form7::instance().hide();
    QTest::mouseClick(button("Command22"), Qt::LeftButton); // Yes
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(Form7::instance().isVisible());
    EXPECT_EQ(value(0, 0), 7); // kept until a new survey starts

    // The close box must lead back to the start window too.
    Form7::instance().hide();
    form->show();
    form->close();
    EXPECT_TRUE(Form7::instance().isVisible());
    Form7::instance().hide();
}

// "Temp.dat" rounds the values to four significant digits for the map; the grid keeps them as
// typed, so a return from the map and a provisional save give them back unrounded.
TEST_F(CompletionTest, ValuesComeBackFromTheMapAsTyped)
{
    // 12345.6 has more than four significant digits, so the record holds 12350 after the hand-off.
    enterConditionStep(3, 2, { "12345.6", "88888", "999999", "0.5", "2", "3" });
    QTest::mouseClick(button("Command23"), Qt::LeftButton);
    ASSERT_TRUE(Form5::instance().isVisible());
    EXPECT_EQ(Survey().MeasuredDose[1][1].toDouble(), 12350); // what the map draws

    dialogs->messageAnswers = { DialogAnswer::Yes };
    Form5::instance().Command20_Click();
    ASSERT_TRUE(form->isVisible());
    const double typed[] = { 12345.6, 88888, 999999, 0.5, 2, 3 };
    // The walk is X first, so typed[k] sits at (k % 3, k / 3); for example k = 4 is point (1, 1)
    // with value 2.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(value(k % 3, k / 3), typed[k]) << k;
    EXPECT_EQ(form->pointWalk().values().values, std::vector<double>(std::begin(typed), std::end(typed)));

    ASSERT_TRUE(ProvisionalFile::write(Survey(), QStringLiteral("c"), QStringLiteral("back.temp")));
    const QList<QByteArray> lines = fileBytes(QStringLiteral("back.temp")).split('\n');
    EXPECT_EQ(lines.at(4), "012345.600\r");
    EXPECT_EQ(lines.at(6), "088888.000\r");
    EXPECT_EQ(lines.at(8), "999999.000\r");

    // Completed again, the engine gets the typed values once more.
    passToConditionStep();
    // B2F.dat starts with point (0,0) = 12345.6 and then (0,1) = 0.5, the X-then-Y order shown in
    // the hand-off test.
    QTest::mouseClick(button("Command23"), Qt::LeftButton);
    EXPECT_TRUE(
        fileBytes(QStringLiteral("B2F.dat")).startsWith(" 03\r\n 02\r\n012345.600\r\n000000.500\r\n"));
}
