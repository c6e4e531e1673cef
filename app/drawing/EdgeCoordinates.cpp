/*
 * Places the distance texts along the top and left edges outside the map's frame and works out the
 * room they take. placeEdgeCoordinates measures each text with the request's `measure`, picks one
 * index step per edge through indexStep so that neighbouring texts keep a gap, and sets column
 * texts above the frame, row texts left of it and the unit at the corner. edgeCoordinateRoom runs
 * the same placement again and keeps the farthest reach to the left and upwards.
 */
#include "drawing/EdgeCoordinates.h"

#include "model/SignificantText.h"

#include <algorithm>

namespace {

// The room between the frame and a text, and between neighbouring texts, as a share of the text
// height.
constexpr double GapShare = 0.4;
const QString Unit = QStringLiteral("cm");

QString distance(const EdgeCoordinateRequest &request, std::size_t index)
{
    return significantText(double(index) * request.spacingCm);
}

double textHeight(const EdgeCoordinateRequest &request)
{
    return request.measure(Unit).height();
}

// The smallest step of 1, 2, 5, 10, 20, 50 ... indices at which the texts along one edge keep a
// gap: `extent` gives each text's length along the edge, `positions` the points' positions.
std::size_t indexStep(
    const std::vector<double> &positions, const std::function<double(std::size_t)> &extent, double gap)
{
    if (positions.size() < 2)
        return 1;
    // The mean distance between neighbouring points, for example 10 for positions 0 … 90 over ten
    // points.
    const double pitch = std::abs(positions.back() - positions.front()) / double(positions.size() - 1);
    double longest = 0;
    for (std::size_t i = 0; i < positions.size(); ++i)
        longest = std::max(longest, extent(i));
    // With pitch 10, longest text 25 and gap 4: 1·10 and 2·10 fall short of 29, 5·10 = 50 does
    // not, so the step is 5. Once the step reaches the count of points, only index 0 is left and
    // the loop stops there.
    for (std::size_t decade = 1;; decade *= 10)
        for (std::size_t factor : { 1, 2, 5 })
            if (double(factor * decade) * pitch >= longest + gap || factor * decade >= positions.size())
                return factor * decade;
}

} // namespace

std::vector<EdgeText> placeEdgeCoordinates(const EdgeCoordinateRequest &request)
{
    std::vector<EdgeText> texts;
    // Without a measure nothing is placed, so edgeCoordinateRoom gives zero margins.
    if (!request.measure)
        return texts;
    const double height = textHeight(request);
    const double gap = height * GapShare;
    const std::size_t columnStep = indexStep(
        request.columns, [&](std::size_t i) { return request.measure(distance(request, i)).width(); }, gap);
    for (std::size_t i = 0; i < request.columns.size(); i += columnStep) {
        const QSizeF size = request.measure(distance(request, i));
        texts.push_back({ distance(request, i),
            QRectF(request.columns[i] - size.width() / 2, request.frame.top() - gap - size.height(),
                size.width(), size.height()) });
    }
    // Along the left edge a text's extent is its height, which is the same for all texts.
    const std::size_t rowStep = indexStep(
        request.rows, [&](std::size_t) { return height; }, gap);
    for (std::size_t j = 0; j < request.rows.size(); j += rowStep) {
        const QSizeF size = request.measure(distance(request, j));
        texts.push_back({ distance(request, j),
            QRectF(request.frame.left() - gap - size.width(), request.rows[j] - size.height() / 2,
                size.width(), size.height()) });
    }
    const QSizeF unit = request.measure(Unit);
    texts.push_back({ Unit,
        QRectF(request.frame.left() - gap - unit.width(), request.frame.top() - gap - unit.height(),
            unit.width(), unit.height()) });
    return texts;
}

QMarginsF edgeCoordinateRoom(const EdgeCoordinateRequest &request)
{
    QMarginsF room;
    // The room starts at zero and only grows, so it is never negative; the unit at the corner
    // counts for both edges.
    for (const EdgeText &text : placeEdgeCoordinates(request)) {
        room.setLeft(std::max(room.left(), request.frame.left() - text.box.left()));
        room.setTop(std::max(room.top(), request.frame.top() - text.box.top()));
    }
    return room;
}
