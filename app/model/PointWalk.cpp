/*
 * Keeps the point-entry walk over one measured grid. Each edit goes through change() as a Step
 * holding every point's before and after values and the current point before and after. undo() and
 * redo() move steps between m_done and m_undone and replay them with apply(). The restart calls
 * drop the history and report a restart, while select() and end() move only the current point.
 * Each change ends in notify(), which passes one Update to the listeners in the order they were
 * added.
 */
#include "model/PointWalk.h"

// m_grid starts out pointing at m_ownGrid; copying is deleted because a copy's m_grid would still
// point at the original's grid.
PointWalk::PointWalk() = default;

PointWalk::PointWalk(MeasuredGrid &grid)
    : m_grid(&grid)
{
}

void PointWalk::restart(const ValueGrid &values, std::optional<GridPoint> current)
{
    m_grid->assign(values);
    startOver(current);
}

void PointWalk::restartAtResumePoint(const ValueGrid &values)
{
    // The resume point is taken after assign(), so it reflects the new values.
    m_grid->assign(values);
    startOver(resumePoint());
}

void PointWalk::resume(std::optional<GridPoint> start)
{
    // A given start wins over the resume point; startOver() still drops it when it lies outside
    // the grid.
    startOver(start ? start : resumePoint());
}

void PointWalk::startOver(std::optional<GridPoint> current)
{
    // A current point outside the grid ends the walk. Both history stacks are emptied, and
    // currentMoved is reported even when the point stays the same.
    m_current = current && contains(*current) ? current : std::nullopt;
    m_done.clear();
    m_undone.clear();
    Update update;
    update.restarted = true;
    update.currentMoved = true;
    notify(update);
}

void PointWalk::setOpen(bool open)
{
    if (open == m_open)
        return;
    m_open = open;
    Update update;
    update.openChanged = true;
    notify(update);
}

std::optional<GridPoint> PointWalk::firstMissing() const
{
    for (int j = 0; j < m_grid->pointsY; ++j)
        for (int i = 0; i < m_grid->pointsX; ++i)
            if (!m_grid->points[i][j].hasValue())
                return GridPoint { i, j };
    return std::nullopt;
}

GridPoint PointWalk::resumePoint() const
{
    // When no point is missing, the walk resumes at the last point, (pointsX-1, pointsY-1).
    return firstMissing().value_or(GridPoint { m_grid->pointsX - 1, m_grid->pointsY - 1 });
}

std::optional<GridPoint> PointWalk::nextInWalk(GridPoint point) const
{
    // On a 3 × 2 grid, (2,0) is followed by (0,1), and (2,1) has no next point.
    if (point.i + 1 < m_grid->pointsX)
        return GridPoint { point.i + 1, point.j };
    if (point.j + 1 < m_grid->pointsY)
        return GridPoint { 0, point.j + 1 };
    return std::nullopt;
}

void PointWalk::select(GridPoint point)
{
    if (!contains(point))
        return;
    m_current = point;
    Update update;
    update.currentMoved = true;
    notify(update);
}

void PointWalk::end()
{
    m_current.reset();
    Update update;
    update.currentMoved = true;
    notify(update);
}

void PointWalk::enter(double value)
{
    enter(MeasuredPoint(value));
}

void PointWalk::enter(const MeasuredPoint &after)
{
    if (!m_current)
        return;
    const GridPoint at = *m_current;
    std::vector<PointChange> changes;
    const MeasuredPoint before = point(at);
    // An unchanged value adds no change, so change() only moves the current point and no history
    // step is made.
    if (before != after)
        changes.push_back({ at.i, at.j, before, after });
    change(changes, nextInWalk(at));
}

void PointWalk::change(const std::vector<PointChange> &changes, std::optional<GridPoint> currentAfter)
{
    // currentBefore is the current point now. Changes outside the grid or with equal before and
    // after values are dropped.
    Step step { {}, m_current, currentAfter && contains(*currentAfter) ? currentAfter : std::nullopt };
    for (const PointChange &change : changes)
        if (contains({ change.i, change.j }) && change.before != change.after)
            step.changes.push_back(change);
    if (step.changes.empty()) {
        // Nothing to undo: only the current point moves.
        if (step.currentAfter != m_current) {
            m_current = step.currentAfter;
            Update update;
            update.currentMoved = true;
            notify(update);
        }
        return;
    }
    // The history first: the listeners see what can be undone and redone after the step.
    m_done.push_back(std::move(step));
    // A new step discards everything that could have been redone.
    m_undone.clear();
    apply(m_done.back(), true);
}

void PointWalk::undo()
{
    if (m_done.empty())
        return;
    // The step is moved to m_undone before apply(), so listeners already see canRedo() as true.
    m_undone.push_back(std::move(m_done.back()));
    m_done.pop_back();
    apply(m_undone.back(), false);
}

void PointWalk::redo()
{
    if (m_undone.empty())
        return;
    m_done.push_back(std::move(m_undone.back()));
    m_undone.pop_back();
    apply(m_done.back(), true);
}

void PointWalk::apply(const Step &step, bool forward)
{
    Update update;
    for (const PointChange &change : step.changes) {
        // Going back writes each before value and going forward each after value; every point in
        // the step is reported as changed.
        m_grid->points[change.i][change.j] = forward ? change.after : change.before;
        update.changedPoints.push_back({ change.i, change.j });
    }
    const std::optional<GridPoint> current = forward ? step.currentAfter : step.currentBefore;
    // currentMoved is set only when the restored current point differs from the present one.
    update.currentMoved = current != m_current;
    m_current = current;
    notify(update);
}

void PointWalk::notify(const Update &update) const
{
    for (const Listener &listener : m_listeners)
        listener(update);
}
