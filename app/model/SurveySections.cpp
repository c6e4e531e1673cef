/*
 * Writes and reads the runs of lines that both survey files share. Tables of member pointers drive
 * both directions, so each writer and its reader walk the same fields in the same order. Condition
 * texts come from conditionFields, plan elements from RoomPlan through planNumbers, and scale
 * numbers from scaleNumbers with the range the reader checks. recordDoseRange derives DoseMax and
 * DoseMin from MeasuredDose, limited to readings when the measured grid marks them. A reader stops
 * at the first failed item, leaving the fields read before it already set, and the reader keeps
 * the error.
 */
#include "model/SurveySections.h"

#include "model/NumberFormat.h"
#include "model/SurveyLimits.h"
#include "model/SurveyTextReader.h"
#include "model/SurveyTextWriter.h"

#include <vector>

namespace {

// Pairs a caption with a QString member of the record; the caption goes to SurveyTextWriter::text,
// which puts it in the error when the text cannot be encoded.
struct TextField {
    const char *caption; // shown in an error about the field
    QString SurveyRecord::*field;
};

// The order here is the file order for both writeConditions and readConditions, so inserting or
// moving an entry changes the file format in both directions.
const TextField conditionFields[] = {
    { "検査室名", &SurveyRecord::RoomName },
    { "装置型名", &SurveyRecord::DeviceModel },
    { "Ｘ線管電圧", &SurveyRecord::TubeVoltage },
    { "Ｘ線管電流", &SurveyRecord::TubeCurrent },
    { "撮影モード", &SurveyRecord::ExposureMode },
    { "時間（秒）", &SurveyRecord::ExposureTime },
    { "ファントム", &SurveyRecord::Phantom },
    { "測定点 床上", &SurveyRecord::MeasureHeightCm },
    { "測定機器", &SurveyRecord::Instrument },
    { "測定者", &SurveyRecord::Measurer },
    { "測定日", &SurveyRecord::MeasureDate },
    { "単位", &SurveyRecord::DoseUnit },
    { "線束方向", &SurveyRecord::BeamDirection },
};

using NumberField = SurveyValue SurveyRecord::*;

struct ScaleNumber {
    NumberField field;
    NumberRange range; // what the canvases can draw with
};

// These come after all plan elements, in this order; only the reader uses the range column, and
// writing ignores it.
const ScaleNumber scaleNumbers[] = {
    { &SurveyRecord::CanvasScaleHeight, SurveyLimits::ScaleSize },
    { &SurveyRecord::CanvasScaleWidth, SurveyLimits::ScaleSize },
    { &SurveyRecord::CanvasScaleTop, SurveyLimits::ScaleCorner },
    { &SurveyRecord::CanvasScaleLeft, SurveyLimits::ScaleCorner },
    { &SurveyRecord::CanvasFontSize, SurveyLimits::FontSize },
};

// The number fields of a plan element in file order.
std::vector<NumberField> planNumbers(const PlanEntry &entry)
{
    // A box gives four members and a point with fields gives two; any other entry (the source
    // cross) gives none, so the loops below neither write nor read a line for it.
    if (entry.isBox())
        return { entry.box.top, entry.box.left, entry.box.width, entry.box.height };
    if (entry.hasFields())
        return { entry.point.x, entry.point.y };
    return {};
}

} // namespace

namespace SurveySections {

void writePlanFields(SurveyTextWriter &writer, const SurveyRecord &record, const PlanEntry &entry)
{
    for (NumberField field : planNumbers(entry))
        writer.plainNumber(record.*field);
    // A note's text follows its two coordinates and is read back as one whole line by readText.
    if (entry.isNote())
        writer.text(QString::fromUtf8(entry.caption), record.*entry.text);
}

bool readPlanFields(SurveyTextReader &reader, SurveyRecord &record, const PlanEntry &entry)
{
    for (NumberField field : planNumbers(entry)) {
        // Every plan number must lie in SurveyLimits::Layout; the first one outside it stops the
        // read with the reader's error.
        if (!reader.readNumber(SurveyLimits::Layout, record.*field))
            return false;
    }
    // An entry that is not a note returns true here without touching the reader.
    return !entry.isNote() || reader.readText(record.*entry.text);
}

void writeConditions(SurveyTextWriter &writer, const SurveyRecord &record)
{
    for (const TextField &item : conditionFields)
        writer.text(QString::fromUtf8(item.caption), record.*item.field);
}

bool readConditions(SurveyTextReader &reader, SurveyRecord &record)
{
    for (const TextField &item : conditionFields) {
        if (!reader.readText(record.*item.field))
            return false;
    }
    return true;
}

void writeLayoutAndScale(SurveyTextWriter &writer, const SurveyRecord &record)
{
    for (const PlanEntry &entry : RoomPlan)
        writePlanFields(writer, record, entry);
    for (const ScaleNumber &number : scaleNumbers)
        writer.plainNumber(record.*number.field);
}

bool readLayoutAndScale(SurveyTextReader &reader, SurveyRecord &record)
{
    for (const PlanEntry &entry : RoomPlan) {
        if (!readPlanFields(reader, record, entry))
            return false;
    }
    for (const ScaleNumber &number : scaleNumbers) {
        if (!reader.readNumber(number.range, record.*number.field))
            return false;
    }
    return true;
}

void recordDoseRange(SurveyRecord &record, int pointsX, int pointsY)
{
    // The readings only, when the grid's states say which points are readings and some are.
    const MeasuredGrid &states = record.Measured;
    bool anyReading = false;
    // The states filter applies only when Measured has exactly the requested counts; otherwise, or
    // when no point is a reading, every point counts.
    if (states.pointsX == pointsX && states.pointsY == pointsY)
        for (int p = 0; p < pointsX; ++p)
            for (int q = 0; q < pointsY; ++q)
                anyReading = anyReading || MeasuredGrid::isReading(states.points[p][q]);
    const auto counted
        = [&](int i, int j) { return !anyReading || MeasuredGrid::isReading(states.points[i - 1][j - 1]); };
    // Starting both pointers at [1][1] keeps them valid when nothing is counted (for example zero
    // counts), and then DoseMax and DoseMin both become MeasuredDose[1][1].
    const SurveyValue *largest = &record.MeasuredDose[1][1];
    const SurveyValue *smallest = largest;
    bool first = true;
    for (int j = 1; j <= pointsY; ++j) {
        for (int i = 1; i <= pointsX; ++i) {
            if (!counted(i, j))
                continue;
            const SurveyValue &value = record.MeasuredDose[i][j];
            // For values 2, 5, 1 in scan order: the first sets both to 2, then 5 becomes largest
            // and 1 becomes smallest.
            if (first)
                largest = smallest = &value;
            first = false;
            // The comparisons are strict, so a tie keeps the first value in scan order (y outer, x
            // inner).
            if (value.toDouble() > largest->toDouble())
                largest = &value;
            if (value.toDouble() < smallest->toDouble())
                smallest = &value;
        }
    }
    // The SurveyValue itself is copied, not its double, so its kind, which decides how files print
    // it, is kept.
    record.DoseMax = *largest;
    record.DoseMin = *smallest;
}

void writeRatios(SurveyTextWriter &writer, const SurveyRecord &record)
{
    writer.formatted(NumberFormat::twoDotThree(record.CanvasRatioA.toDouble()));
    writer.formatted(NumberFormat::twoDotThree(record.CanvasRatioB.toDouble()));
}

bool readRatios(SurveyTextReader &reader, SurveyRecord &record)
{
    // The ratios have no range check; if A fails, && leaves B unread.
    return reader.readNumber(record.CanvasRatioA) && reader.readNumber(record.CanvasRatioB);
}

} // namespace SurveySections
