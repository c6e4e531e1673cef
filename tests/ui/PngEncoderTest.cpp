// The page PNG's own compressor: every image reads back pixel for pixel with the common PNG
// reader, whichever repeats (row above, pixel before, none) its rows hold.
#include "ui/PngEncoder.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

QImage image(QSize size, const std::function<QRgb(int x, int y)> &colour)
{
    QImage made(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            made.setPixel(x, y, colour(x, y));
    return made;
}

QImage decoded(const QByteArray &png)
{
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
}

TEST(PngEncoderTest, EveryKindOfRowReadsBackAsItWas)
{
    std::mt19937 random(7);
    const auto noise = [&random](int, int) { return QRgb(random()) | 0xff000000u; };
    const struct {
        const char *what;
        QImage picture;
    } cases[] = {
        { "one colour", image({ 300, 40 }, [](int, int) { return qRgb(255, 200, 100); }) },
        { "noise", image({ 97, 31 }, noise) },
        { "one pixel wide", image({ 1, 9 }, [](int, int y) { return qRgb(y, y, y); }) },
        // Runs longer than one repeat can say, ending one and two bytes after a whole repeat.
        { "bands with long runs",
            image({ 173, 12 },
                [](int x, int y) { return x < 86 + y ? qRgb(0, 0, 255) : qRgb(255, 255, 255); }) },
        { "rows repeated in turn",
            image({ 64, 50 }, [](int x, int y) { return (y / 3) % 2 ? qRgb(x, 0, 0) : qRgb(0, x, 0); }) },
        // A row of more than 32 KiB: the row above is out of deflate's reach.
        { "rows beyond the window",
            image({ 11000, 3 },
                [](int x, int y) { return x % 7 == y ? qRgb(9, 9, 9) : qRgb(250, 250, 250); }) },
        { "noise between flat rows",
            image({ 120, 30 }, [&](int x, int y) { return y % 5 == 2 ? noise(x, y) : qRgb(10, 20, 30); }) },
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.what);
        const QByteArray png = encodePng(entry.picture, 11811);
        ASSERT_FALSE(png.isEmpty());
        const QImage back = decoded(png);
        EXPECT_EQ(back, entry.picture);
        EXPECT_EQ(QImage::fromData(png, "PNG").dotsPerMeterX(), 11811);
        // The same rows handed over in strips, as the page sheet hands them, make the same file.
        PngRowEncoder strips(entry.picture.size(), 11811);
        for (int top = 0; top < entry.picture.height(); top += 4)
            ASSERT_TRUE(strips.addRows(entry.picture.copy(0, top, entry.picture.width(), 4),
                std::min(4, entry.picture.height() - top)));
        EXPECT_EQ(strips.finish(), png);
    }
}

TEST(PngEncoderTest, RowsThatDoNotMakeTheImageGiveNoFile)
{
    const QImage row = image({ 10, 1 }, [](int, int) { return qRgb(1, 2, 3); });
    PngRowEncoder tooFew({ 10, 2 }, 1);
    ASSERT_TRUE(tooFew.addRows(row, 1));
    EXPECT_TRUE(tooFew.finish().isEmpty());
    PngRowEncoder tooWide({ 9, 1 }, 1);
    EXPECT_FALSE(tooWide.addRows(row, 1));
    EXPECT_TRUE(tooWide.finish().isEmpty());
}

} // namespace
