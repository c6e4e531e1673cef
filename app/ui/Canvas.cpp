#include "ui/Canvas.h"

#include "model/ZeroedPages.h"
#include "ui/Fonts.h"
#include "ui/NumberText.h"

#include <QFontMetricsF>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainterPath>
#include <QShortcut>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace {
// A 32-bit image of `size` on memory of its own that takes huge pages where the system has
// them: the 300-dpi page is 43 MB, and touching it page by page is a large part of a page file.
QImage newCanvasImage(QSize size)
{
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    auto *pages = new ZeroedPages(std::size_t(bytesPerLine) * std::size_t(size.height()));
    return QImage(
        static_cast<uchar *>(pages->data()), size.width(), size.height(), bytesPerLine, QImage::Format_RGB32,
        [](void *info) { delete static_cast<ZeroedPages *>(info); }, pages);
}

// The width of the white outline of the overlay on each side, in screen pixels.
constexpr double HaloScreenPixels = 1;

// A font whose size in points is shown at the same physical size on every device:
// `screenPixelScale` device units per screen pixel (1/96 inch).
QFont deviceFont(const QString &name, double points, bool bold, bool italic, const QPaintDevice *device,
    double screenPixelScale)
{
    QFont font = makeFont(name, 0, bold);
    font.setItalic(italic);
    // Shaping gives the CJK font's digits beside Latin text substituted glyphs that a PDF
    // cannot map back to characters: its text would lose every such digit ("80 kV" read as
    // " kV"). The page's scripts need no shaping.
    font.setStyleStrategy(QFont::PreferNoShaping);
    const double devicePixels = points * Canvas::ScreenDpi / 72.0 * screenPixelScale;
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

// Sets the drawing pen unless the painter already has it; curves set the same pen for
// thousands of segments in a row.
void setCanvasPen(QPainter &painter, const QColor &color, int screenPixels, double screenPixelScale)
{
    const QPen &current = painter.pen();
    const double width = std::max(1.0, screenPixels * screenPixelScale);
    if (current.color() != color || current.widthF() != width || current.capStyle() != Qt::RoundCap
        || current.style() != Qt::SolidLine)
        painter.setPen(canvasPen(color, screenPixels, screenPixelScale));
}

// Draws text with its top-left corner at `topLeft`; returns the area covered.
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

// The halo around curve labels, in screen pixels.
constexpr double HaloWidth = 3;

// Draws one recorded primitive into `area` (device units) of the painter's device and returns the
// changed area. `screenPixelScale` is the number of device units per screen pixel.
QRectF drawPrimitive(QPainter &painter, const CanvasPrimitive &primitive, const CanvasScale &scale,
    const QRectF &area, double screenPixelScale)
{
    const QPointF from = scale.toDevice(primitive.from, area);
    const QPointF to = scale.toDevice(primitive.to, area);
    const double penWidth = std::max(1.0, primitive.lineWidth * screenPixelScale);
    const double margin = penWidth / 2 + 1;
    switch (primitive.kind) {
    case CanvasPrimitiveKind::Line:
        setCanvasPen(painter, primitive.color, primitive.lineWidth, screenPixelScale);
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
    case CanvasPrimitiveKind::Region: {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        for (const QPolygonF &ring : primitive.detail->rings)
            path.addPolygon(toDevice(ring, scale, area));
        // Bands meet edge to edge: without smoothing no light seam shows between them, and
        // filling is much faster on the fine page image.
        const bool smooth = painter.testRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillPath(path, primitive.color);
        painter.setRenderHint(QPainter::Antialiasing, smooth);
        return path.boundingRect().adjusted(-1, -1, 1, 1);
    }
    case CanvasPrimitiveKind::Polyline: {
        const QPolygonF line = toDevice(primitive.detail->rings.front(), scale, area);
        setCanvasPen(painter, primitive.color, primitive.lineWidth, screenPixelScale);
        painter.drawPolyline(line);
        return line.boundingRect().adjusted(-margin, -margin, margin, margin);
    }
    case CanvasPrimitiveKind::HaloText: {
        const CanvasPrimitiveDetail &detail = *primitive.detail;
        const QFont font = deviceFont(
            detail.fontName, detail.fontSize, detail.bold, detail.italic, painter.device(), screenPixelScale);
        const QFontMetricsF metrics(font, painter.device());
        QPainterPath text;
        text.addText(
            QPointF(-metrics.horizontalAdvance(detail.text) / 2, (metrics.ascent() - metrics.descent()) / 2),
            font, detail.text);
        painter.save();
        painter.translate(from);
        // The turn is given in user units; an axis scaled unlike the other changes it.
        const double radians = detail.degrees * M_PI / 180;
        painter.rotate(std::atan2(std::sin(radians) * scale.deviceUnitsPerUserY(area),
                           std::cos(radians) * scale.deviceUnitsPerUserX(area))
            * 180 / M_PI);
        const double halo = HaloWidth * screenPixelScale;
        painter.strokePath(text, QPen(Qt::white, 2 * halo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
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
}

Canvas::Canvas(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

Canvas::~Canvas()
{
    endImagePainter();
}

void Canvas::setScaleHeight(double height)
{
    m_givenScale.setHeight(height);
    updateScale();
}
void Canvas::setScaleWidth(double width)
{
    m_givenScale.setWidth(width);
    updateScale();
}
void Canvas::setScaleTop(double top)
{
    m_givenScale.setTop(top);
    updateScale();
}
void Canvas::setScaleLeft(double left)
{
    m_givenScale.setLeft(left);
    updateScale();
}

void Canvas::setScaleSpan(double screenPixels)
{
    m_scaleSpan = screenPixels;
    updateScale();
}

void Canvas::updateScale()
{
    m_scale = m_givenScale;
    // The span is in layout pixels, as is the canvas's height whatever the window's scale.
    const int layoutHeight = layoutSize().height();
    if (m_scaleSpan > 0 && layoutHeight > 0)
        m_scale.setHeight(m_givenScale.height() * layoutHeight / m_scaleSpan);
}

QSize Canvas::printedPixelSize() const
{
    const QSize whole = pixelSize();
    if (m_printedHeight <= 0)
        return whole;
    const int printed = static_cast<int>(std::lround(m_printedHeight * pixelRatio()));
    return QSize(whole.width(), std::clamp(printed, 1, whole.height()));
}

void Canvas::setOverlayHalo(bool halo)
{
    m_overlayHalo = halo;
    update();
}

void Canvas::setImageDpi(double dpi)
{
    m_imageDpi = dpi > 0 ? dpi : ScreenDpi;
    ensureImage();
}

QSize Canvas::pixelSize() const
{
    const QSize screenSize = layoutSize();
    return QSize(std::max(1, static_cast<int>(std::lround(screenSize.width() * pixelRatio()))),
        std::max(1, static_cast<int>(std::lround(screenSize.height() * pixelRatio()))));
}

void Canvas::setDisplayScale(double scale, QSize designSize)
{
    m_displayScale = scale > 0 ? scale : 1.0;
    m_designSize = designSize;
    updateScale();
    ensureImage();
    viewChanged();
}

void Canvas::setZoomable(bool zoomable)
{
    if (m_zoomable == zoomable)
        return;
    m_zoomable = zoomable;
    if (!zoomable || m_fitButton)
        return;
    m_fitButton = new QToolButton(this);
    m_fitButton->setObjectName(QStringLiteral("FitWhole"));
    m_fitButton->setText(QStringLiteral("全体表示"));
    m_fitButton->setCursor(Qt::ArrowCursor);
    m_fitButton->hide();
    connect(m_fitButton, &QToolButton::clicked, this, &Canvas::zoomToFit);
    const auto addShortcut = [this](const QKeySequence &keys, auto action) {
        auto *shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    constexpr double KeyZoomStep = 1.25;
    const auto zoomIn = [this] { setZoom(m_zoom * KeyZoomStep, QPointF(width() / 2.0, height() / 2.0)); };
    const auto zoomOut = [this] { setZoom(m_zoom / KeyZoomStep, QPointF(width() / 2.0, height() / 2.0)); };
    addShortcut(QKeySequence::ZoomIn, zoomIn);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), zoomIn);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Semicolon), zoomIn); // "+" of Japanese keyboards
    addShortcut(QKeySequence::ZoomOut, zoomOut);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { zoomToFit(); });
}

void Canvas::setZoom(double zoom, QPointF anchor)
{
    const double clamped = std::clamp(zoom, 1.0, MaxZoom);
    const QPointF content = (anchor + m_pan) / m_zoom; // the spot under the anchor at zoom 1
    m_zoom = clamped;
    setPan(content * m_zoom - anchor);
    if (m_fitButton) {
        m_fitButton->setVisible(m_zoom > 1.0);
        placeFitButton();
    }
}

void Canvas::zoomToFit()
{
    setZoom(1.0, QPointF());
}

void Canvas::setPan(QPointF pan)
{
    const QPointF largest(width() * (m_zoom - 1.0), height() * (m_zoom - 1.0));
    m_pan = QPointF(std::clamp(pan.x(), 0.0, largest.x()), std::clamp(pan.y(), 0.0, largest.y()));
    viewChanged();
}

QPointF Canvas::widgetToUser(QPointF widgetPoint) const
{
    return m_scale.toUser(widgetPoint + m_pan, QRectF(QPointF(0, 0), QSizeF(size()) * m_zoom));
}

void Canvas::viewChanged()
{
    m_viewStale = true;
    update();
}

void Canvas::placeFitButton()
{
    if (!m_fitButton)
        return;
    m_fitButton->adjustSize();
    m_fitButton->move(width() - m_fitButton->width() - 4, 4);
}

QRectF Canvas::imageArea() const
{
    return QRectF(QPointF(0, 0), QSizeF(pixelSize()));
}

QPointF Canvas::userToPixel(QPointF user) const
{
    return m_scale.toDevice(user, imageArea());
}

void Canvas::setBackgroundColor(const QColor &color)
{
    m_background = color;
    viewChanged();
}

void Canvas::ensureImage() const
{
    const QSize wanted = pixelSize();
    if (m_image.size() == wanted)
        return;
    endImagePainter();
    QImage resized = newCanvasImage(wanted);
    resized.fill(m_background);
    if (!m_image.isNull()) {
        // What was drawn stays where it was, as on a resized picture box.
        QPainter copier(&resized);
        copier.drawImage(QPointF(0, 0), m_image);
    }
    m_image = std::move(resized);
}

QPainter &Canvas::imagePainter()
{
    ensureImage();
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&m_image);
        // Smooth edges where the image is finer than the screen (the print page).
        m_painter->setRenderHint(QPainter::Antialiasing, pixelRatio() > 1.0);
        m_painter->setRenderHint(QPainter::TextAntialiasing, true);
    }
    return *m_painter;
}

void Canvas::endImagePainter() const
{
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
    }
}

void Canvas::markDirty(const QRectF &pixelRect)
{
    m_viewStale = true;
    if (!isVisible())
        return;
    const double toWidget = 1.0 / pixelRatio();
    m_pendingDirty |= QRectF(pixelRect.topLeft() * toWidget, pixelRect.bottomRight() * toWidget);
    // One repaint per pass through the event loop, however many figures were drawn meanwhile.
    if (!m_flushQueued) {
        m_flushQueued = true;
        QMetaObject::invokeMethod(this, &Canvas::flushDirty, Qt::QueuedConnection);
    }
}

void Canvas::flushDirty()
{
    m_flushQueued = false;
    if (isTransformed())
        update();
    else
        update(m_pendingDirty.toAlignedRect().adjusted(-1, -1, 1, 1));
    m_pendingDirty = QRectF();
}

int Canvas::currentScaleIndex()
{
    if (m_recordedScales.empty() || m_recordedScales.back() != m_scale)
        m_recordedScales.push_back(m_scale);
    return static_cast<int>(m_recordedScales.size()) - 1;
}

void Canvas::record(CanvasPrimitive primitive)
{
    primitive.scaleIndex = currentScaleIndex();
    if (m_layer == Layer::Annotations) {
        m_annotations.push_back(std::move(primitive));
        update();
        return;
    }
    const QRectF changed = drawPrimitive(imagePainter(), primitive, m_scale, imageArea(), pixelRatio());
    m_primitives.push_back(std::move(primitive));
    markDirty(changed);
}

QSizeF Canvas::textSize(const QString &text) const
{
    return userTextSize(text, m_fontName, m_fontSize, m_fontBold, m_fontItalic);
}

QSizeF Canvas::userTextSize(
    const QString &text, const QString &fontName, double points, bool bold, bool italic) const
{
    ensureImage();
    const QFont font = deviceFont(fontName, points, bold, italic, &m_image, pixelRatio());
    const QFontMetricsF metrics(font, &m_image);
    const QRectF area = imageArea();
    return QSizeF(std::fabs(metrics.horizontalAdvance(text) / m_scale.deviceUnitsPerUserX(area)),
        std::fabs(metrics.height() / m_scale.deviceUnitsPerUserY(area)));
}

void Canvas::clear()
{
    ensureImage();
    endImagePainter();
    m_image.fill(m_background);
    m_primitives.clear();
    m_annotations.clear();
    m_recordedScales.clear();
    m_currentX = 0;
    m_currentY = 0;
    viewChanged();
}

void Canvas::removeAnnotations(const std::function<bool(const CanvasPrimitive &)> &which)
{
    m_annotations.erase(
        std::remove_if(m_annotations.begin(), m_annotations.end(), which), m_annotations.end());
    update();
}

void Canvas::drawLine(QPointF from, QPointF to, const QColor &color)
{
    CanvasPrimitive primitive;
    primitive.kind = CanvasPrimitiveKind::Line;
    primitive.from = from;
    primitive.to = to;
    primitive.color = color;
    primitive.lineWidth = m_lineWidth;
    record(std::move(primitive));
}

void Canvas::fillBox(QPointF corner1, QPointF corner2, const QColor &color)
{
    CanvasPrimitive primitive;
    primitive.kind = CanvasPrimitiveKind::Box;
    primitive.from = corner1;
    primitive.to = corner2;
    primitive.color = color;
    primitive.lineWidth = m_lineWidth;
    record(std::move(primitive));
}

void Canvas::drawCircle(QPointF centre, double radius, const QColor &color)
{
    CanvasPrimitive primitive;
    primitive.kind = CanvasPrimitiveKind::Circle;
    primitive.from = centre;
    primitive.to = centre;
    primitive.radius = radius;
    primitive.color = color;
    primitive.lineWidth = m_lineWidth;
    record(std::move(primitive));
}

std::shared_ptr<CanvasPrimitiveDetail> Canvas::textDetail(const QString &text) const
{
    auto detail = std::make_shared<CanvasPrimitiveDetail>();
    detail->text = text;
    detail->fontName = m_fontName;
    detail->fontSize = m_fontSize;
    detail->bold = m_fontBold;
    detail->italic = m_fontItalic;
    return detail;
}

void Canvas::printText(const QString &text)
{
    CanvasPrimitive primitive;
    primitive.kind = CanvasPrimitiveKind::Text;
    primitive.from = QPointF(m_currentX, m_currentY);
    primitive.to = primitive.from;
    primitive.color = m_foreColor;
    primitive.detail = textDetail(text);
    record(std::move(primitive));

    // The next output starts on the following line at the left edge.
    QPainter &painter = imagePainter();
    const QFont font
        = deviceFont(m_fontName, m_fontSize, m_fontBold, m_fontItalic, painter.device(), pixelRatio());
    const double lineHeight = QFontMetricsF(font, painter.device()).height();
    m_currentX = m_scale.left();
    m_currentY += lineHeight / m_scale.deviceUnitsPerUserY(imageArea());
}

void Canvas::printNumber(double value, int significantDigits)
{
    printText(printedNumber(value, significantDigits));
}

void Canvas::drawRaster(const QImage &argbLayer)
{
    auto detail = std::make_shared<CanvasPrimitiveDetail>();
    detail->raster = compactLayer(argbLayer);
    CanvasPrimitive primitive;
    primitive.kind = CanvasPrimitiveKind::Raster;
    primitive.detail = detail;
    record(std::move(primitive));
}

void Canvas::fillRegion(const std::vector<QPolygonF> &rings, const QColor &color)
{
    auto detail = std::make_shared<CanvasPrimitiveDetail>();
    detail->rings = rings;
    CanvasPrimitive primitive;
    primitive.kind = CanvasPrimitiveKind::Region;
    primitive.color = color;
    primitive.detail = detail;
    record(std::move(primitive));
}

void Canvas::drawPolyline(const QPolygonF &points, const QColor &color)
{
    if (points.isEmpty())
        return;
    auto detail = std::make_shared<CanvasPrimitiveDetail>();
    detail->rings = { points };
    CanvasPrimitive primitive;
    primitive.kind = CanvasPrimitiveKind::Polyline;
    primitive.from = points.front();
    primitive.to = points.back();
    primitive.color = color;
    primitive.lineWidth = m_lineWidth;
    primitive.detail = detail;
    record(std::move(primitive));
}

void Canvas::drawHaloText(
    const QString &text, QPointF centre, double degrees, const QColor &color, const QPolygonF &box)
{
    auto detail = textDetail(text);
    detail->degrees = degrees;
    detail->box = box;
    CanvasPrimitive primitive;
    primitive.kind = CanvasPrimitiveKind::HaloText;
    primitive.from = centre;
    primitive.to = centre;
    primitive.color = color;
    primitive.detail = detail;
    record(std::move(primitive));
}

std::vector<QRectF> Canvas::planTextAreas() const
{
    std::vector<QRectF> areas;
    for (const OverlayLabel *label : m_labelOrder) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        areas.emplace_back(QPointF(label->left(), label->top()),
            userTextSize(label->text(), label->fontName(), label->fontSize(), label->isBold(), false));
    }
    return areas;
}

template <class Element>
void Canvas::addOverlay(std::map<QString, std::unique_ptr<Element>> &elements,
    std::vector<const Element *> &order, const QString &name)
{
    auto &slot = elements[name];
    if (slot)
        return;
    slot = std::make_unique<Element>();
    order.push_back(slot.get());
    slot->setChangeNotifier([this] { viewChanged(); });
    viewChanged();
}

namespace {

template <class Element>
Element &existingOverlay(
    const std::map<QString, std::unique_ptr<Element>> &elements, const QString &name, const char *kind)
{
    const auto found = elements.find(name);
    if (found == elements.end())
        throw std::out_of_range("no overlay " + std::string(kind) + " named " + name.toStdString());
    return *found->second;
}

} // namespace

void Canvas::addRoomPlan()
{
    for (const PlanEntry &entry : RoomPlan) {
        const QString name = overlayName(entry.element);
        switch (entry.kind) {
        case PlanOverlayKind::Shape:
            addOverlay(m_shapes, m_shapeOrder, name);
            break;
        case PlanOverlayKind::Line:
            addOverlay(m_lines, m_lineOrder, name);
            break;
        case PlanOverlayKind::Label:
            addOverlay(m_labels, m_labelOrder, name);
            break;
        }
    }
}

OverlayShape &Canvas::shape(PlanElement element)
{
    return shape(overlayName(element));
}

OverlayLine &Canvas::line(PlanElement element)
{
    return line(overlayName(element));
}

OverlayLabel &Canvas::label(PlanElement element)
{
    return label(overlayName(element));
}

OverlayElement &Canvas::overlay(PlanElement element)
{
    switch (planEntry(element).kind) {
    case PlanOverlayKind::Shape:
        return shape(element);
    case PlanOverlayKind::Line:
        return line(element);
    case PlanOverlayKind::Label:
        break;
    }
    return label(element);
}

OverlayShape &Canvas::addShape(const QString &name)
{
    const bool created = m_shapes.count(name) == 0;
    addOverlay(m_shapes, m_shapeOrder, name);
    OverlayShape &added = shape(name);
    if (created)
        added.setVisible(false);
    return added;
}

OverlayShape &Canvas::shape(const QString &name)
{
    return existingOverlay(m_shapes, name, "shape");
}

OverlayLine &Canvas::line(const QString &name)
{
    return existingOverlay(m_lines, name, "line");
}

OverlayLabel &Canvas::label(const QString &name)
{
    return existingOverlay(m_labels, name, "label");
}

bool Canvas::hasOverlay(const QString &name) const
{
    return m_shapes.count(name) > 0 || m_lines.count(name) > 0 || m_labels.count(name) > 0;
}

const QImage &Canvas::image() const
{
    ensureImage();
    endImagePainter();
    return m_image;
}

void Canvas::drawOverlays(QPainter &painter, const QRectF &area, double screenPixelScale) const
{
    painter.save();
    // The halo goes under every figure first, so that it never cuts across another figure.
    const std::initializer_list<bool> passes = { true, false };
    for (const bool halo : passes) {
        if (halo && !m_overlayHalo)
            continue;
        const double haloWidth = halo ? 2 * HaloScreenPixels * screenPixelScale : 0;
        const auto pen = [&](const QColor &color, int width) {
            QPen figurePen = canvasPen(halo ? QColor(Qt::white) : color, width, screenPixelScale);
            figurePen.setWidthF(figurePen.widthF() + haloWidth);
            return figurePen;
        };
        for (const OverlayShape *shape : m_shapeOrder) {
            if (!shape->isVisible() || (shape->width() == 0 && shape->height() == 0))
                continue;
            QRectF box = QRectF(m_scale.toDevice(QPointF(shape->left(), shape->top()), area),
                m_scale.toDevice(
                    QPointF(shape->left() + shape->width(), shape->top() + shape->height()), area))
                             .normalized();
            if (shape->kind() == OverlayShapeKind::Circle) {
                const double diameter = std::min(box.width(), box.height());
                const QPointF centre = box.center();
                box = QRectF(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter);
            }
            if (shape->borderWidth() > 0 || (halo && shape->isFilled()))
                painter.setPen(pen(shape->borderColor(), shape->borderWidth()));
            else
                painter.setPen(Qt::NoPen);
            painter.setBrush(!halo && shape->isFilled() ? QBrush(shape->fillColor()) : QBrush(Qt::NoBrush));
            if (shape->kind() == OverlayShapeKind::Rectangle)
                painter.drawRect(box);
            else
                painter.drawEllipse(box);
        }
        for (const OverlayLine *line : m_lineOrder) {
            if (!line->isVisible())
                continue;
            painter.setPen(pen(line->color(), line->width()));
            painter.drawLine(m_scale.toDevice(QPointF(line->x1(), line->y1()), area),
                m_scale.toDevice(QPointF(line->x2(), line->y2()), area));
        }
        for (const OverlayLabel *label : m_labelOrder) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            const QFont font = deviceFont(label->fontName(), label->fontSize(), label->isBold(), false,
                painter.device(), screenPixelScale);
            const QPointF topLeft = m_scale.toDevice(QPointF(label->left(), label->top()), area);
            if (halo)
                drawTextHalo(painter, label->text(), font, topLeft, haloWidth);
            else
                drawTextAt(painter, label->text(), font, label->color(), topLeft);
        }
    }
    painter.restore();
}

void Canvas::drawAnnotations(QPainter &painter, const QRectF &area, double screenPixelScale) const
{
    if (m_annotations.empty())
        return;
    painter.save();
    for (const CanvasPrimitive &primitive : m_annotations)
        drawPrimitive(painter, primitive, m_recordedScales[primitive.scaleIndex], area, screenPixelScale);
    painter.restore();
}

QImage Canvas::renderImage() const
{
    // The printed rows converted straight to 24-bit RGB, the page file's pixel format: one pass and
    // no full-size copy of the 32-bit image.
    const QImage &whole = image();
    const QSize printed = printedPixelSize();
    QImage picture
        = QImage(whole.constBits(), printed.width(), printed.height(), whole.bytesPerLine(), whole.format())
              .convertToFormat(QImage::Format_RGB888);
    drawOverlaysOnImage(picture);
    return picture;
}

QImage Canvas::takeRenderedImage()
{
    ensureImage();
    endImagePainter();
    const QSize printed = printedPixelSize();
    auto *whole = new QImage(std::move(m_image));
    m_image = QImage();
    drawOverlaysOnImage(*whole);
    m_primitives.clear();
    m_annotations.clear();
    m_recordedScales.clear();
    viewChanged();
    // The printed rows of the image, which the returned picture keeps alive.
    return QImage(
        whole->bits(), printed.width(), printed.height(), whole->bytesPerLine(), whole->format(),
        [](void *image) { delete static_cast<QImage *>(image); }, whole);
}

void Canvas::drawOverlaysOnImage(QImage &picture) const
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, pixelRatio() > 1.0);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    drawAnnotations(painter, imageArea(), pixelRatio());
    drawOverlays(painter, imageArea(), pixelRatio());
}

void Canvas::replay(
    QPainter &painter, const QRectF &area, double screenPixelScale, double printedBottom) const
{
    painter.fillRect(area, m_background);
    for (const CanvasPrimitive &primitive : m_primitives) {
        const CanvasScale &scale = m_recordedScales[primitive.scaleIndex];
        // A figure wholly below the printed part is left out, so that a page file holds none
        // of it (a layer covers the whole canvas and is clipped instead).
        if (primitive.kind != CanvasPrimitiveKind::Raster
            && std::min(scale.toDeviceY(primitive.from.y(), area), scale.toDeviceY(primitive.to.y(), area))
                >= printedBottom)
            continue;
        drawPrimitive(painter, primitive, scale, area, screenPixelScale);
    }
}

void Canvas::render(QPainter &painter, const QRectF &target) const
{
    // Widths in screen pixels keep their share of the picture on any device.
    const double screenWidth = pixelSize().width() / pixelRatio();
    const double screenPixelScale = screenWidth > 0 ? target.width() / screenWidth : 1.0;
    // The printed part fills the target; the whole canvas extends below it.
    const double wholeShare = double(pixelSize().height()) / printedPixelSize().height();
    const QRectF whole(target.topLeft(), QSizeF(target.width(), target.height() * wholeShare));
    painter.save();
    painter.setClipRect(target);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    replay(painter, whole, screenPixelScale, target.bottom());
    drawAnnotations(painter, whole, screenPixelScale);
    drawOverlays(painter, whole, screenPixelScale);
    painter.restore();
}

void Canvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (isTransformed()) {
        paintTransformed(painter);
        return;
    }
    const QImage &picture = image();
    if (picture.size() == size())
        painter.drawImage(event->rect(), picture, event->rect());
    else
        painter.drawImage(QRectF(rect()), picture);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    drawAnnotations(painter, QRectF(rect()), 1.0);
    drawOverlays(painter, QRectF(rect()), 1.0);
}

void Canvas::paintTransformed(QPainter &painter)
{
    // Only the shown part is rendered, at the screen's own resolution.
    const double deviceRatio = devicePixelRatioF();
    const QSize deviceSize(static_cast<int>(std::ceil(width() * deviceRatio)),
        static_cast<int>(std::ceil(height() * deviceRatio)));
    if (m_viewStale || m_view.size() != deviceSize) {
        m_view = QImage(deviceSize, QImage::Format_RGB32);
        m_view.setDevicePixelRatio(deviceRatio);
        m_view.fill(m_background);
        QPainter viewPainter(&m_view);
        render(viewPainter, QRectF(-m_pan, QSizeF(size()) * m_zoom));
        m_viewStale = false;
    }
    painter.drawImage(QPointF(0, 0), m_view);
}

void Canvas::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateScale();
    ensureImage();
    setPan(m_pan); // keeps the pan inside the zoomed canvas
    placeFitButton();
}

void Canvas::mousePressEvent(QMouseEvent *event)
{
    if (m_zoomable && event->button() == Qt::MiddleButton) {
        m_panning = true;
        m_panGrip = m_pan + event->position();
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    emit mouseDown(event->button(), widgetToUser(event->position()));
}

void Canvas::mouseMoveEvent(QMouseEvent *event)
{
    if (m_panning)
        setPan(m_panGrip - event->position());
    emit mouseMoved(widgetToUser(event->position()));
}

void Canvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_panning && event->button() == Qt::MiddleButton) {
        m_panning = false;
        unsetCursor();
    }
}

void Canvas::wheelEvent(QWheelEvent *event)
{
    if (!m_zoomable) {
        QWidget::wheelEvent(event);
        return;
    }
    const QPoint steps = event->angleDelta(); // 120 per notch
    if (event->modifiers() & Qt::ControlModifier) {
        constexpr double NotchZoom = 1.25;
        setZoom(m_zoom * std::pow(NotchZoom, steps.y() / 120.0), event->position());
    } else if (event->modifiers() & Qt::ShiftModifier) {
        setPan(m_pan - QPointF(steps.y(), 0) / 2.0);
    } else {
        setPan(m_pan - QPointF(steps.x(), steps.y()) / 2.0);
    }
    event->accept();
}
