// Wrapping a title block field: the break rules, the cut with "…", and work that grows with the
// length of the text rather than its square.
#include "drawing/TextWrap.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Every character 1 wide, except "W" (3) and the zero-width space (0).
double monospace(QStringView text)
{
    double width = 0;
    for (QChar c : text)
        width += c == QLatin1Char('W') ? 3 : c == QChar(0x200B) ? 0 : 1;
    return width;
}

TEST(TextWrapTest, BreaksAfterBlanksOrBetweenCharactersAndCutsWithAnEllipsis)
{
    const struct {
        const char *name;
        QString text;
        double width;
        int maxLines;
        QStringList lines;
    } cases[] = {
        { "after the last blank that fits", QStringLiteral("aaaa bbbb cccc"), 9, INT_MAX,
            { "aaaa bbbb", "cccc" } },
        { "between characters without blanks", QStringLiteral("あいうえおかきく"), 3, INT_MAX,
            { "あいう", "えおか", "きく" } },
        { "a character wider than the line gets its own", QStringLiteral("aWa"), 2, INT_MAX,
            { "a", "W", "a" } },
        { "cut at the last line with room for the ellipsis", QStringLiteral("abcdefghij"), 3, 2,
            { "abc", "de…" } },
        { "a text that just fits is not cut", QStringLiteral("abc def   "), 3, 2, { "abc", "def" } },
        { "an ellipsis wider than the line stands alone", QStringLiteral("WWWW"), 2, 1, { "…" } },
        { "empty", QString(), 5, 3, {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wrapText(c.text, c.width, c.maxLines, monospace), c.lines);
    }
}

// The characters measured per character of the text stay bounded, also for a line of
// zero-width characters that never fills up.
TEST(TextWrapTest, MeasuresEachCharacterOnlyAFewTimes)
{
    const struct {
        const char *name;
        QString text;
        double width;
    } cases[] = {
        { "a long comment", QStringLiteral("long comment ").repeated(20000), 60 },
        { "zero-width characters", QString(200000, QChar(0x200B)), 10 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        qsizetype measured = 0;
        const QStringList lines = wrapText(c.text, c.width, INT_MAX, [&](QStringView part) {
            measured += part.size();
            return monospace(part);
        });
        EXPECT_FALSE(lines.isEmpty());
        EXPECT_LT(measured, 20 * c.text.size());
    }
}

} // namespace
