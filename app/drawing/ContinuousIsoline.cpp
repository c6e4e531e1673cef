#include "drawing/ContinuousIsoline.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace {

constexpr double Outside = -std::numeric_limits<double>::infinity();

// The edges of a cell: T (top, (x, y)–(x + 1, y)), R (right), B (bottom), L (left).
enum Edge : std::uint8_t { T, R, B, L };

// For each corner pattern (bit 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left set when
// high) the pairs of edges its cut pieces join; saddles (5, 10) have two tables below.
struct CellPieces {
    int count;
    std::array<std::array<Edge, 2>, 2> pieces;
};
constexpr std::array<CellPieces, 16> Pieces = { {
    { 0, {} },
    { 1, { { { L, T } } } },
    { 1, { { { T, R } } } },
    { 1, { { { L, R } } } },
    { 1, { { { R, B } } } },
    { 2, { { { L, T }, { R, B } } } }, // saddle, centre low: the high corners stay apart
    { 1, { { { T, B } } } },
    { 1, { { { L, B } } } },
    { 1, { { { B, L } } } },
    { 1, { { { T, B } } } },
    { 2, { { { T, R }, { B, L } } } }, // saddle, centre low
    { 1, { { { R, B } } } },
    { 1, { { { L, R } } } },
    { 1, { { { T, R } } } },
    { 1, { { { L, T } } } },
    { 0, {} },
} };
// A saddle whose centre is high joins its high corners: the cuts go round the low ones.
constexpr CellPieces SaddleAHighCentre = { 2, { { { T, R }, { B, L } } } };
constexpr CellPieces SaddleBHighCentre = { 2, { { { L, T }, { R, B } } } };

struct Piece {
    std::int64_t edges[2];
    QPointF points[2];
};

class IsolineTracer {
public:
    IsolineTracer(const IsolineGrid &grid, double level, IsolineBound bound, bool padded)
        : m_source(grid)
        , m_grid(grid.grid())
        , m_xmax(grid.xmax())
        , m_ymax(grid.ymax())
        , m_level(level)
        , m_exclusive(bound == IsolineBound::Exclusive)
        , m_padded(padded)
        , m_width(std::int64_t(m_xmax) + 3)
    {
    }

    std::vector<QPolygonF> trace()
    {
        if (m_xmax < 0 || m_ymax < 0)
            return {};
        cutCells();
        return joinPieces();
    }

private:
    bool high(double v) const { return m_exclusive ? v > m_level : v >= m_level; }

    // The value of element (x, y); Outside beyond the grid.
    double value(int x, int y) const
    {
        if (x < 0 || y < 0 || x > m_xmax || y > m_ymax)
            return Outside;
        return m_grid.base()[std::ptrdiff_t(x) * m_grid.strideX() + std::ptrdiff_t(y) * m_grid.strideY()];
    }

    // Run r of row y: 0 when all its elements are low, 1 when all are high, 2 when mixed. A row
    // outside the grid is low.
    int runState(int y, int r) const
    {
        if (y < 0 || y > m_ymax)
            return 0;
        if (high(m_source.runMin(y, r)))
            return 1;
        if (!high(m_source.runMax(y, r)))
            return 0;
        return 2;
    }

    std::int64_t edgeId(int x, int y, bool vertical) const
    {
        return ((std::int64_t(y) + 1) * m_width + (x + 1)) * 2 + (vertical ? 1 : 0);
    }

    // The cut on the edge from element p to element q (one high, one low). An element outside
    // the grid lies infinitely low, so the cut falls on the element inside.
    QPointF cut(QPointF p, double vp, QPointF q, double vq) const
    {
        if (vq == Outside)
            return p;
        if (vp == Outside)
            return q;
        const double t = (m_level - vp) / (vq - vp);
        return p + t * (q - p);
    }

    // Cells (x, y) with x = first … last; the cells of a run whose rows are high or low
    // throughout, and agree, hold no curve and are passed over. The cells of the last run of
    // a padded trace reach beyond the grid, which is low.
    void cutCells()
    {
        const int firstY = m_padded ? -1 : 0;
        const int lastY = m_padded ? m_ymax : m_ymax - 1;
        const int lastX = m_padded ? m_xmax : m_xmax - 1;
        const int step = IsolineGrid::RunLength;
        for (int y = firstY; y <= lastY; ++y) {
            if (m_padded)
                cutCell(-1, y);
            for (int r = 0; r < m_source.runCount(); ++r) {
                const int from = r * step;
                const int to = std::min(from + step - 1, lastX);
                const int top = runState(y, r);
                if (top != 2 && top == runState(y + 1, r) && (to + 1 <= m_xmax || top == 0))
                    continue;
                cutRun(from, to, y);
            }
        }
    }

    // Cells (from … to, y) of a run that a curve crosses: most of them lie wholly on one side,
    // so inside the grid the corners are read once each, along the two rows, and only the cells
    // with corners on both sides are cut.
    void cutRun(int from, int to, int y)
    {
        if (from < 0 || to + 1 > m_xmax || y < 0 || y + 1 > m_ymax) {
            for (int x = from; x <= to; ++x)
                cutCell(x, y);
            return;
        }
        const std::ptrdiff_t step = m_grid.strideX();
        const double *top = &m_grid(from, y);
        const double *bottom = &m_grid(from, y + 1);
        // Checked once: the last corners of the run lie inside the grid.
        static_cast<void>(m_grid(to + 1, y + 1));
        int left = int(high(*top)) | int(high(*bottom)) << 3;
        for (int x = from; x <= to; ++x) {
            top += step;
            bottom += step;
            const int right = int(high(*top)) | int(high(*bottom)) << 1;
            const int code = left | right << 1;
            if (code != 0 && code != 15)
                cutCell(x, y);
            left = (right & 1) | (right & 2) << 2;
        }
    }

    void cutCell(int x, int y)
    {
        const double va = value(x, y), vb = value(x + 1, y), vc = value(x + 1, y + 1), vd = value(x, y + 1);
        const int code = int(high(va)) | int(high(vb)) << 1 | int(high(vc)) << 2 | int(high(vd)) << 3;
        if (code == 0 || code == 15)
            return;
        const CellPieces *pieces = &Pieces[std::size_t(code)];
        if ((code == 5 || code == 10) && high((va + vb + vc + vd) / 4))
            pieces = code == 5 ? &SaddleAHighCentre : &SaddleBHighCentre;
        const QPointF a(x, y), b(x + 1, y), c(x + 1, y + 1), d(x, y + 1);
        const auto place = [&](Edge edge, std::int64_t &id, QPointF &point) {
            switch (edge) {
            case T:
                id = edgeId(x, y, false);
                point = cut(a, va, b, vb);
                break;
            case R:
                id = edgeId(x + 1, y, true);
                point = cut(b, vb, c, vc);
                break;
            case B:
                id = edgeId(x, y + 1, false);
                point = cut(d, vd, c, vc);
                break;
            case L:
                id = edgeId(x, y, true);
                point = cut(a, va, d, vd);
                break;
            }
        };
        for (int k = 0; k < pieces->count; ++k) {
            Piece piece;
            place(pieces->pieces[std::size_t(k)][0], piece.edges[0], piece.points[0]);
            place(pieces->pieces[std::size_t(k)][1], piece.edges[1], piece.points[1]);
            m_pieces.push_back(piece);
        }
    }

    // The next point of a line. Where an element lies exactly at the level, the cuts of both
    // edges that meet at it fall on it, so a point may repeat the one before: it is left out. An
    // outline along the grid's border passes through every border element on a straight line:
    // the points between the ends of such a straight run are left out too. Neither changes what
    // is drawn; both spare the drawing and the page files thousands of points.
    void append(QPolygonF &line, QPointF point) const
    {
        const QPointF last = line.back();
        if (point == last)
            return;
        if (m_padded && line.size() >= 2 && between(line[line.size() - 2], last, point)) {
            line.back() = point;
            return;
        }
        line << point;
    }

    // Whether b lies on the straight horizontal or vertical line from a to c, strictly between.
    static bool between(QPointF a, QPointF b, QPointF c)
    {
        if (a.y() == b.y() && b.y() == c.y())
            return (a.x() < b.x() && b.x() < c.x()) || (a.x() > b.x() && b.x() > c.x());
        if (a.x() == b.x() && b.x() == c.x())
            return (a.y() < b.y() && b.y() < c.y()) || (a.y() > b.y() && b.y() > c.y());
        return false;
    }

    // Pieces meet where they share an edge: two pieces on an edge inside the grid, one on an
    // edge along the grid's border (where a curve ends).
    std::vector<QPolygonF> joinPieces()
    {
        std::unordered_map<std::int64_t, std::array<int, 2>> onEdge;
        onEdge.reserve(m_pieces.size() * 2);
        for (int p = 0; p < int(m_pieces.size()); ++p)
            for (std::int64_t edge : m_pieces[std::size_t(p)].edges) {
                auto [slot, added] = onEdge.try_emplace(edge, std::array<int, 2> { p, -1 });
                if (!added)
                    slot->second[1] = p;
            }
        std::vector<bool> used(m_pieces.size(), false);
        std::vector<QPolygonF> lines;
        const auto follow = [&](int start, int startEnd) {
            QPolygonF line;
            int p = start;
            int end = startEnd; // the end of piece p the line enters by
            line << m_pieces[std::size_t(p)].points[end];
            for (;;) {
                used[std::size_t(p)] = true;
                const Piece &piece = m_pieces[std::size_t(p)];
                const int exit = 1 - end;
                append(line, piece.points[exit]);
                const std::array<int, 2> &pair = onEdge.at(piece.edges[exit]);
                const int next = pair[0] == p ? pair[1] : pair[0];
                if (next < 0 || used[std::size_t(next)])
                    break;
                p = next;
                end = m_pieces[std::size_t(p)].edges[0] == piece.edges[exit] ? 0 : 1;
            }
            // A curve round a single element at the level keeps its two points.
            if (line.size() == 1)
                line << line.front();
            lines.push_back(std::move(line));
        };
        // Curves that end on the border first, from one of their ends; then the closed ones.
        for (int p = 0; p < int(m_pieces.size()); ++p)
            for (int end = 0; end < 2; ++end)
                if (!used[std::size_t(p)] && onEdge.at(m_pieces[std::size_t(p)].edges[end])[1] < 0)
                    follow(p, end);
        for (int p = 0; p < int(m_pieces.size()); ++p)
            if (!used[std::size_t(p)])
                follow(p, 0);
        return lines;
    }

    const IsolineGrid &m_source;
    ConstGridView m_grid;
    int m_xmax;
    int m_ymax;
    double m_level;
    bool m_exclusive;
    bool m_padded;
    std::int64_t m_width;
    std::vector<Piece> m_pieces;
};

} // namespace

IsolineGrid::IsolineGrid(const ConstGridView &grid, int xmax, int ymax)
    : m_grid(grid)
    , m_xmax(xmax)
    , m_ymax(ymax)
    , m_runs(xmax < 0 ? 0 : xmax / RunLength + 1)
{
    if (xmax < 0 || ymax < 0)
        return;
    m_min.resize(std::size_t(ymax + 1) * std::size_t(m_runs));
    m_max.resize(m_min.size());
    const std::ptrdiff_t stride = grid.strideX();
    for (int y = 0; y <= ymax; ++y) {
        const double *row = grid.base() + std::ptrdiff_t(y) * grid.strideY();
        for (int r = 0; r < m_runs; ++r) {
            const int from = r * RunLength;
            const int to = std::min(from + RunLength, xmax);
            const double *element = row + std::ptrdiff_t(from) * stride;
            double low = *element;
            double high = low;
            // Plain comparisons, which compile to branch-free minimum and maximum.
            for (int x = from + 1; x <= to; ++x) {
                element += stride;
                const double v = *element;
                low = v < low ? v : low;
                high = v > high ? v : high;
            }
            m_min[std::size_t(y) * std::size_t(m_runs) + std::size_t(r)] = low;
            m_max[std::size_t(y) * std::size_t(m_runs) + std::size_t(r)] = high;
        }
    }
}

std::vector<QPolygonF> IsolineGrid::curves(double level, IsolineBound bound) const
{
    return IsolineTracer(*this, level, bound, false).trace();
}

std::vector<QPolygonF> IsolineGrid::regionOutlines(double level, IsolineBound bound) const
{
    return IsolineTracer(*this, level, bound, true).trace();
}

std::vector<QPolygonF> traceContinuousIsolines(
    const ConstGridView &grid, int xmax, int ymax, double level, IsolineBound bound)
{
    return IsolineGrid(grid, xmax, ymax).curves(level, bound);
}

std::vector<QPolygonF> traceRegionOutlines(
    const ConstGridView &grid, int xmax, int ymax, double level, IsolineBound bound)
{
    return IsolineGrid(grid, xmax, ymax).regionOutlines(level, bound);
}
