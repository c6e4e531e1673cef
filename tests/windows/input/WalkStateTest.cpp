// The input window keeps one state of the point entry: the dose box, the marker, the table and the
// stored values agree after every walk step, table edit, paste, undo and redo, also after the
// walk's end and when the survey is rebuilt from a file or the map.
#include "PointTableFixture.h"
#include "model/NumberPattern.h"
#include "model/ProvisionalFile.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QClipboard>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>
#include <QWindow>

#include <iterator>
#include <random>

namespace {

class WalkStateTest : public PointTableFixture {
protected:
    QPushButton *tableButton(const char *name) const { return control<QPushButton>(table(), name); }

    void undoInTable() { QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier); }

    // Every view shows the walk's state: the stored members, the table's cells and current cell,
    // the index and dose boxes and the marker.
    void expectViewsAgree(const char *where)
    {
        SCOPED_TRACE(where);
        const PointWalk &walk = form->pointWalk();
        const ValueGrid &values = walk.values();
        ASSERT_EQ(cells()->columnCount(), values.columns);
        ASSERT_EQ(cells()->rowCount(), values.rows);
        for (int j = 0; j < values.rows; ++j) {
            for (int i = 0; i < values.columns; ++i) {
                const double v = values.at(i, j);
                ASSERT_EQ(value(i, j), v) << i << "," << j;
                ASSERT_EQ(entered(i, j), v) << i << "," << j;
                ASSERT_EQ(cells()->index(j, i).data().toString(), v >= 0 ? formatPointValue(v) : QString());
            }
        }
        if (const std::optional<GridPoint> current = walk.current()) {
            EXPECT_EQ(box("Text9")->text(), QString::number(current->i));
            EXPECT_EQ(box("Text10")->text(), QString::number(current->j));
            const double v = walk.value(*current);
            EXPECT_EQ(box("Text11")->text(), v >= 0 ? formatPointValue(v) : QString());
            EXPECT_TRUE(box("Text11")->isEnabled());
            EXPECT_TRUE(marker().isVisible());
            EXPECT_EQ(marker().left(), 100.0 * current->i - 8);
            EXPECT_EQ(marker().top(), 100.0 * current->j - 8);
            EXPECT_EQ(view()->currentIndex(), cells()->index(current->j, current->i));
        } else {
            EXPECT_FALSE(marker().isVisible());
            EXPECT_TRUE(box("Text11")->text().isEmpty());
            EXPECT_FALSE(box("Text11")->isEnabled());
            EXPECT_FALSE(view()->currentIndex().isValid());
        }
        // The current point alone is selected in the table (none after the walk's end).
        EXPECT_LE(view()->selectionModel()->selectedIndexes().size(), 1);
        EXPECT_EQ(tableButton("UndoButton")->isEnabled(), walk.canUndo());
        EXPECT_EQ(tableButton("RedoButton")->isEnabled(), walk.canRedo());
    }
};

TEST_F(WalkStateTest, UndoneValueDoesNotComeBackThroughTheDoseBox)
{
    openTable(3, 2);
    enterAll({ QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
        QStringLiteral("5") });
    pasteAt(2, 1, QStringLiteral("60"));
    EXPECT_EQ(box("Text11")->text(), QStringLiteral("60."));
    undoInTable();
    EXPECT_EQ(entered(2, 1), -1);
    EXPECT_TRUE(box("Text11")->text().isEmpty());
    expectViewsAgree("after the undo");
    typeAndEnter(box("Text11"), QString()); // Enter on what the box shows
    EXPECT_EQ(entered(2, 1), -1);

    // 49 typed, 14 in the table, undone: 49 again, and the walk where it was before the table
    // edit; Enter there stores that point's own value, not 14.
    form->selectPoint(0, 0);
    typeAndEnter(box("Text11"), QStringLiteral("49"));
    EXPECT_TRUE(cells()->setData(cells()->index(0, 0), QStringLiteral("14"), Qt::EditRole));
    EXPECT_EQ(box("Text11")->text(), QStringLiteral("14."));
    undoInTable();
    EXPECT_EQ(entered(0, 0), 49);
    EXPECT_EQ(form->pointWalk().current(), std::optional<GridPoint>(GridPoint { 1, 0 }));
    EXPECT_EQ(box("Text11")->text(), QStringLiteral("2."));
    QTest::keyClick(box("Text11"), Qt::Key_Return);
    EXPECT_EQ(entered(0, 0), 49);
    EXPECT_EQ(entered(1, 0), 2);
    expectViewsAgree("after Enter");
}

TEST_F(WalkStateTest, WalkEndKeepsTableUndoAndImportAndUndoResumesTheWalk)
{
    openTable(2, 2);
    enterAll({ QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("40") });
    ASSERT_FALSE(form->pointWalk().current());
    EXPECT_TRUE(tableButton("UndoButton")->isEnabled());
    EXPECT_TRUE(tableButton("ImportButton")->isEnabled());
    EXPECT_TRUE(button("PointTableButton")->isEnabled());
    expectViewsAgree("at the walk's end");

    // The wrong last value is undone and the walk stands on its point again.
    QTest::mouseClick(tableButton("UndoButton"), Qt::LeftButton);
    EXPECT_EQ(entered(1, 1), -1);
    EXPECT_EQ(form->pointWalk().current(), std::optional<GridPoint>(GridPoint { 1, 1 }));
    expectViewsAgree("after the undo");
    typeAndEnter(box("Text11"), QStringLiteral("4"));
    EXPECT_EQ(entered(1, 1), 4);

    // A cell is corrected in the table after the end too.
    EXPECT_TRUE(cells()->setData(cells()->index(0, 1), QStringLiteral("20"), Qt::EditRole));
    EXPECT_EQ(entered(1, 0), 20);
    expectViewsAgree("after the table edit");
}

// The table's undo and redo buttons follow every step at once, an undone paste leaves only the
// current point selected, and the keys work with the focus anywhere in the input window.
TEST_F(WalkStateTest, UndoAndRedoFollowEveryStepFromAnywhere)
{
    openTable(3, 2);
    view()->selectAll();
    pasteAt(0, 0, QStringLiteral("12\t13\t14\n15\t16\t17"));
    EXPECT_TRUE(tableButton("UndoButton")->isEnabled());
    EXPECT_FALSE(tableButton("RedoButton")->isEnabled());
    undoInTable();
    EXPECT_FALSE(tableButton("UndoButton")->isEnabled());
    EXPECT_TRUE(tableButton("RedoButton")->isEnabled());
    expectViewsAgree("after the undone paste");
    QTest::mouseClick(tableButton("RedoButton"), Qt::LeftButton);
    EXPECT_EQ(entered(2, 1), 17);
    expectViewsAgree("after the redo");

    // With the focus on "入力終了", Ctrl+Z and Ctrl+Y act on the values too.
    button("Command3")->setFocus();
    QTest::keyClick(button("Command3"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(entered(2, 1), -1);
    QTest::keyClick(button("Command3"), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(entered(2, 1), 17);
    expectViewsAgree("after the keys in the input window");
}

TEST_F(WalkStateTest, MarkerAndTableFollowEachOther)
{
    openTable(4, 3);
    // A cell chosen in the table, a value typed in the dose box: both move on to the next point.
    view()->setCurrentIndex(cells()->index(1, 2));
    typeAndEnter(box("Text11"), QStringLiteral("151"));
    EXPECT_EQ(entered(2, 1), 151);
    EXPECT_EQ(view()->currentIndex(), cells()->index(1, 3));
    expectViewsAgree("after the dose box");

    // A point chosen by its indices.
    typeAndEnter(box("Text9"), QStringLiteral("1"));
    typeAndEnter(box("Text10"), QStringLiteral("2"));
    EXPECT_EQ(view()->currentIndex(), cells()->index(2, 1));
    expectViewsAgree("after index entry");

    // "修 正" starts the walk again at (0, 0).
    QTest::mouseClick(button("Command9"), Qt::LeftButton);
    EXPECT_EQ(view()->currentIndex(), cells()->index(0, 0));
    expectViewsAgree("after the correction");
}

TEST_F(WalkStateTest, ProvisionalLoadPausesTheWalkAtTheFirstMissingPointWithItsOwnMarker)
{
    // A survey as a provisional file leaves it: 3 × 2 points, three entered, the source placed.
    setUpGrid(3, 2);
    enterAll({ QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") });
    Survey().SourceX = 250.0;
    Survey().SourceY = 150.0;
    form->restoreFromSurvey(Form1::RestoreSource::ProvisionalFile);

    EXPECT_EQ(form->pointWalk().current(), std::optional<GridPoint>(GridPoint { 0, 1 }));
    EXPECT_EQ(QApplication::focusWidget(), box("Text11"));
    EXPECT_TRUE(button("PointTableButton")->isEnabled());
    // The next reading goes to the first missing point, the source dot stays on the source.
    QTest::keyClicks(box("Text11"), QStringLiteral("70"));
    QTest::keyClick(box("Text11"), Qt::Key_Return);
    EXPECT_EQ(entered(0, 1), 70);
    EXPECT_EQ(box("Text1")->text(), QStringLiteral("3"));
    EXPECT_EQ(sourceDot().left(), 242);
    EXPECT_EQ(sourceDot().top(), 142);
    EXPECT_EQ(marker().left(), 92);
    EXPECT_EQ(marker().top(), 92);
    QTest::mouseClick(button("PointTableButton"), Qt::LeftButton);
    EXPECT_TRUE(table().isVisible());
    expectViewsAgree("after the load");
}

TEST_F(WalkStateTest, SourceButtonIsMarkedWhenTheSourceIsPlacedAfterTheWalk)
{
    enterLayoutStep(2, 2);
    EXPECT_FALSE(sourceDot().isVisible());
    QTest::mouseClick(button("Command13"), Qt::LeftButton);
    EXPECT_TRUE(sourceDot().isVisible());
    EXPECT_EQ(button("Command13")->palette().color(QPalette::Button), buttonFaceColor());
}

TEST_F(WalkStateTest, TableShowsTheSpacingAndTheUnitAsTheyAreNow)
{
    openTable(3, 2);
    EXPECT_EQ(
        cells()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("X 1\n50 cm"));
    typeAndEnter(box("Text15"), QStringLiteral("100"));
    EXPECT_EQ(
        cells()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("X 1\n100 cm"));
    EXPECT_EQ(
        cells()->headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("Y 1\n100 cm"));
    // Both lines of a row header are shown.
    const QFontMetrics metrics(view()->verticalHeader()->font());
    EXPECT_GE(view()->verticalHeader()->sectionSize(0), 2 * metrics.height());

    // A second survey shows no unit beside the dose box before its "OK".
    combo("Combo1")->setCurrentText(QStringLiteral("μGy"));
    dialogs->messageAnswers = { DialogAnswer::Ok };
    QTest::mouseClick(button("Command4"), Qt::LeftButton);
    EXPECT_TRUE(label("Label3")->text().isEmpty());
}

TEST_F(WalkStateTest, TableIsPlacedBesideTheWindowAndNeverOverItsControls)
{
    openTable(3, 2);
    const QRect tableArea = table().frameGeometry();
    for (QWidget *control : std::initializer_list<QWidget *> {
             button("Command19"), button("Command4"), button("Command9"), box("Text11"), box("Text3") }) {
        const QString name = control->objectName();
        const QRect area(control->mapToGlobal(QPoint(0, 0)), control->size());
        EXPECT_FALSE(tableArea.intersects(area)) << name.toStdString();
    }
}

// The table is a tool window of the input window: kept in front of it by the window manager, so
// that a click in the input window never hides it while it stays open and takes keys.
TEST_F(WalkStateTest, TableStaysInFrontOfTheInputWindow)
{
    openTable(3, 2);
    EXPECT_EQ(table().windowType(), Qt::Tool);
    ASSERT_TRUE(table().windowHandle());
    EXPECT_EQ(table().windowHandle()->transientParent(), form->windowHandle());
    QTest::mouseClick(box("Text11"), Qt::LeftButton);
    EXPECT_TRUE(table().isVisible());
}

TEST_F(WalkStateTest, RefusedCellTextIsKeptForCorrectionAndTheAdviceFitsTheUnit)
{
    combo("Combo1")->setCurrentText(QStringLiteral("μGy"));
    openTable(3, 2);
    const QModelIndex cell = cells()->index(1, 2);
    view()->setCurrentIndex(cell);
    view()->edit(cell);
    auto *editor = qobject_cast<QLineEdit *>(view()->indexWidget(cell));
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("2000000"));
    // What Enter in the editor does: its text committed, the editor closed.
    emit view()->itemDelegate()->commitData(editor);
    emit view()->itemDelegate()->closeEditor(editor);
    EXPECT_EQ(dialogs->messageTexts(),
        std::vector<QString> { QStringLiteral(
            " Ｘ軸 2、Ｙ軸 1：値が大きすぎます。単位を μGy より大きな単位に変えて入力して下さい ") });
    // The cell's editor opens again with the refused text.
    const auto reopened = [&] {
        auto *again = qobject_cast<QLineEdit *>(view()->indexWidget(cell));
        return again && again->text() == QStringLiteral("2000000");
    };
    EXPECT_TRUE(QTest::qWaitFor(reopened, 2000));
    EXPECT_EQ(entered(2, 1), -1);
}

TEST_F(WalkStateTest, LabelsOfADenseGridEndBeforeTheNextPoint)
{
    setUpGrid(25, 25);
    enterAll({ QStringLiteral("999999"), QStringLiteral("1000"), QStringLiteral("12.5") });
    Canvas &drawn = *canvas();
    const QString canvasFont = drawn.fontName();
    const double canvasFontSize = drawn.fontSize();
    int labels = 0;
    for (const CanvasPrimitive &primitive : drawn.primitives()) {
        if (primitive.kind != CanvasPrimitiveKind::Text || !primitive.text().endsWith(QLatin1Char('.')))
            continue;
        ++labels;
        drawn.setFontName(primitive.detail->fontName);
        drawn.setFontSize(primitive.detail->fontSize);
        // A label starts 15 units left of its point, the next point's 100 units further.
        EXPECT_LE(drawn.textSize(primitive.text()).width(), 85.0) << primitive.text().toStdString();
    }
    drawn.setFontName(canvasFont);
    drawn.setFontSize(canvasFontSize);
    EXPECT_EQ(labels, 2);
}

// Random sequences of the user's ways to change the values; after each step every view agrees with
// the walk, the values are those typed (a provisional save and load, a rebuild as on the return
// from the map and a click in the dose box change none), and undo puts back exactly the values
// and point of before the step.
TEST_F(WalkStateTest, RandomSequencesKeepEveryViewInStep)
{
    struct Snapshot {
        std::vector<double> values;
        std::optional<GridPoint> current;
        bool operator==(const Snapshot &o) const { return values == o.values && current == o.current; }
    };
    enum Action {
        TypeValue,
        TypeEmpty,
        ClickPoint,
        EditCell,
        Paste,
        ChooseCell,
        Undo,
        Redo,
        Correct,
        ClickDoseBox,
        JumpByIndex,
        SaveAndLoad,
        ReturnFromMap
    };
    const Action actions[] = { TypeValue, TypeValue, TypeValue, TypeEmpty, ClickPoint, EditCell, Paste,
        ChooseCell, Undo, Undo, Redo, Correct, ClickDoseBox, JumpByIndex, SaveAndLoad, ReturnFromMap };
    QTemporaryDir folder;
    const QString provisional = folder.filePath(QStringLiteral("random.temp"));

    openTable(4, 3);
    PointWalk &walk = form->pointWalk();
    const auto snapshot = [&] { return Snapshot { walk.values().values, walk.current() }; };
    // Each step of the history as the state before and after it.
    std::vector<std::pair<Snapshot, Snapshot>> undoable, redoable;
    std::mt19937 random(26);
    const auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
    const auto someValue = [&] { return QString::number(pick(2000) / 4.0); };
    // The values as typed, X fastest.
    std::vector<double> typed(12, -1);
    const auto typedAt = [&](int i, int j) -> double & { return typed[std::size_t(j * 4 + i)]; };
    dialogs->messages.clear();

    for (int step = 0; step < 3000; ++step) {
        const Action action = actions[pick(int(std::size(actions)))];
        // Choosing the point an action works on is no step of the history: done before the snapshot.
        if ((action == TypeValue || action == TypeEmpty) && !walk.current())
            form->selectPoint(pick(4), pick(3));
        if (action == Paste)
            view()->setCurrentIndex(cells()->index(pick(2), pick(3)));
        const Snapshot before = snapshot();
        switch (action) {
        case TypeValue:
        case TypeEmpty: {
            const QString text = action == TypeValue ? someValue() : QString();
            typedAt(before.current->i, before.current->j) = text.isEmpty() ? -1 : text.toDouble();
            typeAndEnter(box("Text11"), text);
            break;
        }
        case ClickPoint:
            form->Picture1_MouseDown(Qt::LeftButton, QPointF(100.0 * pick(4), 100.0 * pick(3)));
            break;
        case EditCell: {
            const int i = pick(4), j = pick(3);
            const QString text = someValue();
            typedAt(i, j) = text.toDouble();
            cells()->setData(cells()->index(j, i), text, Qt::EditRole);
            break;
        }
        case Paste: {
            const QString first = someValue(), second = someValue();
            const QModelIndex corner = view()->currentIndex();
            typedAt(corner.column(), corner.row()) = first.toDouble();
            typedAt(corner.column() + 1, corner.row()) = second.toDouble();
            QApplication::clipboard()->setText(first + QStringLiteral("\t") + second);
            QTest::keyClick(view(), Qt::Key_V, Qt::ControlModifier);
            break;
        }
        case ClickDoseBox:
            // The value shown is kept by a click and Enter.
            if (box("Text11")->isEnabled()) {
                QTest::mouseClick(box("Text11"), Qt::LeftButton);
                QTest::keyClick(box("Text11"), Qt::Key_Return);
            }
            break;
        case JumpByIndex: {
            const int i = pick(4), j = pick(3);
            QTest::mouseClick(box("Text9"), Qt::LeftButton);
            typeAndEnter(box("Text9"), QString::number(i));
            typeAndEnter(box("Text10"), QString::number(j));
            ASSERT_EQ(walk.current(), std::optional<GridPoint>(GridPoint { i, j })) << "step " << step;
            break;
        }
        case SaveAndLoad:
            ASSERT_TRUE(ProvisionalFile::write(Survey(), QStringLiteral("c"), provisional));
            ASSERT_TRUE(ProvisionalFile::read(Survey(), provisional));
            form->restoreFromSurvey(Form1::RestoreSource::ProvisionalFile);
            break;
        case ReturnFromMap:
            form->restoreFromSurvey(Form1::RestoreSource::MapWindow);
            break;
        case ChooseCell:
            view()->setCurrentIndex(cells()->index(pick(3), pick(4)));
            break;
        case Undo:
            undoInTable();
            break;
        case Redo:
            QTest::keyClick(view(), Qt::Key_Y, Qt::ControlModifier);
            break;
        case Correct:
            if (button("Command9")->isEnabled())
                QTest::mouseClick(button("Command9"), Qt::LeftButton);
            break;
        }
        const Snapshot after = snapshot();
        if (action == SaveAndLoad || action == ReturnFromMap) {
            // A new walk over the same values, without history.
            undoable.clear();
            redoable.clear();
        } else if (action == Undo) {
            if (!undoable.empty()) {
                ASSERT_EQ(after, undoable.back().first) << "step " << step;
                redoable.push_back(undoable.back());
                undoable.pop_back();
            }
        } else if (action == Redo) {
            if (!redoable.empty()) {
                ASSERT_EQ(after, redoable.back().second) << "step " << step;
                undoable.push_back(redoable.back());
                redoable.pop_back();
            }
        } else if (after.values != before.values) {
            undoable.push_back({ before, after });
            redoable.clear();
        }
        if (action == Undo || action == Redo)
            typed = after.values;
        ASSERT_EQ(after.values, typed) << "step " << step << ", action " << action;
        ASSERT_EQ(walk.undoDepth(), undoable.size()) << "step " << step;
        expectViewsAgree("random step");
        if (HasFailure())
            FAIL() << "step " << step << ", action " << action;
    }
}

} // namespace
