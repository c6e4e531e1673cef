#pragma once

// The numbers a survey file may hold: what the canvases can draw and "B2F.dat" can carry. The
// readers refuse a file whose numbers leave these ranges, naming the line.

// A closed range of numbers; whether an empty value (which reads as 0) is accepted; and whether
// −1, the mark of a point not entered, is accepted besides the range.
struct NumberRange {
    double minimum;
    double maximum;
    bool emptyAllowed;
    bool notEnteredAllowed = false;
};

namespace SurveyLimits {

// The longest text a file's line may give a field: what a text box of the windows holds. Far
// beyond any caption, name or comment typed; a longer one is no survey of ours.
constexpr int LongestText = 32767;

// The user scale of the canvases. The largest grid set-up (25 × 25 points, 100 units per mesh
// interval and the margins) spans about 2 600 × 2 450 units from a corner near (−200, −200);
// these bounds leave ample room and keep every coordinate far inside what the drawing handles.
constexpr double CanvasExtent = 1e5;
constexpr NumberRange ScaleSize { 1, CanvasExtent, false };
constexpr NumberRange ScaleCorner { -CanvasExtent, CanvasExtent, false };

// Font sizes in points of the map canvas and its texts (14 after a grid set-up).
constexpr NumberRange FontSize { 1, 200, false };

// Positions and sizes of the room plan and the notes: anywhere a canvas of the scale above can
// show, and as far again beyond it. An empty one reads as 0, as it always has.
constexpr NumberRange Layout { -2 * CanvasExtent, 2 * CanvasExtent, true };

// The mesh spacing in cm. The survey data file writes it as a whole number, which spacings from
// 0.5 round to; below that the map has no scale. A file may still hold 0 or nothing (a survey
// from a ".bnp" file, which has no spacing, saved before one was entered), but never a negative
// spacing. The input window takes spacings beyond three digits too, whose files must read back.
constexpr NumberRange MeshSpacing { 0, 99999, true };
constexpr double SmallestScaledMeshSpacing = 0.5;

// The largest dose that "B2F.dat" holds in the ten columns of its picture "000000.000".
constexpr double LargestEnteredDose = 999999.999;
// Doses of a provisional file, as typed; −1 marks a point not entered.
constexpr NumberRange EnteredDose { 0, LargestEnteredDose, true, true };
// Doses of a survey data file or a ".bnp" file. Their four significant digits round the largest
// typed dose up to 1.000E+06, which "B2F.dat" still carries with its decimal point inside the
// ten columns the engine reads ("1000000.000").
constexpr NumberRange SurveyDose { 0, 1e6, true };

} // namespace SurveyLimits
