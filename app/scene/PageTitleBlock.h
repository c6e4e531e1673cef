#pragma once

#include <QDate>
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

// What the page tells about itself besides the survey's description.
struct PageFacts {
    QString surveyFileName; // the survey file the map was made from
    QDate madeOn; // the day the map was made
    QString program; // "kelvo" and its version
};

// The survey's description as the title block lists it, in the map window's order with the beam
// direction after the exposure time, then the measured maximum and minimum, the survey file, the
// day the map was made and the program, and the comment last; empty fields are left out. A
// survey date stored as month-day-year ("04-15-2025") is followed by its ISO form.
std::vector<TitleField> titleBlockFields(const SurveyRecord &survey, const PageFacts &facts);

// The ISO form of a date stored as month-day-year with hyphens; empty for any other text.
QString isoSurveyDate(const QString &stored);

// "散乱線分布図" and the fields in `area` (page pixels): captions in one column, texts beside
// them wrapped to the area's width. When they would not fit the area's height, a smaller font.
void drawTitleBlock(SheetPen &pen, const SurveyRecord &survey, const PageFacts &facts, const QRectF &area);
