#include "model/LeadingNumber.h"

#include <cmath>

namespace {

bool isBlank(QChar c)
{
    // The ideographic space U+3000 counts as a blank, alongside the ASCII space, tab and line
    // breaks.
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == QChar(0x3000);
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

double readLeadingNumber(const QString &text)
{
    QString compact;
    compact.reserve(text.size());
    for (QChar c : text) {
        if (!isBlank(c))
            compact.append(c);
    }

    qsizetype pos = 0;
    const qsizetype size = compact.size();
    if (pos < size && (compact[pos] == u'+' || compact[pos] == u'-'))
        ++pos;
    const qsizetype integerStart = pos;
    while (pos < size && isAsciiDigit(compact[pos]))
        ++pos;
    // For "-.5" there is no integer digit, but the fraction digit moves end past "5" and gives
    // -0.5. For "-." there is no digit at all, so it reads 0.
    bool anyDigit = pos > integerStart;
    qsizetype end = pos;
    if (pos < size && compact[pos] == u'.') {
        ++pos;
        const qsizetype fractionStart = pos;
        while (pos < size && isAsciiDigit(compact[pos]))
            ++pos;
        // A point after digits is kept even with no fraction ("12." ends after the point) and is
        // chopped below.
        if (pos > fractionStart || anyDigit)
            end = pos;
        anyDigit = anyDigit || pos > fractionStart;
    }
    if (!anyDigit)
        return 0.0;

    QString number = compact.left(end);
    if (number.endsWith(u'.'))
        number.chop(1);
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (ok)
        return value;
    // toDouble refuses only numbers beyond the double range here.
    return number.startsWith(u'-') ? -INFINITY : INFINITY;
}

bool isWholeNumber(double value)
{
    return std::isfinite(value) && std::floor(value) == value;
}
