#pragma once

// A stand-in for a font in the layout tests: every character `height` × 0.6 wide, every line
// `height` tall, so that the sizes the layouts see are easy to reckon with.
#include "drawing/TextMeasure.h"

inline TextMeasure monospaceMeasure(double height)
{
    return [height](const QString &text) { return QSizeF(0.6 * height * double(text.size()), height); };
}

// True when the two boxes share some area (touching edges do not count, nor the rounding of
// positions summed from widths).
inline bool boxesOverlap(const QRectF &a, const QRectF &b)
{
    constexpr double rounding = 1e-9;
    return a.left() < b.right() - rounding && b.left() < a.right() - rounding
        && a.top() < b.bottom() - rounding && b.top() < a.bottom() - rounding;
}
