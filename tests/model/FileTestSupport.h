#pragma once

#include "model/CanvasGridScale.h"
#include "model/SurveyRecord.h"

#include <QByteArray>
#include <QFile>
#include <QList>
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

// The canvas scale and font size that a grid set-up of mx × my mesh intervals records; a file
// without them is refused.
inline void recordGridSetUp(SurveyRecord &record, double mx, double my)
{
    const CanvasGridScale scale = CanvasGridScale::forMeshCounts(mx, my);
    record.CanvasScaleHeight = float(scale.height);
    record.CanvasScaleWidth = float(scale.width);
    record.CanvasScaleTop = float(scale.top);
    record.CanvasScaleLeft = float(scale.left);
    record.CanvasFontSize = 14;
}

// The lines of a CR LF file without their line ends, and back.
inline QList<QByteArray> linesOf(const QByteArray &content)
{
    QList<QByteArray> lines = content.split('\n');
    lines.removeLast();
    for (QByteArray &line : lines)
        line.chop(1); // CR
    return lines;
}

inline QByteArray joined(const QList<QByteArray> &lines)
{
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + "\r\n";
    return bytes;
}

} // namespace filetest
