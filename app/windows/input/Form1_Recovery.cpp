// The recovery copy of the survey in the input window: every change of the window asks for it,
// and it is written at most once a second, so that a crash mid-entry loses little.
#include "windows/input/Form1.h"

#include "model/RecoveryCopy.h"
#include "model/SurveyRecord.h"
#include "ui/Canvas.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace {
constexpr int RecoveryIntervalMs = 1000;
}

void Form1::watchForChanges()
{
    m_recoveryTimer = new QTimer(this);
    m_recoveryTimer->setSingleShot(true);
    m_recoveryTimer->setInterval(RecoveryIntervalMs);
    connect(m_recoveryTimer, &QTimer::timeout, this, &Form1::keepRecoveryCopy);

    // Every value of the survey enters through a box, a choice list, a button (fill, correction,
    // layout tools, the grid OK) or a click on the canvas: each of them is a change point. The
    // cursor readout follows every mouse move and holds nothing of the survey, so moving the
    // mouse writes no copy.
    for (QLineEdit *box : findChildren<QLineEdit *>()) {
        if (box != Text12 && box != Text17)
            connect(box, &QLineEdit::textChanged, this, &Form1::noteChange);
    }
    for (QComboBox *list : findChildren<QComboBox *>())
        connect(list, &QComboBox::currentTextChanged, this, &Form1::noteChange);
    for (QAbstractButton *button : findChildren<QAbstractButton *>())
        connect(button, &QAbstractButton::clicked, this, &Form1::noteChange);
    connect(Picture1, &Canvas::mouseDown, this, &Form1::noteChange);
}

void Form1::noteChange()
{
    // A running timer already covers this change: restarting it would put the write off for as
    // long as the user keeps typing.
    if (!m_recoveryTimer->isActive())
        m_recoveryTimer->start();
}

void Form1::keepRecoveryCopy()
{
    m_recoveryTimer->stop();
    // Only a survey on the screen with its grid set up is worth keeping.
    if (!isVisible() || !hasGridSetUp())
        return;
    takeExposureConditions();
    // A copy that cannot be written is not worth a message every second; the previous one stays.
    if (const FileResult result = RecoveryCopy::write(Survey()); !result)
        qWarning("kelvo: recovery copy not written: %s", qUtf8Printable(result.error));
}

void Form1::dropRecoveryCopy()
{
    m_recoveryTimer->stop();
    RecoveryCopy::remove();
}
