#pragma once

#include <QRectF>
#include <QSizeF>

// The paper every page goes on, printed or written: A4 (portrait unless said) with a margin of at least
// SheetMarginMm on every side, which printers need and which keeps nothing at the paper's edge.
namespace SheetFit {

inline constexpr double A4WidthMm = 210;
inline constexpr double A4HeightMm = 297;
inline constexpr double SheetMarginMm = 10;
inline constexpr double MmPerInch = 25.4;

// Which way the sheet is turned: pages are portrait, the sheet posted at the room landscape.
enum class Orientation { Portrait, Landscape };

// The A4 sheet in pixels at `dpi`.
QSizeF a4Pixels(double dpi, Orientation orientation = Orientation::Portrait);

// Where a page of `content` proportions goes inside `area` (the sheet less its margins): as large
// as fits with its proportions kept, centred across and at the top.
QRectF fitted(QSizeF content, const QRectF &area);

// The area inside the margins of an A4 sheet at `dpi`.
QRectF printableArea(double dpi, Orientation orientation = Orientation::Portrait);

} // namespace SheetFit
