/*
 * Draws the print page's colour strip from the scene's levels as its own annotation group, so it
 * can be taken away and redrawn alone. The levels are reduced to distinct values and laid out by
 * layoutColourStrip at the largest text size that fits. The layout's page-pixel boxes are turned
 * into user units through PageMapGeometry before swatches and numbers are painted. Font size, line
 * width, layer and group are changed for the drawing and set back at the end.
 */
#include "scene/PageColourStrip.h"

#include "drawing/ColourStripLayout.h"
#include "scene/CanvasPicture.h"
#include "scene/PageAnnotations.h"
#include "scene/PageMapGeometry.h"

#include <algorithm>

namespace {

// Page points of the numbers, tried from the first down when the numbers do not fit.
constexpr double StripPoints[] = { 8.5, 7.5, 6.5 };
// Page pixels: no swatch wider than this, so that two levels do not span the page.
constexpr double WidestSwatch = 80;
const QColor FrameColour(Qt::black);

struct StripLevel {
    double value;
    QColor colour;
};

// Each value drawn once, highest first, in the colour it was drawn in last.
std::vector<StripLevel> stripLevels(const std::vector<SceneLevel> &levels)
{
    std::vector<StripLevel> shown;
    // Values are compared exactly as doubles. When two levels share a value, the one drawn later
    // sets the colour.
    for (const SceneLevel &level : levels) {
        const auto same = std::find_if(shown.begin(), shown.end(),
            [&level](const StripLevel &s) { return s.value == level.stroke.value; });
        if (same != shown.end())
            same->colour = level.stroke.colour;
        else
            shown.push_back({ level.stroke.value, level.stroke.colour });
    }
    std::sort(shown.begin(), shown.end(),
        [](const StripLevel &a, const StripLevel &b) { return a.value > b.value; });
    return shown;
}

// Black lines at the picture's current line width.
void frameBox(CanvasPicture &page, const QRectF &box)
{
    page.drawLine(box.topLeft(), box.topRight(), FrameColour);
    page.drawLine(box.topRight(), box.bottomRight(), FrameColour);
    page.drawLine(box.bottomRight(), box.bottomLeft(), FrameColour);
    page.drawLine(box.bottomLeft(), box.topLeft(), FrameColour);
}

} // namespace

void paintPageColourStrip(
    CanvasPicture &page, const std::vector<SceneLevel> &levels, const QString &doseUnit, const QRectF &area)
{
    // The old strip goes first, so a scene with no levels leaves no strip.
    page.removeAnnotations(
        [](const CanvasPrimitive &p) { return p.group == PageAnnotationGroup::ColourStrip; });
    const std::vector<StripLevel> shown = stripLevels(levels);
    if (shown.empty())
        return;
    ColourStripRequest request;
    for (const StripLevel &level : shown)
        request.levels.push_back(level.value);
    request.unit = doseUnit.trimmed();
    double points = StripPoints[0];
    ColourStripLayout strip;
    // If no size fits, the loop ends on the smallest size and its unfitting layout, which is drawn
    // anyway.
    for (double tried : StripPoints) {
        points = tried;
        request.measure = pageTextMeasure(page, points);
        const double unitRoom = 2 * request.measure(request.unit).width();
        request.area = area;
        // Room for one swatch more than the levels, at most 80 pixels each, plus twice the unit's
        // width: three levels and a 20-pixel unit cap the width at 4 × 80 + 40 = 360 pixels.
        request.area.setWidth(std::min(area.width(), double(shown.size() + 1) * WidestSwatch + unitRoom));
        strip = layoutColourStrip(request);
        if (strip.fits)
            break;
    }

    const PageMapGeometry geometry(page);
    const double savedPoints = page.fontSize();
    const int savedWidth = page.lineWidth();
    page.setLayer(CanvasPicture::Layer::Annotations);
    page.setAnnotationGroup(PageAnnotationGroup::ColourStrip);
    page.setLineWidth(1);
    // A ratio map's band below its lowest level reaches down to 0: nothing lies below it.
    const bool nothingBelow = shown.back().value <= 0;
    std::size_t index = 0;
    // Texts are matched to swatches by position, so the i-th text is cleared with the i-th swatch.
    // A negative level is the range below the lowest level, shown white and framed.
    for (const StripSwatch &swatch : strip.swatches) {
        const QRectF box = geometry.toUser(swatch.box);
        if (swatch.level < 0 && nothingBelow) {
            // Its number goes too.
            if (index < strip.texts.size())
                strip.texts[index].text.clear();
        } else if (swatch.level >= 0) {
            // swatch.level indexes shown, which is sorted highest first.
            page.fillBox(box.topLeft(), box.bottomRight(), shown[std::size_t(swatch.level)].colour);
        } else {
            page.fillBox(box.topLeft(), box.bottomRight(), Qt::white);
            frameBox(page, box);
        }
        ++index;
    }
    // Numbers are set at the size the layout was fitted with, each from its box's top-left corner.
    page.setFontSize(points);
    for (const StripText &text : strip.texts) {
        const QPointF at = geometry.toUser(text.box.topLeft());
        page.setCurrentX(at.x());
        page.setCurrentY(at.y());
        page.printText(text.text);
    }
    // The font size and line width are set back so later drawing on the page is unaffected.
    page.setFontSize(savedPoints);
    page.setLineWidth(savedWidth);
    page.setAnnotationGroup(PageAnnotationGroup::None);
    page.setLayer(CanvasPicture::Layer::Image);
}
