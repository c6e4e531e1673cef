#pragma once

#include "model/ValueGrid.h"

#include <QAbstractTableModel>

#include <functional>

// The point values as a table: one row per Y index, one column per X index, headed by the index
// and the distance in cm. A cell shows its value as the point label does and edits the exact
// value; a point without a value is an empty, tinted cell. An edit goes to the table window,
// which stores it or refuses it.
class PointTableModel : public QAbstractTableModel {
public:
    using Edit = std::function<bool(int i, int j, const QString &text)>;

    PointTableModel(Edit edit, QObject *parent);

    void setGrid(const ValueGrid &values, double spacingCm);
    void setValue(int i, int j, double value);
    const ValueGrid &values() const { return m_values; }
    void setEditable(bool editable);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

private:
    Edit m_edit;
    ValueGrid m_values;
    double m_spacingCm = 0;
    bool m_editable = false;
};
