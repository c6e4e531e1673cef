// The layout editor of step ②: tools, clicks on the input canvas, delete, readout and the end
// of the step.
#include "InputWindowFixture.h"

#include <QLabel>

#include <array>

using LayoutEditorTest = InputWindowTest;

namespace {

// Collects left, top, width and height into one QRectF so that a single EXPECT compares all four.
QRectF boundsOf(const OverlayShape &shape)
{
    return { shape.left(), shape.top(), shape.width(), shape.height() };
}

// One mouse press on the input canvas, in user coordinates, replayed through the canvas's
// mouseDown signal.
struct Click {
    Qt::MouseButton button;
    double x, y;
};

} // namespace

TEST_F(LayoutEditorTest, BoxToolsPlaceDefaultsAndFollowClicks)
{
    const struct {
        const char *name;
        const char *tool;
        const char *shape;
        std::vector<Click> clicks;
        // Member pointers let one loop read each element's four fields; note the order top, left,
        // width, height, while QRectF takes left first.
        std::array<SurveyValue SurveyRecord::*, 4> fields; // top, left, width, height
        QRectF stored;
        // Only the room is drawn 2 units left of and above its stored place, e.g. stored (0, 0)
        // gives an outline at (-2, -2); the other shapes are drawn where they are stored.
        QRectF outline; // as drawn
    } cases[] = {
        { "room_default", "Command14", "Shape2", {},
            { &SurveyRecord::RoomTop, &SurveyRecord::RoomLeft, &SurveyRecord::RoomWidth,
                &SurveyRecord::RoomHeight },
            { 0, 0, 1100, 800 }, { -2, -2, 1100, 800 } },
        { "room_corners", "Command14", "Shape2",
            { { Qt::LeftButton, 100, 50 }, { Qt::RightButton, 500, 300 } },
            { &SurveyRecord::RoomTop, &SurveyRecord::RoomLeft, &SurveyRecord::RoomWidth,
                &SurveyRecord::RoomHeight },
            { 100, 50, 404, 254 }, { 98, 48, 404, 254 } },
        { "table_default", "Command15", "Shape3", {},
            { &SurveyRecord::TableTop, &SurveyRecord::TableLeft, &SurveyRecord::TableWidth,
                &SurveyRecord::TableHeight },
            { 0, 0, 200, 80 }, { 0, 0, 200, 80 } },
        { "rectangle_click_left_of_its_edge", "Command11", "Shape5",
            { { Qt::LeftButton, 300, 200 }, { Qt::RightButton, 250, 400 } },
            { &SurveyRecord::Rect1Top, &SurveyRecord::Rect1Left, &SurveyRecord::Rect1Width,
                &SurveyRecord::Rect1Height },
            { 300, 200, 100, 200 }, { 300, 200, 100, 200 } },
        { "rectangle3_middle_button", "Command5", "Shape8", { { Qt::MiddleButton, 95, 145 } },
            { &SurveyRecord::Rect3Top, &SurveyRecord::Rect3Left, &SurveyRecord::Rect3Width,
                &SurveyRecord::Rect3Height },
            { -5, -5, 100, 150 }, { -5, -5, 100, 150 } },
        { "ellipse_centre", "Command10", "Shape4", { { Qt::LeftButton, 300, 200 } },
            { &SurveyRecord::EllipseTop, &SurveyRecord::EllipseLeft, &SurveyRecord::EllipseWidth,
                &SurveyRecord::EllipseHeight },
            { 250, 175, 100, 50 }, { 250, 175, 100, 50 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        InitSurvey();
        enterLayoutStep(11, 8);
        // Pressing the tool button alone places the element's defaults, as the cases with no
        // clicks show (room 1100 × 800, table 200 × 80).
        QTest::mouseClick(button(c.tool), Qt::LeftButton);
        for (const Click &click : c.clicks)
            emit canvas()->mouseDown(click.button, QPointF(click.x, click.y));

        const SurveyRecord &survey = Survey();
        // fields[1] (left) becomes x and fields[0] (top) becomes y, matching the stored rectangles
        // in the table.
        EXPECT_EQ(QRectF((survey.*c.fields[1]).toDouble(), (survey.*c.fields[0]).toDouble(),
                      (survey.*c.fields[2]).toDouble(), (survey.*c.fields[3]).toDouble()),
            c.stored);
        const OverlayShape &shape = canvas()->shape(QString::fromLatin1(c.shape));
        EXPECT_TRUE(shape.isVisible());
        EXPECT_EQ(boundsOf(shape), c.outline);
        // Once the element is placed, the tool's button face is back at buttonFaceColor.
        EXPECT_EQ(button(c.tool)->palette().button().color(), buttonFaceColor());
    }
}

TEST_F(LayoutEditorTest, SourceTakesTheClickAsItIs)
{
    enterLayoutStep(3, 3);
    QTest::mouseClick(button("Command13"), Qt::LeftButton);
    // Choosing the tool alone leaves SourceX at 0 until the canvas is clicked.
    EXPECT_EQ(Survey().SourceX.toDouble(), 0);
    emit canvas()->mouseDown(Qt::RightButton, QPointF(412.5, 37.25));
    EXPECT_EQ(Survey().SourceX, SurveyValue(412.5f));
    EXPECT_EQ(Survey().SourceY, SurveyValue(37.25f));
    // The dot sits 8 up and left of the click (412.5 − 8 = 404.5, 37.25 − 8 = 29.25), and the
    // cross arms reach 15 to each side, 397.5 to 427.5 across and 22.25 to 52.25 down.
    EXPECT_EQ(sourceDot().left(), 404.5);
    EXPECT_EQ(sourceDot().top(), 29.25);
    const OverlayLine &across = canvas()->line(QStringLiteral("Line5"));
    EXPECT_EQ(QLineF(across.x1(), across.y1(), across.x2(), across.y2()), QLineF(397.5, 37.25, 427.5, 37.25));
    const OverlayLine &down = canvas()->line(QStringLiteral("Line6"));
    EXPECT_EQ(QLineF(down.x1(), down.y1(), down.x2(), down.y2()), QLineF(412.5, 22.25, 412.5, 52.25));
    EXPECT_TRUE(down.isVisible());
}

TEST_F(LayoutEditorTest, TextStringIsAskedForThenPlacedByAClick)
{
    enterLayoutStep(3, 3);
    // The queued answer is what the text prompt returns when Command12 is pressed.
    dialogs->inputAnswers = { QStringLiteral("入口") };
    QTest::mouseClick(button("Command12"), Qt::LeftButton);
    ASSERT_EQ(dialogs->inputs.size(), 1u);
    EXPECT_EQ(dialogs->inputs[0].prompt, QStringLiteral("文字列を入力してください"));
    EXPECT_EQ(dialogs->inputs[0].title, programTitle());
    emit canvas()->mouseDown(Qt::LeftButton, QPointF(640, 880));
    EXPECT_EQ(Survey().Note1Text, QStringLiteral("入口"));
    EXPECT_EQ(Survey().Note1X.toDouble(), 640);
    EXPECT_EQ(Survey().Note1Y.toDouble(), 880);
    const OverlayLabel &label = canvas()->label(QStringLiteral("Label8"));
    EXPECT_EQ(label.text(), QStringLiteral("入口"));
    EXPECT_EQ(QPointF(label.left(), label.top()), QPointF(640, 880));
    EXPECT_TRUE(label.isVisible());

    // Pressed again and cancelled: the text stays and the tool is chosen all the same.
    Survey().Window.EditTool = Form1::NoTool;
    QTest::mouseClick(button("Command12"), Qt::LeftButton);
    // The second prompt proposes the text already placed.
    EXPECT_EQ(dialogs->inputs.at(1).proposed, QStringLiteral("入口"));
    EXPECT_EQ(Survey().Note1Text, QStringLiteral("入口"));
    EXPECT_EQ(Survey().Window.EditTool.toInt(), Form1::Note1Tool);
}

TEST_F(LayoutEditorTest, DeleteRemovesTheCurrentElement)
{
    enterLayoutStep(3, 3);
    QTest::mouseClick(button("Command15"), Qt::LeftButton);
    // Delete acts on the current tool, here the table: shape hidden with zero bounds, fields
    // zeroed, button face 255, 255, 192 and no tool left, so a later click places nothing.
    QTest::mouseClick(button("Command16"), Qt::LeftButton);
    const OverlayShape &table = canvas()->shape(QStringLiteral("Shape3"));
    EXPECT_FALSE(table.isVisible());
    EXPECT_EQ(boundsOf(table), QRectF(0, 0, 0, 0));
    EXPECT_EQ(Survey().TableWidth.toDouble(), 0);
    EXPECT_EQ(Survey().TableTop.toDouble(), 0);
    EXPECT_EQ(button("Command15")->palette().button().color(), QColor(255, 255, 192));
    EXPECT_EQ(Survey().Window.EditTool.toInt(), Form1::NoTool);
    emit canvas()->mouseDown(Qt::LeftButton, QPointF(300, 300));
    EXPECT_EQ(Survey().TableTop.toDouble(), 0);

    // The source: back to (−1, −1), hidden.
    QTest::mouseClick(button("Command13"), Qt::LeftButton);
    // Deleting the source sets SourceX to -1 and hides its cross.
    QTest::mouseClick(button("Command16"), Qt::LeftButton);
    EXPECT_EQ(Survey().SourceX.toDouble(), -1);
    EXPECT_FALSE(canvas()->line(QStringLiteral("Line6")).isVisible());
}

TEST_F(LayoutEditorTest, ReadoutShowsCentimetresFromTheFirstPoint)
{
    enterLayoutStep(3, 3);
    emit canvas()->mouseMoved(QPointF(124, -30));
    // Canvas (124, -30) reads as 62 and -15 cm, half the user coordinates at this grid.
    EXPECT_EQ(box("Text12")->text(), QStringLiteral("62"));
    EXPECT_EQ(box("Text17")->text(), QStringLiteral("-15"));
}

TEST_F(LayoutEditorTest, EndOfStepOpensTheConditions)
{
    enterLayoutStep(3, 3);
    QTest::mouseClick(button("Command14"), Qt::LeftButton);
    // No is queued for the first press, so the question is asked and the step stays open with
    // RoomTool current and Text3 still locked.
    dialogs->messageAnswers = { DialogAnswer::No };
    QTest::mouseClick(button("Command20"), Qt::LeftButton);
    ASSERT_EQ(dialogs->messageTexts(),
        std::vector<QString> { QStringLiteral("　配置図の設定を完了していいですか？　") });
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::YesNo);
    EXPECT_EQ(Survey().Window.EditTool.toInt(), Form1::RoomTool);
    EXPECT_FALSE(box("Text3")->isEnabled());

    QTest::mouseClick(button("Command20"), Qt::LeftButton); // Yes
    EXPECT_EQ(Survey().Window.EditTool.toInt(), Form1::NoTool);
    EXPECT_FALSE(button("Command14")->isEnabled());
    EXPECT_FALSE(box("Text12")->isVisible());
    // The mesh spacing stays beside its caption "メッシュ間隔 … cm".
    EXPECT_TRUE(box("Text15")->isVisible());
    EXPECT_EQ(box("Text15")->text(), QStringLiteral("50"));
    EXPECT_TRUE(label("Label37")->isVisible());
    EXPECT_TRUE(label("Picture5")->isVisible());
    EXPECT_TRUE(button("Command23")->isEnabled());
    EXPECT_TRUE(box("Text3")->hasFocus());

    // No tool is current any more: delete removes nothing.
    QTest::mouseClick(button("Command16"), Qt::LeftButton);
    EXPECT_TRUE(canvas()->shape(QStringLiteral("Shape2")).isVisible());
}

TEST_F(LayoutEditorTest, RefilledSurveyKeepsTheToolsInStepThree)
{
    enterLayoutStep(3, 3);
    // SurveyOrigin 1 marks a refilled survey; ending the step then keeps the tools, the readout
    // and Text3 all usable.
    Survey().SurveyOrigin = 1;
    QTest::mouseClick(button("Command20"), Qt::LeftButton);
    EXPECT_TRUE(button("Command14")->isEnabled());
    EXPECT_TRUE(box("Text12")->isVisible());
    EXPECT_TRUE(box("Text3")->isEnabled());
}
