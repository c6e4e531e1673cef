#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// The width of a text in the caller's units (a font's measure on a page).
using TextMeasure = std::function<double(QStringView)>;

// The lines `text` takes at most `width` wide: each line as long as fits, broken after a blank
// when the line holds one, else between characters (Japanese has no blanks); a character wider
// than `width` still gets a line of its own. At most `maxLines` lines: a text that needs more is
// cut, its last line ending in "…". The work grows with the length of the text, not its square,
// so a hostile comment of millions of characters costs no more than the lines it shows.
QStringList wrapText(const QString &text, double width, int maxLines, const TextMeasure &measure);
