// Step ③ of the input window, the measurement record: the button "測定記録" beside the step's
// title shows the record's fields over the canvas (the canvas has nothing to do in step ③).
#include "windows/input/Form1.h"

#include "model/MeasurementMethod.h"
#include "model/SurveyRecord.h"
#include "model/TypedNumber.h"
#include "windows/input/RecordPanel.h"

#include <QLineEdit>
#include <QPushButton>

void Form1::createRecordPanel()
{
    // Between the step's title and "終了" of step ②.
    m_recordButton = newButton(QStringLiteral("測定記録"), 1800, 6900, 1335, 405);
    m_recordButton->setObjectName(QStringLiteral("RecordButton"));
    m_recordButton->setCheckable(true);
    m_recordButton->setAutoDefault(false);
    m_recordButton->setEnabled(false);
    m_recordPanel = new RecordPanel(this);
    placeTwips(m_recordPanel, 5160, 360, 10575, 9975);
    m_recordPanel->hide();

    connect(m_recordButton, &QPushButton::toggled, this, [this](bool down) {
        if (!down) {
            m_recordPanel->hide();
            return;
        }
        m_recordPanel->setProposedMethod(proposedMethod());
        m_recordPanel->setSurveyDate(Text13->text());
        m_recordPanel->open();
    });
    connect(m_recordPanel, &RecordPanel::edited, this, &Form1::noteChange);
    connect(Text13, &QLineEdit::textChanged, m_recordPanel, &RecordPanel::setSurveyDate);
    // The record is open exactly while the exposure conditions are.
    connectEnabledChange(Text3, [this] {
        m_recordButton->setEnabled(Text3->isEnabled());
        if (!Text3->isEnabled())
            m_recordButton->setChecked(false);
    });
}

void Form1::showMeasurementRecord(const MeasurementRecord &record)
{
    m_recordPanel->setRecord(record);
    m_recordPanel->setSurveyDate(Text13->text());
}

void Form1::takeMeasurementRecord()
{
    Survey().Record = m_recordPanel->record();
}

QString Form1::proposedMethod() const
{
    const auto number = [](const QLineEdit *box) { return readTypedNumber(box->text()).value_or(0); };
    return proposedMeasurementMethod(Text16->text(), number(Text15), int(number(Text1)), int(number(Text2)));
}
