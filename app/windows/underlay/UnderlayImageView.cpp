/*
 * Shows the drawing scaled to the widget's fixed size and converts between widget and placement
 * pixels by the zoom alone. setZoom sizes the widget, paintEvent stretches the image over it and
 * draws each set mark at its zoom-scaled spot, and a left click is divided back by the zoom.
 */
#include "windows/underlay/UnderlayImageView.h"

#include <QMouseEvent>
#include <QPainter>

UnderlayImageView::UnderlayImageView(const QImage &image, double pixelsPerPlacementPixel, QWidget *parent)
    : QWidget(parent)
    , m_image(image)
    , m_pixelsPerPlacementPixel(pixelsPerPlacementPixel > 0 ? pixelsPerPlacementPixel : 1)
{
    setCursor(Qt::CrossCursor);
    setZoom(1);
}

void UnderlayImageView::setZoom(double zoom)
{
    m_zoom = zoom;
    // For example, a 2000 x 1000 image at 2 image pixels per placement pixel and zoom 1.5 shows as
    // 1500 x 750.
    const QSizeF shown = QSizeF(m_image.size()) / m_pixelsPerPlacementPixel * m_zoom;
    // Rounded up and kept at least 1 in each direction, so a tiny zoom never gives an empty
    // widget.
    setFixedSize(std::max(1, int(std::ceil(shown.width()))), std::max(1, int(std::ceil(shown.height()))));
    update();
}

void UnderlayImageView::setMarks(const std::array<std::optional<QPointF>, 2> &marks)
{
    m_marks = marks;
    update();
}

void UnderlayImageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_zoom * m_pixelsPerPlacementPixel < 1);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size())), m_image);
    // Each point as a cross with its number, in a colour of its own.
    const QColor colours[] = { QColor(220, 0, 0), QColor(0, 0, 220) };
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (std::size_t k = 0; k < m_marks.size(); ++k) {
        if (!m_marks[k])
            continue;
        const QPointF at = widgetPoint(*m_marks[k]);
        painter.setPen(QPen(colours[k], 2));
        painter.drawLine(at - QPointF(10, 0), at + QPointF(10, 0));
        painter.drawLine(at - QPointF(0, 10), at + QPointF(0, 10));
        painter.drawText(at + QPointF(6, -6), QString::number(k + 1));
    }
}

void UnderlayImageView::mousePressEvent(QMouseEvent *event)
{
    // Dividing by the zoom undoes widgetPoint, so a click on a mark reports that mark's placement
    // pixel.
    if (event->button() == Qt::LeftButton)
        emit clicked(event->position() / m_zoom);
}
