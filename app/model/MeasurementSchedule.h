#pragma once

#include <QDate>
#include <QString>

// When the periodic measurement is due again.
namespace MeasurementSchedule {

// The survey's date as typed: month-day-year with hyphens (the form kelvo proposes,
// "04-15-2025"), year-month-day with hyphens, slashes or dots, or "2025年4月15日". Invalid for
// any other text.
QDate readSurveyDate(const QString &text);

// 次回測定予定日: the survey's date `months` later in ISO form ("2025-10-15"), or, when the date
// cannot be read, "測定日から 6 か月以内".
QString nextDueText(const QString &surveyDate, int months);

} // namespace MeasurementSchedule
