/*
 * Forwards other windows' requests to the single instances of the file windows.
 */
#include "windows/files/FilesIntents.h"

#include "windows/files/Form3.h"
#include "windows/files/Form8.h"
#include "windows/files/Form9.h"

void prepareDataFileWindow()
{
    Form3::instance().setWindowTitle(QStringLiteral("ファイルデータ読み込み"));
}

void openDataFileWindow()
{
    Form3::instance().open();
}

bool openSurveyAsDataFileWindow(const QString &path)
{
    // Returns Form3's result; on false its message has already been shown.
    return Form3::instance().openSurvey(path);
}

void openProvisionalSave(QWidget &owner)
{
    Form8::instance().open(owner);
}

void openProvisionalLoad(QWidget &owner)
{
    Form9::instance().open(owner);
}
