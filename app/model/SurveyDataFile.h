#pragma once

#include "model/FileResult.h"
#include "model/MeasuredGrid.h"
#include "model/SurveyRecord.h"

#include <QByteArray>
#include <QString>

// The survey data file ("Temp.dat" and "*.kvd"): comment, counts, dose rows, conditions,
// layout, canvas scale, ratios and the eleven levels, Shift-JIS with CR LF.
class SurveyDataFile {
public:
    // The line of the mesh spacing, for messages about its value.
    static constexpr int MeshSpacingLine = 4;
    // Writes the record under a temporary name, then renames it over `path`; a text that the
    // code page cannot hold fails naming its field, and the previous file stays untouched.
    // The dose rows are MeasuredDose (PointCountX/Y its counts), as the map window saves.
    static FileResult write(const SurveyRecord &record, const QString &path);
    // The same with the dose rows taken from `grid` (at input completion, "B2F.dat" read back).
    static FileResult write(const SurveyRecord &record, const QString &path, const MeasuredGrid &grid);

    // Reads the file item by item into the record; on failure the items read before stay.
    // Sets PointCountX/Y (point counts, 2..25), MeasuredDose and the grid Measured alike,
    // DoseMax/DoseMin, the texts,
    // layout, scale, ratios, LevelValues[1..11], then MeshCountX/Y = point counts − 1. Doses,
    // layout, scale and font size outside SurveyLimits fail naming their line.
    static FileResult read(SurveyRecord &record, const QString &path);
    // The same from the file's bytes.
    static FileResult parse(SurveyRecord &record, const QByteArray &content);

    // The first line of any of kelvo's text files (the comment preview of the file windows).
    static FileResult readFirstLine(const QString &path, QString &line);
};
