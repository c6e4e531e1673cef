#pragma once

// The input window with its table of point values: opening it on a new grid, its cells, and a
// block pasted at a cell as Ctrl+V pastes it.
#include "InputWindowFixture.h"
#include "windows/input/PointTableWindow.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QTableView>

class PointTableFixture : public InputWindowTest {
protected:
    void TearDown() override
    {
        table().hide();
        InputWindowTest::TearDown();
    }

    PointTableWindow &table() const { return form->pointTable(); }
    QTableView *view() const { return control<QTableView>(table(), "PointValues"); }
    QAbstractItemModel *cells() const { return view()->model(); }

    void openTable(int pointsX, int pointsY)
    {
        setUpGrid(pointsX, pointsY);
        QTest::mouseClick(button("PointTableButton"), Qt::LeftButton);
        ASSERT_TRUE(table().isVisible());
    }

    void pasteAt(int i, int j, const QString &text)
    {
        view()->setCurrentIndex(cells()->index(j, i));
        QApplication::clipboard()->setText(text);
        QTest::keyClick(view(), Qt::Key_V, Qt::ControlModifier);
    }
};
