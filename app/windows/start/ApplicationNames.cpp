#include "windows/start/ApplicationNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>

namespace ApplicationNames {

void apply()
{
    const QString name = QStringLiteral("kelvo");
    QCoreApplication::setApplicationName(name);
    // Before it had a name, Qt filed the settings under "Unknown Organization".
    const QString earlier = QSettings(QStringLiteral("Unknown Organization"), name).fileName();
    QCoreApplication::setOrganizationName(name);
    QCoreApplication::setOrganizationDomain(QStringLiteral("kelvo.org"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kelvo.Kelvo"));
    adoptEarlierSettings(earlier, QSettings().fileName());
}

bool adoptEarlierSettings(const QString &earlier, const QString &current)
{
    if (earlier == current || !QFileInfo(earlier).isFile() || QFileInfo::exists(current))
        return false;
    if (!QDir().mkpath(QFileInfo(current).path()) || !QFile::rename(earlier, current))
        return false;
    QDir().rmdir(QFileInfo(earlier).path()); // only when nothing else is left in it
    return true;
}

} // namespace ApplicationNames
