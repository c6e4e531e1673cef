// The evaluation options of the batch mode and how they meet the survey's stored evaluation.
#include "batch/BatchOptions.h"

#include <gtest/gtest.h>

namespace {

// The options may come in any order and mix the spaced and "=" forms; the evaluation exists as
// soon as --workload is given.
TEST(BatchEvaluationTest, ReadsTheWorkloadAndItsCompanionsInAnyOrder)
{
    QString error;
    const auto plain
        = BatchOptions::parse({ "--render", "a.kvd", "--workload", "20", "--out", "m.pdf" }, error);
    ASSERT_TRUE(plain) << error.toStdString();
    ASSERT_TRUE(plain->evaluation);
    EXPECT_EQ(plain->evaluation->workloadPerWeek, 20);
    // The workload alone leaves the weeks, the Gy-to-Sv factor and the boundary lines unset, so
    // the stored or standard ones can apply later.
    EXPECT_FALSE(
        plain->evaluation->weeksPerThreeMonths || plain->evaluation->gyToSv || plain->evaluation->lines);

    // The boundary list takes spaces after its commas and keeps the order given.
    const auto full = BatchOptions::parse(
        { "--render", "g.csv", "--spacing", "50", "--weeks=12", "--gy-to-sv", "1.2", "--boundaries",
            "1.3mSv/3m, 500uSv/3m,1mSv/w", "--workload", "150", "--out", "m.png" },
        error);
    ASSERT_TRUE(full) << error.toStdString();
    ASSERT_TRUE(full->evaluation);
    EXPECT_EQ(full->evaluation->workloadPerWeek, 150);
    EXPECT_EQ(full->evaluation->weeksPerThreeMonths, 12);
    EXPECT_EQ(full->evaluation->gyToSv, 1.2);
    // 1.3 mSv/3m and 1 mSv/w come back as the standard limits, 500 uSv/3m as a limit of 500 per
    // three months; each line is shown.
    const std::vector<BoundaryLine> lines { { StandardLimits::ControlledArea, true },
        { { 500, LimitPeriod::ThreeMonths }, true }, { StandardLimits::RoomWall, true } };
    EXPECT_EQ(full->evaluation->lines, lines);

    // Without --workload no evaluation is built at all.
    EXPECT_FALSE(BatchOptions::parse({ "--render", "a.kvd", "--out", "m.pdf" }, error)->evaluation);
    // The "=" form of --workload alone selects the batch mode.
    EXPECT_TRUE(BatchOptions::requested({ "--workload=20" }));

    // Each mistake is added to an otherwise valid render command, so the exact message checked
    // comes from that argument alone.
    const struct {
        QStringList arguments;
        const char *error;
    } mistakes[] = {
        { { "--workload", "0" }, "--workload の値「0」は 1000000 以下の正の数ではありません" },
        { { "--workload", "abc" }, "--workload の値「abc」は 1000000 以下の正の数ではありません" },
        { { "--workload", "20", "--weeks", "-13" }, "--weeks の値「-13」は 100 以下の正の数ではありません" },
        { { "--workload", "20", "--gy-to-sv", "nan" },
            "--gy-to-sv の値「nan」は 1000 以下の正の数ではありません" },
        { { "--weeks", "13" }, "--weeks は --workload と一緒に指定して下さい" },
        { { "--workload", "20", "--workload", "30" }, "--workload が二回指定されています" },
        { { "--workload", "20", "--boundaries", "1.3Sv/3m" },
            "--boundaries の「1.3Sv/3m」は 1.3mSv/3m や 1mSv/w のような限度ではありません" },
        { { "--workload", "20", "--boundaries", "1mSv/y" },
            "--boundaries の「1mSv/y」は 1.3mSv/3m や 1mSv/w のような限度ではありません" },
        { { "--workload", "20", "--boundaries", "0mSv/w" },
            "--boundaries の「0mSv/w」は 1.3mSv/3m や 1mSv/w のような限度ではありません" },
        { { "--workload", "20", "--boundaries", " , " }, "--boundaries に限度がありません" },
    };
    for (const auto &mistake : mistakes) {
        // Cleared so that a message left from the previous case cannot pass the comparison.
        error.clear();
        EXPECT_FALSE(BatchOptions::parse(
            QStringList { "--render", "a.kvd", "--out", "m.png" } + mistake.arguments, error))
            << mistake.arguments.join(' ').toStdString();
        EXPECT_EQ(error, QString::fromUtf8(mistake.error));
    }
    // --convert writes no map, so it refuses the evaluation options.
    EXPECT_FALSE(BatchOptions::parse(
        { "--convert", "g.csv", "--spacing", "50", "--workload", "20", "--out", "s.kvd" }, error));
    EXPECT_EQ(error, QStringLiteral("--convert に --workload は指定できません"));
}

TEST(BatchEvaluationTest, OptionsReplaceOnlyWhatTheyGiveOfTheStoredEvaluation)
{
    DoseEvaluation stored;
    stored.workloadPerWeek = 10;
    stored.weeksPerThreeMonths = 12;
    stored.lines[0].shown = false;
    stored.points.push_back({ QStringLiteral("扉"), 100, 50, 0.5, StandardLimits::ControlledArea });

    BatchEvaluation options;
    options.workloadPerWeek = 20;
    // Only the workload is given: the stored weeks, lines (one of them hidden) and points pass
    // through unchanged.
    DoseEvaluation drawn = *evaluationToDraw(options, stored);
    EXPECT_EQ(drawn.workloadPerWeek, 20);
    EXPECT_EQ(drawn.weeksPerThreeMonths, 12);
    EXPECT_EQ(drawn.lines, stored.lines);
    EXPECT_EQ(drawn.points, stored.points);

    // Given lines replace the stored list whole; they are not merged with it.
    options.weeksPerThreeMonths = 13;
    options.lines = std::vector<BoundaryLine> { { StandardLimits::SiteBoundary, true } };
    drawn = *evaluationToDraw(options, stored);
    EXPECT_EQ(drawn.weeksPerThreeMonths, 13);
    EXPECT_EQ(drawn.lines, *options.lines);

    // Without a stored evaluation: the standard lines and no points.
    options.lines.reset();
    // With no lines given and nothing stored, the standard lines fill in and there are no points.
    drawn = *evaluationToDraw(options, std::nullopt);
    EXPECT_EQ(drawn.lines, DoseEvaluation::standardLines());
    EXPECT_TRUE(drawn.points.empty());

    // Without options the stored evaluation is drawn as it is; with neither, nothing is drawn.
    EXPECT_TRUE(evaluationToDraw(std::nullopt, stored) == stored);
    EXPECT_FALSE(evaluationToDraw(std::nullopt, std::nullopt));
}

} // namespace
