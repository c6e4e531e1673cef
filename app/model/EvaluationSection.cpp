/*
 * Writes a survey's dose evaluation as a versioned section of number and text lines, and reads it
 * back with each number checked against a range. write and read walk the same order of items, so a
 * change to one must be made in the other too. writeLimit and readLimit keep a limit's two lines
 * (μSv, then period code) in step for both boundary lines and points. read fills a local
 * evaluation and moves it out only after every item has been read, so a failure part way leaves
 * the output empty.
 */
#include "model/EvaluationSection.h"

#include "model/SurveyLimits.h"
#include "model/SurveyTextReader.h"
#include "model/SurveyTextWriter.h"

namespace {

// The only version read accepts: readCount(version, version, …) refuses any other number, so
// raising it makes files with the current number unreadable unless read accepts both.
constexpr int version = 1;
// Counts above these caps fail before assign, so a file cannot make read allocate more than 20
// lines or 100 points.
constexpr int maxLines = 20;
constexpr int maxPoints = 100;

constexpr NumberRange workloadRange { 0, 1e6, false }; // hours or exposures per week
constexpr NumberRange weeksRange { 0, 100, false };
constexpr NumberRange factorRange { 0, 1000, false };
constexpr NumberRange limitRange { 0, 1e9, false }; // μSv
constexpr NumberRange occupancyRange { 0, 1, false };
constexpr NumberRange positionRange { SurveyLimits::Layout.minimum, SurveyLimits::Layout.maximum, false };

// Week is stored as 1 and every other period as 0; readLimit maps 1 back to Week and 0 to
// ThreeMonths.
int periodCode(LimitPeriod period)
{
    return period == LimitPeriod::Week ? 1 : 0;
}

void writeLimit(SurveyTextWriter &writer, const DoseLimit &limit)
{
    writer.plainNumber(limit.microsievert);
    writer.plainNumber(periodCode(limit.period));
}

bool readNumber(SurveyTextReader &reader, const NumberRange &range, double &number)
{
    SurveyValue value;
    if (!reader.readNumber(range, value))
        return false;
    number = value.toDouble();
    return true;
}

bool readLimit(SurveyTextReader &reader, DoseLimit &limit)
{
    int period = 0;
    // readCount(0, 1, …) refuses any period code other than 0 and 1.
    if (!readNumber(reader, limitRange, limit.microsievert) || !reader.readCount(0, 1, period))
        return false;
    limit.period = period == 1 ? LimitPeriod::Week : LimitPeriod::ThreeMonths;
    return true;
}

} // namespace

namespace EvaluationSection {

const QString Caption = QStringLiteral("[線量評価]");

void write(SurveyTextWriter &writer, const DoseEvaluation &evaluation)
{
    writer.text(QStringLiteral("線量評価"), Caption);
    writer.plainNumber(version);
    writer.plainNumber(evaluation.workloadPerWeek);
    writer.plainNumber(evaluation.weeksPerThreeMonths);
    writer.plainNumber(evaluation.gyToSv);
    writer.plainNumber(int(evaluation.lines.size()));
    for (const BoundaryLine &line : evaluation.lines) {
        writeLimit(writer, line.limit);
        writer.plainNumber(line.shown ? 1 : 0);
    }
    writer.plainNumber(int(evaluation.points.size()));
    for (const EvaluationPoint &point : evaluation.points) {
        writer.text(QStringLiteral("評価点の名前"), point.name);
        writer.plainNumber(point.x);
        writer.plainNumber(point.y);
        writer.plainNumber(point.occupancy);
        writeLimit(writer, point.limit);
    }
}

bool read(SurveyTextReader &reader, std::optional<DoseEvaluation> &evaluation)
{
    // An empty file, or a line other than the caption, is no error: the survey simply has no
    // evaluation and true is returned.
    evaluation.reset();
    if (reader.atEnd())
        return true;
    QString firstLine;
    if (!reader.readText(firstLine))
        return false;
    if (firstLine != Caption)
        return true;

    DoseEvaluation read;
    int sectionVersion = 0, lineCount = 0, pointCount = 0;
    if (!reader.readCount(version, version, sectionVersion)
        || !readNumber(reader, workloadRange, read.workloadPerWeek)
        || !readNumber(reader, weeksRange, read.weeksPerThreeMonths)
        || !readNumber(reader, factorRange, read.gyToSv) || !reader.readCount(0, maxLines, lineCount))
        return false;
    // lineCount is already bounded by 0 … maxLines, so default lines are created first and then
    // filled in file order.
    read.lines.assign(std::size_t(lineCount), BoundaryLine());
    for (BoundaryLine &line : read.lines) {
        int shown = 0;
        if (!readLimit(reader, line.limit) || !reader.readCount(0, 1, shown))
            return false;
        line.shown = shown == 1;
    }
    if (!reader.readCount(0, maxPoints, pointCount))
        return false;
    read.points.assign(std::size_t(pointCount), EvaluationPoint());
    for (EvaluationPoint &point : read.points) {
        if (!reader.readText(point.name) || !readNumber(reader, positionRange, point.x)
            || !readNumber(reader, positionRange, point.y)
            || !readNumber(reader, occupancyRange, point.occupancy) || !readLimit(reader, point.limit))
            return false;
    }
    // Reached only when every item has been read, so `evaluation` is either complete or empty.
    evaluation = std::move(read);
    return true;
}

} // namespace EvaluationSection
