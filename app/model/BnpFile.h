#pragma once

#include "model/FileResult.h"
#include "model/SurveyRecord.h"

#include <QByteArray>
#include <QString>

// The older ".bnp" survey file, read only: comment, mesh interval counts, the doses column by
// column, the levels (each with two numbers that are skipped), the dose unit, the source, room,
// table, ellipse and first rectangle, and the three notes.
class BnpFile {
public:
    // Reads the items into the record: DataComment, MeshCountX/Y (1..24), MeasuredDose and the grid Measured,
    // DoseMax/DoseMin, LevelValues[1..n] (n ≤ 11), DoseUnit, layout and notes. Fields the file
    // does not carry keep their values (PointCountX/Y too: the caller sets them from the
    // mesh counts). Doses and layout outside SurveyLimits fail naming their line. On failure the
    // items read before stay.
    static FileResult read(SurveyRecord &record, const QString &path);
    // The same from the file's bytes.
    static FileResult parse(SurveyRecord &record, const QByteArray &content);
};
