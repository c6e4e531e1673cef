#pragma once

#include <QRectF>
#include <QString>

#include <vector>

class SheetPen;
struct SurveyRecord;

// One line of the title block: the field's caption and its text, with the unit when it is a
// number.
struct TitleField {
    QString caption;
    QString text;
};

// The survey's description as the title block lists it, in the map window's order with the beam
// direction after the exposure time and the comment last; empty fields are left out.
std::vector<TitleField> titleBlockFields(const SurveyRecord &survey);

// "散乱線分布図" and the fields in `area` (page pixels): captions in one column, texts beside
// them wrapped to the area's width. When they would not fit the area's height, a smaller font.
void drawTitleBlock(SheetPen &pen, const SurveyRecord &survey, const QRectF &area);
