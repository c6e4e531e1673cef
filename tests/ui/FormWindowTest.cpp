/*
 * Checks FormWindow's twip-based placement and its scaling on resize, the screen-fitting scale
 * from fitWindowScale, the key-down and click hooks, and the mapping of font names. Controls are
 * placed in twips at 15 per pixel. The shown window is then resized, and positions, sizes and font
 * point sizes are compared with the design values multiplied by displayScale().
 */
#include "ui/FormWindow.h"
#include "ui/WindowScale.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {
TEST(FormWindowTest, PlacesControlsInTwips)
{
    FormWindow window;
    // 14985 / 15 = 999 and 8820 / 15 = 588.
    window.setClientSizeTwips(14985, 8820);
    EXPECT_EQ(window.size(), QSize(999, 588));
    auto *button = new QPushButton(&window);
    // 2400 / 15 = 160, 6600 / 15 = 440, 3615 / 15 = 241, 855 / 15 = 57.
    FormWindow::placeTwips(button, 2400, 6600, 3615, 855);
    EXPECT_EQ(button->geometry(), QRect(160, 440, 241, 57));
}

TEST(WindowScaleTest, WindowsFitTheScreenWholeAndGrowOnLargeOnes)
{
    const QSize input(1065, 904); // the largest layout, the input window
    struct Case {
        QSize available;
        double scale;
    };
    // On small screens the scale is set by the tighter side once the frame is counted. For
    // example, 1280 × 720 gives (720 − frame) / 904. Larger screens give the listed 1.0, 1.25 or
    // 2.0 rather than the largest scale that would fit; 1920 × 1080 could hold more than 1.0.
    const Case cases[] = {
        { QSize(1366, 768 - 40), (728.0 - WindowFrameHeight) / 904 }, // laptop, task bar below
        { QSize(1280, 720), (720.0 - WindowFrameHeight) / 904 }, { QSize(1920, 1080), 1.0 },
        { QSize(2560, 1440), 1.25 }, // 4K at a device pixel ratio of 1.5
        { QSize(3840, 2160), 2.0 }, // 4K at 1; at 2 it is the 1920 x 1080 case
        { QSize(1000, 2160), (1000.0 - WindowFrameWidth) / 1065 }, // a tall narrow screen
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.available.width() << "x" << c.available.height());
        const double scale = fitWindowScale(c.available, input);
        EXPECT_NEAR(scale, c.scale, 1e-9);
        // Whatever the scale, the scaled layout plus the window frame must fit the available area
        // on both sides.
        EXPECT_LE(input.width() * scale + WindowFrameWidth, c.available.width());
        EXPECT_LE(input.height() * scale + WindowFrameHeight, c.available.height());
    }
}

void resizeShown(QWidget &window, int width, int height)
{
    window.resize(width, height);
    // Lets the resize be delivered before the size is checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(window.size(), QSize(width, height));
}

TEST(FormWindowTest, ResizedWindowScalesPositionsSizesAndFontsTogether)
{
    FormWindow window;
    auto *frame = new QWidget(&window);
    auto *inFrame = new QPushButton(frame);
    auto *label = new QLabel(QStringLiteral("散乱線"), &window);
    label->setFont(makeFont(QStringLiteral("メイリオ"), 12, true));
    window.setClientSizeTwips(15000, 9000); // 1000 x 600
    FormWindow::placeTwips(frame, 1500, 1500, 4500, 3000);
    // Twips relative to `frame`: 150 / 15 = 10, 300 / 15 = 20, 1500 / 15 = 100, 450 / 15 = 30.
    FormWindow::placeTwips(inFrame, 150, 300, 1500, 450);
    // Only a position is given; the label keeps its own size.
    FormWindow::placeTwips(label, 7500, 4500);
    auto *value = new QLabel(&window); // a value shown later, in a box of a set width
    FormWindow::placeTwips(value, 7500, 6000);
    value->setMinimumWidth(64);
    const QSize labelSize = label->size();
    ASSERT_EQ(frame->geometry(), QRect(100, 100, 300, 200));
    window.show();

    resizeShown(window, 2000, 1200);
    // 2000 × 1200 is exactly twice the 1000 × 600 design, so every geometry and font doubles.
    EXPECT_DOUBLE_EQ(window.displayScale(), 2.0);
    EXPECT_EQ(frame->geometry(), QRect(200, 200, 600, 400));
    EXPECT_EQ(inFrame->geometry(), QRect(20, 40, 200, 60));
    EXPECT_EQ(label->pos(), QPoint(1000, 600));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 24);
    // The window's own font doubles too, from a 9-point design size to 18.
    EXPECT_DOUBLE_EQ(window.font().pointSizeF(), 18);
    // The label's width follows its doubled font rather than its geometry, so a few pixels of
    // text-metric slack are allowed.
    EXPECT_NEAR(label->width(), 2 * labelSize.width(), 4);
    EXPECT_EQ(value->width(), 128);

    // Another shape of window: the layout keeps its proportions, centred in the free room.
    resizeShown(window, 1000, 900);
    // At 1000 × 900 the width allows a scale of 1 while the height would allow 1.5. The smaller
    // one wins, and the 300 spare rows are split evenly, moving the frame from y 100 to 250.
    EXPECT_DOUBLE_EQ(window.displayScale(), 1.0);
    EXPECT_EQ(frame->geometry(), QRect(100, 250, 300, 200));
    EXPECT_EQ(inFrame->geometry(), QRect(10, 20, 100, 30));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 12);
    EXPECT_EQ(value->width(), 64);

    // A font the window's code sets anew is the new design size.
    resizeShown(window, 500, 300);
    // Set at scale 0.5, yet back at 1000 × 600 the size stays 20: a font set by code is taken as
    // the new design size, not as a scaled one.
    label->setFont(makeFont(QStringLiteral("メイリオ"), 20));
    resizeShown(window, 1000, 600);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 20);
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

    // Letters arrive as upper-case codes, and Return and Enter both arrive as 13. The box still
    // receives the keys, as its lower-case text shows.
    EXPECT_EQ(codes, (std::vector<int> { 'A', '5', 13, 13 }));
    EXPECT_EQ(box->text(), QStringLiteral("a5"));
    EXPECT_EQ(clicks, 1);
}

TEST(FontsTest, WindowsFontNamesMapToInstalledFontsWithJapaneseGlyphs)
{
    for (const char *name : { "メイリオ", "HG丸ｺﾞｼｯｸM-PRO", "Times New Roman" }) {
        SCOPED_TRACE(name);
        const QFont font = makeFont(QString::fromUtf8(name), 14.25);
        // mapFont must replace each of these names, while an installed family such as DejaVu Sans
        // is kept as it is.
        EXPECT_NE(mapFont(QString::fromUtf8(name)), QString::fromUtf8(name));
        EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0x6563))); // 散
        EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0x30d5))); // フ
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 14.25);
    }
    EXPECT_EQ(mapFont(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
}
}
