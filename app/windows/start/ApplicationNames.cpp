/*
 * Gives the application its names and moves the settings file and data files from the locations Qt
 * derived before an organisation name was set into the locations the new names give. The earlier
 * settings path and data folder are read before setOrganizationName, because QSettings and
 * QStandardPaths build their paths from the names current at each call. The settings are moved
 * first, then the data.
 */
#include "windows/start/ApplicationNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>
#include <QStandardPaths>

namespace ApplicationNames {

void apply()
{
    const QString name = QStringLiteral("kelvo");
    QCoreApplication::setApplicationName(name);
    // Before it had a name, Qt filed the settings under "Unknown Organization" and the data
    // directly in the application's folder.
    const QString earlierSettings = QSettings(QStringLiteral("Unknown Organization"), name).fileName();
    const QString earlierData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCoreApplication::setOrganizationName(name);
    QCoreApplication::setOrganizationDomain(QStringLiteral("kelvo.org"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kelvo.Kelvo"));
    adoptEarlierSettings(earlierSettings, QSettings().fileName());
    adoptEarlierData(earlierData, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

bool adoptEarlierSettings(const QString &earlier, const QString &current)
{
    // Nothing moves when both paths are the same, when there is no earlier file, or when a current
    // file already exists, so newer settings are never overwritten.
    if (earlier == current || !QFileInfo(earlier).isFile() || QFileInfo::exists(current))
        return false;
    if (!QDir().mkpath(QFileInfo(current).path()) || !QFile::rename(earlier, current))
        return false;
    QDir().rmdir(QFileInfo(earlier).path()); // only when nothing else is left in it
    return true;
}

void adoptEarlierData(const QString &earlier, const QString &current)
{
    if (earlier == current || QFileInfo::exists(current))
        return;
    const QDir from(earlier);
    const QStringList files = from.entryList(QDir::Files | QDir::Hidden);
    // An empty earlier folder creates no current folder, so a later start still finds the current
    // folder missing and checks again.
    if (files.isEmpty() || !QDir().mkpath(current))
        return;
    for (const QString &file : files)
        QFile::rename(from.filePath(file), QDir(current).filePath(file));
}

} // namespace ApplicationNames
