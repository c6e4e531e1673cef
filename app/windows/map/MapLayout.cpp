#include "windows/map/MapDrawing.h"

#include "drawing/LevelColors.h"
#include "model/RoomPlan.h"
#include "model/SurveyRecord.h"
#include "ui/Canvas.h"
#include "windows/map/Form10.h"
#include "windows/map/Form5.h"
#include "windows/map/PageSheetDrawing.h"

#include <cmath>

namespace {

const QColor MeshColor(128, 128, 128);
// Size of the X-ray source marker on the map canvas: cross arms and dot diameter.
constexpr double SourceArm = 15;
constexpr double SourceDot = 16;

double num(const SurveyValue &value)
{
    return value.toDouble();
}

// The room and the table are always shown; the ellipse and a rectangle unless they stand where
// a never-placed one stands.
bool shownOnMap(const PlanEntry &entry, const SurveyRecord &r)
{
    if (entry.element == PlanElement::Room || entry.element == PlanElement::Table)
        return true;
    return !(
        num(r.*entry.box.top) == entry.unplacedBox.top && num(r.*entry.box.left) == entry.unplacedBox.left);
}

void placeBox(OverlayShape &shape, const SurveyRecord &r, const PlanEntry &entry)
{
    const PlanBoxFields &box = entry.box;
    shape.setBounds(num(r.*box.left), num(r.*box.top), num(r.*box.width), num(r.*box.height));
    shape.setVisible(shownOnMap(entry, r));
}

// A text string is shown even when empty (it then shows nothing).
void placeNote(OverlayLabel &label, const SurveyRecord &r, const PlanEntry &entry)
{
    label.setLeft(num(r.*entry.point.x));
    label.setTop(num(r.*entry.point.y));
    label.setText(r.*entry.text);
    label.setVisible(true);
}

// The source marker: the map canvas gets the standard size, the page keeps the size that the
// grid set-up or the layout editor gave it (the standard size when none was given yet).
void placeSource(Canvas &canvas, const SurveyRecord &r, bool keepPresentSize)
{
    const double sx = num(r.SourceX);
    const double sy = num(r.SourceY);
    OverlayLine &horizontal = canvas.line(PlanElement::SourceHorizontal);
    OverlayLine &vertical = canvas.line(PlanElement::SourceVertical);
    OverlayShape &dot = canvas.shape(PlanElement::SourceDot);

    double armX = SourceArm, armY = SourceArm, dotWidth = SourceDot, dotHeight = SourceDot;
    if (keepPresentSize) {
        const double presentX = std::abs(horizontal.x2() - horizontal.x1()) / 2;
        const double presentY = std::abs(vertical.y2() - vertical.y1()) / 2;
        armX = presentX > 0 ? presentX : SourceArm;
        armY = presentY > 0 ? presentY : SourceArm;
        dotWidth = dot.width() > 0 ? dot.width() : SourceDot;
        dotHeight = dot.height() > 0 ? dot.height() : SourceDot;
    }
    horizontal.setPoints(sx - armX, sy, sx + armX, sy);
    vertical.setPoints(sx, sy - armY, sx, sy + armY);
    dot.setBounds(sx - dotWidth / 2, sy - dotHeight / 2, dotWidth, dotHeight);
    horizontal.setVisible(true);
    vertical.setVisible(true);
    dot.setVisible(true);
}

void placeLayout(Canvas &canvas, const SurveyRecord &r, bool keepSourceSize)
{
    placeSource(canvas, r, keepSourceSize);
    for (const PlanEntry &entry : RoomPlan) {
        if (entry.isBox())
            placeBox(canvas.shape(entry.element), r, entry);
        else if (entry.isNote())
            placeNote(canvas.label(entry.element), r, entry);
    }
}

// Eleven boxes in the level colours along the lower edge, then the dose unit after them.
void drawColourLegend(Canvas &canvas, const SurveyRecord &r)
{
    const double w = num(r.CanvasScaleWidth);
    const double h = num(r.CanvasScaleHeight);
    const double left = num(r.CanvasScaleLeft);
    const double bottom = num(r.CanvasScaleTop) + h;
    for (int k = 1; k <= Form5::LevelCount; ++k)
        canvas.fillBox(QPointF(left + (k - 1) * w / 12, bottom - h / 75), QPointF(left + k * w / 12, bottom),
            levelColor(k));
    canvas.setCurrentX(left + 11 * w / 12);
    canvas.setCurrentY(bottom - h / 75 - h / 40);
    canvas.printText(r.DoseUnit);
}

void drawMeshOn(Canvas &canvas, const SurveyRecord &r)
{
    const int meshX = r.MeshCountX.toInt();
    const int meshY = r.MeshCountY.toInt();
    canvas.setLineWidth(1);
    for (int i = 0; i <= meshX; ++i)
        canvas.drawLine(QPointF(100.0 * i, -20), QPointF(100.0 * i, 100.0 * meshY + 50), MeshColor);
    for (int j = 0; j <= meshY; ++j)
        canvas.drawLine(QPointF(-20, 100.0 * j), QPointF(100.0 * meshX + 50, 100.0 * j), MeshColor);
}

} // namespace

void DrawMapMesh()
{
    const MapCanvases canvases = mapCanvases();
    drawMeshOn(canvases.map, Survey());
    drawMeshOn(canvases.page, Survey());
}

void DrawMapLayout()
{
    SurveyRecord &r = Survey();
    const MapCanvases canvases = mapCanvases();
    for (Canvas *canvas : { &canvases.map, &canvases.page }) {
        canvas->setScaleHeight(num(r.CanvasScaleHeight));
        canvas->setScaleWidth(num(r.CanvasScaleWidth));
        canvas->setScaleTop(num(r.CanvasScaleTop));
        canvas->setScaleLeft(num(r.CanvasScaleLeft));
        canvas->clear();
        canvas->setLineWidth(1);
        placeLayout(*canvas, r, canvas == &canvases.page);
        drawMeshOn(*canvas, r);
        drawColourLegend(*canvas, r);
    }
    DrawMeasuredPoints();
    composePageSheet(canvases.page, r);
    Form10::instance().legend().restart(canvases.page, r);
}
