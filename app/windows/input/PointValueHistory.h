#pragma once

#include "model/ValueGrid.h"

#include <QString>
#include <QUndoStack>

#include <functional>
#include <vector>

// One grid point's value before and after a change; −1 is no value.
struct PointChange {
    int i = 0;
    int j = 0;
    double before = ValueGrid::Missing;
    double after = ValueGrid::Missing;
};

// The undo and redo history of the point values of step ①. A change made through the table (one
// cell, a paste, an import) is one step; a change the walk or the fill made is found by comparing
// the values with the last known ones and becomes one step too.
class PointValueHistory {
public:
    // Stores one value in the survey (and shows it).
    using Apply = std::function<void(int i, int j, double value)>;

    explicit PointValueHistory(Apply apply);

    QUndoStack &stack() { return m_stack; }

    // A new grid: no history, `values` the known values.
    void restart(const ValueGrid &values);
    // Applies `changes` as one step named `description`; nothing for no change.
    void change(const QString &description, const std::vector<PointChange> &changes);
    // Records what differs between `values` (already stored) and the known values as one step.
    void takeChangesSince(const ValueGrid &values, const QString &description);
    // The value of point (i, j) as the history knows it.
    double known(int i, int j) const { return m_known.at(i, j); }

private:
    friend class PointValuesCommand;
    void apply(int i, int j, double value);

    Apply m_apply;
    ValueGrid m_known;
    QUndoStack m_stack;
};
