#include "windows/map/MapDrawing.h"

#include "drawing/LevelColors.h"
#include "model/SurveyRecord.h"
#include "ui/Canvas.h"
#include "windows/map/Form5.h"

#include <cmath>

namespace {

const QColor MeshColor(128, 128, 128);
// Size of the X-ray source marker on the map canvas: cross arms and dot diameter.
constexpr double SourceArm = 15;
constexpr double SourceDot = 16;
// Positions at which a never-placed ellipse or rectangle stands (top, left).
constexpr double UnplacedEllipseTop = 20;
constexpr double UnplacedEllipseLeft = 10;
constexpr double UnplacedRectangleTop = 10;
constexpr double UnplacedRectangleLeft = 10;

double num(const SurveyValue &value)
{
    return value.toDouble();
}

void placeBox(OverlayShape &shape, const SurveyValue &top, const SurveyValue &left, const SurveyValue &width,
    const SurveyValue &height, bool visible)
{
    shape.setBounds(num(left), num(top), num(width), num(height));
    shape.setVisible(visible);
}

void placeNote(OverlayLabel &label, const SurveyValue &x, const SurveyValue &y, const QString &text)
{
    label.setLeft(num(x));
    label.setTop(num(y));
    label.setText(text);
    label.setVisible(true);
}

// The source marker: the map canvas gets the standard size, the page keeps the size that the
// grid set-up or the layout editor gave it (the standard size when none was given yet).
void placeSource(Canvas &canvas, const SurveyRecord &r, bool keepPresentSize)
{
    const double sx = num(r.SourceX);
    const double sy = num(r.SourceY);
    OverlayLine &horizontal = canvas.line(QStringLiteral("Line5"));
    OverlayLine &vertical = canvas.line(QStringLiteral("Line6"));
    OverlayShape &dot = canvas.shape(QStringLiteral("Shape1"));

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
    placeBox(canvas.shape(QStringLiteral("Shape2")), r.RoomTop, r.RoomLeft, r.RoomWidth, r.RoomHeight, true);
    placeBox(
        canvas.shape(QStringLiteral("Shape3")), r.TableTop, r.TableLeft, r.TableWidth, r.TableHeight, true);
    placeBox(canvas.shape(QStringLiteral("Shape4")), r.EllipseTop, r.EllipseLeft, r.EllipseWidth,
        r.EllipseHeight,
        !(num(r.EllipseTop) == UnplacedEllipseTop && num(r.EllipseLeft) == UnplacedEllipseLeft));
    auto rectangleShown = [](const SurveyValue &top, const SurveyValue &left) {
        return !(num(top) == UnplacedRectangleTop && num(left) == UnplacedRectangleLeft);
    };
    placeBox(canvas.shape(QStringLiteral("Shape5")), r.Rect1Top, r.Rect1Left, r.Rect1Width, r.Rect1Height,
        rectangleShown(r.Rect1Top, r.Rect1Left));
    placeBox(canvas.shape(QStringLiteral("Shape7")), r.Rect2Top, r.Rect2Left, r.Rect2Width, r.Rect2Height,
        rectangleShown(r.Rect2Top, r.Rect2Left));
    placeBox(canvas.shape(QStringLiteral("Shape8")), r.Rect3Top, r.Rect3Left, r.Rect3Width, r.Rect3Height,
        rectangleShown(r.Rect3Top, r.Rect3Left));
    placeNote(canvas.label(QStringLiteral("Label8")), r.Note1X, r.Note1Y, r.Note1Text);
    placeNote(canvas.label(QStringLiteral("Label16")), r.Note2X, r.Note2Y, r.Note2Text);
    placeNote(canvas.label(QStringLiteral("Label17")), r.Note3X, r.Note3Y, r.Note3Text);
}

// Eleven boxes in the level colours along the lower edge, then the dose unit after them.
void drawColourLegend(Canvas &canvas, SurveyRecord &r)
{
    const double w = num(r.CanvasScaleWidth);
    const double h = num(r.CanvasScaleHeight);
    const double left = num(r.CanvasScaleLeft);
    const double bottom = num(r.CanvasScaleTop) + h;
    for (int k = 1; k <= Form5::LevelCount; ++k) {
        const LevelColor &c = LevelColors[std::size_t(k - 1)];
        r.LevelRed = c.red;
        r.LevelGreen = c.green;
        r.LevelBlue = c.blue;
        canvas.fillBox(QPointF(left + (k - 1) * w / 12, bottom - h / 75), QPointF(left + k * w / 12, bottom),
            levelColor(k));
    }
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
        DrawMapMesh();
        drawColourLegend(*canvas, r);
    }
}
