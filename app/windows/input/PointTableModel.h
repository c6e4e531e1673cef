#pragma once

#include "model/MeasuredGrid.h"
#include "model/ValueGrid.h"

#include <QAbstractTableModel>

#include <functional>

// The point values as a table: one row per Y index, one column per X index, headed by the index
// and the distance in cm. A cell shows its value as the point label does and edits the exact
// value; a point without a value is an empty, tinted cell, a point not measured a grey "未測定". An edit goes
// to the table window, which stores it or refuses it.
class PointTableModel : public QAbstractTableModel {
public:
    using Edit = std::function<bool(int i, int j, const QString &text)>;

    PointTableModel(Edit edit, QObject *parent);

    void setGrid(const MeasuredGrid &grid, double spacingCm);
    void setPoint(int i, int j, const MeasuredPoint &point);
    const MeasuredGrid &grid() const { return m_grid; }
    ValueGrid values() const { return m_grid.values(); }
    void setEditable(bool editable);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

private:
    Edit m_edit;
    MeasuredGrid m_grid;
    double m_spacingCm = 0;
    bool m_editable = false;
};
