/*
 * Checks that BnpFile::read fills a survey record from a code page 932 file built from the shared
 * sample lines, with doses laid out column by column. It also checks that fields the file has no
 * line for keep whatever the record held before the read.
 */
#include "FileTestSupport.h"

#include "model/BnpFile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using namespace filetest;

TEST(BnpFileTest, ReadsItemsLevelsAndKeepsFieldsTheFileDoesNotCarry)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.bnp"));
    writeBytes(path, shiftJisLines(bnpSurveyLines));

    auto record = freshRecord();
    record->RoomName = QStringLiteral("前の部屋");
    record->Rect2Top = 33;
    record->CanvasFontSize = 12;
    record->MeshSpacingCm = 50;
    for (int k = 1; k <= 11; ++k)
        record->LevelValues[k] = 0; // the data file window resets them before reading
    const FileResult result = BnpFile::read(*record, path);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();

    const SurveyRecord &r = *record;
    EXPECT_EQ(r.DataComment, QStringLiteral("旧データ 1998年"));
    EXPECT_EQ(r.MeshCountX.toDouble(), 4);
    EXPECT_EQ(r.MeshCountY.toDouble(), 3);
    // Column by column: X index outer.
    EXPECT_EQ(r.MeasuredDose[1][1].toDouble(), 1);
    EXPECT_EQ(r.MeasuredDose[1][4].toDouble(), 4);
    EXPECT_EQ(r.MeasuredDose[2][1].toDouble(), 5);
    EXPECT_EQ(r.MeasuredDose[5][3].toDouble(), 0.5);
    EXPECT_EQ(r.MeasuredDose[5][4].toDouble(), 20);
    // The file has no line for the extremes: 20 and 0.5 are the largest and smallest of the twenty
    // doses, so they come from the grid.
    EXPECT_EQ(r.DoseMax.toDouble(), 20);
    EXPECT_EQ(r.DoseMin.toDouble(), 0.5);
    // Each level line starts with its value (2.5, 5 and 10), and only that first number is checked
    // here.
    EXPECT_EQ(r.LevelValues[1].toDouble(), 2.5);
    EXPECT_EQ(r.LevelValues[2].toDouble(), 5);
    EXPECT_EQ(r.LevelValues[3].toDouble(), 10);
    EXPECT_EQ(r.LevelValues[4].toDouble(), 0);
    EXPECT_EQ(r.DoseUnit, QStringLiteral("μSv/h"));
    EXPECT_EQ(r.SourceX.toDouble(), 150);
    EXPECT_EQ(r.RoomTop.toDouble(), -20);
    EXPECT_EQ(r.Rect1Height.toDouble(), 40);
    EXPECT_EQ(r.Note1X.toDouble(), 35);
    EXPECT_EQ(r.Note1Text, QStringLiteral("入口"));
    // The blank line in the sample gives the second note an empty text.
    EXPECT_EQ(r.Note2Text, QString());
    EXPECT_EQ(r.Note3Y.toDouble(), 400);
    EXPECT_EQ(r.Note3Text, QStringLiteral("窓, 北側"));
    // Not carried by the file:
    EXPECT_EQ(r.RoomName, QStringLiteral("前の部屋"));
    EXPECT_EQ(r.Rect2Top.toDouble(), 33);
    EXPECT_EQ(r.CanvasFontSize.toDouble(), 12);
    EXPECT_EQ(r.MeshSpacingCm.toDouble(), 50);
    // The read never sets PointCountX, so it stays empty, as in a fresh record.
    EXPECT_TRUE(r.PointCountX.isEmpty());
}

} // namespace
