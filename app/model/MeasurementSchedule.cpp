/*
 * Reads the survey date in each of the accepted forms, and adds the interval in months to give the
 * next due date.
 */
#include "model/MeasurementSchedule.h"

#include <QRegularExpression>

namespace MeasurementSchedule {

QDate readSurveyDate(const QString &text)
{
    static const QRegularExpression monthDayYear(QStringLiteral("^(\\d{1,2})-(\\d{1,2})-(\\d{4})$"));
    static const QRegularExpression yearMonthDay(
        QStringLiteral("^(\\d{4})(?:[-/.](\\d{1,2})[-/.](\\d{1,2})|年(\\d{1,2})月(\\d{1,2})日)$"));
    const QString trimmed = text.trimmed();
    // Month-day-year is tried first. A text like 02-30-2025 matches, but QDate makes it invalid,
    // so nextDueText falls back to its wording.
    if (const QRegularExpressionMatch m = monthDayYear.match(trimmed); m.hasMatch())
        return QDate(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
    if (const QRegularExpressionMatch m = yearMonthDay.match(trimmed); m.hasMatch()) {
        // The kanji alternative leaves groups 2 and 3 empty and fills 4 and 5, so an empty group 2
        // selects them.
        const bool kanji = m.captured(2).isEmpty();
        return QDate(
            m.captured(1).toInt(), m.captured(kanji ? 4 : 2).toInt(), m.captured(kanji ? 5 : 3).toInt());
    }
    return QDate();
}

QString nextDueText(const QString &surveyDate, int months)
{
    const QDate date = readSurveyDate(surveyDate);
    if (!date.isValid())
        return QStringLiteral("測定日から %1 か月以内").arg(months);
    // QDate::addMonths keeps to the target month's last day: 2025-08-31 plus 6 months is
    // 2026-02-28.
    return date.addMonths(months).toString(Qt::ISODate);
}

} // namespace MeasurementSchedule
