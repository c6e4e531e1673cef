/*
 * Builds a Shift-JIS file in memory, one item per CR LF line, and puts it on disk only through
 * save. Every item counts toward m_lineCount even when it fails, so plainNumber's message gives
 * the item's line in the file. A failed item still gets its line end, so later lines keep their
 * places in m_bytes. save refuses to write once any error was recorded.
 */
#include "model/SurveyTextWriter.h"

#include "model/NumberFormat.h"
#include "model/SafeFileWrite.h"
#include "model/ShiftJis.h"

#include <QList>

namespace {
constexpr char lineEnd[] = "\r\n";
}

void SurveyTextWriter::text(const QString &fieldName, const QString &value)
{
    ++m_lineCount;
    QString unencodable;
    if (const auto encoded = ShiftJis::encode(value, &unencodable)) {
        m_bytes += *encoded;
    } else {
        // The code shown is the first code point of the unencodable text in upper-case hex, padded
        // to four digits; for example é gives U+00E9.
        fail(QStringLiteral("「%1」の文字「%2」(U+%3) はこのファイルに保存できません。")
                 .arg(fieldName, unencodable,
                     QString::number(unencodable.toUcs4().value(0), 16)
                         .toUpper()
                         .rightJustified(4, QLatin1Char('0'))));
    }
    m_bytes += lineEnd;
}

void SurveyTextWriter::formatted(const QByteArray &line)
{
    ++m_lineCount;
    m_bytes += line;
    m_bytes += lineEnd;
}

void SurveyTextWriter::plainNumber(const SurveyValue &value)
{
    ++m_lineCount;
    if (const auto line = NumberFormat::plain(value))
        m_bytes += *line;
    else
        fail(QStringLiteral("%1 行目の値は数値として保存できません。").arg(m_lineCount));
    m_bytes += lineEnd;
}

void SurveyTextWriter::fail(const QString &reason)
{
    if (m_error.isEmpty())
        m_error = reason;
}

FileResult SurveyTextWriter::save(const QString &path) const
{
    if (!m_error.isEmpty())
        return FileResult::failure(m_error);
    const SafeWriteOutcome written = writeFileSafely(path, m_bytes);
    switch (written.step) {
    case SafeWriteOutcome::Step::Written:
        break;
    case SafeWriteOutcome::Step::NotCreated:
        return FileResult::failure(
            QStringLiteral("ファイル %1 を作成できません: %2").arg(path, written.reason));
    case SafeWriteOutcome::Step::NotWritten:
        return FileResult::failure(
            QStringLiteral("ファイル %1 に書き込めません: %2").arg(path, written.reason));
    }
    return FileResult::success();
}
