#include "ResultFileWriter.h"

#include "EngineError.h"
#include "ResultFormat.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace engine {

namespace {

constexpr char LineEnd[2] = { '\r', '\n' };
constexpr char TemporaryInfix[] = ".tmp";
constexpr char RandomPart[] = "XXXXXX"; // what mkstemp replaces
// Stands for "the file's size is not what was written" beside the errno values.
constexpr int SizeMismatch = -1;

std::string reasonOf(int error)
{
    return error == SizeMismatch ? "書き込んだ大きさが合いません" : std::strerror(error);
}

int syncRetrying(int fd)
{
    int result;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

} // namespace

bool ResultFileWriter::isTemporaryName(const std::string &resultName, const std::string &name)
{
    const std::string fixed = resultName + TemporaryInfix;
    if (name == fixed)
        return true;
    const std::size_t randomLength = sizeof RandomPart - 1;
    if (name.size() != fixed.size() + 1 + randomLength || name.compare(0, fixed.size(), fixed) != 0
        || name[fixed.size()] != '.')
        return false;
    // mkstemp's letters and digits, ASCII whatever the locale.
    return std::all_of(name.end() - randomLength, name.end(),
        [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

ResultFileWriter::ResultFileWriter(std::filesystem::path target)
    : m_target(std::move(target))
{
    // mkstemp creates the file exclusively (never through an existing name or link) with a name
    // nobody can guess in advance.
    std::string pattern = m_target.string() + TemporaryInfix + "." + RandomPart;
    m_fd = ::mkstemp(pattern.data());
    if (m_fd < 0) {
        const int error = errno;
        throw EngineError(
            m_target.filename().string() + " を作成できません（" + std::strerror(error) + "）。");
    }
    m_temporary = pattern;
    ::fcntl(m_fd, F_SETFD, FD_CLOEXEC);
    // mkstemp gives 0600; a result file gets the permissions of any new file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(m_fd, 0666 & ~mask);
}

ResultFileWriter::~ResultFileWriter()
{
    discard();
}

void ResultFileWriter::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
        ::unlink(m_temporary.c_str());
    }
}

void ResultFileWriter::writeCounts(int countX, int countY)
{
    for (int count : { countX, countY }) {
        reserveLine();
        char *end = formatResultCount(count, m_buffer.data() + m_used);
        end[0] = LineEnd[0];
        end[1] = LineEnd[1];
        m_used += ResultCountWidth + 2;
    }
}

void ResultFileWriter::writeValues(const float *values, int count)
{
    while (count > 0) {
        reserveLine();
        const int fitting = static_cast<int>((m_buffer.size() - m_used) / LineLength);
        const int batch = count < fitting ? count : fitting;
        char *out = m_buffer.data() + m_used;
        for (int k = 0; k < batch; ++k) {
            out = formatResultValue(values[k], out);
            *out++ = LineEnd[0];
            *out++ = LineEnd[1];
        }
        m_used += static_cast<std::size_t>(batch) * LineLength;
        values += batch;
        count -= batch;
    }
}

// Writes the whole buffer, going on after an interruption or a short count.
void ResultFileWriter::flush()
{
    const char *data = m_buffer.data();
    std::size_t left = m_used;
    while (left > 0) {
        const ssize_t written = ::write(m_fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            failWriting(errno);
        if (written == 0)
            failWriting(ENOSPC); // no progress and no error: nothing more fits
        data += written;
        left -= static_cast<std::size_t>(written);
        m_written += static_cast<std::uintmax_t>(written);
    }
    m_used = 0;
}

void ResultFileWriter::commit()
{
    flush();
    if (const int error = syncRetrying(m_fd))
        failWriting(error);
    struct stat written;
    if (::fstat(m_fd, &written) != 0)
        failWriting(errno);
    if (static_cast<std::uintmax_t>(written.st_size) != m_written)
        failWriting(SizeMismatch);
    const int fd = std::exchange(m_fd, -1);
    // After a successful fsync an interrupted close has lost nothing (and must not be retried).
    if (::close(fd) != 0 && errno != EINTR) {
        const int error = errno;
        ::unlink(m_temporary.c_str());
        failWriting(error);
    }
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        const int error = errno;
        ::unlink(m_temporary.c_str());
        failWriting(error);
    }
}

void ResultFileWriter::failWriting(int error)
{
    discard();
    throw EngineError(m_target.filename().string() + " を書き込めません（" + reasonOf(error) + "）。");
}

} // namespace engine
