/*
 * Writes and reads the optional sections that follow a survey file's last line. write emits each
 * section only when the record holds it, always in the same order. read first empties those parts
 * of the record, then dispatches on each next line's caption until a line matches none, and leaves
 * that line for the caller.
 */
#include "model/TrailingSections.h"

#include "model/EvaluationSection.h"
#include "model/PointStateSection.h"
#include "model/RecordSection.h"
#include "model/SurveyRecord.h"
#include "model/SurveyTextReader.h"
#include "model/UnderlaySection.h"

namespace TrailingSections {

void write(SurveyTextWriter &writer, const SurveyRecord &record, const MeasuredGrid &grid)
{
    if (record.Evaluation)
        EvaluationSection::write(writer, *record.Evaluation);
    if (!record.Record.isEmpty())
        RecordSection::write(writer, record.Record);
    if (PointStateSection::needed(grid))
        PointStateSection::write(writer, grid);
    if (record.Underlay)
        UnderlaySection::write(writer, *record.Underlay);
}

bool read(SurveyTextReader &reader, SurveyRecord &record)
{
    // These are cleared first, so that a file without a section leaves that part empty instead of
    // keeping what an earlier read left in the record.
    record.Evaluation.reset();
    record.Record = MeasurementRecord();
    record.Underlay.reset();
    QString next;
    // Each section's own read takes its caption line, so a line that matches no caption here is
    // left unread for the caller.
    while (reader.peekText(next)) {
        if (next == RecordSection::Caption) {
            if (!RecordSection::read(reader, record.Record))
                return false;
        } else if (next == PointStateSection::Caption) {
            if (!PointStateSection::read(reader, record.Measured))
                return false;
        } else if (next == EvaluationSection::Caption) {
            if (!EvaluationSection::read(reader, record.Evaluation))
                return false;
        } else if (next == UnderlaySection::Caption) {
            if (!UnderlaySection::read(reader, record.Underlay))
                return false;
        } else {
            break;
        }
    }
    // The loop also ends when no line is left. Success then rests on the reader's error, so
    // reaching the end of the file succeeds but a failed read does not.
    return reader.error().isEmpty();
}

} // namespace TrailingSections
