/*
 * Checks that the dose evaluation section is written after the ordinary lines of survey and
 * provisional files, that it reads back to an equal DoseEvaluation, and that a broken section is
 * refused. Each test writes a record made with the shared helpers into its own temporary directory
 * and compares raw bytes. Reads go into a fresh record, so nothing left from an earlier step can
 * pass for a loaded value.
 */
#include "FileTestSupport.h"

#include "model/ProvisionalFile.h"
#include "model/SurveyDataFile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using namespace filetest;

// Every kind of item the section holds: a switched-off standard line, a line of the user's own,
// a weekly limit, fractional positions, a name with a comma.
DoseEvaluation sampleEvaluation()
{
    DoseEvaluation evaluation;
    evaluation.workloadPerWeek = 20;
    evaluation.weeksPerThreeMonths = 12.5;
    evaluation.gyToSv = 1.15;
    evaluation.lines[1].shown = false;
    evaluation.lines.push_back({ { 500, LimitPeriod::ThreeMonths }, true });
    evaluation.points.push_back(
        { QStringLiteral("操作者位置"), 25.5, 80, 1, StandardLimits::ControlledArea });
    evaluation.points.push_back({ QStringLiteral("扉, 廊下側"), 100, 0.25, 0.125, StandardLimits::RoomWall });
    return evaluation;
}

class EvaluationFileTest : public ::testing::Test {
protected:
    // Every file sits in the fixture's QTemporaryDir, which each test gets new and which is
    // removed with it.
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

TEST_F(EvaluationFileTest, SurveyFileKeepsItsLinesAndAddsTheSectionAfterThem)
{
    auto record = freshRecord();
    fillTwoByTwo(*record, QStringLiteral("評価付き"));
    ASSERT_TRUE(SurveyDataFile::write(*record, path("plain.kvd")).ok());
    const QByteArray plain = fileBytes(path("plain.kvd"));
    EXPECT_EQ(linesOf(plain).size(), 70 + 2); // no section without an evaluation

    record->Evaluation = sampleEvaluation();
    ASSERT_TRUE(SurveyDataFile::write(*record, path("with.kvd")).ok());
    const QByteArray with = fileBytes(path("with.kvd"));
    // The section is only ever appended, so the file without it must be an exact prefix of the
    // file with it.
    ASSERT_TRUE(with.startsWith(plain));
    // After the heading come the version 1, then 20, 12.5 and 1.15, then the line count 4. Each
    // line gives its limit, its period code (0 for three months, 1 for a week) and its shown flag.
    // Next comes the point count 2, and each point gives its name, x, y, occupancy, limit and
    // period code; 0.25 is written as .25.
    EXPECT_EQ(with.mid(plain.size()),
        shiftJisLines({ QStringLiteral("[線量評価]"), " 1 ", " 20 ", " 12.5 ", " 1.15 ", " 4 ", " 1300 ",
            " 0 ", " 1 ", " 250 ", " 0 ", " 0 ", " 1000 ", " 1 ", " 1 ", " 500 ", " 0 ", " 1 ", " 2 ",
            QStringLiteral("操作者位置"), " 25.5 ", " 80 ", " 1 ", " 1300 ", " 0 ",
            QStringLiteral("扉, 廊下側"), " 100 ", " .25 ", " .125 ", " 1000 ", " 1 " }));

    // Read back exactly, and written again byte for byte.
    auto loaded = freshRecord();
    const FileResult read = SurveyDataFile::read(*loaded, path("with.kvd"));
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    ASSERT_TRUE(loaded->Evaluation.has_value());
    // Comparing the whole DoseEvaluation covers every field, and rewriting the loaded record to
    // the same bytes shows that nothing is lost or reformatted on the round trip.
    EXPECT_EQ(*loaded->Evaluation, sampleEvaluation());
    EXPECT_EQ(loaded->MeasuredDose[2][2].toDouble(), 4.0);
    ASSERT_TRUE(SurveyDataFile::write(*loaded, path("again.kvd")).ok());
    EXPECT_EQ(fileBytes(path("again.kvd")), with);

    // A survey read from a file without a section has no evaluation, whatever the record held.
    ASSERT_TRUE(SurveyDataFile::read(*loaded, path("plain.kvd")).ok());
    EXPECT_FALSE(loaded->Evaluation.has_value());
    ASSERT_TRUE(SurveyDataFile::write(*loaded, path("plain-again.kvd")).ok());
    // Once the evaluation is cleared, the rewrite drops the section again and matches the first
    // plain file.
    EXPECT_EQ(fileBytes(path("plain-again.kvd")), plain);
}

TEST_F(EvaluationFileTest, ProvisionalFilesKeepTheEvaluation)
{
    auto record = freshRecord();
    fillTwoByTwo(*record, QStringLiteral("評価付き"));
    enterEveryPoint(*record, 2, 2, 2.5);
    ASSERT_TRUE(ProvisionalFile::write(*record, QStringLiteral("途中"), path("plain.temp")).ok());
    const QByteArray plain = fileBytes(path("plain.temp"));
    EXPECT_EQ(linesOf(plain).size(), 59 + 4);

    record->Evaluation = sampleEvaluation();
    ASSERT_TRUE(ProvisionalFile::write(*record, QStringLiteral("途中"), path("with.temp")).ok());
    const QByteArray with = fileBytes(path("with.temp"));
    EXPECT_TRUE(with.startsWith(plain));

    auto loaded = freshRecord();
    // The record starts out holding an evaluation, so the later read of the plain file has to
    // clear it, not just leave it unset.
    loaded->Evaluation = DoseEvaluation();
    ASSERT_TRUE(ProvisionalFile::read(*loaded, path("with.temp")).ok());
    ASSERT_TRUE(loaded->Evaluation.has_value());
    EXPECT_EQ(*loaded->Evaluation, sampleEvaluation());
    ASSERT_TRUE(ProvisionalFile::read(*loaded, path("plain.temp")).ok());
    EXPECT_FALSE(loaded->Evaluation.has_value());
}

TEST_F(EvaluationFileTest, ReadersLeaveOtherTrailingLinesAloneAndRefuseABrokenSection)
{
    auto record = freshRecord();
    fillTwoByTwo(*record, QStringLiteral("評価付き"));
    record->Evaluation = sampleEvaluation();
    ASSERT_TRUE(SurveyDataFile::write(*record, path("with.kvd")).ok());
    const QList<QByteArray> lines = linesOf(fileBytes(path("with.kvd")));
    // The plain file has 72 lines, so index 72 is the section heading. The version is at 73, the
    // first point's x at 92, its occupancy at 94 and its period code at 96.
    const int section = 72; // first line after the levels

    struct Case {
        const char *name;
        int line; // 0-based line replaced
        QByteArray text;
        const char *error; // empty when the file reads
    };
    const Case cases[] = {
        { "another section is not ours", section, "[other]", "" },
        { "an unknown version", section + 1, " 2 ", "74 行目" },
        { "occupancy above 1", section + 22, " 1.5 ", "95 行目" },
        { "a period code that is neither", section + 23 + 1, " 3 ", "97 行目" },
        { "a point position that is not a number", section + 20, "x", "93 行目" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<QByteArray> changed = lines;
        changed[c.line] = c.text;
        auto loaded = freshRecord();
        // parse takes the bytes directly, so each case changes one line of the written file
        // without going through the disk.
        const FileResult result = SurveyDataFile::parse(*loaded, joined(changed));
        if (*c.error == '\0') {
            EXPECT_TRUE(result.ok()) << result.error.toStdString();
            EXPECT_FALSE(loaded->Evaluation.has_value());
        } else {
            EXPECT_FALSE(result.ok());
            EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.error))) << result.error.toStdString();
        }
    }

    // A file cut inside the section fails rather than losing the points without a word.
    QList<QByteArray> cut = lines.mid(0, section + 20);
    auto loaded = freshRecord();
    EXPECT_FALSE(SurveyDataFile::parse(*loaded, joined(cut)).ok());
}

} // namespace
