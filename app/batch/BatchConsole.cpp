/*
 * Sends every line the batch mode writes to standard error through one mutex, so lines and the
 * progress bar from several threads never run into one another. The current bar is kept in
 * shownBar: printBatchLine clears it, writes its line and draws the bar again, and
 * endBatchProgressBar ends its line. The survey name put before a line is kept per thread.
 */
#include "batch/BatchConsole.h"

#include <QByteArray>

#include <cstdio>
#include <mutex>

namespace {

std::mutex &consoleMutex()
{
    static std::mutex mutex;
    return mutex;
}

// One per thread, so each drawing thread names its own survey without taking the lock.
thread_local QString subject;
QByteArray shownBar; // the bar on the terminal, empty when none; guarded by consoleMutex()

// Back to the start of the line and the line cleared: where the bar was.
constexpr char ClearLine[] = "\r\033[K";

void write(const QByteArray &bytes)
{
    std::fputs(bytes.constData(), stderr);
    std::fflush(stderr);
}

} // namespace

void printBatchLine(const QString &text)
{
    const QString named = subject.isEmpty() ? text : subject + QStringLiteral(": ") + text;
    const QByteArray line = (QStringLiteral("kelvo: ") + named + QLatin1Char('\n')).toLocal8Bit();
    const std::lock_guard<std::mutex> lock(consoleMutex());
    if (shownBar.isEmpty()) {
        write(line);
        return;
    }
    write(ClearLine + line + shownBar);
}

BatchSubject::BatchSubject(const QString &name)
{
    subject = name;
}

BatchSubject::~BatchSubject()
{
    subject.clear();
}

void printBatchProgress(const QString &text, bool bar)
{
    const std::lock_guard<std::mutex> lock(consoleMutex());
    if (!bar) {
        write((text + QLatin1Char('\n')).toLocal8Bit());
        return;
    }
    shownBar = text.toLocal8Bit();
    write(ClearLine + shownBar);
}

void endBatchProgressBar()
{
    const std::lock_guard<std::mutex> lock(consoleMutex());
    if (shownBar.isEmpty())
        return;
    shownBar.clear();
    write("\n");
}
