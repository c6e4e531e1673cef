#include "model/RecoveryCopy.h"

#include "model/ProvisionalFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace RecoveryCopy {

QString path()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("recovery") + QString::fromLatin1(ProvisionalFile::extension));
}

bool exists()
{
    return QFileInfo(path()).isFile();
}

FileResult write(const SurveyRecord &record)
{
    const QString file = path();
    if (!QDir().mkpath(QFileInfo(file).path()))
        return FileResult::failure(
            QStringLiteral("フォルダ %1 を作成できません。").arg(QFileInfo(file).path()));
    return ProvisionalFile::write(record, record.DataComment, file);
}

FileResult read(SurveyRecord &record)
{
    return ProvisionalFile::read(record, path());
}

void remove()
{
    QFile::remove(path());
}

} // namespace RecoveryCopy
