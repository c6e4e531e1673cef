/*
 * Reads the batch evaluation options and lays them over a survey's stored evaluation.
 * parseOption() checks each value as it comes: positiveNumber() bounds the numbers by the largest
 * a survey file keeps, and parseBoundaries() reads the list of limits. appliedTo() later places
 * the values given over the stored evaluation, and evaluationToDraw() picks between that result
 * and the stored evaluation alone.
 */
#include "batch/BatchEvaluation.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QString WorkloadOption = QStringLiteral("--workload");
const QString WeeksOption = QStringLiteral("--weeks");
const QString GyToSvOption = QStringLiteral("--gy-to-sv");
const QString BoundariesOption = QStringLiteral("--boundaries");

// The largest values a survey file keeps of each (see the evaluation's file section).
constexpr double MaxWorkload = 1e6;
constexpr double MaxWeeks = 100;
constexpr double MaxGyToSv = 1000;

std::optional<double> positiveNumber(
    const QString &name, const QString &value, double maximum, QString &error)
{
    bool isNumber = false;
    const double number = value.trimmed().toDouble(&isNumber);
    // The negated test also turns away NaN; for --workload, "0", "-2" and "2e6" fail, while " 40 "
    // passes after trimming.
    if (!isNumber || !(number > 0) || number > maximum) {
        error = QStringLiteral("%1 の値「%2」は %3 以下の正の数ではありません")
                    .arg(name, value, QString::number(maximum, 'g', 15));
        return std::nullopt;
    }
    return number;
}

} // namespace

DoseEvaluation BatchEvaluation::appliedTo(const std::optional<DoseEvaluation> &stored) const
{
    DoseEvaluation evaluation = stored.value_or(DoseEvaluation());
    // The workload is always replaced, because BatchOptions keeps a BatchEvaluation only when
    // --workload was given; the other values replace the stored ones only when their option was
    // given.
    evaluation.workloadPerWeek = workloadPerWeek;
    if (weeksPerThreeMonths)
        evaluation.weeksPerThreeMonths = *weeksPerThreeMonths;
    if (gyToSv)
        evaluation.gyToSv = *gyToSv;
    if (lines)
        evaluation.lines = *lines;
    return evaluation;
}

bool BatchEvaluation::isOption(const QString &name)
{
    return name == WorkloadOption || companionOptions().contains(name);
}

QStringList BatchEvaluation::companionOptions()
{
    return { WeeksOption, GyToSvOption, BoundariesOption };
}

QString BatchEvaluation::workloadOption()
{
    return WorkloadOption;
}

bool BatchEvaluation::parseOption(
    const QString &name, const QString &value, BatchEvaluation &evaluation, QString &error)
{
    if (name == WorkloadOption) {
        const std::optional<double> workload = positiveNumber(name, value, MaxWorkload, error);
        // On a bad value the workload becomes 0 and false is returned, with the error already set
        // by positiveNumber.
        evaluation.workloadPerWeek = workload.value_or(0);
        return workload.has_value();
    }
    if (name == WeeksOption) {
        evaluation.weeksPerThreeMonths = positiveNumber(name, value, MaxWeeks, error);
        return evaluation.weeksPerThreeMonths.has_value();
    }
    if (name == GyToSvOption) {
        evaluation.gyToSv = positiveNumber(name, value, MaxGyToSv, error);
        return evaluation.gyToSv.has_value();
    }
    // Any other name is read as --boundaries; callers pass only names that isOption() accepts.
    evaluation.lines = parseBoundaries(value, error);
    return evaluation.lines.has_value();
}

std::optional<DoseEvaluation> evaluationToDraw(
    const std::optional<BatchEvaluation> &commandLine, const std::optional<DoseEvaluation> &stored)
{
    if (commandLine)
        return commandLine->appliedTo(stored);
    return stored;
}

std::optional<std::vector<BoundaryLine>> parseBoundaries(const QString &text, QString &error)
{
    static const QRegularExpression limitPattern(
        QStringLiteral("^([0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)\\s*(mSv|uSv|μSv|µSv)\\s*/\\s*(3m|w)$"));
    std::vector<BoundaryLine> lines;
    for (const QString &entry : text.split(QLatin1Char(','))) {
        const QString limit = entry.trimmed();
        // Empty entries are skipped, so "1mSv/w," with a trailing comma is accepted.
        if (limit.isEmpty())
            continue;
        const QRegularExpressionMatch match = limitPattern.match(limit);
        // An entry that does not match gets amount 0, so it fails the same test as a zero limit
        // such as "0mSv/w".
        const double amount = match.hasMatch() ? match.captured(1).toDouble() : 0;
        if (!(amount > 0)) {
            error = QStringLiteral("%1 の「%2」は 1.3mSv/3m や 1mSv/w のような限度ではありません")
                        .arg(BoundariesOption, limit);
            return std::nullopt;
        }
        BoundaryLine line;
        // mSv read as the decimal text times 10³, so that 1.3mSv is exactly the 1300 μSv of the
        // standard limit.
        line.limit.microsievert = match.captured(2) == QLatin1String("mSv")
            ? (match.captured(1) + QLatin1String("e3")).toDouble()
            : amount;
        line.limit.period
            = match.captured(3) == QLatin1String("w") ? LimitPeriod::Week : LimitPeriod::ThreeMonths;
        lines.push_back(line);
    }
    if (lines.empty()) {
        error = QStringLiteral("%1 に限度がありません").arg(BoundariesOption);
        return std::nullopt;
    }
    return lines;
}
