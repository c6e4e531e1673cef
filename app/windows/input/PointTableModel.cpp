#include "windows/input/PointTableModel.h"

#include "model/GridCsv.h"
#include "model/NumberPattern.h"

#include <QBrush>
#include <QColor>

namespace {

// The tint of a point without a value.
const QColor MissingTint(255, 226, 214);

} // namespace

PointTableModel::PointTableModel(Edit edit, QObject *parent)
    : QAbstractTableModel(parent)
    , m_edit(std::move(edit))
{
}

void PointTableModel::setGrid(const ValueGrid &values, double spacingCm)
{
    beginResetModel();
    m_values = values;
    m_spacingCm = spacingCm;
    endResetModel();
}

void PointTableModel::setValue(int i, int j, double value)
{
    if (i < 0 || j < 0 || i >= m_values.columns || j >= m_values.rows)
        return;
    m_values.at(i, j) = value;
    const QModelIndex cell = index(j, i);
    emit dataChanged(cell, cell);
}

void PointTableModel::setEditable(bool editable)
{
    m_editable = editable;
}

int PointTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_values.rows;
}

int PointTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_values.columns;
}

QVariant PointTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const double value = m_values.at(index.column(), index.row());
    const bool hasValue = value >= 0;
    switch (role) {
    case Qt::DisplayRole:
        return hasValue ? formatPointValue(value) : QString();
    case Qt::EditRole:
        return hasValue ? GridCsv::valueText(value) : QString();
    case Qt::BackgroundRole:
        return hasValue ? QVariant() : QVariant(QBrush(MissingTint));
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
    if (!index.isValid() || role != Qt::EditRole || !m_editable)
        return false;
    return m_edit(index.column(), index.row(), value.toString());
}
