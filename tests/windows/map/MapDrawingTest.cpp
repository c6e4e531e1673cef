// The shared drawing procedures on the map canvas and the print page: layout, mesh, legend,
// and one level as curve or band.
#include "Controls.h"
#include "MapTestSupport.h"

#include "MapWindowDrawing.h"
#include "ui/Canvas.h"
#include "windows/map/Form10.h"

#include <QLineEdit>

namespace {

const QColor Grey(128, 128, 128);

std::vector<const CanvasPrimitive *> ofKind(const CanvasPicture &canvas, CanvasPrimitiveKind kind)
{
    std::vector<const CanvasPrimitive *> found;
    for (const CanvasPrimitive &p : canvas.primitives())
        if (p.kind == kind)
            found.push_back(&p);
    return found;
}

class MapDrawingTest : public MapWindowTest {
protected:
    CanvasPicture &map() { return control<Canvas>(Form5::instance(), "Picture1")->picture(); }
    CanvasPicture &page() { return Form10::instance().page().picture(); }
};

TEST_F(MapDrawingTest, LayoutDrawsMeshAndLegendOnBothCanvases)
{
    setUpSurvey(11, 8, 1, 100); // 10 × 7 mesh intervals
    SurveyRecord &r = Survey();
    r.CanvasScaleLeft = -100.0;
    r.CanvasScaleTop = -80.0;
    r.CanvasScaleWidth = 1200.0;
    r.CanvasScaleHeight = 900.0;
    r.MeshSpacingCm = 100;
    DrawMapLayout();

    // Both canvases: the mesh once; the map canvas then its colour strip of eleven boxes and the
    // dose unit along its lower edge, as it always looked.
    for (CanvasPicture *canvas : { &map(), &page() }) {
        const std::vector<CanvasPrimitive> &drawn = canvas->primitives();
        ASSERT_GT(drawn.size(), 11u + 8u);
        for (int i = 0; i <= 10; ++i) {
            const CanvasPrimitive &line = drawn[std::size_t(i)];
            EXPECT_EQ(line.kind, CanvasPrimitiveKind::Line);
            EXPECT_EQ(line.from, QPointF(100.0 * i, -20));
            EXPECT_EQ(line.to, QPointF(100.0 * i, 750));
            EXPECT_EQ(line.color, Grey);
            EXPECT_EQ(line.lineWidth, 1);
        }
        for (int j = 0; j <= 7; ++j) {
            const CanvasPrimitive &line = drawn[std::size_t(11 + j)];
            EXPECT_EQ(line.from, QPointF(-20, 100.0 * j));
            EXPECT_EQ(line.to, QPointF(1050, 100.0 * j));
        }
    }
    const std::vector<CanvasPrimitive> &drawn = map().primitives();
    const double bottom = -80.0 + 900;
    const QColor firstAndLast[] = { QColor(255, 0, 255), QColor(200, 200, 200) };
    for (int k = 1; k <= 11; ++k) {
        const CanvasPrimitive &box = drawn[std::size_t(18 + k)];
        EXPECT_EQ(box.kind, CanvasPrimitiveKind::Box);
        EXPECT_EQ(box.from, QPointF(-100 + 100.0 * (k - 1), bottom - 12)) << k;
        EXPECT_EQ(box.to, QPointF(-100 + 100.0 * k, bottom)) << k;
        if (k == 1 || k == 11) {
            EXPECT_EQ(box.color, firstAndLast[k == 11]);
        }
    }
    const CanvasPrimitive &unit = drawn[11 + 8 + 11];
    EXPECT_EQ(unit.text(), QStringLiteral("μSv/h"));
    EXPECT_EQ(unit.from, QPointF(1000, bottom - 12 - 22.5));
    EXPECT_EQ(ofKind(map(), CanvasPrimitiveKind::Line).size(), 19u);
    EXPECT_EQ(map().primitives().back().kind, CanvasPrimitiveKind::Text);
    EXPECT_EQ(ofKind(map(), CanvasPrimitiveKind::Box).size(), 11u);
    EXPECT_EQ(map().scaleWidth(), 1200);

    // The page moves its map inward for the distances along its top and left edges (after the
    // mesh) and the colour strip under it, which has no swatch before a level is drawn.
    EXPECT_LT(page().scaleTop(), -80);
    EXPECT_LT(page().scaleLeft(), -100);
    QStringList distances;
    for (std::size_t k = 19; k < page().primitives().size(); ++k)
        if (page().primitives()[k].kind == CanvasPrimitiveKind::Text)
            distances << page().primitives()[k].text();
    EXPECT_TRUE(distances.contains(QStringLiteral("cm")));
    EXPECT_TRUE(distances.contains(QStringLiteral("1000"))) << "10 meshes of 100 cm";
    EXPECT_EQ(ofKind(page(), CanvasPrimitiveKind::Box).size(), 0u);
    EXPECT_TRUE(page().annotations().empty());
}

TEST_F(MapDrawingTest, LayoutElementsArePlacedAndUnplacedOnesHidden)
{
    struct Case {
        const char *name;
        double ellipseTop, ellipseLeft, rectTop, rectLeft, rectWidth;
        bool ellipseShown, rectShown;
    };
    const Case cases[] = {
        { "never placed", 20, 10, 10, 10, 10, false, false },
        { "placed", 20, 11, 10, 40, 30, true, true },
        { "deleted: all numbers 0", 0, 0, 0, 0, 0, true, true },
        { "ellipse top 20 and left 10 exactly", 20, 10, 10.5, 10, 10, false, true },
    };
    setUpSurvey(5, 5, 1, 100);
    SurveyRecord &r = Survey();
    r.SourceX = -1.0;
    r.SourceY = -1.0;
    r.TableTop = 10;
    r.TableLeft = 10;
    r.TableWidth = 10;
    r.TableHeight = 10;
    r.Note2X = 120.0;
    r.Note2Y = 30.0;
    r.Note2Text = QString();
    // A marker of another size on the page (as an earlier layout editor left it) is replaced.
    page().line(QStringLiteral("Line5")).setPoints(0, 0, 50, 0);
    page().shape(QStringLiteral("Shape1")).setBounds(0, 0, 20, 20);

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        r.EllipseTop = c.ellipseTop;
        r.EllipseLeft = c.ellipseLeft;
        r.EllipseWidth = c.rectWidth;
        r.EllipseHeight = c.rectWidth;
        r.Rect2Top = c.rectTop;
        r.Rect2Left = c.rectLeft;
        r.Rect2Width = c.rectWidth;
        r.Rect2Height = c.rectWidth;
        DrawMapLayout();
        for (CanvasPicture *canvas : { &map(), &page() }) {
            EXPECT_EQ(canvas->shape(QStringLiteral("Shape4")).isVisible(), c.ellipseShown);
            EXPECT_EQ(canvas->shape(QStringLiteral("Shape7")).isVisible(), c.rectShown);
            EXPECT_EQ(canvas->shape(QStringLiteral("Shape7")).left(), c.rectLeft);
            EXPECT_EQ(canvas->shape(QStringLiteral("Shape7")).width(), c.rectWidth);
            EXPECT_TRUE(canvas->shape(QStringLiteral("Shape3")).isVisible());
            EXPECT_TRUE(canvas->shape(QStringLiteral("Shape1")).isVisible());
            const OverlayLabel &note = canvas->label(QStringLiteral("Label16"));
            EXPECT_TRUE(note.isVisible());
            EXPECT_EQ(QPointF(note.left(), note.top()), QPointF(120, 30));
        }
    }
    // A deleted source is still shown, centred on (−1, −1), at the standard size on the map and
    // the page alike, whatever size the page's marker had before.
    for (CanvasPicture *canvas : { &map(), &page() }) {
        const OverlayLine &cross = canvas->line(QStringLiteral("Line5"));
        EXPECT_EQ(QLineF(cross.x1(), cross.y1(), cross.x2(), cross.y2()), QLineF(-16, -1, 14, -1));
        const OverlayShape &dot = canvas->shape(QStringLiteral("Shape1"));
        EXPECT_EQ(QRectF(dot.left(), dot.top(), dot.width(), dot.height()), QRectF(-9, -9, 16, 16));
    }
    // Colours differ between screen and paper.
    EXPECT_EQ(map().shape(QStringLiteral("Shape3")).borderColor(), QColor(64, 64, 64));
    EXPECT_EQ(page().shape(QStringLiteral("Shape3")).borderWidth(), 3);
}

class LevelDrawingTest : public MapDrawingTest {
protected:
    void SetUp() override
    {
        MapDrawingTest::SetUp();
        setUpSurvey(2, 2, 0, 20); // one mesh interval: DoseGrid 0…10, FineGrid 0…100
        DrawMapLayout();
        SurveyRecord &r = Survey();
        // A diamond of values 10 − 2·distance around refined point (5, 5).
        for (int x = 0; x <= 10; ++x)
            for (int y = 0; y <= 10; ++y)
                r.DoseGrid(0, x, y) = 10 - 2 * (std::abs(x - 5) + std::abs(y - 5));
        map().clear();
        page().clear();
    }

    static void expectMeshAtEnd(const CanvasPicture &canvas, bool expected)
    {
        const CanvasPrimitive &last = canvas.primitives().back();
        EXPECT_EQ(last.kind == CanvasPrimitiveKind::Line && last.color == Grey, expected);
    }

    LevelStroke stroke { 2, 5.0, QColor(255, 0, 0) };
};

// The texts of the page's colour strip, in drawing order.
QStringList pageStripTexts(const CanvasPicture &page)
{
    QStringList texts;
    for (const CanvasPrimitive &p : page.annotations())
        if (p.kind == CanvasPrimitiveKind::Text)
            texts << p.text();
    return texts;
}

TEST_F(LevelDrawingTest, CurveGoesToBothCanvasesWithTheLegendLabelAndTheMeshOverIt)
{
    DrawLevel(stroke);
    // The map canvas writes the level in its cell of its strip.
    const CanvasPrimitive &label = map().primitives().front();
    EXPECT_EQ(label.kind, CanvasPrimitiveKind::Text);
    EXPECT_EQ(label.text(), QStringLiteral("5"));
    EXPECT_EQ(label.from.x(), -100 + 300.0 / 12 + 5);
    // The number's line ends just above its colour box (the box's top is 4 units above the
    // bottom), never on it.
    const double boxTop = -100 + 300 - 300 / 75.0;
    map().setFontSize(label.detail->fontSize);
    const double labelBottom = label.from.y() + map().textSize(label.text()).height();
    EXPECT_LE(labelBottom, boxTop);
    EXPECT_GE(labelBottom, boxTop - 300 / 100.0);
    // The page's strip: the level's swatch, the white one below it, the unit.
    EXPECT_EQ(pageStripTexts(page()), QStringList({ "5", "< 5", "μSv/h" }));
    for (CanvasPicture *canvas : { &map(), &page() }) {
        const auto lines = ofKind(*canvas, CanvasPrimitiveKind::Line);
        const auto red = std::count_if(lines.begin(), lines.end(),
            [](const CanvasPrimitive *p) { return p->color == QColor(255, 0, 0) && p->lineWidth == 2; });
        EXPECT_EQ(red, 32);
        expectMeshAtEnd(*canvas, true);
    }
    // Same segments, same order on both.
    const auto curveOf = [](CanvasPicture &canvas) {
        std::vector<QLineF> curve;
        for (const CanvasPrimitive *p : ofKind(canvas, CanvasPrimitiveKind::Line))
            if (p->color == QColor(255, 0, 0))
                curve.emplace_back(p->from, p->to);
        return curve;
    };
    EXPECT_EQ(curveOf(map()), curveOf(page()));
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(LevelDrawingTest, LevelAboveEveryValueOnlyPrintsItsLabel)
{
    DrawLevel(LevelStroke::of(11, 15.0));
    ASSERT_EQ(map().primitives().size(), 1u);
    EXPECT_EQ(map().primitives()[0].text(), QStringLiteral("15"));
    EXPECT_EQ(map().primitives()[0].from.x(), -100 + 10 * 300.0 / 12 + 5);
    // The page adds the level's row to the legend of its sheet (its colour and value) and its
    // swatch to the strip.
    const std::vector<CanvasPrimitive> &drawn = page().primitives();
    const auto row = std::find_if(drawn.begin(), drawn.end(), [](const CanvasPrimitive &p) {
        return p.kind == CanvasPrimitiveKind::Text && p.text() == "15 μSv/h";
    });
    ASSERT_NE(row, drawn.begin());
    ASSERT_NE(row, drawn.end());
    EXPECT_EQ(std::prev(row)->color, QColor(200, 200, 200));
    EXPECT_EQ(pageStripTexts(page()), QStringList({ "15", "< 15", "μSv/h" }));
}

TEST_F(LevelDrawingTest, EqualValuesLeaveThePartialCurveWithoutMeshAndTheLevelButtonWarns)
{
    // Columns 0…4 as in the diamond; column 6 moves the boundary up by two rows, across a value
    // equal to that of column 5.
    SurveyRecord &r = Survey();
    for (int y = 0; y <= 10; ++y) {
        r.DoseGrid(0, 5, y) = y >= 6 ? 8.0 : 1.0;
        r.DoseGrid(0, 6, y) = (y == 4 || y >= 6) ? 8.0 : 1.0;
    }
    EXPECT_EQ(DrawLevel(stroke), LevelDrawStatus::CurveIncomplete);
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_FALSE(ofKind(map(), CanvasPrimitiveKind::Line).empty());
    expectMeshAtEnd(map(), false);
    expectMeshAtEnd(page(), false);

    // The level button turns the outcome into its warning.
    Form5 &form = Form5::instance();
    control<QLineEdit>(form, "Text16")->setText(QStringLiteral("5"));
    form.Command2_Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, QStringLiteral("この等線量曲線は正しく描けません。"));
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
}

TEST_F(LevelDrawingTest, FillPaintsTheBandBetweenThisLevelAndTheNearestDrawnAboveIt)
{
    SurveyRecord &r = Survey();
    r.Window.DisplayStyle = 1;
    for (int x = 0; x <= 100; ++x)
        for (int y = 0; y <= 100; ++y)
            r.FineGrid(x, y) = x / 5.0; // 0 … 20 from left to right
    DrawLevel(LevelStroke::of(2, 8.0, 16.0)); // band 8 … 16: x = 40 … 80
    // The map gets the band as one vector region.
    ASSERT_EQ(ofKind(map(), CanvasPrimitiveKind::Region).size(), 1u);
    for (CanvasPicture *canvas : { &map() }) {
        expectMeshAtEnd(*canvas, true);
        const QImage image = canvas->image();
        auto at = [&](double x, double y) {
            return image.pixelColor(canvas->userToPixel({ x, y }).toPoint());
        };
        EXPECT_EQ(at(60, 50), QColor(255, 0, 0));
        EXPECT_EQ(at(41, 30), QColor(255, 0, 0));
        EXPECT_NE(at(30, 50), QColor(255, 0, 0));
        EXPECT_NE(at(90, 50), QColor(255, 0, 0));
    }

    // No level drawn above: everything from the level up, the mesh still redrawn.
    map().clear();
    page().clear();
    DrawLevel(LevelStroke::of(2, 8.0));
    const QImage image = map().image();
    const auto at = [&](double x, double y) {
        return image.pixelColor(map().userToPixel({ x, y }).toPoint());
    };
    EXPECT_EQ(at(90, 50), levelColor(2));
    EXPECT_NE(at(30, 50), levelColor(2));
    expectMeshAtEnd(map(), true);
    // The page, drawn from the levels as they now are, shows the same figure.
    ASSERT_EQ(ofKind(page(), CanvasPrimitiveKind::Region).size(), 1u);
    EXPECT_EQ(ofKind(map(), CanvasPrimitiveKind::Region)[0]->detail->rings,
        ofKind(page(), CanvasPrimitiveKind::Region)[0]->detail->rings);
}

TEST_F(LevelDrawingTest, RepairMarksCrossingsWithSmallSquaresOnBothCanvasesThenTheMesh)
{
    // High left of x = 50 in every row: two markers per row (x = 50 and 51, both reaching left),
    // none in the columns. With 2 points per axis the squares are 0.1 units wide.
    SurveyRecord &r = Survey();
    for (int x = 0; x <= 100; ++x)
        for (int y = 0; y <= 100; ++y)
            r.FineGrid(x, y) = x <= 50 ? 9.0 : 1.0;
    // The markers belong to a level drawn (the page draws them with it).
    r.Window.DisplayStyle = 0;
    DrawLevel(stroke);
    map().clear();
    RepairCurveBreaks(stroke);
    for (CanvasPicture *canvas : { &map(), &page() }) {
        auto boxes = ofKind(*canvas, CanvasPrimitiveKind::Box);
        // The page's legend and strip have swatches of their own.
        boxes.erase(
            std::remove_if(boxes.begin(), boxes.end(),
                [](const CanvasPrimitive *box) { return std::abs(box->to.x() - box->from.x()) > 0.2; }),
            boxes.end());
        ASSERT_EQ(boxes.size(), 2u * 101u);
        for (const CanvasPrimitive *box : boxes) {
            EXPECT_TRUE(box->from.x() == 50 || box->from.x() == 51);
            EXPECT_NEAR(box->to.x(), box->from.x() - 0.1, 1e-12);
            EXPECT_NEAR(box->to.y(), box->from.y() + 0.1, 1e-12);
            EXPECT_EQ(box->color, QColor(255, 0, 0));
        }
        expectMeshAtEnd(*canvas, true);
    }
}

} // namespace
