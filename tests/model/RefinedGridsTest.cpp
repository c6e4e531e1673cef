// The engine's results read aside: a complete pair moves into the survey, any other pair is
// refused with the outcome that says why and leaves the survey's grids alone.
#include "model/RefinedGrids.h"
#include "model/SurveyGrids.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// A result file as the engine writes it: the point counts, then `values` lines of `value`,
// the first one `first`.
void writeResult(const QString &path, int countX, int countY, int values, double first, double value)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray text
        = QByteArray(" ") + QByteArray::number(countX) + "\r\n " + QByteArray::number(countY) + "\r\n";
    for (int i = 0; i < values; ++i)
        text += QByteArray::number(i == 0 ? first : value, 'E', 3) + "\r\n";
    file.write(text);
}

TEST(RefinedGridsTest, OnlyACompletePairForTheSurveysPointsIsLoaded)
{
    // 2 × 2 points: 11 × 11 tenfold and 101 × 101 hundredfold values.
    constexpr int TenFold = 11 * 11;
    constexpr int HundredFold = 101 * 101;
    struct Case {
        const char *name;
        int hundredFoldCountX; // the header of the hundredfold file
        int hundredFoldValues; // how many it holds
        bool tenFoldWritten;
        ResultLoad outcome;
    };
    const Case cases[] = {
        { "complete", 2, HundredFold, true, ResultLoad::Loaded },
        { "another grid's hundredfold file", 3, HundredFold, true, ResultLoad::Mismatch },
        { "hundredfold file cut short", 2, HundredFold - 1, true, ResultLoad::NotFinished },
        { "no tenfold file", 2, HundredFold, false, ResultLoad::NotFinished },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString ten = folder.filePath(QStringLiteral("F2B_10.dat"));
        const QString hundred = folder.filePath(QStringLiteral("F2B_100.dat"));
        if (c.tenFoldWritten)
            writeResult(ten, 2, 2, TenFold, 5, 5);
        // The first value lies above the measured range and is limited to it.
        writeResult(hundred, c.hundredFoldCountX, 2, c.hundredFoldValues, 1000, 7);

        int steps = 0;
        RefinedGrids::Read read = RefinedGrids::read(ten, hundred, { 2, 2 }, 1, 100, [&] { ++steps; });
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_EQ(read.grids.has_value(), c.outcome == ResultLoad::Loaded);
        // Another grid's file is refused before anything is read.
        EXPECT_EQ(steps, c.outcome == ResultLoad::Mismatch || !c.tenFoldWritten ? 0 : 1);
        if (!read.grids)
            continue;
        auto survey = std::make_unique<SurveyRecord>();
        read.grids->moveInto(*survey);
        EXPECT_EQ(survey->DoseGrid(0, 10, 10), 5);
        EXPECT_EQ(survey->DoseGrid(0, 11, 0), 0);
        EXPECT_EQ(survey->FineGrid(0, 0), 100);
        EXPECT_EQ(survey->FineGrid(100, 100), 7);
        EXPECT_EQ(survey->FineGrid(101, 0), 0);
    }
}

} // namespace
