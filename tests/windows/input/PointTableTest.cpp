// The table of point values: a spreadsheet block pasted all or nothing, undo and redo in steps,
// a CSV file imported, and the cell, the marker and the canvas labels kept in step.
#include "PointTableFixture.h"

#include <QAbstractItemModel>
#include <QBrush>
#include <QClipboard>
#include <QFile>
#include <QTableView>
#include <QUndoStack>

#include <algorithm>

namespace {

class PointTableTest : public PointTableFixture {
protected:
    // The entered values, row by row; both members must agree.
    static std::vector<double> values(int pointsX, int pointsY)
    {
        std::vector<double> all;
        for (int j = 0; j < pointsY; ++j) {
            for (int i = 0; i < pointsX; ++i) {
                EXPECT_EQ(value(i, j), entered(i, j)) << i << "," << j;
                all.push_back(entered(i, j));
            }
        }
        return all;
    }

    QString shown(int i, int j) const { return cells()->index(j, i).data().toString(); }
    bool tinted(int i, int j) const { return cells()->index(j, i).data(Qt::BackgroundRole).isValid(); }
};

TEST_F(PointTableTest, SpreadsheetBlockWithAnEmptyCellAndFullWidthDigitsIsPastedAtTheCurrentCell)
{
    openTable(3, 3);
    enterAll({ QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") });
    // As a spreadsheet copies two rows of two cells: tabs, a trailing line end.
    pasteAt(1, 0, QStringLiteral("１２\t\n4.5\t６０００\n"));

    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(values(3, 3), (std::vector<double> { 1, 12, -1, -1, 4.5, 6000, -1, -1, -1 }));
    EXPECT_EQ(shown(1, 0), QStringLiteral("12."));
    EXPECT_EQ(shown(2, 1), QStringLiteral("6000."));
    EXPECT_TRUE(shown(2, 0).isEmpty());
    EXPECT_TRUE(tinted(2, 0));
    EXPECT_FALSE(tinted(1, 0));
    const std::vector<QString> labels = printedTexts();
    for (const QString &label : { QStringLiteral("12."), QStringLiteral("4.5"), QStringLiteral("6000.") })
        EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << label.toStdString();

    // Copied back as a spreadsheet takes it: exact values, tabs, the empty cell kept.
    view()->selectionModel()->select(
        QItemSelection(cells()->index(0, 1), cells()->index(1, 2)), QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12\t\n4.5\t6000\n"));
}

TEST_F(PointTableTest, RefusedPasteNamesTheFirstBadCellAndChangesNothing)
{
    const struct {
        const char *name;
        int i, j;
        QString block;
        QString message;
    } cases[] = {
        { "not a number", 0, 0, QStringLiteral("1\t2\n3\tabc\n"),
            QStringLiteral(" Ｘ軸 1、Ｙ軸 1：入力値が不正です！ ") },
        { "negative", 1, 1, QStringLiteral("5;-1;7"),
            QStringLiteral(" Ｘ軸 2、Ｙ軸 1：入力値が不正です！ ") },
        { "too large", 0, 1, QStringLiteral("1000000"),
            QStringLiteral(
                " Ｘ軸 0、Ｙ軸 1：値が大きすぎます。単位を μSv/h より大きな単位に変えて入力して下さい ") },
        { "beyond the grid", 2, 0, QStringLiteral("1,2\n3,4"),
            QStringLiteral(
                " Ｘ軸 2、Ｙ軸 0：貼り付ける 2×2 の値が表（Ｘ軸 0～2、Ｙ軸 0～1）に収まりません ") },
    };
    openTable(3, 2);
    enterAll({ QStringLiteral("8"), QStringLiteral("9") });
    const std::vector<double> before = values(3, 2);
    const size_t steps = form->pointWalk().undoDepth();
    const size_t primitives = canvas()->primitives().size();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->messages.clear();
        pasteAt(c.i, c.j, c.block);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, c.message);
        EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
        EXPECT_EQ(values(3, 2), before);
        EXPECT_EQ(form->pointWalk().undoDepth(), steps);
        EXPECT_EQ(canvas()->primitives().size(), primitives);
    }
}

TEST_F(PointTableTest, PasteIsUndoneAndRedoneInOneStepAndTheWalkIsUndoneToo)
{
    openTable(2, 2);
    enterAll({ QStringLiteral("7") });
    pasteAt(0, 0, QStringLiteral("1\t2\n3\t4"));
    ASSERT_EQ(values(2, 2), (std::vector<double> { 1, 2, 3, 4 }));

    QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(values(2, 2), (std::vector<double> { 7, -1, -1, -1 }));
    EXPECT_EQ(shown(0, 0), QStringLiteral("7."));
    EXPECT_TRUE(shown(1, 1).isEmpty());

    QTest::keyClick(view(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(values(2, 2), (std::vector<double> { 1, 2, 3, 4 }));

    // The buttons do the same; the walk's value is a step of its own.
    QTest::mouseClick(control<QPushButton>(table(), "UndoButton"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(table(), "UndoButton"), Qt::LeftButton);
    EXPECT_EQ(values(2, 2), (std::vector<double> { -1, -1, -1, -1 }));
    EXPECT_FALSE(control<QPushButton>(table(), "UndoButton")->isEnabled());
    QTest::mouseClick(control<QPushButton>(table(), "RedoButton"), Qt::LeftButton);
    EXPECT_EQ(values(2, 2), (std::vector<double> { 7, -1, -1, -1 }));
}

TEST_F(PointTableTest, CsvWithHeaderRowAndColumnIsImportedInOneStepAndExportedBack)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString csv = folder.filePath(QStringLiteral("grid.csv"));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("Y＼X,0cm,50cm,100cm\r\n0cm,1,2,3\r\n50cm,4,,6\r\n").toUtf8());
    file.close();

    // A 2 × 2 set-up without values takes the file's size when the user agrees.
    openTable(2, 2);
    dialogs->fileAnswers = { csv };
    dialogs->messageAnswers = { DialogAnswer::Yes };
    QTest::mouseClick(control<QPushButton>(table(), "ImportButton"), Qt::LeftButton);
    EXPECT_EQ(dialogs->messageTexts(),
        (std::vector<QString> { QStringLiteral(" 測定ポイント数をファイルの 3×2 に合わせますか？ "),
            QStringLiteral(" 1 行目と 1 列目を見出しとして読みました ") }));
    EXPECT_EQ(Survey().PointCountX.toInt(), 3);
    EXPECT_EQ(Survey().PointCountY.toInt(), 2);
    // The empty cell between separators is a point not measured.
    EXPECT_EQ(values(3, 2), (std::vector<double> { 1, 2, 3, 4, 0, 6 }));
    EXPECT_EQ(Survey().Measured.points[1][1].state, PointState::NotMeasured);
    EXPECT_EQ(shown(1, 1), QStringLiteral("未測定"));
    EXPECT_EQ(cells()->columnCount(), 3);
    EXPECT_EQ(form->pointWalk().undoDepth(), 1u);
    form->pointWalk().undo();
    EXPECT_EQ(values(3, 2), std::vector<double>(6, -1.0));
    form->pointWalk().redo();

    const QString exported = folder.filePath(QStringLiteral("out.csv"));
    dialogs->fileAnswers = { exported };
    QTest::mouseClick(control<QPushButton>(table(), "ExportButton"), Qt::LeftButton);

    // With a value entered, a file of another size is refused.
    dialogs->messageAnswers = { DialogAnswer::Ok };
    QTest::mouseClick(button("Command4"), Qt::LeftButton); // reset
    openTable(2, 2);
    enterAll({ QStringLiteral("5") });
    dialogs->messages.clear();
    dialogs->fileAnswers = { exported };
    QTest::mouseClick(control<QPushButton>(table(), "ImportButton"), Qt::LeftButton);
    EXPECT_EQ(dialogs->messageTexts(),
        std::vector<QString> { QStringLiteral(" ファイルの測定点数 (3×2) が設定 (2×2) と違います ") });
    EXPECT_EQ(values(2, 2), (std::vector<double> { 5, -1, -1, -1 }));

    // The exported file: the byte order mark, the distances, and the values read back.
    QFile written(exported);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(),
        QByteArray("\xEF\xBB\xBF")
            + QStringLiteral("Y＼X,0cm,50cm,100cm\r\n0cm,1,2,3\r\n50cm,4,-,6\r\n").toUtf8());
}

TEST_F(PointTableTest, EditedCellIsStoredAsTheWalkStoresItAndFollowsTheMarker)
{
    openTable(3, 3);
    EXPECT_TRUE(button("Command3")->isEnabled()); // the table shows every point, as the walk's end does

    EXPECT_TRUE(cells()->setData(cells()->index(2, 1), QStringLiteral("５.２"), Qt::EditRole));
    EXPECT_EQ(entered(1, 2), 5.2);
    EXPECT_EQ(box("Text9")->text(), QStringLiteral("1"));
    EXPECT_EQ(box("Text10")->text(), QStringLiteral("2"));
    EXPECT_EQ(marker().left(), 92);
    EXPECT_EQ(marker().top(), 192);
    EXPECT_EQ(cells()->index(2, 1).data(Qt::EditRole).toString(), QStringLiteral("5.2"));

    EXPECT_FALSE(cells()->setData(cells()->index(0, 0), QStringLiteral("12abc"), Qt::EditRole));
    EXPECT_EQ(dialogs->messageTexts(),
        std::vector<QString> { QStringLiteral(" Ｘ軸 0、Ｙ軸 0：入力値が不正です！ ") });
    EXPECT_EQ(entered(0, 0), -1);

    // Emptying a cell is the walk's empty entry: the point has no value again.
    EXPECT_TRUE(cells()->setData(cells()->index(2, 1), QString(), Qt::EditRole));
    EXPECT_EQ(
        dialogs->messages.back().text, QStringLiteral(" Ｘ軸 1、Ｙ軸 2：この点の線量(率)を未入力とします "));
    EXPECT_EQ(dialogs->messages.back().style, MessageStyle::Ok);
    EXPECT_EQ(entered(1, 2), -1);

    // A click on the canvas selects the point's cell; choosing a cell moves the marker.
    form->Picture1_MouseDown(Qt::LeftButton, QPointF(200, 100));
    EXPECT_EQ(view()->currentIndex(), cells()->index(1, 2));
    view()->setCurrentIndex(cells()->index(0, 1));
    EXPECT_EQ(marker().left(), 92);
    EXPECT_EQ(marker().top(), -8);
}

TEST_F(PointTableTest, TableFollowsTheStepsTheReturnFromTheMapAndTheReset)
{
    openTable(2, 2);
    enterAll({ QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4") });

    // Step ② fixes the values: the table only shows them.
    dialogs->messageAnswers = { DialogAnswer::Yes };
    QTest::mouseClick(button("Command3"), Qt::LeftButton);
    EXPECT_FALSE(button("PointTableButton")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(table(), "ImportButton")->isEnabled());
    EXPECT_FALSE(cells()->setData(cells()->index(0, 0), QStringLiteral("9"), Qt::EditRole));
    pasteAt(0, 0, QStringLiteral("9"));
    EXPECT_EQ(values(2, 2), (std::vector<double> { 1, 2, 3, 4 }));

    // Back from the map (which holds point counts): the values again, open, with a new history.
    Survey().PointCountX = 2;
    Survey().PointCountY = 2;
    form->restoreFromSurvey(Form1::RestoreSource::MapWindow);
    EXPECT_TRUE(button("PointTableButton")->isEnabled());
    EXPECT_EQ(shown(1, 1), QStringLiteral("4."));
    EXPECT_EQ(form->pointWalk().undoDepth(), 0u);
    EXPECT_TRUE(cells()->setData(cells()->index(0, 0), QStringLiteral("9"), Qt::EditRole));
    EXPECT_EQ(entered(0, 0), 9);

    // A reset empties and closes it.
    dialogs->messageAnswers = { DialogAnswer::Ok };
    QTest::mouseClick(button("Command4"), Qt::LeftButton);
    EXPECT_FALSE(table().isVisible());
    EXPECT_EQ(cells()->rowCount(), 0);
    EXPECT_EQ(form->pointWalk().undoDepth(), 0u);
    EXPECT_FALSE(button("PointTableButton")->isEnabled());
}

} // namespace
