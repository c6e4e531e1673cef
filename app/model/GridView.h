#pragma once

#include <cstddef>

// A window onto a grid of doubles stored elsewhere with any memory layout: element (x, y) is at
// base[x * strideX + y * strideY]. Lets the result reader and the drawing algorithms work on the
// survey record's grids and on small grids built by tests alike.
template <class Element> class BasicGridView {
public:
    BasicGridView() = default;
    BasicGridView(Element *base, std::ptrdiff_t strideX, std::ptrdiff_t strideY)
        : m_base(base)
        , m_strideX(strideX)
        , m_strideY(strideY)
    {
    }
    // A writable view converts to a read-only one.
    template <class Other>
    BasicGridView(const BasicGridView<Other> &other)
        : m_base(other.base())
        , m_strideX(other.strideX())
        , m_strideY(other.strideY())
    {
    }

    Element &operator()(int x, int y) const { return m_base[x * m_strideX + y * m_strideY]; }
    Element *base() const { return m_base; }
    std::ptrdiff_t strideX() const { return m_strideX; }
    std::ptrdiff_t strideY() const { return m_strideY; }

private:
    Element *m_base = nullptr;
    std::ptrdiff_t m_strideX = 0;
    std::ptrdiff_t m_strideY = 0;
};

using GridView = BasicGridView<double>;
using ConstGridView = BasicGridView<const double>;
