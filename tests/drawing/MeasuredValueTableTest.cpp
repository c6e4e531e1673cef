// The page "測定値一覧": every value once, by X and Y index with the distances in cm, inside the
// sheet's margins at no smaller type than allowed, on more pages when one does not hold it.
#include "drawing/MeasuredValueTable.h"
#include "MonospaceMeasure.h"

#include <gtest/gtest.h>

#include <QMap>

#include <algorithm>
#include <functional>

namespace {

// A4 less a 10 mm margin on each side, in points: 10 mm is 28.35 points at 72 per inch, leaving
// 538.6 × 785.3.
const QRectF A4Inside(28.35, 28.35, 538.6, 785.3); // points

// Each value gets its running index i·ny+j appended, so all texts are distinct and the test can
// require each to appear exactly once. With value "" the texts are "0" to "624". Distances step by
// 50 cm, and each character is 6 wide at type height 10.
MeasuredValueTableRequest tableRequest(int nx, int ny, const QString &value, double smallestShare)
{
    MeasuredValueTableRequest request;
    request.pointsX = nx;
    request.pointsY = ny;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j)
            request.values.push_back(QStringLiteral("%1%2").arg(value).arg(i * ny + j));
    request.spacingCm = 50;
    request.area = A4Inside;
    request.measure = monospaceMeasure(10);
    request.smallestShare = smallestShare;
    return request;
}

TEST(MeasuredValueTableTest, EveryValueOnceUnderItsHeadingsInsideTheMargins)
{
    const struct {
        const char *name;
        MeasuredValueTableRequest request;
        std::size_t pages;
        bool shrunk;
    } cases[] = {
        { "2 × 2 at the full size", tableRequest(2, 2, "0.0", 0.6), 1, false },
        { "25 × 25 of short values: smaller type, one page", tableRequest(25, 25, "", 0.6), 1, true },
        { "25 × 25 of long values not allowed to shrink: three pages", tableRequest(25, 25, "1000", 1), 3,
            false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const MeasuredValueTableLayout table = layoutMeasuredValueTable(c.request);
        // The 25 × 25 case of seven-character values with smallestShare 1 cannot shrink, so it is
        // expected to spread over three pages.
        ASSERT_EQ(table.pages.size(), c.pages);
        EXPECT_EQ(table.share < 1, c.shrunk);
        EXPECT_GE(table.share, c.request.smallestShare);
        QMap<QString, int> seen;
        for (const MeasuredValueTablePage &page : table.pages) {
            ASSERT_FALSE(page.cells.empty());
            EXPECT_EQ(page.cells.front().text, MeasuredValueTableTitle);
            // Cells tile the page: none overlaps another, each holds its text at the type used.
            for (std::size_t i = 0; i < page.cells.size(); ++i) {
                const TableCell &cell = page.cells[i];
                EXPECT_TRUE(A4Inside.contains(cell.box)) << cell.text.toStdString();
                // The text's full-size width, scaled by the share used, must fit its cell, with
                // 1e-9 allowed for rounding of summed positions.
                EXPECT_LE(c.request.measure(cell.text).width() * table.share, cell.box.width() + 1e-9);
                for (std::size_t j = i + 1; j < page.cells.size(); ++j)
                    EXPECT_FALSE(boxesOverlap(cell.box, page.cells[j].box))
                        << cell.text.toStdString() << " / " << page.cells[j].text.toStdString();
                // Heading cells are left out, so seen counts only value cells.
                if (!cell.heading) {
                    ++seen[cell.text];
                }
            }
        }
        // Equal counts together with each value seen once rule out both a missing and a repeated
        // value.
        ASSERT_EQ(std::size_t(seen.size()), c.request.values.size());
        for (const QString &value : c.request.values)
            EXPECT_EQ(seen.value(value), 1) << value.toStdString();
    }
}

// Index 2, 1 gives the text "v5" (2·2+1). Its column heading is "X3" with distance 2·50 = 100, and
// its row heading is "Y2" with distance 1·50 = 50.
TEST(MeasuredValueTableTest, AValueStandsInItsColumnAndRowWithTheirDistances)
{
    // 3 × 2 points 50 cm apart: the value of X3 Y2 (index 2, 1) below "X3" and "100", beside
    // "Y2" and "50"; "cm" where the distances meet.
    const MeasuredValueTableRequest request = tableRequest(3, 2, "v", 1);
    const MeasuredValueTableLayout table = layoutMeasuredValueTable(request);
    ASSERT_EQ(table.pages.size(), 1u);
    const std::vector<TableCell> &cells = table.pages[0].cells;
    const auto cellOf = [&](const QString &text, const std::function<bool(const QRectF &)> &where) {
        return std::any_of(cells.begin(), cells.end(),
            [&](const TableCell &cell) { return cell.text == text && where(cell.box); });
    };
    const auto value = std::find_if(
        cells.begin(), cells.end(), [](const TableCell &cell) { return cell.text == QStringLiteral("v5"); });
    ASSERT_NE(value, cells.end()); // i * pointsY + j = 2 * 2 + 1
    // A column heading shares the value's left edge and lies above it.
    const auto inColumn
        = [&](const QRectF &box) { return box.left() == value->box.left() && box.top() < value->box.top(); };
    // A row heading shares the value's top edge and lies left of it.
    const auto inRow
        = [&](const QRectF &box) { return box.top() == value->box.top() && box.left() < value->box.left(); };
    EXPECT_TRUE(cellOf(QStringLiteral("X3"), inColumn));
    EXPECT_TRUE(cellOf(QStringLiteral("100"), inColumn));
    EXPECT_TRUE(cellOf(QStringLiteral("Y2"), inRow));
    EXPECT_TRUE(cellOf(QStringLiteral("50"), inRow));
    // The unit cell lies wholly above and left of the value, where the two heading bands meet.
    const auto corner = [&](const QRectF &box) {
        return box.right() <= value->box.left() && box.bottom() <= value->box.top();
    };
    EXPECT_TRUE(cellOf(QStringLiteral("cm"), corner));
}

} // namespace
