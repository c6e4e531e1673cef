#pragma once

#include "scene/CanvasPicture.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

// A picture box: a widget that shows one picture (scene/CanvasPicture) and reports the mouse in
// its user units. The picture follows the widget's layout size; a change of the picture repaints
// only the changed area, and the widget just copies the picture's image, with its annotations
// and overlays drawn above it.
//
// Display: a canvas in a window shown larger or smaller than its layout (setDisplayScale) keeps
// its picture at the layout's size, and a zoomable canvas can be magnified and panned; either way
// the screen shows the recorded drawing rendered afresh at the shown size, so lines and text stay
// sharp, and mouse positions are reported in the same user units at every scale, zoom and pan.
//
// The drawing methods below forward to the picture, so that code drawing into a window's canvas
// reads as it did when the canvas held its picture itself.
class QToolButton;

class Canvas : public QWidget {
    Q_OBJECT
public:
    static constexpr double ScreenDpi = CanvasPicture::ScreenDpi;
    using Layer = CanvasPicture::Layer;

    explicit Canvas(QWidget *parent = nullptr);
    ~Canvas() override;

    // The picture, at the canvas's layout size (a hidden canvas is resized without a resize event).
    CanvasPicture &picture() { return syncedPicture(); }
    const CanvasPicture &picture() const { return syncedPicture(); }

    // Shown at `scale` screen pixels per layout pixel; `designSize` is the canvas's size in the
    // layout, the size of its picture whatever the scale.
    void setDisplayScale(double scale, QSize designSize);
    // The canvas's size in the layout (screen pixels at display scale 1), which the picture
    // follows whatever the window's scale.
    QSize layoutSize() const { return m_designSize.isValid() ? m_designSize : size(); }
    double displayScale() const { return m_displayScale; }

    // Zoom and pan of a zoomable canvas (Ctrl + wheel, Ctrl + "+"/"-", Ctrl + 0 or the
    // "全体表示" button to see it whole; wheel or middle-button drag to pan). Zoom 1 shows the
    // whole canvas; the pan is the shown part's top-left corner in zoomed widget pixels.
    static constexpr double MaxZoom = 8.0;
    void setZoomable(bool zoomable);
    double zoom() const { return m_zoom; }
    // Zooms keeping the point under `anchor` (widget pixels) in place.
    void setZoom(double zoom, QPointF anchor);
    void zoomToFit();
    QPointF pan() const { return m_pan; }
    void setPan(QPointF pan);
    // The user position under a point of the widget.
    QPointF widgetToUser(QPointF widgetPoint) const;

    // The picture's methods (see scene/CanvasPicture.h).
    void setScaleHeight(double height) { picture().setScaleHeight(height); }
    void setScaleWidth(double width) { picture().setScaleWidth(width); }
    void setScaleTop(double top) { picture().setScaleTop(top); }
    void setScaleLeft(double left) { picture().setScaleLeft(left); }
    double scaleHeight() const { return picture().scaleHeight(); }
    double scaleWidth() const { return picture().scaleWidth(); }
    double scaleTop() const { return picture().scaleTop(); }
    double scaleLeft() const { return picture().scaleLeft(); }
    const CanvasScale &scale() const { return picture().scale(); }
    void setScaleSpan(double screenPixels) { picture().setScaleSpan(screenPixels); }
    double scaleSpan() const { return picture().scaleSpan(); }
    void setPrintedHeight(double screenPixels) { picture().setPrintedHeight(screenPixels); }
    QSize printedPixelSize() const { return picture().printedPixelSize(); }
    void setOverlayHalo(bool halo) { picture().setOverlayHalo(halo); }
    void setImageDpi(double dpi) { picture().setImageDpi(dpi); }
    double imageDpi() const { return picture().imageDpi(); }
    QSize pixelSize() const { return picture().pixelSize(); }
    QPointF userToPixel(QPointF user) const { return picture().userToPixel(user); }
    void setBackgroundColor(const QColor &color) { picture().setBackgroundColor(color); }
    QColor backgroundColor() const { return picture().backgroundColor(); }
    void setForeColor(const QColor &color) { picture().setForeColor(color); }
    QColor foreColor() const { return picture().foreColor(); }
    void setLineWidth(int pixels) { picture().setLineWidth(pixels); }
    int lineWidth() const { return picture().lineWidth(); }
    void setFontName(const QString &name) { picture().setFontName(name); }
    QString fontName() const { return picture().fontName(); }
    void setFontSize(double points) { picture().setFontSize(points); }
    double fontSize() const { return picture().fontSize(); }
    void setFontBold(bool bold) { picture().setFontBold(bold); }
    void setFontItalic(bool italic) { picture().setFontItalic(italic); }
    void setCurrentX(double x) { picture().setCurrentX(x); }
    void setCurrentY(double y) { picture().setCurrentY(y); }
    double currentX() const { return picture().currentX(); }
    double currentY() const { return picture().currentY(); }
    QSizeF textSize(const QString &text) const { return picture().textSize(text); }
    void clear() { picture().clear(); }
    void setLayer(Layer layer) { picture().setLayer(layer); }
    void removeAnnotations(const std::function<bool(const CanvasPrimitive &)> &which)
    {
        picture().removeAnnotations(which);
    }
    void drawLine(QPointF from, QPointF to, const QColor &color) { picture().drawLine(from, to, color); }
    void fillBox(QPointF corner1, QPointF corner2, const QColor &color)
    {
        picture().fillBox(corner1, corner2, color);
    }
    void drawCircle(QPointF centre, double radius, const QColor &color)
    {
        picture().drawCircle(centre, radius, color);
    }
    void printText(const QString &text) { picture().printText(text); }
    void drawRaster(const QImage &argbLayer) { picture().drawRaster(argbLayer); }
    void fillRegion(const std::vector<QPolygonF> &rings, const QColor &color)
    {
        picture().fillRegion(rings, color);
    }
    void drawPolyline(const QPolygonF &points, const QColor &color) { picture().drawPolyline(points, color); }
    void drawHaloText(
        const QString &text, QPointF centre, double degrees, const QColor &color, const QPolygonF &box)
    {
        picture().drawHaloText(text, centre, degrees, color, box);
    }
    std::vector<QRectF> planTextAreas() const { return picture().planTextAreas(); }
    void addRoomPlan() { picture().addRoomPlan(); }
    OverlayShape &shape(PlanElement element) { return picture().shape(element); }
    OverlayLine &line(PlanElement element) { return picture().line(element); }
    OverlayLabel &label(PlanElement element) { return picture().label(element); }
    OverlayElement &overlay(PlanElement element) { return picture().overlay(element); }
    OverlayShape &shape(const QString &name) { return picture().shape(name); }
    OverlayShape &addShape(const QString &name) { return picture().addShape(name); }
    OverlayLine &line(const QString &name) { return picture().line(name); }
    OverlayLabel &label(const QString &name) { return picture().label(name); }
    bool hasOverlay(const QString &name) const { return picture().hasOverlay(name); }
    const QImage &image() const { return picture().image(); }
    QImage renderImage() const { return picture().renderImage(); }
    QImage takeRenderedImage() { return picture().takeRenderedImage(); }
    void render(QPainter &painter, const QRectF &target) const { picture().render(painter, target); }
    const std::vector<CanvasPrimitive> &primitives() const { return picture().primitives(); }
    const std::vector<CanvasPrimitive> &annotations() const { return picture().annotations(); }
    const std::vector<CanvasScale> &recordedScales() const { return picture().recordedScales(); }

signals:
    void mouseDown(Qt::MouseButton button, QPointF user);
    void mouseMoved(QPointF user);
    void mouseUp(Qt::MouseButton button, QPointF user);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // True when the screen shows the canvas other than pixel for pixel of its picture's image (a
    // screen of a device pixel ratio above 1 included: it gets the drawing at its own resolution).
    bool isTransformed() const
    {
        return m_displayScale != 1.0 || m_zoom != 1.0 || devicePixelRatioF() != 1.0;
    }
    CanvasPicture &syncedPicture() const;
    void pictureChanged(const QRectF &pixelArea);
    void viewChanged();
    void paintTransformed(QPainter &painter);
    void placeFitButton();
    void flushDirty();

    mutable CanvasPicture m_picture; // its size follows the widget's on every access
    double m_displayScale = 1.0;
    QSize m_designSize; // invalid: the picture follows the widget's size
    double m_zoom = 1.0;
    QPointF m_pan;
    bool m_zoomable = false;
    bool m_panning = false;
    QPointF m_panGrip; // pan + mouse position at the start of a middle-button drag
    QToolButton *m_fitButton = nullptr;
    mutable QImage m_view; // the shown part, rendered from the recorded drawing
    mutable bool m_viewStale = true;

    QRectF m_pendingDirty; // in widget pixels
    bool m_flushQueued = false;
};
