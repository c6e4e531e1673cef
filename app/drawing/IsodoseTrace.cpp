#include "drawing/IsodoseTrace.h"

#include <cmath>

namespace {

// A step across two lines whose fraction lies beyond this is a lost boundary, not a crossing.
constexpr double MaxCrossFraction = 1.42;
constexpr double CanvasUnitsPerRefinedStep = 10.0;

enum class TraceEnd { Ended, NoLineFound, EqualValues };

// One of the four traces. A trace walks over lines (columns or rows of the grid), taken in
// increasing order; on each line it scans positions from q0 in steps of s and calls the first
// point at or above the level the boundary of that line.
class Trace {
public:
    struct Setup {
        bool columns; // lines are columns (u = x, v = y) or rows (u = y, v = x)
        bool fromFarEnd; // scan from the last position backwards
        bool walkIncludesLastLine;
    };

    Trace(int number, const ConstGridView &grid, int xmax, int ymax, double level, Setup setup,
        const TraceSegmentSink &drawSegment)
        : m_number(number)
        , m_grid(grid)
        , m_level(level)
        , m_columns(setup.columns)
        , m_lastLine(setup.columns ? xmax : ymax)
        , m_lastPosition(setup.columns ? ymax : xmax)
        , m_scanStart(setup.fromFarEnd ? m_lastPosition : 0)
        , m_step(setup.fromFarEnd ? -1 : 1)
        , m_walkIncludesLastLine(setup.walkIncludesLastLine)
        , m_xmax(xmax)
        , m_ymax(ymax)
        , m_drawSegment(drawSegment)
    {
    }

    TraceEnd run()
    {
        int u = 0;
        for (;;) {
            // Search for the next line with a point at or above the level.
            int b = NoBoundary;
            for (; u <= m_lastLine; ++u) {
                b = boundary(u);
                if (b != NoBoundary)
                    break;
            }
            if (u > m_lastLine)
                return TraceEnd::NoLineFound;

            // Start: a boundary at the scan start lies on the map edge, which is never drawn.
            if (b != m_scanStart) {
                m_last = point(u, alongLine(u, b));
                m_pen = true;
            } else {
                m_last = point(u, m_scanStart);
                m_pen = false;
            }
            int carried = b;
            ++u;

            bool restart = false;
            while (!restart && walkContinues(u)) {
                b = boundary(u);
                if (b == NoBoundary)
                    return TraceEnd::Ended;
                for (;;) {
                    if (carried == b) {
                        if (b != m_scanStart)
                            moveTo(point(u, alongLine(u, b)));
                        else {
                            m_last = point(u, m_scanStart);
                            m_pen = false;
                        }
                        ++u;
                        break;
                    }
                    if ((carried - b) * m_step > 0) {
                        // The boundary moved towards the scan start: cross between the lines.
                        const int w = carried - m_step;
                        const double difference = value(u, w) - value(u - 1, w);
                        if (difference == 0)
                            return TraceEnd::EqualValues;
                        const double f = (m_level - value(u - 1, w)) / difference;
                        if (f <= 0 || f > MaxCrossFraction) {
                            restart = true;
                            break;
                        }
                        moveTo(point((u - 1) + f, w));
                        carried = w;
                    } else {
                        // The boundary moved away from the scan start.
                        const int w = carried;
                        if (value(u - 1, w) < m_level) {
                            restart = true;
                            break;
                        }
                        moveTo(point(acrossLines(u, w), w));
                        carried = w + m_step;
                    }
                    if (carried < 0 || carried > m_lastPosition) {
                        restart = true;
                        break;
                    }
                }
            }
            if (!restart)
                return TraceEnd::Ended;
            ++u;
            m_pen = false;
        }
    }

private:
    static constexpr int NoBoundary = -1;

    double value(int u, int v) const { return m_columns ? m_grid(u, v) : m_grid(v, u); }
    QPointF point(double a, double c) const { return m_columns ? QPointF(a, c) : QPointF(c, a); }

    int boundary(int u) const
    {
        for (int v = m_scanStart; v >= 0 && v <= m_lastPosition; v += m_step) {
            if (value(u, v) >= m_level)
                return v;
        }
        return NoBoundary;
    }

    bool walkContinues(int u) const { return m_walkIncludesLastLine ? u <= m_lastLine : u < m_lastLine; }

    // Where the level is reached between positions b − s and b of line u.
    double alongLine(int u, int b) const
    {
        const double before = value(u, b - m_step);
        return (b - m_step) + m_step * (m_level - before) / (value(u, b) - before);
    }

    // Where the level is reached between lines u − 1 and u at position w.
    double acrossLines(int u, int w) const
    {
        const double previous = value(u - 1, w);
        return (u - 1) + (m_level - previous) / (value(u, w) - previous);
    }

    // Continues the curve to q; draws the step only when the pen was down, the step spans at most
    // one refined step along each axis and q lies on the grid.
    void moveTo(QPointF q)
    {
        if (m_pen && std::abs(q.x() - m_last.x()) <= 1 && std::abs(q.y() - m_last.y()) <= 1 && q.x() >= 0
            && q.x() <= m_xmax && q.y() >= 0 && q.y() <= m_ymax)
            m_drawSegment(m_number, m_last * CanvasUnitsPerRefinedStep, q * CanvasUnitsPerRefinedStep);
        m_last = q;
        m_pen = true;
    }

    const int m_number;
    const ConstGridView &m_grid;
    const double m_level;
    const bool m_columns;
    const int m_lastLine;
    const int m_lastPosition;
    const int m_scanStart;
    const int m_step;
    const bool m_walkIncludesLastLine;
    const int m_xmax;
    const int m_ymax;
    const TraceSegmentSink &m_drawSegment;
    QPointF m_last;
    bool m_pen = false;
};

} // namespace

TraceOutcome traceIsodoseCurve(
    const ConstGridView &grid, int xmax, int ymax, double level, const TraceSegmentSink &drawSegment)
{
    // Top, bottom, left and right outline, in this order.
    const Trace::Setup traces[] = {
        { true, false, true },
        { true, true, false },
        { false, false, false },
        { false, true, false },
    };
    constexpr int LastTrace = 3;
    for (int t = 0; t <= LastTrace; ++t) {
        const TraceEnd end = Trace(t + 1, grid, xmax, ymax, level, traces[t], drawSegment).run();
        if (end == TraceEnd::EqualValues)
            return TraceOutcome::EqualValues;
        if (end == TraceEnd::NoLineFound && t == LastTrace)
            return TraceOutcome::NoLineForLastTrace;
    }
    return TraceOutcome::Completed;
}
