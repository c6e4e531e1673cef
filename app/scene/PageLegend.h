#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

class CanvasPicture;
class SheetPen;
struct LevelStroke;
struct SurveyRecord;

// The legend of the print page: "線量率" for a unit per hour, else "線量".
QString legendTitle(const QString &doseUnit);

// A legend row's text: the level's value and unit ("1000 μSv/h"); in fill mode the band it
// paints: "300 – 1000 μSv/h", its own value up to that of the nearest level drawn above it, or
// "≥ 1000 μSv/h" when none is (`nextDrawnAbove` 0). Values in the map's number form
// (significantText).
QString legendRowText(double value, double nextDrawnAbove, bool fill, const QString &unit);

// The row of the area below every level drawn, which fill mode leaves white: "< 100 μSv/h".
QString belowLowestText(double lowest, const QString &unit);

// The legend with values on the print page's sheet: its title when the layout is drawn, then one
// row per drawn level in drawing order, with the level's colour and its value.
class PageLegend {
public:
    // Starts an empty legend under its title (the page was just cleared).
    void restart(CanvasPicture &page, const SurveyRecord &survey);
    // A row for `stroke`; none when the level was drawn with the same value before (its row is
    // there).
    void addRow(CanvasPicture &page, const SurveyRecord &survey, const LevelStroke &stroke);
    // The row of the white area below `lowest`, the lowest level drawn, after the rows (drawn
    // anew as levels are added); none when `lowest` is 0.
    void paintBelowRow(CanvasPicture &page, const QString &unit, double lowest);

    // The part of the legend's column below its rows (page pixels), for what follows the legend.
    QRectF areaBelowRows(CanvasPicture &page) const;

private:
    // The top of row `index` in page pixels; leaves the pen at the rows' type.
    static double rowTop(SheetPen &pen, qsizetype index);

    QStringList m_rows; // level and text of each row, in drawing order
};
