// The map window's way back to the input window for correction ("入力データ修正").
#include "windows/map/Form5.h"

#include "model/SurveyRecord.h"
#include "ui/DialogService.h"
#include "windows/input/InputIntents.h"

#include <algorithm>

void Form5::Command20_Click()
{
    if (Dialogs().message(QStringLiteral(" 入力されたデータを修正しますか？ "), MessageStyle::YesNo)
        != DialogAnswer::Yes)
        return;

    // The measured values go back to the points of the input grid, both as value and as entered.
    SurveyRecord &survey = Survey();
    const int pointsX = std::clamp(survey.PointCountX.toInt(), 0, SurveyRecord::MaxPoints);
    const int pointsY = std::clamp(survey.PointCountY.toInt(), 0, SurveyRecord::MaxPoints);
    for (int i = 1; i <= pointsX; ++i) {
        for (int j = 1; j <= pointsY; ++j) {
            const double dose = survey.MeasuredDose[i][j].toDouble();
            survey.DoseGrid(0, 10 * (i - 1), 10 * (j - 1)) = dose;
            survey.DoseGrid(1, 10 * (i - 1), 10 * (j - 1)) = dose;
        }
    }

    returnToInputForCorrection();
    hide();
}
