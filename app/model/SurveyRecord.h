#pragma once

#include "model/DoseEvaluation.h"
#include "model/GridIndexCheck.h"
#include "model/MeasuredGrid.h"
#include "model/MeasurementRecord.h"
#include "model/PlanUnderlay.h"
#include "model/SurveyValue.h"
#include "model/ZeroedPages.h"

#include "InterpolationMethod.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

// The two-layer grid of tenths of a mesh interval: layer 0 is the value member, the
// tenfold-refined grid of the engine's results; layer 1, once the entered member of the input
// window, is kept free (the measured values are the survey's MeasuredGrid). Cells are plain
// doubles because their kind never reaches a file as such.
class DoseCellGrid {
public:
    static constexpr int Layers = 2;
    static constexpr int Size = 251; // x and y run 0..250

    DoseCellGrid();
    double &operator()(int layer, int x, int y)
    {
        checkGridIndex("DoseGrid", x, y, Size, Size);
        checkGridIndex("the layers of DoseGrid", layer, 0, Layers, 1);
        return m_cells[index(layer, x, y)];
    }
    double operator()(int layer, int x, int y) const
    {
        checkGridIndex("DoseGrid", x, y, Size, Size);
        checkGridIndex("the layers of DoseGrid", layer, 0, Layers, 1);
        return m_cells[index(layer, x, y)];
    }
    // Where cell (layer, x, y) is stored, for read-only views of the grid.
    const double *address(int layer, int x, int y) const
    {
        checkGridIndex("DoseGrid", x, y, Size, Size);
        checkGridIndex("the layers of DoseGrid", layer, 0, Layers, 1);
        return &m_cells[index(layer, x, y)];
    }
    // Sets every cell of both layers.
    void fill(double value);

private:
    // Layer varies fastest, then x, then y.
    static std::size_t index(int layer, int x, int y)
    {
        return (static_cast<std::size_t>(y) * Size + x) * Layers + layer;
    }
    std::unique_ptr<double[]> m_cells;
};

// The hundredfold-refined grid, one value per canvas unit (x and y 0..2500). Allocated with zeroed
// pages, so memory is only touched where values are stored; a new grid is read aside and moved in
// whole rather than cleared and copied.
class FineCellGrid {
public:
    static constexpr int Size = 2501;

    FineCellGrid();
    FineCellGrid(FineCellGrid &&other) noexcept;
    FineCellGrid &operator=(FineCellGrid &&other) noexcept;

    double &operator()(int x, int y)
    {
        checkGridIndex("FineGrid", x, y, Size, Size);
        ++m_writableAccesses;
        return cells()[index(x, y)];
    }
    double operator()(int x, int y) const
    {
        checkGridIndex("FineGrid", x, y, Size, Size);
        return cells()[index(x, y)];
    }
    // Where cell (x, y) is stored, for read-only views of the grid.
    const double *address(int x, int y) const
    {
        checkGridIndex("FineGrid", x, y, Size, Size);
        return cells() + index(x, y);
    }

    // Says which cells the grid holds, so that what is computed from them can be kept while it
    // stays the same: two grids, or one grid at two moments, with the same revision hold the
    // same cells. It changes when the grid is made or moved into and at every access that could
    // write a cell (a view for writing included); a view for writing must be taken afresh for
    // every change (the grids are filled aside and moved in whole).
    struct Revision {
        std::uint64_t grid; // a number no other grid, or other cells of this one, ever had
        std::uint64_t writableAccesses;
        bool operator==(const Revision &other) const
        {
            return grid == other.grid && writableAccesses == other.writableAccesses;
        }
    };
    Revision revision() const { return { m_grid, m_writableAccesses }; }

private:
    // x varies fastest.
    static std::size_t index(int x, int y) { return static_cast<std::size_t>(y) * Size + x; }
    double *cells() const { return static_cast<double *>(m_cells.data()); }
    static std::uint64_t newGridNumber();
    ZeroedPages m_cells;
    std::uint64_t m_grid;
    std::uint64_t m_writableAccesses = 0;
};

// What the windows keep about the survey they show, which no survey file holds.
struct SurveyWindowState {
    SurveyValue EditTool; // the layout editor's tool (PlanTool), −1 for none
    SurveyValue MapSaved; // 1 once the map's survey is kept in a file
    SurveyValue DisplayStyle; // the map window's option: 0 curves, 1 fill
    // The data file chosen in the data file window, or the one the survey was saved to last.
    QString SelectedFileName;
    QString SelectedFileStem;
};

// The one shared state of kelvo. Fields keep the names every window and file format uses;
// numeric scalars are SurveyValue (their kind decides how files print them), texts are QString.
struct SurveyRecord {
    static constexpr int MaxPoints = 25; // points along one axis
    static constexpr int LevelCount = 11; // map levels 1..11

    // Grid size: PointCountX/Y are the numbers of points, MeshCountX/Y the numbers of intervals,
    // in every phase.
    SurveyValue PointCountX, PointCountY;
    SurveyValue MeshCountX, MeshCountY;
    SurveyValue MeshSpacingCm;

    // The survey's measured values, one grid in every phase: the input window's walk edits it,
    // the survey and provisional files are read into it and the work files written from it.
    MeasuredGrid Measured;
    // The refined grids of the engine's results: layer 0 of DoseGrid the tenfold-refined grid.
    DoseCellGrid DoseGrid;
    // The method the refined grids were interpolated with, which the page names.
    engine::InterpolationMethod RefinedBy = engine::InterpolationMethod::Spline;
    // The measured values as the survey data file holds them ("E10.3", four significant digits),
    // used 1-based: [i][j] is the point (i − 1, j − 1). What the map draws and saves.
    SurveyValue MeasuredDose[MaxPoints + 1][MaxPoints + 1];
    FineCellGrid FineGrid;

    // Dose range of the measured grid.
    SurveyValue DoseMax, DoseMin;

    // Room layout in canvas units; boxes as Top, Left, Width, Height.
    SurveyValue SourceX, SourceY;
    SurveyValue RoomTop, RoomLeft, RoomWidth, RoomHeight;
    SurveyValue TableTop, TableLeft, TableWidth, TableHeight;
    SurveyValue EllipseTop, EllipseLeft, EllipseWidth, EllipseHeight;
    SurveyValue Rect1Top, Rect1Left, Rect1Width, Rect1Height;
    SurveyValue Rect2Top, Rect2Left, Rect2Width, Rect2Height;
    SurveyValue Rect3Top, Rect3Left, Rect3Width, Rect3Height;
    SurveyValue Note1X, Note1Y;
    QString Note1Text;
    SurveyValue Note2X, Note2Y;
    QString Note2Text;
    SurveyValue Note3X, Note3Y;
    QString Note3Text;

    SurveyValue SurveyOrigin;

    // Exposure conditions and identification.
    QString RoomName, DeviceModel, TubeVoltage, TubeCurrent, ExposureMode, ExposureTime, Phantom,
        MeasureHeightCm, Instrument, Measurer, MeasureDate, DoseUnit, BeamDirection, DataComment;

    // Canvas scale recorded at grid set-up.
    SurveyValue CanvasScaleHeight, CanvasScaleWidth, CanvasScaleTop, CanvasScaleLeft;
    SurveyValue CanvasFontSize;
    SurveyValue CanvasRatioA, CanvasRatioB;

    // Map levels; index 1..11 used.
    SurveyValue LevelValues[LevelCount + 1];
    SurveyValue CurrentLevelIndex;
    SurveyValue CurrentLevel;
    SurveyValue LevelRed, LevelGreen, LevelBlue;

    // The three-month evaluation (workload, boundary lines, evaluation points); empty for a
    // survey without one. Kept in the survey's files as a section after their last line.
    std::optional<DoseEvaluation> Evaluation;

    // The record of the periodic measurement (time, method, instrument and calibration, actions);
    // empty for a survey without one. Kept in the survey's files as a section after their last line.
    MeasurementRecord Record;

    // The room's own drawing under the map; empty for a survey without one. Kept in the survey's
    // files as a section after their last line, the image beside the survey's file.
    std::optional<PlanUnderlay> Underlay;

    // What the windows keep of the survey they show.
    SurveyWindowState Window;
};

// The one record of the process, created empty on first use and never freed.
SurveyRecord &Survey();
