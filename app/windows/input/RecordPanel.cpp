/*
 * Builds the measurement-record frame: line boxes, two paragraph boxes, the apply-factor check box
 * and an interval list, laid out as captioned rows of a grid. setRecord fills the fields from a
 * MeasurementRecord and record reads them back. Every user change emits edited through signals
 * that setter calls do not raise (textEdited, clicked, activated), and for the paragraph boxes
 * only while the box has focus. The next due date is shown again whenever the survey date or the
 * chosen interval changes.
 */
#include "windows/input/RecordPanel.h"

#include "model/MeasurementSchedule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The interval choices in months, in list order.
constexpr int Intervals[] = { 1, 6 };

QLineEdit *lineBox(QWidget *parent, const char *name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QPlainTextEdit *paragraphBox(QWidget *parent, const char *name, int lines)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setTabChangesFocus(true);
    // Sized to `lines` text lines plus a margin: two for 性能, four for 措置の概要.
    box->setFixedHeight(box->fontMetrics().lineSpacing() * lines + 12);
    return box;
}

} // namespace

RecordPanel::RecordPanel(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("RecordPanel"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);

    m_timeFrom = lineBox(this, "RecordTimeFrom");
    m_timeTo = lineBox(this, "RecordTimeTo");
    m_method = lineBox(this, "RecordMethod");
    m_model = lineBox(this, "RecordInstrumentModel");
    m_serial = lineBox(this, "RecordSerialNumber");
    m_calibrationDate = lineBox(this, "RecordCalibrationDate");
    m_factor = lineBox(this, "RecordCalibrationFactor");
    m_applyFactor = new QCheckBox(QStringLiteral("測定値に適用"), this);
    m_applyFactor->setObjectName(QStringLiteral("RecordApplyFactor"));
    m_performance = paragraphBox(this, "RecordPerformance", 2);
    m_actions = paragraphBox(this, "RecordActions", 4);
    m_interval = new QComboBox(this);
    m_interval->setObjectName(QStringLiteral("RecordInterval"));
    // Each item carries its months as data. findData and record() read that data, not the caption.
    for (int months : Intervals)
        m_interval->addItem(QStringLiteral("%1 か月").arg(months), months);
    m_nextDue = new QLabel(this);
    m_nextDue->setObjectName(QStringLiteral("RecordNextDue"));
    auto *propose = new QPushButton(QStringLiteral("提案"), this);
    propose->setObjectName(QStringLiteral("RecordProposeMethod"));
    propose->setAutoDefault(false);

    auto *layout = new QGridLayout(this);
    int row = 0;
    // Puts the caption in column 0 and the field in column 1, then moves to the next row.
    const auto addRow = [&](const char *caption, QWidget *field) {
        layout->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
        layout->addWidget(field, row++, 1);
    };
    // Puts two widgets on one row without margins, with `between` as a label between them; an
    // empty `between` leaves an empty label.
    const auto pair = [this](QWidget *first, const QString &between, QWidget *second) {
        auto *box = new QWidget(this);
        auto *line = new QHBoxLayout(box);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(first);
        line->addWidget(new QLabel(between, box));
        line->addWidget(second);
        return box;
    };
    auto *title = new QLabel(QStringLiteral("測定の記録"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title, row++, 0, 1, 2);
    addRow("測定時刻", pair(m_timeFrom, QStringLiteral("～"), m_timeTo));
    addRow("測定方法", pair(m_method, QString(), propose));
    addRow("測定器の型式", m_model);
    addRow("製造番号", m_serial);
    addRow("校正日", m_calibrationDate);
    addRow("校正定数", pair(m_factor, QString(), m_applyFactor));
    addRow("性能", m_performance);
    addRow("措置の概要", m_actions);
    addRow("定期測定の間隔", pair(m_interval, QStringLiteral("次回測定予定日"), m_nextDue));
    // The stretch on the row after the last one keeps the rows packed at the top.
    layout->setRowStretch(row, 1);

    // 提案 replaces whatever method is typed, and counts as a user edit.
    connect(propose, &QPushButton::clicked, this, [this] {
        m_method->setText(m_proposal);
        emit edited();
    });
    for (QLineEdit *box : { m_timeFrom, m_timeTo, m_method, m_model, m_serial, m_calibrationDate, m_factor })
        connect(box, &QLineEdit::textEdited, this, &RecordPanel::edited);
    for (QPlainTextEdit *box : { m_performance, m_actions })
        connect(box, &QPlainTextEdit::textChanged, this, [this, box] {
            // setPlainText in setRecord raises textChanged as well. Only a change while the box
            // has focus counts as an edit.
            if (box->hasFocus())
                emit edited();
        });
    connect(m_applyFactor, &QCheckBox::clicked, this, &RecordPanel::edited);
    // activated comes only from the user's choice, so setCurrentIndex in setRecord does not emit
    // edited.
    connect(m_interval, &QComboBox::activated, this, [this] {
        showNextDue();
        emit edited();
    });
    showNextDue();
}

void RecordPanel::setRecord(const MeasurementRecord &record)
{
    m_timeFrom->setText(record.timeFrom);
    m_timeTo->setText(record.timeTo);
    m_method->setText(record.method);
    m_model->setText(record.instrumentModel);
    m_serial->setText(record.serialNumber);
    m_calibrationDate->setText(record.calibrationDate);
    m_factor->setText(record.calibrationFactor);
    m_applyFactor->setChecked(record.applyFactor);
    m_performance->setPlainText(record.performance);
    m_actions->setPlainText(record.actions);
    const int index = m_interval->findData(record.intervalMonths);
    // Example: a record with 12 months, which the list lacks, adds "12 か月" and selects it, so
    // record() returns 12 again. Later records with 12 find that item instead of adding another.
    if (index >= 0) {
        m_interval->setCurrentIndex(index);
    } else { // a file's interval the list does not offer stays as it is
        m_interval->addItem(QStringLiteral("%1 か月").arg(record.intervalMonths), record.intervalMonths);
        m_interval->setCurrentIndex(m_interval->count() - 1);
    }
    showNextDue();
}

MeasurementRecord RecordPanel::record() const
{
    MeasurementRecord record;
    record.timeFrom = m_timeFrom->text();
    record.timeTo = m_timeTo->text();
    record.method = m_method->text();
    record.instrumentModel = m_model->text();
    record.serialNumber = m_serial->text();
    record.calibrationDate = m_calibrationDate->text();
    record.calibrationFactor = m_factor->text();
    record.applyFactor = m_applyFactor->isChecked();
    record.performance = m_performance->toPlainText();
    record.actions = m_actions->toPlainText();
    record.intervalMonths = m_interval->currentData().toInt();
    return record;
}

void RecordPanel::setSurveyDate(const QString &date)
{
    m_surveyDate = date;
    showNextDue();
}

void RecordPanel::open()
{
    // Fills in the method only when it is blank or whitespace and a proposal exists. It emits
    // edited because the record has changed.
    if (m_method->text().trimmed().isEmpty() && !m_proposal.isEmpty()) {
        m_method->setText(m_proposal);
        emit edited();
    }
    show();
    raise();
    m_timeFrom->setFocus();
}

void RecordPanel::showNextDue()
{
    // Recomputed from both inputs, so it follows either a new survey date or a new interval.
    m_nextDue->setText(MeasurementSchedule::nextDueText(m_surveyDate, m_interval->currentData().toInt()));
}
