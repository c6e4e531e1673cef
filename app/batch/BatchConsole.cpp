#include "batch/BatchConsole.h"

#include <QByteArray>

#include <cstdio>

void printBatchLine(const QString &text)
{
    const QByteArray line = (QStringLiteral("kelvo: ") + text + QLatin1Char('\n')).toLocal8Bit();
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
}
