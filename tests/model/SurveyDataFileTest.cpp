/*
 * Checks the survey data file byte for byte. A fully filled 3 × 2 record is written as Shift-JIS
 * lines ending in CR LF, must match threeByTwoLines exactly, reads back into the same items, and
 * is written again to the same bytes. A grid handed to write replaces the record's own doses, so
 * values that passed through the engine input file come out with that file's rounding. Writes fail
 * with an error for text Shift-JIS cannot hold, for point counts the writer refuses and for a
 * folder that does not exist. readFirstLine returns only the comment line used as a preview.
 */
#include "FileTestSupport.h"

#include "model/EngineInputFile.h"
#include "model/SurveyDataFile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using namespace filetest;

// A finished 3 × 2 survey as the map window holds it, with every kind of value the file prints.
void fillThreeByTwo(SurveyRecord &r)
{
    // The comment keeps its comma and quotes and is printed unchanged as the first line, with no
    // quoting added.
    r.DataComment = QStringLiteral("3×2 の調査, \"テスト\"");
    // Counts and spacing are printed zero-padded to three digits: 3, 2 and 50 become "003", "002"
    // and "050".
    r.PointCountX = 3.0;
    r.PointCountY = 2.0;
    r.MeshSpacingCm = 50;
    // MeasuredDose is indexed from 1 as [x][y]. Each y gives one printed row with x running across
    // it, so row 1 holds 1 to 3 and row 2 holds 4 to 6.
    for (int i = 1; i <= 3; ++i) {
        r.MeasuredDose[i][1] = double(i);
        r.MeasuredDose[i][2] = double(i + 3);
    }
    r.RoomName = QStringLiteral("第１撮影室, 東");
    r.DeviceModel = QStringLiteral("ABC-100");
    r.TubeVoltage = QStringLiteral("80");
    r.TubeCurrent = QStringLiteral("2.5");
    r.ExposureMode = QStringLiteral("透視モード");
    r.ExposureTime = QStringLiteral("連続");
    r.Phantom = QStringLiteral("水");
    r.MeasureHeightCm = QStringLiteral("100");
    r.Instrument = QStringLiteral("電離箱");
    r.Measurer = QStringLiteral("山田");
    r.MeasureDate = QStringLiteral("12-13-2026");
    // The typed micro sign U+00B5 is expected in the file and on reading as the Greek mu U+03BC.
    r.DoseUnit = QString::fromUtf8("\u00b5Sv/h"); // micro sign as typed on Linux
    r.BeamDirection = QStringLiteral("下向き");
    // Layout numbers are printed with a trailing space, with a leading space in place of a sign
    // when not negative, and without a leading zero before the point. So 150.5, −1, −0.25 and 0.5
    // give " 150.5 ", "-1 ", "-.25 " and " .5 ".
    r.SourceX = 150.5f;
    r.SourceY = -1;
    r.RoomTop = -0.25;
    r.RoomLeft = 0.5;
    r.RoomWidth = 220.0f;
    r.RoomHeight = 120.0f;
    r.TableTop = 10;
    r.TableLeft = 10;
    r.TableWidth = 10;
    r.TableHeight = 10;
    r.EllipseTop = 20;
    r.EllipseLeft = 10;
    r.EllipseWidth = 10;
    r.EllipseHeight = 10;
    // These twelve rectangle values make twelve " 10 " lines in a row.
    for (SurveyValue *v :
        { &r.Rect1Top, &r.Rect1Left, &r.Rect1Width, &r.Rect1Height, &r.Rect2Top, &r.Rect2Left, &r.Rect2Width,
            &r.Rect2Height, &r.Rect3Top, &r.Rect3Left, &r.Rect3Width, &r.Rect3Height })
        *v = 10;
    r.Note1X = 35.25f;
    r.Note1Y = 60.0f;
    r.Note1Text = QStringLiteral("入口");
    r.Note2X = 10;
    r.Note2Y = 10;
    // An empty note text is written as an empty line, and it must read back as empty.
    r.Note2Text = QString();
    r.Note3X = 10;
    r.Note3Y = 10;
    r.Note3Text = QStringLiteral("a,b");
    // Scale values are cut to seven significant digits, so 565.7142857 prints as " 565.7143 " and
    // −132.8571428 as "-132.8571 ".
    r.CanvasScaleHeight = 565.7142857f;
    r.CanvasScaleWidth = 600.0f;
    r.CanvasScaleTop = -132.8571428f;
    r.CanvasScaleLeft = -100.0f;
    r.CanvasFontSize = 14;
    // Ratios print with two integer digits and three decimals: 3.4285714 becomes "03.429".
    r.CanvasRatioA = 3.4285714;
    r.CanvasRatioB = 2.5337837;
    r.LevelValues[1] = 0.5;
    r.LevelValues[2] = 4.0;
    for (int k = 3; k <= 10; ++k)
        r.LevelValues[k] = 0;
    // LevelValues[11] stays empty: an empty line.
}

// 72 lines: two dose rows, one per y, and 70 other lines. The assertion in the byte test checks
// this count.
const QStringList threeByTwoLines = {
    QStringLiteral("3×2 の調査, \"テスト\""),
    QStringLiteral("003"),
    QStringLiteral("002"),
    QStringLiteral("050"),
    QStringLiteral(" 1.000E+00 2.000E+00 3.000E+00"),
    QStringLiteral(" 4.000E+00 5.000E+00 6.000E+00"),
    QStringLiteral("第１撮影室, 東"),
    QStringLiteral("ABC-100"),
    QStringLiteral("80"),
    QStringLiteral("2.5"),
    QStringLiteral("透視モード"),
    QStringLiteral("連続"),
    QStringLiteral("水"),
    QStringLiteral("100"),
    QStringLiteral("電離箱"),
    QStringLiteral("山田"),
    QStringLiteral("12-13-2026"),
    QString::fromUtf8("\u03bcSv/h"),
    QStringLiteral("下向き"),
    QStringLiteral(" 150.5 "),
    QStringLiteral("-1 "),
    QStringLiteral("-.25 "),
    QStringLiteral(" .5 "),
    QStringLiteral(" 220 "),
    QStringLiteral(" 120 "),
    QStringLiteral(" 10 "),
    QStringLiteral(" 10 "),
    QStringLiteral(" 10 "),
    QStringLiteral(" 10 "),
    QStringLiteral(" 20 "),
    QStringLiteral(" 10 "),
    QStringLiteral(" 10 "),
    QStringLiteral(" 10 "),
    QStringLiteral(" 10 "),
    QStringLiteral(" 10 "),
    QStringLiteral(" 10 "),
    QStringLiteral(" 10 "),
    QStringLiteral(" 10 "),
    QStringLiteral(" 10 "),
    QStringLiteral(" 10 "),
    QStringLiteral(" 10 "),
    QStringLiteral(" 10 "),
    QStringLiteral(" 10 "),
    QStringLiteral(" 10 "),
    QStringLiteral(" 10 "),
    QStringLiteral(" 35.25 "),
    QStringLiteral(" 60 "),
    QStringLiteral("入口"),
    QStringLiteral(" 10 "),
    QStringLiteral(" 10 "),
    QString(),
    QStringLiteral(" 10 "),
    QStringLiteral(" 10 "),
    QStringLiteral("a,b"),
    QStringLiteral(" 565.7143 "),
    QStringLiteral(" 600 "),
    QStringLiteral("-132.8571 "),
    QStringLiteral("-100 "),
    QStringLiteral(" 14 "),
    QStringLiteral("03.429"),
    QStringLiteral("02.534"),
    QStringLiteral(" .5 "),
    QStringLiteral(" 4 "),
    QStringLiteral(" 0 "),
    QStringLiteral(" 0 "),
    QStringLiteral(" 0 "),
    QStringLiteral(" 0 "),
    QStringLiteral(" 0 "),
    QStringLiteral(" 0 "),
    QStringLiteral(" 0 "),
    QStringLiteral(" 0 "),
    QString(),
};

// Each test gets a fresh temporary folder, and path joins a file name to it.
class SurveyDataFileTest : public ::testing::Test {
protected:
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

TEST_F(SurveyDataFileTest, WritesTheThreeByTwoSurveyByteForByte)
{
    auto record = freshRecord();
    fillThreeByTwo(*record);
    // Without a grid argument, write takes the doses from the record's MeasuredDose.
    const FileResult result = SurveyDataFile::write(*record, path("a.kvd"));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();

    ASSERT_EQ(threeByTwoLines.size(), 70 + 2);
    const QByteArray bytes = fileBytes(path("a.kvd"));
    EXPECT_EQ(bytes, shiftJisLines(threeByTwoLines));
    EXPECT_TRUE(bytes.contains("\r\n\x83\xca"
                               "Sv/h\r\n")); // μ in code page 932
    EXPECT_TRUE(bytes.contains("\r\n 14 \r\n")); // 20 31 34 20 0D 0A
}

TEST_F(SurveyDataFileTest, ReadsBackEveryItemAndRewritesTheSameBytes)
{
    auto original = freshRecord();
    fillThreeByTwo(*original);
    ASSERT_TRUE(SurveyDataFile::write(*original, path("a.kvd")).ok());

    auto loaded = freshRecord();
    const FileResult result = SurveyDataFile::read(*loaded, path("a.kvd"));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    const SurveyRecord &r = *loaded;
    EXPECT_EQ(r.DataComment, original->DataComment);
    EXPECT_EQ(r.PointCountX.toDouble(), 3);
    EXPECT_EQ(r.PointCountY.toDouble(), 2);
    // Mesh counts are points minus one (3 → 2, 2 → 1). The dose range is derived from the grid: 1
    // to 6.
    EXPECT_EQ(r.MeshCountX.toDouble(), 2);
    EXPECT_EQ(r.MeshCountY.toDouble(), 1);
    EXPECT_EQ(r.MeshSpacingCm.toDouble(), 50);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(r.MeasuredDose[i][1].toDouble(), i);
        EXPECT_EQ(r.MeasuredDose[i][2].toDouble(), i + 3);
    }
    EXPECT_EQ(r.DoseMax.toDouble(), 6);
    EXPECT_EQ(r.DoseMin.toDouble(), 1);
    EXPECT_EQ(r.RoomName, original->RoomName);
    EXPECT_EQ(r.DoseUnit, QString::fromUtf8("\u03bcSv/h"));
    EXPECT_EQ(r.Note3Text, QStringLiteral("a,b"));
    EXPECT_EQ(r.Note2Text, QString());
    // 150.5 is exact in float, so the float written and the double read back compare equal.
    EXPECT_EQ(r.SourceX, SurveyValue(150.5)); // read back as double
    EXPECT_EQ(r.RoomTop.toDouble(), -0.25);
    // What reads back is the printed value, 565.7143 and 3.429, not the value first filled in.
    // Because of this, writing the loaded record reproduces the same text.
    EXPECT_EQ(r.CanvasScaleHeight, SurveyValue(565.7143));
    EXPECT_EQ(r.CanvasFontSize.toDouble(), 14);
    EXPECT_EQ(r.CanvasRatioA.toDouble(), 3.429);
    EXPECT_EQ(r.LevelValues[1].toDouble(), 0.5);
    EXPECT_TRUE(r.LevelValues[11].isEmpty());

    ASSERT_TRUE(SurveyDataFile::write(r, path("b.kvd")).ok());
    EXPECT_EQ(fileBytes(path("b.kvd")), fileBytes(path("a.kvd")));
}

// The record still holds doses 1 to 6, but the grid passed to write wins. entered is [x][y], so
// the y = 0 row is 0.0004, 2, 99990.
TEST_F(SurveyDataFileTest, InputCompletionTakesTheGridRoundedAsInTheEngineFile)
{
    auto record = freshRecord();
    fillThreeByTwo(*record);
    const double entered[3][2] = { { 0.0004, 1234.5678 }, { 2, 3 }, { 99990, 0.5 } };
    MeasuredGrid typed;
    typed.clear(3, 2);
    for (int p = 0; p < 3; ++p)
        for (int q = 0; q < 2; ++q)
            typed.points[p][q] = entered[p][q];
    // As at input completion: "B2F.dat" written from the grid and read back for "Temp.dat".
    ASSERT_TRUE(EngineInputFile::write(typed, EngineInputFile::Counts::AtInputCompletion, path("B2F.dat")));
    MeasuredGrid staging;
    ASSERT_TRUE(EngineInputFile::read(path("B2F.dat"), staging));
    ASSERT_TRUE(SurveyDataFile::write(*record, path("Temp.dat"), staging).ok());

    const QList<QByteArray> lines = fileBytes(path("Temp.dat")).split('\n');
    // The counts still come from the record, which agrees with the 3 × 2 staging grid.
    EXPECT_EQ(lines.at(1), "003\r");
    EXPECT_EQ(lines.at(2), "002\r");
    // Index 4 is the first dose row (y = 0) and index 5 the second, each followed by the CR left
    // by splitting on LF.
    EXPECT_EQ(lines.at(4), " 0.000E+00 2.000E+00 9.999E+04\r");
    EXPECT_EQ(lines.at(5), " 1.235E+03 3.000E+00 5.000E-01\r");

    auto loaded = freshRecord();
    ASSERT_TRUE(SurveyDataFile::read(*loaded, path("Temp.dat")).ok());
    // MeasuredDose[1][1] is entered[0][0], the 0.0004 that became 0. That value also becomes
    // DoseMin, while DoseMax is the 99990.
    EXPECT_EQ(loaded->MeasuredDose[1][1].toDouble(), 0);
    EXPECT_EQ(loaded->DoseMin.toDouble(), 0);
    EXPECT_EQ(loaded->DoseMax.toDouble(), 99990);
    EXPECT_EQ(loaded->MeasuredDose[1][2].toDouble(), 1235);
}

TEST_F(SurveyDataFileTest, UnencodableTextFailsNamingTheFieldAndKeepsThePreviousFile)
{
    auto record = freshRecord();
    fillThreeByTwo(*record);
    ASSERT_TRUE(SurveyDataFile::write(*record, path("a.kvd")).ok());
    const QByteArray before = fileBytes(path("a.kvd"));

    // The é has no Shift-JIS form, so encoding fails. The error names the measurer field by its
    // label, and the earlier file's bytes stay as they were.
    record->Measurer = QString::fromUtf8("Jos\u00e9");
    const FileResult result = SurveyDataFile::write(*record, path("a.kvd"));
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains(QStringLiteral("測定者"))) << result.error.toStdString();
    EXPECT_EQ(fileBytes(path("a.kvd")), before);
}

TEST_F(SurveyDataFileTest, WriterRefusesCountsOutsideTheGridAndUnwritablePaths)
{
    auto record = freshRecord();
    fillThreeByTwo(*record);
    // 26 points is refused, 2.5 is no whole count, and one point gives no mesh, so each write
    // fails.
    record->PointCountX = 26;
    EXPECT_FALSE(SurveyDataFile::write(*record, path("a.kvd")).ok());
    record->PointCountX = 2.5;
    EXPECT_FALSE(SurveyDataFile::write(*record, path("a.kvd")).ok());
    record->PointCountX = 1; // a single point
    EXPECT_FALSE(SurveyDataFile::write(*record, path("a.kvd")).ok());
    // With a valid count again, the only remaining fault is the missing folder, which write does
    // not create.
    record->PointCountX = 3;
    EXPECT_FALSE(SurveyDataFile::write(*record, path("missing/a.kvd")).ok());
}

TEST_F(SurveyDataFileTest, FirstLineIsTheCommentPreview)
{
    // readFirstLine accepts a ".bnp" file too and returns its first line decoded from Shift-JIS. A
    // file that does not exist fails.
    writeBytes(path("x.bnp"), shiftJisLines({ QStringLiteral("旧形式のコメント"), QStringLiteral("4") }));
    QString comment;
    ASSERT_TRUE(SurveyDataFile::readFirstLine(path("x.bnp"), comment).ok());
    EXPECT_EQ(comment, QStringLiteral("旧形式のコメント"));
    EXPECT_FALSE(SurveyDataFile::readFirstLine(path("none.kvd"), comment).ok());
}

} // namespace
