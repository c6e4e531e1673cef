#pragma once

#include "drawing/CanvasScale.h"
#include "model/RoomPlan.h"
#include "ui/CanvasPrimitive.h"
#include "ui/OverlayElements.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <QPointF>

#include <functional>
#include <map>
#include <memory>
#include <vector>

// A picture box: a widget showing a persistent image that the program draws into in user
// units (CanvasScale). Drawing goes straight into the image and repaints only the changed
// area; the widget just copies the image. Annotations and then overlay elements (the room
// plan) are drawn above the image; the overlays survive clear(). Every drawing since the last clear() is also
// recorded so that render() can replay it sharply onto a printer, PDF or SVG device.
//
// Resolution: by default the image has one pixel per screen pixel (96 dpi). A canvas given
// setImageDpi() (the print page) keeps an image of its widget size at that resolution, even
// while hidden. Widths given in pixels are screen pixels (1/96 inch) and are multiplied by
// imageDpi()/96 in the image, so a line keeps its thickness relative to the picture; text
// sizes are points of the image's resolution.
//
// Display: a canvas in a window shown larger or smaller than its layout (setDisplayScale) keeps
// its image at the layout's size, and a zoomable canvas can be magnified and panned; either way
// the screen shows the recorded drawing rendered afresh at the shown size, so lines and text stay
// sharp, and mouse positions are reported in the same user units at every scale, zoom and pan.
class QToolButton;

class Canvas : public QWidget {
    Q_OBJECT
public:
    static constexpr double ScreenDpi = 96.0;

    explicit Canvas(QWidget *parent = nullptr);
    ~Canvas() override;

    // User scale. Setting any of these changes only the mapping, not what is already drawn.
    void setScaleHeight(double height);
    void setScaleWidth(double width);
    void setScaleTop(double top);
    void setScaleLeft(double left);
    double scaleHeight() const { return m_givenScale.height(); }
    double scaleWidth() const { return m_givenScale.width(); }
    double scaleTop() const { return m_givenScale.top(); }
    double scaleLeft() const { return m_givenScale.left(); }
    // The scale over the whole canvas: the given one, continued below its span (setScaleSpan).
    const CanvasScale &scale() const { return m_scale; }
    // The user scale spans the top `screenPixels` of the canvas (0, the default: all of it);
    // below that the same scale goes on, so a taller canvas keeps its picture where it was and
    // adds room below it (the print page's sheet under the map).
    void setScaleSpan(double screenPixels);
    double scaleSpan() const { return m_scaleSpan; }

    // The part of the canvas, from its top, that printing and page files take (0, the default:
    // all of it). renderImage() and render() give that part; what lies wholly below it is left
    // out. printedPixelSize() is its size in image pixels.
    void setPrintedHeight(double screenPixels) { m_printedHeight = screenPixels; }
    QSize printedPixelSize() const;

    // A thin white outline around the overlay's figures and texts, so that they stay visible on
    // a painted band of their own colour.
    void setOverlayHalo(bool halo);

    // Shown at `scale` screen pixels per layout pixel; `designSize` is the canvas's size in the
    // layout, the size of its image (pixelSize) whatever the scale.
    void setDisplayScale(double scale, QSize designSize);
    // The canvas's size in the layout (screen pixels at display scale 1), which the user scale
    // and the image follow whatever the window's scale.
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

    // Image resolution (dots per inch); 96 = the screen.
    void setImageDpi(double dpi);
    double imageDpi() const { return m_imageDpi; }
    // Size of the image in pixels (the widget size at the image resolution).
    QSize pixelSize() const;
    QPointF userToPixel(QPointF user) const;

    // Drawing state.
    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const { return m_background; }
    void setForeColor(const QColor &color) { m_foreColor = color; }
    QColor foreColor() const { return m_foreColor; }
    void setLineWidth(int pixels) { m_lineWidth = pixels < 1 ? 1 : pixels; }
    int lineWidth() const { return m_lineWidth; }
    void setFontName(const QString &name) { m_fontName = name; }
    QString fontName() const { return m_fontName; }
    void setFontSize(double points) { m_fontSize = points; }
    double fontSize() const { return m_fontSize; }
    void setFontBold(bool bold) { m_fontBold = bold; }
    void setFontItalic(bool italic) { m_fontItalic = italic; }
    void setCurrentX(double x) { m_currentX = x; }
    void setCurrentY(double y) { m_currentY = y; }
    double currentX() const { return m_currentX; }
    double currentY() const { return m_currentY; }

    // The size `text` takes in the current font, in user units (width along X, line height
    // along Y; both positive).
    QSizeF textSize(const QString &text) const;

    // Fills the image with the background colour and forgets the recorded drawing and the
    // annotations.
    void clear();
    // Where the drawing calls go: into the image (the default), or onto the annotation layer,
    // which lies above the image and below the overlay elements, so that what is drawn into the
    // image later never covers it (labels, measured values).
    enum class Layer { Image, Annotations };
    void setLayer(Layer layer) { m_layer = layer; }
    // Forgets the annotations for which `which` is true.
    void removeAnnotations(const std::function<bool(const CanvasPrimitive &)> &which);
    void drawLine(QPointF from, QPointF to, const QColor &color);
    // A box with the corners p1 and p2, border and inside in one colour.
    void fillBox(QPointF corner1, QPointF corner2, const QColor &color);
    void drawCircle(QPointF centre, double radius, const QColor &color);
    // Writes at the current position (its top-left corner) in the fore colour, then moves the
    // position to the start of the next line.
    void printText(const QString &text);
    // A number: sign position (" " or "-"), shortest decimal form, one trailing blank.
    void printNumber(double value, int significantDigits = 15);
    // A layer of pixelSize() (ARGB, transparent where nothing is painted) laid over the image.
    void drawRaster(const QImage &argbLayer);
    // A region in one colour, without outline: the rings (user units) filled by the odd-even
    // rule, so that a ring inside another leaves a hole. A vector figure on every device.
    void fillRegion(const std::vector<QPolygonF> &rings, const QColor &color);
    // A line through all `points`, in the line width.
    void drawPolyline(const QPolygonF &points, const QColor &color);
    // `text` in the canvas font centred on `centre`, turned by `degrees` (clockwise on screen),
    // on a white halo; `box` is the area (user units) it is meant to cover, kept with it.
    void drawHaloText(
        const QString &text, QPointF centre, double degrees, const QColor &color, const QPolygonF &box);
    // The areas (user units) of the room plan's visible texts.
    std::vector<QRectF> planTextAreas() const;

    // Overlay elements: the room plan. addRoomPlan() creates every element of the plan with
    // default looks, in the plan's order (the drawing order of each kind); the canvas's owner
    // styles them. The accessors find only elements that exist: an element of another kind, a
    // name that is not the plan's or a canvas without the plan throws std::out_of_range.
    void addRoomPlan();
    OverlayShape &shape(PlanElement element);
    OverlayLine &line(PlanElement element);
    OverlayLabel &label(PlanElement element);
    OverlayElement &overlay(PlanElement element); // any kind, e.g. to show or hide it
    OverlayShape &shape(const QString &name);
    // A shape of the canvas's owner beside the room plan (for example a marker), created hidden
    // on the first call.
    OverlayShape &addShape(const QString &name);
    OverlayLine &line(const QString &name);
    OverlayLabel &label(const QString &name);
    bool hasOverlay(const QString &name) const;

    // The persistent image, without overlays.
    const QImage &image() const;
    // The printed part of the image with the overlays drawn on it (24-bit RGB).
    QImage renderImage() const;
    // The same picture made from the canvas's own image, which is taken rather than copied (32-bit
    // RGB): the canvas is left blank. For a page written once and then dropped, as in the batch
    // mode, where copying the 300-dpi page would cost more than drawing it.
    QImage takeRenderedImage();
    // Replays background, recorded drawing and overlays of the printed part into `target` of any
    // paint device.
    void render(QPainter &painter, const QRectF &target) const;
    const std::vector<CanvasPrimitive> &primitives() const { return m_primitives; }
    const std::vector<CanvasPrimitive> &annotations() const { return m_annotations; }
    const std::vector<CanvasScale> &recordedScales() const { return m_recordedScales; }

signals:
    void mouseDown(Qt::MouseButton button, QPointF user);
    void mouseMoved(QPointF user);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // True when the screen shows the canvas other than pixel for pixel of its image (a screen
    // of a device pixel ratio above 1 included: it gets the drawing at its own resolution).
    bool isTransformed() const
    {
        return m_displayScale != 1.0 || m_zoom != 1.0 || devicePixelRatioF() != 1.0;
    }
    void viewChanged();
    void paintTransformed(QPainter &painter);
    void placeFitButton();
    double pixelRatio() const { return m_imageDpi / ScreenDpi; }
    void updateScale();
    QRectF imageArea() const;
    void ensureImage() const;
    QPainter &imagePainter();
    void endImagePainter() const;
    void markDirty(const QRectF &pixelRect);
    void flushDirty();
    int currentScaleIndex();
    void record(CanvasPrimitive primitive);
    // The detail of a text primitive: the text in the current font.
    std::shared_ptr<CanvasPrimitiveDetail> textDetail(const QString &text) const;
    QFont canvasFont(double pixelsPerPoint) const;
    void drawOverlays(QPainter &painter, const QRectF &area, double pixelScale) const;
    // Annotations and overlays onto a picture of the image.
    void drawOverlaysOnImage(QImage &picture) const;
    void drawAnnotations(QPainter &painter, const QRectF &area, double pixelScale) const;
    // The size `text` takes in the given font on the image, in user units.
    QSizeF userTextSize(
        const QString &text, const QString &fontName, double points, bool bold, bool italic) const;
    void replay(QPainter &painter, const QRectF &area, double pixelScale, double printedBottom) const;
    template <class Element>
    void addOverlay(std::map<QString, std::unique_ptr<Element>> &elements,
        std::vector<const Element *> &order, const QString &name);

    CanvasScale m_givenScale;
    CanvasScale m_scale; // m_givenScale continued below the span over the whole canvas
    double m_scaleSpan = 0;
    double m_printedHeight = 0;
    bool m_overlayHalo = false;
    double m_imageDpi = ScreenDpi;
    mutable QImage m_image;
    mutable std::unique_ptr<QPainter> m_painter; // kept open while drawing runs; closed before paint
    QColor m_background = Qt::white;
    QColor m_foreColor = Qt::black;
    int m_lineWidth = 1;
    QString m_fontName = QStringLiteral("メイリオ");
    double m_fontSize = 9;
    bool m_fontBold = false;
    bool m_fontItalic = false;
    double m_currentX = 0;
    double m_currentY = 0;

    std::vector<CanvasPrimitive> m_primitives;
    std::vector<CanvasPrimitive> m_annotations;
    Layer m_layer = Layer::Image;
    std::vector<CanvasScale> m_recordedScales;

    // Overlays in creation order; drawn shapes first, then lines, then labels.
    std::map<QString, std::unique_ptr<OverlayShape>> m_shapes;
    std::map<QString, std::unique_ptr<OverlayLine>> m_lines;
    std::map<QString, std::unique_ptr<OverlayLabel>> m_labels;
    std::vector<const OverlayShape *> m_shapeOrder;
    std::vector<const OverlayLine *> m_lineOrder;
    std::vector<const OverlayLabel *> m_labelOrder;

    double m_displayScale = 1.0;
    QSize m_designSize; // invalid: the image follows the widget's size
    double m_zoom = 1.0;
    QPointF m_pan;
    bool m_zoomable = false;
    bool m_panning = false;
    QPointF m_panGrip; // pan + mouse position at the start of a middle-button drag
    QToolButton *m_fitButton = nullptr;
    mutable QImage m_view; // the shown part, rendered from the recorded drawing
    mutable bool m_viewStale = true;

    QRectF m_pendingDirty; // in image pixels
    bool m_flushQueued = false;
};
