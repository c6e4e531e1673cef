// The map window's bottom row and the curve-break repair: clearing, saving the survey, the
// image, printing and leaving.
#include "map/Form5.h"

#include "map/MapDrawing.h"
#include "survey/Form7.h"
#include "survey/SurveyRecord.h"
#include "ui/DialogService.h"

void Form5::Command21_Click()
{
    RepairCurveBreaks();
}

void Form5::Command18_Click()
{
    DrawMapLayout();
}

void Form5::Command15_Click()
{
}

void Form5::Command17_Click()
{
}

void Form5::Command19_Click()
{
}

void Form5::Command16_Click()
{
    if (Survey().MapSaved.toInt() == 0
        && Dialogs().message(QStringLiteral(" 線量分布データが保存されていません。終了してもいいですか？ "),
                             MessageStyle::OkCancel)
               == DialogAnswer::Cancel)
        return;
    Form7::instance().show();
    hide();
}

void Form5::Form_Unload(bool &cancel)
{
    (void)cancel;
    Form7::instance().show();
}
