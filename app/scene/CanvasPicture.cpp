/*
 * Records drawing primitives and either paints each at once onto a 32-bit image or, in replay-only
 * mode, only keeps them to replay later onto any painter. Each primitive carries the index of the
 * scale in force when it was drawn, so that any later painting maps it the same way. Annotations
 * are kept apart from the image, and named overlays (shapes, lines, labels) are drawn above it on
 * demand, never into it. The image follows the layout size times the pixel ratio. Its lazily made
 * painter must be ended before the image is read, resized or dropped.
 */
#include "scene/CanvasPicture.h"

#include "model/ZeroedPages.h"
#include "scene/PrimitivePainting.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace {
// A 32-bit image of `size` on memory of its own that takes huge pages where the system has
// them: the 300-dpi page is 43 MB, and touching it page by page is a large part of a page file.
QImage newCanvasImage(QSize size)
{
    // RGB32 takes four bytes a pixel, so a row is width × 4 with no padding; a 2480-pixel row is
    // 9920 bytes.
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    // The returned image owns the block: its cleanup function deletes the ZeroedPages when the
    // image's data is released.
    auto *pages = new ZeroedPages(std::size_t(bytesPerLine) * std::size_t(size.height()));
    return QImage(
        static_cast<uchar *>(pages->data()), size.width(), size.height(), bytesPerLine, QImage::Format_RGB32,
        [](void *info) { delete static_cast<ZeroedPages *>(info); }, pages);
}

// The width of the white outline of the overlay on each side, in screen pixels.
constexpr double HaloScreenPixels = 1;
} // namespace

CanvasPicture::CanvasPicture() = default;

CanvasPicture::~CanvasPicture()
{
    // The painter holds the image, so it is ended before the image goes.
    endImagePainter();
}

// Only one listener is kept; setting another replaces it.
void CanvasPicture::setChangeListener(std::function<void(const QRectF &pixelArea)> listener)
{
    m_changeListener = std::move(listener);
}

void CanvasPicture::changed(const QRectF &pixelArea) const
{
    // With no listener set, changes go unreported.
    if (m_changeListener)
        m_changeListener(pixelArea);
}

void CanvasPicture::setLayoutSize(QSize layoutPixels)
{
    // The order matters: the scale depends on the layout height, and ensureImage needs the new
    // size.
    m_layoutSize = layoutPixels;
    updateScale();
    ensureImage();
    changed();
}

void CanvasPicture::setScaleHeight(double height)
{
    // Each side setter changes only the given scale and then re-derives the effective one.
    m_givenScale.setHeight(height);
    updateScale();
}
void CanvasPicture::setScaleWidth(double width)
{
    m_givenScale.setWidth(width);
    updateScale();
}
void CanvasPicture::setScaleTop(double top)
{
    m_givenScale.setTop(top);
    updateScale();
}
void CanvasPicture::setScaleLeft(double left)
{
    m_givenScale.setLeft(left);
    updateScale();
}

void CanvasPicture::setScaleSpan(double screenPixels)
{
    // A span of zero or less turns the stretching in updateScale off.
    m_scaleSpan = screenPixels;
    updateScale();
}

void CanvasPicture::updateScale()
{
    // The effective scale always starts again from the given one, so repeated calls do not
    // compound the stretching.
    m_scale = m_givenScale;
    // The span is in layout pixels, as is the picture's height whatever the window's scale.
    const int layoutHeight = layoutSize().height();
    if (m_scaleSpan > 0 && layoutHeight > 0)
        m_scale.setHeight(m_givenScale.height() * layoutHeight / m_scaleSpan);
}

QSize CanvasPicture::printedPixelSize() const
{
    const QSize whole = pixelSize();
    // With no printed height set, the whole image counts as printed.
    if (m_printedHeight <= 0)
        return whole;
    // The printed height times the pixel ratio, at least one row and at most the image's height;
    // 500 at a ratio of 3.125 gives 1563 rows.
    const int printed = static_cast<int>(std::lround(m_printedHeight * pixelRatio()));
    return QSize(whole.width(), std::clamp(printed, 1, whole.height()));
}

void CanvasPicture::setOverlayHalo(bool halo)
{
    m_overlayHalo = halo;
    changed();
}

void CanvasPicture::setReplayOnly(bool replayOnly)
{
    // True only when replay-only is being turned off, when the recorded primitives must be painted
    // into a full-size image.
    const bool paintRecorded = m_replayOnly && !replayOnly;
    m_replayOnly = replayOnly;
    if (paintRecorded) {
        // The one-pixel stand-in goes: the image is made afresh in the background colour, once.
        endImagePainter();
        // Dropping the image stops ensureImage from copying the one-pixel image onto the new one.
        m_image = QImage();
    }
    ensureImage();
    if (paintRecorded) {
        QPainter &painter = imagePainter();
        // Each primitive is painted with the scale recorded for it, not the current one.
        for (const CanvasPrimitive &primitive : m_primitives)
            drawPrimitive(
                painter, primitive, m_recordedScales[primitive.scaleIndex], imageArea(), pixelRatio());
    }
    changed();
}

void CanvasPicture::setImageDpi(double dpi)
{
    // Zero or less falls back to the screen resolution.
    m_imageDpi = dpi > 0 ? dpi : ScreenDpi;
    ensureImage();
}

QSize CanvasPicture::pixelSize() const
{
    const QSize screenSize = layoutSize();
    // At least one pixel each way, so even an empty layout has an image.
    return QSize(std::max(1, static_cast<int>(std::lround(screenSize.width() * pixelRatio()))),
        std::max(1, static_cast<int>(std::lround(screenSize.height() * pixelRatio()))));
}

QRectF CanvasPicture::imageArea() const
{
    return QRectF(QPointF(0, 0), QSizeF(pixelSize()));
}

QPointF CanvasPicture::userToPixel(QPointF user) const
{
    return m_scale.toDevice(user, imageArea());
}

void CanvasPicture::setBackgroundColor(const QColor &color)
{
    m_background = color;
    changed();
}

void CanvasPicture::ensureImage() const
{
    // Replay-only keeps a one-pixel image, so that font metrics still have a device while nothing
    // is painted into it.
    const QSize wanted = m_replayOnly ? QSize(1, 1) : pixelSize();
    if (m_image.size() == wanted)
        return;
    // The painter must end before its image is replaced.
    endImagePainter();
    QImage resized = newCanvasImage(wanted);
    resized.fill(m_background);
    // In replay-only mode nothing was painted into the image, so there is nothing to carry over.
    if (!m_image.isNull() && !m_replayOnly) {
        // What was drawn stays where it was, as on a resized picture box.
        QPainter copier(&resized);
        // Drawn at the top left without scaling: a larger image keeps the old pixels with
        // background around them, and a smaller one crops them.
        copier.drawImage(QPointF(0, 0), m_image);
    }
    m_image = std::move(resized);
}

QPainter &CanvasPicture::imagePainter()
{
    ensureImage();
    // Made once and kept until endImagePainter. Every method that hands out or replaces m_image
    // ends it first, so that all painting is complete.
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&m_image);
        // Smooth edges where the image is finer than the screen (the print page).
        m_painter->setRenderHint(QPainter::Antialiasing, pixelRatio() > 1.0);
        m_painter->setRenderHint(QPainter::TextAntialiasing, true);
    }
    return *m_painter;
}

void CanvasPicture::endImagePainter() const
{
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
    }
}

int CanvasPicture::currentScaleIndex()
{
    // Consecutive primitives under the same scale share one entry. A scale that comes back after
    // another was used gets a new entry, so indices only grow.
    if (m_recordedScales.empty() || m_recordedScales.back() != m_scale)
        m_recordedScales.push_back(m_scale);
    return static_cast<int>(m_recordedScales.size()) - 1;
}

void CanvasPicture::record(CanvasPrimitive primitive)
{
    // The index is taken at recording time, so it holds the scale the figure was drawn with.
    primitive.scaleIndex = currentScaleIndex();
    primitive.group = m_annotationGroup;
    // Annotations are only ever recorded and drawn above the image later, and in replay-only mode
    // every primitive is only recorded. In both cases the whole picture is reported changed, since
    // no painted area is known.
    if (m_layer == Layer::Annotations || m_replayOnly) {
        std::vector<CanvasPrimitive> &recorded = m_layer == Layer::Annotations ? m_annotations : m_primitives;
        recorded.push_back(std::move(primitive));
        changed();
        return;
    }
    // Otherwise the primitive is painted now, and only the area drawPrimitive returns is reported.
    const QRectF area = drawPrimitive(imagePainter(), primitive, m_scale, imageArea(), pixelRatio());
    m_primitives.push_back(std::move(primitive));
    changed(area);
}

QSizeF CanvasPicture::textSize(const QString &text) const
{
    return userTextSize(text, m_fontName, m_fontSize, m_fontBold, m_fontItalic);
}

QSizeF CanvasPicture::userTextSize(
    const QString &text, const QString &fontName, double points, bool bold, bool italic) const
{
    // The image is made first, because it is the font's and the metrics' device.
    ensureImage();
    const QFont font = deviceFont(fontName, points, bold, italic, &m_image, pixelRatio());
    const QFontMetricsF metrics(font, &m_image);
    const QRectF area = imageArea();
    // The metrics are in device pixels; dividing by device units per user unit gives user units.
    // fabs keeps the size positive where a scale's factor is negative.
    return QSizeF(std::fabs(metrics.horizontalAdvance(text) / m_scale.deviceUnitsPerUserX(area)),
        std::fabs(metrics.height() / m_scale.deviceUnitsPerUserY(area)));
}

void CanvasPicture::clear()
{
    ensureImage();
    // ensureImage gives an image to fill, and the painter is ended before the fill.
    endImagePainter();
    m_image.fill(m_background);
    m_primitives.clear();
    m_annotations.clear();
    // Cleared with the primitives, whose scale indices point into it.
    m_recordedScales.clear();
    // The text position goes back to the origin.
    m_currentX = 0;
    m_currentY = 0;
    changed();
}

void CanvasPicture::removeAnnotations(const std::function<bool(const CanvasPrimitive &)> &which)
{
    // Only the annotations that match the predicate go; recorded primitives stay.
    m_annotations.erase(
        std::remove_if(m_annotations.begin(), m_annotations.end(), which), m_annotations.end());
    changed();
}

void CanvasPicture::drawLine(QPointF from, QPointF to, const QColor &color)
{
    recordLine(from, to, color, false);
}

void CanvasPicture::drawCurvePiece(QPointF from, QPointF to, const QColor &color)
{
    recordLine(from, to, color, true);
}

void CanvasPicture::recordLine(QPointF from, QPointF to, const QColor &color, bool curvePiece)
{
    CanvasPrimitive primitive;
    primitive.kind = CanvasPrimitiveKind::Line;
    primitive.from = from;
    primitive.to = to;
    primitive.color = color;
    primitive.lineWidth = m_lineWidth;
    // The curve-piece flag for drawPrimitive is the only difference from drawLine.
    primitive.curvePiece = curvePiece;
    record(std::move(primitive));
}

void CanvasPicture::fillBox(QPointF corner1, QPointF corner2, const QColor &color)
{
    CanvasPrimitive primitive;
    primitive.kind = CanvasPrimitiveKind::Box;
    primitive.from = corner1;
    primitive.to = corner2;
    primitive.color = color;
    primitive.lineWidth = m_lineWidth;
    record(std::move(primitive));
}

void CanvasPicture::drawCircle(QPointF centre, double radius, const QColor &color)
{
    CanvasPrimitive primitive;
    primitive.kind = CanvasPrimitiveKind::Circle;
    primitive.from = centre;
    // Both ends are the centre, so replay's below-page test uses the centre.
    primitive.to = centre;
    primitive.radius = radius;
    primitive.color = color;
    primitive.lineWidth = m_lineWidth;
    record(std::move(primitive));
}

// A snapshot of the current font settings, so that later font changes do not alter text already
// recorded.
std::shared_ptr<CanvasPrimitiveDetail> CanvasPicture::textDetail(const QString &text) const
{
    auto detail = std::make_shared<CanvasPrimitiveDetail>();
    detail->text = text;
    detail->fontName = m_fontName;
    detail->fontSize = m_fontSize;
    detail->bold = m_fontBold;
    detail->italic = m_fontItalic;
    return detail;
}

void CanvasPicture::printText(const QString &text)
{
    CanvasPrimitive primitive;
    primitive.kind = CanvasPrimitiveKind::Text;
    // Text starts where the previous printText left the current position.
    primitive.from = QPointF(m_currentX, m_currentY);
    primitive.to = primitive.from;
    primitive.color = m_foreColor;
    primitive.detail = textDetail(text);
    record(std::move(primitive));

    // The next output starts on the following line at the left edge.
    ensureImage();
    // The same font as the text is drawn with, on the same device, so the advance matches the line
    // just printed.
    const QFont font = deviceFont(m_fontName, m_fontSize, m_fontBold, m_fontItalic, &m_image, pixelRatio());
    const double lineHeight = QFontMetricsF(font, &m_image).height();
    // The next line starts at the scale's left edge, one line height lower in user units: a
    // 40-pixel line at 2 pixels per unit moves 20 units.
    m_currentX = m_scale.left();
    m_currentY += lineHeight / m_scale.deviceUnitsPerUserY(imageArea());
}

void CanvasPicture::drawRaster(const QImage &argbLayer)
{
    auto detail = std::make_shared<CanvasPrimitiveDetail>();
    detail->raster = compactLayer(argbLayer);
    CanvasPrimitive primitive;
    // A raster has no from and to set; replay never skips it, since it covers the whole picture
    // and is clipped instead.
    primitive.kind = CanvasPrimitiveKind::Raster;
    primitive.detail = detail;
    record(std::move(primitive));
}

void CanvasPicture::drawPlacedImage(
    const QImage &image, const QTransform &imageToUser, double opacity, const QRectF &clip)
{
    auto detail = std::make_shared<CanvasPrimitiveDetail>();
    detail->raster = image;
    detail->imageToUser = imageToUser;
    detail->opacity = opacity;
    detail->clip = clip;
    CanvasPrimitive primitive;
    primitive.kind = CanvasPrimitiveKind::PlacedImage;
    // The area it covers, so that a page file leaves it out when it lies wholly below the page.
    const QRectF covered = imageToUser.mapRect(QRectF(QPointF(0, 0), QSizeF(image.size()))).intersected(clip);
    primitive.from = covered.topLeft();
    primitive.to = covered.bottomRight();
    primitive.detail = detail;
    record(std::move(primitive));
}

void CanvasPicture::fillRegion(const std::vector<QPolygonF> &rings, const QColor &color)
{
    auto detail = std::make_shared<CanvasPrimitiveDetail>();
    detail->rings = rings;
    CanvasPrimitive primitive;
    primitive.kind = CanvasPrimitiveKind::Region;
    primitive.color = color;
    primitive.detail = detail;
    record(std::move(primitive));
}

void CanvasPicture::drawPolyline(const QPolygonF &points, const QColor &color)
{
    // An empty polyline records nothing, so from and to are always real points.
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

void CanvasPicture::drawHaloText(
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

std::vector<QRectF> CanvasPicture::planTextAreas() const
{
    std::vector<QRectF> areas;
    // Labels are taken in the order they were added, and hidden or empty ones take no space.
    for (const OverlayLabel *label : m_labelOrder) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        // Measured with the label's font and never italic, as drawOverlays draws it, in user units
        // from the label's top left.
        areas.emplace_back(QPointF(label->left(), label->top()),
            userTextSize(label->text(), label->fontName(), label->fontSize(), label->isBold(), false));
    }
    return areas;
}

std::vector<QPolygonF> CanvasPicture::planOutlines() const
{
    // An ellipse's outline as a polygon of this many corners: close enough to keep texts off it.
    constexpr int EllipseCorners = 32;
    // Visible shapes and lines as polygons in user units.
    std::vector<QPolygonF> outlines;
    for (const OverlayShape *shape : m_shapeOrder) {
        if (!shape->isVisible())
            continue;
        // Normalized, so a negative width or height still gives its corners in order.
        const QRectF box = QRectF(shape->left(), shape->top(), shape->width(), shape->height()).normalized();
        QPolygonF outline;
        // A rectangle's outline repeats its first corner to close; every other kind is taken as an
        // ellipse.
        if (shape->kind() == OverlayShapeKind::Rectangle) {
            outline << box.topLeft() << box.topRight() << box.bottomRight() << box.bottomLeft()
                    << box.topLeft();
        } else {
            // k runs up to EllipseCorners inclusive, so the last point repeats the first: 33
            // points for 32 corners.
            for (int k = 0; k <= EllipseCorners; ++k) {
                const double angle = 2 * M_PI * k / EllipseCorners;
                outline << box.center()
                        + QPointF(box.width() / 2 * std::cos(angle), box.height() / 2 * std::sin(angle));
            }
        }
        outlines.push_back(outline);
    }
    // A line becomes a two-point polygon.
    for (const OverlayLine *line : m_lineOrder)
        if (line->isVisible())
            outlines.push_back(
                QPolygonF({ QPointF(line->x1(), line->y1()), QPointF(line->x2(), line->y2()) }));
    return outlines;
}

template <class Element>
void CanvasPicture::addOverlay(std::map<QString, std::unique_ptr<Element>> &elements,
    std::vector<const Element *> &order, const QString &name)
{
    // operator[] makes an empty slot for a new name; for a name already present it returns at
    // once, so the first element and its place in the order are kept.
    auto &slot = elements[name];
    if (slot)
        return;
    slot = std::make_unique<Element>();
    // The order holds raw pointers into the map; map nodes do not move, so they stay valid while
    // the element is kept.
    order.push_back(slot.get());
    // Any change to the element reports the whole picture changed.
    slot->setChangeNotifier([this] { changed(); });
    changed();
}

namespace {

template <class Element>
Element &existingOverlay(
    const std::map<QString, std::unique_ptr<Element>> &elements, const QString &name, const char *kind)
{
    const auto found = elements.find(name);
    // An unknown name throws std::out_of_range naming the kind and the name.
    if (found == elements.end())
        throw std::out_of_range("no overlay " + std::string(kind) + " named " + name.toStdString());
    return *found->second;
}

} // namespace

void CanvasPicture::addRoomPlan()
{
    // Every entry of the plan table is added under the name overlayName gives it; entries already
    // present are kept as they are.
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

OverlayShape &CanvasPicture::shape(PlanElement element)
{
    return shape(overlayName(element));
}

OverlayLine &CanvasPicture::line(PlanElement element)
{
    return line(overlayName(element));
}

OverlayLabel &CanvasPicture::label(PlanElement element)
{
    return label(overlayName(element));
}

OverlayElement &CanvasPicture::overlay(PlanElement element)
{
    // Label leaves the switch and is handled after it, so every path returns.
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

OverlayShape &CanvasPicture::addShape(const QString &name)
{
    // Checked before adding, since addOverlay does not tell whether it created the element.
    const bool created = m_shapes.count(name) == 0;
    addOverlay(m_shapes, m_shapeOrder, name);
    OverlayShape &added = shape(name);
    // A shape created here starts hidden; an existing one keeps its visibility.
    if (created)
        added.setVisible(false);
    return added;
}

OverlayShape &CanvasPicture::shape(const QString &name)
{
    return existingOverlay(m_shapes, name, "shape");
}

OverlayLine &CanvasPicture::line(const QString &name)
{
    return existingOverlay(m_lines, name, "line");
}

OverlayLabel &CanvasPicture::label(const QString &name)
{
    return existingOverlay(m_labels, name, "label");
}

bool CanvasPicture::hasOverlay(const QString &name) const
{
    // All three kinds are searched, and one name may exist in more than one of them.
    return m_shapes.count(name) > 0 || m_lines.count(name) > 0 || m_labels.count(name) > 0;
}

const QImage &CanvasPicture::image() const
{
    ensureImage();
    // Ending the painter makes sure all painting is in the image before it is handed out.
    endImagePainter();
    return m_image;
}

void CanvasPicture::drawOverlays(QPainter &painter, const QRectF &area, double screenPixelScale) const
{
    painter.save();
    // The halo goes under every figure first, so that it never cuts across another figure.
    const std::initializer_list<bool> passes = { true, false };
    // The halo pass comes first, then the figure pass; with the halo off only the figure pass
    // runs.
    for (const bool halo : passes) {
        if (halo && !m_overlayHalo)
            continue;
        // The halo pen is widened by the halo width on each side: 1 screen pixel at a scale of 3
        // adds 6 device pixels to the pen.
        const double haloWidth = halo ? 2 * HaloScreenPixels * screenPixelScale : 0;
        const auto pen = [&](const QColor &color, int width) {
            QPen figurePen = canvasPen(halo ? QColor(Qt::white) : color, width, screenPixelScale);
            figurePen.setWidthF(figurePen.widthF() + haloWidth);
            return figurePen;
        };
        for (const OverlayShape *shape : m_shapeOrder) {
            // Hidden shapes and shapes with no extent are skipped.
            if (!shape->isVisible() || (shape->width() == 0 && shape->height() == 0))
                continue;
            QRectF box = QRectF(m_scale.toDevice(QPointF(shape->left(), shape->top()), area),
                m_scale.toDevice(
                    QPointF(shape->left() + shape->width(), shape->top() + shape->height()), area))
                             .normalized();
            // A circle is the largest one centred in the box: a 40 × 30 box gives a diameter of
            // 30.
            if (shape->kind() == OverlayShapeKind::Circle) {
                const double diameter = std::min(box.width(), box.height());
                const QPointF centre = box.center();
                box = QRectF(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter);
            }
            // A filled shape without a border still gets a halo pen, so that its fill is outlined
            // in white.
            if (shape->borderWidth() > 0 || (halo && shape->isFilled()))
                painter.setPen(pen(shape->borderColor(), shape->borderWidth()));
            else
                painter.setPen(Qt::NoPen);
            // The halo pass never fills, so fills are painted only in the figure pass, above every
            // halo.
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
            // The font is sized for the painter's device and the given screen-pixel scale, never
            // italic.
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

void CanvasPicture::drawAnnotations(QPainter &painter, const QRectF &area, double screenPixelScale) const
{
    // With nothing to draw, the save and restore are skipped.
    if (m_annotations.empty())
        return;
    painter.save();
    for (const CanvasPrimitive &primitive : m_annotations)
        drawPrimitive(painter, primitive, m_recordedScales[primitive.scaleIndex], area, screenPixelScale);
    painter.restore();
}

QImage CanvasPicture::renderImage() const
{
    // The printed rows converted straight to 24-bit RGB, the page file's pixel format: one pass and
    // no full-size copy of the 32-bit image.
    if (m_replayOnly)
        return replayedImage().convertToFormat(QImage::Format_RGB888);
    // image() ends the painter, so the view below sees every painted pixel.
    const QImage &whole = image();
    const QSize printed = printedPixelSize();
    // A view over the first printed rows of the whole image, on its memory; the conversion makes
    // the new 24-bit image, so the view is not kept.
    QImage picture
        = QImage(whole.constBits(), printed.width(), printed.height(), whole.bytesPerLine(), whole.format())
              .convertToFormat(QImage::Format_RGB888);
    // Annotations and overlays go onto the converted picture, never into the recorded image.
    drawAboveOnImage(picture);
    return picture;
}

QImage CanvasPicture::takeRenderedImage()
{
    if (m_replayOnly)
        return replayedImage();
    ensureImage();
    endImagePainter();
    const QSize printed = printedPixelSize();
    // The image moves to the heap so that the returned picture can own it. m_image is left empty
    // and the recordings are cleared, so the next drawing starts afresh.
    auto *whole = new QImage(std::move(m_image));
    m_image = QImage();
    // Drawn on the whole image, of which only the printed rows are returned.
    drawAboveOnImage(*whole);
    m_primitives.clear();
    m_annotations.clear();
    m_recordedScales.clear();
    changed();
    // The printed rows of the image, which the returned picture keeps alive.
    return QImage(
        whole->bits(), printed.width(), printed.height(), whole->bytesPerLine(), whole->format(),
        [](void *image) { delete static_cast<QImage *>(image); }, whole);
}

QImage CanvasPicture::replayedImage() const
{
    const QSize printed = printedPixelSize();
    // Every pixel gets painted, because replay fills the target with the background first.
    QImage picture(printed, QImage::Format_RGB32);
    QPainter painter(&picture);
    // render fits the printed part to the picture's whole area.
    render(painter, QRectF(QPointF(0, 0), QSizeF(printed)));
    return picture;
}

void CanvasPicture::releaseImage()
{
    endImagePainter();
    // Frees the image's memory; ensureImage makes a new blank one when one is needed.
    m_image = QImage();
}

void CanvasPicture::drawAboveOnImage(QImage &picture) const
{
    QPainter painter(&picture);
    // The same hints as imagePainter, so that what is drawn above matches what is painted into the
    // image.
    painter.setRenderHint(QPainter::Antialiasing, pixelRatio() > 1.0);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    drawAboveImage(painter, imageArea(), pixelRatio());
}

void CanvasPicture::drawAboveImage(QPainter &painter, const QRectF &area, double screenPixelScale) const
{
    // Annotations go first, so overlays lie above them.
    drawAnnotations(painter, area, screenPixelScale);
    drawOverlays(painter, area, screenPixelScale);
}

void CanvasPicture::replay(
    QPainter &painter, const QRectF &area, double screenPixelScale, double printedBottom) const
{
    // The whole area is filled, and the painter's clip limits it to the target.
    painter.fillRect(area, m_background);
    for (const CanvasPrimitive &primitive : m_primitives) {
        // The test takes the higher of the two ends, so a figure that reaches up into the printed
        // part is kept.
        const CanvasScale &scale = m_recordedScales[primitive.scaleIndex];
        // A figure wholly below the printed part is left out, so that a page file holds none
        // of it (a layer covers the whole picture and is clipped instead).
        if (primitive.kind != CanvasPrimitiveKind::Raster
            && std::min(scale.toDeviceY(primitive.from.y(), area), scale.toDeviceY(primitive.to.y(), area))
                >= printedBottom)
            continue;
        drawPrimitive(painter, primitive, scale, area, screenPixelScale);
    }
}

void CanvasPicture::render(QPainter &painter, const QRectF &target) const
{
    // Widths in screen pixels keep their share of the picture on any device.
    const double screenWidth = pixelSize().width() / pixelRatio();
    // Target pixels per screen pixel: a picture 1000 screen pixels wide rendered 3000 wide gives
    // 3.
    const double screenPixelScale = screenWidth > 0 ? target.width() / screenWidth : 1.0;
    // The printed part fills the target; the whole picture extends below it.
    const double wholeShare = double(pixelSize().height()) / printedPixelSize().height();
    // The whole picture is scaled so that its printed rows fill the target: 2000 rows with 1500
    // printed, drawn into a target 600 high, give a whole 800 high.
    const QRectF whole(target.topLeft(), QSizeF(target.width(), target.height() * wholeShare));
    painter.save();
    // The clip cuts off what lies below the printed rows.
    painter.setClipRect(target);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // target.bottom() is the device Y at and below which replay leaves figures out.
    replay(painter, whole, screenPixelScale, target.bottom());
    drawAboveImage(painter, whole, screenPixelScale);
    painter.restore();
}
