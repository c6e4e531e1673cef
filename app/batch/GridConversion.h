#pragma once

#include <QString>

// A CSV grid of values (rows Y, columns X, read as the input window's table imports one) made a
// survey data file: the grid alone, with its spacing and unit and the recommended levels, no room
// plan and no conditions.
namespace GridConversion {

// Writes the survey of the grid at `csvPath` to `surveyPath` through the survey file writer.
// Empty on success, else one line naming what is wrong: the file, a refused value or a point
// without a value by its line and column, a grid outside 2 … 25 points per axis. Says on standard
// error which row and column were taken as headings.
QString convert(const QString &csvPath, double spacingCm, const QString &unit, const QString &surveyPath);

// The line for a CSV file that is not there, the same from --convert and --render.
QString missingFileMessage(const QString &csvPath);

} // namespace GridConversion
