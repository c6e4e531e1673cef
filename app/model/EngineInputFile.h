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
    // How the count lines are printed: " 05" at input completion, "005" when a saved survey is
    // opened.
    enum class Counts { AtInputCompletion, ForOpenedSurvey };
    // Writes the points of `grid` (its counts) with the count picture `counts`, the points not
    // measured with the values of EngineFill.
    static FileResult write(const MeasuredGrid &grid, Counts counts, const QString &path);
    // `readings` as the map reads them: times the survey's calibration factor when one is applied.
    static FileResult writeCalibrated(
        const SurveyRecord &survey, const MeasuredGrid &readings, Counts counts, const QString &path);
    // Reads the file back: counts (2..25) and values, as written.
    static FileResult read(const QString &path, MeasuredGrid &grid);
    // The same from the file's bytes.
    static FileResult parse(const QByteArray &content, MeasuredGrid &grid);
};
