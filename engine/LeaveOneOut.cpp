#include "LeaveOneOut.h"

#include "MonotoneCubic.h"
#include "NotAKnotSpline.h"

namespace engine {

std::optional<double> predictLeftOut(const std::vector<double> &positions, const std::vector<double> &logs,
    double at, InterpolationMethod method)
{
    const int n = static_cast<int>(positions.size());
    if (n == 0 || logs.size() != positions.size())
        return std::nullopt;
    if (n == 1)
        return logs[0];
    if (at > positions.front() && at < positions.back()) {
        if (method == InterpolationMethod::Monotone) {
            MonotoneCubic monotone;
            monotone.build(positions.data(), logs.data(), n);
            return monotone(at);
        }
        NotAKnotSpline spline;
        spline.build(positions.data(), logs.data(), n);
        return spline(at);
    }
    // A cubic's end piece can run far off beyond its data; the nearest two points' line cannot
    // curve away.
    const int first = at <= positions.front() ? 0 : n - 2;
    const double slope = (logs[first + 1] - logs[first]) / (positions[first + 1] - positions[first]);
    return logs[first] + slope * (at - positions[first]);
}

} // namespace engine
