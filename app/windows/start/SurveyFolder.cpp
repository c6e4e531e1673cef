#include "windows/start/SurveyFolder.h"

#include "ui/DialogService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace {

const char *const FolderKey = "desktop/surveyFolder";

// A typed folder: "~" and "~/…" name the home folder and what is in it, any other relative
// path is taken from the home folder, where a desktop start begins.
QString absoluteFolder(const QString &typed)
{
    QString path = typed;
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path = QDir::homePath() + path.mid(1);
    return QDir::cleanPath(QDir::home().absoluteFilePath(path));
}

// The folder the user typed or chose, with `proposed` in the box; empty on cancel.
QString askFolder(const QString &proposed)
{
    const QString typed
        = Dialogs().folderBox(QStringLiteral("散乱線分布データを保存するフォルダを入力して下さい"),
            QStringLiteral("作業フォルダ"), QDir::toNativeSeparators(proposed));
    return QDir::fromNativeSeparators(typed.trimmed());
}

// Copies the files of `samples` into the new survey folder; a missing samples folder copies
// nothing, and a sample that cannot be copied only leaves the folder without it.
void copySamples(const QString &samples, const QString &folder)
{
    if (samples.isEmpty())
        return;
    const QDir from(samples);
    for (const QString &name : from.entryList(QDir::Files))
        QFile::copy(from.filePath(name), QDir(folder).filePath(name));
}

} // namespace

QString SurveyFolder::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("kelvo"));
}

QString SurveyFolder::remembered()
{
    return QSettings().value(FolderKey).toString();
}

QString SurveyFolder::installedSamples()
{
    return QDir::cleanPath(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(KELVO_INSTALLED_SAMPLES_DIR)));
}

bool SurveyFolder::enter(bool ask, const QString &samples)
{
    QString proposed = remembered();
    if (proposed.isEmpty()) {
        proposed = defaultPath();
        ask = true;
    }
    for (bool failed = false;; failed = true) {
        QString folder = proposed;
        if (ask) {
            const QString typed = askFolder(proposed);
            if (!typed.isEmpty())
                folder = absoluteFolder(typed);
            else if (failed)
                return false; // cancelled after the proposal could not be made
        }
        const bool created = !QFileInfo::exists(folder);
        if (QDir().mkpath(folder) && QDir::setCurrent(folder)) {
            if (created)
                copySamples(samples, folder);
            QSettings().setValue(FolderKey, folder);
            return true;
        }
        Dialogs().message(
            QStringLiteral("フォルダを作成できません。\n%1").arg(QDir::toNativeSeparators(folder)),
            MessageStyle::Warning);
        proposed = folder;
        ask = true;
    }
}
