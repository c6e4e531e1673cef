#include "ui/Canvas.h"

#include "ui/Fonts.h"
#include "ui/NumberText.h"

#include <QFontMetricsF>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QShortcut>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace {
// A font whose size in points is shown at the same physical size on every device:
// `screenPixelScale` device units per screen pixel (1/96 inch).
QFont deviceFont(const QString &name, double points, bool bold, bool italic, const QPainter &painter,
    double screenPixelScale)
{
    QFont font = makeFont(name, 0, bold);
    font.setItalic(italic);
    const double devicePixels = points * Canvas::ScreenDpi / 72.0 * screenPixelScale;
    const int deviceDpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    font.setPointSizeF(std::max(0.5, devicePixels * 72.0 / (deviceDpi > 0 ? deviceDpi : 96)));
    return font;
}

// Square caps let the short segments of a curve join without gaps and are much cheaper to
// stroke than round ones.
QPen canvasPen(const QColor &color, int screenPixels, double screenPixelScale)
{
    return QPen(
        color, std::max(1.0, screenPixels * screenPixelScale), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

// Sets the drawing pen unless the painter already has it; curves set the same pen for
// thousands of segments in a row.
void setCanvasPen(QPainter &painter, const QColor &color, int screenPixels, double screenPixelScale)
{
    const QPen &current = painter.pen();
    const double width = std::max(1.0, screenPixels * screenPixelScale);
    if (current.color() != color || current.widthF() != width || current.capStyle() != Qt::SquareCap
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
            detail.fontName, detail.fontSize, detail.bold, detail.italic, painter, screenPixelScale);
        return drawTextAt(painter, detail.text, font, primitive.color, from).adjusted(-1, -1, 1, 1);
    }
    case CanvasPrimitiveKind::Raster:
        painter.drawImage(area, primitive.detail->raster);
        return area;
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
    m_scale.setHeight(height);
}
void Canvas::setScaleWidth(double width)
{
    m_scale.setWidth(width);
}
void Canvas::setScaleTop(double top)
{
    m_scale.setTop(top);
}
void Canvas::setScaleLeft(double left)
{
    m_scale.setLeft(left);
}

void Canvas::setImageDpi(double dpi)
{
    m_imageDpi = dpi > 0 ? dpi : ScreenDpi;
    ensureImage();
}

QSize Canvas::pixelSize() const
{
    const QSize screenSize = m_designSize.isValid() ? m_designSize : size();
    return QSize(std::max(1, static_cast<int>(std::lround(screenSize.width() * pixelRatio()))),
        std::max(1, static_cast<int>(std::lround(screenSize.height() * pixelRatio()))));
}

void Canvas::setDisplayScale(double scale, QSize designSize)
{
    m_displayScale = scale > 0 ? scale : 1.0;
    m_designSize = designSize;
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
    QImage resized(wanted, QImage::Format_RGB32);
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
    const QRectF changed = drawPrimitive(imagePainter(), primitive, m_scale, imageArea(), pixelRatio());
    m_primitives.push_back(std::move(primitive));
    markDirty(changed);
}

void Canvas::clear()
{
    ensureImage();
    endImagePainter();
    m_image.fill(m_background);
    m_primitives.clear();
    m_recordedScales.clear();
    m_currentX = 0;
    m_currentY = 0;
    viewChanged();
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

void Canvas::printText(const QString &text)
{
    auto detail = std::make_shared<CanvasPrimitiveDetail>();
    detail->text = text;
    detail->fontName = m_fontName;
    detail->fontSize = m_fontSize;
    detail->bold = m_fontBold;
    detail->italic = m_fontItalic;
    CanvasPrimitive primitive;
    primitive.kind = CanvasPrimitiveKind::Text;
    primitive.from = QPointF(m_currentX, m_currentY);
    primitive.to = primitive.from;
    primitive.color = m_foreColor;
    primitive.detail = detail;
    record(std::move(primitive));

    // The next output starts on the following line at the left edge.
    QPainter &painter = imagePainter();
    const QFont font = deviceFont(m_fontName, m_fontSize, m_fontBold, m_fontItalic, painter, pixelRatio());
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
    for (const OverlayShape *shape : m_shapeOrder) {
        if (!shape->isVisible() || (shape->width() == 0 && shape->height() == 0))
            continue;
        QRectF box = QRectF(m_scale.toDevice(QPointF(shape->left(), shape->top()), area),
            m_scale.toDevice(QPointF(shape->left() + shape->width(), shape->top() + shape->height()), area))
                         .normalized();
        if (shape->kind() == OverlayShapeKind::Circle) {
            const double diameter = std::min(box.width(), box.height());
            const QPointF centre = box.center();
            box = QRectF(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter);
        }
        if (shape->borderWidth() > 0)
            painter.setPen(canvasPen(shape->borderColor(), shape->borderWidth(), screenPixelScale));
        else
            painter.setPen(Qt::NoPen);
        painter.setBrush(shape->isFilled() ? QBrush(shape->fillColor()) : QBrush(Qt::NoBrush));
        if (shape->kind() == OverlayShapeKind::Rectangle)
            painter.drawRect(box);
        else
            painter.drawEllipse(box);
    }
    for (const OverlayLine *line : m_lineOrder) {
        if (!line->isVisible())
            continue;
        painter.setPen(canvasPen(line->color(), line->width(), screenPixelScale));
        painter.drawLine(m_scale.toDevice(QPointF(line->x1(), line->y1()), area),
            m_scale.toDevice(QPointF(line->x2(), line->y2()), area));
    }
    for (const OverlayLabel *label : m_labelOrder) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QFont font = deviceFont(
            label->fontName(), label->fontSize(), label->isBold(), false, painter, screenPixelScale);
        drawTextAt(painter, label->text(), font, label->color(),
            m_scale.toDevice(QPointF(label->left(), label->top()), area));
    }
    painter.restore();
}

QImage Canvas::renderImage() const
{
    QImage picture = image().copy();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, pixelRatio() > 1.0);
    drawOverlays(painter, imageArea(), pixelRatio());
    return picture;
}

void Canvas::replay(QPainter &painter, const QRectF &area, double screenPixelScale) const
{
    painter.fillRect(area, m_background);
    for (const CanvasPrimitive &primitive : m_primitives)
        drawPrimitive(painter, primitive, m_recordedScales[primitive.scaleIndex], area, screenPixelScale);
}

void Canvas::render(QPainter &painter, const QRectF &target) const
{
    // Widths in screen pixels keep their share of the picture on any device.
    const double screenWidth = pixelSize().width() / pixelRatio();
    const double screenPixelScale = screenWidth > 0 ? target.width() / screenWidth : 1.0;
    painter.save();
    painter.setClipRect(target);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    replay(painter, target, screenPixelScale);
    drawOverlays(painter, target, screenPixelScale);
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
