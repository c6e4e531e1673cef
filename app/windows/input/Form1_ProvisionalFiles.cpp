// "データ暫定保存" and "暫定データ読込" of the input window: they open the provisional save and load
// dialogs Form8 and Form9 on the current directory.
#include "windows/input/Form1.h"

#include "model/SurveyRecord.h"
#include "ui/DialogService.h"
#include "windows/files/FilesIntents.h"

#include <QLineEdit>

void Form1::Command6_Click()
{
    // Counts typed but not confirmed with "OK" have no grid behind them: saving them would write
    // a grid of points never entered, and lose what was typed.
    if (Text1->text().isEmpty() || Text2->text().isEmpty() || !hasGridSetUp()) {
        Dialogs().message(QStringLiteral(" データがまったく入力されていません！ "), MessageStyle::Warning);
        return;
    }
    takeExposureConditions();
    openProvisionalSave(*this);
}

void Form1::Command7_Click()
{
    openProvisionalLoad(*this);
}
