// The data file window's comment preview and "OK", which opens the chosen survey in the map
// window.
#include "windows/files/Form3.h"

#include "ui/DialogService.h"
#include "ui/DirListBox.h"
#include "ui/FileListBox.h"
#include "windows/files/CommentPreview.h"
#include "windows/files/OpenSavedSurvey.h"
#include "windows/map/MapIntents.h"

#include <QDir>
#include <QLineEdit>

namespace {

QString selectedPath(const DirListBox &directories, const QString &fileName)
{
    return QDir(directories.path()).filePath(fileName);
}

} // namespace

void Form3::File1_Click()
{
    const QString name = File1->fileName();
    ShowCommentPreview(name.isEmpty() ? QString() : selectedPath(*Dir1, name), *Text1);
}

void Form3::Command1_Click()
{
    const QString name = File1->fileName();
    if (name.isEmpty()) {
        Dialogs().message(QStringLiteral("ファイルを選択して下さい"), MessageStyle::Warning);
        return;
    }
    openSurvey(selectedPath(*Dir1, name));
}

bool Form3::openSurvey(const QString &path)
{
    const SurveyOpening opened = OpenSavedSurvey(path);
    switch (opened.step) {
    case SurveyOpening::Step::Opened:
        break;
    case SurveyOpening::Step::NotRead:
        Dialogs().message(QStringLiteral("ファイルが正しく読めません。"), MessageStyle::Warning);
        return false;
    case SurveyOpening::Step::WorkFileNotWritten:
        // The survey is fine; the work folder is not writable (or full).
        Dialogs().message(
            QStringLiteral("作業ファイルを書き込めません。\n%1").arg(opened.reason), MessageStyle::Warning);
        return false;
    }
    presentMapWindow();
    hide();
    return true;
}
