#include "model/SurveyRecord.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

using Kind = SurveyValue::Kind;

TEST(SurveyValueTest, ConstructorsKeepTheKindThatDecidesHowFilesPrintIt)
{
    struct Case {
        const char *name;
        SurveyValue value;
        Kind kind;
        double number;
    };
    const Case cases[] = {
        { "default is empty", SurveyValue(), Kind::Empty, 0.0 },
        { "int literal fits 16 bits", SurveyValue(-1000), Kind::Int16, -1000.0 },
        { "int beyond 16 bits stays exact", SurveyValue(70000), Kind::Double, 70000.0 },
        { "float from the canvas", SurveyValue(565.7143f), Kind::Single, double(565.7143f) },
        { "double from arithmetic", SurveyValue(0.25), Kind::Double, 0.25 },
        { "numeric text", SurveyValue(QStringLiteral(" 12.5")), Kind::Text, 12.5 },
        { "other text counts as zero", SurveyValue(QStringLiteral("abc")), Kind::Text, 0.0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.kind(), c.kind);
        EXPECT_EQ(c.value.toDouble(), c.number);
    }
}

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. 1e300 clamps to the largest int,
// and an empty value gives 0.
TEST(SurveyValueTest, ToIntRoundsHalvesAwayFromZeroAndSaturates)
{
    EXPECT_EQ(SurveyValue(2.5).toInt(), 3);
    EXPECT_EQ(SurveyValue(-2.5).toInt(), -3);
    EXPECT_EQ(SurveyValue(1e300).toInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(SurveyValue().toInt(), 0);
}

TEST(SurveyValueTest, EqualityComparesKindAndValue)
{
    // Equality needs the same kind: int 14 and qint16 14 are both Int16, but 14.0 is Double, and
    // an empty value differs from 0.
    EXPECT_EQ(SurveyValue(14), SurveyValue(qint16(14)));
    EXPECT_NE(SurveyValue(14), SurveyValue(14.0));
    EXPECT_NE(SurveyValue(), SurveyValue(0));
}

TEST(SurveyRecordTest, OneRecordPerProcessWithZeroedGridsWhoseCellsAreDistinct)
{
    SurveyRecord &record = Survey();
    EXPECT_EQ(&record, &Survey());
    EXPECT_TRUE(record.PointCountX.isEmpty());
    EXPECT_EQ(record.FineGrid(2500, 2500), 0.0);

    // Neighbouring indices of every axis must reach different cells.
    record.DoseGrid(0, 250, 250) = 1.0;
    record.DoseGrid(1, 250, 250) = 2.0;
    record.DoseGrid(0, 249, 250) = 3.0;
    record.DoseGrid(0, 250, 249) = 4.0;
    EXPECT_EQ(record.DoseGrid(0, 250, 250), 1.0);
    EXPECT_EQ(record.DoseGrid(1, 250, 250), 2.0);
    // With a row stride of 2500, (2500, 0) would alias (0, 1). Reading 5.0 back after 6.0 was
    // written shows the first index reaches 2500 without overlap.
    record.FineGrid(2500, 0) = 5.0;
    record.FineGrid(0, 1) = 6.0;
    EXPECT_EQ(record.FineGrid(2500, 0), 5.0);
    record.DoseGrid.fill(-1.0);
    EXPECT_EQ(record.DoseGrid(0, 249, 250), -1.0);
    EXPECT_EQ(record.DoseGrid(1, 0, 0), -1.0);
}

} // namespace
