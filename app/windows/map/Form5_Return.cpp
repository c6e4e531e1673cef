// The map window's way back to the input window for correction ("入力データ修正").
#include "windows/map/Form5.h"

#include "ui/DialogService.h"
#include "windows/input/InputIntents.h"

void Form5::Command20_Click()
{
    if (Dialogs().message(QStringLiteral(" 入力されたデータを修正しますか？ "), MessageStyle::YesNo)
        != DialogAnswer::Yes)
        return;

    // The survey's grid goes back as it is: the values as typed or as the survey file held them.
    returnToInputForCorrection();
    hide();
}
