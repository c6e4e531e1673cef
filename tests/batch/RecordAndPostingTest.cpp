// The page as the record of the measurement and the sheet to post at the room, written by the
// real kelvo executable and read back with pdftotext.
#include "model/SurveyDataFile.h"
#include "model/SurveyRecord.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace {

const QString SampleSurvey = QStringLiteral(KELVO_SAMPLES_DIR "/sample_fluoroscopy_room.kvd");

const char *const RecordItems[] = { "測定日時", "測定方法", "測定器", "測定箇所", "測定条件", "測定結果",
    "測定者", "措置の概要", "次回測定予定日" };

class RecordAndPostingTest : public ::testing::Test {
protected:
    QString path(const char *name) const { return folder.filePath(QString::fromUtf8(name)); }

    // kelvo with `arguments` in the test folder, without a display; the exit status and its
    // standard error.
    std::pair<int, QString> kelvo(const QStringList &arguments)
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

    // The PDF's text without blanks and line ends (a value may wrap in its column); empty
    // without pdftotext.
    static QString pdfText(const QString &pdf)
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            return QString();
        QProcess extract;
        extract.start(pdftotext, { pdf, QStringLiteral("-") });
        extract.waitForFinished(30000);
        return squeezed(QString::fromUtf8(extract.readAllStandardOutput()));
    }
    static QString squeezed(QString text)
    {
        static const QRegularExpression blanks(
            QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
        return text.remove(blanks);
    }

    // The sample with every field of the record filled and an evaluation point, as `name`.
    QString fullSurvey(const char *name, bool factorApplied = false)
    {
        const auto record = std::make_unique<SurveyRecord>();
        EXPECT_TRUE(SurveyDataFile::read(*record, SampleSurvey).ok());
        MeasurementRecord &r = record->Record;
        r.timeFrom = QStringLiteral("9:30");
        r.timeTo = QStringLiteral("10:15");
        r.method = QStringLiteral("サーベイメータによる格子点測定 床上 100 cm、50 cm 間隔 13 × 11 点");
        r.instrumentModel = QStringLiteral("ICS-1323");
        r.serialNumber = QStringLiteral("A-0042");
        r.calibrationDate = QStringLiteral("2025-03-01");
        r.calibrationFactor = QStringLiteral("0.95");
        r.applyFactor = factorApplied;
        r.performance = QStringLiteral("30 keV - 2 MeV");
        r.actions = QStringLiteral("遮へい扉を点検した");
        r.intervalMonths = 1;
        DoseEvaluation evaluation;
        evaluation.points = { { QStringLiteral("操作者位置"), 600, 400 } };
        record->Evaluation = evaluation;
        EXPECT_TRUE(SurveyDataFile::write(*record, path(name)).ok());
        return path(name);
    }

    QTemporaryDir folder;
};

TEST_F(RecordAndPostingTest, PageNamesEveryItemAndMarksTheEmptyOnes)
{
    ASSERT_EQ(kelvo({ "--render", SampleSurvey, "--out", "empty.pdf" }).first, 0);
    const QString empty = pdfText(path("empty.pdf"));
    if (empty.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    for (const char *label : RecordItems)
        EXPECT_TRUE(empty.contains(squeezed(QString::fromUtf8(label)))) << label << "\n"
                                                                        << empty.toStdString();
    EXPECT_TRUE(empty.contains(QStringLiteral("（未記入）")));

    const auto [status, errors] = kelvo({ "--render", fullSurvey("full.kvd"), "--out", "full.pdf" });
    ASSERT_EQ(status, 0) << errors.toStdString();
    const QString full = pdfText(path("full.pdf"));
    for (const char *label : RecordItems)
        EXPECT_TRUE(full.contains(squeezed(QString::fromUtf8(label)))) << label;
    for (const char *value : { "9:30 – 10:15", "ICS-1323", "A-0042", "2025-03-01", "0.95（適用せず）",
             "30 keV - 2 MeV", "遮へい扉を点検した", "（1 か月ごと）", "格子点測定" })
        EXPECT_TRUE(full.contains(squeezed(QString::fromUtf8(value)))) << value << "\n" << full.toStdString();
    EXPECT_FALSE(full.contains(QStringLiteral("（未記入）"))) << full.toStdString();
    EXPECT_TRUE(full.contains(QStringLiteral("9380μSv/h"))); // the measured maximum as read

    // With the factor applied the page says so, and its maximum is the reading × 0.95.
    ASSERT_EQ(kelvo({ "--render", fullSurvey("applied.kvd", true), "--out", "applied.pdf" }).first, 0);
    const QString applied = pdfText(path("applied.pdf"));
    for (const char *value : { "0.95（測定値に適用）", "測定値 = 指示値 × 校正定数 0.95", "8910 μSv/h" })
        EXPECT_TRUE(applied.contains(squeezed(QString::fromUtf8(value)))) << value << "\n"
                                                                          << applied.toStdString();
    EXPECT_FALSE(applied.contains(QStringLiteral("9380μSv/h")));
}

TEST_F(RecordAndPostingTest, PostingSheetIsA4LandscapeWithItsTexts)
{
    const QString survey = fullSurvey("room.kvd");
    auto [status, errors]
        = kelvo({ "--render", survey, "--fill", "--workload", "0.5", "--posting", "--out", "sheet.png" });
    ASSERT_EQ(status, 0) << errors.toStdString();
    EXPECT_EQ(QImage(path("sheet.png")).size(), QSize(3508, 2480));
    std::tie(status, errors)
        = kelvo({ "--render", survey, "--fill", "--workload", "0.5", "--posting", "--out", "sheet.pdf" });
    ASSERT_EQ(status, 0) << errors.toStdString();
    QFile pdf(path("sheet.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    static const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    const QRegularExpressionMatch box = mediaBox.match(QString::fromLatin1(bytes));
    ASSERT_TRUE(box.hasMatch());
    EXPECT_NEAR(box.captured(1).toDouble(), 842, 1); // landscape: wider than high
    EXPECT_NEAR(box.captured(2).toDouble(), 595, 1);
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);

    const QString text = pdfText(path("sheet.pdf"));
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    for (const char *shown : { "放射線測定結果（掲示用）", "測定日", "次回測定予定日", "最大値", "9380 μSv/h",
             "位置", "評価点", "操作者位置", "線量率", "1.3 mSv/3月" })
        EXPECT_TRUE(text.contains(squeezed(QString::fromUtf8(shown)))) << shown << "\n" << text.toStdString();

    // A booklet has no posting sheet.
    EXPECT_EQ(kelvo({ "--render", survey, survey, "--posting", "--out", "book.pdf" }).first, 2);
}

// Ticked, the factor reaches the refined grid: an evaluation point between the measured points
// reads the refined value, halved by a factor of 0.5; unticked, nothing is multiplied.
TEST_F(RecordAndPostingTest, CalibrationFactorScalesTheRefinedGrid)
{
    std::optional<double> values[2];
    for (const bool applied : { false, true }) {
        const auto record = std::make_unique<SurveyRecord>();
        ASSERT_TRUE(SurveyDataFile::read(*record, SampleSurvey).ok());
        record->Record.calibrationFactor = QStringLiteral("0.5");
        record->Record.applyFactor = applied;
        DoseEvaluation evaluation;
        evaluation.points = { { QStringLiteral("中間点"), 650, 450 } };
        record->Evaluation = evaluation;
        ASSERT_TRUE(SurveyDataFile::write(*record, path("mid.kvd")).ok());
        const auto [status, errors]
            = kelvo({ "--render", path("mid.kvd"), "--workload", "0.5", "--posting", "--out", "mid.pdf" });
        ASSERT_EQ(status, 0) << errors.toStdString();
        const QString text = pdfText(path("mid.pdf"));
        if (text.isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        // The sheet's row of the point: its name, then its value (the map's texts on the same line may
        // come between them).
        static const QRegularExpression row(QStringLiteral("中間点.*?([0-9.]+)μSv/h"));
        const QRegularExpressionMatch match = row.match(text);
        ASSERT_TRUE(match.hasMatch()) << text.toStdString();
        values[applied ? 1 : 0] = match.captured(1).toDouble();
    }
    EXPECT_NEAR(*values[1] / *values[0], 0.5, 0.005);
}

} // namespace
