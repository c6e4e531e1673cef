#include "ui/Canvas.h"
#include "ui/PngEncoder.h"

#include <QBuffer>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSvgGenerator>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
// A 200 x 100 pixel canvas showing user X 0..1000 and Y 0..500 (5 units per pixel).
struct CanvasFixture : ::testing::Test {
    Canvas canvas;
    CanvasFixture()
    {
        canvas.resize(200, 100);
        canvas.setScaleHeight(500);
        canvas.setScaleWidth(1000);
        canvas.setScaleTop(0);
        canvas.setScaleLeft(0);
        canvas.clear();
    }
    // The room plan with every element hidden, as the windows start it; a test shows the
    // elements it looks at.
    void addHiddenRoomPlan()
    {
        canvas.addRoomPlan();
        for (const PlanEntry &entry : RoomPlan)
            canvas.overlay(entry.element).setVisible(false);
    }
    QColor pixelAtUser(double x, double y) const
    {
        const QPoint pixel = canvas.userToPixel({ x, y }).toPoint();
        return canvas.image().pixelColor(pixel);
    }
    static int countPixels(const QImage &image, const QColor &color)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == color;
        return count;
    }
};

TEST_F(CanvasFixture, DrawsInUserUnitsIntoThePersistentImage)
{
    canvas.fillBox({ 100, 100 }, { 300, 200 }, Qt::red); // pixels 20..60 x 20..40
    EXPECT_EQ(pixelAtUser(200, 150), QColor(Qt::red));
    EXPECT_EQ(pixelAtUser(600, 150), QColor(Qt::white));
    canvas.drawLine({ 0, 400 }, { 1000, 400 }, Qt::blue); // pixel row 80
    EXPECT_EQ(canvas.image().pixelColor(100, 80), QColor(Qt::blue));
    canvas.drawCircle({ 500, 250 }, 100, Qt::green); // radius 20 pixels around (100, 50)
    EXPECT_EQ(canvas.image().pixelColor(120, 50), QColor(Qt::green));
    EXPECT_EQ(canvas.image().pixelColor(100, 50), QColor(Qt::white)); // an outline only
}

TEST_F(CanvasFixture, AdjacentBoxesLeaveNoGap)
{
    // The legend strip: boxes that share an edge must form one band.
    for (int k = 0; k < 12; ++k)
        canvas.fillBox({ k * 1000.0 / 12, 450 }, { (k + 1) * 1000.0 / 12, 500 }, Qt::darkGreen);
    for (int x = 0; x < 200; ++x)
        EXPECT_EQ(canvas.image().pixelColor(x, 95), QColor(Qt::darkGreen)) << "gap at pixel " << x;
}

TEST_F(CanvasFixture, ClearFillsWithBackgroundAndForgetsDrawingButKeepsOverlays)
{
    addHiddenRoomPlan();
    OverlayShape &room = canvas.shape(PlanElement::Room);
    room.setVisible(true);
    room.setBounds(100, 100, 400, 200);
    room.setBorderColor(QColor(128, 128, 128));
    room.setBorderWidth(5);
    canvas.label(PlanElement::Note1).setText(QStringLiteral("操作室"));
    canvas.drawLine({ 0, 0 }, { 1000, 500 }, Qt::black);
    canvas.setBackgroundColor(Qt::yellow);

    canvas.clear();

    EXPECT_EQ(countPixels(canvas.image(), Qt::yellow), 200 * 100);
    EXPECT_TRUE(canvas.primitives().empty());
    EXPECT_TRUE(canvas.hasOverlay(QStringLiteral("Shape2")));
    EXPECT_EQ(canvas.shape(QStringLiteral("Shape2")).width(), 400);
    EXPECT_EQ(canvas.label(QStringLiteral("Label8")).text(), QStringLiteral("操作室"));
    // The overlays are drawn above the image, not into it.
    const QImage withOverlays = canvas.renderImage();
    EXPECT_EQ(withOverlays.pixelColor(canvas.userToPixel({ 100, 200 }).toPoint()), QColor(128, 128, 128));
}

TEST_F(CanvasFixture, OverlaysFollowVisibilityKindAndFill)
{
    addHiddenRoomPlan();
    OverlayShape &dot = canvas.shape(PlanElement::SourceDot);
    dot.setVisible(true);
    dot.setKind(OverlayShapeKind::Circle);
    dot.setBounds(400, 200, 200, 100); // a circle of diameter 100 centred at (500, 250)
    dot.setBorderColor(Qt::red);
    dot.setFilled(true);
    dot.setFillColor(Qt::red);
    OverlayLine &cross = canvas.line(PlanElement::SourceHorizontal);
    cross.setPoints(0, 50, 1000, 50);
    cross.setColor(Qt::blue);
    cross.setVisible(true);

    QImage picture = canvas.renderImage();
    EXPECT_EQ(picture.pixelColor(100, 50), QColor(Qt::red)); // centre of the dot
    EXPECT_EQ(picture.pixelColor(85, 50), QColor(Qt::white)); // inside the box, outside the circle
    EXPECT_EQ(picture.pixelColor(150, 10), QColor(Qt::blue));

    dot.setVisible(false);
    cross.setVisible(false);
    picture = canvas.renderImage();
    EXPECT_EQ(countPixels(picture, Qt::white), 200 * 100);
}

TEST_F(CanvasFixture, ZeroSizedShapesDrawNothing)
{
    addHiddenRoomPlan();
    OverlayShape &deleted = canvas.shape(PlanElement::Ellipse);
    deleted.setVisible(true);
    deleted.setKind(OverlayShapeKind::Ellipse);
    deleted.setBounds(0, 0, 0, 0);
    deleted.setBorderWidth(3);
    EXPECT_EQ(countPixels(canvas.renderImage(), Qt::white), 200 * 100);
}

TEST_F(CanvasFixture, FindsOnlyTheRoomPlanElementsItHolds)
{
    // A misspelt name or an element of another kind must not make a new, invisible element.
    EXPECT_THROW(canvas.shape(PlanElement::Room), std::out_of_range); // no plan on this canvas
    canvas.addRoomPlan();
    EXPECT_EQ(&canvas.shape(PlanElement::Room), &canvas.shape(QStringLiteral("Shape2")));
    EXPECT_EQ(&canvas.overlay(PlanElement::Note3), &canvas.label(QStringLiteral("Label17")));
    EXPECT_THROW(canvas.shape(QStringLiteral("Shape6")), std::out_of_range);
    EXPECT_THROW(canvas.label(PlanElement::Room), std::out_of_range);
    EXPECT_THROW(canvas.shape(PlanElement::SourceHorizontal), std::out_of_range);
    EXPECT_FALSE(canvas.hasOverlay(QStringLiteral("Shape6")));
    // Adding the plan again keeps the elements and their state.
    canvas.shape(PlanElement::Room).setWidth(400);
    canvas.addRoomPlan();
    EXPECT_EQ(canvas.shape(PlanElement::Room).width(), 400);
}

TEST_F(CanvasFixture, TextStartsAtTheCurrentPosition)
{
    canvas.setFontSize(12);
    canvas.setCurrentX(500);
    canvas.setCurrentY(250);
    canvas.printText(QStringLiteral("-.5 "));
    canvas.setCurrentX(100);
    canvas.setCurrentY(100);
    canvas.printText(QStringLiteral("mSv"));

    ASSERT_EQ(canvas.primitives().size(), 2u);
    EXPECT_EQ(canvas.primitives()[0].text(), QStringLiteral("-.5 "));
    EXPECT_EQ(canvas.primitives()[0].from, QPointF(500, 250));
    EXPECT_EQ(canvas.primitives()[1].text(), QStringLiteral("mSv"));
    // Ink lies right of and below the top-left corner only.
    const QImage image = canvas.image();
    const QPoint corner = canvas.userToPixel({ 100, 100 }).toPoint();
    int inkLeftOrAbove = 0;
    int inkInside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < 80; ++x) {
            if (image.pixelColor(x, y) == QColor(Qt::white))
                continue;
            (x < corner.x() - 1 || y < corner.y() - 1 ? inkLeftOrAbove : inkInside)++;
        }
    EXPECT_EQ(inkLeftOrAbove, 0);
    EXPECT_GT(inkInside, 0);
    // The position moved to the next line.
    EXPECT_GT(canvas.currentY(), 100);
}

TEST_F(CanvasFixture, RecordsDrawingWithItsScaleAndReplaysItOnAnotherDevice)
{
    canvas.setLineWidth(2);
    canvas.drawLine({ 0, 250 }, { 1000, 250 }, Qt::red);
    canvas.setScaleWidth(500); // the same user point now lies twice as far right
    canvas.fillBox({ 200, 0 }, { 250, 500 }, Qt::blue);

    ASSERT_EQ(canvas.primitives().size(), 2u);
    EXPECT_EQ(canvas.primitives()[0].lineWidth, 2);
    EXPECT_EQ(canvas.recordedScales()[canvas.primitives()[0].scaleIndex].width(), 1000);
    EXPECT_EQ(canvas.recordedScales()[canvas.primitives()[1].scaleIndex].width(), 500);

    // Replayed at four times the size, both land where they appear on screen.
    QImage page(800, 400, QImage::Format_RGB32);
    page.fill(Qt::black);
    QPainter painter(&page);
    canvas.render(painter, QRectF(0, 0, 800, 400));
    painter.end();
    EXPECT_EQ(page.pixelColor(40, 200), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(360, 100), QColor(Qt::blue));
    EXPECT_EQ(page.pixelColor(40, 100), QColor(Qt::white));
    // A line of 2 screen pixels is 8 pixels thick at four times the size.
    int thickness = 0;
    for (int y = 180; y < 220; ++y)
        thickness += page.pixelColor(40, y).red() > 128 && page.pixelColor(40, y).green() < 128;
    EXPECT_NEAR(thickness, 8, 1);
}

TEST_F(CanvasFixture, ReplaysOntoAVectorDevice)
{
    canvas.drawLine({ 0, 0 }, { 1000, 500 }, Qt::red);
    canvas.printText(QStringLiteral("散乱線"));
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(800, 400));
    QPainter painter(&generator);
    canvas.render(painter, QRectF(0, 0, 800, 400));
    painter.end();
    const QString text = QString::fromUtf8(svg.data());
    EXPECT_TRUE(text.contains(QStringLiteral("散乱線")));
    EXPECT_TRUE(text.contains(QStringLiteral("#ff0000")));
}

// A canvas taller than its scale's span continues the scale below it; a printed part that ends
// at the span leaves out what lies below, in the image and in vector output alike.
TEST_F(CanvasFixture, ASpanAddsRoomBelowThePictureThatThePrintedPartLeavesOut)
{
    canvas.resize(200, 150);
    canvas.setScaleSpan(100);
    EXPECT_EQ(canvas.scaleHeight(), 500);
    EXPECT_EQ(canvas.userToPixel({ 1000, 500 }), QPointF(200, 100));
    EXPECT_EQ(canvas.userToPixel({ 0, 750 }), QPointF(0, 150));
    canvas.clear();
    canvas.fillBox({ 100, 100 }, { 300, 200 }, Qt::red);
    canvas.setCurrentX(0);
    canvas.setCurrentY(600);
    canvas.printText(QStringLiteral("below"));
    // Measured in user units: three characters about three times one, a line of a 9 pt font.
    const QSizeF three = canvas.textSize(QStringLiteral("下の欄"));
    EXPECT_NEAR(three.width(), 3 * canvas.textSize(QStringLiteral("欄")).width(), 5);
    EXPECT_NEAR(three.height(), 5 * 9 * 96 / 72.0, 5 * 6);

    const auto svgOf = [&] {
        QBuffer svg;
        svg.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&svg);
        const QSize size = canvas.printedPixelSize() * 2;
        generator.setSize(size);
        QPainter painter(&generator);
        canvas.render(painter, QRectF(QPointF(0, 0), QSizeF(size)));
        painter.end();
        return QString::fromUtf8(svg.data());
    };
    EXPECT_EQ(canvas.renderImage().size(), QSize(200, 150));
    EXPECT_TRUE(svgOf().contains(QStringLiteral(">below<")));

    canvas.setPrintedHeight(100);
    EXPECT_EQ(canvas.printedPixelSize(), QSize(200, 100));
    EXPECT_EQ(canvas.renderImage().size(), QSize(200, 100));
    const QString plain = svgOf();
    EXPECT_FALSE(plain.contains(QStringLiteral("below")));
    EXPECT_TRUE(plain.contains(QStringLiteral("#ff0000")));
}

TEST_F(CanvasFixture, TheHaloKeepsTheOverlayVisibleOnItsOwnColour)
{
    addHiddenRoomPlan();
    canvas.fillBox({ 0, 0 }, { 1000, 500 }, Qt::red);
    OverlayShape &dot = canvas.shape(PlanElement::SourceDot);
    dot.setKind(OverlayShapeKind::Circle);
    dot.setFilled(true);
    dot.setFillColor(Qt::red);
    dot.setBorderColor(Qt::red);
    dot.setBounds(450, 200, 100, 100);
    dot.setVisible(true);
    OverlayLabel &note = canvas.label(PlanElement::Note1);
    note.setText(QStringLiteral("検査台"));
    note.setColor(Qt::red);
    note.setLeft(100);
    note.setTop(50);
    note.setVisible(true);
    EXPECT_EQ(countPixels(canvas.renderImage(), Qt::white), 0);
    canvas.setOverlayHalo(true);
    const QImage haloed = canvas.renderImage();
    // A ring around the dot and an outline around the letters; the dot itself stays red.
    EXPECT_GT(countPixels(haloed.copy(80, 30, 40, 40), Qt::white), 20);
    EXPECT_GT(countPixels(haloed.copy(15, 5, 60, 20), Qt::white), 20);
    EXPECT_EQ(haloed.pixelColor(100, 50), QColor(Qt::red));
}

TEST_F(CanvasFixture, ATakenPictureIsTheRenderedOneAndItsPngTooAndLeavesTheCanvasBlank)
{
    addHiddenRoomPlan();
    canvas.fillBox({ 0, 0 }, { 1000, 250 }, QColor(0, 128, 255));
    canvas.drawLine({ 0, 400 }, { 1000, 450 }, Qt::red); // partly below the printed rows
    canvas.setLayer(Canvas::Layer::Annotations);
    canvas.drawLine({ 0, 0 }, { 1000, 300 }, Qt::black);
    canvas.setLayer(Canvas::Layer::Image);
    OverlayShape &dot = canvas.shape(PlanElement::SourceDot);
    dot.setKind(OverlayShapeKind::Circle);
    dot.setFilled(true);
    dot.setFillColor(Qt::green);
    dot.setBounds(450, 200, 100, 100);
    dot.setVisible(true);
    canvas.setPrintedHeight(90);

    const QImage rendered = canvas.renderImage();
    const QByteArray renderedPng = encodePng(rendered, 3780);
    const QImage taken = canvas.takeRenderedImage();
    EXPECT_EQ(taken.size(), QSize(200, 90));
    EXPECT_EQ(taken.convertToFormat(QImage::Format_RGB888), rendered);
    // Both pixel layouts give the same file, which reads back as the picture.
    EXPECT_EQ(encodePng(taken, 3780), renderedPng);
    EXPECT_EQ(QImage::fromData(renderedPng, "PNG").convertToFormat(QImage::Format_RGB888), rendered);

    EXPECT_TRUE(canvas.primitives().empty());
    EXPECT_TRUE(canvas.annotations().empty());
    EXPECT_EQ(countPixels(canvas.image(), Qt::white), 200 * 100);
}

TEST_F(CanvasFixture, RasterLayersCoverOnlyTheirPaintedPixelsAndStaySmall)
{
    // Paint the left half of the image; the rest stays transparent.
    QImage argbLayer(canvas.pixelSize(), QImage::Format_ARGB32);
    argbLayer.fill(Qt::transparent);
    for (int py = 0; py < argbLayer.height(); ++py)
        for (int px = 0; px < argbLayer.width() / 2; ++px)
            argbLayer.setPixelColor(px, py, QColor(255, 0, 255));
    canvas.drawRaster(argbLayer);
    EXPECT_EQ(canvas.image().pixelColor(50, 50), QColor(255, 0, 255));
    EXPECT_EQ(canvas.image().pixelColor(150, 50), QColor(Qt::white));
    ASSERT_EQ(canvas.primitives().size(), 1u);
    const QImage &layer = canvas.primitives()[0].detail->raster;
    EXPECT_EQ(layer.depth(), 1); // one colour on transparency fits one bit per pixel

    QImage page(400, 200, QImage::Format_RGB32);
    QPainter painter(&page);
    canvas.render(painter, QRectF(0, 0, 400, 200));
    painter.end();
    EXPECT_EQ(page.pixelColor(100, 100), QColor(255, 0, 255));
    EXPECT_EQ(page.pixelColor(300, 100), QColor(Qt::white));
}

TEST_F(CanvasFixture, MouseEventsArriveInUserUnits)
{
    QSignalSpy downs(&canvas, &Canvas::mouseDown);
    QSignalSpy moves(&canvas, &Canvas::mouseMoved);
    canvas.show();
    QTest::mousePress(&canvas, Qt::RightButton, Qt::NoModifier, QPoint(40, 20));
    QMouseEvent move(QEvent::MouseMove, QPointF(100, 50), canvas.mapToGlobal(QPointF(100, 50)), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &move);

    ASSERT_EQ(downs.size(), 1);
    EXPECT_EQ(downs[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(downs[0][1].toPointF(), QPointF(200, 100));
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves[0][0].toPointF(), QPointF(500, 250));
}

// Where a click at `widgetPoint` lands, in user units.
QPointF clickedUser(Canvas &canvas, QPoint widgetPoint)
{
    QSignalSpy downs(&canvas, &Canvas::mouseDown);
    QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, widgetPoint);
    QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, widgetPoint);
    return downs.size() == 1 ? downs[0][1].toPointF() : QPointF(-1, -1);
}

TEST_F(CanvasFixture, ClicksGiveTheSameUserPointAtEveryZoomScaleAndPan)
{
    canvas.setZoomable(true);
    canvas.show();
    EXPECT_EQ(clickedUser(canvas, QPoint(40, 20)), QPointF(200, 100));

    canvas.setZoom(2, QPointF(0, 0));
    EXPECT_EQ(clickedUser(canvas, QPoint(80, 40)), QPointF(200, 100));
    canvas.setPan(QPointF(60, 30));
    EXPECT_EQ(clickedUser(canvas, QPoint(20, 10)), QPointF(200, 100));

    // Ctrl + wheel zooms about the mouse: the point under it stays under it.
    QWheelEvent wheel(QPointF(100, 50), canvas.mapToGlobal(QPointF(100, 50)), QPoint(), QPoint(0, 120),
        Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    const QPointF underMouse = canvas.widgetToUser(QPointF(100, 50));
    QCoreApplication::sendEvent(&canvas, &wheel);
    EXPECT_DOUBLE_EQ(canvas.zoom(), 2.5);
    EXPECT_EQ(clickedUser(canvas, QPoint(100, 50)), underMouse);

    // A middle-button drag pans (the pan follows the mouse) and is no click for the window.
    const QPointF panBefore = canvas.pan();
    QSignalSpy downs(&canvas, &Canvas::mouseDown);
    QTest::mousePress(&canvas, Qt::MiddleButton, Qt::NoModifier, QPoint(100, 50));
    QMouseEvent drag(QEvent::MouseMove, QPointF(80, 40), canvas.mapToGlobal(QPointF(80, 40)),
        Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &drag);
    QTest::mouseRelease(&canvas, Qt::MiddleButton, Qt::NoModifier, QPoint(80, 40));
    EXPECT_EQ(canvas.pan(), panBefore + QPointF(20, 10));
    EXPECT_EQ(downs.size(), 0);

    // The pan stays inside the zoomed canvas; the "全体表示" button shows it whole again.
    canvas.setPan(QPointF(-50, 1e6));
    EXPECT_EQ(canvas.pan(), QPointF(0, 100 * 1.5));
    auto *fit = canvas.findChild<QToolButton *>(QStringLiteral("FitWhole"));
    ASSERT_NE(fit, nullptr);
    EXPECT_TRUE(fit->isVisible());
    // The view can be pulled down from under the button: nothing at the top edge stays hidden.
    canvas.setPan(QPointF(1e6, -1e6));
    EXPECT_LT(canvas.pan().y(), 0);
    EXPECT_LT(canvas.widgetToUser(QRectF(fit->geometry()).bottomLeft()).y(), canvas.scaleTop());
    fit->click();
    EXPECT_EQ(canvas.zoom(), 1.0);
    EXPECT_FALSE(fit->isVisible());
    EXPECT_EQ(clickedUser(canvas, QPoint(40, 20)), QPointF(200, 100));

    // Shown at twice the layout's size in a scaled window: the image keeps the layout's size.
    canvas.setDisplayScale(2, QSize(200, 100));
    canvas.resize(400, 200);
    EXPECT_EQ(canvas.image().size(), QSize(200, 100));
    EXPECT_EQ(clickedUser(canvas, QPoint(80, 40)), QPointF(200, 100));
}

TEST_F(CanvasFixture, ZoomedViewIsRenderedFromTheDrawingNotMagnified)
{
    canvas.setZoomable(true);
    canvas.drawLine({ 0, 250 }, { 1000, 250 }, Qt::red); // image row 50, one pixel wide
    canvas.setZoom(4, QPointF(0, 0));
    const QImage view = canvas.grab().toImage();
    ASSERT_EQ(view.size(), QSize(200, 100));
    // Drawn afresh, the line is 4 pixels wide about its zoomed place, row 200 (mid-view at pan
    // 150); magnified pixels would fill rows 200..203 instead.
    ASSERT_EQ(canvas.pan(), QPointF(0, 0));
    canvas.setPan(QPointF(0, 150));
    const QImage panned = canvas.grab().toImage();
    for (int row = 45; row <= 54; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(panned.pixelColor(100, row), row >= 48 && row <= 51 ? QColor(Qt::red) : QColor(Qt::white));
    }
    EXPECT_EQ(countPixels(view, Qt::red), 0); // the line lies below the first view
    // The image the program draws into and reads back is untouched by the zoom.
    EXPECT_EQ(canvas.image().size(), QSize(200, 100));
    EXPECT_EQ(pixelAtUser(500, 250), QColor(Qt::red));
}

TEST(CanvasResolutionTest, PrintPageImageIsFinerAndKeepsLineProportions)
{
    Canvas page;
    page.resize(881, 833); // the print page: 13215 x 12495 twips
    page.setImageDpi(240);
    page.setScaleWidth(1000);
    page.setScaleHeight(1000);
    page.clear();
    EXPECT_EQ(page.pixelSize(), QSize(2203, 2083)); // 2.5 image pixels per screen pixel, even while hidden
    page.setLineWidth(2);
    page.drawLine({ 0, 500 }, { 1000, 500 }, Qt::black);
    int thickness = 0;
    for (int y = 1000; y < 1100; ++y)
        thickness += page.image().pixelColor(1000, y).lightness() < 128;
    EXPECT_NEAR(thickness, 5, 1);
}
}

namespace {
TEST_F(CanvasFixture, AZoomedViewShowsAnnotationsDrawnAfterItWasRendered)
{
    canvas.setZoomable(true);
    canvas.setZoom(2, QPointF(0, 0));
    EXPECT_EQ(countPixels(canvas.grab().toImage(), Qt::blue), 0);
    // A label or measured value drawn onto the zoomed map shows at the next repaint.
    canvas.setLayer(Canvas::Layer::Annotations);
    canvas.fillBox({ 100, 100 }, { 300, 200 }, Qt::blue);
    canvas.setLayer(Canvas::Layer::Image);
    EXPECT_GT(countPixels(canvas.grab().toImage(), Qt::blue), 0);
    canvas.removeAnnotations([](const CanvasPrimitive &) { return true; });
    EXPECT_EQ(countPixels(canvas.grab().toImage(), Qt::blue), 0);
}
} // namespace
