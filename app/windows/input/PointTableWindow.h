#pragma once

#include "model/PointWalk.h"

#include <QWidget>

#include <functional>
#include <vector>

class Form1;
class PointTableModel;
class QKeyEvent;
class QPushButton;
class QTableView;

// "表で入力・確認": every point value of step ① in one table, owned by the input window. A cell is
// edited with the walk's reader and refusals; a block is pasted from a spreadsheet or copied back
// as tab-separated text; a CSV file is imported or exported; every change of the values (the
// walk's and the fill's too) can be undone and redone. The current cell and the canvas marker
// follow each other. Values change only while the point entry of step ① is open.
class PointTableWindow : public QWidget {
    Q_OBJECT
public:
    explicit PointTableWindow(Form1 &owner);

    // Shows the window in front with the values of the survey.
    void present();

    // What the user does, each with its outcome: false when refused (after the message) or
    // cancelled.
    bool editCell(int i, int j, const QString &text);
    // A block of cells (tab-, comma- or semicolon-separated rows) with its top-left corner at the
    // current cell: all of it or nothing.
    bool pasteText(const QString &text);
    bool paste();
    // The selected cells as tab-separated rows, on the clipboard.
    void copySelection();
    bool importCsv();
    bool importCsvFile(const QString &path);
    bool exportCsv();

    void selectCell(int i, int j);
    // Editing, undo and import follow whether the point entry is open.
    void updateEditable();
    // Undo and redo of the walk's history, the table's keys and buttons.
    void undoOrRedo(bool redo);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What a key does in the table: copy, paste, undo or redo; nothing for other keys.
    std::function<void()> keyAction(const QKeyEvent &key);
    // Shows what changed in the walk: a new grid, changed values, the current point.
    void showWalkUpdate(const PointWalk::Update &update);
    void reload();
    void placeBesideOwner();
    void keepRefusedText(int i, int j, const QString &text);
    void followCurrentCell();
    // The top-left cell of the selection, or (0, 0).
    std::pair<int, int> currentCell() const;
    // Changes of every point whose value differs in `values` (a block with its corner at (i0, j0)).
    std::vector<PointChange> changesTo(const MeasuredGrid &points, int i0, int j0) const;

    Form1 &m_owner;
    PointWalk &m_walk;
    PointTableModel *m_model;
    QTableView *m_view;
    QPushButton *m_undo, *m_redo, *m_import, *m_export;
    bool m_following = false;
};
