// Every page goes on A4 inside margins of 10 mm.
#include "drawing/SheetFit.h"

#include <gtest/gtest.h>

namespace {

TEST(SheetFitTest, APageFitsInsideTheMarginsAtTheTopCentredAcross)
{
    // At 254 dots per inch, A4's 210 × 297 mm is 2100 × 2970 pixels. Less 100 pixels of margin on
    // each side, that leaves 1900 × 2770.
    const QRectF area = SheetFit::printableArea(254); // ten pixels per millimetre
    EXPECT_EQ(area, QRectF(100, 100, 1900, 2770));
    // Content is scaled uniformly. A page relatively wider than the area fills its width at the
    // top. A tall page, 1000 × 5540, scales by 0.5 to 500 × 2770, centred at left 100 + (1900 −
    // 500)/2 = 800.
    const struct {
        const char *name;
        QSizeF content;
        QRectF expected;
    } cases[] = {
        { "the whole page, narrower than A4's area: full width", { 13215, 18690 },
            { 100, 100, 1900, 1900 * 18690 / 13215.0 } },
        { "the map alone, nearly square: full width, at the top", { 13215, 12495 },
            { 100, 100, 1900, 1900 * 12495 / 13215.0 } },
        { "a tall page: full height, centred", { 1000, 2770 * 2 }, { 1050 - 500 / 2.0, 100, 500, 2770 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QRectF fitted = SheetFit::fitted(c.content, area);
        EXPECT_NEAR(fitted.left(), c.expected.left(), 1e-6);
        EXPECT_NEAR(fitted.top(), c.expected.top(), 1e-6);
        EXPECT_NEAR(fitted.width(), c.expected.width(), 1e-6);
        EXPECT_NEAR(fitted.height(), c.expected.height(), 1e-6);
        // The fitted rectangle must stay within the area, allowing 1e-6 for rounding.
        EXPECT_TRUE(area.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(fitted));
    }
}

} // namespace
