// The colour strip: a swatch per drawn level and one for the area below the lowest, numbers at
// three significant digits under their swatches, everything inside the area it is given.
#include "drawing/ColourStripLayout.h"
#include "MonospaceMeasure.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

const QRectF Area(28, 700, 538, 30); // the width of an A4 sheet inside 10 mm margins, in points

QStringList textsOf(const ColourStripLayout &strip)
{
    QStringList texts;
    for (const StripText &t : strip.texts)
        texts << t.text;
    return texts;
}

TEST(ColourStripLayoutTest, OneSwatchPerDrawnLevelAndOneBelowTheLowest)
{
    const struct {
        const char *name;
        std::vector<double> levels;
        QStringList texts;
    } cases[] = {
        { "two levels", { 5000, 20 }, { "5000", "20", "< 20", "μSv/h" } },
        { "three significant digits, no trailing point", { 100000, 0.0508, 0.001 },
            { "100000", "0.0508", "0.001", "< 0.001", "μSv/h" } },
        { "eight levels", { 5000, 2000, 1000, 500, 200, 100, 50, 20 },
            { "5000", "2000", "1000", "500", "200", "100", "50", "20", "< 20", "μSv/h" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ColourStripLayout strip
            = layoutColourStrip({ c.levels, QStringLiteral("μSv/h"), Area, monospaceMeasure(7) });
        EXPECT_EQ(textsOf(strip), c.texts);
        ASSERT_EQ(strip.swatches.size(), c.levels.size() + 1);
        for (std::size_t k = 0; k < strip.swatches.size(); ++k) {
            EXPECT_EQ(strip.swatches[k].level, k + 1 < strip.swatches.size() ? int(k) : -1);
            EXPECT_TRUE(Area.contains(strip.swatches[k].box));
            if (k > 0) {
                EXPECT_NEAR(strip.swatches[k].box.left(), strip.swatches[k - 1].box.right(), 1e-9);
            }
        }
        EXPECT_TRUE(strip.fits);
        for (std::size_t i = 0; i < strip.texts.size(); ++i) {
            EXPECT_TRUE(Area.contains(strip.texts[i].box)) << strip.texts[i].text.toStdString();
            for (std::size_t j = i + 1; j < strip.texts.size(); ++j)
                EXPECT_FALSE(boxesOverlap(strip.texts[i].box, strip.texts[j].box))
                    << strip.texts[i].text.toStdString() << " / " << strip.texts[j].text.toStdString();
            for (const StripSwatch &swatch : strip.swatches)
                EXPECT_FALSE(boxesOverlap(strip.texts[i].box, swatch.box))
                    << strip.texts[i].text.toStdString();
        }
    }
}

TEST(ColourStripLayoutTest, WideNumbersTakeTwoRowsOrSayTheyDoNotFit)
{
    const std::vector<double> levels { 100000, 50000, 20000, 10000, 5000, 2000, 1000, 500 };
    // Wide numbers in a narrow strip: alternating rows, still clear of each other.
    const QRectF narrow(28, 700, 300, 30);
    const ColourStripLayout twoRows
        = layoutColourStrip({ levels, QStringLiteral("μSv/h"), narrow, monospaceMeasure(9) });
    EXPECT_TRUE(twoRows.fits);
    EXPECT_NE(twoRows.texts[0].box.top(), twoRows.texts[1].box.top());
    for (std::size_t i = 0; i + 1 < twoRows.texts.size(); ++i)
        for (std::size_t j = i + 1; j < twoRows.texts.size(); ++j)
            EXPECT_FALSE(boxesOverlap(twoRows.texts[i].box, twoRows.texts[j].box)) << i << " / " << j;
    // Far too narrow: said so.
    EXPECT_FALSE(
        layoutColourStrip({ levels, QStringLiteral("μSv/h"), QRectF(28, 700, 120, 30), monospaceMeasure(9) })
            .fits);
}

} // namespace
