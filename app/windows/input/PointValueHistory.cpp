/*
 * Keeps the undo history of the step ① point values on a QUndoStack, with m_known mirroring the
 * values the history last saw. Table edits go through change, whose command applies its changes on
 * the first redo that push runs. Changes the walk or the fill already stored are found by
 * takeChangesSince comparing with m_known, and are pushed marked as applied so that this first
 * redo does nothing. Every later undo and redo writes through apply, which updates m_known before
 * calling the Apply callback, so the next comparison sees only new differences.
 */
#include "windows/input/PointValueHistory.h"

#include <QUndoCommand>

// One step of the history: the changed points, set to their new values on redo and back on undo.
class PointValuesCommand : public QUndoCommand {
public:
    PointValuesCommand(PointValueHistory &history, const QString &description,
        std::vector<PointChange> changes, bool alreadyApplied)
        : QUndoCommand(description)
        , m_history(history)
        , m_changes(std::move(changes))
        , m_skipRedo(alreadyApplied)
    {
    }

    void redo() override
    {
        // The walk stored its change itself before it was recorded.
        if (m_skipRedo) {
            // Cleared so that a redo after an undo applies the values again.
            m_skipRedo = false;
            return;
        }
        for (const PointChange &change : m_changes)
            m_history.apply(change.i, change.j, change.after);
    }

    void undo() override
    {
        // Reversed so that a point listed twice ends on the `before` of its earliest change.
        for (auto change = m_changes.rbegin(); change != m_changes.rend(); ++change)
            m_history.apply(change->i, change->j, change->before);
    }

private:
    PointValueHistory &m_history;
    std::vector<PointChange> m_changes;
    bool m_skipRedo;
};

PointValueHistory::PointValueHistory(Apply apply)
    : m_apply(std::move(apply))
{
}

void PointValueHistory::restart(const ValueGrid &values)
{
    m_stack.clear();
    m_known = values;
}

void PointValueHistory::change(const QString &description, const std::vector<PointChange> &changes)
{
    if (!changes.empty())
        m_stack.push(new PointValuesCommand(*this, description, changes, false));
}

void PointValueHistory::takeChangesSince(const ValueGrid &values, const QString &description)
{
    // Another grid size cannot be compared point by point, so the history starts over and nothing
    // is recorded.
    if (values.columns != m_known.columns || values.rows != m_known.rows) {
        restart(values);
        return;
    }
    std::vector<PointChange> changes;
    for (int j = 0; j < values.rows; ++j)
        for (int i = 0; i < values.columns; ++i)
            if (values.at(i, j) != m_known.at(i, j))
                changes.push_back({ i, j, m_known.at(i, j), values.at(i, j) });
    if (changes.empty())
        return;
    // Updated before the push, because the pushed command's skipped redo will not update it.
    m_known = values;
    m_stack.push(new PointValuesCommand(*this, description, std::move(changes), true));
}

void PointValueHistory::apply(int i, int j, double value)
{
    // m_known follows every undo and redo, so takeChangesSince does not count them as new changes.
    m_known.at(i, j) = value;
    m_apply(i, j, value);
}
