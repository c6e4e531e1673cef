// Point dose entry, correction, the end of step ① and the missing-point fill, in the window.
#include "InputWindowFixture.h"

#include <QFontDatabase>
#include <QLabel>

#include <algorithm>
#include <utility>

using DoseEntryTest = InputWindowTest;

namespace {

using Point = std::pair<int, int>;

// Turns the marker's shape back into grid indices. Adding 8 assumes the marker's corner sits 8
// units left of and above its point. Dividing by 100 relies on the points being 100 units apart,
// as the click table below shows (column 1 at x = 100). For example, a marker left at 92 gives (92
// + 8) / 100 = 1.
Point markedPoint(const OverlayShape &marker)
{
    return { int(marker.left() + 8) / 100, int(marker.top() + 8) / 100 };
}

} // namespace

TEST_F(DoseEntryTest, WalksRowByRowAndOpensTheStepCommandsAfterTheLastPoint)
{
    // Each walk lists the expected order of points: X runs fastest, so a row is finished before
    // the next Y.
    const struct {
        int pointsX, pointsY;
        std::vector<Point> walk;
    } grids[] = {
        { 3, 2, { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 0, 1 }, { 1, 1 }, { 2, 1 } } },
        { 2, 2, { { 0, 0 }, { 1, 0 }, { 0, 1 }, { 1, 1 } } },
    };
    for (const auto &grid : grids) {
        // The trace is pointsX * 10 + pointsY, so a failure reads 32 for the 3 × 2 grid and 22 for
        // the 2 × 2 one.
        SCOPED_TRACE(grid.pointsX * 10 + grid.pointsY);
        // Resets the survey so the second grid does not start with the first grid's values.
        InitSurvey();
        setUpGrid(grid.pointsX, grid.pointsY);
        // Each point gets a different value (1, 2, 3, …), so a value written to the wrong cell
        // shows up at once.
        double typed = 1;
        for (const Point &point : grid.walk) {
            EXPECT_EQ(box("Text9")->text().toInt(), point.first);
            EXPECT_EQ(box("Text10")->text().toInt(), point.second);
            EXPECT_EQ(markedPoint(marker()), point);
            // The end-of-step button stays disabled until the last point of the walk has a value.
            EXPECT_FALSE(button("Command3")->isEnabled());
            EXPECT_TRUE(box("Text11")->hasFocus());
            typeAndEnter(box("Text11"), QString::number(typed));
            EXPECT_EQ(value(point.first, point.second), typed);
            EXPECT_EQ(entered(point.first, point.second), typed);
            ++typed;
        }
        // After the last point the marker is hidden and the index boxes fall back to 0, 0. The
        // step commands open, and focus moves to Command3.
        EXPECT_FALSE(marker().isVisible());
        EXPECT_EQ(box("Text9")->text(), QStringLiteral("0"));
        EXPECT_EQ(box("Text10")->text(), QStringLiteral("0"));
        EXPECT_TRUE(button("Command3")->isEnabled());
        EXPECT_TRUE(button("Command9")->isEnabled());
        EXPECT_TRUE(button("Command19")->isEnabled());
        EXPECT_TRUE(button("Command3")->hasFocus());
        EXPECT_TRUE(dialogs->messages.empty());
    }
}

TEST_F(DoseEntryTest, StoresLabelsRefusesAndClearsValues)
{
    setUpGrid(2, 2);
    typeAndEnter(box("Text11"), QStringLiteral("0")); // (0, 0)
    typeAndEnter(box("Text11"), QStringLiteral("12.34")); // (1, 0)
    EXPECT_EQ(entered(0, 0), 0);
    EXPECT_EQ(value(1, 0), 12.34);
    // 12.34 is labelled with one decimal as "12.3".
    EXPECT_EQ(printedTexts().back(), QStringLiteral("12.3"));
    const CanvasPrimitive &label = canvas()->primitives().back();
    // Point (1, 0) lies at x = 100, so its label starts 15 units to the left of it.
    EXPECT_EQ(label.from, QPointF(85, 15));
    const std::vector<QString> texts = printedTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QStringLiteral("0.")), 1);

    // A negative value: warning, box emptied, nothing stored, the point stays (0, 1).
    typeAndEnter(box("Text11"), QStringLiteral("-1"));
    // After (0, 0) and (1, 0) of the 2 × 2 grid, the walk is at (0, 1). A refused value leaves it
    // there.
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, QStringLiteral(" 入力値が不正です！"));
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
    EXPECT_TRUE(box("Text11")->text().isEmpty());
    EXPECT_EQ(entered(0, 1), -1);
    EXPECT_EQ(markedPoint(marker()), Point(0, 1));

    // Text that is not a number is refused too, and kept for correction.
    typeAndEnter(box("Text11"), QStringLiteral("abc"));
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[1].text, QStringLiteral(" 入力値が不正です！"));
    // Unlike the negative value, which empties the box, text that is not a number stays in the box
    // to be corrected.
    EXPECT_EQ(box("Text11")->text(), QStringLiteral("abc"));
    EXPECT_EQ(value(0, 1), -1);

    // An empty value at a point that had one: information, back to not entered, text erased.
    QTest::mouseClick(box("Text9"), Qt::LeftButton);
    typeAndEnter(box("Text9"), QStringLiteral("1"));
    typeAndEnter(box("Text10"), QStringLiteral("0"));
    EXPECT_TRUE(box("Text11")->hasFocus());
    const size_t drawnBefore = canvas()->primitives().size();
    typeAndEnter(box("Text11"), QString());
    ASSERT_EQ(dialogs->messages.size(), 3u);
    EXPECT_EQ(dialogs->messages[2].text, QStringLiteral(" この点の線量(率)を未入力とします "));
    EXPECT_EQ(dialogs->messages[2].style, MessageStyle::Ok);
    EXPECT_EQ(value(1, 0), -1);
    EXPECT_EQ(entered(1, 0), -1);
    // Clearing draws exactly one primitive, a box over the old label area, and no new label.
    ASSERT_EQ(canvas()->primitives().size(), drawnBefore + 1);
    const CanvasPrimitive &erase = canvas()->primitives().back();
    EXPECT_EQ(erase.kind, CanvasPrimitiveKind::Box);
    // The box covers x from 85 to 180 and y from 18 to 80. These are the same offsets from the
    // point as the (0, 0) box checked further down.
    EXPECT_EQ(QRectF(erase.from, erase.to).normalized(), QRectF(QPointF(85, 18), QPointF(180, 80)));
    // The walk went on from the point reached directly.
    EXPECT_EQ(markedPoint(marker()), Point(0, 1));
}

TEST_F(DoseEntryTest, RefusesIndicesOutsideTheGrid)
{
    setUpGrid(2, 2);
    // The bad indices cover one past the last index, a negative, a fraction and a number followed
    // by letters.
    const char *badIndices[] = { "2", "-1", "0.5", "3abc" };
    for (const char *index : badIndices) {
        SCOPED_TRACE(index);
        dialogs->messages.clear();
        box("Text9")->setFocus();
        typeAndEnter(box("Text9"), QString::fromLatin1(index));
        EXPECT_EQ(dialogs->messages.size(), 1u);
        EXPECT_TRUE(box("Text9")->hasFocus());
        EXPECT_EQ(markedPoint(marker()), Point(0, 0));
    }
    // A bad index left in the box does not let Enter in the dose box write anywhere.
    dialogs->messages.clear();
    // Set directly, so the Y box's Enter handler never checks the 7. Only the dose box's Enter
    // meets it.
    box("Text10")->setText(QStringLiteral("7"));
    typeAndEnter(box("Text11"), QStringLiteral("3"));
    EXPECT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
    // No cell of the 2 × 2 grid took the 3.
    for (int i = 0; i <= 1; ++i)
        for (int j = 0; j <= 1; ++j)
            EXPECT_EQ(value(i, j), -1);
}

TEST_F(DoseEntryTest, ClickPicksTheNearestPointUpTo30Before)
{
    setUpGrid(3, 2);
    enterAll({ QStringLiteral("5") });
    const struct {
        double x;
        int column; // -1: the click is ignored
    } clicks[] = { { 69.9, 0 }, { 70, 1 }, { -30, 0 }, { -30.1, -1 }, { 269.9, 2 }, { 270, -1 } };
    for (const auto &click : clicks) {
        SCOPED_TRACE(click.x);
        // The 9 is put in first, so an ignored click shows up as the 9 staying in the box.
        box("Text9")->setText(QStringLiteral("9"));
        // The signal is sent in user coordinates, skipping the pixel conversion. The right button
        // picks a point as well.
        emit canvas()->mouseDown(Qt::RightButton, QPointF(click.x, 0));
        EXPECT_EQ(
            box("Text9")->text(), click.column < 0 ? QStringLiteral("9") : QString::number(click.column));
    }
    // A point holding 5 shows "5." and Enter stores 5 again, then moves on.
    emit canvas()->mouseDown(Qt::LeftButton, QPointF(10, 20));
    EXPECT_EQ(box("Text11")->text(), QStringLiteral("5."));
    EXPECT_TRUE(box("Text11")->hasFocus());
    // Enter on the shown "5." stores 5 again and moves the walk on to (1, 0).
    QTest::keyClick(box("Text11"), Qt::Key_Return);
    EXPECT_EQ(value(0, 0), 5);
    EXPECT_EQ(markedPoint(marker()), Point(1, 0));

    // A real click on the canvas near point (2, 1); an empty point shows an empty box.
    const QPoint pixel = canvas()->userToPixel({ 190, 110 }).toPoint();
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, pixel);
    EXPECT_EQ(box("Text9")->text(), QStringLiteral("2"));
    EXPECT_EQ(box("Text10")->text(), QStringLiteral("1"));
    EXPECT_TRUE(box("Text11")->text().isEmpty());
    EXPECT_EQ(markedPoint(marker()), Point(2, 1));
}

TEST_F(DoseEntryTest, EndOfStepChecksEveryPointAndAsks)
{
    setUpGrid(2, 2);
    enterAll({ QStringLiteral("3000"), QStringLiteral("1200.5"), QStringLiteral("4000") });
    typeAndEnter(box("Text11"), QString()); // the bottom-right point stays empty
    // Cleared so that only what Command3 shows is checked.
    dialogs->messages.clear();
    QTest::mouseClick(button("Command3"), Qt::LeftButton);
    ASSERT_EQ(
        dialogs->messageTexts(), std::vector<QString> { QStringLiteral("　未入力点があります !! X=1 Y=1") });
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);

    // (100, 100) picks point (1, 1), the one left empty.
    emit canvas()->mouseDown(Qt::LeftButton, QPointF(100, 100));
    typeAndEnter(box("Text11"), QStringLiteral("2500"));
    dialogs->messages.clear();
    dialogs->messageAnswers = { DialogAnswer::No };
    // Answering No to the question leaves the window in step ①; Command14 stays hidden.
    QTest::mouseClick(button("Command3"), Qt::LeftButton);
    ASSERT_EQ(dialogs->messageTexts(),
        std::vector<QString> { QStringLiteral("  線量(率)の入力値に間違いはありませんか？　") });
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::YesNo);
    EXPECT_FALSE(button("Command14")->isVisible());

    dialogs->messageAnswers = { DialogAnswer::Yes };
    QTest::mouseClick(button("Command3"), Qt::LeftButton);
    // The four values are 3000, 1200.5, 4000 and 2500, so the largest is 4000 and the smallest is
    // 1200.5.
    EXPECT_EQ(Survey().DoseMax.toDouble(), 4000);
    EXPECT_EQ(Survey().DoseMin.toDouble(), 1200.5);
    EXPECT_EQ(Survey().Window.EditTool.toInt(), -1);
    EXPECT_FALSE(box("Text11")->isEnabled());
    EXPECT_TRUE(box("Text9")->text().isEmpty());
    EXPECT_FALSE(marker().isVisible());
    for (const char *shown :
        { "Command14", "Command16", "Command18", "Text12", "Label36", "Picture3", "Picture4" })
        EXPECT_TRUE(control<QWidget>(*form, shown)->isVisible()) << shown;
    EXPECT_TRUE(button("Command20")->isEnabled());
    EXPECT_TRUE(button("Command14")->hasFocus());
}

TEST_F(DoseEntryTest, CorrectionRedrawsEveryLabelAndRestartsTheWalk)
{
    setUpGrid(2, 2);
    enterAll({ QStringLiteral("1"), QStringLiteral(""), QStringLiteral("7"), QStringLiteral("8.25") });
    // Cleared so that only what the correction draws is recorded.
    canvas()->clear();
    // Set to -1 so the test can show that Command9 puts it back to 0.
    Survey().Window.EditTool = -1;
    QTest::mouseClick(button("Command9"), Qt::LeftButton);
    // The redraw repeats the axis labels, then labels each point that holds a value. The empty (1,
    // 0) gets no label, and 8.25 rounds to "8.3".
    EXPECT_EQ(printedTexts(), (std::vector<QString> { "0", "X", "0", "Y", "1.", "7.", "8.3" }));
    // Labels are drawn over the canvas: nothing is erased (the grid crosses stay whole).
    for (const CanvasPrimitive &primitive : canvas()->primitives())
        EXPECT_NE(primitive.kind, CanvasPrimitiveKind::Box);
    EXPECT_EQ(box("Text9")->text(), QStringLiteral("0"));
    EXPECT_EQ(Survey().Window.EditTool.toInt(), 0);
    EXPECT_EQ(markedPoint(marker()), Point(0, 0));
    EXPECT_TRUE(marker().isVisible());
    EXPECT_TRUE(box("Text11")->hasFocus());
}

TEST_F(DoseEntryTest, FillCompletesTheGridAndLabelsTheFilledPoints)
{
    setUpGrid(3, 3);
    // Row by row: 1 100 3 / 10 _ 30 / 5 0 7. The empty centre becomes 20, the mean of its row
    // neighbours 10 and 30. That is neither the mean of its column neighbours 100 and 0 (50) nor
    // of all four (35).
    enterAll({ "1", "100", "3", "10", "", "30", "5", "0", "7" });
    dialogs->messages.clear();
    QTest::mouseClick(button("Command19"), Qt::LeftButton);
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(value(1, 1), 20);
    EXPECT_EQ(entered(1, 1), 20);
    const std::vector<QString> texts = printedTexts();
    // The fill relabels up to the last point, (2, 2), which holds 7.
    EXPECT_EQ(texts.back(), QStringLiteral("7."));
    EXPECT_NE(std::find(texts.begin(), texts.end(), QStringLiteral("20.")), texts.end());
    EXPECT_FALSE(marker().isVisible());
    EXPECT_TRUE(button("Command3")->hasFocus());
    // Answering No means only the question appears. Its YesNo style shows the end-of-step check
    // found no empty point.
    dialogs->messageAnswers = { DialogAnswer::No };
    QTest::mouseClick(button("Command3"), Qt::LeftButton);
    EXPECT_EQ(dialogs->messages.at(0).style, MessageStyle::YesNo); // no empty point left

    // Nothing missing: the button says so and changes nothing.
    const size_t drawn = canvas()->primitives().size();
    dialogs->messages.clear();
    QTest::mouseClick(button("Command19"), Qt::LeftButton);
    ASSERT_EQ(dialogs->messageTexts(), std::vector<QString> { QStringLiteral("未入力点はありません") });
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Ok);
    EXPECT_EQ(canvas()->primitives().size(), drawn);
}

TEST_F(DoseEntryTest, FillRefusesAMissingCorner)
{
    setUpGrid(2, 2);
    // The empty (0, 1) is at the grid's edge: it has only one neighbour in its row, (1, 1), and
    // one in its column, (0, 0). The fill refuses and leaves it unset.
    enterAll({ "1", "2", "", "4" });
    dialogs->messages.clear();
    QTest::mouseClick(button("Command19"), Qt::LeftButton);
    ASSERT_EQ(
        dialogs->messageTexts(), std::vector<QString> { QStringLiteral("補間に必要なデータが足りません") });
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
    EXPECT_EQ(value(0, 1), -1);
    EXPECT_EQ(entered(0, 1), -1);
}

TEST_F(DoseEntryTest, LongLabelsOnADenseGridKeepApartFromTheNextPoint)
{
    // On a 25 × 25 grid the points are close together, so a long label like 1234.6 would run into
    // the next point.
    setUpGrid(25, 25);
    enterAll({ "1234.6", "12.3" });
    std::vector<QString> fonts;
    // Only labels with a decimal point are kept, which leaves out the axis labels "0", "X" and
    // "Y".
    for (const CanvasPrimitive &p : canvas()->primitives())
        if (p.kind == CanvasPrimitiveKind::Text && p.text().contains(u'.'))
            fonts.push_back(p.detail->fontName);
    ASSERT_EQ(fonts.size(), 2u);
    EXPECT_EQ(fonts[1], canvas()->fontName()); // a short label keeps the canvas font
    // The short-label check above runs on every machine. Only the narrow-face checks need that
    // family installed.
    if (!QFontDatabase::hasFamily(QStringLiteral("Nimbus Sans Narrow")))
        GTEST_SKIP() << "no narrow face installed";
    EXPECT_EQ(fonts[0], QStringLiteral("Nimbus Sans Narrow"));
    EXPECT_EQ(canvas()->fontName(), QStringLiteral("メイリオ")); // restored afterwards
}

TEST_F(DoseEntryTest, AnEnteredPointErasesItsLabelAreaInWhiteAndIsMarkedBlack)
{
    setUpGrid(2, 2);
    auto *canvas = form->findChild<Canvas *>();
    ASSERT_NE(canvas, nullptr);
    // Cleared so that the one box and the one circle counted below can only come from this entry.
    canvas->clear(); // only what the entry draws remains recorded
    enterAll({ QStringLiteral("5") }); // point (0, 0)

    std::vector<CanvasPrimitive> boxes, circles;
    for (const CanvasPrimitive &primitive : canvas->primitives()) {
        if (primitive.kind == CanvasPrimitiveKind::Box)
            boxes.push_back(primitive);
        if (primitive.kind == CanvasPrimitiveKind::Circle)
            circles.push_back(primitive);
    }
    ASSERT_EQ(boxes.size(), 1u);
    // Point (0, 0)'s erase box runs from 15 units left of the point to 80 right, and from 18 to 80
    // in y. It is drawn in white, then the point gets a black circle.
    EXPECT_EQ(boxes[0].from, QPointF(-15, 18));
    EXPECT_EQ(boxes[0].to, QPointF(80, 80));
    EXPECT_EQ(boxes[0].color, QColor(255, 255, 255));
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].from, QPointF(0, 0));
    EXPECT_EQ(circles[0].color, QColor(0, 0, 0));
}

TEST_F(DoseEntryTest, AfterTheLastPointTheDoseBoxTakesNothingUntilAPointIsChosen)
{
    setUpGrid(3, 2);
    // Six values fill the 3 × 2 grid, so the walk ends and the dose box is disabled.
    enterAll({ "1", "2", "3", "4", "5", "6" });
    EXPECT_TRUE(box("Text11")->text().isEmpty());
    EXPECT_FALSE(box("Text11")->isEnabled());
    EXPECT_FALSE(marker().isVisible());

    // Chosen by a click: the box opens with the point's value, the walk goes on from there.
    emit canvas()->mouseDown(Qt::LeftButton, QPointF(100, 0));
    EXPECT_TRUE(box("Text11")->isEnabled());
    EXPECT_TRUE(box("Text11")->hasFocus());
    EXPECT_EQ(box("Text11")->text(), QStringLiteral("2."));
    typeAndEnter(box("Text11"), QStringLiteral("7"));
    EXPECT_EQ(value(1, 0), 7);
    // The walk goes on from the clicked point. The next four values go to (2, 0), (0, 1), (1, 1)
    // and (2, 1).
    EXPECT_EQ(markedPoint(marker()), Point(2, 0));
    enterAll({ "3", "4", "5", "6" });
    EXPECT_FALSE(box("Text11")->isEnabled());
    // Ending the walk again does not wrap round to (0, 0) and overwrite its 1.
    EXPECT_EQ(value(0, 0), 1); // the end of the walk wrote nothing over the first point

    // Chosen by index: Enter in the Y box opens the dose box.
    QTest::mouseClick(box("Text9"), Qt::LeftButton);
    typeAndEnter(box("Text9"), QStringLiteral("2"));
    typeAndEnter(box("Text10"), QStringLiteral("1"));
    EXPECT_TRUE(box("Text11")->isEnabled());
    EXPECT_TRUE(box("Text11")->hasFocus());
    EXPECT_EQ(markedPoint(marker()), Point(2, 1));
    EXPECT_TRUE(marker().isVisible());
    typeAndEnter(box("Text11"), QStringLiteral("8"));
    EXPECT_EQ(value(2, 1), 8);
    // (2, 1) is the last point, so the box closes again.
    EXPECT_FALSE(box("Text11")->isEnabled());

    // The fill ends the walk as well: no point is current afterwards.
    QTest::mouseClick(button("Command9"), Qt::LeftButton);
    EXPECT_TRUE(box("Text11")->isEnabled());
    emit canvas()->mouseDown(Qt::LeftButton, QPointF(100, 0));
    typeAndEnter(box("Text11"), QString());
    QTest::mouseClick(button("Command19"), Qt::LeftButton);
    // (1, 0) was emptied above. The fill puts back 2, the mean of its row neighbours 1 and 3.
    EXPECT_EQ(value(1, 0), 2);
    EXPECT_FALSE(box("Text11")->isEnabled());
    EXPECT_FALSE(marker().isVisible());
    EXPECT_TRUE(button("Command3")->hasFocus());
}

TEST_F(DoseEntryTest, EndOfStepNamesTheFirstMissingPointInWalkingOrder)
{
    setUpGrid(3, 3);
    // Row by row: 1 2 3 / 4 5 _ / 7 _ 9. Walking row by row reaches (2, 1) before (1, 2). Going
    // column by column would have named (1, 2) first.
    enterAll({ "1", "2", "3", "4", "5", "", "7", "", "9" }); // (2, 1) and (1, 2) empty
    dialogs->messages.clear();
    QTest::mouseClick(button("Command3"), Qt::LeftButton);
    ASSERT_EQ(
        dialogs->messageTexts(), std::vector<QString> { QStringLiteral("　未入力点があります !! X=2 Y=1") });
    EXPECT_FALSE(button("Command14")->isVisible());
}

TEST_F(DoseEntryTest, OkAgainAfterDosesWereEnteredAsksFirst)
{
    const QString question
        = QStringLiteral(" 線量(率)の表示が消えます（入力値は残ります）。よろしいですか？ ");
    setUpGrid(3, 2);
    // No dose yet: the set-up is repeated without a question.
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    // No dose entered yet, so Command1 asks nothing.
    EXPECT_TRUE(dialogs->messages.empty());

    enterAll({ "5", "6" });
    const size_t drawn = canvas()->primitives().size();
    dialogs->messageAnswers = { DialogAnswer::No };
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    ASSERT_EQ(dialogs->messageTexts(), std::vector<QString> { question });
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::YesNo);
    EXPECT_EQ(canvas()->primitives().size(), drawn); // the labels stay on the view
    // Answering No keeps the walk where it was. After 5 and 6 at (0, 0) and (1, 0), it is at (2,
    // 0).
    EXPECT_EQ(box("Text9")->text(), QStringLiteral("2"));

    dialogs->messageAnswers = { DialogAnswer::Yes };
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    // One question for the No and one for the Yes.
    EXPECT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(printedTexts(), (std::vector<QString> { "0", "X", "0", "Y" }));
    EXPECT_EQ(box("Text9")->text(), QStringLiteral("0"));
    EXPECT_EQ(entered(1, 0), 6);
}

// The dose box shows a point's value selected: a click keeps it, Enter keeps it exactly, and
// typing replaces it instead of adding to it.
TEST_F(DoseEntryTest, ShownValueIsKeptByAClickAndEnterAndReplacedByTyping)
{
    setUpGrid(3, 2);
    enterAll({ "1", "2", "3", "4", "23.99" });

    QTest::mouseClick(box("Text9"), Qt::LeftButton);
    typeAndEnter(box("Text9"), QStringLiteral("0"));
    typeAndEnter(box("Text10"), QStringLiteral("0"));
    EXPECT_EQ(box("Text11")->text(), QStringLiteral("1."));
    const size_t drawn = canvas()->primitives().size();
    QTest::mouseClick(box("Text11"), Qt::LeftButton);
    EXPECT_EQ(box("Text11")->text(), QStringLiteral("1."));
    QTest::keyClick(box("Text11"), Qt::Key_Return);
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(value(0, 0), 1);
    EXPECT_EQ(entered(0, 0), 1);
    EXPECT_EQ(canvas()->primitives().size(), drawn); // nothing erased, nothing drawn again
    EXPECT_EQ(markedPoint(marker()), Point(1, 0));

    // (1, 1) holds 23.99, shown "24.": Enter keeps 23.99, typing replaces it.
    QTest::mouseClick(box("Text9"), Qt::LeftButton);
    typeAndEnter(box("Text9"), QStringLiteral("1"));
    typeAndEnter(box("Text10"), QStringLiteral("1"));
    // 23.99 is labelled with one decimal, 24.0, and shown as "24.". The whole text is selected.
    EXPECT_EQ(box("Text11")->text(), QStringLiteral("24."));
    EXPECT_EQ(box("Text11")->selectedText(), QStringLiteral("24."));
    QTest::keyClick(box("Text11"), Qt::Key_Return);
    // Enter on the untouched text keeps the stored 23.99, not the rounded 24 that is shown.
    EXPECT_EQ(value(1, 1), 23.99);
    QTest::mouseClick(box("Text9"), Qt::LeftButton);
    typeAndEnter(box("Text9"), QStringLiteral("1"));
    typeAndEnter(box("Text10"), QStringLiteral("1"));
    // The typed 99 replaces the selected "24." instead of being added to it.
    QTest::keyClicks(box("Text11"), QStringLiteral("99"));
    QTest::keyClick(box("Text11"), Qt::Key_Return);
    EXPECT_EQ(value(1, 1), 99);
    EXPECT_TRUE(dialogs->messages.empty());

    // The walk moving on selects the next value too.
    QTest::mouseClick(box("Text9"), Qt::LeftButton);
    typeAndEnter(box("Text9"), QStringLiteral("0"));
    typeAndEnter(box("Text10"), QStringLiteral("1"));
    QTest::keyClicks(box("Text11"), QStringLiteral("5"));
    QTest::keyClick(box("Text11"), Qt::Key_Return);
    EXPECT_EQ(value(0, 1), 5);
    // After 5 at (0, 1) the walk moves to (1, 1), whose 99 is shown as "99." and selected.
    EXPECT_EQ(box("Text11")->selectedText(), QStringLiteral("99."));
}

// A value below 0.05 is shown with three significant digits on the canvas and in the dose box,
// not as "0.".
TEST_F(DoseEntryTest, SmallValuesAreShownWithThreeSignificantDigits)
{
    setUpGrid(2, 2);
    enterAll({ "0.00123" });
    // 0.00123 is below 0.05, so it is shown with three significant digits instead of rounding to
    // "0.".
    EXPECT_EQ(printedTexts().back(), QStringLiteral("0.00123"));
    emit canvas()->mouseDown(Qt::LeftButton, QPointF(0, 0));
    EXPECT_EQ(box("Text11")->text(), QStringLiteral("0.00123"));
    QTest::keyClick(box("Text11"), Qt::Key_Return);
    EXPECT_EQ(value(0, 0), 0.00123);
}

TEST_F(DoseEntryTest, PointsNotMeasuredAndBelowTheLimitAreStoredShownAndHandedOn)
{
    setUpGrid(2, 2);
    // A lone "-" marks the point as not measured. It is stored with value 0 and its own state.
    typeAndEnter(box("Text11"), QStringLiteral("-")); // (0, 0)
    // Set directly, the way an input method commits text, rather than typed key by key. The
    // full-width "＜" marks a value below the limit.
    box("Text11")->setText(QStringLiteral("＜0.1")); // (1, 0), as an input method gives it
    QTest::keyClick(box("Text11"), Qt::Key_Return);
    typeAndEnter(box("Text11"), QStringLiteral("3")); // (0, 1)
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(Survey().Measured.points[0][0], MeasuredPoint(0, PointState::NotMeasured));
    EXPECT_EQ(Survey().Measured.points[1][0], MeasuredPoint(0.1, PointState::BelowLimit));
    const std::vector<QString> labels = printedTexts();
    // The canvas labels are "未測定" and "< 0.1", with an ASCII sign and a space.
    for (const QString &label : { QStringLiteral("未測定"), QStringLiteral("< 0.1") })
        EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << label.toStdString();

    // Back on the point, the box shows its state, and Enter keeps it.
    emit canvas()->mouseDown(Qt::LeftButton, QPointF(100, 0));
    EXPECT_EQ(box("Text11")->text(), QStringLiteral("< 0.1"));
    QTest::keyClick(box("Text11"), Qt::Key_Return);
    EXPECT_EQ(Survey().Measured.points[1][0], MeasuredPoint(0.1, PointState::BelowLimit));

    // The end of the entry passes the point not measured and stops at the one not entered.
    form->Command3_Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, QStringLiteral("　未入力点があります !! X=1 Y=1"));
}
