// A grid from a CSV file reaches the engine as the same grid typed into the input window does:
// rows are Y, columns are X, values as typed.
#include "../windows/input/InputWindowFixture.h"
#include "batch/GridConversion.h"
#include "model/EngineInputFile.h"
#include "model/MeasuredGrid.h"
#include "model/WorkFiles.h"
#include "windows/files/OpenSavedSurvey.h"

#include <QFile>

namespace {

using CsvGridTest = InputWindowInWorkDirTest;

TEST_F(CsvGridTest, EngineGetsTheGridTypedIn)
{
    // Typed: the walk of a 3 × 2 grid, row by row, then through to the map window.
    setUpGrid(3, 2);
    enterAll({ "1.5", "20", "300", "0.25", "5", "60" });
    dialogs->messageAnswers = { DialogAnswer::Yes };
    QTest::mouseClick(button("Command3"), Qt::LeftButton);
    QTest::mouseClick(button("Command14"), Qt::LeftButton);
    dialogs->messageAnswers = { DialogAnswer::Yes };
    QTest::mouseClick(button("Command20"), Qt::LeftButton);
    QTest::mouseClick(button("Command23"), Qt::LeftButton);
    MeasuredGrid typed;
    ASSERT_TRUE(EngineInputFile::read(WorkFiles::EngineInput, typed));

    // The same grid as a spreadsheet writes it, converted and opened as kelvo --render does.
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    QDir::setCurrent(other.path());
    QFile csv(QStringLiteral("grid.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write(QStringLiteral(";X 0;X 1;X 2\nY 0;1.5;２０;300\nY 1;0.25;5;60\n").toUtf8());
    csv.close();
    ASSERT_EQ(GridConversion::convert(
                  QStringLiteral("grid.csv"), 50, QStringLiteral("μSv/h"), QStringLiteral("grid.kvd")),
        QString());
    ASSERT_TRUE(OpenSavedSurvey(QStringLiteral("grid.kvd")).ok());
    MeasuredGrid fromCsv;
    ASSERT_TRUE(EngineInputFile::read(WorkFiles::EngineInput, fromCsv));

    ASSERT_EQ(fromCsv.pointsX, typed.pointsX);
    ASSERT_EQ(fromCsv.pointsY, typed.pointsY);
    for (int p = 0; p < typed.pointsX; ++p)
        for (int q = 0; q < typed.pointsY; ++q)
            EXPECT_EQ(fromCsv.value(p, q), typed.value(p, q)) << p << "," << q;
    EXPECT_EQ(typed.value(2, 0), 300);
}

} // namespace
