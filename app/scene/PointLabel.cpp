#include "scene/PointLabel.h"

#include "model/NumberPattern.h"
#include "scene/CanvasPicture.h"
#include "scene/Fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>

namespace {

// A label starts 15 units left of its point and the next point's label 100 units further; a
// label wider than 85 units would leave no visible gap before it.
constexpr double LabelRoom = 85;

double textWidthInUnits(const CanvasPicture &canvas, const QString &fontName, const QString &text)
{
    // Measured as the canvas draws text: its size in points at the screen's 96 dots per inch.
    QImage reference(1, 1, QImage::Format_ARGB32);
    constexpr int dotsPerMeterAt96Dpi = 3780;
    reference.setDotsPerMeterX(dotsPerMeterAt96Dpi);
    reference.setDotsPerMeterY(dotsPerMeterAt96Dpi);
    QFont font = makeFont(fontName, canvas.fontSize());
    const double pixels = QFontMetricsF(font, &reference).horizontalAdvance(text);
    const double pixelsPerUnit = canvas.pixelSize().width() / canvas.scaleWidth(); // layout pixels
    return pixelsPerUnit > 0 ? pixels / pixelsPerUnit : 0;
}

QString installedNarrowFamily()
{
    static const QString family = [] {
        for (const char *candidate : { "Nimbus Sans Narrow", "Liberation Sans Narrow", "Arial Narrow" })
            if (QFontDatabase::hasFamily(QString::fromLatin1(candidate)))
                return QString::fromLatin1(candidate);
        return QString();
    }();
    return family;
}

} // namespace

QString pointLabelFontName(const CanvasPicture &canvas, const QString &labelText)
{
    const QString canvasFont = canvas.fontName();
    if (textWidthInUnits(canvas, canvasFont, labelText) <= LabelRoom)
        return canvasFont;
    const QString narrow = installedNarrowFamily();
    return narrow.isEmpty() ? canvasFont : narrow;
}

void drawPointLabel(CanvasPicture &canvas, QPointF point, double value)
{
    drawPointLabel(canvas, point, formatPointValue(value));
}

void drawPointLabel(CanvasPicture &canvas, QPointF point, const QString &text)
{
    drawPointLabel(canvas, point, text, PointMarker::Ring);
}

PointMarker markerOf(PointState state)
{
    switch (state) {
    case PointState::Filled:
        return PointMarker::HollowSquare;
    case PointState::NotMeasured:
        return PointMarker::Cross;
    case PointState::NotEntered:
    case PointState::Measured:
    case PointState::BelowLimit:
        break;
    }
    return PointMarker::Ring;
}

void drawPointMarker(CanvasPicture &canvas, QPointF point, double half, PointMarker marker)
{
    const QColor ink(Qt::black);
    switch (marker) {
    case PointMarker::Ring:
        canvas.drawCircle(point, half, ink);
        break;
    case PointMarker::HollowSquare: {
        const QPointF corners[] = { point + QPointF(-half, -half), point + QPointF(half, -half),
            point + QPointF(half, half), point + QPointF(-half, half) };
        for (int k = 0; k < 4; ++k)
            canvas.drawLine(corners[k], corners[(k + 1) % 4], ink);
        break;
    }
    case PointMarker::Cross:
        canvas.drawLine(point + QPointF(-half, -half), point + QPointF(half, half), ink);
        canvas.drawLine(point + QPointF(-half, half), point + QPointF(half, -half), ink);
        break;
    }
}

void drawPointLabel(CanvasPicture &canvas, QPointF point, const QString &text, PointMarker marker)
{
    drawPointMarker(canvas, point, 6, marker);
    if (text.isEmpty())
        return;
    const QString canvasFont = canvas.fontName();
    const double canvasFontSize = canvas.fontSize();
    canvas.setFontName(pointLabelFontName(canvas, text));
    // Still too wide on a dense grid (no narrow face, or a value of six digits): smaller type, so
    // that the label ends before the next point's.
    const double width = canvas.textSize(text).width();
    if (width > LabelRoom)
        canvas.setFontSize(canvasFontSize * LabelRoom / width);
    // Below the point to the right; above it, or ending at its right, where the picture's edge
    // would cut the value.
    const QSizeF size = canvas.textSize(text);
    const QRectF shown
        = QRectF(canvas.scaleLeft(), canvas.scaleTop(), canvas.scaleWidth(), canvas.scaleHeight())
              .normalized();
    QPointF at(point.x() - 15, point.y() + 15);
    if (at.y() + size.height() > shown.bottom())
        at.setY(point.y() - 15 - size.height());
    if (at.x() + size.width() > shown.right())
        at.setX(point.x() + 15 - size.width());
    canvas.setCurrentX(at.x());
    canvas.setCurrentY(at.y());
    canvas.printText(text);
    canvas.setFontName(canvasFont);
    canvas.setFontSize(canvasFontSize);
}
