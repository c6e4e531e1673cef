#pragma once

#include "model/GridIndexCheck.h"

#include <cstddef>

// The number of elements of a grid along x and along y.
struct GridSize {
    int x = 0;
    int y = 0;
};

// A window onto a grid of doubles stored elsewhere with any memory layout: element (x, y) is at
// base[x * strideX + y * strideY]. Lets the result reader and the drawing algorithms work on the
// survey record's grids and on small grids built by tests alike. Every access is checked against
// the grid's size and stops the program when it lies outside.
template <class Element> class BasicGridView {
public:
    BasicGridView() = default;
    BasicGridView(Element *base, GridSize size, std::ptrdiff_t strideX, std::ptrdiff_t strideY)
        : m_base(base)
        , m_size(size)
        , m_strideX(strideX)
        , m_strideY(strideY)
    {
    }
    // A writable view converts to a read-only one.
    template <class Other>
    BasicGridView(const BasicGridView<Other> &other)
        : m_base(other.base())
        , m_size(other.size())
        , m_strideX(other.strideX())
        , m_strideY(other.strideY())
    {
    }

    Element &operator()(int x, int y) const
    {
        checkGridIndex("a grid view", x, y, m_size.x, m_size.y);
        return m_base[x * m_strideX + y * m_strideY];
    }
    Element *base() const { return m_base; }
    GridSize size() const { return m_size; }
    std::ptrdiff_t strideX() const { return m_strideX; }
    std::ptrdiff_t strideY() const { return m_strideY; }

private:
    Element *m_base = nullptr;
    GridSize m_size;
    std::ptrdiff_t m_strideX = 0;
    std::ptrdiff_t m_strideY = 0;
};

using GridView = BasicGridView<double>;
using ConstGridView = BasicGridView<const double>;
