#pragma once

#include "model/MeasuredGrid.h"
#include "model/ValueGrid.h"

#include <functional>
#include <optional>
#include <vector>

// A grid point by its indices, counted from 0.
struct GridPoint {
    int i = 0;
    int j = 0;
    bool operator==(const GridPoint &other) const { return i == other.i && j == other.j; }
    bool operator!=(const GridPoint &other) const { return !(*this == other); }
};

// One grid point's value and state before and after a change.
struct PointChange {
    int i = 0;
    int j = 0;
    MeasuredPoint before;
    MeasuredPoint after;
};

// The point entry of step ①: it edits a measured grid (the survey's), and keeps the current point
// of the walk (none once the walk has passed the last point), the undo history and whether entry
// is open. Every view (the dose box, the marker, the point labels, the table) shows this one state
// and changes it only through these calls; after each change the listeners hear what changed.
class PointWalk {
public:
    struct Update {
        std::vector<GridPoint> changedPoints; // points whose value changed
        bool currentMoved = false; // the current point changed (or the walk ended)
        bool restarted = false; // a new grid: every value and the history are new
        bool openChanged = false; // entry was opened or closed
    };
    using Listener = std::function<void(const Update &)>;

    // A walk over a grid of its own (for a walk without a survey).
    PointWalk();
    // A walk editing `grid`, which must outlive it.
    explicit PointWalk(MeasuredGrid &grid);
    PointWalk(const PointWalk &) = delete;
    PointWalk &operator=(const PointWalk &) = delete;

    void addListener(Listener listener) { m_listeners.push_back(std::move(listener)); }

    // The grid given `values` (every point measured or not entered), paused at `current` (none:
    // the walk has ended), no history.
    void restart(const ValueGrid &values, std::optional<GridPoint> current);
    // The same, paused at the resume point of `values`.
    void restartAtResumePoint(const ValueGrid &values);
    // A new walk over the grid as it now holds (read from a file, set up anew), paused at
    // `start`, or else at the resume point; no history.
    void resume(std::optional<GridPoint> start);

    const MeasuredGrid &grid() const { return *m_grid; }
    ValueGrid values() const { return m_grid->values(); }
    double value(GridPoint point) const { return m_grid->value(point.i, point.j); }
    MeasuredPoint point(GridPoint point) const { return m_grid->points[point.i][point.j]; }
    bool contains(GridPoint point) const { return m_grid->contains(point.i, point.j); }
    std::optional<GridPoint> current() const { return m_current; }
    // The first point without a value in the order of the walk.
    std::optional<GridPoint> firstMissing() const;
    // Where an interrupted walk goes on: the first missing point, or the last point.
    GridPoint resumePoint() const;
    // The point after `point` in the order of the walk (row by row, X fastest); none after the last.
    std::optional<GridPoint> nextInWalk(GridPoint point) const;

    // Whether values may be changed: the point entry of step ① is open, also after the walk's end.
    // Opened with a grid set-up, a load or a return from the map; closed when the entry ends.
    bool isOpen() const { return m_open && !m_grid->isEmpty(); }
    void setOpen(bool open);

    // Makes `point` current (ignored outside the grid); not a step of the history.
    void select(GridPoint point);
    // The walk is over: no current point.
    void end();
    // Stores `value` at the current point and moves on in the order of the walk, the walk ending
    // after the last point; one step of the history when the value changed.
    void enter(double value);
    // The same with a point of any state (not measured, below the limit).
    void enter(const MeasuredPoint &entered);
    // Applies `changes` as one step and makes `currentAfter` current (none ends the walk).
    void change(const std::vector<PointChange> &changes, std::optional<GridPoint> currentAfter);

    bool canUndo() const { return !m_done.empty(); }
    bool canRedo() const { return !m_undone.empty(); }
    std::size_t undoDepth() const { return m_done.size(); }
    // Undo and redo put back the values and the current point of before and after the step.
    void undo();
    void redo();

private:
    struct Step {
        std::vector<PointChange> changes;
        std::optional<GridPoint> currentBefore, currentAfter;
    };
    // The walk paused at `current` (none: ended), no history; the listeners hear of a new grid.
    void startOver(std::optional<GridPoint> current);
    void apply(const Step &step, bool forward);
    void notify(const Update &update) const;

    MeasuredGrid m_ownGrid;
    MeasuredGrid *m_grid = &m_ownGrid;
    std::optional<GridPoint> m_current;
    bool m_open = false;
    std::vector<Step> m_done, m_undone;
    std::vector<Listener> m_listeners;
};
