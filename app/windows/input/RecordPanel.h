#pragma once

#include "model/MeasurementRecord.h"

#include <QFrame>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The fields of the measurement record in step ③ of the input window, shown over the canvas
// while the step's "測定記録" button is down: 測定時刻 (from–to), 測定方法 (with "提案", the
// method the survey suggests), 測定器の型式, 製造番号, 校正日, 校正定数 with "測定値に適用", 性能,
// 措置の概要, and the interval of the periodic measurement with the next due date it gives.
class RecordPanel : public QFrame {
    Q_OBJECT
public:
    explicit RecordPanel(QWidget *parent);

    void setRecord(const MeasurementRecord &record);
    MeasurementRecord record() const;
    // The method "提案" puts in; also put in when the panel opens with the method empty.
    void setProposedMethod(const QString &method) { m_proposal = method; }
    // The survey's date, for the next due date shown.
    void setSurveyDate(const QString &date);
    // Shows the panel, the proposed method filled in when the method is empty.
    void open();

signals:
    // Any field changed by the user.
    void edited();

private:
    void showNextDue();

    QLineEdit *m_timeFrom, *m_timeTo, *m_method, *m_model, *m_serial, *m_calibrationDate, *m_factor;
    QCheckBox *m_applyFactor;
    QPlainTextEdit *m_performance, *m_actions;
    QComboBox *m_interval;
    QLabel *m_nextDue;
    QString m_proposal;
    QString m_surveyDate;
};
