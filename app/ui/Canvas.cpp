/*
 * A widget that shows a CanvasPicture and reports mouse input in user coordinates. Unzoomed, it
 * copies the picture's image to the screen, repainting only the areas the picture reports as
 * changed, at most once per event-loop pass. When isTransformed() answers true, it instead renders
 * the visible part into a cached view image, which any picture change, pan or zoom marks stale.
 * setZoom and setPan keep zoom and pan consistent, and setZoomable(true) hands them to a
 * middle-button drag, the wheel and shortcuts.
 */
#include "ui/Canvas.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QShortcut>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
// The "全体表示" button's distance from the canvas's top and right edges, in widget pixels.
constexpr int FitButtonMargin = 4;
} // namespace

Canvas::Canvas(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // The listener captures this, so the destructor clears it before the picture member is
    // destroyed.
    m_picture.setChangeListener([this](const QRectF &pixelArea) { pictureChanged(pixelArea); });
}

Canvas::~Canvas()
{
    m_picture.setChangeListener(nullptr);
}

CanvasPicture &Canvas::syncedPicture() const
{
    const QSize layout = layoutSize();
    if (m_picture.layoutSize() != layout)
        m_picture.setLayoutSize(layout);
    return m_picture;
}

void Canvas::setDisplayScale(double scale, QSize designSize)
{
    // A scale of zero or less falls back to 1.
    m_displayScale = scale > 0 ? scale : 1.0;
    m_designSize = designSize;
    syncedPicture();
    viewChanged();
}

void Canvas::setZoomable(bool zoomable)
{
    if (m_zoomable == zoomable)
        return;
    m_zoomable = zoomable;
    // The button and shortcuts are made once, on the first switch to zoomable, and are kept if
    // zoom is switched off again.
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
    // Keeps the spot under the anchor in place. E.g. at zoom 1, pan (0, 0) and anchor (100, 50),
    // zooming to 2 gives content (100, 50) and pan (200, 100) − (100, 50) = (100, 50), which puts
    // that spot back under the anchor.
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
    // The pan stays inside the zoomed canvas: e.g. a 400-pixel-wide widget at zoom 2 can pan x
    // from 0 to 400.
    const QPointF largest(width() * (m_zoom - 1.0), height() * (m_zoom - 1.0));
    // Zoomed, the view can also be pulled down by the "全体表示" button's height, so that a point
    // at the top edge (a dense grid's top-right point) can be brought out from under the button.
    const double headroom
        = m_fitButton && m_zoom > 1.0 ? m_fitButton->sizeHint().height() + 2 * FitButtonMargin : 0.0;
    m_pan = QPointF(std::clamp(pan.x(), 0.0, largest.x()), std::clamp(pan.y(), -headroom, largest.y()));
    viewChanged();
}

QPointF Canvas::widgetToUser(QPointF widgetPoint) const
{
    // The widget point is shifted by the pan and mapped against the whole zoomed canvas, so a spot
    // gives the same user point at any zoom.
    return picture().scale().toUser(widgetPoint + m_pan, QRectF(QPointF(0, 0), QSizeF(size()) * m_zoom));
}

void Canvas::pictureChanged(const QRectF &pixelArea)
{
    m_viewStale = true;
    // A null area asks at once for a whole repaint, even while hidden. Any other area arrives in
    // image pixels and is scaled to widget pixels by ScreenDpi over the image's dpi.
    if (pixelArea.isNull()) {
        update();
        return;
    }
    if (!isVisible())
        return;
    const double toWidget = CanvasPicture::ScreenDpi / m_picture.imageDpi();
    m_pendingDirty |= QRectF(pixelArea.topLeft() * toWidget, pixelArea.bottomRight() * toWidget);
    // One repaint per pass through the event loop, however many figures were drawn meanwhile.
    if (!m_flushQueued) {
        m_flushQueued = true;
        QMetaObject::invokeMethod(this, &Canvas::flushDirty, Qt::QueuedConnection);
    }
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
    m_fitButton->move(width() - m_fitButton->width() - FitButtonMargin, FitButtonMargin);
}

void Canvas::flushDirty()
{
    m_flushQueued = false;
    // When transformed, the collected area is ignored and the whole widget is repainted. Otherwise
    // the area is rounded outward and widened by one pixel on each side.
    if (isTransformed())
        update();
    else
        update(m_pendingDirty.toAlignedRect().adjusted(-1, -1, 1, 1));
    m_pendingDirty = QRectF();
}

void Canvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (isTransformed()) {
        paintTransformed(painter);
        return;
    }
    const CanvasPicture &shown = picture();
    const QImage &image = shown.image();
    // At the same size only the exposed rectangle is copied; otherwise the whole image is scaled
    // onto the widget.
    if (image.size() == size())
        painter.drawImage(event->rect(), image, event->rect());
    else
        painter.drawImage(QRectF(rect()), image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    shown.drawAboveImage(painter, QRectF(rect()), 1.0);
}

void Canvas::paintTransformed(QPainter &painter)
{
    // Only the shown part is rendered, at the screen's own resolution.
    const double deviceRatio = devicePixelRatioF();
    const QSize deviceSize(static_cast<int>(std::ceil(width() * deviceRatio)),
        static_cast<int>(std::ceil(height() * deviceRatio)));
    // The view image, in device pixels, is rebuilt only when it is stale or resized. The picture
    // is drawn into a rectangle moved by the pan and sized by the zoom, so only the visible part
    // lands in it.
    if (m_viewStale || m_view.size() != deviceSize) {
        m_view = QImage(deviceSize, QImage::Format_RGB32);
        m_view.setDevicePixelRatio(deviceRatio);
        m_view.fill(picture().backgroundColor());
        QPainter viewPainter(&m_view);
        picture().render(viewPainter, QRectF(-m_pan, QSizeF(size()) * m_zoom));
        m_viewStale = false;
    }
    painter.drawImage(QPointF(0, 0), m_view);
}

void Canvas::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    syncedPicture();
    setPan(m_pan); // keeps the pan inside the zoomed canvas
    placeFitButton();
}

void Canvas::mousePressEvent(QMouseEvent *event)
{
    if (m_zoomable && event->button() == Qt::MiddleButton) {
        m_panning = true;
        // The grip is the pan plus the cursor, so setting pan = grip − cursor while moving keeps
        // the grabbed spot under the cursor.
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
        return;
    }
    emit mouseUp(event->button(), widgetToUser(event->position()));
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
        // Each 120-unit notch multiplies the zoom by 1.25 about the cursor: two notches up give
        // 1.5625 times the zoom, and one notch down gives 0.8 times.
        setZoom(m_zoom * std::pow(NotchZoom, steps.y() / 120.0), event->position());
    } else if (event->modifiers() & Qt::ShiftModifier) {
        // Shift turns the vertical wheel into horizontal panning, at 60 pixels per notch.
        setPan(m_pan - QPointF(steps.y(), 0) / 2.0);
    } else {
        setPan(m_pan - QPointF(steps.x(), steps.y()) / 2.0);
    }
    event->accept();
}
