// The Japanese face whose PDF text reads back as written: which code points its character map
// leaves out, the tables it is rebuilt from, and a PDF written with it read back by pdftotext.
#include "scene/SearchableCjkFont.h"
#include "PageInspection.h"
#include "scene/OpenTypeTables.h"
#include "scene/PrimitivePainting.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The family looked up in the font database; the last two tests skip when it is not installed,
// because the searchable face is copied from it.
const QString InstalledFamily = QStringLiteral("Noto Sans CJK JP");

bool installed()
{
    return QFontDatabase::families().contains(InstalledFamily);
}

// One case of code points that all map to the same glyph (7 in the test), and those of them
// expected to stay in the map.
struct SharedGlyphCase {
    const char *name;
    std::vector<char32_t> sharing; // code points drawn with one glyph
    std::vector<char32_t> kept;
};

} // namespace

// Qt's PDF writer names a glyph by the lowest code point that draws it; only the code points
// below the character text is written in go.
TEST(SearchableCjkFontTest, LeavesOutOnlyTheCodePointsThatWouldNameAnotherCharactersGlyph)
{
    // In the first five cases the lower code points sharing the glyph are dropped, for example
    // 0x2F49 and 0x6708 both draw glyph 7 and only 0x6708 is kept. In the next five every code
    // point stays. The last case shows that a radical with a glyph of its own is left alone.
    const SharedGlyphCase cases[] = {
        { "Kangxi radical and ideograph 月", { 0x2F49, 0x6708 }, { 0x6708 } },
        { "CJK radical, Kangxi radical and ideograph 龜", { 0x2EE2, 0x2FD4, 0x9F9C }, { 0x9F9C } },
        { "hyphenation point and katakana middle dot", { 0x2027, 0x30FB }, { 0x30FB } },
        { "em space and ideographic space", { 0x2003, 0x3000 }, { 0x3000 } },
        { "figure dash and en dash", { 0x2012, 0x2013 }, { 0x2013 } },
        { "ideograph and compatibility ideograph", { 0x4E0D, 0xF967 }, { 0x4E0D, 0xF967 } },
        { "two ideographs", { 0x3588, 0x439B }, { 0x3588, 0x439B } },
        { "space and no-break space", { 0x20, 0xA0 }, { 0x20, 0xA0 } },
        { "ellipsis and midline ellipsis", { 0x2026, 0x22EF }, { 0x2026, 0x22EF } },
        { "circled digits", { 0x2460, 0x2780 }, { 0x2460, 0x2780 } },
        { "a radical with a glyph of its own", { 0x2F00 }, { 0x2F00 } },
    };
    for (const SharedGlyphCase &shared : cases) {
        SCOPED_TRACE(shared.name);
        // U+0041 on glyph 1 shares no glyph with anything, so it must come through every case
        // untouched.
        CharacterMap characters { { U'A', 1 } };
        for (const char32_t c : shared.sharing)
            characters[c] = 7;
        CharacterMap expected { { U'A', 1 } };
        for (const char32_t c : shared.kept)
            expected[c] = 7;
        // Whole maps are compared, so dropping a code point that should stay fails as surely as
        // keeping one that should go.
        EXPECT_EQ(withoutBorrowedCodePoints(characters), expected);
    }
}

TEST(SearchableCjkFontTest, CharacterMapAndNamesSurviveBeingWrittenAndReadBack)
{
    // Runs, gaps, a glyph run that breaks inside a run of code points, and a plane-2 ideograph.
    const CharacterMap characters { { 0x20, 1 }, { 0x21, 2 }, { 0x22, 3 }, { 0x41, 10 }, { 0x42, 12 },
        { 0x6708, 500 }, { 0x6709, 501 }, { 0x20B9F, 9000 } };
    // The variation-sequence bytes are opaque here: whatever is passed to writeCharacterMap must
    // come back byte for byte from variationSequences.
    const QByteArray variations = QByteArray::fromHex("000e0000000f00000001") + QByteArray(5, '\1');
    const QByteArray cmap = writeCharacterMap(characters, variations);
    EXPECT_EQ(readCharacterMap(cmap), characters);
    EXPECT_EQ(variationSequences(cmap), variations);
    // A table written without variation data gives none back.
    EXPECT_TRUE(variationSequences(writeCharacterMap(characters, {})).isEmpty());
    // Only the first 20 bytes of the table: a truncated table reads as an empty map, not as a
    // partial one.
    EXPECT_TRUE(readCharacterMap(cmap.left(20)).empty()) << "a cut table reads as nothing";
}

TEST(SearchableCjkFontTest, TheInstalledFaceIsCopiedWithItsGlyphsUnderItsOwnName)
{
    if (!installed())
        GTEST_SKIP() << "Noto Sans CJK JP (fonts-noto-cjk) is not installed";
    // The family the program registers for the searchable face must be the one
    // searchableCjkFamilyName reports.
    const QString family = searchableCjkFamily();
    ASSERT_EQ(family, searchableCjkFamilyName());
    for (const bool bold : { false, true }) {
        SCOPED_TRACE(bold ? "bold" : "regular");
        QFont installedFont(InstalledFamily);
        QFont searchableFont(family);
        installedFont.setBold(bold);
        searchableFont.setBold(bold);
        // QRawFont::fromFont resolves each QFont to the face for its weight, so regular and bold
        // are compared separately.
        const QRawFont source = QRawFont::fromFont(installedFont);
        const QRawFont copy = QRawFont::fromFont(searchableFont);
        ASSERT_EQ(copy.familyName(), family);
        EXPECT_EQ(copy.weight(), source.weight());
        const QString text = QStringLiteral("3月 測定日 敷地境界・居住区域 μSv/h – 1.3 mSv");
        // Equal glyph indexes for mixed kanji, kana, Latin, Greek and dash text show that the
        // glyphs keep their numbers in the copy.
        EXPECT_EQ(copy.glyphIndexesForString(text), source.glyphIndexesForString(text));
        // U+2F49 is drawn by the installed face, but the copy drops it, and U+2027 too, as in the
        // cases of the first test.
        EXPECT_TRUE(source.supportsCharacter(QChar(0x2F49)));
        EXPECT_FALSE(copy.supportsCharacter(QChar(0x2F49)));
        EXPECT_FALSE(copy.supportsCharacter(QChar(0x2027)));
        // The name table's subfamily must follow the weight, so the regular and bold copies stay
        // two faces of one family.
        EXPECT_EQ(
            subfamilyName(copy.fontTable("name")), bold ? QStringLiteral("Bold") : QStringLiteral("Regular"));
    }
}

// The cause at its depth: a PDF written through Qt with the program's fonts, read back.
TEST(SearchableCjkFontTest, APdfWrittenWithTheProgramsFontsReadsBackAsWritten)
{
    if (!installed())
        GTEST_SKIP() << "Noto Sans CJK JP (fonts-noto-cjk) is not installed";
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("text.pdf"));
    const QStringList lines
        = { QStringLiteral("測定日 2025年3月15日"), QStringLiteral("1.3 mSv/3月 敷地境界・居住区域"),
              QStringLiteral("大小子方水用立月日"), QStringLiteral("300 – 1000 μSv/h 1 mSv/週") };
    {
        // The writer and painter live in an inner scope, so the PDF is finished and closed before
        // pdftotext reads it.
        QPdfWriter writer(pdf);
        writer.setResolution(96);
        QPainter painter(&writer);
        double y = 0;
        for (const bool bold : { false, true }) {
            // deviceFont resolves the requested family and weight for the writer, and the
            // read-back checks whatever face it yields.
            const QFont font = deviceFont(QStringLiteral("メイリオ"), 12, bold, false, &writer, 1);
            painter.setFont(font);
            for (const QString &line : lines) {
                // The y position advances by 1.5 line heights before each line, so no two lines
                // overlap and pdftotext keeps them apart.
                y += QFontMetricsF(font, &writer).height() * 1.5;
                painter.drawText(QPointF(100, y), line);
            }
        }
    }
    const QString text = pdfLayoutText(pdf);
    for (const QString &line : lines)
        EXPECT_EQ(text.count(line), 2) << line.toStdString() << "\n" << text.toStdString();
}
