// A picture without a widget: the print page and the batch mode draw into one alone, so its size,
// resolution and change reports must not depend on a view.
#include "scene/CanvasPicture.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <functional>
#include <vector>

namespace {

// 200 x 100 layout pixels showing user X 0..1000 and Y 0..500, at `dpi`.
void setUp(CanvasPicture &picture, double dpi)
{
    picture.setLayoutSize(QSize(200, 100));
    picture.setImageDpi(dpi);
    picture.setScaleWidth(1000);
    picture.setScaleHeight(500);
    picture.clear();
}

TEST(CanvasPictureTest, DrawsAtItsLayoutSizeAndResolutionWithoutAView)
{
    CanvasPicture picture;
    setUp(picture, 300);
    EXPECT_EQ(picture.pixelSize(), QSize(625, 313));
    picture.fillBox({ 400, 200 }, { 600, 300 }, Qt::red);
    const QImage &image = picture.image();
    ASSERT_EQ(image.size(), QSize(625, 313));
    EXPECT_EQ(image.pixelColor(312, 156), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(100, 156), QColor(Qt::white));
    const QImage printed = picture.renderImage();
    EXPECT_EQ(printed.pixelColor(312, 156), QColor(Qt::red));

    // A larger layout keeps what was drawn where it was and adds blank room.
    picture.setLayoutSize(QSize(400, 100));
    ASSERT_EQ(picture.image().size(), QSize(1250, 313));
    EXPECT_EQ(picture.image().pixelColor(312, 156), QColor(Qt::red));
    EXPECT_EQ(picture.image().pixelColor(1000, 156), QColor(Qt::white));
}

TEST(CanvasPictureTest, TellsItsListenerWhatChanged)
{
    CanvasPicture picture;
    setUp(picture, 96);
    std::vector<QRectF> reports;
    picture.setChangeListener([&](const QRectF &area) { reports.push_back(area); });

    // A figure in the image: about its own pixels (user 100..300 x 100..200 → pixels 20..60 x 20..40).
    picture.fillBox({ 100, 100 }, { 300, 200 }, Qt::red);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports.back().contains(QRectF(20, 20, 40, 20)));
    EXPECT_LT(reports.back().width(), 50);

    // Annotations, overlays and clearing may change any part: an empty area says so.
    const struct {
        const char *what;
        std::function<void()> change;
    } wholeChanges[] = {
        { "annotation",
            [&] {
                picture.setLayer(CanvasPicture::Layer::Annotations);
                picture.drawLine({ 0, 0 }, { 1000, 500 }, Qt::blue);
                picture.setLayer(CanvasPicture::Layer::Image);
            } },
        { "removed annotation",
            [&] { picture.removeAnnotations([](const CanvasPrimitive &) { return true; }); } },
        { "room plan", [&] { picture.addRoomPlan(); } },
        { "overlay element", [&] { picture.overlay(PlanElement::SourceHorizontal).setVisible(false); } },
        { "overlay halo", [&] { picture.setOverlayHalo(true); } },
        { "clear", [&] { picture.clear(); } },
    };
    for (const auto &change : wholeChanges) {
        SCOPED_TRACE(change.what);
        reports.clear();
        change.change();
        ASSERT_FALSE(reports.empty());
        EXPECT_TRUE(reports.back().isNull());
    }
}

// The black ink of `image`: the smallest box holding every dark pixel.
QRect inkOf(const QImage &image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// A curve label replayed on devices of different resolution (a PDF's, an SVG's, the page image's)
// covers the same share of the page: its size follows the page, not the device's dots per inch.
// Every kind of drawing, with a change of scale and a clear() between, as a page gets it.
void drawEveryKind(CanvasPicture &picture)
{
    picture.fillBox({ 0, 0 }, { 300, 200 }, Qt::green);
    picture.clear();
    picture.fillBox({ 100, 100 }, { 300, 200 }, Qt::red);
    picture.setLineWidth(2);
    picture.drawLine({ 0, 0 }, { 1000, 500 }, Qt::blue);
    picture.drawCircle({ 700, 250 }, 80, Qt::black);
    picture.fillRegion({ QPolygonF({ { 500, 50 }, { 900, 50 }, { 900, 450 }, { 500, 450 } }),
                           QPolygonF({ { 600, 150 }, { 800, 150 }, { 800, 350 }, { 600, 350 } }) },
        QColor(255, 200, 0));
    picture.setScaleWidth(2000);
    picture.drawPolyline(QPolygonF({ { 100, 400 }, { 600, 300 }, { 1200, 450 } }), Qt::darkGreen);
    picture.setCurrentX(50);
    picture.setCurrentY(20);
    picture.printText(QStringLiteral("線量 2000"));
    picture.printText(QStringLiteral("次の行"));
    picture.drawHaloText(QStringLiteral("30"), { 900, 300 }, 30, Qt::black, QPolygonF());
}

// A replay-only picture paints nothing while it is drawn, yet measures texts as the image does
// and, turned off, paints the image the drawing would have painted.
TEST(CanvasPictureTest, AReplayOnlyPictureRecordsAndLaterPaintsTheSameImage)
{
    CanvasPicture painted;
    setUp(painted, 300);
    CanvasPicture replayOnly;
    replayOnly.setReplayOnly(true);
    setUp(replayOnly, 300);
    drawEveryKind(painted);
    drawEveryKind(replayOnly);

    EXPECT_EQ(replayOnly.image().size(), QSize(1, 1));
    EXPECT_EQ(replayOnly.pixelSize(), painted.pixelSize());
    EXPECT_EQ(replayOnly.primitives().size(), painted.primitives().size());
    EXPECT_EQ(replayOnly.currentY(), painted.currentY());
    EXPECT_EQ(
        replayOnly.textSize(QStringLiteral("線量 2000")), painted.textSize(QStringLiteral("線量 2000")));
    // Written from the drawing, it still gives a page image of the printed size.
    EXPECT_EQ(replayOnly.renderImage().size(), painted.renderImage().size());

    replayOnly.setReplayOnly(false);
    EXPECT_TRUE(replayOnly.image() == painted.image());
    EXPECT_TRUE(replayOnly.renderImage() == painted.renderImage());
}

TEST(CanvasPictureTest, HaloTextHasOneSizeOnEveryDevice)
{
    CanvasPicture picture;
    setUp(picture, 96);
    picture.setFontSize(12);
    picture.setLayer(CanvasPicture::Layer::Annotations);
    picture.drawHaloText(QStringLiteral("2000"), { 500, 250 }, 0, Qt::black, QPolygonF());
    std::vector<QRect> inks;
    for (const double dpi : { 96.0, 300.0, 1200.0 }) {
        QImage device(QSize(400, 200), QImage::Format_RGB32);
        device.setDotsPerMeterX(qRound(dpi / 0.0254));
        device.setDotsPerMeterY(qRound(dpi / 0.0254));
        device.fill(Qt::white);
        QPainter painter(&device);
        picture.render(painter, QRectF(0, 0, 400, 200));
        painter.end();
        inks.push_back(inkOf(device));
    }
    ASSERT_FALSE(inks[0].isEmpty());
    for (const QRect &ink : inks) {
        EXPECT_NEAR(ink.width(), inks[0].width(), 2);
        EXPECT_NEAR(ink.height(), inks[0].height(), 2);
    }
}

} // namespace
