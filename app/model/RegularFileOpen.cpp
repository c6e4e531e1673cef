/*
 * Opens a file for reading only after checking on the opened descriptor itself that it is a
 * regular file, then hands the descriptor to QFile.
 */
#include "model/RegularFileOpen.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString notRegularFileReason()
{
    return QStringLiteral("通常のファイルではありません");
}

QString openRegularFileForReading(QFile &file, const QString &path)
{
    file.close();
    int fd = -1;
    // The open is retried while a signal interrupts it; O_NONBLOCK keeps the open of a FIFO from
    // waiting for a writer.
    do
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return qt_error_string(errno);
    struct stat status { };
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        return qt_error_string(error);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return notRegularFileReason();
    }
    // Reads of a regular file never wait anyway; the flag only mattered for the open itself.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // AutoCloseHandle gives the descriptor to the QFile, which closes it when the file is closed.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return QStringLiteral("ファイルを開けません");
    }
    return QString();
}
