/*
 * Splits a survey text file's bytes into lines, then hands out texts and numbers one item at a
 * time from a current decoded line and a column within it. load reads the file in blocks up to a
 * size cap. The constructor drops any encoding mark, splits on LF and strips CR. The read methods
 * enter a line lazily through enterLine and move on with finishLine. The first failure is stored
 * in m_error, after which every read returns false, so a parser can chain reads and check result()
 * once.
 */
#include "model/SurveyTextReader.h"

#include "model/RegularFileOpen.h"

#include <QFile>

#include <cmath>

namespace {

// Far above any file kelvo writes (a full survey data file is under 10 kB); a bigger file is
// not one of ours and is refused before it is read into memory.
constexpr qint64 maximumFileSize = 4 * 1024 * 1024;

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Sign, digits with an optional decimal point, optional exponent: "14", ".5", "-1.5E+02".
bool isDecimalNumber(const QString &token)
{
    qsizetype i = 0;
    const qsizetype n = token.size();
    auto digitsFrom = [&](qsizetype &pos) {
        const qsizetype start = pos;
        while (pos < n && token.at(pos) >= QLatin1Char('0') && token.at(pos) <= QLatin1Char('9'))
            ++pos;
        return pos - start;
    };
    if (i < n && (token.at(i) == QLatin1Char('+') || token.at(i) == QLatin1Char('-')))
        ++i;
    qsizetype mantissaDigits = digitsFrom(i);
    if (i < n && token.at(i) == QLatin1Char('.')) {
        ++i;
        mantissaDigits += digitsFrom(i);
    }
    // A lone sign or point, such as "-" or ".", has no mantissa digits and is refused.
    if (mantissaDigits == 0)
        return false;
    if (i < n && (token.at(i) == QLatin1Char('E') || token.at(i) == QLatin1Char('e'))) {
        ++i;
        if (i < n && (token.at(i) == QLatin1Char('+') || token.at(i) == QLatin1Char('-')))
            ++i;
        if (digitsFrom(i) == 0)
            return false;
    }
    return i == n;
}

// The system's reason for a failed read; Qt says "Unknown error" when it has none.
QString readFailureReason(const QFile &file)
{
    return file.error() == QFileDevice::NoError ? QStringLiteral("読み取りに失敗しました")
                                                : file.errorString();
}

// Formats a limit of a range for a message: 100000, -200000, 999999.999.
QString limitText(double limit)
{
    return QString::number(limit, 'g', 15);
}

} // namespace

SurveyTextReader::SurveyTextReader(const QByteArray &content)
    : m_decoder(content)
{
    // Neither Shift-JIS trail bytes nor UTF-8 sequences take the values of CR or LF, so lines
    // can be split as bytes.
    const QByteArray text = content.mid(m_decoder.markLength());
    m_lines = text.split('\n');
    // "a\nb\n" splits into "a", "b" and an empty last piece, which is dropped, giving two lines;
    // empty text gives no lines; "a\nb" keeps both.
    if (text.endsWith('\n') || text.isEmpty())
        m_lines.removeLast();
    for (QByteArray &line : m_lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
}

FileResult SurveyTextReader::load(const QString &path, QByteArray &content)
{
    QFile file;
    if (const QString reason = openRegularFileForReading(file, path); !reason.isEmpty())
        return FileResult::failure(QStringLiteral("ファイル %1 を開けません: %2").arg(path, reason));
    // The loop checks the size again, so content that passes the limit while it is read is still
    // refused, whatever size() said.
    if (file.size() > maximumFileSize)
        return FileResult::failure(QStringLiteral("ファイル %1 は大きすぎます。").arg(path));
    // Read in blocks rather than asking for the limit at once, which would allocate it.
    content.clear();
    char block[16 * 1024];
    for (;;) {
        const qint64 count = file.read(block, sizeof block);
        // QFile::read gives -1 on an error and 0 at the end of the file.
        if (count < 0)
            return FileResult::failure(
                QStringLiteral("ファイル %1 を読めません: %2").arg(path, readFailureReason(file)));
        if (count == 0)
            break;
        content.append(block, count);
        if (content.size() > maximumFileSize)
            return FileResult::failure(QStringLiteral("ファイル %1 は大きすぎます。").arg(path));
    }
    return FileResult::success();
}

bool SurveyTextReader::fail(const QString &reason)
{
    // Callers reach this only while m_error is empty, so the stored error is the first failure.
    m_error = reason;
    return false;
}

bool SurveyTextReader::enterLine()
{
    // A line partly consumed by number items stays entered, and its column is kept.
    if (m_lineEntered)
        return true;
    if (m_lineIndex >= m_lines.size())
        return fail(QStringLiteral("ファイルが %1 行目の前で終わっています。").arg(m_lineIndex + 1));
    // Each line is decoded only when it is entered, so an undecodable line fails only when a read
    // reaches it.
    const auto decoded = m_decoder.decode(m_lines.at(m_lineIndex));
    if (!decoded)
        return fail(QStringLiteral("%1 行目に %2 として読めない文字があります。")
                        .arg(m_lineIndex + 1)
                        .arg(m_decoder.encodingName()));
    m_current = *decoded;
    m_column = 0;
    m_lineEntered = true;
    return true;
}

void SurveyTextReader::finishLine()
{
    ++m_lineIndex;
    m_lineEntered = false;
    m_current.clear();
    m_column = 0;
}

bool SurveyTextReader::readText(QString &text)
{
    if (!m_error.isEmpty() || !enterLine())
        return false;
    // The limit counts what is left after m_column, not the whole line.
    if (m_current.size() - m_column > SurveyLimits::LongestText)
        return fail(QStringLiteral("%1 行目の文字列が長すぎます (%2 文字まで)。")
                        .arg(m_lineIndex + 1)
                        .arg(SurveyLimits::LongestText));
    text = m_current.mid(m_column);
    finishLine();
    return true;
}

bool SurveyTextReader::peekText(QString &text)
{
    // The atEnd test comes first, so the end of the file gives false without setting an error. No
    // finishLine here, so the next read starts at the same line and column.
    if (!m_error.isEmpty() || atEnd() || !enterLine())
        return false;
    text = m_current.mid(m_column);
    return true;
}

bool SurveyTextReader::readNumber(SurveyValue &value)
{
    if (!m_error.isEmpty() || !enterLine())
        return false;
    const qsizetype size = m_current.size();
    while (m_column < size && isBlank(m_current.at(m_column)))
        ++m_column;
    if (m_column == size) { // empty line: an empty value
        value = SurveyValue();
        finishLine();
        return true;
    }

    const qsizetype start = m_column;
    while (m_column < size && !isBlank(m_current.at(m_column)) && m_current.at(m_column) != QLatin1Char(','))
        ++m_column;
    const QString token = m_current.mid(start, m_column - start);
    // Taken before finishLine can advance m_lineIndex, so an error names the token's own line.
    const int lineNumber = m_lineIndex + 1;

    while (m_column < size && isBlank(m_current.at(m_column)))
        ++m_column;
    // For "1.5, 2" the comma is consumed and the next call reads "2", ending the line. For "3 4"
    // nothing is consumed after the blank, and the next call reads "4". For "3," the line stays
    // entered, so the next call finds nothing left and returns an empty value.
    if (m_column < size && m_current.at(m_column) == QLatin1Char(','))
        ++m_column;
    else if (m_column == size)
        finishLine();

    if (token.isEmpty()) { // a lone comma stands for an empty value
        value = SurveyValue();
        return true;
    }
    bool converted = false;
    // A token that fits the pattern but overflows, such as "1E999", is refused either by the
    // conversion or by the finiteness check.
    const double number = isDecimalNumber(token) ? token.toLatin1().toDouble(&converted) : 0.0;
    if (!converted || !std::isfinite(number))
        return fail(
            QStringLiteral("%1 行目の「%2」は数値ではありません。").arg(lineNumber).arg(token.left(40)));
    value = number;
    return true;
}

bool SurveyTextReader::readNumber(const NumberRange &range, SurveyValue &value)
{
    // Taken before the read, because a number that ends its line advances m_lineIndex.
    const int lineNumber = m_lineIndex + 1;
    if (!readNumber(value))
        return false;
    if (value.isEmpty()) {
        if (range.emptyAllowed)
            return true;
        return fail(QStringLiteral("%1 行目に数がありません。").arg(lineNumber));
    }
    const double number = value.toDouble();
    // With notEnteredAllowed, -1 passes even outside the range: for 0..100, -1 is accepted and -2
    // refused.
    if ((number >= range.minimum && number <= range.maximum) || (range.notEnteredAllowed && number == -1))
        return true;
    return fail(QStringLiteral("%1 行目の数「%2」が %3～%4 の範囲にありません。")
                    .arg(lineNumber)
                    .arg(value.toText(), limitText(range.minimum), limitText(range.maximum)));
}

bool SurveyTextReader::readCount(int minimum, int maximum, int &count)
{
    SurveyValue value;
    const int lineNumber = m_lineIndex + 1;
    if (!readNumber(value))
        return false;
    const double number = value.toDouble();
    // An empty value is always refused, and 2.5 fails the floor test; readCount(2, 25) on "3.0" or
    // "3E0" gives 3. The bounds keep the number within int range for the cast.
    if (value.isEmpty() || number != std::floor(number) || number < minimum || number > maximum)
        return fail(QStringLiteral("%1 行目の数「%2」が %3～%4 の範囲にありません。")
                        .arg(lineNumber)
                        .arg(value.toText())
                        .arg(minimum)
                        .arg(maximum));
    count = static_cast<int>(number);
    return true;
}
