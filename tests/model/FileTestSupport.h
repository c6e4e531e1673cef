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

// A ".bnp" survey with Mx = 4, My = 3: 5 columns of 4 doses, several numbers to a line, blanks and commas
// mixed.
inline const QStringList bnpSurveyLines = {
    QStringLiteral("旧データ 1998年"),
    QStringLiteral("4"),
    QStringLiteral("3"),
    QStringLiteral("1, 2, 3, 4"),
    QStringLiteral("5 6 7 8"),
    QStringLiteral("9,10,11,12"),
    QStringLiteral("13 , 14 , 15 , 16"),
    QStringLiteral("17"),
    QStringLiteral("18"),
    QStringLiteral("0.5"),
    QStringLiteral("20"),
    QStringLiteral("3"),
    QStringLiteral("2.5, 255, 0"),
    QStringLiteral("5, 0, 255"),
    QStringLiteral("10 128 128"),
    QStringLiteral("μSv/h"),
    QStringLiteral("150,250"),
    QStringLiteral("-20,-30,440,360"),
    QStringLiteral("100,120,60,200"),
    QStringLiteral("300,40,50,50"),
    QStringLiteral("250,300,40,40"),
    QStringLiteral("35,60"),
    QStringLiteral("入口"),
    QStringLiteral("10,10"),
    QString(),
    QStringLiteral("200,400"),
    QStringLiteral("窓, 北側"),
};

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

// A finished 2 × 2 survey as the map window saves it (values 1 … 4 μSv/h, 50 cm apart), with
// `comment` as its data comment.
inline void fillTwoByTwo(SurveyRecord &r, const QString &comment)
{
    r.DataComment = comment;
    r.PointCountX = 2.0;
    r.PointCountY = 2.0;
    r.MeshSpacingCm = 50;
    r.MeasuredDose[1][1] = 1.0;
    r.MeasuredDose[2][1] = 2.0;
    r.MeasuredDose[1][2] = 3.0;
    r.MeasuredDose[2][2] = 4.0;
    r.DoseUnit = QStringLiteral("μSv/h");
    recordGridSetUp(r, 1, 1);
}

// The grid of pointsX × pointsY points during input, every point holding `value`.
inline void enterEveryPoint(SurveyRecord &record, int pointsX, int pointsY, double value)
{
    record.PointCountX = double(pointsX);
    record.PointCountY = double(pointsY);
    record.Measured.clear(pointsX, pointsY);
    for (int p = 0; p < pointsX; ++p)
        for (int q = 0; q < pointsY; ++q)
            record.Measured.points[p][q] = value;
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
