#pragma once

#include "scene/MapOutcomes.h"
#include "scene/MapScene.h"

#include <QRectF>

#include <vector>

class FineContours;
struct LevelStroke;
struct SurveyRecord;

// How the levels of a map are drawn: filled bands or curves, and for curves the window's trace
// or "連続曲線"; "数値ラベル" gives each level the curves its value is written along.
struct LevelFigureStyle {
    bool fill = false;
    bool continuous = false;
    bool labels = false;
};

// A level's figure as the map draws it, traced on the survey's refined grids: the band's rings
// (fill), the continuous curves or the traced segments, and the curves its labels follow.
struct TracedLevel {
    SceneLevel level;
    // CurveIncomplete when the window's trace could not follow the curve to its end (what was
    // traced is kept, without labels), else Drawn.
    LevelDrawStatus status = LevelDrawStatus::Drawn;
    // The mesh goes over the figure again once it is drawn; not over an incomplete trace.
    bool meshAgain = true;
};
// `contours` keeps the refined grid's preparation for the next level. Nothing of the figure lies
// in a cell of `mask`.
TracedLevel traceLevel(const SurveyRecord &survey, const LevelStroke &stroke, const LevelFigureStyle &style,
    FineContours &contours, const CellMask &mask);

// "曲線の途切れ補修": a box at each crossing of the stroke's value along the rows and columns of
// the hundredfold grid, none in a cell of `mask`.
std::vector<QRectF> curveBreakMarkers(
    const SurveyRecord &survey, const LevelStroke &stroke, const CellMask &mask);
