// The end of the input window: the conditions taken, the work files written and read back,
// and the map window opened in its first state.
#include "windows/input/Form1.h"

#include "model/EngineInputFile.h"
#include "model/MeasuredGrid.h"
#include "model/NumberFormat.h"
#include "model/SurveyDataFile.h"
#include "model/SurveyRecord.h"
#include "model/WorkFiles.h"
#include "ui/Canvas.h"
#include "ui/DialogService.h"
#include "windows/map/Form10.h"
#include "windows/map/Form5.h"
#include "windows/map/MapDrawing.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void Form1::Command23_Click()
{
    takeExposureConditions();
    if (!writeAndReadBackWorkFiles())
        return;
    SurveyRecord &survey = Survey();
    survey.MeshCountX = survey.PointCountX.toDouble() - 1;
    survey.MeshCountY = survey.PointCountY.toDouble() - 1;
    survey.EditTool = NoTool;
    fillMapWindow();
    Form5 &map = Form5::instance();
    map.show();
    map.Command13->setFocus();
    hide();
}

// "B2F.dat" for the engine and "Temp.dat" with the whole survey, each read back so that the
// record holds exactly what the files hold. Stale results of an earlier survey go first.
bool Form1::writeAndReadBackWorkFiles()
{
    SurveyRecord &survey = Survey();
    const QString &engineInput = WorkFiles::EngineInput;
    const QString &handOver = WorkFiles::HandOver;
    WorkFiles::deleteResults();
    MeasuredGrid staging;
    FileResult result = EngineInputFile::writeFromDoseGrid(survey, engineInput);
    if (result)
        result = EngineInputFile::read(engineInput, staging);
    if (result)
        result = SurveyDataFile::write(survey, handOver, staging);
    if (result)
        result = SurveyDataFile::read(survey, handOver);
    if (!result) {
        Dialogs().message(QStringLiteral(" データがまったく入力されていません！ "), MessageStyle::Warning);
        return false;
    }
    return true;
}

void Form1::fillMapWindow(double pageCanvasFontScale)
{
    const SurveyRecord &survey = Survey();
    Form5 &map = Form5::instance();
    map.Label37->setText(NumberFormat::plainDigits(survey.DoseMax));
    map.Label38->setText(NumberFormat::plainDigits(survey.DoseMin));
    map.Label1->setText(survey.DoseUnit);
    const std::pair<QLineEdit *, QString> texts[] = {
        { map.Text3, survey.RoomName },
        { map.Text4, survey.DeviceModel },
        { map.Text5, survey.TubeVoltage },
        { map.Text6, survey.TubeCurrent },
        { map.Text2, survey.ExposureMode },
        { map.Text1, survey.ExposureTime },
        { map.Text7, survey.Phantom },
        { map.Text14, survey.Instrument },
        { map.Text8, survey.Measurer },
        { map.Text13, survey.MeasureDate },
        { map.Text26, survey.DataComment },
        { map.Text27, survey.MeasureHeightCm },
        { map.Text11, survey.BeamDirection },
    };
    for (const auto &[box, text] : texts) {
        box->setText(text);
        // A long text shows its beginning; the whole of it is in the tool tip.
        box->setCursorPosition(0);
        box->setToolTip(text);
    }
    for (int level = 1; level <= Form5::LevelCount; ++level) {
        const SurveyValue &value = survey.LevelValues[level];
        map.levelBox(level)->setText(value.toDouble() > 0 ? NumberFormat::plainDigits(value) : QString());
    }

    const double fontSize = survey.CanvasFontSize.toDouble();
    const struct {
        Canvas *canvas;
        double fontSize;
    } canvases[]
        = { { map.Picture1, fontSize }, { Form10::instance().Picture1, pageCanvasFontScale * fontSize } };
    for (const auto &target : canvases) {
        target.canvas->setScaleHeight(survey.CanvasScaleHeight.toDouble());
        target.canvas->setScaleWidth(survey.CanvasScaleWidth.toDouble());
        target.canvas->setScaleTop(survey.CanvasScaleTop.toDouble());
        target.canvas->setScaleLeft(survey.CanvasScaleLeft.toDouble());
        target.canvas->setFontSize(target.fontSize);
        const double noteFontSize = target.canvas == map.Picture1 ? fontSize : 1.25 * fontSize;
        for (const char *note : { "Label8", "Label16", "Label17" })
            target.canvas->label(QString::fromLatin1(note)).setFontSize(noteFontSize);
    }
    DrawMapLayout();

    map.Command13->setEnabled(true);
    map.Command14->setEnabled(false);
    for (int level = 1; level <= Form5::LevelCount; ++level)
        map.levelButton(level)->setEnabled(false);
    map.Command12->setEnabled(false);
    Survey().MapSaved = 0;
}
