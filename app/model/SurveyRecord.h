#pragma once

#include "model/DoseEvaluation.h"
#include "model/GridIndexCheck.h"
#include "model/MeasurementRecord.h"
#include "model/SurveyValue.h"
#include "model/ZeroedPages.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <optional>

// The two-layer grid of tenths of a mesh interval: layer 0 is the value member (the grid handed
// to the engine, later the tenfold-refined grid), layer 1 the entered member shown in the input
// window. Cells are plain doubles because their kind never reaches a file as such.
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
    double &operator()(int x, int y)
    {
        checkGridIndex("FineGrid", x, y, Size, Size);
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

private:
    // x varies fastest.
    static std::size_t index(int x, int y) { return static_cast<std::size_t>(y) * Size + x; }
    double *cells() const { return static_cast<double *>(m_cells.data()); }
    ZeroedPages m_cells;
};

// The one shared state of kelvo. Fields keep the names every window and file format uses;
// numeric scalars are SurveyValue (their kind decides how files print them), texts are QString.
struct SurveyRecord {
    static constexpr int MaxPoints = 25; // points along one axis
    static constexpr int LevelCount = 11; // map levels 1..11

    // Grid size. PointCountX/Y hold points − 1 while the input window owns the survey and the
    // number of points after input completion or a file load; MeshCountX/Y are always intervals.
    SurveyValue PointCountX, PointCountY;
    SurveyValue MeshCountX, MeshCountY;
    SurveyValue MeshSpacingCm;

    // Dose arrays. MeasuredDose is used 1-based: [i][j] is the point (i − 1, j − 1).
    DoseCellGrid DoseGrid;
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

    // Editing mode and flags.
    SurveyValue EditTool;
    SurveyValue SurveyOrigin;
    SurveyValue MapSaved;
    SurveyValue DisplayStyle;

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

    // Data file chosen in the data file window.
    QString SelectedFileName;
    QString SelectedFileStem;
};

// The one record of the process, created empty on first use and never freed.
SurveyRecord &Survey();
