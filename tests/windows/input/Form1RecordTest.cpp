// Step ③'s measurement record: its panel over the canvas, the method it proposes, and the record
// taken into the survey, written into the hand-over file and shown again on a restore.
#include "InputWindowFixture.h"

#include "model/SurveyDataFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

class RecordStepTest : public InputWindowInWorkDirTest {
protected:
    QWidget *panel() const { return control<QWidget>(*form, "RecordPanel"); }
    QPlainTextEdit *paragraph(const char *name) const { return control<QPlainTextEdit>(*form, name); }
};

} // namespace

TEST_F(RecordStepTest, PanelOpensInStepThreeWithTheProposedMethodAndGoesIntoTheSurvey)
{
    EXPECT_FALSE(button("RecordButton")->isEnabled());
    setUpGrid(3, 2);
    enterAll({ "1", "2", "3", "4", "5", "6" });
    passToConditionStep();
    ASSERT_TRUE(button("RecordButton")->isEnabled());
    EXPECT_FALSE(panel()->isVisible());
    QTest::mouseClick(button("RecordButton"), Qt::LeftButton);
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_EQ(box("RecordMethod")->text(),
        QStringLiteral("サーベイメータによる格子点測定 床上 100 cm、50 cm 間隔 3 × 2 点"));

    box("Text13")->setText(QStringLiteral("04-15-2025"));
    box("RecordTimeFrom")->setText(QStringLiteral("9:30"));
    box("RecordCalibrationFactor")->setText(QStringLiteral("0.95"));
    control<QCheckBox>(*form, "RecordApplyFactor")->setChecked(true);
    paragraph("RecordActions")->setPlainText(QStringLiteral("遮へい扉を点検\n異常なし"));
    QComboBox *interval = combo("RecordInterval");
    interval->setCurrentIndex(interval->findData(1));
    emit interval->activated(interval->currentIndex());
    EXPECT_EQ(label("RecordNextDue")->text(), QStringLiteral("2025-05-15"));

    QTest::mouseClick(button("Command23"), Qt::LeftButton);
    ASSERT_TRUE(dialogs->messages.empty()) << dialogs->messages[0].text.toStdString();
    const MeasurementRecord &record = Survey().Record;
    EXPECT_EQ(record.timeFrom, QStringLiteral("9:30"));
    EXPECT_EQ(record.appliedFactor(), 0.95);
    EXPECT_EQ(record.actions, QStringLiteral("遮へい扉を点検\n異常なし"));
    EXPECT_EQ(record.intervalMonths, 1);
    // The hand-over file holds it, so the map window and a saved survey have it.
    const auto handedOver = std::make_unique<SurveyRecord>();
    ASSERT_TRUE(SurveyDataFile::read(*handedOver, QStringLiteral("Temp.dat")).ok());
    EXPECT_EQ(handedOver->Record, record);

    // Back in the input window (a provisional load, a return from the map), the fields show it.
    const MeasurementRecord kept = record;
    form->restoreFromSurvey(Form1::RestoreSource::MapWindow);
    form->takeExposureConditions();
    EXPECT_EQ(Survey().Record, kept);
}
