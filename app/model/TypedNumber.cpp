#include "model/TypedNumber.h"

#include <cmath>

namespace {

// The full-width forms U+FF01 … U+FF5E as their ASCII twins, the minus sign U+2212 as '-'.
QString halfWidth(const QString &text)
{
    QString ascii;
    ascii.reserve(text.size());
    for (QChar c : text) {
        const char16_t code = c.unicode();
        if (code >= 0xFF01 && code <= 0xFF5E)
            ascii.append(QChar(char16_t(code - 0xFEE0)));
        else if (code == 0x2212)
            ascii.append(u'-');
        else
            ascii.append(c);
    }
    return ascii;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == QChar(0x3000);
}

class NumberScanner {
public:
    explicit NumberScanner(const QString &text)
        : m_text(text)
    {
    }

    // True when the whole text is one number; `plain` then holds it without group commas.
    bool scan(QString &plain)
    {
        skipSign();
        const qsizetype integerDigits = scanIntegerPart();
        if (integerDigits < 0)
            return false;
        qsizetype fractionDigits = 0;
        if (accept(u'.'))
            fractionDigits = skipDigits();
        if (integerDigits + fractionDigits == 0)
            return false;
        if (accept(u'e') || accept(u'E')) {
            skipSign();
            if (skipDigits() == 0)
                return false;
        }
        if (m_pos != m_text.size())
            return false;
        plain = m_text;
        plain.remove(u',');
        return true;
    }

private:
    bool accept(QChar c)
    {
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    void skipSign()
    {
        if (!accept(u'+'))
            accept(u'-');
    }

    qsizetype skipDigits()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && isDigit(m_text[m_pos]))
            ++m_pos;
        return m_pos - start;
    }

    // The digits before the point, either plain or grouped as 1 to 3 digits then ",ddd" groups.
    // Returns their count, or -1 for a comma that does not separate a group of three.
    qsizetype scanIntegerPart()
    {
        qsizetype digits = skipDigits();
        if (m_pos >= m_text.size() || m_text[m_pos] != u',')
            return digits;
        if (digits == 0 || digits > 3)
            return -1;
        while (accept(u',')) {
            const qsizetype group = skipDigits();
            if (group != 3)
                return -1;
            digits += group;
        }
        return digits;
    }

    const QString &m_text;
    qsizetype m_pos = 0;
};

} // namespace

std::optional<double> readTypedNumber(const QString &text)
{
    QString ascii = halfWidth(text);
    while (!ascii.isEmpty() && isBlank(ascii.front()))
        ascii.remove(0, 1);
    while (!ascii.isEmpty() && isBlank(ascii.back()))
        ascii.chop(1);

    QString plain;
    if (!NumberScanner(ascii).scan(plain))
        return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool isWholeNumber(double value)
{
    return std::isfinite(value) && std::floor(value) == value;
}
