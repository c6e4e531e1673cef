#include "scene/PrimitivePainting.h"

#include "drawing/PolylineSimplify.h"
#include "scene/Fonts.h"

#include <QFontMetricsF>
#include <QList>
#include <QPaintEngine>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {
// Points are 1/72 inch, screen pixels 1/96 inch.
constexpr double ScreenDpi = 96.0;

// Sets the drawing pen unless the painter already has it; curves set the same pen for
// thousands of segments in a row.
void setCanvasPen(QPainter &painter, const QColor &color, int screenPixels, double screenPixelScale,
    Qt::PenCapStyle cap = Qt::RoundCap)
{
    const QPen &current = painter.pen();
    const double width = std::max(1.0, screenPixels * screenPixelScale);
    if (current.color() != color || current.widthF() != width || current.capStyle() != cap
        || current.style() != Qt::SolidLine) {
        QPen pen = canvasPen(color, screenPixels, screenPixelScale);
        pen.setCapStyle(cap);
        painter.setPen(pen);
    }
}

// A level or upright line (the mesh, frames, rules) ends square: its ends then lie on the
// lines it meets at right angles, and the raster engine draws it as a band of pixels instead of
// stroking the outline a round end needs, which on the 300-dpi page cost more than its curves.
// Pieces of a curve, slanted lines and dots keep round ends.
Qt::PenCapStyle lineCap(const CanvasPrimitive &line)
{
    const bool level = line.from.y() == line.to.y();
    const bool upright = line.from.x() == line.to.x();
    return !line.curvePiece && level != upright ? Qt::SquareCap : Qt::RoundCap;
}

// A polygon in user units mapped into `area` of the device.
QPolygonF toDevice(const QPolygonF &user, const CanvasScale &scale, const QRectF &area)
{
    QPolygonF device;
    device.reserve(user.size());
    const double sx = scale.deviceUnitsPerUserX(area);
    const double sy = scale.deviceUnitsPerUserY(area);
    const double x0 = scale.toDeviceX(0, area);
    const double y0 = scale.toDeviceY(0, area);
    for (const QPointF &p : user)
        device.append(QPointF(x0 + p.x() * sx, y0 + p.y() * sy));
    return device;
}

// How far a curve's drawn line may pass from a point it leaves out, in screen pixels.
constexpr double PolylineTolerance = 0.01;

// The halo around curve labels, in screen pixels.
constexpr double HaloWidth = 3;
// The pixel size a curve label's outline is made at before it is scaled to the device.
constexpr int HaloTextOutlinePixels = 100;

// The height in device pixels of a text of `points` (points of the screen's resolution).
double devicePixelsOf(double points, double screenPixelScale)
{
    return points * ScreenDpi / 72.0 * screenPixelScale;
}

} // namespace

QFont deviceFont(const QString &name, double points, bool bold, bool italic, const QPaintDevice *device,
    double screenPixelScale)
{
    QFont font = makeFont(name, 0, bold);
    font.setItalic(italic);
    // Shaping gives the CJK font's digits beside Latin text substituted glyphs that a PDF
    // cannot map back to characters: its text would lose every such digit ("80 kV" read as
    // " kV"). The page's scripts need no shaping.
    font.setStyleStrategy(QFont::PreferNoShaping);
    const double devicePixels = devicePixelsOf(points, screenPixelScale);
    const int deviceDpi = device ? device->logicalDpiY() : 96;
    font.setPointSizeF(std::max(0.5, devicePixels * 72.0 / (deviceDpi > 0 ? deviceDpi : 96)));
    return font;
}

// Round caps and joins let the short segments of a curve meet without gaps and without the
// corners square caps leave sticking out at each joint of a zoomed curve.
QPen canvasPen(const QColor &color, int screenPixels, double screenPixelScale)
{
    return QPen(
        color, std::max(1.0, screenPixels * screenPixelScale), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QRectF drawTextAt(
    QPainter &painter, const QString &text, const QFont &font, const QColor &color, QPointF topLeft)
{
    painter.setFont(font);
    painter.setPen(QPen(color));
    const QFontMetricsF metrics(font, painter.device());
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
    return QRectF(topLeft, QSizeF(metrics.horizontalAdvance(text), metrics.height()));
}

// The white outline around a text: its glyph outlines stroked `width` wide.
void drawTextHalo(QPainter &painter, const QString &text, const QFont &font, QPointF topLeft, double width)
{
    const QFontMetricsF metrics(font, painter.device());
    QPainterPath path;
    path.addText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), font, text);
    painter.strokePath(path, QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

QRectF drawPrimitive(QPainter &painter, const CanvasPrimitive &primitive, const CanvasScale &scale,
    const QRectF &area, double screenPixelScale)
{
    const QPointF from = scale.toDevice(primitive.from, area);
    const QPointF to = scale.toDevice(primitive.to, area);
    const double penWidth = std::max(1.0, primitive.lineWidth * screenPixelScale);
    const double margin = penWidth / 2 + 1;
    switch (primitive.kind) {
    case CanvasPrimitiveKind::Line:
        setCanvasPen(painter, primitive.color, primitive.lineWidth, screenPixelScale, lineCap(primitive));
        painter.drawLine(from, to);
        return QRectF(from, to).normalized().adjusted(-margin, -margin, margin, margin);
    case CanvasPrimitiveKind::Box: {
        // The border (half the line width) lies around the corners, so adjacent boxes touch.
        const double half = penWidth / 2;
        const QRectF box = QRectF(from, to).normalized().adjusted(-half, -half, half, half);
        painter.fillRect(box, primitive.color);
        return box.adjusted(-1, -1, 1, 1);
    }
    case CanvasPrimitiveKind::Circle: {
        const double radius = std::fabs(primitive.radius * scale.deviceUnitsPerUserX(area));
        setCanvasPen(painter, primitive.color, primitive.lineWidth, screenPixelScale);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(from, radius, radius);
        return QRectF(from.x() - radius, from.y() - radius, 2 * radius, 2 * radius)
            .adjusted(-margin, -margin, margin, margin);
    }
    case CanvasPrimitiveKind::Text: {
        const CanvasPrimitiveDetail &detail = *primitive.detail;
        const QFont font = deviceFont(
            detail.fontName, detail.fontSize, detail.bold, detail.italic, painter.device(), screenPixelScale);
        return drawTextAt(painter, detail.text, font, primitive.color, from).adjusted(-1, -1, 1, 1);
    }
    case CanvasPrimitiveKind::Raster:
        painter.drawImage(area, primitive.detail->raster);
        return area;
    case CanvasPrimitiveKind::PlacedImage: {
        const CanvasPrimitiveDetail &detail = *primitive.detail;
        const QTransform userToDevice(scale.deviceUnitsPerUserX(area), 0, 0, scale.deviceUnitsPerUserY(area),
            scale.toDeviceX(0, area), scale.toDeviceY(0, area));
        const QTransform imageToDevice = detail.imageToUser * userToDevice;
        const QRectF clip = QRectF(
            scale.toDevice(detail.clip.topLeft(), area), scale.toDevice(detail.clip.bottomRight(), area))
                                .normalized();
        painter.save();
        // Within the clip the device has, if any (a painter without a clip would clip it all).
        painter.setClipRect(clip, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        painter.setTransform(imageToDevice, true);
        painter.setOpacity(painter.opacity() * detail.opacity);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QPointF(0, 0), detail.raster);
        painter.restore();
        return imageToDevice.mapRect(QRectF(QPointF(0, 0), QSizeF(detail.raster.size())))
            .adjusted(-1, -1, 1, 1)
            .intersected(clip)
            .intersected(area);
    }
    case CanvasPrimitiveKind::Region: {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        // A PDF or SVG reader smooths the edges it draws, so the rings leave out the points a
        // curve leaves out (see Polyline): the file is a quarter smaller. On an image the bands are
        // filled unsmoothed and two neighbours' rings must meet exactly: they keep every point.
        const bool vectorDevice = painter.paintEngine()
            && (painter.paintEngine()->type() == QPaintEngine::Pdf
                || painter.paintEngine()->type() == QPaintEngine::SVG);
        for (const QPolygonF &ring : primitive.detail->rings) {
            const QPolygonF device = toDevice(ring, scale, area);
            path.addPolygon(
                vectorDevice ? simplifiedPolyline(device, PolylineTolerance * screenPixelScale) : device);
        }
        // Bands meet edge to edge: without smoothing no light seam shows between them, and
        // filling is much faster on the fine page image.
        const bool smooth = painter.testRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillPath(path, primitive.color);
        painter.setRenderHint(QPainter::Antialiasing, smooth);
        return path.boundingRect().adjusted(-1, -1, 1, 1);
    }
    case CanvasPrimitiveKind::Polyline: {
        // A curve's points lie a fine grid step apart, a third of a screen pixel or less: those
        // within a hundredth of a pixel of the line through their neighbours change nothing
        // the device shows, and stroking each of them with its round join costs most of a page.
        const QPolygonF line = simplifiedPolyline(
            toDevice(primitive.detail->rings.front(), scale, area), PolylineTolerance * screenPixelScale);
        setCanvasPen(painter, primitive.color, primitive.lineWidth, screenPixelScale);
        painter.drawPolyline(line);
        return line.boundingRect().adjusted(-margin, -margin, margin, margin);
    }
    case CanvasPrimitiveKind::HaloText: {
        const CanvasPrimitiveDetail &detail = *primitive.detail;
        // The outline is made at a fixed pixel size and scaled to the device: a path's glyphs
        // follow the font's pixel size whatever the device's resolution, so the label has one
        // physical size on the screen, the page image, a PDF and an SVG.
        QFont font = deviceFont(detail.fontName, detail.fontSize, detail.bold, detail.italic, nullptr, 1);
        font.setPixelSize(HaloTextOutlinePixels);
        const QFontMetricsF metrics(font);
        QPainterPath text;
        text.addText(
            QPointF(-metrics.horizontalAdvance(detail.text) / 2, (metrics.ascent() - metrics.descent()) / 2),
            font, detail.text);
        const double outlineScale = devicePixelsOf(detail.fontSize, screenPixelScale) / HaloTextOutlinePixels;
        painter.save();
        painter.translate(from);
        // The turn is given in user units; an axis scaled unlike the other changes it.
        const double radians = detail.degrees * M_PI / 180;
        painter.rotate(std::atan2(std::sin(radians) * scale.deviceUnitsPerUserY(area),
                           std::cos(radians) * scale.deviceUnitsPerUserX(area))
            * 180 / M_PI);
        painter.scale(outlineScale, outlineScale);
        const double halo = HaloWidth * screenPixelScale;
        painter.strokePath(
            text, QPen(Qt::white, 2 * halo / outlineScale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.fillPath(text, primitive.color);
        painter.restore();
        return toDevice(detail.box, scale, area)
            .boundingRect()
            .adjusted(-halo - 1, -halo - 1, halo + 1, halo + 1);
    }
    }
    return {};
}

// Keeps a layer small: most layers hold one colour on transparency, which fits one bit per
// pixel; up to 256 colours fit one byte. Runs of one colour skip the colour look-up.
QImage compactLayer(const QImage &layer)
{
    const QImage argb = layer.convertToFormat(QImage::Format_ARGB32);
    QList<QRgb> colours;
    std::unordered_map<QRgb, uchar> indexOf;
    const auto indexFor = [&](QRgb colour, QRgb &lastColour, int &lastIndex) {
        if (colour != lastColour || lastIndex < 0) {
            const auto found = indexOf.find(colour);
            if (found != indexOf.end()) {
                lastIndex = found->second;
            } else {
                if (colours.size() == 256)
                    return -1;
                lastIndex = static_cast<int>(colours.size());
                indexOf.emplace(colour, static_cast<uchar>(lastIndex));
                colours.append(colour);
            }
            lastColour = colour;
        }
        return lastIndex;
    };
    QImage bytes(argb.size(), QImage::Format_Indexed8);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        uchar *out = bytes.scanLine(y);
        QRgb lastColour = 0;
        int lastIndex = -1;
        for (int x = 0; x < argb.width(); ++x) {
            const int index = indexFor(row[x], lastColour, lastIndex);
            if (index < 0)
                return argb; // too many colours to index
            out[x] = static_cast<uchar>(index);
        }
    }
    bytes.setColorTable(colours);
    if (colours.size() > 2)
        return bytes;
    QImage bits(argb.size(), QImage::Format_MonoLSB);
    bits.fill(0);
    for (int y = 0; y < argb.height(); ++y) {
        const uchar *in = bytes.constScanLine(y);
        uchar *out = bits.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            if (in[x])
                out[x >> 3] |= static_cast<uchar>(1u << (x & 7));
        }
    }
    if (colours.size() == 1)
        colours.append(colours.front());
    bits.setColorTable(colours);
    return bits;
}
