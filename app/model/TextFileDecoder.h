#pragma once

#include "model/ShiftJis.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <optional>

// Decodes the lines of one of kelvo's text files. kelvo writes them in Shift-JIS; a file that an
// editor has converted to UTF-8 is recognised on the whole file and read as UTF-8 instead.
class TextFileDecoder {
public:
    // UTF-8 when the file starts with the UTF-8 byte order mark, or when it holds bytes beyond
    // ASCII and all of it is valid UTF-8; Shift-JIS otherwise. Japanese text in Shift-JIS almost
    // never forms valid UTF-8 throughout, and pure ASCII reads the same either way. A file valid
    // in neither is taken in the one that reads more of its lines, so that a reader names the
    // line that is broken.
    explicit TextFileDecoder(const QByteArray &content);

    bool isUtf8() const { return m_utf8; }
    // The bytes at the start of the file that are no text: the byte order mark, if any.
    qsizetype markLength() const { return m_markLength; }
    // One line (or any piece) of the file; nothing when its bytes are not valid in the encoding.
    std::optional<QString> decode(const QByteArray &bytes);
    // The encoding's name, for messages.
    QString encodingName() const;

private:
    bool m_utf8 = false;
    qsizetype m_markLength = 0;
    ShiftJis::Decoder m_shiftJis;
    QStringDecoder m_utf8Decoder;
};
