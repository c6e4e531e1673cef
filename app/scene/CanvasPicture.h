#pragma once

#include "drawing/CanvasScale.h"
#include "model/RoomPlan.h"
#include "scene/CanvasPrimitive.h"
#include "scene/OverlayElements.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include <functional>
#include <map>
#include <memory>
#include <vector>

// A picture that the program draws into in user units (CanvasScale), without a widget: a
// persistent image, every drawing since the last clear() recorded so that render() can replay it
// sharply on any QPainter (a printer, a PDF or SVG file, a zoomed view), annotations above the
// image and overlay elements (the room plan) above those; the overlays survive clear(). A view
// (ui/Canvas) shows one picture; the print page is a picture alone.
//
// Size and resolution: the picture has a size in layout pixels (1/96 inch), which the user scale
// spans, and keeps an image of that size at imageDpi() (96, the screen, by default). Widths given
// in pixels are screen pixels and are multiplied by imageDpi()/96 in the image, so a line keeps
// its thickness relative to the picture; text sizes are points of the image's resolution.
class CanvasPicture {
public:
    static constexpr double ScreenDpi = 96.0;

    CanvasPicture();
    ~CanvasPicture();
    CanvasPicture(const CanvasPicture &) = delete;
    CanvasPicture &operator=(const CanvasPicture &) = delete;

    // Called after every change of what the picture shows, with the changed area in image pixels,
    // or with an empty area when anything may have changed (the view repaints all of it).
    void setChangeListener(std::function<void(const QRectF &pixelArea)> listener);

    // The size in layout pixels. What was drawn stays where it was, as on a resized picture box.
    void setLayoutSize(QSize layoutPixels);
    QSize layoutSize() const { return m_layoutSize; }

    // User scale. Setting any of these changes only the mapping, not what is already drawn.
    void setScaleHeight(double height);
    void setScaleWidth(double width);
    void setScaleTop(double top);
    void setScaleLeft(double left);
    double scaleHeight() const { return m_givenScale.height(); }
    double scaleWidth() const { return m_givenScale.width(); }
    double scaleTop() const { return m_givenScale.top(); }
    double scaleLeft() const { return m_givenScale.left(); }
    // The scale over the whole picture: the given one, continued below its span (setScaleSpan).
    const CanvasScale &scale() const { return m_scale; }
    // The user scale spans the top `screenPixels` of the picture (0, the default: all of it);
    // below that the same scale goes on, so a taller picture keeps its drawing where it was and
    // adds room below it (the print page's sheet under the map).
    void setScaleSpan(double screenPixels);
    double scaleSpan() const { return m_scaleSpan; }

    // The part of the picture, from its top, that printing and page files take (0, the default:
    // all of it). renderImage() and render() give that part; what lies wholly below it is left
    // out. printedPixelSize() is its size in image pixels.
    void setPrintedHeight(double screenPixels) { m_printedHeight = screenPixels; }
    QSize printedPixelSize() const;

    // A thin white outline around the overlay's figures and texts, so that they stay visible on
    // a painted band of their own colour.
    void setOverlayHalo(bool halo);

    // A picture that is only ever replayed (render(): a PDF or SVG page file) need not paint its
    // image: with `replayOnly` the drawing is recorded and nothing is painted, and the image is a
    // one-pixel stand-in that gives the fonts their resolution, so that texts measure as on the
    // full image. Set it before the size: the 300-dpi page image is 43 MB. renderImage() and
    // takeRenderedImage() then replay the drawing onto a fresh image. Turned off again, the
    // image is made and the recorded drawing painted into it, primitive by primitive as it was
    // drawn, so that it is the image the drawing would have painted (the batch mode composes a
    // PNG page without its image while the refined grid is held, and paints it afterwards).
    void setReplayOnly(bool replayOnly);
    bool isReplayOnly() const { return m_replayOnly; }

    // Image resolution (dots per inch); 96 = the screen.
    void setImageDpi(double dpi);
    double imageDpi() const { return m_imageDpi; }
    // What a page that follows the print page holds ("測定値一覧", "線量評価"), naming its file
    // beside a PNG or SVG page; empty for the print page itself.
    void setPageTitle(const QString &title) { m_pageTitle = title; }
    const QString &pageTitle() const { return m_pageTitle; }
    // Size of the image in pixels (the layout size at the image resolution).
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
    // A number kept with each primitive drawn from now on (0 by default), so that one part of
    // the annotations (say, the page's colour strip) can be taken away and drawn anew alone.
    void setAnnotationGroup(int group) { m_annotationGroup = group; }
    // Forgets the annotations for which `which` is true.
    void removeAnnotations(const std::function<bool(const CanvasPrimitive &)> &which);
    void drawLine(QPointF from, QPointF to, const QColor &color);
    // A line that is one piece of a curve: drawn with round ends, so that the pieces meet without
    // gaps or corners whatever their direction. A level or upright drawLine() ends square.
    void drawCurvePiece(QPointF from, QPointF to, const QColor &color);
    // A box with the corners p1 and p2, border and inside in one colour.
    void fillBox(QPointF corner1, QPointF corner2, const QColor &color);
    void drawCircle(QPointF centre, double radius, const QColor &color);
    // Writes at the current position (its top-left corner) in the fore colour, then moves the
    // position to the start of the next line.
    void printText(const QString &text);
    // A layer of pixelSize() (ARGB, transparent where nothing is painted) laid over the image.
    void drawRaster(const QImage &argbLayer);
    // `image` placed by `imageToUser` (its pixels to user units: scaled, turned, moved) at
    // `opacity` (0 to 1), smoothly resampled on every device, kept inside `clip` (user units).
    void drawPlacedImage(
        const QImage &image, const QTransform &imageToUser, double opacity, const QRectF &clip);
    // A region in one colour, without outline: the rings (user units) filled by the odd-even
    // rule, so that a ring inside another leaves a hole. A vector figure on every device.
    void fillRegion(const std::vector<QPolygonF> &rings, const QColor &color);
    // A line through all `points`, in the line width.
    void drawPolyline(const QPolygonF &points, const QColor &color);
    // `text` in the picture's font centred on `centre`, turned by `degrees` (clockwise on
    // screen), on a white halo; `box` is the area (user units) it is meant to cover, kept with it.
    void drawHaloText(
        const QString &text, QPointF centre, double degrees, const QColor &color, const QPolygonF &box);
    // The areas (user units) of the room plan's visible texts.
    std::vector<QRectF> planTextAreas() const;
    // The outlines (user units) of the room plan's visible shapes and lines, each as a polyline.
    std::vector<QPolygonF> planOutlines() const;

    // Overlay elements: the room plan. addRoomPlan() creates every element of the plan with
    // default looks, in the plan's order (the drawing order of each kind); the picture's owner
    // styles them. The accessors find only elements that exist: an element of another kind, a
    // name that is not the plan's or a picture without the plan throws std::out_of_range.
    void addRoomPlan();
    OverlayShape &shape(PlanElement element);
    OverlayLine &line(PlanElement element);
    OverlayLabel &label(PlanElement element);
    OverlayElement &overlay(PlanElement element); // any kind, e.g. to show or hide it
    OverlayShape &shape(const QString &name);
    // A shape of the picture's owner beside the room plan (for example a marker), created hidden
    // on the first call.
    OverlayShape &addShape(const QString &name);
    OverlayLine &line(const QString &name);
    OverlayLabel &label(const QString &name);
    bool hasOverlay(const QString &name) const;

    // The persistent image, without annotations and overlays.
    const QImage &image() const;
    // The printed part of the image with the annotations and overlays drawn on it (24-bit RGB).
    QImage renderImage() const;
    // The same picture made from the picture's own image, which is taken rather than copied
    // (32-bit RGB): the picture is left blank. For a page written once and then dropped, as in
    // the batch mode, where copying the 300-dpi page would cost more than drawing it.
    QImage takeRenderedImage();
    // Forgets the image and keeps the recorded drawing, for a page that is only replayed from
    // now on (render()): the booklet keeps its surveys' pages until it is written.
    void releaseImage();
    // Replays background, recorded drawing, annotations and overlays of the printed part into
    // `target` of any paint device.
    void render(QPainter &painter, const QRectF &target) const;
    // Annotations and overlays into `area` (device units) of the painter's device, at
    // `screenPixelScale` device units per screen pixel: what lies above the image.
    void drawAboveImage(QPainter &painter, const QRectF &area, double screenPixelScale) const;
    const std::vector<CanvasPrimitive> &primitives() const { return m_primitives; }
    const std::vector<CanvasPrimitive> &annotations() const { return m_annotations; }
    const std::vector<CanvasScale> &recordedScales() const { return m_recordedScales; }

private:
    double pixelRatio() const { return m_imageDpi / ScreenDpi; }
    void changed(const QRectF &pixelArea = QRectF()) const;
    void updateScale();
    QRectF imageArea() const;
    void ensureImage() const;
    QPainter &imagePainter();
    void endImagePainter() const;
    int currentScaleIndex();
    void record(CanvasPrimitive primitive);
    void recordLine(QPointF from, QPointF to, const QColor &color, bool curvePiece);
    // The detail of a text primitive: the text in the current font.
    std::shared_ptr<CanvasPrimitiveDetail> textDetail(const QString &text) const;
    void drawOverlays(QPainter &painter, const QRectF &area, double screenPixelScale) const;
    void drawAnnotations(QPainter &painter, const QRectF &area, double screenPixelScale) const;
    // Annotations and overlays onto a picture of the image.
    void drawAboveOnImage(QImage &picture) const;
    // The printed part replayed onto a fresh 32-bit image (a replay-only picture has none).
    QImage replayedImage() const;
    // The size `text` takes in the given font on the image, in user units.
    QSizeF userTextSize(
        const QString &text, const QString &fontName, double points, bool bold, bool italic) const;
    void replay(QPainter &painter, const QRectF &area, double screenPixelScale, double printedBottom) const;
    template <class Element>
    void addOverlay(std::map<QString, std::unique_ptr<Element>> &elements,
        std::vector<const Element *> &order, const QString &name);

    std::function<void(const QRectF &)> m_changeListener;
    QSize m_layoutSize;
    CanvasScale m_givenScale;
    CanvasScale m_scale; // m_givenScale continued below the span over the whole picture
    double m_scaleSpan = 0;
    double m_printedHeight = 0;
    bool m_overlayHalo = false;
    QString m_pageTitle;
    double m_imageDpi = ScreenDpi;
    bool m_replayOnly = false;
    mutable QImage m_image;
    mutable std::unique_ptr<QPainter> m_painter; // kept open while drawing runs; closed to read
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
    int m_annotationGroup = 0;
    std::vector<CanvasScale> m_recordedScales;

    // Overlays in creation order; drawn shapes first, then lines, then labels.
    std::map<QString, std::unique_ptr<OverlayShape>> m_shapes;
    std::map<QString, std::unique_ptr<OverlayLine>> m_lines;
    std::map<QString, std::unique_ptr<OverlayLabel>> m_labels;
    std::vector<const OverlayShape *> m_shapeOrder;
    std::vector<const OverlayLine *> m_lineOrder;
    std::vector<const OverlayLabel *> m_labelOrder;
};
