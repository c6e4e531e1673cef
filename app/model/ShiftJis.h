#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <optional>

// Conversion between QString and the Japanese ANSI code page (Shift-JIS, code page 932) of
// every kelvo text file. Nothing is ever replaced silently.
class ShiftJis {
public:
    // Encodes text; U+00B5 (micro sign, typed by Linux keyboards) becomes U+03BC (Greek mu),
    // which the code page has. On failure returns nothing and sets *unencodable to the first
    // character the code page lacks.
    static std::optional<QByteArray> encode(const QString &text, QString *unencodable = nullptr);
    // Decodes bytes; returns nothing when they are not valid code page 932.
    static std::optional<QString> decode(const QByteArray &bytes);

    // Decodes many pieces (the lines of one file) with one converter, which is costly to open.
    class Decoder {
    public:
        Decoder();
        std::optional<QString> decode(const QByteArray &bytes);

    private:
        std::optional<QStringDecoder> m_decoder;
    };
};
