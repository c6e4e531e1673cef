#pragma once

#include "drawing/BoundaryLines.h"
#include "model/EvaluationBlock.h"
#include "scene/EvaluationDrawing.h"
#include "scene/LevelStroke.h"
#include "scene/MapOutcomes.h"
#include "scene/MapPageOptions.h"
#include "scene/MapScene.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class CanvasPicture;
class PagePicture;
struct SurveyRecord;

// What drawing the survey's evaluation gave: the shown lines whose threshold lies outside the
// measured range (reported, never drawn), the figures of the page's evaluation block (once the
// results are loaded and the workload is usable) and, when it is not, why.
struct EvaluationDrawn {
    std::vector<BoundaryTrace> outside;
    std::optional<EvaluationBlock> block;
    QString problem;
};

// Composes the map of one survey: the layout (room plan, mesh, colour strip), the levels as
// curves or bands, their curve-break markers, curve labels and measured values, recorded in a
// MapScene in survey coordinates. Every value comes from the survey given and the options; the
// survey's refined grids are the loaded results. As the scene grows, each part is painted at
// once on the pictures given: the map window's and the page (which adds its sheet).
class MapComposer {
public:
    explicit MapComposer(const SurveyRecord &survey, const MapPageOptions &options = {});

    // The pictures the scene is painted on; either may be absent. The map's picture is asked for
    // each time it is painted (a view keeps its picture at its own size).
    void setPictures(std::function<CanvasPicture *()> map, PagePicture *page);
    // Runs between the long steps of a drawing, to keep a window responsive.
    void setBetweenSteps(std::function<void()> betweenSteps) { m_betweenSteps = std::move(betweenSteps); }

    const MapPageOptions &options() const { return m_options; }
    // Labels and continuous curves apply to the levels drawn next; redraw() or
    // showMeasuredPoints() and removeCurveLabels() apply them to what is drawn.
    void setOptions(const MapPageOptions &options) { m_options = options; }

    // Clears the pictures and the scene's levels, then the survey's scale, room plan, mesh and
    // colour strip, the page's sheet, and the measured values when they are shown.
    void drawLayout();
    // Level k = 1 … 11 typed as `text`: an empty text skips the level; a text that is no number,
    // or a value not strictly inside the measured range, is refused (OutOfRange); in fill mode a
    // value not below the nearest level drawn above it (the survey's LevelValues) is refused
    // (OutOfOrder); else the level is drawn in its colour. `levelValue` of the outcome is what the
    // survey's LevelValues[k] becomes.
    LevelDrawOutcome addLevel(int level, const QString &text);
    // `stroke`, already checked: its legend label, then its curve or band, then the mesh again.
    // CurveIncomplete when the window's trace could not follow the curve to its end.
    LevelDrawStatus drawStroke(const LevelStroke &stroke);
    // Marks every crossing of `stroke`'s value along the rows and columns of the hundredfold grid.
    void repairBreaks(const LevelStroke &stroke);
    // The measured values shown (when the option is on) or taken away.
    void showMeasuredPoints();
    // Takes every curve label off the pictures.
    void removeCurveLabels();
    // The survey's evaluation, replacing the one drawn before, above everything else: its points
    // always, and once the results are loaded (`resultsLoaded`) its boundary lines and, on the
    // page, its block of figures under the legend. Nothing for a survey without one.
    EvaluationDrawn drawEvaluation(bool resultsLoaded);
    // How the evaluation looks on `picture`, one of the composer's.
    EvaluationLook evaluationLook(const CanvasPicture &picture) const;
    // The layout and the levels drawn since, again, with the present options.
    void redraw();
    // Forgets the levels drawn (the map was cleared); forgetLevels() the last one drawn too (a
    // new survey).
    void clearDrawnLevels();
    void forgetLevels();

    // The levels drawn since the layout, in drawing order, each once.
    const std::vector<LevelStroke> &drawnLevels() const { return m_drawnLevels; }
    // The level drawn last (its curve incomplete included) until the next layout.
    const std::optional<LevelStroke> &lastDrawn() const { return m_lastDrawn; }
    MeasuredRange measuredRange() const;
    const MapScene &scene() const { return m_scene; }

    // The pictures the scene is painted on now: the map's, then the page's.
    std::vector<CanvasPicture *> pictures() const;

private:
    void betweenSteps() const;
    void paintLevel(const SceneLevel &level);
    void paintMeshAgain();
    void labelCurves(const std::vector<QPolygonF> &curves, double value);
    void remember(const LevelStroke &stroke);
    // The page with its sheet (not the plain map), which places its texts around the map.
    bool isArrangedPage(const CanvasPicture *picture) const;
    void arrangePageMap(CanvasPicture &page);
    void paintPageStrip();
    void showPageMeasuredValues(CanvasPicture &page);

    const SurveyRecord &m_survey;
    MapPageOptions m_options;
    std::function<CanvasPicture *()> m_map;
    PagePicture *m_page = nullptr;
    std::function<void()> m_betweenSteps;
    MapScene m_scene;
    std::vector<LevelStroke> m_drawnLevels;
    std::optional<LevelStroke> m_lastDrawn;
};
