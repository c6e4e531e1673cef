// Provisional save: Form8's "OK" writes the unfinished survey to a ".temp" file of the current
// directory.
#include "windows/files/Form8.h"

#include "model/ProvisionalFile.h"
#include "model/ProvisionalFileName.h"
#include "model/SurveyRecord.h"
#include "ui/DialogService.h"
#include "ui/FileListBox.h"
#include "windows/underlay/UnderlayIntents.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

void Form8::Command1_Click()
{
    // The comment is required and is checked before the name, so an empty dialog first asks for
    // the comment.
    if (Text2->text().isEmpty()) {
        Dialogs().message(QStringLiteral(" コメントを入力して下さい "), MessageStyle::Warning);
        return;
    }
    // The checks run on the name with the provisional extension removed, so a name typed with that
    // extension is taken like the bare name.
    const QString name = withoutProvisionalExtension(Text1->text());
    if (name.isEmpty()) {
        Dialogs().message(QStringLiteral(" ファイル名を入力して下さい "), MessageStyle::Warning);
        return;
    }
    // provisionalNameProblem gives the message to show, or an empty string for an acceptable name.
    if (const QString problem = provisionalNameProblem(name); !problem.isEmpty()) {
        Dialogs().message(problem, MessageStyle::Warning);
        return;
    }

    const QString fileName = name + QString::fromLatin1(ProvisionalFile::extension);
    const QString path = QDir::current().filePath(fileName);
    // Overwriting asks first, with No as the default; any answer but Yes leaves the dialog open
    // and writes nothing.
    if (QFileInfo::exists(path)
        && Dialogs().message(QStringLiteral(" %1 はすでにあります。置き換えていいですか？ ").arg(fileName),
               MessageStyle::YesNo, DialogAnswer::No)
            != DialogAnswer::Yes)
        return;
    // The room's drawing travels with the survey: a copy beside its file.
    keepUnderlayWithSurvey(Survey(), path);
    // On a failed write the dialog stays open with its boxes as typed, so the user can try again.
    if (const FileResult result = ProvisionalFile::write(Survey(), Text2->text(), path); !result) {
        Dialogs().message(QStringLiteral(" 暫定データを保存できませんでした。%1 ").arg(result.error),
            MessageStyle::Warning);
        return;
    }
    Dialogs().message(
        QStringLiteral(" 暫定データは ") + name + QStringLiteral(".temp に保存しました "), MessageStyle::Ok);
    hide();
}
