// Step ③ of the input window: the exposure conditions, typed in order with Enter.
#include "windows/input/Form1.h"

#include "model/SurveyRecord.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Moves the focus to next only for the Enter key; any other key leaves the focus where it is.
void focusOnEnter(int keyCode, QWidget *next)
{
    if (keyCode == EnterKeyCode)
        next->setFocus();
}

} // namespace

// Enter steps through the boxes in the order Text3, Text4, Text5, Text6, Text7, Text16, Text14,
// Text13, Text8, and then to Command23. This is the order of the form, not the order of the
// numbers.
void Form1::Text3_KeyDown(int keyCode)
{
    focusOnEnter(keyCode, Text4);
}
void Form1::Text4_KeyDown(int keyCode)
{
    focusOnEnter(keyCode, Text5);
}
void Form1::Text5_KeyDown(int keyCode)
{
    focusOnEnter(keyCode, Text6);
}
void Form1::Text6_KeyDown(int keyCode)
{
    focusOnEnter(keyCode, Text7);
}
void Form1::Text7_KeyDown(int keyCode)
{
    focusOnEnter(keyCode, Text16);
}
void Form1::Text16_KeyDown(int keyCode)
{
    focusOnEnter(keyCode, Text14);
}
void Form1::Text14_KeyDown(int keyCode)
{
    focusOnEnter(keyCode, Text13);
}
void Form1::Text13_KeyDown(int keyCode)
{
    focusOnEnter(keyCode, Text8);
}
void Form1::Text8_KeyDown(int keyCode)
{
    // From the last box, Enter goes to Command23, whose click completes the input.
    focusOnEnter(keyCode, Command23);
}

void Form1::openConditionStep()
{
    Label37->show();
    for (QWidget *condition : std::initializer_list<QWidget *> { Text3, Text4, Text5, Text6, Frame3, Text7,
             Combo3, Combo2, Text16, Text14, Text13, Text8, Command23 })
        condition->setEnabled(true);
    Picture5->show();
    // Text3 is where the Enter chain begins.
    Text3->setFocus();
}

// Command23_Click calls this before it keeps the recovery copy and writes the work files, so the
// files hold these conditions.
void Form1::takeExposureConditions()
{
    SurveyRecord &survey = Survey();
    survey.RoomName = Text3->text();
    survey.DeviceModel = Text4->text();
    survey.TubeVoltage = Text5->text();
    survey.TubeCurrent = Text6->text();
    // If neither option is checked, ExposureMode keeps the value it had before.
    if (Option12->isChecked())
        survey.ExposureMode = QStringLiteral("透視モード");
    else if (Option13->isChecked())
        survey.ExposureMode = QStringLiteral("撮影モード");
    survey.ExposureTime = Text7->text();
    survey.Phantom = Combo2->currentText();
    survey.Instrument = Text14->text();
    survey.Measurer = Text8->text();
    survey.MeasureDate = Text13->text();
    survey.MeasureHeightCm = Text16->text();
    survey.BeamDirection = Combo3->currentText();
    takeMeasurementRecord();
}
