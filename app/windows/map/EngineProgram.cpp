#include "windows/map/EngineProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace {

QString &folderOverride()
{
    static QString folder;
    return folder;
}

} // namespace

QString EngineProgram::path()
{
    const QString folder
        = folderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : folderOverride();
    return QDir(folder).filePath(QStringLiteral("sub_kelvo"));
}

void EngineProgram::setFolder(const QString &folder)
{
    folderOverride() = folder;
}

bool EngineProgram::startDetached()
{
    return QProcess::startDetached(path(), {}, QDir::currentPath());
}
