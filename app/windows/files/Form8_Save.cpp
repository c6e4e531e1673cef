// Provisional save: "データ暫定保存" of the input window opens Form8, whose "OK" writes the
// unfinished survey to a ".temp" file of the current directory.
#include "windows/files/Form8.h"

#include "model/ProvisionalFile.h"
#include "model/ProvisionalFileName.h"
#include "model/SurveyRecord.h"
#include "ui/DialogService.h"
#include "windows/input/Form1.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

void Form1::Command6_Click()
{
    if (Text1->text().isEmpty() || Text2->text().isEmpty()) {
        Dialogs().message(QStringLiteral(" データがまったく入力されていません！ "), MessageStyle::Warning);
        return;
    }
    takeExposureConditions();
    Form8::instance().open();
}

void Form8::Command1_Click()
{
    if (Text2->text().isEmpty()) {
        Dialogs().message(QStringLiteral(" コメントを入力して下さい "), MessageStyle::Warning);
        return;
    }
    const QString name = Text1->text();
    if (name.isEmpty()) {
        Dialogs().message(QStringLiteral(" ファイル名を入力して下さい "), MessageStyle::Warning);
        return;
    }
    if (const QString problem = provisionalNameProblem(name); !problem.isEmpty()) {
        Dialogs().message(problem, MessageStyle::Warning);
        return;
    }

    const QString fileName = name + QString::fromLatin1(ProvisionalFile::extension);
    const QString path = QDir::current().filePath(fileName);
    if (QFileInfo::exists(path)
        && Dialogs().message(QStringLiteral(" %1 はすでにあります。置き換えていいですか？ ").arg(fileName),
               MessageStyle::YesNo)
            != DialogAnswer::Yes)
        return;
    if (const FileResult result = ProvisionalFile::write(Survey(), Text2->text(), path); !result) {
        Dialogs().message(QStringLiteral(" 暫定データを保存できませんでした。%1 ").arg(result.error),
            MessageStyle::Warning);
        return;
    }
    Dialogs().message(
        QStringLiteral(" 暫定データは ") + name + QStringLiteral(".temp に保存しました "), MessageStyle::Ok);
    hide();
}
