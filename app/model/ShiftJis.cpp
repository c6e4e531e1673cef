#include "model/ShiftJis.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr char codePageName[] = "windows-31j";
constexpr char16_t microSign = 0x00B5;
constexpr char16_t greekMu = 0x03BC;

} // namespace

std::optional<QByteArray> ShiftJis::encode(const QString &text, QString *unencodable)
{
    QString mended = text;
    mended.replace(QChar(microSign), QChar(greekMu));

    QStringEncoder encoder(codePageName, QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(mended);
    if (!encoder.hasError() && encoder.isValid())
        return bytes;

    if (unencodable) {
        // Find the culprit code point by code point, so the message can name it.
        unencodable->clear();
        for (qsizetype i = 0; i < mended.size();) {
            const qsizetype length = (mended.at(i).isHighSurrogate() && i + 1 < mended.size()) ? 2 : 1;
            const QString one = mended.mid(i, length);
            QStringEncoder single(codePageName, QStringConverter::Flag::Stateless);
            const QByteArray ignored = single.encode(one); // encodes only when converted
            Q_UNUSED(ignored);
            if (single.hasError()) {
                *unencodable = one;
                break;
            }
            i += length;
        }
    }
    return std::nullopt;
}

std::optional<QString> ShiftJis::decode(const QByteArray &bytes)
{
    return Decoder().decode(bytes);
}

ShiftJis::Decoder::Decoder()
{
    m_decoder.emplace(codePageName, QStringConverter::Flag::Stateless);
}

std::optional<QString> ShiftJis::Decoder::decode(const QByteArray &bytes)
{
    if (!m_decoder->isValid())
        return std::nullopt;
    QString text = m_decoder->decode(bytes);
    if (m_decoder->hasError()) {
        // resetState() leaves the error flag of this converter set, which would fail every later
        // piece, and a converter assigned over it no longer detects errors: a fresh one is made
        // in place.
        m_decoder.emplace(codePageName, QStringConverter::Flag::Stateless);
        return std::nullopt;
    }
    return text;
}
