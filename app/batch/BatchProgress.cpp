/*
 * Counts finished surveys under a mutex, so threads may report together, and prints each step to
 * standard error: a plain line, or a bar redrawn in place when standard error is a terminal, which
 * the destructor ends.
 */
#include "batch/BatchProgress.h"

#include "batch/BatchConsole.h"

#include <unistd.h>

namespace {

constexpr int BarWidth = 30;

} // namespace

BatchProgress::BatchProgress(int total)
    : m_total(total)
    , m_bar(::isatty(STDERR_FILENO) != 0)
{
}

BatchProgress::~BatchProgress()
{
    if (m_bar)
        endBatchProgressBar();
}

void BatchProgress::surveyDone(const QString &name)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    ++m_done;
    const QString count = QStringLiteral("[%1/%2]").arg(m_done).arg(m_total);
    if (!m_bar) {
        printBatchProgress(QStringLiteral("%1 %2").arg(count, name), false);
        return;
    }
    // Integer division rounds down: 3 of 20 gives 3 × 30 / 20 = 4 '#'; a total of zero shows the
    // bar full.
    const int filled = m_total > 0 ? m_done * BarWidth / m_total : BarWidth;
    const QString bar = QString(filled, QLatin1Char('#')) + QString(BarWidth - filled, QLatin1Char('-'));
    printBatchProgress(QStringLiteral("[%1] %2/%3 %4").arg(bar).arg(m_done).arg(m_total).arg(name), true);
}
