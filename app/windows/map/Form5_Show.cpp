// The map window's first state: the survey shown as input completion and the opening of a
// saved survey hand it over, and the window presented for step ①.
#include "windows/map/Form5.h"

#include "model/LevelSteps.h"
#include "model/NumberFormat.h"
#include "model/SurveyRecord.h"
#include "ui/Canvas.h"
#include "windows/map/Form10.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cassert>

void Form5::showDescription(const SurveyRecord &survey, DescriptionPart part)
{
    // The load handler fills the first ten; the comment, the height and the beam direction
    // come with a survey.
    constexpr int LoadedFieldCount = 10;
    const std::pair<QLineEdit *, const QString &> fields[] = {
        { Text3, survey.RoomName },
        { Text4, survey.DeviceModel },
        { Text5, survey.TubeVoltage },
        { Text6, survey.TubeCurrent },
        { Text2, survey.ExposureMode },
        { Text1, survey.ExposureTime },
        { Text7, survey.Phantom },
        { Text14, survey.Instrument },
        { Text8, survey.Measurer },
        { Text13, survey.MeasureDate },
        { Text26, survey.DataComment },
        { Text27, survey.MeasureHeightCm },
        { Text11, survey.BeamDirection },
    };
    if (part == DescriptionPart::LoadedFields) {
        for (int i = 0; i < LoadedFieldCount; ++i)
            fields[i].first->setText(fields[i].second);
        return;
    }
    for (const auto &[box, text] : fields) {
        box->setText(text);
        // A long text shows its beginning; the whole of it is in the tool tip.
        box->setCursorPosition(0);
        box->setToolTip(text);
    }
}

void Form5::showSurvey(SurveyRecord &survey, const MapShowOptions &options)
{
    // The layout drawing and the level buttons work on the shared record.
    assert(&survey == &Survey());
    Label37->setText(NumberFormat::plainDigits(survey.DoseMax));
    Label38->setText(NumberFormat::plainDigits(survey.DoseMin));
    Label1->setText(survey.DoseUnit);
    showDescription(survey, DescriptionPart::WholeSurvey);
    setLevelTexts(storedLevelTexts(survey));

    // The map's texts and notes at the survey's font size; the page's as the options scale them.
    const double fontSize = survey.CanvasFontSize.toDouble();
    CanvasPicture &map = Picture1->picture();
    map.setFontSize(fontSize);
    for (PlanElement note : PlanNotes)
        map.label(note).setFontSize(fontSize);
    Form10::instance().setSurveyFontSize(fontSize, options.pageCanvasFontScale);
    // The layout gives the map the survey's scale.
    m_composer.clearDrawnLevels();
    // The cells with a corner not measured stay undrawn.
    m_composer.setCellMask(notMeasuredCells(survey));
    m_composer.drawLayout();

    lockDrawingCommands();
    survey.Window.MapSaved = 0;
    if (options.openedFromFile) {
        Command21->setEnabled(false);
        survey.Window.MapSaved = 1;
    }
    showEvaluation();
}

void Form5::present()
{
    show();
    Command13->setFocus();
}
