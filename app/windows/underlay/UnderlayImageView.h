#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <array>
#include <optional>

// The drawing in the placement dialog, at a zoom the user chooses, with the two points marked
// (red 1, blue 2). A click reports the spot in placement pixels: the image's pixels counted
// from its top-left corner, at the placement's resolution.
class UnderlayImageView : public QWidget {
    Q_OBJECT
public:
    // `pixelsPerPlacementPixel`: pixels of `image` per pixel of the placement (a PDF page is
    // drawn from a rendering of its own resolution).
    UnderlayImageView(const QImage &image, double pixelsPerPlacementPixel, QWidget *parent = nullptr);

    // Widget pixels per placement pixel.
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }
    void setMarks(const std::array<std::optional<QPointF>, 2> &marks);
    // Where placement pixel `pixel` is on the widget.
    QPointF widgetPoint(QPointF pixel) const { return pixel * m_zoom; }

signals:
    void clicked(QPointF placementPixel);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage m_image;
    double m_pixelsPerPlacementPixel;
    double m_zoom = 1;
    std::array<std::optional<QPointF>, 2> m_marks;
};
