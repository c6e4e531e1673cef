#pragma once

#include "model/RefinedGrids.h" // ResultLoad

// What the map composer reports back. The map window's button handlers turn these into their
// messages; the batch mode turns them into its lines on standard error.

// How one level fared: drawn, skipped for an empty box, rejected, or drawn only in part.
enum class LevelDrawStatus {
    Drawn, // the curve or the band is drawn
    Empty, // the level box is empty: nothing to draw
    // Not one number, or not strictly inside the measured range: nothing drawn; a number outside
    // the range is emptied from its box, a text that is no number stays for correction.
    OutOfRange,
    OutOfOrder, // fill mode: the value is not below that of the nearest level drawn above it,
                // whose band it would paint over; nothing drawn, the box keeps the value
    CurveIncomplete, // the isodose curve could not be traced to its end; what was traced stays
};

// The measured range of the survey shown on the map, smallest and largest dose(rate).
struct MeasuredRange {
    double min = 0;
    double max = 0;
};

// The outcome of drawing level k, with the value read from its box and the range it was
// checked against (both meaningful unless the box was empty), and for OutOfOrder the value of
// the nearest level drawn above it.
struct LevelDrawOutcome {
    LevelDrawStatus status = LevelDrawStatus::Empty;
    double value = 0;
    MeasuredRange range;
    double previousValue = 0;
    double levelValue = 0; // the level's stored value after the attempt: `value` when drawn, else 0
};

// How the map shows the levels: isodose curves or filled bands.
enum class MapDisplayStyle {
    Curves, // "等線量(率)曲線": DisplayStyle 0, the curve-break repair available
    Fill, // "塗りつぶし": DisplayStyle 1, the curve-break repair disabled
};

// How the map window shows a survey in its first state: the two ways a survey reaches it differ
// in the print page's font and in whether the survey counts as saved.
struct MapShowOptions {
    // Font size of the print page canvas as a multiple of the survey's CanvasFontSize (its notes
    // are always 1.25 times it).
    double pageCanvasFontScale = 1.25;
    // A survey opened from a file counts as saved (MapSaved = 1) and leaves the curve-break
    // repair disabled; after input completion it is unsaved and the repair button keeps its state.
    bool openedFromFile = false;

    static MapShowOptions afterInputCompletion() { return { 1.25, false }; }
    static MapShowOptions afterOpeningFile() { return { 1.0, true }; }
};

// Whether an evaluation point was placed.
enum class EvaluationPointOutcome {
    Placed,
    OutsideSurveyedArea, // not inside the rectangle of the measured points: nothing placed
    InNotMeasuredCell, // in a mesh cell with a corner not measured, which has no value: nothing placed
    NoName, // the name is empty (the input box was cancelled): nothing placed
};
