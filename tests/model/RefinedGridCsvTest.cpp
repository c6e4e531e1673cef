// The tenfold refined grid as a CSV file: headings, four significant digits, measured values at
// the measured points, empty cells where every mesh cell around a point is masked.
#include "model/RefinedGridCsv.h"
#include "model/GridCsv.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

namespace {

// A 3 × 3 survey, 50 cm apart: the refined grid is 21 × 21; refined value (i, j) = 1.234567 ·
// (i + 21 j + 1), so that every cell says where it came from.
struct ThreeByThree {
    std::vector<double> cells = std::vector<double>(21 * 21);
    ValueGrid measured { 3, 3 };

    ThreeByThree()
    {
        for (int j = 0; j < 21; ++j)
            for (int i = 0; i < 21; ++i)
                cells[std::size_t(j * 21 + i)] = 1.234567 * (i + 21 * j + 1);
        for (int p = 0; p < 3; ++p)
            for (int q = 0; q < 3; ++q)
                measured.at(p, q) = 1000 * (p + 1) + q;
        measured.at(2, 2) = ValueGrid::Missing; // no measured value: the refined one is written
    }
    ConstGridView view() const { return ConstGridView(cells.data(), { 21, 21 }, 1, 21); }

    // The file's cells, row by row, after checking its byte order mark and line ends.
    std::vector<QStringList> written(const CellMask &mask) const
    {
        const QByteArray file = RefinedGridCsv::write(view(), measured, 50, mask);
        EXPECT_TRUE(file.startsWith("\xEF\xBB\xBF"));
        EXPECT_TRUE(file.endsWith("\r\n"));
        std::vector<QStringList> rows;
        for (const QString &line :
            QString::fromUtf8(file.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            rows.push_back(line.split(QLatin1Char(',')));
        return rows;
    }
};

} // namespace

TEST(RefinedGridCsvTest, HeadingsInCentimetresAndFourSignificantDigits)
{
    const ThreeByThree grid;
    const std::vector<QStringList> rows = grid.written(CellMask());
    ASSERT_EQ(rows.size(), 22u);
    QStringList heading { QStringLiteral("Y\\X") };
    for (int i = 0; i <= 20; ++i)
        heading << QString::number(5 * i);
    EXPECT_EQ(rows[0], heading);
    for (int j = 0; j <= 20; ++j) {
        ASSERT_EQ(rows[std::size_t(j + 1)].size(), 22) << "row " << j;
        EXPECT_EQ(rows[std::size_t(j + 1)][0], QString::number(5 * j));
    }
    const struct {
        int i, j;
        const char *text;
    } cells[] = {
        { 1, 0, "2.469" }, // 2.469134
        { 7, 0, "9.877" }, // 9.876536
        { 3, 4, "108.6" }, // 108.6419
        { 17, 3, "100" }, // 99.999927: no trailing zeros or point
        { 0, 0, "1000" }, // measured points carry their measured values
        { 10, 0, "2000" }, { 20, 10, "3001" },
        { 20, 20, "544.4" }, // a point without a measured value: the refined value
    };
    for (const auto &cell : cells)
        EXPECT_EQ(rows[std::size_t(cell.j + 1)][cell.i + 1], QLatin1String(cell.text))
            << cell.i << ", " << cell.j;
}

// Mesh cell (0, 0) masked: its inside and its outer border are empty; its borders with the cells
// that are drawn keep their values.
TEST(RefinedGridCsvTest, PointsOnlyInMaskedCellsAreEmpty)
{
    const ThreeByThree grid;
    CellMask mask(2, 2);
    mask.setMasked(0, 0);
    const std::vector<QStringList> rows = grid.written(mask);
    const auto cell = [&rows](int i, int j) { return rows[std::size_t(j + 1)][i + 1]; };
    for (const auto &[i, j] : { std::pair { 0, 0 }, { 5, 5 }, { 9, 9 }, { 0, 9 }, { 9, 0 }, { 5, 0 } })
        EXPECT_EQ(cell(i, j), QString()) << i << ", " << j;
    EXPECT_EQ(cell(10, 5), QStringLiteral("143.2")); // beside cell (1, 0)
    EXPECT_EQ(cell(5, 10), QStringLiteral("266.7")); // beside cell (0, 1)
    EXPECT_EQ(cell(10, 10), QStringLiteral("2001")); // a measured point of drawn cells
    EXPECT_EQ(cell(11, 1), QStringLiteral("40.74"));
    // A grid whose every cell is masked keeps only its headings.
    mask.masked.assign(4, true);
    const std::vector<QStringList> none = grid.written(mask);
    EXPECT_EQ(none[0].size(), 22);
    for (std::size_t j = 1; j < none.size(); ++j)
        EXPECT_EQ(none[j].mid(1).join(QString()), QString()) << "row " << j;
}
