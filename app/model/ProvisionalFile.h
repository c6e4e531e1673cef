#pragma once

#include "model/FileResult.h"
#include "model/SurveyRecord.h"

#include <QByteArray>
#include <QString>

// The provisional file ("*.temp") of unfinished input: comment, largest point indices, mesh
// spacing, one "000000.000" value per point (−1 where none is entered), the conditions, layout,
// canvas scale and ratios; no levels. Shift-JIS with CR LF.
class ProvisionalFile {
public:
    static constexpr char extension[] = ".temp";

    // Writes the survey's grid Measured (2..25 points along each axis; the file holds the largest
    // indices) and the rest of the record with `comment` as first line, through a temporary file
    // renamed over `path` when complete.
    static FileResult write(const SurveyRecord &record, const QString &comment, const QString &path);

    // Reads the file into the record: DataComment, PointCountX/Y (point counts), MeshSpacingCm,
    // the grid Measured, the conditions, layout, scale and ratios. Doses (or −1),
    // layout, scale and font size outside SurveyLimits fail naming their line. All or nothing:
    // the record is changed only when the whole file reads, so that a missing, truncated or
    // foreign file leaves the survey (and the input window built from it) as it was.
    static FileResult read(SurveyRecord &record, const QString &path);
    // The items from the file's bytes, in order; on failure the items read before stay.
    static FileResult parse(SurveyRecord &record, const QByteArray &content);
};
