#include "model/TextFileDecoder.h"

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

} // namespace

TextFileDecoder::TextFileDecoder(const QByteArray &content)
    : m_utf8Decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless)
{
    if (content.startsWith(Utf8Mark)) {
        m_utf8 = true;
        m_markLength = qsizetype(sizeof Utf8Mark) - 1;
    } else {
        m_utf8 = !isAscii(content) && isValidUtf8(content);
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
