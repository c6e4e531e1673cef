#include "drawing/MeasuredValuePlacement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace {

// The gap between a marker and its text, as a share of the marker's radius.
constexpr double GapShare = 0.5;
// Each smaller type size tried is this share of the one before.
constexpr double ShrinkStep = 0.9;

// Directions from the point to the text's nearest corner or edge: (−1, 0, 1) along X and Y.
constexpr std::array<QPoint, 8> Directions = { QPoint(1, 1), QPoint(1, 0), QPoint(1, -1), QPoint(-1, 1),
    QPoint(-1, 0), QPoint(-1, -1), QPoint(0, 1), QPoint(0, -1) };

// The box of a text of `size` beside the point in `direction`, clear of the marker by `reach`.
QRectF besidePoint(QPointF point, QSizeF size, QPoint direction, double reach)
{
    // A diagonal place keeps the text's corner clear of the circle, not only its edges.
    const double along = direction.x() != 0 && direction.y() != 0 ? reach / std::sqrt(2.0) : reach;
    const double left = direction.x() > 0 ? point.x() + along
        : direction.x() < 0               ? point.x() - along - size.width()
                                          : point.x() - size.width() / 2;
    const double top = direction.y() > 0 ? point.y() + along
        : direction.y() < 0              ? point.y() - along - size.height()
                                         : point.y() - size.height() / 2;
    return QRectF(left, top, size.width(), size.height());
}

bool overlapping(const QRectF &a, const QRectF &b)
{
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

// The places of each point that keep clear of the frame, every marker and `taken`.
std::vector<std::vector<QRectF>> freePlaces(const MeasuredValueRequest &request, double share)
{
    const double reach = request.markerRadius * (1 + GapShare);
    const double r = request.markerRadius;
    std::vector<QRectF> markers;
    for (const QPointF &p : request.points)
        markers.emplace_back(p.x() - r, p.y() - r, 2 * r, 2 * r);
    std::vector<std::vector<QRectF>> places(request.points.size());
    for (std::size_t i = 0; i < request.points.size(); ++i) {
        std::vector<QRectF> hard;
        for (const QPoint &direction : Directions) {
            const QRectF box = besidePoint(request.points[i], request.textSizes[i] * share, direction, reach);
            if (request.frame.contains(box)
                && std::none_of(
                    markers.begin(), markers.end(), [&](const QRectF &m) { return overlapping(box, m); })
                && !request.taken.hits(box))
                hard.push_back(box);
        }
        std::copy_if(hard.begin(), hard.end(), std::back_inserter(places[i]),
            [&](const QRectF &box) { return !request.soft.hits(box); });
        if (places[i].empty())
            places[i] = hard;
    }
    return places;
}

// Places every value on one of its free places, the most crowded first; false when one is left
// without a place.
bool placeAll(std::vector<std::vector<QRectF>> free, std::vector<QRectF> &boxes)
{
    const std::size_t n = free.size();
    boxes.assign(n, QRectF());
    std::vector<bool> placed(n, false);
    for (std::size_t round = 0; round < n; ++round) {
        std::size_t chosen = n;
        for (std::size_t i = 0; i < n; ++i)
            if (!placed[i] && (chosen == n || free[i].size() < free[chosen].size()))
                chosen = i;
        if (free[chosen].empty())
            return false;
        const QRectF box = free[chosen].front();
        boxes[chosen] = box;
        placed[chosen] = true;
        for (std::size_t i = 0; i < n; ++i)
            if (!placed[i])
                free[i].erase(std::remove_if(free[i].begin(), free[i].end(),
                                  [&](const QRectF &other) { return overlapping(box, other); }),
                    free[i].end());
    }
    return true;
}

// The type sizes tried, as shares of the full size: shrinking in steps, the smallest last.
std::vector<double> sharesDownTo(double smallest)
{
    std::vector<double> shares;
    for (double share = 1; share > smallest + 1e-9; share *= ShrinkStep)
        shares.push_back(share);
    shares.push_back(std::min(smallest, 1.0));
    return shares;
}

} // namespace

MeasuredValueLayout placeMeasuredValues(const MeasuredValueRequest &request)
{
    MeasuredValueLayout layout;
    if (request.textSizes.size() != request.points.size())
        return layout;
    for (double share : sharesDownTo(request.smallestShare))
        if (placeAll(freePlaces(request, share), layout.boxes)) {
            layout.fits = true;
            layout.share = share;
            return layout;
        }
    layout.boxes.clear();
    return layout;
}
