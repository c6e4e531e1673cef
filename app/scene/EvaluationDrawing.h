#pragma once

#include "drawing/BoundaryLines.h"
#include "model/CellMask.h"
#include "model/DoseEvaluation.h"
#include "model/EvaluationBlock.h"
#include "model/GridView.h"

#include <QColor>
#include <QRectF>

#include <optional>
#include <utility>
#include <vector>

class CanvasPicture;
struct CanvasPrimitive;

// The three-month evaluation drawn onto a picture, from arguments only, so that the map window,
// the printed page and the batch mode draw the same figure: the boundary lines and the
// evaluation points on the annotation layer (later levels never cover them), and the page's
// evaluation block.

// How the evaluation looks on one picture. Lengths are screen pixels of the picture's layout,
// so that a line keeps its weight and its dashes relative to the picture; text sizes are points.
struct EvaluationLook {
    double fontSize = 9;
    int lineWidth = 3; // heavier than the level curves
    double dashPixels = 14;
    double gapPixels = 7;
    double markerPixels = 7; // radius of an evaluation point's ring
};

// The survey's refined results as the evaluation reads them.
struct EvaluationGrid {
    ConstGridView fine; // the factor-100 grid, element (x, y) at canvas (x, y)
    int pointsX = 0; // measured points along X and Y
    int pointsY = 0;
    double measuredMin = 0;
    double measuredMax = 0;
    CellMask mask; // the cells no boundary line crosses
};

// The inks of the boundary lines (with their labels) and of the evaluation points. Nothing else
// on the map is drawn in them, so that the evaluation can be taken off a picture on its own.
QColor boundaryLineInk();
// The ink of the page's evaluation block (black to the eye).
QColor evaluationBlockInk();
QColor evaluationPointInk();
// The ink of the mark of the point chosen in the map window.
QColor chosenPointInk();

// The shown lines of `evaluation`, traced on the factor-100 grid, dashed and each labelled with
// its limit ("管理区域境界 1.3 mSv/3月") along the line, clear of the texts already there, the room
// plan's outlines and the other lines. A line with no room for its caption gets a key ("①", in
// the order of such lines) on it instead, and goes to `keyed` (when given) for the legend.
// Returns the shown lines whose threshold lies outside the measured range: they are reported,
// not drawn.
std::vector<BoundaryTrace> drawBoundaryLines(CanvasPicture &picture, const DoseEvaluation &evaluation,
    const EvaluationScale &scale, const EvaluationGrid &grid, const EvaluationLook &look,
    std::vector<BoundaryLine> *keyed = nullptr);
// The key of the boundary line without a caption at `index` (from 0): "①", "②" …
QString boundaryKey(int index);
// A ring with a cross at each point and its name beside it.
void drawEvaluationPoints(
    CanvasPicture &picture, const std::vector<EvaluationPoint> &points, const EvaluationLook &look);
// The point chosen in the map window: a wide ring around its marker, for the window's map only.
void drawChosenPointMark(CanvasPicture &picture, const EvaluationPoint &point, const EvaluationLook &look);
// Both: the lines when the evaluation has a scale (a workload), the points always.
std::vector<BoundaryTrace> drawEvaluation(CanvasPicture &picture, const DoseEvaluation &evaluation,
    const std::optional<EvaluationScale> &scale, const EvaluationGrid &grid, const EvaluationLook &look,
    std::vector<BoundaryLine> *keyed = nullptr);

bool isBoundaryLinePrimitive(const CanvasPrimitive &primitive);
bool isEvaluationPointPrimitive(const CanvasPrimitive &primitive);
bool isChosenPointMark(const CanvasPrimitive &primitive);
// Takes the boundary lines, the points, or all of the evaluation (the chosen point's mark too)
// off the picture's annotations.
void removeBoundaryLines(CanvasPicture &picture);
void removeEvaluationPoints(CanvasPicture &picture);
void removeEvaluation(CanvasPicture &picture);

// "敷地境界・居住区域 250 μSv/3月 (0.962 μSv/h) は測定範囲外です": the report of a line not drawn.
QString outsideRangeReport(const BoundaryTrace &trace, const QString &doseUnit);

// One line of the page's evaluation block: its texts at their offsets from the block's left edge
// (a text line, or a row of the table of points) and its height, in the picture's user units.
struct BlockLine {
    std::vector<std::pair<double, QString>> cells;
    double height = 0;
};
// The page's evaluation block as lines `width` wide at `fontSize` points: the workload, the
// formula, a line per threshold (with the note of a line outside the measured range) and the
// table of the evaluation points, one row per line.
std::vector<BlockLine> evaluationBlockLines(
    CanvasPicture &picture, const EvaluationBlock &block, double width, double fontSize);
// Writes `lines` from `first` one under another into `area` (user units) while they fit; returns
// the index of the first line not written.
std::size_t writeBlockLines(CanvasPicture &picture, const std::vector<BlockLine> &lines, std::size_t first,
    const QRectF &area, double fontSize);
