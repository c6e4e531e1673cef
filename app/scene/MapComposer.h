#pragma once

#include "drawing/BoundaryLines.h"
#include "model/EvaluationBlock.h"
#include "scene/EvaluationDrawing.h"
#include "scene/FineContours.h"
#include "scene/LevelFigure.h"
#include "scene/LevelStroke.h"
#include "scene/MapOutcomes.h"
#include "scene/MapPageOptions.h"
#include "scene/MapScene.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class CanvasPicture;
struct SurveyRecord;

// What drawing the survey's evaluation gave: the shown lines whose threshold lies outside the
// measured range (reported, never drawn), the figures of the page's evaluation block (once the
// results are loaded and the workload is usable) and, when it is not, why.
struct EvaluationDrawn {
    std::vector<BoundaryTrace> outside;
    std::optional<EvaluationBlock> block;
    QString problem;
};

// The survey's refined results as the evaluation reads them; its lines cross no cell of `mask`.
EvaluationGrid evaluationGrid(const SurveyRecord &survey, const CellMask &mask = CellMask());

// The figures of the survey's evaluation block once its results are loaded, or why there are
// none (`problem`): the page's block and the map window's table of points show them.
std::optional<EvaluationBlock> evaluationBlockOf(const SurveyRecord &survey, QString &problem);

// Composes the map of one survey: the layout (room plan, mesh, colour strip), the levels as
// curves or bands, their curve-break markers, curve labels and measured values, recorded in a
// MapScene in survey coordinates. Every value comes from the survey given and the options; the
// survey's refined grids are the loaded results. As the scene grows, each part is painted at
// once on the map's picture, in the map window's style (the plain page is drawn in it too); the
// page with its sheet is drawn from the finished scene (PageComposer).
class MapComposer {
public:
    explicit MapComposer(const SurveyRecord &survey, const MapPageOptions &options = {});

    // The picture the map is painted on, asked for each time it is painted (a view keeps its
    // picture at its own size); none paints nothing and only records the scene.
    void setPicture(std::function<CanvasPicture *()> map) { m_map = std::move(map); }
    // Runs between the long steps of a drawing, to keep a window responsive.
    void setBetweenSteps(std::function<void()> betweenSteps) { m_betweenSteps = std::move(betweenSteps); }
    // The evaluation's captions and point names at `points` rather than the picture's type size.
    void setEvaluationPoints(double points) { m_evaluationPoints = points; }
    // The survey's grids hold the ratio of two surveys: the levels are drawn in the ratio map's
    // colours (see MapScene::ratio).
    void setRatioMap(bool ratio) { m_scene.ratio = ratio; }

    const MapPageOptions &options() const { return m_options; }
    // The mesh cells to leave undrawn from the next layout on (notMeasuredCells of the survey, or
    // the cells of two surveys compared): hatched grey, crossed by no band, curve or line.
    void setCellMask(const CellMask &mask) { m_scene.mask = mask; }
    // Labels and continuous curves apply to the levels drawn next; redraw() or
    // showMeasuredPoints() and removeCurveLabels() apply them to what is drawn.
    void setOptions(const MapPageOptions &options) { m_options = options; }

    // Clears the picture and the scene's levels, then the survey's scale, its underlay (the
    // room's drawing), room plan, mesh and colour strip, and the measured values when they are
    // shown.
    void drawLayout();
    // Level k = 1 … 11 typed as `text`, drawn as `style`: an empty text takes the level off the
    // scene; a text that is no number, or a value not strictly inside the measured range, is
    // refused (OutOfRange); in fill mode a value not below the nearest level drawn above it is
    // refused (OutOfOrder); a refused level is taken off the scene too. Else the level is drawn
    // in its colour. `levelValue` of the outcome is the survey's stored value of level k.
    LevelDrawOutcome addLevel(int level, const QString &text, MapDisplayStyle style);
    // `stroke`, already checked, drawn as `style`: its strip label, then its curve or band, then
    // the mesh again. CurveIncomplete when the window's trace could not follow the curve to its end.
    LevelDrawStatus drawStroke(const LevelStroke &stroke, MapDisplayStyle style);
    // `levels` with their figures as given, drawn as `style` in their order, then their
    // curve-break markers.
    void drawLevels(const std::vector<SceneLevel> &levels, MapDisplayStyle style);
    // A ratio map in fill mode: the band below the lowest level drawn, as level k + 1 after the
    // highest level number k drawn (none when that is the last level). Nothing on another map.
    void drawRatioFloor();
    // Marks every crossing of `stroke`'s value along the rows and columns of the hundredfold grid.
    void repairBreaks(const LevelStroke &stroke);
    // The measured values shown (when the option is on) or taken away.
    void showMeasuredPoints();
    // Takes every curve label off the picture.
    void removeCurveLabels();
    // The survey's evaluation, replacing the one drawn before, above everything else: its points
    // always, and once the results are loaded (`resultsLoaded`) its boundary lines and the
    // figures of its block. Nothing for a survey without one.
    EvaluationDrawn drawEvaluation(bool resultsLoaded);
    // How the evaluation looks on `picture`.
    EvaluationLook evaluationLook(const CanvasPicture &picture) const;
    // The layout and the levels of the scene again, with the present options.
    void redraw();
    // Forgets the levels drawn (the map was cleared); forgetLevels() the last one drawn too (a
    // new survey).
    void clearDrawnLevels();
    void forgetLevels();

    // The level drawn last (its curve incomplete included) until the next layout.
    const std::optional<LevelStroke> &lastDrawn() const { return m_lastDrawn; }
    MeasuredRange measuredRange() const;
    const MapScene &scene() const { return m_scene; }

    // The picture the scene is painted on now, if any.
    std::vector<CanvasPicture *> pictures() const;

private:
    void betweenSteps() const;
    void paintSceneLevel(const SceneLevel &level);
    void paintMeshAgain();
    // The bands' opacity: partly transparent over an underlay.
    double bandOpacity() const;

    const SurveyRecord &m_survey;
    MapPageOptions m_options;
    std::function<CanvasPicture *()> m_map;
    std::function<void()> m_betweenSteps;
    std::optional<double> m_evaluationPoints;
    MapScene m_scene;
    std::optional<LevelStroke> m_lastDrawn;
    FineContours m_contours;
    bool m_underlayShown = false;
};

// The measured values as the map writes them, one per measured point (significantText), each
// with its point's state.
std::vector<MeasuredValueMark> measuredValueMarks(const SurveyRecord &survey);
// A point's value as the map writes it: "12.3" measured, "< 0.1" below the detection limit,
// "(12.3)" filled, nothing for a point not measured.
QString markedValueText(double value, PointState state);
// The mesh cells of the survey with a corner not measured.
CellMask notMeasuredCells(const SurveyRecord &survey);
