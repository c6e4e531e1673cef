/*
 * Free functions through which other windows drive the single input window, reached with
 * Form1::instance(); each one forwards to one or two of its methods. The resume and correction
 * paths first rebuild the window from the survey record, then set the record's SurveyOrigin and
 * show the window.
 */
#include "windows/input/InputIntents.h"

#include "model/SurveyRecord.h"
#include "windows/input/Form1.h"

void prepareInputWindow()
{
    Form1::instance().setWindowTitle(QStringLiteral("Kelvo"));
}

void startNewSurveyInInput()
{
    Form1::instance().startNewSurvey();
}

void showInputInitialValues()
{
    Form1::instance().showInitialValues();
}

void restoreInputFromRecord()
{
    Form1::instance().restoreFromSurvey(Form1::RestoreSource::ProvisionalFile);
}

void resumeInputFromRecord()
{
    Form1 &input = Form1::instance();
    input.restoreFromSurvey(Form1::RestoreSource::ProvisionalFile);
    // SurveyOrigin is set after the restore, so the value left in the record is this one and not
    // whatever the restore stored.
    Survey().SurveyOrigin = 1;
    input.show();
    input.activateWindow();
}

void returnToInputForCorrection()
{
    Form1 &input = Form1::instance();
    input.restoreFromSurvey(Form1::RestoreSource::MapWindow);
    Survey().SurveyOrigin = 1;
    input.show();
}

void showOpenedSurveyCanvasInInput(const CanvasGridScale &scale, double fontSize)
{
    Form1::instance().showOpenedSurveyCanvas(scale, fontSize);
}

void dropInputRecoveryCopy()
{
    Form1::instance().dropRecoveryCopy();
}
