/*
 * Holds a copy of the measured grid and presents it to a Qt view, with columns as X indices and
 * rows as Y indices, so every lookup swaps the order to points[column][row]. setGrid replaces the
 * whole copy inside a model reset, while setPoint changes one point and signals only its cell.
 * Edits are never stored here: setData hands the text to the Edit callback, and the copy changes
 * only when the owner pushes the result back through setPoint or setGrid.
 */
#include "windows/input/PointTableModel.h"

#include "model/GridCsv.h"
#include "model/PointValue.h"

#include <QBrush>
#include <QColor>

namespace {

// The tint of a point without a value.
const QColor MissingTint(255, 226, 214);
// The grey of a point not measured, as its cells are hatched on the map.
const QColor NotMeasuredTint(222, 222, 222);

} // namespace

PointTableModel::PointTableModel(Edit edit, QObject *parent)
    : QAbstractTableModel(parent)
    , m_edit(std::move(edit))
{
}

void PointTableModel::setGrid(const MeasuredGrid &grid, double spacingCm)
{
    beginResetModel();
    m_grid = grid;
    m_spacingCm = spacingCm;
    endResetModel();
}

void PointTableModel::setPoint(int i, int j, const MeasuredPoint &point)
{
    // A point outside the copied grid is ignored, so a stale change cannot write past the arrays.
    if (!m_grid.contains(i, j))
        return;
    m_grid.points[i][j] = point;
    // index takes the row first, so point (i, j) is cell (j, i).
    const QModelIndex cell = index(j, i);
    emit dataChanged(cell, cell);
}

void PointTableModel::setEditable(bool editable)
{
    m_editable = editable;
}

int PointTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_grid.pointsY;
}

int PointTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_grid.pointsX;
}

QVariant PointTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const MeasuredPoint &point = m_grid.points[index.column()][index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return pointEntryText(point);
    case Qt::EditRole:
        return GridCsv::pointText(point);
    case Qt::BackgroundRole:
        if (point.state == PointState::NotMeasured)
            return QVariant(QBrush(NotMeasuredTint));
        // A point with a value keeps the view's default background.
        return point.hasValue() ? QVariant() : QVariant(QBrush(MissingTint));
    case Qt::TextAlignmentRole:
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant PointTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    const QString axis = orientation == Qt::Horizontal ? QStringLiteral("X") : QStringLiteral("Y");
    // Section 3 with a spacing of 50 cm reads "X 3", a line break, then valueText of 150 followed
    // by "cm".
    return QStringLiteral("%1 %2\n%3 cm")
        .arg(axis)
        .arg(section)
        .arg(GridCsv::valueText(section * m_spacingCm));
}

Qt::ItemFlags PointTableModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return m_editable ? flags | Qt::ItemIsEditable : flags;
}

bool PointTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // While not editable, an edit is refused even if a view asks; otherwise the callback's answer
    // tells the view whether the value was taken.
    if (!index.isValid() || role != Qt::EditRole || !m_editable)
        return false;
    return m_edit(index.column(), index.row(), value.toString());
}
