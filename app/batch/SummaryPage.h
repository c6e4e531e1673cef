#pragma once

#include "batch/SurveyFacts.h"

#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

// The booklet's first page(s): a row per survey, in the order given, with its room, date, file,
// measured maximum, the evaluation's verdicts and where its map is (a page number, or a file).
namespace SummaryPage {

struct Row {
    SurveyFacts facts;
    QString place; // "3" (page) or "room25.png" (file); empty when not drawn
    QString problem; // why the survey could not be drawn; empty when drawn
};

constexpr int RowsPerPage = 30;

// The pages the summary of `rows` rows takes (at least one).
int pageCount(int rows);

// The summary page `index` (from 0) of `rows` into `area` (device units) of the painter; the
// last column, under `placeCaption` ("頁" or "出力ファイル"), says where each map is.
void paint(QPainter &painter, const QRectF &area, const std::vector<Row> &rows, int index,
    const QString &placeCaption);

} // namespace SummaryPage
