// "入力データ修正": the survey of the map window back in the input window.
#include "Controls.h"
#include "ReopenFixture.h"

#include "ui/Canvas.h"

#include <functional>

namespace {

// Fixture that fakes the record the map window holds after hand-off, then drives the map's
// Command20 back to the input window so that the restored input window can be checked.
class ReturnFromMapTest : public ReopenTest {
protected:
    // The record as the map window holds it after input completion of pointsX × pointsY
    // points: point counts, the grid and MeasuredDose, conditions, nothing of the layout placed.
    static void enterMapPhase(int pointsX, int pointsY)
    {
        SurveyRecord &s = Survey();
        s.PointCountX = double(pointsX);
        s.PointCountY = double(pointsY);
        // Meshes are one fewer than points along each axis: 5 points span 4 meshes, which test 183
        // expects back.
        s.MeshCountX = double(pointsX - 1);
        s.MeshCountY = double(pointsY - 1);
        // Measured is cleared to the new counts before the loop, so each case of the looping tests
        // starts from a grid of this size.
        s.Measured.clear(pointsX, pointsY);
        for (int i = 1; i <= pointsX; ++i) {
            for (int j = 1; j <= pointsY; ++j) {
                // The same value goes into both stores: MeasuredDose is indexed from 1,
                // Measured.points from 0. For i = 2, j = 3 both hold 203, which Measured.value(1,
                // 2) reads back.
                s.MeasuredDose[i][j] = 100.0 * i + j;
                s.Measured.points[i - 1][j - 1] = 100.0 * i + j;
            }
        }
        // These conditions are the values the input window must show again after the return, in
        // Text3, Combo2, Text13, Combo1 and Label3.
        s.RoomName = QStringLiteral("第1撮影室");
        s.ExposureMode = QStringLiteral("撮影モード");
        s.Phantom = QStringLiteral("PMMA");
        s.MeasureDate = QStringLiteral("03-14-2026");
        s.DoseUnit = QStringLiteral("μGy");
        // Shows up as "40" in Text15 after the return.
        s.MeshSpacingCm = 40;
        // The "source never placed" case keeps these values; the "source deleted" case writes -1
        // instead.
        s.SourceX = -1000.0;
        s.SourceY = -1000.0;
    }

    // Leaves the windows as the hand-off does (map shown, input hidden). One Yes is queued before
    // the click because the map asks its confirmation during Command20_Click.
    void returnFromMap()
    {
        input->hide();
        map->show();
        dialogs->messageAnswers = { DialogAnswer::Yes };
        map->Command20_Click();
    }
};

TEST_F(ReturnFromMapTest, SurveyComesBackAsIfJustEntered)
{
    // The scale captured right after the grid set-up is the reference: the return must rebuild the
    // input canvas with exactly the same scale.
    setUpGrid(5, 4);
    const Canvas &canvas = *inputCanvas();
    const double firstScale[]
        = { canvas.scaleHeight(), canvas.scaleWidth(), canvas.scaleTop(), canvas.scaleLeft() };

    enterMapPhase(5, 4);
    Survey().Measured.points[6][6] = 7; // a point beyond the counts stays as it is
    returnFromMap();

    // Exactly one message, the YesNo confirmation; any further message during the return fails
    // here.
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, QStringLiteral(" 入力されたデータを修正しますか？ "));
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::YesNo);

    const SurveyRecord &s = Survey();
    EXPECT_EQ(inputBox("Text1")->text(), QStringLiteral("5"));
    EXPECT_EQ(inputBox("Text2")->text(), QStringLiteral("4"));
    EXPECT_EQ(inputBox("Text15")->text(), QStringLiteral("40"));
    EXPECT_EQ(control<QComboBox>(*input, "Combo1")->currentText(), QStringLiteral("μGy"));
    EXPECT_EQ(control<QLabel>(*input, "Label3")->text(), QStringLiteral("μGy"));
    EXPECT_EQ(control<QComboBox>(*input, "Combo2")->currentText(), QStringLiteral("PMMA"));
    EXPECT_EQ(inputBox("Text3")->text(), QStringLiteral("第1撮影室"));
    EXPECT_EQ(inputBox("Text13")->text(), QStringLiteral("03-14-2026"));
    EXPECT_TRUE(control<QRadioButton>(*input, "Option13")->isChecked());
    // Every point holds a value: the walk waits at the last point.
    EXPECT_EQ(inputBox("Text9")->text(), QStringLiteral("4"));
    EXPECT_EQ(inputBox("Text10")->text(), QStringLiteral("3"));
    EXPECT_EQ(s.PointCountX.toDouble(), 5);
    EXPECT_EQ(s.PointCountY.toDouble(), 4);
    EXPECT_EQ(s.MeshCountX.toDouble(), 4);
    // Measured.value takes 0-based indices, so (4, 3) is the last point of 5 × 4, filled with 100
    // × 5 + 4 = 504.
    EXPECT_EQ(s.Measured.value(4, 3), 504);
    EXPECT_EQ(s.Measured.value(1, 2), 203);
    EXPECT_EQ(s.Measured.value(6, 6), 7);
    // One circle per point label: 5 × 4 = 20, so each point is drawn once after the return.
    EXPECT_EQ(pointLabelCount(), 20);
    const double scale[]
        = { canvas.scaleHeight(), canvas.scaleWidth(), canvas.scaleTop(), canvas.scaleLeft() };
    // The streamed k names the failing entry: 0 height, 1 width, 2 top, 3 left.
    for (int k = 0; k < 4; ++k)
        EXPECT_DOUBLE_EQ(scale[k], firstScale[k]) << k;
    // SetUp set SurveyOrigin to 0, so 1 shows that the return writes it.
    EXPECT_EQ(s.SurveyOrigin.toInt(), 1);
    EXPECT_EQ(s.Window.EditTool.toInt(), 0);

    // The grid set-up controls stay locked after the return, while the entry, layout and
    // completion controls are open.
    for (const char *locked : { "Command1", "Text1", "Text2", "Text15", "Combo1" })
        EXPECT_FALSE(control<QWidget>(*input, locked)->isEnabled()) << locked;
    for (const char *open :
        { "Command3", "Command9", "Text11", "Command13", "Command20", "Combo3", "Command23" })
        EXPECT_TRUE(control<QWidget>(*input, open)->isEnabled()) << open;
    EXPECT_TRUE(input->isVisible());
    EXPECT_FALSE(map->isVisible());
}

TEST_F(ReturnFromMapTest, AnsweringNoChangesNothing)
{
    enterMapPhase(5, 4);
    input->hide();
    map->show();
    dialogs->messageAnswers = { DialogAnswer::No };
    map->Command20_Click();
    EXPECT_EQ(Survey().PointCountX.toDouble(), 5);
    // 100 × 1 + 1 = 101 is still the value that enterMapPhase wrote at the first point.
    EXPECT_EQ(Survey().Measured.value(0, 0), 101);
    EXPECT_TRUE(map->isVisible());
    EXPECT_FALSE(input->isVisible());
}

TEST_F(ReturnFromMapTest, PlacedLayoutElementsComeBackOnTheInputCanvas)
{
    struct Case {
        const char *what;
        std::function<void(SurveyRecord &)> place;
        QString overlay;
        const char *toolButton;
        bool shown;
    };
    // Turns a pair of member pointers into a placer, so one lambda serves every element that is
    // stored as a top and a left.
    const auto box = [](SurveyValue SurveyRecord::*top, SurveyValue SurveyRecord::*left, double t, double l) {
        return [=](SurveyRecord &s) {
            s.*top = t;
            s.*left = l;
        };
    };
    // Some elements appear twice with only the position changed. Top 10, left 0 or 10, or X 10 are
    // expected to leave the overlay hidden and the button unmarked, while the other positions show
    // them.
    const Case cases[] = {
        { "source placed",
            [](SurveyRecord &s) {
                s.SourceX = 250.0;
                s.SourceY = 150.0;
            },
            "Line5", "Command13", true },
        { "source deleted",
            [](SurveyRecord &s) {
                s.SourceX = -1.0;
                s.SourceY = -1.0;
            },
            "Line5", "Command13", false },
        { "source never placed", [](SurveyRecord &) {}, "Shape1", "Command13", false },
        { "room left of the origin", box(&SurveyRecord::RoomTop, &SurveyRecord::RoomLeft, 0, -2), "Shape2",
            "Command14", true },
        { "room from the origin", box(&SurveyRecord::RoomTop, &SurveyRecord::RoomLeft, 0, 0), "Shape2",
            "Command14", false },
        { "table", box(&SurveyRecord::TableTop, &SurveyRecord::TableLeft, 40, 60), "Shape3", "Command15",
            true },
        { "table at top 10", box(&SurveyRecord::TableTop, &SurveyRecord::TableLeft, 10, 60), "Shape3",
            "Command15", false },
        { "ellipse", box(&SurveyRecord::EllipseTop, &SurveyRecord::EllipseLeft, 20, 30), "Shape4",
            "Command10", true },
        { "rectangle 2 at left 10", box(&SurveyRecord::Rect2Top, &SurveyRecord::Rect2Left, 50, 10), "Shape7",
            "Command2", false },
        { "rectangle 3", box(&SurveyRecord::Rect3Top, &SurveyRecord::Rect3Left, 50, 70), "Shape8", "Command5",
            true },
        { "text 1", box(&SurveyRecord::Note1Y, &SurveyRecord::Note1X, 40, 120), "Label8", "Command12", true },
        { "text 3 at X 10", box(&SurveyRecord::Note3Y, &SurveyRecord::Note3X, 40, 10), "Label17", "Command18",
            false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh record, so that an element placed by an earlier case
        // cannot show up in a later one.
        InitSurvey();
        enterMapPhase(5, 4);
        c.place(Survey());
        returnFromMap();
        Canvas &canvas = *inputCanvas();
        // The overlay kind is chosen by name prefix: "Label" reads a label, "Line" a line,
        // anything else a shape.
        const bool visible = c.overlay.startsWith(QLatin1String("Label"))
            ? canvas.label(c.overlay).isVisible()
            : c.overlay.startsWith(QLatin1String("Line")) ? canvas.line(c.overlay).isVisible()
                                                          : canvas.shape(c.overlay).isVisible();
        EXPECT_EQ(visible, c.shown);
        // The button of a placed element shows that it exists; an absent one keeps its colour.
        EXPECT_EQ(buttonColor(inputButton(c.toolButton)) == buttonFaceColor(), c.shown);
    }
    // The source dot stands on the source, the cross around it.
    const OverlayShape &dot = inputCanvas()->shape(QStringLiteral("Shape1"));
    // dot was taken before this return and is read after it, so the test expects the return to
    // update that same Shape1.
    InitSurvey();
    enterMapPhase(5, 4);
    Survey().SourceX = 250.0;
    Survey().SourceY = 150.0;
    returnFromMap();
    EXPECT_TRUE(dot.isVisible());
    // The source is at (250, 150) and the dot's corner at (242, 142): 8 less on each side, the
    // same offset as the 16 × 16 dot at (142, 112) around (150, 120) in the completion tests.
    EXPECT_EQ(dot.left(), 242);
    EXPECT_EQ(dot.top(), 142);
    // The cross's arm starts 15 above the source: 150 − 15 = 135.
    EXPECT_EQ(inputCanvas()->line(QStringLiteral("Line6")).y1(), 135);
}

// The record's font size is set to 14 before each return and must stay 14. Only the input canvas
// and its Label8 get the smaller size for denser grids.
TEST_F(ReturnFromMapTest, DenserGridsGetSmallerFonts)
{
    struct Case {
        int pointsX, pointsY;
        double font;
    };
    for (const Case &c : { Case { 5, 4, 14 }, Case { 3, 17, 12 }, Case { 22, 4, 10 } }) {
        // Tags each case as 100 × X + Y, e.g. 3 × 17 becomes 317 and 22 × 4 becomes 2204.
        SCOPED_TRACE(c.pointsX * 100 + c.pointsY);
        InitSurvey();
        enterMapPhase(c.pointsX, c.pointsY);
        Survey().CanvasFontSize = 14;
        returnFromMap();
        EXPECT_EQ(inputCanvas()->fontSize(), c.font);
        EXPECT_EQ(inputCanvas()->label(QStringLiteral("Label8")).fontSize(), c.font);
        EXPECT_EQ(Survey().CanvasFontSize.toDouble(), 14);
    }
}

} // namespace
