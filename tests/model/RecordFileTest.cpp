/*
 * Checks the measurement-record section that survey and provisional files carry after their last
 * line, alongside the dose-evaluation section. A record that is empty changes no byte, and each
 * section round-trips and rewrites identically. The tests also check the errors for a broken
 * section, the calibration factor scaling only what the map reads, how the factor text is parsed,
 * and the proposed method and next-due texts.
 */
#include "FileTestSupport.h"

#include "model/CalibratedMeasures.h"
#include "model/EngineInputFile.h"
#include "model/MeasurementMethod.h"
#include "model/MeasurementSchedule.h"
#include "model/ProvisionalFile.h"
#include "model/SurveyDataFile.h"
#include "model/SurveyOpening.h"
#include "model/WorkFiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using namespace filetest;

// Every field filled, the performance and the actions over several lines, a comma in a text.
MeasurementRecord fullRecord()
{
    // Performance spans two lines and actions three, one of them empty, and the comma in the
    // actions must not split a field.
    MeasurementRecord record;
    record.timeFrom = QStringLiteral("9:30");
    record.timeTo = QStringLiteral("10:15");
    record.method = QStringLiteral("サーベイメータによる格子点測定 床上 100 cm、50 cm 間隔 13 × 11 点");
    record.instrumentModel = QStringLiteral("ICS-1323");
    record.serialNumber = QStringLiteral("A-0042");
    record.calibrationDate = QStringLiteral("2025-03-01");
    record.calibrationFactor = QStringLiteral("0.95");
    record.applyFactor = true;
    record.performance = QStringLiteral("30 keV～2 MeV\n1 μSv/h～300 mSv/h");
    record.actions = QStringLiteral("扉の遮へいを確認, 異常なし\n\n次回は操作室側も測定");
    record.intervalMonths = 1;
    return record;
}

class RecordFileTest : public ::testing::Test {
protected:
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

TEST_F(RecordFileTest, SurveyWithoutARecordIsWrittenByteForByteAsBefore)
{
    const QString sample = QStringLiteral(KELVO_SAMPLES_DIR "/sample_fluoroscopy_room.kvd");
    auto record = freshRecord();
    // The record is pre-filled to show that reading a file without the section clears it.
    record->Record = fullRecord(); // an older file leaves the fields empty, whatever they held
    const FileResult read = SurveyDataFile::read(*record, sample);
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_TRUE(record->Record.isEmpty());
    ASSERT_TRUE(SurveyDataFile::write(*record, path("again.kvd")).ok());
    EXPECT_EQ(fileBytes(path("again.kvd")), fileBytes(sample));
}

TEST_F(RecordFileTest, SurveyFileKeepsTheRecordAfterItsLastLineAndAfterTheEvaluation)
{
    auto record = freshRecord();
    fillTwoByTwo(*record, QStringLiteral("記録付き"));
    ASSERT_TRUE(SurveyDataFile::write(*record, path("plain.kvd")).ok());
    const QByteArray plain = fileBytes(path("plain.kvd"));

    record->Record = fullRecord();
    ASSERT_TRUE(SurveyDataFile::write(*record, path("with.kvd")).ok());
    const QByteArray with = fileBytes(path("with.kvd"));
    ASSERT_TRUE(with.startsWith(plain));
    // Layout: caption, version, the two times, method, model, serial, calibration date and factor,
    // the applied flag, the interval in months, then each multi-line text as its line count
    // followed by its lines.
    EXPECT_EQ(with.mid(plain.size()),
        shiftJisLines({ QStringLiteral("[測定記録]"), " 1 ", QStringLiteral("9:30"), QStringLiteral("10:15"),
            fullRecord().method, QStringLiteral("ICS-1323"), QStringLiteral("A-0042"),
            QStringLiteral("2025-03-01"), QStringLiteral("0.95"), " 1 ", " 1 ", " 2 ",
            QStringLiteral("30 keV～2 MeV"), QStringLiteral("1 μSv/h～300 mSv/h"), " 3 ",
            QStringLiteral("扉の遮へいを確認, 異常なし"), QString(),
            QStringLiteral("次回は操作室側も測定") }));

    // With an evaluation too, each section reads back whole and the file is written again as it was.
    record->Evaluation = DoseEvaluation();
    record->Evaluation->points.push_back(
        { QStringLiteral("操作者位置"), 25, 80, 1, StandardLimits::ControlledArea });
    ASSERT_TRUE(SurveyDataFile::write(*record, path("both.kvd")).ok());
    auto loaded = freshRecord();
    const FileResult read = SurveyDataFile::read(*loaded, path("both.kvd"));
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(loaded->Record, fullRecord());
    ASSERT_TRUE(loaded->Evaluation.has_value());
    EXPECT_EQ(*loaded->Evaluation, *record->Evaluation);
    ASSERT_TRUE(SurveyDataFile::write(*loaded, path("again.kvd")).ok());
    EXPECT_EQ(fileBytes(path("again.kvd")), fileBytes(path("both.kvd")));

    // Opening an older survey leaves the fields empty.
    ASSERT_TRUE(SurveyDataFile::read(*loaded, path("plain.kvd")).ok());
    EXPECT_TRUE(loaded->Record.isEmpty());
    EXPECT_FALSE(loaded->Evaluation.has_value());
}

TEST_F(RecordFileTest, ProvisionalFileAndRecoveryCopyKeepTheRecord)
{
    auto record = freshRecord();
    fillTwoByTwo(*record, QStringLiteral("記録付き"));
    record->Measured.clear(2, 2);
    for (int p = 0; p < 2; ++p)
        for (int q = 0; q < 2; ++q)
            record->Measured.points[p][q] = 2.5;
    ASSERT_TRUE(ProvisionalFile::write(*record, QStringLiteral("途中"), path("plain.temp")).ok());
    const QByteArray plain = fileBytes(path("plain.temp"));
    // 59 fixed lines plus 2 × 2 values.
    EXPECT_EQ(linesOf(plain).size(), 59 + 4);

    record->Record = fullRecord();
    ASSERT_TRUE(ProvisionalFile::write(*record, QStringLiteral("途中"), path("with.temp")).ok());
    EXPECT_TRUE(fileBytes(path("with.temp")).startsWith(plain));
    auto loaded = freshRecord();
    ASSERT_TRUE(ProvisionalFile::read(*loaded, path("with.temp")).ok());
    EXPECT_EQ(loaded->Record, fullRecord());
    ASSERT_TRUE(ProvisionalFile::read(*loaded, path("plain.temp")).ok());
    EXPECT_TRUE(loaded->Record.isEmpty());
}

TEST_F(RecordFileTest, ReadersRefuseABrokenSection)
{
    auto record = freshRecord();
    fillTwoByTwo(*record, QStringLiteral("記録付き"));
    record->Record = fullRecord();
    ASSERT_TRUE(SurveyDataFile::write(*record, path("with.kvd")).ok());
    const QList<QByteArray> lines = linesOf(fileBytes(path("with.kvd")));
    const int section = 72; // first line after the levels

    struct Case {
        const char *name;
        int line; // 0-based line replaced, or −1 to cut the file there
        QByteArray text;
        const char *error;
    };
    const Case cases[] = {
        { "an unknown version", section + 1, " 2 ", "74 行目" },
        { "an applied flag that is neither", section + 9, " 2 ", "82 行目" },
        { "an interval of no months", section + 10, " 0 ", "83 行目" },
        { "more lines of actions than the file has", section + 14, " 5 ", "の前で終わっています" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<QByteArray> changed = lines;
        changed[c.line] = c.text;
        auto loaded = freshRecord();
        const FileResult result = SurveyDataFile::parse(*loaded, joined(changed));
        ASSERT_FALSE(result.ok());
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.error))) << result.error.toStdString();
    }
}

// Ticked, the factor multiplies what the map reads (the engine's input, so the refined grids,
// and the measured range); the readings stay in the record and in the files. Unticked, nothing.
TEST_F(RecordFileTest, CalibrationFactorScalesWhatTheMapReadsAndNotTheReadings)
{
    for (const bool applied : { true, false }) {
        SCOPED_TRACE(applied ? "applied" : "not applied");
        auto record = freshRecord();
        fillTwoByTwo(*record, QStringLiteral("記録付き"));
        record->Record.calibrationFactor = QStringLiteral("0.5");
        record->Record.applyFactor = applied;
        ASSERT_TRUE(SurveyDataFile::write(*record, path("survey.kvd")).ok());

        auto opened = freshRecord();
        // openSurveyForMap writes the engine input into this work directory, under the WorkFiles
        // name.
        const QDir work(dir.path());
        ASSERT_EQ(openSurveyForMap(*opened, path("survey.kvd"), work).step, SurveyOpening::Step::Opened);
        const double factor = applied ? 0.5 : 1.0;
        // Point (1,1) is dose row [2][2], and its reading of 4 stays unscaled in the record.
        EXPECT_EQ(opened->MeasuredDose[2][2].toDouble(), 4.0); // the reading
        EXPECT_EQ(CalibratedMeasures::at(*opened, 2, 2), 4.0 * factor);
        // The measured range is scaled too: 4 and 1 become 2 and 0.5 when the factor is applied.
        EXPECT_EQ(opened->DoseMax.toDouble(), 4.0 * factor);
        EXPECT_EQ(opened->DoseMin.toDouble(), 1.0 * factor);
        MeasuredGrid engineInput;
        ASSERT_TRUE(EngineInputFile::read(work.filePath(WorkFiles::EngineInput), engineInput).ok());
        EXPECT_EQ(engineInput.value(1, 1), 4.0 * factor);
        EXPECT_EQ(engineInput.value(0, 1), 3.0 * factor);

        // Saved again from the map, the file holds the readings as before.
        ASSERT_TRUE(SurveyDataFile::write(*opened, path("again.kvd")).ok());
        // The file saved again equals the first one, so the factor never reaches the stored
        // readings.
        EXPECT_EQ(fileBytes(path("again.kvd")), fileBytes(path("survey.kvd")));
    }
}

TEST(MeasurementRecordTest, FactorIsAppliedOnlyWhenTickedAndPositive)
{
    MeasurementRecord record;
    // Surrounding blanks and full-width digits are accepted, so the factor text reads as 0.95.
    record.calibrationFactor = QStringLiteral(" ０.９５ ");
    EXPECT_EQ(record.factor(), 0.95);
    EXPECT_EQ(record.appliedFactor(), std::nullopt);
    record.applyFactor = true;
    EXPECT_EQ(record.appliedFactor(), 0.95);
    // Even when ticked, an empty, non-numeric, zero or negative factor gives no applied factor.
    for (const char *text : { "", "abc", "0", "-1" }) {
        record.calibrationFactor = QString::fromUtf8(text);
        EXPECT_EQ(record.appliedFactor(), std::nullopt) << text;
    }
}

// The method text is built from height, spacing and counts. With none of them it is only the
// leading phrase.
TEST(MeasurementRecordTest, MethodProposalAndNextDueDate)
{
    EXPECT_EQ(proposedMeasurementMethod(QStringLiteral("100"), 50, 13, 11),
        QStringLiteral("サーベイメータによる格子点測定 床上 100 cm、50 cm 間隔 13 × 11 点"));
    EXPECT_EQ(
        proposedMeasurementMethod(QString(), 0, 0, 0), QStringLiteral("サーベイメータによる格子点測定"));

    struct Case {
        const char *date;
        int months;
        const char *due;
    };
    // Month-first with dashes, slashes, year-month-day with kanji, and dotted forms are all read.
    // A day past the end of the target month is moved to that month's last day. A day the month
    // lacks, or an empty date, gives a text of the months counted from the measurement date.
    const Case cases[] = {
        { "04-15-2025", 6, "2025-10-15" },
        { "2025/08/31", 6, "2026-02-28" },
        { "2025年12月1日", 1, "2026-01-01" },
        { "2025.4.15", 1, "2025-05-15" },
        { "02-30-2025", 6, "測定日から 6 か月以内" },
        { "", 1, "測定日から 1 か月以内" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(
            MeasurementSchedule::nextDueText(QString::fromUtf8(c.date), c.months), QString::fromUtf8(c.due))
            << c.date;
}

} // namespace
