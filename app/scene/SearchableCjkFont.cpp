#include "scene/SearchableCjkFont.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>
#include <QSaveFile>
#include <QStandardPaths>

#include <unordered_map>
#include <vector>

namespace {

const QString SourceFamily = QStringLiteral("Noto Sans CJK JP");
const QString DerivedFamily = QStringLiteral("Kelvo Sans JP");
// Raised whenever the derivation changes, so that a face cached by an earlier version is remade.
constexpr int DerivationVersion = 1;

// The tables an OpenType face may carry, TrueType or PostScript outlines alike; the font's own
// digital signature ("DSIG") is left out, since the copy no longer matches it.
constexpr const char *FontTableTags[]
    = { "BASE", "CBDT", "CBLC", "CFF ", "CFF2", "COLR", "CPAL", "EBDT", "EBLC", "EBSC", "GDEF", "GPOS",
          "GSUB", "HVAR", "JSTF", "LTSH", "MATH", "MVAR", "OS/2", "PCLT", "STAT", "SVG ", "VDMX", "VORG",
          "VVAR", "avar", "cmap", "cvar", "cvt ", "fpgm", "fvar", "gasp", "glyf", "gvar", "hdmx", "head",
          "hhea", "hmtx", "kern", "loca", "maxp", "meta", "name", "post", "prep", "sbix", "vhea", "vmtx" };

// Characters that text is written in: a glyph they share goes back to them.
bool writtenInText(char32_t c)
{
    if (c >= 0x3000)
        return true;
    for (const char32_t mark : { 0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2025, 0x2026 })
        if (c == mark)
            return true;
    return false;
}

int weightClass(const QRawFont &font)
{
    const QByteArray os2 = font.fontTable("OS/2");
    return os2.size() < 6 ? 0 : static_cast<quint8>(os2[4]) << 8 | static_cast<quint8>(os2[5]);
}

// The user's cache folder, or the temporary folder where there is none or it cannot be written.
QString cacheFolder()
{
    QStringList folders;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty())
        folders << cache + QStringLiteral("/kelvo/fonts");
    folders << QDir::tempPath() + QStringLiteral("/kelvo-fonts");
    for (const QString &folder : folders)
        if (QDir().mkpath(folder) && QFileInfo(folder).isWritable())
            return folder;
    return QString();
}

// The cached file of one face: named after the installed face's "head" table (its version,
// dates and checksum), so that an updated font is derived anew.
QString cachedFacePath(const QString &folder, const QRawFont &source)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(source.fontTable("head"));
    hash.addData(QByteArray::number(DerivationVersion));
    const QString style = weightClass(source) >= 600 ? QStringLiteral("Bold") : QStringLiteral("Regular");
    return QStringLiteral("%1/%2-%3-%4.otf")
        .arg(folder, QString(DerivedFamily).remove(QLatin1Char(' ')), style,
            QString::fromLatin1(hash.result().toHex().left(16)));
}

bool writeFile(const QString &path, const QByteArray &data)
{
    // Written aside and renamed, so that programs started together never read half a face.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}

bool registerFace(const QString &path)
{
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0)
        return false;
    if (QFontDatabase::applicationFontFamilies(id).contains(DerivedFamily))
        return true;
    QFontDatabase::removeApplicationFont(id);
    return false;
}

// Registers the searchable copy of the installed face `source`, deriving it when it is not cached.
bool registerSearchableFace(const QString &folder, const QRawFont &source)
{
    const QString path = cachedFacePath(folder, source);
    if (!(QFile::exists(path) && registerFace(path))) {
        const QByteArray face = searchableFace(source, DerivedFamily);
        if (face.isEmpty() || !writeFile(path, face) || !registerFace(path))
            return false;
    }
    // Copies of an earlier version of the installed font are not needed any more.
    const QFileInfo made(path);
    const QString style = made.fileName().section(QLatin1Char('-'), 0, 1) + QStringLiteral("-*.otf");
    for (const QFileInfo &earlier : QDir(folder).entryInfoList({ style }, QDir::Files))
        if (earlier.fileName() != made.fileName())
            QFile::remove(earlier.filePath());
    return true;
}

QRawFont installedFace(bool bold)
{
    QFont font(SourceFamily);
    font.setBold(bold);
    const QRawFont face = QRawFont::fromFont(font);
    if (!face.isValid() || face.familyName().compare(SourceFamily, Qt::CaseInsensitive) != 0)
        return QRawFont();
    // Without an installed bold face, the bold is the regular one made heavier when drawn.
    if (bold != (weightClass(face) >= 600))
        return QRawFont();
    return face;
}

} // namespace

QString searchableCjkFamilyName()
{
    return DerivedFamily;
}

CharacterMap withoutBorrowedCodePoints(const CharacterMap &characters)
{
    // For each glyph, the lowest code point of a character written in text that draws it.
    std::unordered_map<quint32, char32_t> written;
    for (const auto &[c, glyph] : characters) {
        if (!writtenInText(c))
            continue;
        const auto known = written.find(glyph);
        if (known == written.end() || c < known->second)
            written[glyph] = c;
    }
    CharacterMap kept;
    for (const auto &[c, glyph] : characters) {
        const auto known = written.find(glyph);
        if (known == written.end() || c >= known->second)
            kept.emplace_hint(kept.end(), c, glyph);
    }
    return kept;
}

QByteArray searchableFace(const QRawFont &source, const QString &family)
{
    FontTables tables;
    for (const char *tag : FontTableTags) {
        const QByteArray table = source.fontTable(tag);
        if (!table.isEmpty())
            tables[QByteArray(tag)] = table;
    }
    for (const char *required : { "cmap", "head", "name" })
        if (!tables.count(QByteArray(required)))
            return {};
    QByteArray &cmap = tables[QByteArrayLiteral("cmap")];
    const CharacterMap characters = readCharacterMap(cmap);
    if (characters.empty())
        return {};
    cmap = writeCharacterMap(withoutBorrowedCodePoints(characters), variationSequences(cmap));
    QByteArray &name = tables[QByteArrayLiteral("name")];
    name = renamedNameTable(name, family);
    return assembleFontFile(tables);
}

QString searchableCjkFamily()
{
    static const QString family = [] {
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            return QString();
        const QRawFont regular = installedFace(false);
        const QString folder = cacheFolder();
        if (!regular.isValid() || folder.isEmpty() || !registerSearchableFace(folder, regular))
            return QString();
        const QRawFont bold = installedFace(true);
        if (bold.isValid())
            registerSearchableFace(folder, bold);
        return DerivedFamily;
    }();
    return family;
}
