// The end of the input window: the conditions taken, the work files written and read back,
// and the map window opened in its first state.
#include "windows/input/Form1.h"

#include "model/CalibratedMeasures.h"
#include "model/EngineInputFile.h"
#include "model/MeasuredGrid.h"
#include "model/SurveyDataFile.h"
#include "model/SurveyRecord.h"
#include "model/WorkFiles.h"
#include "ui/DialogService.h"
#include "windows/map/MapIntents.h"

void Form1::Command23_Click()
{
    // A point without a value would reach the engine as −1 (after a provisional load, say).
    if (reportMissingPoint())
        return;
    takeExposureConditions();
    // The window goes: what the last second changed is kept now.
    keepRecoveryCopy();
    if (!writeAndReadBackWorkFiles())
        return;
    SurveyRecord &survey = Survey();
    survey.Window.EditTool = NoTool;
    showSurveyOnMap(survey, MapShowOptions::afterInputCompletion());
    presentMapWindow();
    hide();
}

// "B2F.dat" for the engine and "Temp.dat" with the whole survey, each read back so that the
// record holds exactly what the files hold for the map. The grid keeps the values as typed:
// "Temp.dat" rounds them to four significant digits, and a return to the input window must not
// bring them back rounded. Stale results of an earlier survey go first.
bool Form1::writeAndReadBackWorkFiles()
{
    SurveyRecord &survey = Survey();
    const QString &engineInput = WorkFiles::EngineInput;
    const QString &handOver = WorkFiles::HandOver;
    WorkFiles::deleteResults();
    const MeasuredGrid typed = survey.Measured;
    MeasuredGrid staging;
    FileResult result
        = EngineInputFile::write(typed, EngineInputFile::Counts::AtInputCompletion, engineInput);
    if (result)
        result = EngineInputFile::read(engineInput, staging);
    staging.takeStates(typed);
    if (result)
        result = SurveyDataFile::write(survey, handOver, staging);
    if (result)
        result = SurveyDataFile::read(survey, handOver);
    survey.Measured = typed;
    // The hand-over file keeps the readings; the engine refines them as the map reads them,
    // times the calibration factor applied.
    if (result && CalibratedMeasures::factor(survey) != 1.0)
        result = EngineInputFile::writeCalibrated(
            survey, typed, EngineInputFile::Counts::AtInputCompletion, engineInput);
    if (!result) {
        Dialogs().message(QStringLiteral(" データがまったく入力されていません！ "), MessageStyle::Warning);
        return false;
    }
    return true;
}
