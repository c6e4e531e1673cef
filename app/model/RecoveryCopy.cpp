/*
 * Places the recovery copy under a per-folder name in the application data folder and hands its
 * writing and reading to ProvisionalFile. Every function except pathFor() uses the current
 * directory, so changing directory switches to another copy.
 */
#include "model/RecoveryCopy.h"

#include "model/ProvisionalFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace RecoveryCopy {

QString pathFor(const QString &folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath() is empty for a folder that does not exist, and the absolute path is
    // hashed then. The key is the first 24 hex characters of the SHA-256 digest.
    const QString key = QString::fromLatin1(QCryptographicHash::hash(
        (canonical.isEmpty() ? info.absoluteFilePath() : canonical).toUtf8(), QCryptographicHash::Sha256)
                                                .toHex()
                                                .left(24));
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("recovery-") + key + QString::fromLatin1(ProvisionalFile::extension));
}

QString path()
{
    return pathFor(QDir::currentPath());
}

bool exists()
{
    return QFileInfo(path()).isFile();
}

FileResult write(const SurveyRecord &record)
{
    const QString file = path();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(file).path()))
        return FileResult::failure(
            QStringLiteral("フォルダ %1 を作成できません。").arg(QFileInfo(file).path()));
    return ProvisionalFile::write(record, record.DataComment, file);
}

FileResult read(SurveyRecord &record)
{
    const FileResult result = ProvisionalFile::read(record, path());
    // The copy lives apart from the survey; its underlay's name is that of the work folder.
    if (result && record.Underlay)
        record.Underlay->folder.clear();
    return result;
}

void remove()
{
    QFile::remove(path());
}

} // namespace RecoveryCopy
