#include "model/GridText.h"

namespace {

const QChar Quote = QLatin1Char('"');

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

} // namespace

QChar GridText::separatorOf(const QString &text)
{
    if (text.contains(QLatin1Char('\t')))
        return QLatin1Char('\t');
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty())
            continue;
        return line.count(QLatin1Char(';')) > line.count(QLatin1Char(',')) ? QLatin1Char(';')
                                                                           : QLatin1Char(',');
    }
    return QLatin1Char(',');
}

std::vector<GridText::Row> GridText::split(const QString &text)
{
    return split(text, separatorOf(text));
}

std::vector<GridText::Row> GridText::split(const QString &text, QChar separator)
{
    std::vector<Row> rows;
    Row row { 1, {} };
    QString cell;
    bool quoted = false;
    int line = 1;
    const auto endRow = [&] {
        row.cells << cell;
        rows.push_back(row);
        row = { line, {} };
        cell.clear();
    };
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text[k];
        if (quoted) {
            if (c == Quote && k + 1 < text.size() && text[k + 1] == Quote) {
                cell += Quote;
                ++k;
            } else if (c == Quote) {
                quoted = false;
            } else {
                if (c == QLatin1Char('\n'))
                    ++line;
                cell += c;
            }
        } else if (c == Quote && cell.trimmed().isEmpty()) {
            quoted = true;
            cell.clear();
        } else if (c == separator) {
            row.cells << cell;
            cell.clear();
        } else if (isLineEnd(c)) {
            if (c == QLatin1Char('\r') && k + 1 < text.size() && text[k + 1] == QLatin1Char('\n'))
                ++k;
            ++line;
            endRow();
        } else {
            cell += c;
        }
    }
    if (!cell.isEmpty() || !row.cells.isEmpty())
        endRow();
    // Blank lines before and after the block are no rows of it; blank lines inside are rows of
    // empty cells (a column copied with an empty cell).
    const auto isBlank = [](const Row &candidate) {
        return candidate.cells.size() == 1 && candidate.cells.front().trimmed().isEmpty();
    };
    while (!rows.empty() && isBlank(rows.back()))
        rows.pop_back();
    while (!rows.empty() && isBlank(rows.front()))
        rows.erase(rows.begin());
    return rows;
}

QString GridText::join(const std::vector<QStringList> &rows, QChar separator, const QString &lineEnd)
{
    QString text;
    for (const QStringList &row : rows) {
        QStringList cells;
        for (const QString &cell : row) {
            const bool needsQuotes = cell.contains(separator) || cell.contains(Quote)
                || cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r'));
            if (needsQuotes) {
                QString doubled = cell;
                doubled.replace(Quote, QStringLiteral("\"\""));
                cells << Quote + doubled + Quote;
            } else {
                cells << cell;
            }
        }
        text += cells.join(separator) + lineEnd;
    }
    return text;
}
