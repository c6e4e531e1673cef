/*
 * Parses the older ".bnp" survey file into a SurveyRecord in file order. SurveyTextReader turns
 * each missing, malformed or out-of-range item into the returned failure. After the doses, the
 * parser fills the Measured grid and the dose range, then reads the levels, the unit and the plan.
 */
#include "model/BnpFile.h"

#include "model/SurveyLimits.h"
#include "model/SurveySections.h"
#include "model/SurveyTextReader.h"

FileResult BnpFile::read(SurveyRecord &record, const QString &path)
{
    return SurveyTextReader::parseFile(
        path, [&](const QByteArray &content) { return parse(record, content); });
}

FileResult BnpFile::parse(SurveyRecord &record, const QByteArray &content)
{
    SurveyTextReader reader(content);
    if (!reader.readText(record.DataComment))
        return reader.result();

    constexpr int maxIntervals = SurveyRecord::MaxPoints - 1;
    int meshX = 0, meshY = 0;
    if (!reader.readCount(1, maxIntervals, meshX))
        return reader.result();
    record.MeshCountX = double(meshX);
    if (!reader.readCount(1, maxIntervals, meshY))
        return reader.result();
    record.MeshCountY = double(meshY);

    for (int i = 1; i <= meshX + 1; ++i) {
        for (int j = 1; j <= meshY + 1; ++j) {
            // Each dose is checked against SurveyLimits::SurveyDose; a file with 2 × 3 intervals
            // reads 12 of them.
            if (!reader.readNumber(SurveyLimits::SurveyDose, record.MeasuredDose[i][j]))
                return reader.result();
        }
    }
    record.Measured.pointsX = meshX + 1;
    record.Measured.pointsY = meshY + 1;
    // Measured is 0-based where MeasuredDose is 1-based, so point (1, 1) lands in points[0][0].
    for (int i = 1; i <= meshX + 1; ++i)
        for (int j = 1; j <= meshY + 1; ++j)
            record.Measured.points[i - 1][j - 1] = MeasuredPoint(record.MeasuredDose[i][j].toDouble());
    // The range is taken only after the whole grid is stored, so it covers every point.
    SurveySections::recordDoseRange(record, meshX + 1, meshY + 1);

    int levels = 0;
    if (!reader.readCount(0, SurveyRecord::LevelCount, levels))
        return reader.result();
    for (int k = 1; k <= levels; ++k) {
        SurveyValue skipped;
        if (!reader.readNumber(record.LevelValues[k]) || !reader.readNumber(skipped)
            || !reader.readNumber(skipped))
            return reader.result();
    }

    if (!reader.readText(record.DoseUnit))
        return reader.result();
    // The plan without rectangles ② and ③, which a ".bnp" file does not hold.
    for (const PlanEntry &entry : RoomPlan) {
        if (entry.element == PlanElement::Rect2 || entry.element == PlanElement::Rect3)
            continue;
        // Each remaining plan element is read in RoomPlan's order, one after another from the
        // reader.
        if (!SurveySections::readPlanFields(reader, record, entry))
            return reader.result();
    }
    return FileResult::success();
}
