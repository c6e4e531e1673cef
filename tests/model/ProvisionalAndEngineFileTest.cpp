/*
 * Checks the provisional file written in the middle of point entry and the engine input file. The
 * tests cover their exact byte layout, what reads back into a fresh record, and the refusal of
 * point counts the writers will not take. Each test writes into its own temporary directory
 * through the fixture's path.
 */
#include "FileTestSupport.h"

#include "model/EngineInputFile.h"
#include "model/ProvisionalFile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using namespace filetest;

class ProvisionalAndEngineFileTest : public ::testing::Test {
protected:
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

// The input window's state of a 5 × 4 grid, point (1, 2) not entered.
void fillFiveByFourInput(SurveyRecord &r)
{
    r.PointCountX = 5.0;
    r.PointCountY = 4.0;
    r.MeshSpacingCm = 50;
    r.Measured.clear(5, 4);
    for (int p = 0; p <= 4; ++p)
        for (int q = 0; q <= 3; ++q)
            if (!(p == 1 && q == 2))
                r.Measured.points[p][q] = 10 * p + q + 0.25;
    r.RoomName = QStringLiteral("透視室, 第２");
    r.ExposureMode = QStringLiteral("撮影モード");
    r.DoseUnit = QStringLiteral("μGy");
    r.SourceX = -1000;
    r.SourceY = -1000;
    r.Note1Text = QStringLiteral("入口");
    recordGridSetUp(r, 4, 3);
    // The ratios have more digits than the file keeps, and read back as 2.534.
    r.CanvasRatioA = 3.4285714;
    r.CanvasRatioB = 2.5337837;
}

TEST_F(ProvisionalAndEngineFileTest, ProvisionalFileLayoutAndRoundTrip)
{
    auto record = freshRecord();
    fillFiveByFourInput(*record);
    record->LevelValues[1] = 7.0; // not part of a provisional file
    ASSERT_TRUE(ProvisionalFile::write(*record, QStringLiteral("途中まで"), path("abc.temp")).ok());

    const QByteArray bytes = fileBytes(path("abc.temp"));
    const QList<QByteArray> lines = bytes.split('\n');
    // The split on '\n' leaves an empty piece after the last line, hence the −1. The 20 lines are
    // the 5 × 4 values; the other 59 are fixed.
    ASSERT_EQ(lines.size() - 1, 59 + 20);
    // After the comment come the counts as last indices (5 − 1 = 004, 4 − 1 = 003), then the
    // spacing, then the values with X outer, starting (0,0) = 0.25 and (0,1) = 1.25.
    EXPECT_TRUE(bytes.startsWith(
        shiftJisLines({ QStringLiteral("途中まで"), QStringLiteral("004"), QStringLiteral("003"),
            QStringLiteral("050"), QStringLiteral("000000.250"), QStringLiteral("000001.250") })));
    // Index 10 is 4 header lines, then x = 0's four values, then y = 2 within x = 1. The '\r'
    // stays because the split was on '\n' only. A point not entered goes out as -1.
    EXPECT_EQ(lines.at(4 + 4 + 2), "-000001.000\r"); // point (1, 2): X outer, Y inner
    EXPECT_TRUE(bytes.endsWith("\r\n03.429\r\n02.534\r\n"));

    auto loaded = freshRecord();
    // Preset so the read shows that levels are left alone while Rect2Top is overwritten.
    loaded->LevelValues[1] = 3.0;
    loaded->Rect2Top = 77;
    const FileResult result = ProvisionalFile::read(*loaded, path("abc.temp"));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(loaded->DataComment, QStringLiteral("途中まで"));
    EXPECT_EQ(loaded->PointCountX.toDouble(), 5);
    EXPECT_EQ(loaded->PointCountY.toDouble(), 4);
    EXPECT_EQ(loaded->Measured.pointsX, 5);
    EXPECT_EQ(loaded->Measured.pointsY, 4);
    // The -1 line reads back as a point not entered, not as a measured -1.
    EXPECT_EQ(loaded->Measured.points[1][2], MeasuredPoint());
    EXPECT_EQ(loaded->Measured.points[4][3], MeasuredPoint(43.25, PointState::Measured));
    EXPECT_EQ(loaded->RoomName, QStringLiteral("透視室, 第２"));
    EXPECT_EQ(loaded->SourceX.toDouble(), -1000);
    EXPECT_EQ(loaded->CanvasRatioB.toDouble(), 2.534);
    EXPECT_EQ(loaded->LevelValues[1].toDouble(), 3.0); // the file carries no levels
    EXPECT_TRUE(loaded->Rect2Top.isEmpty()); // an empty value went out as an empty line
}

// One writer of "B2F.dat" from the grid; only the picture of the counts differs.
TEST_F(ProvisionalAndEngineFileTest, EngineInputAtInputCompletionAndForAnOpenedSurvey)
{
    MeasuredGrid typed;
    typed.clear(3, 2);
    const double values[3][2] = { { 1, 2 }, { 3, -1 }, { 1000000, 0.0004 } };
    for (int p = 0; p < 3; ++p)
        for (int q = 0; q < 2; ++q)
            typed.points[p][q] = values[p][q];
    ASSERT_TRUE(
        EngineInputFile::write(typed, EngineInputFile::Counts::AtInputCompletion, path("B2F.dat")).ok());
    // Here the counts are 3 and 2 themselves, in a blank-led two-digit picture. 1000000 widens to
    // seven digits, and 0.0004 rounds to zero.
    const QByteArray fromInput = " 03\r\n 02\r\n000001.000\r\n000002.000\r\n000003.000\r\n-000001.000\r\n"
                                 "1000000.000\r\n000000.000\r\n";
    EXPECT_EQ(fileBytes(path("B2F.dat")), fromInput);

    MeasuredGrid grid;
    ASSERT_TRUE(EngineInputFile::read(path("B2F.dat"), grid).ok());
    EXPECT_EQ(grid.pointsX, 3);
    EXPECT_EQ(grid.pointsY, 2);
    // Through the engine file, the -1 comes back as a plain value of -1.
    EXPECT_EQ(grid.value(1, 1), -1);
    EXPECT_EQ(grid.value(2, 0), 1000000);

    ASSERT_TRUE(EngineInputFile::write(grid, EngineInputFile::Counts::ForOpenedSurvey, path("B2F.dat")).ok());
    // For an opened survey the counts use three digits instead. Each count line " 03\r\n" is 5
    // bytes, so mid(10) skips both and the values must match byte for byte.
    EXPECT_EQ(fileBytes(path("B2F.dat")), QByteArray("003\r\n002\r\n") + fromInput.mid(10));
}

TEST_F(ProvisionalAndEngineFileTest, WritersRefuseCountsOutsideTheArrays)
{
    auto record = freshRecord();
    fillFiveByFourInput(*record);
    // Both writers must refuse 26 rows, and also 1 or 0 rows.
    for (const int pointsY : { 26, 1, 0 }) {
        SCOPED_TRACE(pointsY);
        record->Measured.pointsY = pointsY;
        EXPECT_FALSE(ProvisionalFile::write(*record, QStringLiteral("c"), path("c.temp")).ok());
        EXPECT_FALSE(EngineInputFile::write(
            record->Measured, EngineInputFile::Counts::ForOpenedSurvey, path("B2F.dat"))
                         .ok());
    }
}

} // namespace
