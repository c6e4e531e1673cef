#include "drawing/ContinuousIsoline.h"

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
    IsolineTracer(
        const ConstGridView &grid, int xmax, int ymax, double level, IsolineBound bound, bool padded)
        : m_grid(grid)
        , m_xmax(xmax)
        , m_ymax(ymax)
        , m_level(level)
        , m_exclusive(bound == IsolineBound::Exclusive)
        , m_padded(padded)
        , m_width(std::int64_t(xmax) + 3)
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

    // Row y of the grid into `row` at index x + 1, with Outside beyond both ends; a row outside
    // the grid is Outside throughout.
    void readRow(int y, std::vector<double> &row) const
    {
        row.assign(std::size_t(m_xmax) + 3, Outside);
        if (y < 0 || y > m_ymax)
            return;
        const double *cell = m_grid.base() + std::ptrdiff_t(y) * m_grid.strideY();
        for (int x = 0; x <= m_xmax; ++x, cell += m_grid.strideX())
            row[std::size_t(x) + 1] = *cell;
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

    void cutCells()
    {
        const int first = m_padded ? -1 : 0;
        const int lastX = m_padded ? m_xmax : m_xmax - 1;
        const int lastY = m_padded ? m_ymax : m_ymax - 1;
        std::vector<double> top;
        std::vector<double> bottom;
        std::vector<std::uint8_t> topHigh(std::size_t(m_xmax) + 3);
        std::vector<std::uint8_t> bottomHigh(std::size_t(m_xmax) + 3);
        readRow(first, bottom);
        for (std::size_t i = 0; i < bottom.size(); ++i)
            bottomHigh[i] = high(bottom[i]);
        for (int y = first; y <= lastY; ++y) {
            top.swap(bottom);
            topHigh.swap(bottomHigh);
            readRow(y + 1, bottom);
            for (std::size_t i = 0; i < bottom.size(); ++i)
                bottomHigh[i] = high(bottom[i]);
            for (int x = first; x <= lastX; ++x) {
                const std::size_t i = std::size_t(x) + 1;
                const int code
                    = topHigh[i] | topHigh[i + 1] << 1 | bottomHigh[i + 1] << 2 | bottomHigh[i] << 3;
                if (code == 0 || code == 15)
                    continue;
                const double va = top[i], vb = top[i + 1], vc = bottom[i + 1], vd = bottom[i];
                const CellPieces *pieces = &Pieces[std::size_t(code)];
                if (code == 5 || code == 10) {
                    const bool centreHigh = high((va + vb + vc + vd) / 4);
                    if (centreHigh)
                        pieces = code == 5 ? &SaddleAHighCentre : &SaddleBHighCentre;
                }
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
        }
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
                line << piece.points[exit];
                const std::array<int, 2> &pair = onEdge.at(piece.edges[exit]);
                const int next = pair[0] == p ? pair[1] : pair[0];
                if (next < 0 || used[std::size_t(next)])
                    break;
                p = next;
                end = m_pieces[std::size_t(p)].edges[0] == piece.edges[exit] ? 0 : 1;
            }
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

std::vector<QPolygonF> traceContinuousIsolines(
    const ConstGridView &grid, int xmax, int ymax, double level, IsolineBound bound)
{
    return IsolineTracer(grid, xmax, ymax, level, bound, false).trace();
}

std::vector<QPolygonF> traceRegionOutlines(
    const ConstGridView &grid, int xmax, int ymax, double level, IsolineBound bound)
{
    return IsolineTracer(grid, xmax, ymax, level, bound, true).trace();
}
