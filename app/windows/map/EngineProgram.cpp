/*
 * Locates and runs the sub_kelvo engine. Its path uses the override folder when one is set, and
 * the executable's folder otherwise. start launches it with no arguments in the current directory,
 * discards its standard output and waits only until it has started. failureReason turns a finished
 * process into a message.
 */
#include "windows/map/EngineProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace {

QString &folderOverride()
{
    // One function-local static for all callers; empty selects the executable's folder.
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

bool EngineProgram::start(QProcess &process)
{
    process.setProgram(path());
    process.setArguments({});
    process.setWorkingDirectory(QDir::currentPath());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start();
    return process.waitForStarted();
}

QString EngineProgram::failureReason(QProcess &process)
{
    // An empty text means a normal exit with code 0.
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return QString();
    const QStringList lines
        = QString::fromLocal8Bit(process.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The last non-empty line of standard error is preferred, since it most likely names the
    // cause.
    if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
        return lines.last().trimmed();
    // With nothing on standard error, a crash and a nonzero exit code get different texts.
    if (process.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("異常終了しました");
    return QStringLiteral("終了コード %1").arg(process.exitCode());
}
