#pragma once

#include <QDate>
#include <QRectF>
#include <QString>

#include <vector>

class SheetPen;
struct SurveyRecord;

// One line of the title block: the field's caption and its text, with the unit when it is a
// number. An item of the measurement record left empty reads "（未記入）" and is printed in grey.
struct TitleField {
    QString caption;
    QString text;
    bool missing = false;
    bool part = false; // a part of the item above it: its caption indented
};

// The text of an item of the record left empty.
extern const QString MissingItemText;

// What the page tells about itself besides the survey's description.
struct PageFacts {
    QString surveyFileName; // the survey file the map was made from
    QDate madeOn; // the day the map was made
    QString program; // "kelvo" and its version
};

// The survey's description as the title block lists it: the eight items of the record of a
// dose-rate measurement in their order (測定日時, 測定方法, 測定器, 測定箇所, 測定条件, 測定結果,
// 測定者, 措置の概要), each under its own caption and followed by the lines of its parts; then the next due
// date, the survey file, the day the map was made, the program and the comment. An item or a part the record
// asks for that is empty reads "（未記入）"; an exposure condition or a page fact that is empty is left out.
// A survey date stored as month-day-year ("04-15-2025") is followed by its ISO form.
std::vector<TitleField> titleBlockFields(const SurveyRecord &survey, const PageFacts &facts);

// The ISO form of a date stored as month-day-year with hyphens; empty for any other text.
QString isoSurveyDate(const QString &stored);

// "散乱線分布図" and the fields in `area` (page pixels): captions in one column, texts beside
// them wrapped to the area's width. When they would not fit the area's height, a smaller font,
// then two columns side by side (a field never split between them); at the smallest font, the
// lines that still do not fit are cut, the last one shown ending in "…".
void drawTitleBlock(SheetPen &pen, const SurveyRecord &survey, const PageFacts &facts, const QRectF &area);
