#include "drawing/CurveLabels.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {

// A run is straight enough when no point of it lies farther from its chord than this share of
// the label's height.
constexpr double StraightnessShare = 0.25;
// The run under a label is this much longer than the label, so that its ends do not sit on a
// bend.
constexpr double RunShare = 1.3;
// Candidate positions along a curve are this share of the label's height apart.
constexpr double StepShare = 0.5;
// A curve shorter than this many label widths gets no label: its value is clear from its
// neighbours and the label would cover it.
constexpr double ShortestCurveShare = 2.5;

// Arc length at each point of a polyline.
std::vector<double> arcLengths(const QPolygonF &line)
{
    std::vector<double> lengths(std::size_t(line.size()), 0.0);
    for (int i = 1; i < line.size(); ++i)
        lengths[std::size_t(i)] = lengths[std::size_t(i - 1)] + QLineF(line[i - 1], line[i]).length();
    return lengths;
}

// The index of the segment holding arc length s.
int segmentAt(const std::vector<double> &lengths, double s)
{
    const auto after = std::upper_bound(lengths.begin(), lengths.end(), s);
    return std::clamp(int(after - lengths.begin()) - 1, 0, int(lengths.size()) - 2);
}

QPointF pointAt(const QPolygonF &line, const std::vector<double> &lengths, double s)
{
    const int i = segmentAt(lengths, s);
    const double length = lengths[std::size_t(i + 1)] - lengths[std::size_t(i)];
    const double t = length > 0 ? (s - lengths[std::size_t(i)]) / length : 0;
    return line[i] + t * (line[i + 1] - line[i]);
}

// The rectangle of `size` centred on `centre`, turned by `degrees`.
QPolygonF turnedBox(QPointF centre, QSizeF size, double degrees)
{
    const double radians = degrees * M_PI / 180;
    const QPointF along(std::cos(radians) * size.width() / 2, std::sin(radians) * size.width() / 2);
    const QPointF across(-std::sin(radians) * size.height() / 2, std::cos(radians) * size.height() / 2);
    return QPolygonF({ centre - along - across, centre + along - across, centre + along + across,
        centre - along + across });
}

// How far the run from arc length s to s + run strays from its chord `chord` (the label's
// baseline); infinite when the run bends back so far that its chord is much shorter.
double runDeviation(
    const QPolygonF &line, const std::vector<double> &lengths, double s, double run, QLineF &chord)
{
    chord = QLineF(pointAt(line, lengths, s), pointAt(line, lengths, s + run));
    const double length = chord.length();
    if (length < run * 0.95)
        return INFINITY;
    const QPointF direction = (chord.p2() - chord.p1()) / length;
    double deviation = 0;
    for (int i = segmentAt(lengths, s) + 1; i < line.size() && lengths[std::size_t(i)] < s + run; ++i) {
        const QPointF d = line[i] - chord.p1();
        deviation = std::max(deviation, std::abs(d.x() * direction.y() - d.y() * direction.x()));
    }
    return deviation;
}

// The label's turn along `chord`, upright: −90 < degrees ≤ 90.
double uprightDegrees(const QLineF &chord)
{
    double degrees = -chord.angle(); // QLineF measures counter-clockwise with y up
    while (degrees <= -90)
        degrees += 180;
    while (degrees > 90)
        degrees -= 180;
    return degrees;
}

bool inside(const QPolygonF &box, const QRectF &bounds)
{
    return std::all_of(box.begin(), box.end(), [&](QPointF p) { return bounds.contains(p); });
}

} // namespace

bool convexPolygonsOverlap(const QPolygonF &a, const QPolygonF &b)
{
    // Separating axes: the normals of both polygons' edges.
    for (const QPolygonF *polygon : { &a, &b }) {
        const int n = int(polygon->size());
        for (int i = 0; i < n; ++i) {
            const QPointF edge = (*polygon)[(i + 1) % n] - (*polygon)[i];
            const QPointF normal(-edge.y(), edge.x());
            const auto project = [&](const QPolygonF &p) {
                double low = INFINITY, high = -INFINITY;
                for (const QPointF &q : p) {
                    const double v = q.x() * normal.x() + q.y() * normal.y();
                    low = std::min(low, v);
                    high = std::max(high, v);
                }
                return std::make_pair(low, high);
            };
            const auto [lowA, highA] = project(a);
            const auto [lowB, highB] = project(b);
            if (highA <= lowB || highB <= lowA)
                return false;
        }
    }
    return true;
}

std::vector<CurveLabelPlacement> placeCurveLabels(
    const std::vector<QPolygonF> &curves, QSizeF size, const QRectF &bounds, std::vector<QPolygonF> &taken)
{
    return placeCurveLabels(curves, size, bounds, taken, CurveLabelOptions {});
}

std::vector<CurveLabelPlacement> placeCurveLabels(const std::vector<QPolygonF> &curves, QSizeF size,
    const QRectF &bounds, std::vector<QPolygonF> &taken, const CurveLabelOptions &options)
{
    std::vector<CurveLabelPlacement> placements;
    const double run = size.width() * RunShare;
    const double step = std::max(size.height() * StepShare, 1e-6);
    const double tolerance = size.height() * StraightnessShare;
    for (const QPolygonF &line : curves) {
        if (line.size() < 2)
            continue;
        const std::vector<double> lengths = arcLengths(line);
        const double total = lengths.back();
        if (total < size.width() * ShortestCurveShare)
            continue;
        // Labels of one curve at least a third of its length apart (and a few labels' widths).
        const double spacing = std::max(total / MaxLabelsPerCurve, run * 3);
        const auto freeOfTaken = [&](const QPolygonF &box) {
            return std::none_of(taken.begin(), taken.end(),
                [&](const QPolygonF &other) { return convexPolygonsOverlap(box, other); });
        };
        QLineF chord;
        if (!options.straightest) {
            // The first free, straight-enough run along the curve, then the next a spacing on.
            int placed = 0;
            for (double s = 0; s + run <= total && placed < MaxLabelsPerCurve;) {
                if (runDeviation(line, lengths, s, run, chord) > tolerance) {
                    s += step;
                    continue;
                }
                const double degrees = uprightDegrees(chord);
                const QPointF centre = chord.center();
                const QPolygonF box = turnedBox(centre, size, degrees);
                if (!inside(box, bounds) || !freeOfTaken(box) || options.avoid.hits(box)) {
                    s += step;
                    continue;
                }
                placements.push_back({ centre, degrees, box });
                taken.push_back(box);
                ++placed;
                s += spacing;
            }
            continue;
        }
        // Every free, straight-enough run, the straightest first; each label a spacing away from
        // those chosen on its curve and clear of every label placed before it.
        struct Candidate {
            double s;
            double deviation;
            CurveLabelPlacement label;
        };
        std::vector<Candidate> candidates;
        for (double s = 0; s + run <= total; s += step) {
            const double deviation = runDeviation(line, lengths, s, run, chord);
            if (deviation > tolerance)
                continue;
            const double degrees = uprightDegrees(chord);
            const QPointF centre = chord.center();
            const QPolygonF box = turnedBox(centre, size, degrees);
            if (inside(box, bounds) && !options.avoid.hits(box))
                candidates.push_back({ s, deviation, { centre, degrees, box } });
        }
        std::stable_sort(candidates.begin(), candidates.end(),
            [](const Candidate &a, const Candidate &b) { return a.deviation < b.deviation; });
        std::vector<double> chosen;
        for (const Candidate &c : candidates) {
            if (int(chosen.size()) == MaxLabelsPerCurve)
                break;
            if (std::any_of(
                    chosen.begin(), chosen.end(), [&](double s) { return std::abs(c.s - s) < spacing; })
                || !freeOfTaken(c.label.box))
                continue;
            placements.push_back(c.label);
            taken.push_back(c.label.box);
            chosen.push_back(c.s);
        }
    }
    return placements;
}
