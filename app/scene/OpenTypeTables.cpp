/*
 * Parses and rebuilds the font tables the searchable face changes, working on raw big-endian
 * bytes. Every read goes through readBE, which answers 0 out of range, so the cmap and name
 * parsers keep only records that lie inside the table. readCharacterMap picks one Unicode
 * subtable, and writeCharacterMap packs a map back into a single format 12 subtable.
 * renamedNameTable swaps the family records for new ones. assembleFontFile lays the tables out
 * behind a sorted directory and sets the head table's checksum adjustment last, once every other
 * byte is in place.
 */
#include "scene/OpenTypeTables.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <vector>

namespace {

// Big-endian reads that answer 0 past the end, so that a damaged table yields an empty result
// rather than a read out of bounds.
quint32 readBE(const QByteArray &data, qsizetype offset, int bytes)
{
    // A read that would run even partly past the end answers 0, never a truncated value.
    if (offset < 0 || offset + bytes > data.size())
        return 0;
    quint32 value = 0;
    // Bytes are shifted in most significant first: 0x12 then 0x34 give 0x1234.
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | static_cast<quint8>(data[offset + i]);
    return value;
}
quint16 u16(const QByteArray &data, qsizetype offset)
{
    return static_cast<quint16>(readBE(data, offset, 2));
}
quint32 u32(const QByteArray &data, qsizetype offset)
{
    return readBE(data, offset, 4);
}

// Only the low 16 bits of value are written, high byte first.
void put16(QByteArray &out, quint32 value)
{
    out.append(static_cast<char>((value >> 8) & 0xFF));
    out.append(static_cast<char>(value & 0xFF));
}
void put32(QByteArray &out, quint32 value)
{
    put16(out, value >> 16);
    put16(out, value & 0xFFFF);
}
// Overwrites four bytes in place, so offset + 4 must lie inside out.
void set32(QByteArray &out, qsizetype offset, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        out[offset + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
}

struct Subtable {
    quint16 platform;
    quint16 encoding;
    qsizetype offset;
    quint16 format;
};

// Encoding records start at byte 4, eight bytes each: platform, encoding, then a 32-bit offset
// from the table start. A record whose offset leaves no room for the format field is dropped.
std::vector<Subtable> subtables(const QByteArray &cmap)
{
    std::vector<Subtable> found;
    const quint16 count = u16(cmap, 2);
    for (quint16 i = 0; i < count; ++i) {
        const qsizetype record = 4 + 8 * i;
        const qsizetype offset = u32(cmap, record + 4);
        if (offset + 2 <= cmap.size())
            found.push_back({ u16(cmap, record), u16(cmap, record + 2), offset, u16(cmap, offset) });
    }
    return found;
}

// Platform 0 counts in any encoding; platform 3 only with encodings 1 and 10.
bool isUnicode(const Subtable &table)
{
    return table.platform == 0 || (table.platform == 3 && (table.encoding == 1 || table.encoding == 10));
}

CharacterMap readFormat12(const QByteArray &cmap, qsizetype offset)
{
    CharacterMap characters;
    const quint32 groups = u32(cmap, offset + 12);
    // The whole group array must fit inside the table, or nothing is read.
    if (offset + 16 + qsizetype(groups) * 12 > cmap.size())
        return characters;
    for (quint32 g = 0; g < groups; ++g) {
        const qsizetype group = offset + 16 + qsizetype(g) * 12;
        const quint32 first = u32(cmap, group);
        // Clamped to the highest Unicode code point, so a damaged range cannot walk the whole
        // 32-bit space.
        const quint32 last = std::min<quint32>(u32(cmap, group + 4), 0x10FFFF);
        const quint32 glyph = u32(cmap, group + 8);
        // The c >= first test stops the loop if ++c wraps. Each code gets the group's glyph plus
        // its distance from first: group 0x41–0x43 on glyph 10 maps 0x42 to 11.
        for (quint32 c = first; c <= last && c >= first; ++c)
            characters[c] = glyph + (c - first);
    }
    return characters;
}

CharacterMap readFormat4(const QByteArray &cmap, qsizetype offset)
{
    CharacterMap characters;
    // Offset 6 holds twice the segment count. From offset 14 come the end codes, a 2-byte pad,
    // then the start codes, deltas and range offsets, one 16-bit value per segment each.
    const int segments = u16(cmap, offset + 6) / 2;
    const qsizetype ends = offset + 14;
    const qsizetype starts = ends + 2 * segments + 2;
    const qsizetype deltas = starts + 2 * segments;
    const qsizetype rangeOffsets = deltas + 2 * segments;
    for (int s = 0; s < segments; ++s) {
        const quint32 start = u16(cmap, starts + 2 * s);
        const quint32 end = u16(cmap, ends + 2 * s);
        const quint16 delta = u16(cmap, deltas + 2 * s);
        const quint16 rangeOffset = u16(cmap, rangeOffsets + 2 * s);
        // Code 0xFFFF is never mapped.
        for (quint32 c = start; c <= end && c != 0xFFFF; ++c) {
            quint32 glyph = 0;
            if (rangeOffset == 0) {
                // Without a range offset, the glyph is the code plus delta modulo 65536: code 0x41
                // with delta 3 gives glyph 0x44.
                glyph = (c + delta) & 0xFFFF;
            } else {
                // The range offset counts bytes from this segment's own range-offset entry into
                // the glyph array after it. A 0 found there means missing and gets no delta.
                glyph = u16(cmap, rangeOffsets + 2 * s + rangeOffset + 2 * (c - start));
                if (glyph != 0)
                    glyph = (glyph + delta) & 0xFFFF;
            }
            // Glyph 0 is the missing glyph, so such codes stay out of the map.
            if (glyph != 0)
                characters[c] = glyph;
        }
    }
    return characters;
}

QString utf16BigEndian(const QByteArray &bytes)
{
    QString text;
    // A trailing odd byte is dropped. Each 16-bit unit becomes one QChar, so surrogate pairs come
    // through as pairs.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(u16(bytes, i)));
    return text;
}

QByteArray toUtf16BigEndian(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text)
        put16(bytes, c.unicode());
    return bytes;
}

struct NameRecord {
    quint16 platform;
    quint16 encoding;
    quint16 language;
    quint16 nameId;
    QByteArray text;
};

std::vector<NameRecord> nameRecords(const QByteArray &name)
{
    std::vector<NameRecord> records;
    // The record count is at offset 2 and the string storage offset at 4. Twelve-byte records
    // follow from offset 6, the last two fields being the length and the offset into storage.
    const quint16 count = u16(name, 2);
    const qsizetype storage = u16(name, 4);
    for (quint16 i = 0; i < count; ++i) {
        const qsizetype record = 6 + 12 * i;
        const qsizetype start = storage + u16(name, record + 10);
        const qsizetype length = u16(name, record + 8);
        // A record whose text would run past the table is skipped.
        if (start + length > name.size())
            continue;
        records.push_back({ u16(name, record), u16(name, record + 2), u16(name, record + 4),
            u16(name, record + 6), name.mid(start, length) });
    }
    return records;
}

// The name records that say which family a face belongs to: family, unique identifier, full
// name, PostScript name and the typographic and WWS families and styles.
bool namesTheFamily(quint16 nameId)
{
    for (const quint16 id : { 1, 3, 4, 6, 16, 17, 18, 20, 21, 22, 25 })
        if (nameId == id)
            return true;
    return false;
}

quint32 tableChecksum(const QByteArray &table)
{
    quint32 sum = 0;
    // Sums big-endian 32-bit words modulo 2^32, padding a final partial word with zero bytes, just
    // as the padded copy in the file reads.
    for (qsizetype i = 0; i < table.size(); i += 4) {
        quint32 word = 0;
        for (int b = 0; b < 4; ++b)
            word = (word << 8) | (i + b < table.size() ? static_cast<quint8>(table[i + b]) : 0);
        sum += word;
    }
    return sum;
}

} // namespace

CharacterMap readCharacterMap(const QByteArray &cmap)
{
    const std::vector<Subtable> tables = subtables(cmap);
    // A Unicode format 12 subtable wins even when a format 4 one comes before it. Within a format,
    // the first match is used.
    for (const Subtable &table : tables)
        if (isUnicode(table) && table.format == 12)
            return readFormat12(cmap, table.offset);
    for (const Subtable &table : tables)
        if (isUnicode(table) && table.format == 4)
            return readFormat4(cmap, table.offset);
    return {};
}

QByteArray variationSequences(const QByteArray &cmap)
{
    for (const Subtable &table : subtables(cmap)) {
        // Only platform 0, encoding 5 holds variation sequences; its length is the 32-bit field at
        // offset 2.
        if (table.platform == 0 && table.encoding == 5 && table.format == 14) {
            const quint32 length = u32(cmap, table.offset + 2);
            if (table.offset + qsizetype(length) <= cmap.size())
                return cmap.mid(table.offset, length);
        }
    }
    return {};
}

QByteArray writeCharacterMap(const CharacterMap &characters, const QByteArray &variationSubtable)
{
    // Runs of consecutive code points on consecutive glyphs, one group each.
    QByteArray groups;
    quint32 groupCount = 0;
    auto it = characters.begin();
    while (it != characters.end()) {
        const char32_t first = it->first;
        const quint32 glyph = it->second;
        char32_t last = first;
        auto next = std::next(it);
        // A run goes on while code and glyph both advance by one: codes 0x41, 0x42 and 0x44 on
        // glyphs 5, 6 and 8 give the groups 0x41–0x42 → 5 and 0x44 → 8.
        while (next != characters.end() && next->first == last + 1
            && next->second == glyph + (last + 1 - first)) {
            last = next->first;
            ++next;
        }
        put32(groups, first);
        put32(groups, last);
        put32(groups, glyph);
        ++groupCount;
        it = next;
    }
    QByteArray format12;
    // Header: format, reserved, total length (16 bytes plus 12 per group), language 0, group
    // count.
    put16(format12, 12);
    put16(format12, 0);
    put32(format12, 16 + groups.size());
    put32(format12, 0);
    put32(format12, groupCount);
    format12.append(groups);

    // Encoding records sorted by platform and encoding: Unicode full repertoire, variation
    // sequences, Windows full repertoire; both full-repertoire records share one subtable.
    const bool withVariations = !variationSubtable.isEmpty();
    const quint32 recordCount = withVariations ? 3 : 2;
    // The first subtable follows the 4-byte header and the 8-byte records: offset 20 with two
    // records, 28 with three. The variation subtable sits right after format 12.
    const quint32 first = 4 + 8 * recordCount;
    const quint32 afterFirst = first + quint32(format12.size());
    QByteArray cmap;
    put16(cmap, 0);
    put16(cmap, recordCount);
    put16(cmap, 0);
    put16(cmap, 4);
    put32(cmap, first);
    if (withVariations) {
        put16(cmap, 0);
        put16(cmap, 5);
        put32(cmap, afterFirst);
    }
    put16(cmap, 3);
    put16(cmap, 10);
    put32(cmap, first);
    cmap.append(format12);
    if (withVariations)
        cmap.append(variationSubtable);
    return cmap;
}

QString subfamilyName(const QByteArray &name)
{
    for (const NameRecord &record : nameRecords(name))
        if (record.nameId == 2 && record.platform == 3 && record.language == 0x409)
            return utf16BigEndian(record.text);
    return QStringLiteral("Regular");
}

QByteArray renamedNameTable(const QByteArray &name, const QString &family)
{
    const QString style = subfamilyName(name);
    std::vector<NameRecord> records;
    for (const NameRecord &record : nameRecords(name))
        if (!namesTheFamily(record.nameId) && record.language < 0x8000)
            records.push_back(record);
    // Family "Map Sans" with style "Bold" gives "MapSans-Bold".
    const QString postScript = QString(family).remove(QLatin1Char(' ')) + QLatin1Char('-') + style;
    const std::pair<quint16, QString> own[]
        = { { 1, family }, { 3, postScript }, { 4, family + QLatin1Char(' ') + style }, { 6, postScript } };
    for (const auto &[nameId, text] : own)
        records.push_back({ 3, 1, 0x409, nameId, toUtf16BigEndian(text) });
    // Records are kept in order of platform, encoding, language and name ID, as the name table
    // requires. stable_sort keeps records with equal keys in their original order.
    std::stable_sort(records.begin(), records.end(), [](const NameRecord &a, const NameRecord &b) {
        return std::tie(a.platform, a.encoding, a.language, a.nameId)
            < std::tie(b.platform, b.encoding, b.language, b.nameId);
    });

    QByteArray table;
    QByteArray strings;
    put16(table, 0);
    put16(table, quint32(records.size()));
    // String storage begins after the 6-byte header and the 12-byte records. Each record's offset
    // is where its text lands in storage.
    put16(table, quint32(6 + 12 * records.size()));
    for (const NameRecord &record : records) {
        put16(table, record.platform);
        put16(table, record.encoding);
        put16(table, record.language);
        put16(table, record.nameId);
        put16(table, quint32(record.text.size()));
        put16(table, quint32(strings.size()));
        strings.append(record.text);
    }
    return table + strings;
}

QByteArray assembleFontFile(const FontTables &tables)
{
    const quint32 count = quint32(tables.size());
    quint32 power = 1;
    quint32 selector = 0;
    // The directory's search fields come from the largest power of two not above the table count:
    // 11 tables give power 8, selector 3, search range 128 and range shift 48.
    while (power * 2 <= count) {
        power *= 2;
        ++selector;
    }
    QByteArray file;
    put32(file, tables.count(QByteArrayLiteral("CFF ")) ? 0x4F54544F : 0x00010000);
    put16(file, count);
    put16(file, power * 16);
    put16(file, selector);
    put16(file, count * 16 - power * 16);

    // Data starts after the 12-byte header and 16 bytes per directory entry. Offsets advance by
    // padded lengths, so every table starts on a 4-byte boundary.
    qsizetype offset = 12 + 16 * qsizetype(count);
    qsizetype headOffset = -1;
    QByteArray body;
    // FontTables is a std::map, so the directory comes out sorted by tag.
    for (const auto &[tag, data] : tables) {
        QByteArray table = data;
        if (tag == "head" && table.size() >= 12) {
            set32(table, 8, 0); // the whole-file adjustment, set below
            headOffset = offset;
        }
        file.append(tag.leftJustified(4, ' ', true));
        // The checksum and the length are those of the unpadded table.
        put32(file, tableChecksum(table));
        put32(file, quint32(offset));
        put32(file, quint32(table.size()));
        while (table.size() % 4 != 0)
            table.append('\0');
        body.append(table);
        offset += table.size();
    }
    file.append(body);
    // Only after everything is written is the file summed. The adjustment is the constant minus
    // that sum, so the whole file then sums to the constant. With no head table, nothing is
    // adjusted.
    if (headOffset >= 0)
        set32(file, headOffset + 8, 0xB1B0AFBA - tableChecksum(file));
    return file;
}
