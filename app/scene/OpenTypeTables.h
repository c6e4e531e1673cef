#pragma once

// Reading and writing the few parts of an OpenType font file that the searchable CJK face changes
// (its character map and its names) and putting a font file together from its tables. Fonts are
// big-endian tables named by four-letter tags; nothing here draws a glyph.
#include <QByteArray>
#include <QString>

#include <map>

// Code point → glyph index.
using CharacterMap = std::map<char32_t, quint32>;
// Tag ("cmap", "CFF ") → the table's bytes.
using FontTables = std::map<QByteArray, QByteArray>;

// The Unicode mapping of a "cmap" table: its full-repertoire subtable (format 12) when it has
// one, else its Basic Multilingual Plane subtable (format 4). Empty when the table holds neither.
CharacterMap readCharacterMap(const QByteArray &cmap);

// The Unicode variation sequences subtable (format 14) of a "cmap" table, as it is; empty when
// the table has none.
QByteArray variationSequences(const QByteArray &cmap);

// A "cmap" table mapping `characters` (format 12, for both Unicode encodings readers look for),
// with `variationSubtable` (format 14) beside it when it is not empty.
QByteArray writeCharacterMap(const CharacterMap &characters, const QByteArray &variationSubtable);

// A "name" table that names the font `family` with the style of `name` (its subfamily records
// are kept, as are its copyright, licence and every other record not about the family), under the
// full name "family style" and the PostScript name "familyWithoutSpaces-style".
QByteArray renamedNameTable(const QByteArray &name, const QString &family);

// The subfamily (style) a "name" table gives in English, "Regular" when it gives none.
QString subfamilyName(const QByteArray &name);

// An OpenType file holding `tables`, with its table directory, checksums and the "head" table's
// whole-file checksum adjustment; PostScript-outline ("OTTO") when a "CFF " table is present.
QByteArray assembleFontFile(const FontTables &tables);
