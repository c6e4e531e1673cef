#pragma once

// The groups of the print page's annotations that are taken away and drawn anew on their own.
namespace PageAnnotationGroup {
inline constexpr int None = 0;
inline constexpr int MeasuredValues = 1;
inline constexpr int ColourStrip = 2;
inline constexpr int LegendBelow = 3;
} // namespace PageAnnotationGroup
