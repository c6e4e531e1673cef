#include "model/PointWalk.h"

void PointWalk::restart(const ValueGrid &values, std::optional<GridPoint> current)
{
    m_values = values;
    m_current = current && contains(*current) ? current : std::nullopt;
    m_done.clear();
    m_undone.clear();
    Update update;
    update.restarted = true;
    update.currentMoved = true;
    notify(update);
}

void PointWalk::restartAtResumePoint(const ValueGrid &values)
{
    PointWalk probe;
    probe.m_values = values;
    restart(values, probe.resumePoint());
}

bool PointWalk::contains(GridPoint point) const
{
    return point.i >= 0 && point.j >= 0 && point.i < m_values.columns && point.j < m_values.rows;
}

std::optional<GridPoint> PointWalk::firstMissing() const
{
    for (int j = 0; j < m_values.rows; ++j)
        for (int i = 0; i < m_values.columns; ++i)
            if (m_values.at(i, j) < 0)
                return GridPoint { i, j };
    return std::nullopt;
}

GridPoint PointWalk::resumePoint() const
{
    return firstMissing().value_or(GridPoint { m_values.columns - 1, m_values.rows - 1 });
}

std::optional<GridPoint> PointWalk::nextInWalk(GridPoint point) const
{
    if (point.i + 1 < m_values.columns)
        return GridPoint { point.i + 1, point.j };
    if (point.j + 1 < m_values.rows)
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
    if (!m_current)
        return;
    const GridPoint point = *m_current;
    const double before = this->value(point);
    std::vector<PointChange> changes;
    if (before != value)
        changes.push_back({ point.i, point.j, before, value });
    change(changes, nextInWalk(point));
}

void PointWalk::change(const std::vector<PointChange> &changes, std::optional<GridPoint> currentAfter)
{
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
    apply(step, true);
    record(std::move(step));
}

void PointWalk::record(Step step)
{
    m_done.push_back(std::move(step));
    m_undone.clear();
}

void PointWalk::undo()
{
    if (m_done.empty())
        return;
    Step step = std::move(m_done.back());
    m_done.pop_back();
    apply(step, false);
    m_undone.push_back(std::move(step));
}

void PointWalk::redo()
{
    if (m_undone.empty())
        return;
    Step step = std::move(m_undone.back());
    m_undone.pop_back();
    apply(step, true);
    m_done.push_back(std::move(step));
}

void PointWalk::apply(const Step &step, bool forward)
{
    Update update;
    for (const PointChange &change : step.changes) {
        m_values.at(change.i, change.j) = forward ? change.after : change.before;
        update.changedPoints.push_back({ change.i, change.j });
    }
    const std::optional<GridPoint> current = forward ? step.currentAfter : step.currentBefore;
    update.currentMoved = current != m_current;
    m_current = current;
    notify(update);
}

void PointWalk::notify(const Update &update) const
{
    for (const Listener &listener : m_listeners)
        listener(update);
}
