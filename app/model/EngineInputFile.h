#pragma once

#include "model/FileResult.h"
#include "model/MeasuredGrid.h"
#include "model/SurveyRecord.h"

#include <QByteArray>
#include <QString>

// "B2F.dat", the measured grid handed to sub_kelvo: two three-character count lines, then one
// "000000.000" value per line, X index outer and Y index inner. ASCII with CR LF.
class EngineInputFile {
public:
    // At input completion: counts as " 05", values from the value members of DoseGrid
    // (PointCountX/Y are the largest point indices).
    static FileResult writeFromDoseGrid(const SurveyRecord &record, const QString &path);
    // When a saved survey is opened: counts as "005", values from MeasuredDose
    // (PointCountX/Y are point counts).
    static FileResult writeFromMeasuredDose(const SurveyRecord &record, const QString &path);
    // Reads the file back: counts (2..25) and values, as written.
    static FileResult read(const QString &path, MeasuredGrid &grid);
    // The same from the file's bytes.
    static FileResult parse(const QByteArray &content, MeasuredGrid &grid);
};
