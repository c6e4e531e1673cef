/*
 * Builds one survey's summary facts from its record and optional evaluation; file and opened keep
 * their defaults here, for the caller to set.
 */
#include "batch/SurveyFacts.h"

#include "model/SignificantText.h"
#include "model/SurveyRecord.h"
#include "scene/PageTitleBlock.h"

#include <QStringList>

namespace {

QString verdictsOf(const EvaluationBlock &block)
{
    if (block.points.empty())
        return QStringLiteral("評価点なし");
    QStringList exceeding;
    int judged = 0;
    for (const PointRow &row : block.points) {
        // Rows without a verdict count neither as judged nor as exceeding, so four points with one
        // unjudged and none over give "すべて以下 (3 点)".
        if (!row.judged)
            continue;
        ++judged;
        if (*row.judged == Verdict::Exceeds)
            exceeding << row.name;
    }
    if (exceeding.isEmpty())
        return QStringLiteral("すべて以下 (%1 点)").arg(judged);
    return QStringLiteral("超過 %1 点: %2").arg(exceeding.size()).arg(exceeding.join(QStringLiteral("、")));
}

} // namespace

SurveyFacts SurveyFacts::of(const SurveyRecord &survey, const std::optional<EvaluationBlock> &evaluation)
{
    SurveyFacts facts;
    facts.room = survey.RoomName.trimmed();
    const QString iso = isoSurveyDate(survey.MeasureDate);
    facts.date = iso.isEmpty() ? survey.MeasureDate.trimmed() : iso;
    const double maximum = survey.DoseMax.toDouble();
    // An unparsable text converts to 0, so it, like 0 or a negative value, leaves maximum empty.
    if (maximum > 0) {
        facts.maximum = significantText(maximum);
        if (const QString unit = survey.DoseUnit.trimmed(); !unit.isEmpty())
            facts.maximum += QLatin1Char(' ') + unit;
    }
    if (evaluation)
        facts.verdicts = verdictsOf(*evaluation);
    return facts;
}
