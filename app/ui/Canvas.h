#pragma once

#include "ui/CanvasPrimitive.h"
#include "drawing/CanvasScale.h"
#include "ui/OverlayElements.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// A picture box: a widget showing a persistent image that the program draws into in user
// units (CanvasScale). Drawing goes straight into the image and repaints only the changed
// area; the widget just copies the image. Overlay elements (the room plan) are drawn above
// the image and survive clear(). Every drawing since the last clear() is also recorded so that
// render() can replay it sharply onto a printer, PDF or SVG device.
//
// Resolution: by default the image has one pixel per screen pixel (96 dpi). A canvas given
// setImageDpi() (the print page) keeps an image of its widget size at that resolution, even
// while hidden. Widths given in pixels are screen pixels (1/96 inch) and are multiplied by
// imageDpi()/96 in the image, so a line keeps its thickness relative to the picture; text
// sizes are points of the image's resolution.
class Canvas : public QWidget {
    Q_OBJECT
public:
    static constexpr double kScreenDpi = 96.0;

    explicit Canvas(QWidget *parent = nullptr);
    ~Canvas() override;

    // User scale. Setting any of these changes only the mapping, not what is already drawn.
    void setScaleHeight(double height);
    void setScaleWidth(double width);
    void setScaleTop(double top);
    void setScaleLeft(double left);
    double scaleHeight() const { return scale_.height(); }
    double scaleWidth() const { return scale_.width(); }
    double scaleTop() const { return scale_.top(); }
    double scaleLeft() const { return scale_.left(); }
    const CanvasScale &scale() const { return scale_; }

    // Image resolution (dots per inch); 96 = the screen.
    void setImageDpi(double dpi);
    double imageDpi() const { return imageDpi_; }
    // Size of the image in pixels (the widget size at the image resolution).
    QSize pixelSize() const;
    QPointF userToPixel(QPointF user) const;
    QPointF pixelToUser(QPointF pixel) const;

    // Drawing state.
    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const { return background_; }
    void setForeColor(const QColor &color) { foreColor_ = color; }
    QColor foreColor() const { return foreColor_; }
    void setLineWidth(int pixels) { lineWidth_ = pixels < 1 ? 1 : pixels; }
    int lineWidth() const { return lineWidth_; }
    void setFontName(const QString &name) { fontName_ = name; }
    QString fontName() const { return fontName_; }
    void setFontSize(double points) { fontSize_ = points; }
    double fontSize() const { return fontSize_; }
    void setFontBold(bool bold) { fontBold_ = bold; }
    void setFontItalic(bool italic) { fontItalic_ = italic; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }
    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }

    // Fills the image with the background colour and forgets the recorded drawing.
    void clear();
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
    // Builds such a layer by asking `sample` for every pixel centre (in user units).
    void fillBySampling(const std::function<std::optional<QColor>(double x, double y)> &sample);

    // Overlay elements, created on first reference by name.
    OverlayShape &shape(const QString &name);
    OverlayLine &line(const QString &name);
    OverlayLabel &label(const QString &name);
    bool hasOverlay(const QString &name) const;

    // The persistent image, without overlays.
    const QImage &image() const;
    // The image with the overlays drawn on it.
    QImage renderImage() const;
    // Replays background, recorded drawing and overlays into `target` of any paint device.
    void render(QPainter &painter, const QRectF &target) const;
    const std::vector<CanvasPrimitive> &primitives() const { return primitives_; }
    const std::vector<CanvasScale> &recordedScales() const { return recordedScales_; }

signals:
    void mouseDown(Qt::MouseButton button, QPointF user);
    void mouseMoved(QPointF user);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    double pixelRatio() const { return imageDpi_ / kScreenDpi; }
    QRectF imageArea() const;
    void ensureImage() const;
    QPainter &imagePainter();
    void endImagePainter() const;
    void markDirty(const QRectF &pixelRect);
    void flushDirty();
    int currentScaleIndex();
    void record(CanvasPrimitive primitive);
    QFont canvasFont(double pixelsPerPoint) const;
    void drawOverlays(QPainter &painter, const QRectF &area, double pixelScale) const;
    void replay(QPainter &painter, const QRectF &area, double pixelScale) const;
    template <class Element>
    Element &overlay(std::map<QString, std::unique_ptr<Element>> &elements,
        std::vector<const Element *> &order, const QString &name);

    CanvasScale scale_;
    double imageDpi_ = kScreenDpi;
    mutable QImage image_;
    mutable std::unique_ptr<QPainter> painter_; // kept open while drawing runs; closed before paint
    QColor background_ = Qt::white;
    QColor foreColor_ = Qt::black;
    int lineWidth_ = 1;
    QString fontName_ = QStringLiteral("メイリオ");
    double fontSize_ = 9;
    bool fontBold_ = false;
    bool fontItalic_ = false;
    double currentX_ = 0;
    double currentY_ = 0;

    std::vector<CanvasPrimitive> primitives_;
    std::vector<CanvasScale> recordedScales_;

    // Overlays in creation order; drawn shapes first, then lines, then labels.
    std::map<QString, std::unique_ptr<OverlayShape>> shapes_;
    std::map<QString, std::unique_ptr<OverlayLine>> lines_;
    std::map<QString, std::unique_ptr<OverlayLabel>> labels_;
    std::vector<const OverlayShape *> shapeOrder_;
    std::vector<const OverlayLine *> lineOrder_;
    std::vector<const OverlayLabel *> labelOrder_;

    QRectF pendingDirty_; // in image pixels
    bool flushQueued_ = false;
};
