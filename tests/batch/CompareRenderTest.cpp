// kelvo --render SURVEY --compare OTHER, run as a user runs it: the ratio map's page in every
// format, its texts and its table, and the refusal of a survey of another grid.
#include "ComparedSurveys.h"
#include "PageInspection.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

class CompareRenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ComparedSurveys::write(path(QStringLiteral("with.kvd")), true, QStringLiteral("80"));
        ComparedSurveys::write(path(QStringLiteral("without.kvd")), false, QStringLiteral("90"));
    }

    QString path(const QString &name) const { return QDir(folder.path()).filePath(name); }

    struct Run {
        int exitCode = -1;
        QString errors;
    };

    Run kelvo(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
            environment.remove(QString::fromLatin1(name));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder.path());
        process.start(QStringLiteral(KELVO_BIN_DIR "/kelvo"), arguments);
        EXPECT_TRUE(process.waitForFinished(120000));
        return { process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError()) };
    }

    QTemporaryDir folder;
};

TEST_F(CompareRenderTest, EveryFormatIsWrittenWithTheWarningOfTheConditionsThatDiffer)
{
    for (const char *name : { "effect.pdf", "effect.png", "effect.svg" }) {
        SCOPED_TRACE(name);
        const Run run = kelvo({ "--render", "with.kvd", "--compare", "without.kvd", "--out", name });
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_EQ(run.errors, QStringLiteral("kelvo: 警告: Ｘ線管電圧が違います (80 kV と 90 kV)\n"));
        EXPECT_GT(QFileInfo(path(QString::fromLatin1(name))).size(), 1000);
    }
}

// The page a safety committee reads: both surveys named with the differing condition marked, the
// ratio's bands in the legend (the levels 5, 2 and 1.25 lie above every ratio, 0.1 below), the
// method line, no evaluation, and the table of both values and the ratio on the next page.
TEST_F(CompareRenderTest, PageNamesBothSurveysAndTabulatesBothValuesAndTheRatio)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const Run run = kelvo({ "--render", "with.kvd", "--compare", "without.kvd", "--out", "effect.pdf" });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QString text = pdfLayoutText(path("effect.pdf"));
    const QStringList pages = text.split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 2) << text.toStdString();
    const QString &map = pages[0];
    for (const char *shown : { "散乱線分布の比較", "本測定", "比較測定", "with.kvd", "without.kvd",
             "2026-11-02", "2025-11-04", "＊Ｘ線管電圧", "80 kV", "90 kV", "本測定と比較測定で違う条件",
             "比 (本測定 / 比較測定)", "≥ 0.8 (20 % 減)", "0.5 (50 % 減) – 0.8 (20 % 減)",
             "0.2 (80 % 減) – 0.5 (50 % 減)", "< 0.2 (80 % 減)", "比 = 本測定 / 比較測定" })
        EXPECT_TRUE(map.contains(QString::fromUtf8(shown))) << shown << "\n" << map.toStdString();
    for (const char *absent : { "＊Ｘ線管電流", "線量評価", "1.25 (25 % 増)" })
        EXPECT_FALSE(map.contains(QString::fromUtf8(absent))) << absent;

    const QString table = pages[1];
    EXPECT_TRUE(table.contains(QStringLiteral("測定値と比の一覧"))) << table.toStdString();
    // Point (X5, Y1): 500 · exp(−1.6) with the curtain, 500 without, the ratio 0.202.
    EXPECT_TRUE(missingNumbers(table, { "101", "500", "0.202", "0.135" }).isEmpty()) << table.toStdString();
}

TEST_F(CompareRenderTest, SurveyOfAnotherGridIsRefusedWithNothingWritten)
{
    ComparedSurveys::write(path(QStringLiteral("small.kvd")), false, QStringLiteral("80"), 5, 5);
    const Run run = kelvo({ "--render", "with.kvd", "--compare", "small.kvd", "--out", "effect.pdf" });
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors,
        QStringLiteral("kelvo: 比較する散乱線分布データの測定点の数が違います (6 × 5 と 5 × 5)\n"));
    EXPECT_FALSE(QFileInfo::exists(path("effect.pdf")));

    const Run posting
        = kelvo({ "--render", "with.kvd", "--compare", "without.kvd", "--posting", "--out", "p.pdf" });
    EXPECT_EQ(posting.exitCode, 2);
    EXPECT_TRUE(posting.errors.contains(QStringLiteral("--compare と --posting は一緒に指定できません")))
        << posting.errors.toStdString();
}

} // namespace
