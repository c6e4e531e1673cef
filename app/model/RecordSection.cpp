/*
 * Writes and reads the measurement-record section one item a line through SurveyTextWriter and
 * SurveyTextReader. Both sides walk the same two tables of member pointers: leadingTexts for
 * one-line fields and paragraphs for multi-line fields. Adding an entry to a table therefore
 * changes write and read together, and changes the file's layout. A multi-line field is stored as
 * its line count followed by that many lines.
 */
#include "model/RecordSection.h"

#include "model/SurveyTextReader.h"
#include "model/SurveyTextWriter.h"

#include <QStringList>

namespace {

// read() accepts only a section whose version equals this value.
constexpr int version = 1;
// Lines of the performance or of the actions; far above what a page shows.
constexpr int maxParagraphLines = 200;

struct TextItem {
    const char *caption; // names the field in an error
    QString MeasurementRecord::*field;
};

const TextItem leadingTexts[] = {
    { "測定時刻（開始）", &MeasurementRecord::timeFrom },
    { "測定時刻（終了）", &MeasurementRecord::timeTo },
    { "測定方法", &MeasurementRecord::method },
    { "測定器の型式", &MeasurementRecord::instrumentModel },
    { "製造番号", &MeasurementRecord::serialNumber },
    { "校正日", &MeasurementRecord::calibrationDate },
    { "校正定数", &MeasurementRecord::calibrationFactor },
};

const TextItem paragraphs[] = {
    { "性能", &MeasurementRecord::performance },
    { "措置の概要", &MeasurementRecord::actions },
};

// A text kept on one line: a line break typed into it would split the file's line.
QString oneLine(const QString &text)
{
    QString line = text;
    // CR LF is replaced first so that it becomes one space, not two: "a\r\nb" gives "a b".
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return line;
}

QStringList linesOf(const QString &text)
{
    // An empty text gives no lines, so it is written as a count of 0 rather than as 1 with an
    // empty line.
    if (text.isEmpty())
        return {};
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Lines past maxParagraphLines are dropped, which keeps the count within the upper bound
    // read() accepts. "a\n" splits into "a" and an empty line, which read() joins back to "a\n".
    return normal.split(QLatin1Char('\n')).mid(0, maxParagraphLines);
}

} // namespace

namespace RecordSection {

const QString Caption = QStringLiteral("[測定記録]");

void write(SurveyTextWriter &writer, const MeasurementRecord &record)
{
    writer.text(QStringLiteral("測定記録"), Caption);
    writer.plainNumber(version);
    for (const TextItem &item : leadingTexts)
        writer.text(QString::fromUtf8(item.caption), oneLine(record.*item.field));
    writer.plainNumber(record.applyFactor ? 1 : 0);
    writer.plainNumber(record.intervalMonths);
    for (const TextItem &item : paragraphs) {
        const QStringList lines = linesOf(record.*item.field);
        writer.plainNumber(int(lines.size()));
        for (const QString &line : lines)
            writer.text(QString::fromUtf8(item.caption), line);
    }
}

bool read(SurveyTextReader &reader, MeasurementRecord &record)
{
    QString caption;
    int sectionVersion = 0, applied = 0, interval = 0;
    // Items are read into this local record and moved into `record` only at the end, so a failure
    // part-way leaves `record` as it was.
    MeasurementRecord read;
    if (!reader.readText(caption) || !reader.readCount(version, version, sectionVersion))
        return false;
    for (const TextItem &item : leadingTexts) {
        if (!reader.readText(read.*item.field))
            return false;
    }
    if (!reader.readCount(0, 1, applied) || !reader.readCount(1, 12, interval))
        return false;
    read.applyFactor = applied == 1;
    read.intervalMonths = interval;
    for (const TextItem &item : paragraphs) {
        int count = 0;
        if (!reader.readCount(0, maxParagraphLines, count))
            return false;
        QStringList lines;
        for (int i = 0; i < count; ++i) {
            QString line;
            if (!reader.readText(line))
                return false;
            lines << line;
        }
        read.*item.field = lines.join(QLatin1Char('\n'));
    }
    record = std::move(read);
    return true;
}

} // namespace RecordSection
