// Provisional load: Form9 previews, deletes or loads a ".temp" file of the current directory and
// rebuilds the input window from it.
#include "windows/files/Form9.h"

#include "model/ProvisionalFile.h"
#include "model/SurveyRecord.h"
#include "ui/DialogService.h"
#include "ui/FileListBox.h"
#include "windows/files/CommentPreview.h"
#include "windows/input/InputIntents.h"
#include "windows/underlay/UnderlayIntents.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>

void Form9::File1_Click()
{
    const QString name = File1->fileName();
    ShowCommentPreview(name.isEmpty() ? QString() : QDir(File1->path()).filePath(name), *Text2);
}

void Form9::Command1_Click()
{
    const QString name = File1->fileName();
    if (name.isEmpty()) {
        Dialogs().message(QStringLiteral(" ファイルを選択して下さい "), MessageStyle::Warning);
        return;
    }
    if (const FileResult result = ProvisionalFile::read(Survey(), QDir(File1->path()).filePath(name));
        !result) {
        Dialogs().message(QStringLiteral(" 暫定データを読み込めませんでした。%1 ").arg(result.error),
            MessageStyle::Warning);
        return;
    }
    restoreInputFromRecord();
    Dialogs().message(QStringLiteral(" 暫定データを読み込みました "), MessageStyle::Ok);
    // A drawing that cannot be shown is said once; the canvas is drawn without it.
    reportUnderlayProblem(Survey());
    Survey().SurveyOrigin = 1;
    hide();
}

void Form9::Command3_Click()
{
    const QString name = File1->fileName();
    if (name.isEmpty()) {
        Dialogs().message(QStringLiteral(" ファイルを選択して下さい "), MessageStyle::Warning);
        return;
    }
    if (Dialogs().message(QStringLiteral(" この暫定ファイル %1 を消去していいですか？ ").arg(name),
            MessageStyle::YesNo, DialogAnswer::No)
        != DialogAnswer::Yes)
        return;
    // A file that cannot be deleted stays listed and chosen; a deleted one takes its preview along.
    QFile::remove(QDir(File1->path()).filePath(name));
    File1->refresh();
    if (File1->fileName().isEmpty())
        Text2->clear();
}
