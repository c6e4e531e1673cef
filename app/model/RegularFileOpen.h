#pragma once

#include <QFile>
#include <QString>

// The reason given for a path that names a FIFO, a device, a socket or a folder.
QString notRegularFileReason();

// Opens `path` for reading when it is a regular file (or a link to one). A FIFO, a device or a
// folder is refused without blocking: the path is opened non-blocking and checked with fstat
// before anything is read from it. Empty on success, else the reason: the system's, or
// notRegularFileReason().
QString openRegularFileForReading(QFile &file, const QString &path);
