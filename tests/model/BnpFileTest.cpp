#include "FileTestSupport.h"

#include "model/BnpFile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using namespace filetest;

// Mx = 4, My = 3: 5 columns of 4 doses, several numbers to a line, blanks and commas mixed.
const QStringList bnpLines = {
    QStringLiteral("旧データ 1998年"),
    QStringLiteral("4"),
    QStringLiteral("3"),
    QStringLiteral("1, 2, 3, 4"),
    QStringLiteral("5 6 7 8"),
    QStringLiteral("9,10,11,12"),
    QStringLiteral("13 , 14 , 15 , 16"),
    QStringLiteral("17"),
    QStringLiteral("18"),
    QStringLiteral("0.5"),
    QStringLiteral("20"),
    QStringLiteral("3"),
    QStringLiteral("2.5, 255, 0"),
    QStringLiteral("5, 0, 255"),
    QStringLiteral("10 128 128"),
    QStringLiteral("μSv/h"),
    QStringLiteral("150,250"),
    QStringLiteral("-20,-30,440,360"),
    QStringLiteral("100,120,60,200"),
    QStringLiteral("300,40,50,50"),
    QStringLiteral("250,300,40,40"),
    QStringLiteral("35,60"),
    QStringLiteral("入口"),
    QStringLiteral("10,10"),
    QString(),
    QStringLiteral("200,400"),
    QStringLiteral("窓, 北側"),
};

TEST(BnpFileTest, ReadsItemsLevelsAndKeepsFieldsTheFileDoesNotCarry)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.bnp"));
    writeBytes(path, shiftJisLines(bnpLines));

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
    EXPECT_EQ(r.DoseMax.toDouble(), 20);
    EXPECT_EQ(r.DoseMin.toDouble(), 0.5);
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
    EXPECT_EQ(r.Note2Text, QString());
    EXPECT_EQ(r.Note3Y.toDouble(), 400);
    EXPECT_EQ(r.Note3Text, QStringLiteral("窓, 北側"));
    // Not carried by the file:
    EXPECT_EQ(r.RoomName, QStringLiteral("前の部屋"));
    EXPECT_EQ(r.Rect2Top.toDouble(), 33);
    EXPECT_EQ(r.CanvasFontSize.toDouble(), 12);
    EXPECT_EQ(r.MeshSpacingCm.toDouble(), 50);
    EXPECT_TRUE(r.PointCountX.isEmpty());
}

} // namespace
