#pragma once

#include "model/FileResult.h"
#include "model/SurveyLimits.h"
#include "model/SurveyValue.h"
#include "model/TextFileDecoder.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Reads the items of a Shift-JIS text file (or of one an editor converted to UTF-8): whole lines as texts,
// and numbers as tokens ended by a blank, a comma or the line end. After a number, blanks and then one comma
// or one line end are consumed, so numbers may stand one to a line or several to a line. An empty line where
// a number is expected reads as an empty value. Every failure names the line it happened on.
class SurveyTextReader {
public:
    explicit SurveyTextReader(const QByteArray &content);
    // Reads the whole file; fails when it cannot be opened or is implausibly large.
    static FileResult load(const QString &path, QByteArray &content);
    // Loads the file and hands its bytes to `parse`.
    template <class Parse> static FileResult parseFile(const QString &path, Parse parse)
    {
        QByteArray content;
        if (FileResult result = load(path, content); !result)
            return result;
        return parse(content);
    }

    // The rest of the current line (a whole line after a number item), then the next line.
    bool readText(QString &text);
    // The next line as readText() would read it, left to be read; false at the end of the file
    // (no error) or when the line cannot be decoded (an error).
    bool peekText(QString &text);
    // One number token; an empty value for an empty line.
    bool readNumber(SurveyValue &value);
    // A number within `range`; an empty line only where the range allows it.
    bool readNumber(const NumberRange &range, SurveyValue &value);
    // A number that must be a whole number within [minimum, maximum].
    bool readCount(int minimum, int maximum, int &count);
    // True when every line has been read (a section after a file's last line is optional).
    bool atEnd() const { return !m_lineEntered && m_lineIndex >= m_lines.size(); }

    // Why the last read failed (Japanese, with the line number).
    const QString &error() const { return m_error; }
    FileResult result() const
    {
        return m_error.isEmpty() ? FileResult::success() : FileResult::failure(m_error);
    }

private:
    bool enterLine();
    void finishLine();
    bool fail(const QString &reason);

    QList<QByteArray> m_lines;
    TextFileDecoder m_decoder;
    int m_lineIndex = 0; // line being read
    QString m_current; // its decoded text
    qsizetype m_column = 0; // position in m_current
    bool m_lineEntered = false;
    QString m_error;
};
