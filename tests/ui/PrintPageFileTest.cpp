// Page files are written from a picture alone: the print page needs no widget to be saved.
#include "ui/PrintPageFile.h"
#include "drawing/SheetFit.h"
#include "scene/CanvasPicture.h"

#include <QFile>
#include <QImage>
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

} // namespace
