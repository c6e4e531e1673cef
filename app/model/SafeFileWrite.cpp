#include "model/SafeFileWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int NameAttempts = 100;
constexpr char NameCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int RandomLength = 8;
// One write call at most this much, so that a very large buffer is never handed over at once.
constexpr qint64 MostPerWrite = 1 << 30;
// Stands for "the file's size is not what was written" beside the errno values.
constexpr int SizeMismatch = -1;

// "<name>.<8 random characters>" beside `path`; the name is cut so that the temporary name stays
// within the longest name a folder takes, so that a target of that length can be written too.
QByteArray temporaryNameFor(const QByteArray &path)
{
    const qsizetype nameStart = path.lastIndexOf('/') + 1;
    QByteArray name = path.left(nameStart) + path.mid(nameStart).left(NAME_MAX - 1 - RandomLength) + '.';
    QRandomGenerator &random = *QRandomGenerator::system();
    for (int k = 0; k < RandomLength; ++k)
        name += NameCharacters[random.bounded(int(sizeof NameCharacters - 1))];
    return name;
}

// Creates a new file exclusively (a name that exists, also as a link, is never opened); sets
// `temporary` to its name. -1 with errno set on failure.
int createTemporary(const QByteArray &path, QByteArray &temporary)
{
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        temporary = temporaryNameFor(path);
        const int fd
            = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Writes all of `bytes`, going on after an interruption or a short count. 0 or the errno.
int writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(qMin(left, MostPerWrite)));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return ENOSPC; // no progress and no error: nothing more fits
        data += written;
        left -= written;
    }
    return 0;
}

int syncRetrying(int fd)
{
    int result;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

// Writes, syncs, checks the size and closes; `fd` is closed in every case. 0, an errno or
// SizeMismatch.
int fillAndClose(int fd, const QByteArray &bytes, const QByteArray &path)
{
    int error = writeAll(fd, bytes);
    // An existing regular file keeps its permissions (not set-id bits); a link or a new name takes
    // those of the umask.
    struct stat previous;
    if (error == 0 && ::lstat(path.constData(), &previous) == 0 && S_ISREG(previous.st_mode)
        && ::fchmod(fd, previous.st_mode & 0777) != 0)
        error = errno;
    if (error == 0)
        error = syncRetrying(fd);
    struct stat written;
    if (error == 0 && ::fstat(fd, &written) != 0)
        error = errno;
    if (error == 0 && written.st_size != bytes.size())
        error = SizeMismatch;
    // After a successful fsync an interrupted close has lost nothing (and must not be retried).
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    return error;
}

// The directory entry of the rename is made durable too; a failure here loses nothing already
// written, so it is not reported.
void syncFolderOf(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    syncRetrying(fd);
    ::close(fd);
}

SafeWriteOutcome failed(SafeWriteOutcome::Step step, int code)
{
    return { step, qt_error_string(code) };
}

} // namespace

SafeWriteOutcome writeFileSafely(const QString &path, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary;
    const int fd = createTemporary(target, temporary);
    if (fd < 0)
        return failed(SafeWriteOutcome::Step::NotCreated, errno);

    int error = fillAndClose(fd, bytes, target);
    if (error == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        if (error == SizeMismatch)
            return { SafeWriteOutcome::Step::NotWritten,
                QStringLiteral("書き込んだ大きさが合いません (%1 バイト)").arg(bytes.size()) };
        return failed(SafeWriteOutcome::Step::NotWritten, error);
    }
    syncFolderOf(path);
    return {};
}
