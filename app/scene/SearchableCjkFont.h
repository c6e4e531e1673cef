#pragma once

// The Japanese face the program draws with, made so that a PDF's text reads back as the
// characters that were written.
//
// Qt's PDF writer gives each embedded font a map from glyphs back to characters by asking the
// font, for every code point of the Basic Multilingual Plane from the lowest up, which glyph it
// draws, and keeping the first code point found for each glyph. Noto Sans CJK draws many
// compatibility characters with the glyph of the character they stand for: the Kangxi radicals
// (U+2F00…) with the ideographs' glyphs, the hyphenation point U+2027 with the katakana middle
// dot's, the figure dash with the en dash's. Being lower, the compatibility code point wins, and
// a reader's search for 月 or ・ in the PDF finds nothing (it holds ⽉ and ‧).
//
// The mend is in the font: a copy of the installed Noto Sans CJK JP face whose character map
// leaves out the code points that borrow another character's glyph, under its own family name.
// It is made once per installed font version, kept in the user's cache folder, and registered by
// its path, so that FreeType maps the file rather than the program holding it in memory. The
// glyphs, metrics and layout tables are the installed face's own: pages look as before.
#include "scene/OpenTypeTables.h"

#include <QString>

class QRawFont;

// The family name of the searchable face.
QString searchableCjkFamilyName();

// `characters` without the code points that share their glyph with a character text is written
// in (the CJK characters and full-width forms from U+3000 on, and the common punctuation marks
// –, —, ‘, ’, “, ”, ‥, …) and lie below it: a PDF reader would read them instead.
CharacterMap withoutBorrowedCodePoints(const CharacterMap &characters);

// The font file of `source` with the character map above and named `family`; empty when the
// source's tables cannot be read.
QByteArray searchableFace(const QRawFont &source, const QString &family);

// Makes (when not yet cached) and registers the searchable faces, regular and bold, once per
// run. Answers the family name, or an empty string when Noto Sans CJK JP is not installed or the
// face could not be written, in which case the installed family is used as it is. Needs a GUI
// application.
QString searchableCjkFamily();
