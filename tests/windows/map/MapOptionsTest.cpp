// The map options "数値ラベル", "測定値表示" and "連続曲線": what each adds to both canvases, their
// check boxes, and the curves of today when all are off.
#include "Controls.h"
#include "MapTestSupport.h"

#include "MapWindowDrawing.h"
#include "drawing/ContinuousIsoline.h"
#include "drawing/CurveLabels.h"
#include "model/NumberPattern.h"
#include "model/SignificantText.h"
#include "model/SurveyGrids.h"
#include "scene/PageAnnotations.h"
#include "ui/Canvas.h"
#include "windows/map/Form10.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <QLineF>

#include <cmath>
#include <map>

namespace {

constexpr int Points = 5; // factor-100 grid 0 … 400
constexpr int Last = 100 * (Points - 1);

std::vector<const CanvasPrimitive *> ofKind(
    const std::vector<CanvasPrimitive> &drawn, CanvasPrimitiveKind kind)
{
    std::vector<const CanvasPrimitive *> found;
    for (const CanvasPrimitive &p : drawn)
        if (p.kind == kind)
            found.push_back(&p);
    return found;
}

// The page's colour strip and its legend row of the area below the lowest level, drawn anew as
// levels are added.
bool isPageKey(const CanvasPrimitive &p)
{
    return p.group == PageAnnotationGroup::ColourStrip || p.group == PageAnnotationGroup::LegendBelow;
}

bool onEdge(QPointF p)
{
    return p.x() == 0 || p.y() == 0 || p.x() == Last || p.y() == Last;
}

class MapOptionsTest : public MapWindowTest {
protected:
    void SetUp() override
    {
        MapWindowTest::SetUp();
        setUpSurvey(Points, Points, 1, 1000);
        SurveyRecord &r = Survey();
        // Two sources with a saddle between them, and a refined grid that matches.
        for (int x = 0; x <= Last; ++x)
            for (int y = 0; y <= Last; ++y)
                r.FineGrid(x, y) = dose(x, y);
        for (int x = 0; x <= 10 * (Points - 1); ++x)
            for (int y = 0; y <= 10 * (Points - 1); ++y)
                r.DoseGrid(0, x, y) = dose(10 * x, 10 * y);
        for (int i = 1; i <= Points; ++i)
            for (int j = 1; j <= Points; ++j)
                r.MeasuredDose[i][j] = dose(100 * (i - 1), 100 * (j - 1));
        r.Note1X = 180.0;
        r.Note1Y = 60.0;
        r.Note1Text = QStringLiteral("検査台");
        DrawMapLayout();
    }

    static double dose(double x, double y)
    {
        const auto source = [](double dx, double dy) { return 900.0 / (1 + (dx * dx + dy * dy) / 3000.0); };
        return source(x - 130, y - 200) + source(x - 270, y - 210);
    }

    static void drawLevel(double value, int index)
    {
        Survey().LevelValues[index] = value;
        DrawLevel({ index, value, QColor(255, 0, 0) });
    }

    static void setOptions(bool labels, bool points, bool continuous)
    {
        MapPageOptions options;
        options.labels = labels;
        options.points = points;
        options.continuous = continuous;
        Form5::instance().setPageOptions(options);
    }

    static std::vector<QPolygonF> curvesOf(double level)
    {
        return traceContinuousIsolines(fineGridView(Survey()), Last, Last, level);
    }

    Canvas &map() { return *control<Canvas>(Form5::instance(), "Picture1"); }
    CanvasPicture &page() { return Form10::instance().page().picture(); }
};

TEST_F(MapOptionsTest, SwitchingContinuousOrLabelsRedrawsTheDrawnLevelsAtOnce)
{
    Form5 &form = Form5::instance();
    setOptions(false, false, false);
    form.setLevelTexts({ QStringLiteral("300"), QStringLiteral("100") });
    form.drawLevel(1);
    form.drawLevel(2);
    const auto shows = [this](CanvasPrimitiveKind kind, bool annotation) {
        for (CanvasPicture *canvas : { &map().picture(), &page() })
            if (ofKind(annotation ? canvas->annotations() : canvas->primitives(), kind).empty())
                return false;
        return true;
    };
    EXPECT_FALSE(shows(CanvasPrimitiveKind::Polyline, false));
    setOptions(false, false, true);
    EXPECT_TRUE(shows(CanvasPrimitiveKind::Polyline, false));
    EXPECT_EQ(ofKind(page().primitives(), CanvasPrimitiveKind::Polyline).size(),
        curvesOf(300).size() + curvesOf(100).size());
    setOptions(true, false, true);
    EXPECT_TRUE(shows(CanvasPrimitiveKind::HaloText, true));
    // Back to the trace without labels: neither continuous curves nor labels stay.
    setOptions(false, false, false);
    for (CanvasPicture *canvas : { &map().picture(), &page() }) {
        EXPECT_TRUE(ofKind(canvas->primitives(), CanvasPrimitiveKind::Polyline).empty());
        EXPECT_TRUE(ofKind(canvas->annotations(), CanvasPrimitiveKind::HaloText).empty());
    }
}

TEST_F(MapOptionsTest, OptionsOffDrawTheCurvesOfTodayAndNothingAbove)
{
    drawLevel(300, 2);
    const std::vector<CanvasPrimitive> today = page().primitives();
    ASSERT_FALSE(ofKind(today, CanvasPrimitiveKind::Line).empty());

    // On and off again: the same primitives, no annotations, no polylines.
    setOptions(true, true, true);
    setOptions(false, false, false);
    DrawMapLayout();
    drawLevel(300, 2);
    for (CanvasPicture *canvas : { &map().picture(), &page() }) {
        // The page's colour strip and legend row lie above its image; nothing else does.
        EXPECT_TRUE(std::all_of(canvas->annotations().begin(), canvas->annotations().end(),
            [canvas, this](const CanvasPrimitive &p) { return canvas == &page() && isPageKey(p); }));
        EXPECT_TRUE(ofKind(canvas->primitives(), CanvasPrimitiveKind::Polyline).empty());
    }
    const std::vector<CanvasPrimitive> again = page().primitives();
    ASSERT_EQ(again.size(), today.size());
    for (std::size_t i = 0; i < today.size(); ++i) {
        EXPECT_EQ(again[i].kind, today[i].kind) << i;
        EXPECT_EQ(again[i].from, today[i].from) << i;
        EXPECT_EQ(again[i].to, today[i].to) << i;
    }
}

TEST_F(MapOptionsTest, ContinuousCurvesAreUnbrokenPolylinesOnBothCanvasesAndDisableTheRepair)
{
    auto *repair = control<QPushButton>(Form5::instance(), "Command21");
    auto *check = control<QCheckBox>(Form5::instance(), "ContinuousCheck");
    Form5::instance().Option1_Click();
    EXPECT_TRUE(repair->isEnabled());
    check->click();
    EXPECT_TRUE(Form5::instance().pageOptions().continuous);
    EXPECT_FALSE(repair->isEnabled());
    Form5::instance().Option1_Click();
    EXPECT_FALSE(repair->isEnabled());

    // Below the saddle one curve round both sources, above it one round each.
    const double saddle = dose(200, 205);
    for (const auto &[level, curves] : { std::pair { saddle * 0.9, 1u }, std::pair { saddle * 1.1, 2u } }) {
        DrawMapLayout();
        drawLevel(level, 3);
        for (CanvasPicture *canvas : { &map().picture(), &page() }) {
            const auto lines = ofKind(canvas->primitives(), CanvasPrimitiveKind::Polyline);
            ASSERT_EQ(lines.size(), curves);
            for (const CanvasPrimitive *line : lines) {
                const QPolygonF &points = line->detail->rings.front();
                EXPECT_TRUE(
                    points.front() == points.back() || (onEdge(points.front()) && onEdge(points.back())));
                EXPECT_EQ(line->color, QColor(255, 0, 0));
                EXPECT_EQ(line->lineWidth, 2);
            }
            // The mesh over the curves, as after a traced curve.
            EXPECT_EQ(canvas->primitives().back().kind, CanvasPrimitiveKind::Line);
        }
    }

    check->click();
    Form5::instance().Option1_Click();
    EXPECT_TRUE(repair->isEnabled());
}

TEST_F(MapOptionsTest, CurveLabelsCarryTheValueAndNeverOverlapEachOtherOrThePlanTexts)
{
    setOptions(true, false, false);
    // Close levels: their curves run side by side and their labels compete for room.
    const double levels[] = { 800, 600, 450, 350, 300, 260, 230, 200, 180, 160, 150 };
    for (int k = 1; k <= 11; ++k)
        drawLevel(levels[k - 1], k);
    for (CanvasPicture *canvas : { &map().picture(), &page() }) {
        const auto labels = ofKind(canvas->annotations(), CanvasPrimitiveKind::HaloText);
        ASSERT_GE(labels.size(), 8u);
        std::map<QString, int> perLevel;
        for (const CanvasPrimitive *label : labels)
            ++perLevel[label->text()];
        EXPECT_EQ(perLevel.count(QStringLiteral("800")), 1u);
        for (const auto &[text, count] : perLevel)
            EXPECT_LE(count, MaxLabelsPerCurve * int(curvesOf(text.toDouble()).size())) << text.toStdString();
        const std::vector<QRectF> notes = canvas->planTextAreas();
        ASSERT_EQ(notes.size(), 1u);
        const QRectF &note = notes.front();
        const QPolygonF noteBox({ note.topLeft(), note.topRight(), note.bottomRight(), note.bottomLeft() });
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const QPolygonF &box = labels[i]->detail->box;
            EXPECT_FALSE(convexPolygonsOverlap(box, noteBox)) << i;
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(convexPolygonsOverlap(box, labels[j]->detail->box)) << i << " and " << j;
            // Centred on a curve of its own level, within a third of its height.
            const QPointF centre = labels[i]->from;
            double nearest = INFINITY;
            for (const QPolygonF &curve : curvesOf(labels[i]->text().toDouble()))
                for (const QPointF &p : curve)
                    nearest = std::min(nearest, QLineF(centre, p).length());
            EXPECT_LT(nearest, QLineF(box[0], box[3]).length() / 3) << labels[i]->text().toStdString();
        }
    }

    // Off: the labels go at once.
    setOptions(false, false, false);
    EXPECT_TRUE(ofKind(page().annotations(), CanvasPrimitiveKind::HaloText).empty());
}

TEST_F(MapOptionsTest, MeasuredValuesShowAtEachPointAboveLaterBands)
{
    // The check box shows and removes them at once, and is remembered.
    auto *check = control<QCheckBox>(Form5::instance(), "PointsCheck");
    check->click();
    EXPECT_TRUE(MapPageOptions::remembered().points);
    EXPECT_EQ(ofKind(page().annotations(), CanvasPrimitiveKind::Circle).size(), std::size_t(Points * Points));
    check->click();
    EXPECT_FALSE(MapPageOptions::remembered().points);
    EXPECT_TRUE(page().annotations().empty());

    setOptions(true, true, false);
    Survey().Window.DisplayStyle = 1;
    drawLevel(300, 1);
    for (CanvasPicture *canvas : { &map().picture(), &page() }) {
        std::vector<CanvasPrimitive> shown;
        std::copy_if(canvas->annotations().begin(), canvas->annotations().end(), std::back_inserter(shown),
            [](const CanvasPrimitive &p) { return !isPageKey(p); });
        const auto marks = ofKind(shown, CanvasPrimitiveKind::Circle);
        const auto values = ofKind(shown, CanvasPrimitiveKind::Text);
        ASSERT_EQ(marks.size(), std::size_t(Points * Points));
        ASSERT_EQ(values.size(), marks.size());
        EXPECT_EQ(marks[1]->from, QPointF(0, 100));
        EXPECT_EQ(values[1]->text(), significantText(dose(0, 100)));
        // The map canvas writes each value below right of its point as the input window does;
        // the page places it beside its point where it covers nothing.
        if (canvas == &map().picture())
            EXPECT_EQ(values[1]->from, QPointF(-15, 115));
        else
            EXPECT_LT(QLineF(values[1]->from, marks[1]->from).length(), 60);
        // The band went into the image, the marks stay above it.
        EXPECT_TRUE(ofKind(canvas->primitives(), CanvasPrimitiveKind::Circle).empty());
    }
    // Points off: the marks go, the band's labels stay.
    setOptions(true, false, false);
    for (CanvasPicture *canvas : { &map().picture(), &page() }) {
        EXPECT_TRUE(ofKind(canvas->annotations(), CanvasPrimitiveKind::Circle).empty());
        EXPECT_FALSE(ofKind(canvas->annotations(), CanvasPrimitiveKind::HaloText).empty());
    }
}

} // namespace

namespace {

// On a map that ends just past its last row and column of points, the values there are written
// above their point and ending at it, inside the map rather than cut by its edge.
TEST_F(MapOptionsTest, MeasuredValuesAtTheMapsEdgeStayInsideIt)
{
    SurveyRecord &r = Survey();
    r.CanvasScaleWidth = Last + 100 + 20.0; // from −100 to 20 units past the last column
    r.CanvasScaleHeight = Last + 100 + 20.0;
    DrawMapLayout();
    setOptions(false, true, false);
    CanvasPicture &picture = map().picture();
    const QRectF shown(picture.scaleLeft(), picture.scaleTop(), picture.scaleWidth(), picture.scaleHeight());
    int values = 0;
    for (const CanvasPrimitive &p : picture.annotations()) {
        if (p.kind != CanvasPrimitiveKind::Text)
            continue;
        picture.setFontSize(p.detail->fontSize);
        const QRectF box(p.from, picture.textSize(p.text()));
        EXPECT_TRUE(shown.contains(box)) << p.text().toStdString();
        ++values;
    }
    EXPECT_EQ(values, Points * Points);
}

} // namespace
