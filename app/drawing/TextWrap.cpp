#include "drawing/TextWrap.h"

#include <algorithm>

namespace {

const QString Ellipsis = QStringLiteral("…");

// The longest prefix of `rest` (at least one character) that measures at most `width`: its length
// doubles until it no longer fits, then is halved back. Each line costs its own length times a
// logarithm, whatever the length of the rest.
qsizetype fittingLength(QStringView rest, double width, const TextMeasure &measure)
{
    const auto fits = [&](qsizetype length) { return measure(rest.left(length)) <= width; };
    qsizetype good = 1;
    qsizetype bad = rest.size() + 1;
    for (qsizetype step = 2; step <= rest.size(); step *= 2) {
        if (!fits(step)) {
            bad = step;
            break;
        }
        good = step;
    }
    if (bad == rest.size() + 1 && good < rest.size()) {
        if (fits(rest.size()))
            return rest.size();
        bad = rest.size();
    }
    while (bad - good > 1) {
        const qsizetype middle = good + (bad - good) / 2;
        (fits(middle) ? good : bad) = middle;
    }
    return good;
}

// The longest start of `line` that fits `width` with the ellipsis after it, and the ellipsis.
QString withEllipsis(QStringView line, double width, const TextMeasure &measure)
{
    const TextMeasure marked = [&](QStringView start) { return measure(start.toString() + Ellipsis); };
    const qsizetype length = marked(line.left(1)) <= width ? fittingLength(line, width, marked) : 0;
    return line.left(length).trimmed().toString() + Ellipsis;
}

} // namespace

QStringList wrapText(const QString &text, double width, int maxLines, const TextMeasure &measure)
{
    QStringList lines;
    QStringView rest(text);
    while (!rest.isEmpty()) {
        qsizetype length = fittingLength(rest, width, measure);
        if (length < rest.size()) {
            const qsizetype blank = rest.left(length + 1).lastIndexOf(QLatin1Char(' '));
            if (blank > 0)
                length = blank + 1;
        }
        const QStringView line = rest.left(length).trimmed();
        rest = rest.mid(length);
        if (line.isEmpty())
            continue;
        if (int(lines.size()) + 1 == maxLines && !rest.trimmed().isEmpty()) {
            lines << withEllipsis(line, width, measure);
            break;
        }
        lines << line.toString();
    }
    return lines;
}
