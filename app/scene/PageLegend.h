#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>

class CanvasPicture;
class SheetPen;
struct LevelStroke;

// The legend of the print page: "線量率" for a unit per hour, else "線量".
QString legendTitle(const QString &doseUnit);

// A legend row's text: the level's value and unit ("1000 μSv/h"); in fill mode the band it
// paints: "300 – 1000 μSv/h", its own value up to that of the nearest level drawn above it, or
// "≥ 1000 μSv/h" when none is (`nextDrawnAbove` 0). Values in the map's number form
// (significantText).
QString legendRowText(double value, double nextDrawnAbove, bool fill, const QString &unit);

// The row of the area below every level drawn, which fill mode leaves white: "< 100 μSv/h".
QString belowLowestText(double lowest, const QString &unit);

// A legend row's text on a ratio map: the ratio with its change ("0.8 (20 % 減)"); in fill mode
// the band: "0.5 (50 % 減) – 0.8 (20 % 減)", "≥ 5 (400 % 増)" for the topmost band and
// "< 0.1 (90 % 減)" for the band below the lowest level (`value` 0).
QString ratioLegendRowText(double value, double nextDrawnAbove, bool fill);

// The legend with values on the print page's sheet: its title, then one row per drawn level,
// with the level's colour and its value, the row of the area below the lowest level (fill mode)
// and a row per boundary line drawn, one under another.
class PageLegend {
public:
    // Starts an empty legend under its title (the page was just cleared); `ratio`: the legend of a
    // ratio map, its title "比 (本測定 / 比較測定)" and its rows ratioLegendRowText().
    void restart(CanvasPicture &page, const QString &doseUnit, bool ratio = false);
    // A row for `stroke` as drawn in fill mode (`fill`) or as a curve; none when the level was
    // drawn with the same value before (its row is there).
    void addRow(CanvasPicture &page, const LevelStroke &stroke, bool fill, const QString &doseUnit);
    // The row of the white area below `lowest`, the lowest level drawn, after the rows; none when
    // `lowest` is 0.
    void addBelowRow(CanvasPicture &page, const QString &unit, double lowest);
    // The row "未測定" of the masked cells, with a sample of their grey hatching.
    void addNotMeasuredRow(CanvasPicture &page);
    // A row with a dashed sample of a boundary line in `ink` and its caption.
    void addBoundaryRow(CanvasPicture &page, const QString &caption, const QColor &ink);

    // The part of the legend's column below its rows (page pixels), for what follows the legend.
    QRectF areaBelowRows(CanvasPicture &page) const;

private:
    // The top of row `index` in page pixels; leaves the pen at the rows' type.
    static double rowTop(SheetPen &pen, qsizetype index);

    // Writes `text` in row `index` after a swatch drawn by `swatch` in its box (page pixels);
    // false when the row would leave the legend's column.
    template <class Swatch>
    bool writeRow(CanvasPicture &page, qsizetype index, const QString &text, Swatch swatch);

    QStringList m_rows; // level and text of each level row, in drawing order
    int m_moreRows = 0; // the rows after the levels: below the lowest, boundary lines
    bool m_ratio = false;
};
