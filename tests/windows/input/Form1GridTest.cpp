// The grid set-up of the input window, driven through its boxes and "OK".
#include "GridSetupCases.h"
#include "InputWindowFixture.h"
#include "model/CanvasGridScale.h"

#include <QComboBox>
#include <QLabel>

using GridSetupTest = InputWindowTest;

TEST_F(GridSetupTest, KeyboardPathTakesTheSpacingAsTheFocusLeaves)
{
    // keyClicks types "11" into Text1 before it has the focus; setFocus then makes the Return go
    // to that box, and Enter moves the focus on to Text2.
    QTest::keyClicks(box("Text1"), QStringLiteral("11"));
    box("Text1")->setFocus();
    QTest::keyClick(box("Text1"), Qt::Key_Return);
    EXPECT_TRUE(box("Text2")->hasFocus());
    QTest::keyClicks(box("Text2"), QStringLiteral("8"));
    QTest::keyClick(box("Text2"), Qt::Key_Return);
    EXPECT_TRUE(box("Text15")->hasFocus());
    // setText replaces the whole text of Text15, which starts at "50" in a new survey, so the
    // spacing read back is exactly 40 and not a mix with the old text.
    box("Text15")->setText(QStringLiteral("40"));
    QTest::keyClick(box("Text15"), Qt::Key_Return);
    EXPECT_TRUE(button("Command1")->hasFocus());
    // Checked after Return on Text15 but before "OK" is pressed: the spacing is stored when the
    // box is left, while the point count only reaches the survey through "OK".
    EXPECT_DOUBLE_EQ(Survey().MeshSpacingCm.toDouble(), 40);
    QTest::keyClick(button("Command1"), Qt::Key_Return); // Enter presses "OK"
    EXPECT_EQ(Survey().PointCountX.toDouble(), 11);
    // A grid set up without a warning hands the focus to the dose box Text11, ready for the first
    // point.
    EXPECT_TRUE(box("Text11")->hasFocus());
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(GridSetupTest, ScaleRatiosAndFontsFollowThePointCounts)
{
    for (const GridSetupCase &c : gridSetupCases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new survey, so a grid or unit set by an earlier case cannot leak
        // into the next one.
        InitSurvey();
        // The unit is chosen before "OK"; the survey's DoseUnit and the caption Label3 are
        // expected to copy it.
        combo("Combo1")->setCurrentText(QStringLiteral("μGy"));
        setUpGrid(c.pointsX, c.pointsY);

        const SurveyRecord &survey = Survey();
        EXPECT_TRUE(dialogs->messages.empty());
        EXPECT_EQ(survey.PointCountX.toDouble(), c.pointsX);
        EXPECT_EQ(survey.Measured.pointsX, c.pointsX);
        EXPECT_EQ(survey.Measured.pointsY, c.pointsY);
        // Meshes lie between points, so there is one fewer than the points: a case with 8 points
        // in Y expects 7.
        EXPECT_EQ(survey.MeshCountY.toDouble(), c.pointsY - 1);
        // Canvas scales are compared to 1e-4 and the stored copies to 1e-3; only the stored height
        // is checked for its Single kind, not its value.
        EXPECT_NEAR(canvas()->scaleHeight(), c.height, 1e-4);
        EXPECT_NEAR(canvas()->scaleWidth(), c.width, 1e-4);
        EXPECT_NEAR(canvas()->scaleTop(), c.top, 1e-4);
        EXPECT_NEAR(canvas()->scaleLeft(), c.left, 1e-4);
        EXPECT_EQ(survey.CanvasScaleHeight.kind(), SurveyValue::Kind::Single);
        EXPECT_NEAR(survey.CanvasScaleWidth.toDouble(), c.width, 1e-3);
        EXPECT_NEAR(survey.CanvasScaleLeft.toDouble(), c.left, 1e-3);
        EXPECT_NEAR(survey.CanvasRatioA.toDouble(), c.ratioA, 1e-4);
        EXPECT_NEAR(survey.CanvasRatioB.toDouble(), c.ratioB, 1e-4);
        EXPECT_EQ(canvas()->fontSize(), c.fontSize);
        // Label8 and the stored font stay at 14 whatever font size the case gives the canvas
        // itself.
        EXPECT_EQ(canvas()->label(QStringLiteral("Label8")).fontSize(), 14);
        EXPECT_EQ(survey.CanvasFontSize.toInt(), 14);
        EXPECT_EQ(survey.DoseUnit, QStringLiteral("μGy"));
        EXPECT_EQ(label("Label3")->text(), QStringLiteral("μGy"));

        // The dose entry is open at point (0, 0).
        EXPECT_FALSE(label("Label5")->isVisible());
        // After "OK" the count box is locked and the dose entry opens, the reverse of the refusal
        // state checked in RefusesMissingAndOutOfRangeCounts.
        EXPECT_FALSE(box("Text1")->isEnabled());
        EXPECT_TRUE(box("Text11")->isEnabled());
        EXPECT_TRUE(box("Text11")->hasFocus());
        EXPECT_EQ(box("Text9")->text(), QStringLiteral("0"));
        // EditTool moves from -1, the value of a new survey, to 0 once the grid is set up.
        EXPECT_EQ(survey.Window.EditTool.toInt(), 0);
        EXPECT_TRUE(marker().isVisible());
        // A 16 × 16 marker with left and top at -8 has its centre on the user point (0, 0).
        EXPECT_EQ(QRectF(marker().left(), marker().top(), marker().width(), marker().height()),
            QRectF(-8, -8, 16, 16));
        EXPECT_TRUE(label("Picture2")->isVisible());
    }
}

TEST_F(GridSetupTest, DrawsCrossesAndAxisCaptionsOnTheInputCanvas)
{
    setUpGrid(11, 8);
    int meshLines = 0, whiteBoxes = 0;
    std::vector<std::pair<QString, QPointF>> texts;
    for (const CanvasPrimitive &p : canvas()->primitives()) {
        if (p.kind == CanvasPrimitiveKind::Line && p.color == QColor(128, 128, 128))
            ++meshLines;
        if (p.kind == CanvasPrimitiveKind::Box && p.color == Qt::white)
            ++whiteBoxes;
        if (p.kind == CanvasPrimitiveKind::Text)
            texts.emplace_back(p.text(), p.from);
    }
    // Both counts are expected to equal columns plus rows: 11 + 8 = 19 grey lines and 19 white
    // boxes for an 11 × 8 grid.
    EXPECT_EQ(meshLines, 11 + 8);
    EXPECT_EQ(whiteBoxes, 11 + 8);

    EXPECT_EQ(canvas()->fontSize(), 12);
    EXPECT_EQ(canvas()->label(QStringLiteral("Label17")).fontSize(), 14);
    // The source's dot waits for the source; the walk's marker stands on (0, 0).
    EXPECT_FALSE(sourceDot().isVisible());
    EXPECT_TRUE(marker().isVisible());
    EXPECT_EQ(
        QRectF(marker().left(), marker().top(), marker().width(), marker().height()), QRectF(-8, -8, 16, 16));
    std::vector<std::pair<QString, QPointF>> expected;
    // axisCaptions takes the last indices, one less than the counts (10 and 7 for 11 × 8); the
    // text primitives must match those captions exactly, in order and position.
    for (const AxisCaption &caption : axisCaptions(10, 7))
        expected.emplace_back(caption.text, caption.topLeft);
    EXPECT_EQ(texts, expected);

    // What is left of the mesh: a grey cross at a grid point, white between the points.
    const QImage image = canvas()->image();
    // userToPixel turns user coordinates into image pixels, so the colours are read from the
    // rendered image rather than from the primitive list.
    const QPoint point = canvas()->userToPixel({ 300, 200 }).toPoint();
    const QPoint between = canvas()->userToPixel({ 350, 200 }).toPoint();
    EXPECT_EQ(image.pixelColor(point), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(between), QColor(Qt::white));
}

TEST_F(GridSetupTest, RefusesMissingAndOutOfRangeCounts)
{
    // The leading and trailing spaces are part of the message, because messages are compared as
    // whole strings.
    const QString rangeMessage = QStringLiteral(" 測定ポイント数が指定範囲を逸脱しています。訂正して下さい ");
    const struct {
        const char *x, *y;
        QString message;
    } cases[] = {
        { "", "5", QStringLiteral("測定ポイント数を入力して下さい。") },
        { "5", "", QStringLiteral("測定ポイント数を入力して下さい。") },
        { "26", "5", rangeMessage },
        { "5", "1", rangeMessage },
        { "abc", "5", rangeMessage },
        { " ", "5", rangeMessage },
        { "-3", "5", rangeMessage },
        { "2.5", "5", rangeMessage },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.x) + " x " + c.y);
        InitSurvey();
        dialogs->messages.clear();
        box("Text1")->setText(QString::fromUtf8(c.x));
        box("Text2")->setText(QString::fromUtf8(c.y));
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        // ASSERT stops the case when the message count is wrong, before messages[0] is read.
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, c.message);
        EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
        // A refusal leaves the window in count entry: Label5 shown, Text1 open, Text11 locked and
        // EditTool back at -1.
        EXPECT_TRUE(label("Label5")->isVisible());
        EXPECT_TRUE(box("Text1")->isEnabled());
        EXPECT_FALSE(box("Text11")->isEnabled());
        EXPECT_EQ(Survey().Window.EditTool.toInt(), -1);
    }
    // A refused count stays recorded as typed.
    EXPECT_DOUBLE_EQ(Survey().PointCountX.toDouble(), 2.5);
}

TEST_F(GridSetupTest, PressingOkAgainRedrawsAndRestartsAtTheFirstPoint)
{
    setUpGrid(3, 2);
    // Two doses on a 3-wide row leave the walk at x index 2, which the ASSERT confirms before "OK"
    // is pressed again.
    enterAll({ QStringLiteral("5"), QStringLiteral("6") });
    ASSERT_EQ(box("Text9")->text(), QStringLiteral("2"));
    // Queued for the question that the second "OK" asks; Yes lets the printed dose labels be
    // removed.
    dialogs->messageAnswers = { DialogAnswer::Yes }; // the labels may go
    QTest::mouseClick(button("Command1"), Qt::LeftButton);

    EXPECT_EQ(box("Text9")->text(), QStringLiteral("0"));
    EXPECT_EQ(box("Text10")->text(), QStringLiteral("0"));
    EXPECT_EQ(marker().left(), -8);
    // Only the axis captions are printed again; the dose labels "5" and "6" are gone.
    EXPECT_EQ(printedTexts(), (std::vector<QString> { "0", "X", "0", "Y" }));
    // Only the drawing and the walk restart; the dose stored at (1, 0), the second value typed,
    // survives.
    EXPECT_EQ(entered(1, 0), 6); // the stored values stay
}
