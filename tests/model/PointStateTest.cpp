// Points not measured and readings below the detection limit: how they are typed, carried by CSV,
// kept in the survey's files after their last line, and given to the engine.
#include "FileTestSupport.h"

#include "model/EngineFill.h"
#include "model/EngineInputFile.h"
#include "model/GridCsv.h"
#include "model/PointValue.h"
#include "model/ProvisionalFile.h"
#include "model/SurveyDataFile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>

namespace {

using namespace filetest;
using Status = PointValueReading::Status;

// Several spellings of "not measured" are accepted, and full-width "<" and digits are read like
// their ASCII forms. A below-limit reading keeps the limit as its value. A limit of zero, a
// missing or non-numeric limit, and "--" are Invalid, with value -1. A limit that is too big gets
// its own TooLarge status.
TEST(PointStateTest, TypedMarksReadAsTheirStatesAndTheShownTextsReadBack)
{
    const struct {
        const char *typed;
        Status status;
        double value;
    } cases[] = {
        { "-", Status::NotMeasured, 0 },
        { "未測定", Status::NotMeasured, 0 },
        { "NA", Status::NotMeasured, 0 },
        { " n/a ", Status::NotMeasured, 0 },
        { "<0.1", Status::BelowLimit, 0.1 },
        { "＜0.1", Status::BelowLimit, 0.1 },
        { "< 0.1", Status::BelowLimit, 0.1 },
        { "<０.５", Status::BelowLimit, 0.5 },
        { "0", Status::Value, 0 }, // a measured 0 stays a measured value
        { "<0", Status::Invalid, -1 },
        { "<", Status::Invalid, -1 },
        { "<-1", Status::Invalid, -1 },
        { "<abc", Status::Invalid, -1 },
        { "--", Status::Invalid, -1 },
        { "<2000000", Status::TooLarge, -1 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const PointValueReading reading = readPointValue(QString::fromUtf8(c.typed));
        EXPECT_EQ(reading.status, c.status);
        EXPECT_EQ(reading.value, c.value);
        // Only accepted readings give a point, so the round trips below run only for them.
        if (!reading.accepted())
            continue;
        // What the dose box, the table and the CSV show reads back as the same point.
        const MeasuredPoint point = reading.point();
        // The dose box text and the CSV cell text may differ, but each one must read back as the
        // same point and state.
        EXPECT_EQ(readPointValue(pointEntryText(point)).point(), point);
        EXPECT_EQ(readPointValue(GridCsv::pointText(point)).point(), point);
    }
    // The entry text for a below-limit point puts a blank after "<"; the table above shows that
    // the reader accepts both forms.
    EXPECT_EQ(pointEntryText(MeasuredPoint(0.1, PointState::BelowLimit)), QStringLiteral("< 0.1"));
    EXPECT_EQ(pointEntryText(MeasuredPoint(0, PointState::NotMeasured)), QStringLiteral("未測定"));
}

TEST(PointStateTest, CsvEmptyCellBetweenSeparatorsIsNotMeasuredAndStatesWriteBack)
{
    // points is indexed [x][y], so points[1][0] is the empty second cell of the first row. The
    // short last row leaves its third point NotEntered rather than NotMeasured.
    const GridCsvReading reading = GridCsv::parse("1,,3\n-,<0.1,5\n7,8\n");
    ASSERT_TRUE(reading.ok()) << reading.error.toStdString();
    const MeasuredGrid &points = reading.points;
    EXPECT_EQ(points.points[1][0].state, PointState::NotMeasured);
    EXPECT_EQ(points.points[0][1].state, PointState::NotMeasured);
    EXPECT_EQ(points.points[1][1], MeasuredPoint(0.1, PointState::BelowLimit));
    EXPECT_EQ(points.points[2][2].state, PointState::NotEntered); // missing at the end of a short row
    // In the flat row-by-row values, not measured and not entered both become -1, while a
    // below-limit point carries its limit of 0.1.
    EXPECT_EQ(reading.grid.values, (std::vector<double> { 1, -1, 3, -1, 0.1, 5, 7, 8, -1 }));

    const QByteArray file = GridCsv::write(points, 50);
    // Each row starts with its distance, the row index times the spacing of 50 (0cm, 50cm, 100cm).
    // Not measured is written as "-", not entered as an empty cell, and lines end in CRLF.
    EXPECT_TRUE(file.contains("0cm,1,-,3\r\n50cm,-,<0.1,5\r\n100cm,7,8,\r\n")) << file.toStdString();
    const GridCsvReading back = GridCsv::parse(file);
    ASSERT_TRUE(back.ok());
    // Only the first two rows are compared after the write and parse.
    for (int p = 0; p < 3; ++p)
        for (int q = 0; q < 2; ++q)
            EXPECT_EQ(back.points.points[p][q], points.points[p][q]) << p << "," << q;
}

// Each test gets its own temporary directory, and path names files inside it.
class PointStateFileTest : public ::testing::Test {
protected:
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

TEST_F(PointStateFileTest, SurveyFileKeepsTheStatesAfterItsLastLineAndIsUnchangedWithoutThem)
{
    const QString sample = QStringLiteral(KELVO_SAMPLES_DIR "/sample_fluoroscopy_room.kvd");
    auto record = freshRecord();
    ASSERT_TRUE(SurveyDataFile::read(*record, sample).ok());
    ASSERT_TRUE(SurveyDataFile::write(*record, path("plain.kvd")).ok());
    const QByteArray plain = fileBytes(path("plain.kvd"));
    // Reading the sample and writing it again must give the same bytes before any state is set.
    EXPECT_EQ(plain, fileBytes(sample));

    // One point not measured (its dose row holds 0), one read below the limit, one filled.
    const int pointsX = record->PointCountX.toInt();
    // MeasuredDose is indexed [x+1][y+1], so point (1,0) is dose row [2][1] and point (2,1) is
    // [3][2].
    record->MeasuredDose[2][1] = 0.0;
    record->Measured.points[1][0] = MeasuredPoint(0, PointState::NotMeasured);
    record->MeasuredDose[3][2] = 0.05;
    record->Measured.points[2][1] = MeasuredPoint(0.05, PointState::BelowLimit);
    record->Measured.points[0][2].state = PointState::Filled;
    ASSERT_TRUE(SurveyDataFile::write(*record, path("states.kvd")).ok());
    const QByteArray states = fileBytes(path("states.kvd"));
    const QList<QByteArray> plainLines = linesOf(plain);
    const QList<QByteArray> lines = linesOf(states);
    // 12 extra lines: the caption, a version, a count of 3, then x, y and state for each point,
    // row by row. Here those are (1,0) not measured as 1, (2,1) below limit as 2, and (0,2) filled
    // as 3.
    ASSERT_EQ(lines.size(), plainLines.size() + 12);
    EXPECT_EQ(lines.mid(plainLines.size()),
        linesOf(shiftJisLines({ QStringLiteral("[測定点の状態]"), " 1 ", " 3 ", " 1 ", " 0 ", " 1 ", " 2 ",
            " 1 ", " 2 ", " 0 ", " 2 ", " 3 " })));
    // Only the two changed dose rows differ before the section.
    int changedLines = 0;
    for (qsizetype k = 0; k < plainLines.size(); ++k)
        changedLines += lines[k] != plainLines[k] ? 1 : 0;
    // The filled state changes only the section, so just the two dose rows set above differ.
    EXPECT_EQ(changedLines, 2);

    auto loaded = freshRecord();
    const FileResult read = SurveyDataFile::read(*loaded, path("states.kvd"));
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(loaded->Measured.points[1][0], MeasuredPoint(0, PointState::NotMeasured));
    EXPECT_EQ(loaded->Measured.points[2][1].state, PointState::BelowLimit);
    EXPECT_EQ(loaded->Measured.points[0][2].state, PointState::Filled);
    // A point not listed in the section reads back as Measured.
    EXPECT_EQ(loaded->Measured.points[pointsX - 1][0].state, PointState::Measured);
    // The range is of the readings: the 0 of the point not measured is not its minimum.
    EXPECT_DOUBLE_EQ(loaded->DoseMin.toDouble(), 0.05);
    ASSERT_TRUE(SurveyDataFile::write(*loaded, path("again.kvd")).ok());
    EXPECT_EQ(fileBytes(path("again.kvd")), states);

    // A survey opened afterwards without states has none left of this one.
    ASSERT_TRUE(SurveyDataFile::read(*loaded, sample).ok());
    EXPECT_EQ(loaded->Measured.points[1][0].state, PointState::Measured);
}

TEST_F(PointStateFileTest, ProvisionalFileKeepsTheStatesAndRefusesABrokenSection)
{
    auto record = freshRecord();
    fillTwoByTwo(*record, QStringLiteral("途中"));
    enterEveryPoint(*record, 3, 2, 2.5);
    record->Measured.points[1][0] = MeasuredPoint(0, PointState::NotMeasured);
    record->Measured.points[2][1] = MeasuredPoint(0.1, PointState::BelowLimit);
    // The not-entered point is not listed in the section: only two points follow, which is why the
    // section starts 9 lines from the end.
    record->Measured.points[0][1] = MeasuredPoint(); // not entered yet
    ASSERT_TRUE(ProvisionalFile::write(*record, QStringLiteral("途中"), path("with.temp")).ok());
    auto loaded = freshRecord();
    const FileResult read = ProvisionalFile::read(*loaded, path("with.temp"));
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    for (int p = 0; p < 3; ++p)
        for (int q = 0; q < 2; ++q)
            EXPECT_EQ(loaded->Measured.points[p][q], record->Measured.points[p][q]) << p << "," << q;

    const QList<QByteArray> lines = linesOf(fileBytes(path("with.temp")));
    const qsizetype section = lines.size() - 9; // caption, version, count, two points of three lines
    ASSERT_EQ(lines[section], linesOf(shiftJisLines({ QStringLiteral("[測定点の状態]") })).front());
    const struct {
        const char *name;
        qsizetype line;
        QByteArray text;
    } cases[] = {
        { "an X index beyond the grid", section + 3, " 3 " },
        { "a Y index beyond the grid", section + 4, " 2 " },
        { "an unknown state", section + 5, " 4 " },
        { "more points than listed", section + 2, " 3 " },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QList<QByteArray> changed = lines;
        changed[c.line] = c.text;
        auto broken = freshRecord();
        // Parsing from bytes tests the same checks without writing a file.
        EXPECT_FALSE(ProvisionalFile::parse(*broken, joined(changed)).ok());
    }
}

TEST(EngineFillTest, PointsNotMeasuredTakeTheLogMeanOfTheirNeighboursAndStayWithinThem)
{
    // 4 × 3 points: a hole of two points inside, one on the edge.
    MeasuredGrid grid;
    grid.clear(4, 3);
    // values[p][q] with p the column and q the row; the zeros at the holes are replaced by the
    // fill.
    const double values[4][3] = { { 1, 4, 16 }, { 2, 0, 8 }, { 4, 0, 2 }, { 8, 0.5, 0 } };
    for (int p = 0; p < 4; ++p)
        for (int q = 0; q < 3; ++q)
            grid.points[p][q] = MeasuredPoint(values[p][q]);
    // (3,2) is the last column and last row, a corner with neighbours 2 and 0.5, so its log mean
    // gives the square root of 1, that is 1. The two inner holes depend on each other. In base-2
    // logs a = (2 + b + 1 + 3)/4 and b = (a − 1 + 2 + 1)/4, so a = 26/15 and b = 14/15, about 3.3
    // and 1.9.
    for (const auto &[p, q] : { std::pair { 1, 1 }, { 2, 1 }, { 3, 2 } })
        grid.points[p][q] = MeasuredPoint(0, PointState::NotMeasured);

    const MeasuredGrid filled = EngineFill::forEngine(grid);
    // Each filled logarithm is the mean of its neighbours' (the discrete Laplace equation).
    const auto logAt = [&filled](int p, int q) { return std::log(filled.value(p, q)); };
    EXPECT_NEAR(logAt(1, 1), (logAt(0, 1) + logAt(2, 1) + logAt(1, 0) + logAt(1, 2)) / 4, 1e-9);
    EXPECT_NEAR(logAt(2, 1), (logAt(1, 1) + logAt(3, 1) + logAt(2, 0) + logAt(2, 2)) / 4, 1e-9);
    EXPECT_NEAR(logAt(3, 2), (logAt(2, 2) + logAt(3, 1)) / 2, 1e-9); // a corner: its two neighbours
    for (const auto &[p, q] : { std::pair { 1, 1 }, { 2, 1 }, { 3, 2 } }) {
        // Each fill lies between the smallest and largest measured values, 0.5 and 16, because
        // every log is a mean of neighbours.
        EXPECT_GE(filled.value(p, q), 0.5);
        EXPECT_LE(filled.value(p, q), 16);
        // The fill changes values only; the copy still marks these points NotMeasured.
        EXPECT_EQ(filled.points[p][q].state, PointState::NotMeasured);
    }
    EXPECT_EQ(filled.value(0, 2), 16); // the measured points stay

    // "B2F.dat" carries the fill; a grid without such points is written as before.
    QTemporaryDir dir;
    // The unfilled grid is written, and the writer applies the fill itself. The 0.001 tolerance
    // covers the three decimals the file keeps.
    ASSERT_TRUE(
        EngineInputFile::write(grid, EngineInputFile::Counts::ForOpenedSurvey, dir.filePath("B2F.dat")).ok());
    MeasuredGrid back;
    ASSERT_TRUE(EngineInputFile::read(dir.filePath("B2F.dat"), back).ok());
    EXPECT_NEAR(back.value(1, 1), filled.value(1, 1), 0.001);
    MeasuredGrid plain = grid;
    plain.points[1][1] = plain.points[2][1] = plain.points[3][2] = MeasuredPoint(1.0);
    // With no point left not measured, forEngine returns every point as it was.
    const MeasuredGrid same = EngineFill::forEngine(plain);
    for (int p = 0; p < 4; ++p)
        for (int q = 0; q < 3; ++q)
            EXPECT_EQ(same.points[p][q], plain.points[p][q]);
}

} // namespace
