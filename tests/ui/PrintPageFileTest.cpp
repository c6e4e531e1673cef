// Page files are written from a picture alone: the print page needs no widget to be saved.
#include "ui/PrintPageFile.h"
#include "drawing/SheetFit.h"
#include "scene/CanvasPicture.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(PrintPageFileTest, WritesEachFormatFromAPictureWithoutAWidget)
{
    CanvasPicture page;
    page.setLayoutSize(QSize(96, 192)); // one inch by two
    page.setImageDpi(300);
    page.setScaleWidth(100);
    page.setScaleHeight(200);
    page.setPrintedHeight(96); // the top inch only
    page.clear();
    page.fillBox({ 0, 0 }, { 100, 100 }, Qt::red);
    page.fillBox({ 0, 100 }, { 100, 200 }, Qt::blue); // below the printed part

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char *name;
        PageFileFormat format;
        QByteArray start;
    } cases[] = {
        { "page.png", PageFileFormat::Png, QByteArray("\x89PNG") },
        { "page.pdf", PageFileFormat::Pdf, QByteArray("%PDF") },
        { "page.svg", PageFileFormat::Svg, QByteArray("<?xml") },
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.name);
        const QString path = dir.filePath(QString::fromLatin1(entry.name));
        ASSERT_EQ(PrintPageFile::write(page, path, entry.format), QString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith(entry.start));
    }

    // The PNG is an A4 sheet at the picture's resolution with the printed part (red, the blue
    // below it left out) fitted inside its margins.
    const QImage png(dir.filePath(QStringLiteral("page.png")));
    ASSERT_EQ(png.size(), SheetFit::a4Pixels(300).toSize());
    EXPECT_NEAR(png.dotsPerMeterX(), 300 / 0.0254, 1);
    const QRectF printed = SheetFit::fitted(QSizeF(300, 300), SheetFit::printableArea(300));
    EXPECT_EQ(png.pixelColor(printed.center().toPoint()), QColor(Qt::red));
    EXPECT_EQ(png.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(
        png.pixelColor(printed.center().toPoint() + QPoint(0, int(printed.height()))), QColor(Qt::white));

    // Dropping the page after writing it gives the same picture.
    const QString dropped = dir.filePath(QStringLiteral("dropped.png"));
    ASSERT_EQ(PrintPageFile::writeAndDrop(page, dropped, PageFileFormat::Png), QString());
    EXPECT_EQ(
        QImage(dropped).convertToFormat(QImage::Format_RGB32), png.convertToFormat(QImage::Format_RGB32));
}

// The PNG's sheet is drawn in strips of rows: it is the sheet drawn whole, pixel for pixel, at
// the seams too (smooth scaling of a picture with edges on every row).
TEST(PrintPageFileTest, APngSheetIsTheSheetDrawnWhole)
{
    CanvasPicture page;
    page.setLayoutSize(QSize(300, 400));
    page.setImageDpi(300);
    page.setScaleWidth(300);
    page.setScaleHeight(400);
    page.clear();
    page.setLineWidth(2);
    for (int k = 0; k < 40; ++k)
        page.drawLine({ 0, 10.0 * k }, { 300, 10.0 * k + 97 }, QColor::fromHsv(9 * k, 255, 200));
    page.drawCircle({ 150, 200 }, 120, Qt::black);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("page.png"));
    ASSERT_EQ(PrintPageFile::write(page, path, PageFileFormat::Png), QString());

    QImage whole(SheetFit::a4Pixels(300).toSize(), QImage::Format_RGB32);
    whole.fill(Qt::white);
    {
        const QImage picture = page.renderImage();
        QPainter painter(&whole);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(SheetFit::fitted(QSizeF(picture.size()), SheetFit::printableArea(300)), picture);
    }
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), whole);
}

// A page that follows (the measured values' table) is the PDF's second page, and a file of its
// own beside a PNG or SVG; a page without one writes no further file.
TEST(PrintPageFileTest, FollowingPagesGoIntoThePdfOrBesideTheFile)
{
    const auto pageIn = [](CanvasPicture &page, const QColor &colour) {
        page.setLayoutSize(QSize(96, 96));
        page.setScaleWidth(100);
        page.setScaleHeight(100);
        page.clear();
        page.fillBox({ 0, 0 }, { 100, 100 }, colour);
    };
    CanvasPicture page;
    pageIn(page, Qt::red);
    CanvasPicture table;
    pageIn(table, Qt::green);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("map.pdf"));
    ASSERT_EQ(PrintPageFile::write(page, pdf, PageFileFormat::Pdf, { &table }), QString());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString bytes = QString::fromLatin1(file.readAll());
    EXPECT_EQ(bytes.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 2);
    EXPECT_FALSE(QFileInfo::exists(PrintPageFile::followingPagePath(pdf, 0)));

    for (const char *name : { "map.png", "map.svg" }) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QString::fromLatin1(name));
        const PageFileFormat format = *pageFileFormatOf(path);
        ASSERT_EQ(PrintPageFile::write(page, path, format, { &table }), QString());
        const QString beside = PrintPageFile::followingPagePath(path, 0);
        EXPECT_EQ(QFileInfo(beside).fileName(), QStringLiteral("map-測定値一覧.") + QFileInfo(path).suffix());
        EXPECT_TRUE(QFileInfo::exists(beside));
    }
    const QImage tablePng(PrintPageFile::followingPagePath(dir.filePath(QStringLiteral("map.png")), 0));
    const QRectF printed = SheetFit::fitted(QSizeF(96, 96), SheetFit::printableArea(96));
    EXPECT_EQ(tablePng.pixelColor(printed.center().toPoint()), QColor(Qt::green));
    EXPECT_EQ(QFileInfo(PrintPageFile::followingPagePath(QStringLiteral("/x/map.png"), 1)).fileName(),
        QStringLiteral("map-測定値一覧-2.png"));

    const QString lone = dir.filePath(QStringLiteral("lone.png"));
    ASSERT_EQ(PrintPageFile::write(page, lone, PageFileFormat::Png), QString());
    EXPECT_FALSE(QFileInfo::exists(PrintPageFile::followingPagePath(lone, 0)));
}

} // namespace
