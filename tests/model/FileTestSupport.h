#pragma once

#include "model/SurveyRecord.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringEncoder>
#include <QStringList>

#include <memory>

namespace filetest {

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Lines joined with CR LF after each, in code page 932.
inline QByteArray shiftJisLines(const QStringList &lines)
{
    QStringEncoder encoder("windows-31j");
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += encoder.encode(line) + QByteArray("\r\n");
    return bytes;
}

// A record of its own per test: the process-wide one would carry state between tests.
inline std::unique_ptr<SurveyRecord> freshRecord()
{
    return std::make_unique<SurveyRecord>();
}

} // namespace filetest
