#pragma once

#include "drawing/TextMeasure.h"

#include <QRectF>
#include <QString>

#include <vector>

inline const QString MeasuredValueTableTitle = QStringLiteral("測定値一覧");

// The page "測定値一覧": every measured value in a table, a column per X index and a row per Y
// index, each headed by its index ("X1", "Y1") and its distance (mesh spacing × index), with
// "cm" where the distances' row and column meet. A table wider
// or taller than the page at the smallest type goes on as many pages as it needs, each with
// the title and the headings of its own columns and rows. All in the page's units.
struct MeasuredValueTableRequest {
    int pointsX = 0;
    int pointsY = 0;
    // The values as written (significantText), X-major: [i * pointsY + j]; a value of several
    // lines (separated by '\n') makes every row of values that many lines high.
    std::vector<QString> values;
    double spacingCm = 0;
    QRectF area; // the sheet inside its margins
    TextMeasure measure; // at the full type size
    double smallestShare = 1; // the type may shrink down to this share of the full size (6 pt)
    QString title = MeasuredValueTableTitle;
};

struct TableCell {
    QString text;
    QRectF box; // the cell; the text is centred in it
    bool heading = false;
};

struct MeasuredValueTablePage {
    std::vector<TableCell> cells; // the title first, then the headings, then the rows
};

struct MeasuredValueTableLayout {
    double share = 1; // the type size used, as a share of the full size
    std::vector<MeasuredValueTablePage> pages;
};

// The largest type from the full size down to the smallest that puts the whole table on one
// page; when none does, the smallest, on as many pages as needed.
MeasuredValueTableLayout layoutMeasuredValueTable(const MeasuredValueTableRequest &request);
