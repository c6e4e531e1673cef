#include "scene/EvaluationDrawing.h"

#include "drawing/ContinuousIsoline.h"
#include "drawing/CurveLabels.h"
#include "drawing/MaskedCells.h"
#include "drawing/PageObstacles.h"
#include "drawing/TextWrap.h"
#include "scene/CanvasPicture.h"

#include <QLineF>

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr double UnitsPerMesh = 100;
// The halo around a label, on each side, as a share of the text's height: labels keep clear of
// each other's halos too.
constexpr double LabelMarginShare = 0.2;
constexpr int PointLineWidth = 2;
// Lines a text of the block may take before it is cut.
constexpr int MaxLinesPerText = 3;

// Keeps the picture's drawing state as it was, whatever the drawing between sets.
class DrawingStateGuard {
public:
    explicit DrawingStateGuard(CanvasPicture &picture)
        : m_picture(picture)
        , m_lineWidth(picture.lineWidth())
        , m_fontSize(picture.fontSize())
        , m_foreColor(picture.foreColor())
    {
    }
    ~DrawingStateGuard()
    {
        m_picture.setLineWidth(m_lineWidth);
        m_picture.setFontSize(m_fontSize);
        m_picture.setForeColor(m_foreColor);
        m_picture.setLayer(CanvasPicture::Layer::Image);
    }
    DrawingStateGuard(const DrawingStateGuard &) = delete;
    DrawingStateGuard &operator=(const DrawingStateGuard &) = delete;

private:
    CanvasPicture &m_picture;
    int m_lineWidth;
    double m_fontSize;
    QColor m_foreColor;
};

// User units per screen pixel of the picture's layout, along X.
double unitsPerPixel(const CanvasPicture &picture)
{
    const double pixelsPerUnit
        = std::abs(picture.scale().deviceUnitsPerUserX(QRectF(QPointF(), QSizeF(picture.layoutSize()))));
    return pixelsPerUnit > 0 ? 1 / pixelsPerUnit : 1;
}

// The pieces of `line` that its dashes cover: `dash` drawn, `gap` left out, the pattern running
// on over the line's corners.
std::vector<QPolygonF> dashes(const QPolygonF &line, double dash, double gap)
{
    if (line.size() < 2 || !(dash > 0) || !(gap > 0))
        return { line };
    std::vector<QPolygonF> pieces;
    const double period = dash + gap;
    double phase = 0; // how far into the current period
    QPolygonF piece { line.front() };
    for (int i = 1; i < line.size(); ++i) {
        QPointF from = line[i - 1];
        const QPointF to = line[i];
        double remaining = QLineF(from, to).length();
        while (remaining > 0) {
            const bool drawing = phase < dash;
            const double toSwitch = (drawing ? dash : period) - phase;
            if (toSwitch > remaining) {
                phase += remaining;
                if (drawing)
                    piece << to;
                break;
            }
            const QPointF at = from + (to - from) * (toSwitch / remaining);
            if (drawing) {
                piece << at;
                pieces.push_back(piece);
                piece.clear();
                phase = dash;
            } else {
                piece = QPolygonF { at };
                phase = 0;
            }
            from = at;
            remaining -= toSwitch;
        }
    }
    if (piece.size() >= 2)
        pieces.push_back(piece);
    return pieces;
}

// What a label must keep clear of: the room plan's texts, the labels already there, and the
// measured values with their markers (texts and circles above the image).
std::vector<QPolygonF> takenAreas(CanvasPicture &picture)
{
    std::vector<QPolygonF> taken;
    for (const QRectF &text : picture.planTextAreas())
        taken.push_back(PageObstacles::polygonOf(text));
    const double savedPoints = picture.fontSize();
    for (const CanvasPrimitive &annotation : picture.annotations()) {
        if (annotation.kind == CanvasPrimitiveKind::HaloText) {
            taken.push_back(annotation.detail->box);
        } else if (annotation.kind == CanvasPrimitiveKind::Text && annotation.detail) {
            picture.setFontSize(annotation.detail->fontSize);
            taken.push_back(
                PageObstacles::polygonOf(QRectF(annotation.from, picture.textSize(annotation.detail->text))));
        } else if (annotation.kind == CanvasPrimitiveKind::Circle) {
            const QPointF reach(annotation.radius, annotation.radius);
            taken.push_back(
                PageObstacles::polygonOf(QRectF(annotation.from - reach, annotation.from + reach)));
        }
    }
    picture.setFontSize(savedPoints);
    return taken;
}

// The label's size with its halo margin.
QSizeF labelSize(const CanvasPicture &picture, const QString &text)
{
    const QSizeF size = picture.textSize(text);
    const double margin = size.height() * LabelMarginShare;
    return QSizeF(size.width() + 2 * margin, size.height() + 2 * margin);
}

// The first place along `trace`'s curves (from the middle of each piece outwards) where a box of
// `size` centred on the line stays inside `bounds` and clear of `taken` and `avoid`.
std::optional<QRectF> freeSpotOnLine(const BoundaryTrace &trace, QSizeF size, const QRectF &bounds,
    const std::vector<QPolygonF> &taken, const PageObstacles &avoid, bool avoidLines)
{
    const auto placedAt = [&](QPointF centre) -> std::optional<QRectF> {
        QRectF box(QPointF(), size);
        box.moveCenter(centre);
        if (!bounds.contains(box))
            return std::nullopt;
        const QPolygonF polygon = PageObstacles::polygonOf(box);
        for (const QPolygonF &area : taken)
            if (convexPolygonsOverlap(polygon, area))
                return std::nullopt;
        if (avoidLines && avoid.hits(polygon))
            return std::nullopt;
        return box;
    };
    for (const QPolygonF &curve : trace.curves) {
        const int middle = int(curve.size()) / 2;
        for (int step = 0; step <= middle; step += 10)
            for (const int at : { middle - step, middle + step })
                if (at >= 0 && at < curve.size())
                    if (const std::optional<QRectF> box = placedAt(curve.at(at)))
                        return box;
    }
    return std::nullopt;
}

// Writes the line's caption along it, clear of the texts there, the room plan's outlines and the
// other boundary lines (`avoid`); false when no place is free for it.
bool labelLine(
    CanvasPicture &picture, const BoundaryTrace &trace, const QRectF &bounds, const PageObstacles &avoid)
{
    const QString text = limitCaption(trace.line.limit);
    std::vector<QPolygonF> taken = takenAreas(picture);
    const QSizeF size = labelSize(picture, text);
    CurveLabelOptions options;
    options.avoid = avoid;
    options.straightest = true;
    const std::vector<CurveLabelPlacement> placements
        = placeCurveLabels(trace.curves, size, bounds, taken, options);
    for (const CurveLabelPlacement &label : placements)
        picture.drawHaloText(text, label.centre, label.degrees, boundaryLineInk(), label.box);
    if (!placements.empty() || trace.curves.empty())
        return true;
    // No stretch of the line is straight and long enough for its caption: the caption goes level
    // across the line where it stays inside the surveyed area and clear of the texts already there
    // and of the outlines.
    if (const std::optional<QRectF> box = freeSpotOnLine(trace, size, bounds, taken, avoid, true)) {
        picture.drawHaloText(text, box->center(), 0, boundaryLineInk(), PageObstacles::polygonOf(*box));
        return true;
    }
    return false;
}

// The line's key ("①") on it, where it is clearest: clear of texts and outlines, else of texts,
// else in the middle of its first piece, so that no line is left without a name.
void keyLine(CanvasPicture &picture, const BoundaryTrace &trace, const QRectF &bounds,
    const PageObstacles &avoid, const QString &key)
{
    const std::vector<QPolygonF> taken = takenAreas(picture);
    const QSizeF size = labelSize(picture, key);
    std::optional<QRectF> box = freeSpotOnLine(trace, size, bounds, taken, avoid, true);
    if (!box)
        box = freeSpotOnLine(trace, size, bounds, taken, avoid, false);
    if (!box) {
        const QPolygonF &curve = trace.curves.front();
        box = QRectF(QPointF(), size);
        box->moveCenter(curve.at(curve.size() / 2));
    }
    picture.drawHaloText(key, box->center(), 0, boundaryLineInk(), PageObstacles::polygonOf(*box));
}

bool hasInk(const CanvasPrimitive &primitive, const QColor &ink)
{
    return primitive.color == ink;
}

} // namespace

QColor evaluationBlockInk()
{
    return QColor(16, 16, 16);
}

QColor boundaryLineInk()
{
    return QColor(48, 48, 48);
}

QColor evaluationPointInk()
{
    return QColor(0, 64, 160);
}

QColor chosenPointInk()
{
    return QColor(255, 128, 0);
}

QString boundaryKey(int index)
{
    // ① … ⑳, then the number in parentheses.
    return index < 20 ? QString(QChar(0x2460 + index)) : QStringLiteral("(%1)").arg(index + 1);
}

std::vector<BoundaryTrace> drawBoundaryLines(CanvasPicture &picture, const DoseEvaluation &evaluation,
    const EvaluationScale &scale, const EvaluationGrid &grid, const EvaluationLook &look,
    std::vector<BoundaryLine> *keyed)
{
    const int xmax = std::min(int(UnitsPerMesh) * (grid.pointsX - 1), grid.fine.size().x - 1);
    const int ymax = std::min(int(UnitsPerMesh) * (grid.pointsY - 1), grid.fine.size().y - 1);
    if (xmax < 1 || ymax < 1)
        return {};
    const IsolineGrid contours(grid.fine, xmax, ymax);
    std::vector<BoundaryTrace> traces
        = traceBoundaryLines(contours, evaluation, scale, grid.measuredMin, grid.measuredMax);
    for (BoundaryTrace &trace : traces)
        trace.curves = MaskedCells::curvesOutside(trace.curves, grid.mask);

    DrawingStateGuard state(picture);
    picture.setLayer(CanvasPicture::Layer::Annotations);
    picture.setLineWidth(look.lineWidth);
    picture.setFontSize(look.fontSize);
    const double unit = unitsPerPixel(picture);
    const QRectF bounds(0, 0, xmax, ymax);
    std::vector<BoundaryTrace> outside;
    std::vector<const BoundaryTrace *> drawn;
    for (const BoundaryTrace &trace : traces) {
        if (trace.placement != ThresholdPlacement::Inside) {
            outside.push_back(trace);
            continue;
        }
        for (const QPolygonF &curve : trace.curves)
            for (const QPolygonF &dash : dashes(curve, look.dashPixels * unit, look.gapPixels * unit))
                picture.drawPolyline(dash, boundaryLineInk());
        drawn.push_back(&trace);
    }
    // Each caption keeps off the room plan's outlines and the other lines.
    std::vector<const BoundaryTrace *> uncaptioned;
    for (const BoundaryTrace *trace : drawn) {
        PageObstacles avoid;
        avoid.lines = picture.planOutlines();
        for (const BoundaryTrace *other : drawn)
            if (other != trace)
                avoid.lines.insert(avoid.lines.end(), other->curves.begin(), other->curves.end());
        if (!labelLine(picture, *trace, bounds, avoid))
            uncaptioned.push_back(trace);
    }
    // A line that has no room for its caption carries a key, and the legend gives its caption.
    for (std::size_t k = 0; k < uncaptioned.size(); ++k) {
        PageObstacles avoid;
        avoid.lines = picture.planOutlines();
        keyLine(picture, *uncaptioned[k], bounds, avoid, boundaryKey(int(k)));
        if (keyed)
            keyed->push_back(uncaptioned[k]->line);
    }
    return outside;
}

void drawEvaluationPoints(
    CanvasPicture &picture, const std::vector<EvaluationPoint> &points, const EvaluationLook &look)
{
    DrawingStateGuard state(picture);
    picture.setLayer(CanvasPicture::Layer::Annotations);
    picture.setLineWidth(PointLineWidth);
    picture.setFontSize(look.fontSize);
    const QColor ink = evaluationPointInk();
    const double radius = look.markerPixels * unitsPerPixel(picture);
    PageObstacles outlines;
    outlines.lines = picture.planOutlines();
    for (const EvaluationPoint &point : points) {
        const QPointF at(point.x, point.y);
        picture.drawCircle(at, radius, ink);
        picture.drawLine(at - QPointF(radius, 0), at + QPointF(radius, 0), ink);
        picture.drawLine(at - QPointF(0, radius), at + QPointF(0, radius), ink);
        // The name beside the ring, on its halo: to the right where that is clear of the texts
        // and the room plan's outlines, else left, above or below, else to the right anyway.
        const QSizeF size = labelSize(picture, point.name);
        const double gap = 1.5 * radius;
        const QRectF places[] = {
            QRectF(QPointF(at.x() + gap, at.y() - size.height() / 2), size),
            QRectF(QPointF(at.x() - gap - size.width(), at.y() - size.height() / 2), size),
            QRectF(QPointF(at.x() - size.width() / 2, at.y() - gap - size.height()), size),
            QRectF(QPointF(at.x() - size.width() / 2, at.y() + gap), size),
        };
        const std::vector<QPolygonF> taken = takenAreas(picture);
        const auto isClear = [&](const QRectF &box) {
            const QPolygonF polygon = PageObstacles::polygonOf(box);
            return !outlines.hits(polygon)
                && std::none_of(taken.begin(), taken.end(),
                    [&polygon](const QPolygonF &area) { return convexPolygonsOverlap(polygon, area); });
        };
        const QRectF *clear = std::find_if(std::begin(places), std::end(places), isClear);
        const QRectF box = clear == std::end(places) ? places[0] : *clear;
        picture.drawHaloText(point.name, box.center(), 0, ink, PageObstacles::polygonOf(box));
    }
}

void drawChosenPointMark(CanvasPicture &picture, const EvaluationPoint &point, const EvaluationLook &look)
{
    DrawingStateGuard state(picture);
    picture.setLayer(CanvasPicture::Layer::Annotations);
    picture.setLineWidth(2 * PointLineWidth);
    const double radius = look.markerPixels * unitsPerPixel(picture);
    picture.drawCircle(QPointF(point.x, point.y), 1.8 * radius, chosenPointInk());
}

std::vector<BoundaryTrace> drawEvaluation(CanvasPicture &picture, const DoseEvaluation &evaluation,
    const std::optional<EvaluationScale> &scale, const EvaluationGrid &grid, const EvaluationLook &look,
    std::vector<BoundaryLine> *keyed)
{
    std::vector<BoundaryTrace> outside;
    if (scale)
        outside = drawBoundaryLines(picture, evaluation, *scale, grid, look, keyed);
    drawEvaluationPoints(picture, evaluation.points, look);
    return outside;
}

bool isBoundaryLinePrimitive(const CanvasPrimitive &primitive)
{
    return hasInk(primitive, boundaryLineInk());
}

bool isEvaluationPointPrimitive(const CanvasPrimitive &primitive)
{
    return hasInk(primitive, evaluationPointInk());
}

void removeBoundaryLines(CanvasPicture &picture)
{
    picture.removeAnnotations(isBoundaryLinePrimitive);
}

void removeEvaluationPoints(CanvasPicture &picture)
{
    picture.removeAnnotations(isEvaluationPointPrimitive);
}

bool isChosenPointMark(const CanvasPrimitive &primitive)
{
    return hasInk(primitive, chosenPointInk());
}

void removeEvaluation(CanvasPicture &picture)
{
    picture.removeAnnotations([](const CanvasPrimitive &p) {
        return isBoundaryLinePrimitive(p) || isEvaluationPointPrimitive(p) || isChosenPointMark(p)
            || hasInk(p, evaluationBlockInk());
    });
}

QString outsideRangeReport(const BoundaryTrace &trace, const QString &doseUnit)
{
    return QStringLiteral("%1 (%2 %3) は測定範囲外です")
        .arg(limitCaption(trace.line.limit), threeSignificantDigits(trace.threshold), doseUnit.trimmed());
}

std::vector<BlockLine> evaluationBlockLines(
    CanvasPicture &picture, const EvaluationBlock &block, double width, double fontSize)
{
    DrawingStateGuard state(picture);
    picture.setFontSize(fontSize);
    const TextMeasure measure
        = [&picture](QStringView text) { return picture.textSize(text.toString()).width(); };
    std::vector<BlockLine> lines;
    auto add = [&](const QString &text, double left, double textWidth) {
        for (const QString &line : wrapText(text, textWidth, MaxLinesPerText, measure))
            lines.push_back({ { { left, line } }, picture.textSize(line).height() });
    };

    const double indent = picture.textSize(QStringLiteral("　")).width();
    add(block.workload, 0, width);
    add(block.formula, 0, width);
    for (const ThresholdRow &row : block.thresholds) {
        add(row.text, 0, width);
        if (!row.outsideNote.isEmpty())
            add(row.outsideNote, indent, width - indent);
    }
    if (block.points.empty())
        return lines;

    // The table: the name column takes what the figures leave of the width.
    using Row = std::array<QString, 5>;
    std::vector<Row> rows { { QStringLiteral("評価点"), QStringLiteral("値"), QStringLiteral("線量"),
        QStringLiteral("限度"), QStringLiteral("判定") } };
    for (const PointRow &point : block.points)
        rows.push_back({ point.name, point.value, point.dose, point.limit, point.verdict });
    std::array<double, 5> widths {};
    for (const Row &row : rows)
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], measure(row[column]) + indent);
    double figures = 0;
    for (std::size_t column = 1; column < widths.size(); ++column)
        figures += widths[column];
    widths[0] = std::min(widths[0], std::max(width - figures, indent));
    for (const Row &row : rows) {
        BlockLine line;
        double left = 0;
        for (std::size_t column = 0; column < row.size(); ++column) {
            // Each cell on one line: a name too long for its column is cut with "…".
            for (const QString &text : wrapText(row[column], widths[column] - indent / 2, 1, measure)) {
                line.cells.push_back({ left, text });
                line.height = std::max(line.height, picture.textSize(text).height());
            }
            left += widths[column];
        }
        lines.push_back(line);
    }
    return lines;
}

std::size_t writeBlockLines(CanvasPicture &picture, const std::vector<BlockLine> &lines, std::size_t first,
    const QRectF &area, double fontSize)
{
    DrawingStateGuard state(picture);
    picture.setFontSize(fontSize);
    // Above the image, in an ink of its own, so that a changed evaluation replaces it.
    picture.setLayer(CanvasPicture::Layer::Annotations);
    picture.setForeColor(evaluationBlockInk());
    double y = area.top();
    std::size_t next = first;
    for (; next < lines.size() && y + lines[next].height <= area.bottom(); ++next) {
        for (const auto &[left, text] : lines[next].cells) {
            picture.setCurrentX(area.left() + left);
            picture.setCurrentY(y);
            picture.printText(text);
        }
        y += lines[next].height;
    }
    return next;
}
