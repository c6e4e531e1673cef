#include "model/EngineProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "EngineArguments.h"

#include <cstring>

namespace {

QString &folderOverride()
{
    static QString folder;
    return folder;
}

} // namespace

QString EngineProgram::path()
{
    const QString name = QStringLiteral("sub_kelvo");
    if (!folderOverride().isEmpty())
        return QDir(folderOverride()).filePath(name);
    // Installed, the engine lives in a private folder of its own (libexec); in the build tree
    // both programs share one folder.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString installed
        = QDir::cleanPath(programFolder.filePath(QStringLiteral(KELVO_INSTALLED_ENGINE_DIR "/") + name));
    if (QFileInfo(installed).isExecutable())
        return installed;
    return programFolder.filePath(name);
}

void EngineProgram::setFolder(const QString &folder)
{
    folderOverride() = folder;
}

bool EngineProgram::start(QProcess &process, engine::InterpolationMethod method)
{
    process.setProgram(path());
    process.setArguments(method == engine::InterpolationMethod::Monotone
            ? QStringList { QString::fromLatin1(engine::MonotoneOption) }
            : QStringList());
    process.setWorkingDirectory(QDir::currentPath());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start();
    return process.waitForStarted();
}

QString EngineProgram::failureReason(QProcess &process)
{
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return QString();
    // Ended by a signal, QProcess gives its number as the exit code; a line the engine wrote
    // before it was ended would blame the wrong thing.
    if (process.exitStatus() == QProcess::CrashExit) {
        const int signal = process.exitCode();
        const char *name = signal > 0 ? strsignal(signal) : nullptr;
        return name
            ? QStringLiteral("シグナル %1 (%2) で終了しました").arg(signal).arg(QString::fromLocal8Bit(name))
            : QStringLiteral("異常終了しました");
    }
    const QStringList lines
        = QString::fromLocal8Bit(process.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
        return lines.last().trimmed();
    return QStringLiteral("終了コード %1").arg(process.exitCode());
}
