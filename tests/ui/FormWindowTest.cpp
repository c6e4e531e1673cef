#include "ui/FormWindow.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {
TEST(FormWindowTest, PlacesControlsInTwips)
{
    FormWindow window;
    window.setClientSizeTwips(14985, 8820);
    EXPECT_EQ(window.size(), QSize(999, 588));
    auto *button = new QPushButton(&window);
    FormWindow::placeTwips(button, 2400, 6600, 3615, 855);
    EXPECT_EQ(button->geometry(), QRect(160, 440, 241, 57));
}

TEST(FormWindowTest, KeyDownHandlersReceiveWindowsKeyCodesAndTheBoxStillGetsTheKey)
{
    FormWindow window;
    auto *box = new QLineEdit(&window);
    std::vector<int> codes;
    FormWindow::connectKeyDown(box, [&](int code) { codes.push_back(code); });
    int clicks = 0;
    FormWindow::connectClick(box, [&] { ++clicks; });

    QTest::keyClick(box, Qt::Key_A);
    QTest::keyClick(box, Qt::Key_5);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter);
    QTest::mouseClick(box, Qt::LeftButton);

    EXPECT_EQ(codes, (std::vector<int> { 'A', '5', 13, 13 }));
    EXPECT_EQ(box->text(), QStringLiteral("a5"));
    EXPECT_EQ(clicks, 1);
}

TEST(FontsTest, WindowsFontNamesMapToInstalledFontsWithJapaneseGlyphs)
{
    for (const char *name : { "メイリオ", "HG丸ｺﾞｼｯｸM-PRO", "Times New Roman" }) {
        SCOPED_TRACE(name);
        const QFont font = makeFont(QString::fromUtf8(name), 14.25);
        EXPECT_NE(mapFont(QString::fromUtf8(name)), QString::fromUtf8(name));
        EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0x6563))); // 散
        EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0x30d5))); // フ
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 14.25);
    }
    EXPECT_EQ(mapFont(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
}
}
