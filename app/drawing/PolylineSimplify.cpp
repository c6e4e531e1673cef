#include "drawing/PolylineSimplify.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

// The distance of p from the segment from a to b.
double distanceFromSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF along = b - a;
    const double length2 = QPointF::dotProduct(along, along);
    double t = length2 > 0 ? QPointF::dotProduct(p - a, along) / length2 : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const QPointF nearest = a + t * along;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

} // namespace

QPolygonF simplifiedPolyline(const QPolygonF &line, double tolerance)
{
    const int count = int(line.size());
    if (count <= 2)
        return line;
    std::vector<bool> kept(std::size_t(count), false);
    kept.front() = kept.back() = true;
    // Spans still to look at, from one kept point to the next; the stack keeps it iterative, as
    // a curve may have tens of thousands of points.
    std::vector<std::pair<int, int>> spans { { 0, count - 1 } };
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        int farthest = -1;
        double farthestDistance = tolerance;
        for (int k = first + 1; k < last; ++k) {
            const double distance = distanceFromSegment(line[k], line[first], line[last]);
            if (distance > farthestDistance) {
                farthestDistance = distance;
                farthest = k;
            }
        }
        if (farthest < 0)
            continue;
        kept[std::size_t(farthest)] = true;
        spans.emplace_back(first, farthest);
        spans.emplace_back(farthest, last);
    }
    QPolygonF simplified;
    for (int k = 0; k < count; ++k)
        if (kept[std::size_t(k)])
            simplified << line[k];
    return simplified;
}
