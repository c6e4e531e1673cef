#include "model/TextFileDecoder.h"

#include <QList>

#include <algorithm>

namespace {

constexpr char Utf8Mark[] = "\xEF\xBB\xBF";

bool isAscii(const QByteArray &content)
{
    return std::all_of(content.begin(), content.end(), [](char c) { return (c & 0x80) == 0; });
}

bool isValidUtf8(const QByteArray &content)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString ignored = decoder.decode(content);
    Q_UNUSED(ignored);
    return !decoder.hasError();
}

// The number of whole lines at the start of `content` that `decode` reads.
template <class Decode> qsizetype readableLines(const QByteArray &content, Decode decode)
{
    const QList<QByteArray> lines = content.split('\n');
    qsizetype count = 0;
    while (count < lines.size() && decode(lines[count]))
        ++count;
    return count;
}

// A file that neither encoding reads whole (an editor's UTF-8 with one broken byte, or Shift-JIS
// with one): the encoding that reads further, so that the failure is reported where it is
// rather than on the first line with Japanese text. Shift-JIS when both fail on the same line.
bool readsFurtherAsUtf8(const QByteArray &content)
{
    const qsizetype utf8Lines = readableLines(content, isValidUtf8);
    ShiftJis::Decoder shiftJis;
    const qsizetype shiftJisLines
        = readableLines(content, [&](const QByteArray &line) { return shiftJis.decode(line).has_value(); });
    return utf8Lines > shiftJisLines;
}

} // namespace

TextFileDecoder::TextFileDecoder(const QByteArray &content)
    : m_utf8Decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless)
{
    if (content.startsWith(Utf8Mark)) {
        m_utf8 = true;
        m_markLength = qsizetype(sizeof Utf8Mark) - 1;
    } else {
        m_utf8 = !isAscii(content) && (isValidUtf8(content) || readsFurtherAsUtf8(content));
    }
}

std::optional<QString> TextFileDecoder::decode(const QByteArray &bytes)
{
    if (!m_utf8)
        return m_shiftJis.decode(bytes);
    QString text = m_utf8Decoder.decode(bytes);
    if (m_utf8Decoder.hasError()) {
        m_utf8Decoder.resetState(); // the error flag would otherwise stick to the next piece
        return std::nullopt;
    }
    return text;
}

QString TextFileDecoder::encodingName() const
{
    return m_utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Shift-JIS");
}
