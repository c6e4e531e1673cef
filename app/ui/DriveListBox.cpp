#include "ui/DriveListBox.h"

#include <QDir>
#include <QStorageInfo>

namespace {

// Where removable media are mounted on Linux desktops.
bool isMediaMount(const QString &root)
{
    for (const char *prefix : { "/media/", "/mnt/", "/run/media/" })
        if (root.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

} // namespace

DriveListBox::DriveListBox(QWidget *parent)
    : QComboBox(parent)
{
    // Systems without drive letters offer the root, the user's home and mounted media instead.
    QStringList roots;
    for (const QFileInfo &drive : QDir::drives())
        roots << drive.absolutePath();
    if (!roots.contains(QDir::homePath()))
        roots << QDir::homePath();
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && isMediaMount(volume.rootPath())
            && !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    }
    addItems(roots);
    connect(this, &QComboBox::textActivated, this, &DriveListBox::driveChanged);
}
