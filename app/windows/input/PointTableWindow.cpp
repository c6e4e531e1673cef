/*
 * A tool window that shows the point entry's grid as a table and lets it be edited cell by cell,
 * pasted, imported from CSV and exported to CSV. Every edit goes to the walk's change call as
 * before and after points, and the window learns the result only through the walk's listener,
 * which updates the model and selects the current point. Moving the current cell sends that point
 * back to Form1 through selectPoint, except while m_following marks a selection the window makes
 * itself. Editing is allowed only while Form1 reports the point entry open, and updateEditable
 * refreshes that state.
 */
#include "windows/input/PointTableWindow.h"

#include "model/GridCsv.h"
#include "model/GridText.h"
#include "model/PointValue.h"
#include "model/SafeFileWrite.h"
#include "model/SurveyRecord.h"
#include "ui/DialogService.h"
#include "windows/input/Form1.h"
#include "windows/input/PointTableModel.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

// A message about point (i, j): the point named before the text.
QString aboutPoint(int i, int j, const QString &text)
{
    // The given text is trimmed, so the spacing comes only from this message's own frame.
    return QStringLiteral(" Ｘ軸 %1、Ｙ軸 %2：%3 ").arg(i).arg(j).arg(text.trimmed());
}

QPushButton *makeButton(const QString &caption, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

PointTableWindow::PointTableWindow(Form1 &owner)
    : QWidget(&owner, Qt::Tool)
    , m_owner(owner)
    , m_walk(owner.pointWalk())
{
    setWindowTitle(QStringLiteral("表で入力・確認"));
    setObjectName(QStringLiteral("PointTable"));
    // The model's edit callback routes every cell edit into editCell; the model keeps nothing of
    // the typed text.
    m_model = new PointTableModel(
        [this](int i, int j, const QString &text) { return editCell(i, j, text); }, this);
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("PointValues"));
    m_view->setModel(m_model);
    m_view->horizontalHeader()->setDefaultSectionSize(64);
    m_view->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The headers are two lines (index and distance): each section as large as its text.
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Copy and paste are the table's own: a block, not the current cell's text.
    m_view->installEventFilter(this);

    m_undo = makeButton(QStringLiteral("元に戻す"), "UndoButton", this);
    m_redo = makeButton(QStringLiteral("やり直し"), "RedoButton", this);
    m_import = makeButton(QStringLiteral("CSV読込…"), "ImportButton", this);
    m_export = makeButton(QStringLiteral("CSV保存…"), "ExportButton", this);
    QPushButton *close = makeButton(QStringLiteral("閉じる"), "CloseButton", this);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : { m_undo, m_redo, m_import, m_export })
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addLayout(buttons);
    resize(720, 520);

    connect(m_undo, &QPushButton::clicked, this, [this] { undoOrRedo(false); });
    connect(m_redo, &QPushButton::clicked, this, [this] { undoOrRedo(true); });
    connect(m_import, &QPushButton::clicked, this, &PointTableWindow::importCsv);
    connect(m_export, &QPushButton::clicked, this, &PointTableWindow::exportCsv);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // The same keys when the focus is on a button of the window.
    connect(
        new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, this, [this] { undoOrRedo(false); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), this), &QShortcut::activated, this,
        [this] { undoOrRedo(true); });

    // Moving the current cell by key or mouse makes that point the walk's current point, as
    // followCurrentCell does.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
        &PointTableWindow::followCurrentCell);
    // Every walk update, also those made in the input window itself, reaches the table through
    // this listener.
    m_walk.addListener([this](const PointWalk::Update &update) { showWalkUpdate(update); });
    // A new spacing changes the distances in the headers, so the whole grid is reloaded.
    connect(&owner, &Form1::meshSpacingChanged, this, &PointTableWindow::reload);
    // The table goes with its window.
    owner.installEventFilter(this);
    // The model is filled before the first showing, so it already matches the walk.
    reload();
}

void PointTableWindow::present()
{
    // Editability is refreshed first, since the point entry may have opened or closed while the
    // window was hidden.
    updateEditable();
    // Placed only when it is not showing, so a window the user has moved keeps its place.
    if (!isVisible())
        placeBesideOwner();
    show();
    raise();
    activateWindow();
}

// Beside the input window where the screen has room (right, then left); otherwise over its canvas,
// never over the controls of its left panel.
void PointTableWindow::placeBesideOwner()
{
    // Without a screen the window keeps its current position.
    const QScreen *screen = m_owner.screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect owner = m_owner.frameGeometry();
    const QSize wanted = size().boundedTo(available.size());
    // The frame's extra width is added, so the outer window and not only its content must fit the
    // gap; a negative difference counts as zero.
    const int frameExtra = frameGeometry().width() - geometry().width();
    const int width = wanted.width() + std::max(frameExtra, 0);
    const int top = std::clamp(owner.top(), available.top(), available.bottom() - wanted.height());
    // With the owner's right edge at 999, a width of 400 and the screen's right edge at 1919: 999
    // + 1 + 400 = 1400 is at most 1920, so the table goes at x 1000.
    if (owner.right() + 1 + width <= available.right() + 1) {
        move(owner.right() + 1, top);
    } else if (owner.left() - width >= available.left()) {
        move(owner.left() - width, top);
    } else {
        // Last choice: shrunk to the visible part of the canvas and laid over it, which leaves the
        // left panel uncovered.
        const QRect canvas = m_owner.canvasScreenArea().intersected(available);
        resize(wanted.boundedTo(canvas.size()));
        move(canvas.topLeft());
    }
}

bool PointTableWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Hiding the input window hides the table with it; the event still goes on to the base class.
    if (watched == &m_owner && event->type() == QEvent::Hide)
        hide();
    // ShortcutOverride is claimed as well, so the key comes to the view as a key press instead of
    // firing a shortcut; the action itself runs only on the KeyPress.
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (watched == m_view && key) {
        // The view's own copy takes the current cell only, and its editing keys would swallow the
        // window's shortcuts: the table's keys are handled here.
        const std::function<void()> action = keyAction(*static_cast<QKeyEvent *>(event));
        if (action) {
            event->accept();
            if (event->type() == QEvent::KeyPress)
                action();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

std::function<void()> PointTableWindow::keyAction(const QKeyEvent &key)
{
    // An empty function means the key is left to the view.
    if (key.matches(QKeySequence::Copy))
        return [this] { copySelection(); };
    if (key.matches(QKeySequence::Paste))
        return [this] { paste(); };
    const bool redo = key.matches(QKeySequence::Redo)
        || (key.key() == Qt::Key_Y && key.modifiers() == Qt::ControlModifier);
    if (!key.matches(QKeySequence::Undo) && !redo)
        return {};
    return [this, redo] { undoOrRedo(redo); };
}

void PointTableWindow::undoOrRedo(bool redo)
{
    // Goes through Form1, so the same open-entry check applies as for the input window's keys.
    m_owner.undoPointStep(redo);
}

void PointTableWindow::reload()
{
    const MeasuredGrid &grid = m_walk.grid();
    // The model gets a copy of the walk's grid, with the spacing read from the survey record as a
    // number.
    m_model->setGrid(grid, Survey().MeshSpacingCm.toDouble());
    m_view->resizeRowsToContents();
    updateEditable();
    // Before a grid is set up there is nothing to show, so the window hides itself.
    if (grid.isEmpty())
        hide();
}

void PointTableWindow::showWalkUpdate(const PointWalk::Update &update)
{
    // A restart may change the grid's size, so the model is rebuilt whole; otherwise only the
    // changed points are copied in.
    if (update.restarted) {
        reload();
    } else {
        for (const GridPoint &point : update.changedPoints)
            m_model->setPoint(point.i, point.j, m_walk.point(point));
        updateEditable();
    }
    if (const std::optional<GridPoint> current = m_walk.current()) {
        selectCell(current->i, current->j);
    } else {
        // The walk has ended: no cell is current, as no point is.
        m_following = true;
        m_view->selectionModel()->clear();
        m_following = false;
    }
}

void PointTableWindow::updateEditable()
{
    const bool open = m_owner.pointEntryOpen();
    m_model->setEditable(open);
    // Undo and redo are offered only while entry is open and the walk has a step to take back or
    // repeat; export is left enabled, as it only reads the model.
    m_undo->setEnabled(open && m_walk.canUndo());
    m_redo->setEnabled(open && m_walk.canRedo());
    m_import->setEnabled(open);
}

void PointTableWindow::selectCell(int i, int j)
{
    // The current point alone is selected: a block selected before (a paste, say) is not copied
    // or highlighted after the walk has moved on.
    m_following = true;
    m_view->selectionModel()->setCurrentIndex(m_model->index(j, i), QItemSelectionModel::ClearAndSelect);
    m_following = false;
}

void PointTableWindow::followCurrentCell()
{
    const QModelIndex current = m_view->currentIndex();
    // Forwarded only while entry is open; the column and row become i and j.
    if (!m_following && current.isValid() && m_owner.pointEntryOpen())
        m_owner.selectPoint(current.column(), current.row());
}

std::pair<int, int> PointTableWindow::currentCell() const
{
    const QModelIndex current = m_view->currentIndex();
    // Without a current cell, a paste starts at the grid's corner (0, 0).
    return current.isValid() ? std::make_pair(current.column(), current.row()) : std::make_pair(0, 0);
}

std::vector<PointChange> PointTableWindow::changesTo(const MeasuredGrid &points, int i0, int j0) const
{
    std::vector<PointChange> changes;
    for (int y = 0; y < points.pointsY; ++y) {
        for (int x = 0; x < points.pointsX; ++x) {
            const MeasuredPoint before = m_walk.point({ i0 + x, j0 + y });
            if (points.points[x][y] != before)
                changes.push_back({ i0 + x, j0 + y, before, points.points[x][y] });
        }
    }
    return changes;
}

bool PointTableWindow::editCell(int i, int j, const QString &text)
{
    if (!m_owner.pointEntryOpen())
        return false;
    // A refused text is named with the point and the refusal in the survey's dose unit, and the
    // cell reopens holding it.
    const PointValueReading reading = readPointValue(text);
    if (!reading.accepted()) {
        Dialogs().message(aboutPoint(i, j, reading.refusal(Survey().DoseUnit)), MessageStyle::Warning);
        keepRefusedText(i, j, text);
        return false;
    }
    const MeasuredPoint before = m_walk.point({ i, j });
    // Clearing a point that had a value is allowed, but it is announced.
    if (before.hasValue() && reading.status == PointValueReading::Status::Empty)
        Dialogs().message(
            aboutPoint(i, j, QStringLiteral(" この点の線量(率)を未入力とします ")), MessageStyle::Ok);
    // The edited cell is the current point: the dose box and the marker show it.
    m_walk.change({ { i, j, before, reading.point() } }, GridPoint { i, j });
    // The model is not touched here: it is updated from the walk's listener, and true tells the
    // view that the edit was taken.
    return true;
}

void PointTableWindow::keepRefusedText(int i, int j, const QString &text)
{
    // The view closes the cell's editor after the refusal: it opens again holding the typed text,
    // selected for correction, as the walk keeps a refused text in the dose box.
    const QPersistentModelIndex cell = m_model->index(j, i);
    // The delay of 0 runs the callback after the view has finished closing the editor.
    QTimer::singleShot(0, this, [this, cell, text] {
        if (!cell.isValid() || !(m_model->flags(cell) & Qt::ItemIsEditable))
            return;
        m_view->setCurrentIndex(cell);
        m_view->edit(cell);
        // The editor is found through indexWidget; when it is not a line edit, the typed text is
        // not put back.
        if (auto *editor = qobject_cast<QLineEdit *>(m_view->indexWidget(cell))) {
            editor->setText(text);
            editor->selectAll();
        }
    });
}

bool PointTableWindow::pasteText(const QString &text)
{
    if (!m_owner.pointEntryOpen())
        return false;
    // Nothing to paste, such as an empty clipboard, changes nothing.
    const std::vector<GridText::Row> rows = GridText::split(text);
    if (rows.empty())
        return false;
    const auto [i0, j0] = currentCell();
    const ValueGrid grid = m_model->values();
    int columns = 0;
    for (const GridText::Row &row : rows)
        columns = std::max(columns, int(row.cells.size()));
    MeasuredGrid block;
    block.clear(columns, int(rows.size()));
    // Row by row, X fastest, as the walk goes: the first cell outside the grid or refused is named.
    for (int y = 0; y < block.pointsY; ++y) {
        for (int x = 0; x < block.pointsX; ++x) {
            const int i = i0 + x;
            const int j = j0 + y;
            // With a 5×4 grid, corner (3, 2) and a 3×2 block, the cell at x = 2 gives i = 5, which
            // is not below 5, so the paste is refused before any point changes.
            if (i >= grid.columns || j >= grid.rows) {
                // Named by the corner, a point that exists, and the table's real range.
                Dialogs().message(
                    aboutPoint(i0, j0,
                        QStringLiteral("貼り付ける %1×%2 の値が表（Ｘ軸 0～%3、Ｙ軸 0～%4）に収まりません")
                            .arg(block.pointsX)
                            .arg(block.pointsY)
                            .arg(grid.columns - 1)
                            .arg(grid.rows - 1)),
                    MessageStyle::Warning);
                return false;
            }
            const QStringList &cells = rows[std::size_t(y)].cells;
            // A missing cell reads as empty, which, once accepted, leaves that point without a
            // value.
            const PointValueReading reading = readPointValue(x < cells.size() ? cells[x] : QString());
            if (!reading.accepted()) {
                Dialogs().message(
                    aboutPoint(i, j, reading.refusal(Survey().DoseUnit)), MessageStyle::Warning);
                // One refusal stops the whole paste: the walk is called only after every cell has
                // been read.
                return false;
            }
            // The block's points live at block-local (x, y); changesTo adds the corner back.
            block.points[x][y] = reading.point();
        }
    }
    // The corner is the current point: the dose box shows its new value.
    m_walk.change(changesTo(block, i0, j0), GridPoint { i0, j0 });
    return true;
}

bool PointTableWindow::paste()
{
    return pasteText(QApplication::clipboard()->text());
}

void PointTableWindow::copySelection()
{
    const QModelIndexList selected = m_view->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    // The selection's bounding box; cells inside it that are not selected are written empty, so a
    // ragged selection keeps its shape when pasted.
    int left = selected.front().column(), right = left, top = selected.front().row(), bottom = top;
    for (const QModelIndex &index : selected) {
        left = std::min(left, index.column());
        right = std::max(right, index.column());
        top = std::min(top, index.row());
        bottom = std::max(bottom, index.row());
    }
    std::vector<QStringList> rows;
    for (int j = top; j <= bottom; ++j) {
        QStringList row;
        for (int i = left; i <= right; ++i) {
            const bool inSelection = m_view->selectionModel()->isSelected(m_model->index(j, i));
            // EditRole gives the exact value, not the label's text.
            row << (inSelection ? m_model->data(m_model->index(j, i), Qt::EditRole).toString() : QString());
        }
        rows.push_back(row);
    }
    // Tabs between cells and newlines between rows.
    QApplication::clipboard()->setText(GridText::join(rows, QLatin1Char('\t'), QStringLiteral("\n")));
}

bool PointTableWindow::importCsv()
{
    const QString path = Dialogs().openFileName(this, QStringLiteral("CSV読込"), QDir::currentPath(),
        QStringLiteral("CSV (*.csv *.txt);;すべて (*)"));
    // A cancelled dialog gives an empty path and imports nothing.
    return !path.isEmpty() && importCsvFile(path);
}

bool PointTableWindow::importCsvFile(const QString &path)
{
    if (!m_owner.pointEntryOpen())
        return false;
    // The file is read with the survey's spacing.
    const GridCsvReading reading = GridCsv::readFile(path, Survey().MeshSpacingCm.toDouble());
    if (!reading.ok()) {
        Dialogs().message(
            QStringLiteral(" CSVファイルを読めません：%1 ").arg(reading.error), MessageStyle::Warning);
        return false;
    }
    const ValueGrid &file = reading.grid;
    const ValueGrid grid = m_model->values();
    // A file of another size is taken only when it has 2 to MaxPoints points each way and no point
    // holds a value yet; the user is then asked, and the grid is set up afresh at the file's size.
    // A 6×5 file against an empty 5×5 grid asks; against a 5×5 grid holding one value it is
    // refused.
    if (file.columns != grid.columns || file.rows != grid.rows) {
        const QString sizes = QStringLiteral("%1×%2").arg(file.columns).arg(file.rows);
        const bool fits = file.columns >= 2 && file.rows >= 2 && file.columns <= SurveyRecord::MaxPoints
            && file.rows <= SurveyRecord::MaxPoints;
        // A value below zero is taken here as nothing entered.
        const bool nothingEntered
            = std::all_of(grid.values.begin(), grid.values.end(), [](double value) { return value < 0; });
        const auto refuse = [&] {
            Dialogs().message(QStringLiteral(" ファイルの測定点数 (%1) が設定 (%2×%3) と違います ")
                                  .arg(sizes)
                                  .arg(grid.columns)
                                  .arg(grid.rows),
                MessageStyle::Warning);
            return false;
        };
        if (!fits || !nothingEntered)
            return refuse();
        if (Dialogs().message(QStringLiteral(" 測定ポイント数をファイルの %1 に合わせますか？ ").arg(sizes),
                MessageStyle::YesNo)
            != DialogAnswer::Yes)
            return false;
        // setUpEmptyGrid can still refuse, with the set-up button disabled or values present; on
        // success the walk restarts and its listener reloads the model at the new size before the
        // changes are computed.
        if (!m_owner.setUpEmptyGrid(file.columns, file.rows))
            return refuse();
    }
    // Every differing point goes into one change, and the walk's current point stays where it was.
    m_walk.change(changesTo(reading.points, 0, 0), m_walk.current());
    // Headings recognised by their content are said, so that a row of values taken for one shows.
    if (const QString headings = reading.headings(); !headings.isEmpty())
        Dialogs().message(QStringLiteral(" %1 ").arg(headings), MessageStyle::Ok);
    return true;
}

bool PointTableWindow::exportCsv()
{
    const QString path = Dialogs().saveFileName(this, QStringLiteral("CSV保存"),
        QDir::current().filePath(QStringLiteral("grid.csv")), QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty())
        return false;
    // The whole CSV text of the model's copy is handed to writeFileSafely; the outcome tests false
    // on failure and carries its reason.
    const SafeWriteOutcome written
        = writeFileSafely(path, GridCsv::write(m_model->grid(), Survey().MeshSpacingCm.toDouble()));
    if (!written) {
        Dialogs().message(
            QStringLiteral(" CSVファイルを保存できません：%1 ").arg(written.reason), MessageStyle::Warning);
        return false;
    }
    return true;
}
