// CSV grids of point values: encodings, separators, headers recognised by not being numbers,
// values read as typed values are, and the exported file read back.
#include "model/GridCsv.h"
#include "model/GridSurvey.h"
#include "model/GridText.h"
#include "model/RoomPlan.h"
#include "model/ShiftJis.h"
#include "model/SurveyRecord.h"

#include <gtest/gtest.h>

#include <QRectF>

#include <vector>

namespace {

// The mark that starts UTF-8 content; the export test below expects the file to begin with it and
// compares everything after its three bytes.
const QByteArray Utf8Mark("\xEF\xBB\xBF");

// Gives the literal's bytes as the source holds them, with no mark added, so the parser has to
// tell the encoding from the content alone.
QByteArray utf8(const char *text)
{
    return QByteArray(text);
}

// Turns UTF-8 text into Shift-JIS bytes; the encoder's result is dereferenced without a check, so
// every case text must be encodable.
QByteArray shiftJis(const char *text)
{
    return *ShiftJis::encode(QString::fromUtf8(text));
}

// One readable file: `columns` and `rows` count value cells only, after any heading row or column
// has been taken off.
struct ReadCase {
    const char *name;
    QByteArray content;
    int columns, rows;
    std::vector<double> values; // x fastest; −1 for an empty cell
};

TEST(GridCsvTest, ReadsEncodingsSeparatorsAndHeaders)
{
    // Non-numeric first cells make headings: under "Y＼X,0cm,50cm", row 1 and column 1 are dropped,
    // leaving 2 x 2 values. A short row is padded from the widest row: "4,5" under a 3-cell first
    // row reads as 4, 5, −1. A first row and column that are all numbers stay values.
    const ReadCase cases[] = {
        { "plain commas, CR LF", utf8("1,2,3\r\n4,5,6\r\n"), 3, 2, { 1, 2, 3, 4, 5, 6 } },
        { "semicolons", utf8("1;2\n3;4\n"), 2, 2, { 1, 2, 3, 4 } },
        { "tabs", utf8("1\t2\n3\t4"), 2, 2, { 1, 2, 3, 4 } },
        { "UTF-8 with mark, header row and column", Utf8Mark + utf8("Y＼X,0cm,50cm\n0cm,1.5,2\n50cm,3,4\n"),
            2, 2, { 1.5, 2, 3, 4 } },
        { "UTF-8 without mark, labels of the columns only", utf8("点1,点2\n10,20\n30,40\n"), 2, 2,
            { 10, 20, 30, 40 } },
        { "Shift-JIS, labels of the rows only", shiftJis("１行目,1,2\n２行目,3,4\n"), 2, 2, { 1, 2, 3, 4 } },
        { "full-width digits and grouped thousands in quotes", utf8("１２,\"1,234\"\n0.5,６\n"), 2, 2,
            { 12, 1234, 0.5, 6 } },
        { "empty cells and a short row are points without a value", utf8("1,,3\n4,5\n"), 3, 2,
            { 1, -1, 3, 4, 5, -1 } },
        { "numeric coordinates under a corner caption", utf8("Y＼X,0,50\n0,1,2\n50,3,4\n"), 2, 2,
            { 1, 2, 3, 4 } },
        { "numeric first row and column are values", utf8("0,50\n100,7\n"), 2, 2, { 0, 50, 100, 7 } },
    };
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(c.name);
        // No spacing is passed, so only text can mark a heading here.
        const GridCsvReading reading = GridCsv::parse(c.content);
        // ASSERT ends this case on failure, so the grid of a failed reading is never compared; the
        // reader's error text is printed.
        ASSERT_TRUE(reading.ok()) << reading.error.toStdString();
        EXPECT_EQ(reading.grid.columns, c.columns);
        EXPECT_EQ(reading.grid.rows, c.rows);
        // Values are compared exactly, with x varying fastest.
        EXPECT_EQ(reading.grid.values, c.values);
    }
}

TEST(GridCsvTest, RefusedValueIsNamedByItsLineAndColumn)
{
    const struct {
        const char *name;
        QByteArray content;
        QString error;
    } cases[] = {
        { "text in a value cell, after a header row", utf8("X,Y,Z\n1,2,3\n4,abc,6\n"),
            QStringLiteral("3 行目 2 列目：入力値が不正です！") },
        { "negative value, after a header column", utf8("a,1,2\nb,3,-4\n"),
            QStringLiteral("2 行目 3 列目：入力値が不正です！") },
        { "too large for the engine's grid", utf8("1,2\n3,1000000\n"),
            QStringLiteral("2 行目 2 列目：値が大きすぎます。より大きな単位に変えて入力して下さい") },
        { "nothing but a header", utf8("X,Y\n"), QStringLiteral("値がありません") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const GridCsvReading reading = GridCsv::parse(c.content);
        EXPECT_EQ(reading.error, c.error);
        // A refused file must leave no partial grid behind.
        EXPECT_TRUE(reading.grid.isEmpty());
    }
}

TEST(GridCsvTest, ShapeBeyondTheLargestGridOrUnreadableBytesAreRefusedNamingTheirPlace)
{
    // A 1 followed by 24 commas gives 25 cells, the widest grid allowed, with only the first cell
    // holding a value.
    const QByteArray row = QByteArray(24, ',').prepend('1') + "\n"; // 25 cells, one value
    const struct {
        const char *name;
        QByteArray content;
        QString error;
    } cases[] = {
        // Blank lines before the block are no rows; the comma line must not size a grid.
        { "a line of commas after thousands of blank lines", QByteArray(2000, '\n') + QByteArray(3000, ','),
            QStringLiteral("2001 行目：列が多すぎます (見出しを除き 25 まで)") },
        { "27 rows", row.repeated(27), QStringLiteral("27 行目：行が多すぎます (見出しを除き 25 まで)") },
        { "blank lines inside the block count as rows", row.repeated(20) + QByteArray(6, '\n') + row,
            QStringLiteral("27 行目：行が多すぎます (見出しを除き 25 まで)") },
        { "a Shift-JIS byte pair that is no character", QByteArray("1,2\n3,\x81\x20\n"),
            QStringLiteral("2 行目 2 列目：文字コード (Shift-JIS) として読めない文字があります") },
        { "a broken sequence after a UTF-8 mark", Utf8Mark + "1,2\n3,4\n5\t\xC3(\n",
            QStringLiteral("3 行目 2 列目：文字コード (UTF-8) として読めない文字があります") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const GridCsvReading reading = GridCsv::parse(c.content);
        EXPECT_EQ(reading.error, c.error);
        EXPECT_TRUE(reading.grid.isEmpty());
    }

    // The largest grid with its headers and trailing blank lines still reads.
    QByteArray largest = QByteArray("Y＼X") + QByteArray(",d").repeated(25) + "\n";
    // One heading row and 25 lines that each start with a heading cell make 26 x 26 cells in the
    // file. Once the headings are taken off, that is exactly the 25 x 25 limit.
    for (int y = 0; y < 25; ++y)
        largest += "h" + QByteArray(",1").repeated(25) + "\n";
    // The 500 trailing blank lines come after the block, so unlike blank lines inside it, they
    // must not count as rows.
    const GridCsvReading reading = GridCsv::parse(largest + QByteArray(500, '\n'));
    ASSERT_TRUE(reading.ok()) << reading.error.toStdString();
    EXPECT_EQ(reading.grid.columns, 25);
    EXPECT_EQ(reading.grid.rows, 25);
}

// A row or column of the distances 0, s, 2s, … for the spacing given heads the grid, and the
// reading says which; numbers that do not follow the spacing stay values.
TEST(GridCsvTest, DistancesOfTheSpacingAreHeadingsAndSaidToBe)
{
    const struct {
        const char *name;
        QByteArray content;
        double spacing;
        std::vector<double> values; // 3 x 2 or 2 x 2, x fastest
        QString headings;
    } cases[] = {
        { "a row of distances", utf8("0,50,100\n1,2,3\n4,5,6\n"), 50, { 1, 2, 3, 4, 5, 6 },
            QStringLiteral("1 行目を見出しとして読みました") },
        { "a row and a column under an empty corner", utf8("\n,0,50,100\n0,1,2,3\n50,4,5,6\n"), 50,
            { 1, 2, 3, 4, 5, 6 }, QStringLiteral("2 行目と 1 列目を見出しとして読みました") },
        { "a column of distances", utf8("0,1,2\n75,4,5\n"), 75, { 1, 2, 4, 5 },
            QStringLiteral("1 列目を見出しとして読みました") },
        { "numbers of another spacing are values", utf8("0,50,100\n1,2,3\n"), 25, { 0, 50, 100, 1, 2, 3 },
            QString() },
        { "spacing not known", utf8("0,50,100\n1,2,3\n"), 0, { 0, 50, 100, 1, 2, 3 }, QString() },
        { "text headings are said too", utf8("Y＼X,0cm,50cm\n0cm,1,2\n50cm,4,5\n"), 0, { 1, 2, 4, 5 },
            QStringLiteral("1 行目と 1 列目を見出しとして読みました") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A spacing of 0 stands for an unknown spacing, so numeric headings cannot be recognised
        // and only text headings count.
        const GridCsvReading reading = GridCsv::parse(c.content, c.spacing);
        ASSERT_TRUE(reading.ok()) << reading.error.toStdString();
        EXPECT_EQ(reading.grid.values, c.values);
        EXPECT_EQ(reading.headings(), c.headings);
    }
}

TEST(GridCsvTest, ExportedFileHasMarkAndHeadersAndReadsBackExactly)
{
    // 3 columns by 2 rows, filled x fastest.
    ValueGrid grid(3, 2);
    // −1 is a point without a value and must come out as an empty field (the trailing comma after
    // 12.34). 999999.999 stays below the 1000000 that reading refuses as too large.
    grid.values = { 0.1, 12.34, -1, 999999.999, 0, 100000 };
    // With spacing 50, the headings are the distances 0cm, 50cm and 100cm across and 0cm and 50cm
    // down.
    const QByteArray file = GridCsv::write(grid, 50);
    EXPECT_TRUE(file.startsWith(Utf8Mark));
    // Lines end in CR LF, and values are written in their shortest form ("0.1", "100000").
    EXPECT_EQ(file.mid(3),
        QStringLiteral("Y＼X,0cm,50cm,100cm\r\n0cm,0.1,12.34,\r\n50cm,999999.999,0,100000\r\n").toUtf8());
    const GridCsvReading back = GridCsv::parse(file);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.grid.values, grid.values);
    EXPECT_EQ(back.cellPlace(2, 1), QStringLiteral("3 行目 4 列目"));
}

TEST(GridTextTest, BlankLineInsideABlockIsARowOfOneEmptyCell)
{
    const std::vector<GridText::Row> rows = GridText::split(QStringLiteral("\n1\n\n3\n\n"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].cells, QStringList { QString() });
    EXPECT_EQ(rows[2].line, 4);
}

// The room and the table are drawn wherever they stand; a survey made from a grid has neither,
// so neither may stand on the map.
TEST(GridSurveyTest, NoRoomOrTableStandsOnTheMapOfAGrid)
{
    // The test works on the record that `Survey()` returns, and the fill below overwrites its
    // survey fields.
    SurveyRecord &record = Survey();
    ValueGrid grid(3, 2);
    grid.values = { 1, 2, 3, 4, 5, 6 };
    fillSurveyFromGrid(record, grid, 50, QStringLiteral("μSv/h"));
    for (const PlanElement element : { PlanElement::Room, PlanElement::Table }) {
        // The plan entry holds pointers to the record members that store the element's box, so
        // `record.*box.left` reads that element's own field.
        const PlanBoxFields &box = planEntry(element).box;
        const QRectF shown(QPointF((record.*box.left).toDouble(), (record.*box.top).toDouble()),
            QSizeF((record.*box.width).toDouble(), (record.*box.height).toDouble()));
        const QRectF map(QPointF(record.CanvasScaleLeft.toDouble(), record.CanvasScaleTop.toDouble()),
            QSizeF(record.CanvasScaleWidth.toDouble(), record.CanvasScaleHeight.toDouble()));
        // The box must be empty, and its corner must not fall on the map; `int(element)` names the
        // element that failed.
        EXPECT_TRUE(shown.isEmpty() && !map.contains(shown.topLeft())) << int(element);
    }
}

} // namespace
