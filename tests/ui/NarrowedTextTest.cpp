// A narrow read-only box narrows its font to show a long text whole, and only as far as needed.
#include "ui/NarrowedText.h"
#include "scene/Fonts.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

TEST(NarrowedTextTest, ALongTextIsNarrowedWithinLimitsAndAShortOneKeepsItsWidth)
{
    QLineEdit box;
    box.setReadOnly(true);
    box.setFont(makeFont(QStringLiteral("メイリオ"), 9));
    box.resize(170, 24);
    const double pointSize = box.font().pointSizeF();
    keepTextNarrowedToFit(box);

    box.setText(QStringLiteral("透視撮影台 FX-200（アンダーテーブル）"));
    const int narrowed = box.font().stretch();
    EXPECT_LT(narrowed, 100);
    EXPECT_GE(narrowed, 60);
    EXPECT_EQ(box.font().pointSizeF(), pointSize); // the window scales the size, not this
    EXPECT_EQ(box.cursorPosition(), 0);

    // Longer still: never narrower than 60 %; then short again: the font's own width.
    box.setText(box.text().repeated(4));
    EXPECT_EQ(box.font().stretch(), 60);
    box.setText(QStringLiteral("FX-200"));
    EXPECT_EQ(box.font().stretch(), 100);
}

} // namespace
