#pragma once

#include "model/FileResult.h"
#include "model/SurveyValue.h"

#include <QByteArray>
#include <QString>

// Collects the lines of one Shift-JIS text file (CR LF after each) and writes them in one go.
// The first line that cannot be written is remembered and makes save() fail.
class SurveyTextWriter {
public:
    // A text line; `fieldName` names the field in the error when the text cannot be encoded.
    void text(const QString &fieldName, const QString &value);
    // A line that is already formatted (ASCII).
    void formatted(const QByteArray &line);
    // A plain number line (an empty value gives an empty line).
    void plainNumber(const SurveyValue &value);

    const QByteArray &bytes() const { return m_bytes; }
    const QString &error() const { return m_error; }
    // Replaces `path` with the collected lines, all or nothing (writeFileSafely); the failure
    // names the file and the system's reason.
    FileResult save(const QString &path) const;

private:
    void fail(const QString &reason);

    QByteArray m_bytes;
    QString m_error;
    int m_lineCount = 0;
};
