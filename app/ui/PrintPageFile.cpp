#include "ui/PrintPageFile.h"

#include "drawing/MeasuredValueTable.h"
#include "drawing/SheetFit.h"
#include "model/SafeFileWrite.h"
#include "scene/CanvasPicture.h"
#include "ui/PngEncoder.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <functional>

namespace {

constexpr double MetresPerInch = 0.0254;

const QString PageTitle = QStringLiteral("散乱線分布図");

// The page's size in screen pixels (1/96 inch): the size of the picture's printed part.
QSizeF pageSizeInScreenPixels(const CanvasPicture &page)
{
    const double ratio = page.imageDpi() / CanvasPicture::ScreenDpi;
    return QSizeF(page.printedPixelSize()) / ratio;
}

// The page image on an A4 sheet image of the same resolution, inside the sheet's margins.
QImage onSheet(const QImage &picture, double dpi)
{
    QImage sheet(SheetFit::a4Pixels(dpi).toSize(), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(SheetFit::fitted(QSizeF(picture.size()), SheetFit::printableArea(dpi)), picture);
    return sheet;
}

bool writePng(const QImage &picture, const CanvasPicture &page, QIODevice &device)
{
    const QByteArray png
        = encodePng(onSheet(picture, page.imageDpi()), qRound(page.imageDpi() / MetresPerInch));
    return !png.isEmpty() && device.write(png) == png.size();
}

bool writePdf(
    const CanvasPicture &page, const std::vector<const CanvasPicture *> &following, QIODevice &device)
{
    QPdfWriter writer(&device);
    writer.setTitle(PageTitle);
    writer.setCreator(QStringLiteral("kelvo"));
    writer.setResolution(qRound(page.imageDpi()));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // Fill bands are flat colours: stored losslessly they stay sharp, and the writer skips
    // trying a JPEG of every band.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    page.render(painter,
        SheetFit::fitted(pageSizeInScreenPixels(page), SheetFit::printableArea(writer.resolution())));
    for (const CanvasPicture *next : following) {
        if (!writer.newPage())
            return false;
        next->render(painter,
            SheetFit::fitted(pageSizeInScreenPixels(*next), SheetFit::printableArea(writer.resolution())));
    }
    return painter.end();
}

bool writeSvg(const CanvasPicture &page, QIODevice &device)
{
    // Ten units per millimetre: the A4 sheet is a whole number of them.
    constexpr double SvgDpi = 10 * SheetFit::MmPerInch;
    const QSize size = SheetFit::a4Pixels(SvgDpi).toSize();
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setTitle(PageTitle);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(qRound(SvgDpi));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    page.render(painter, SheetFit::fitted(pageSizeInScreenPixels(page), SheetFit::printableArea(SvgDpi)));
    return painter.end();
}

// Writes the page file; `picture` gives the page image for a PNG.
QString writePage(const CanvasPicture &page, const QString &path, PageFileFormat format,
    const std::function<QImage()> &picture, const std::vector<const CanvasPicture *> &following = {})
{
    const QString shownPath = QDir::toNativeSeparators(path);
    // The whole file is made in memory first, so that only complete bytes reach the disk.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool rendered = false;
    switch (format) {
    case PageFileFormat::Png:
        rendered = writePng(picture(), page, buffer);
        break;
    case PageFileFormat::Pdf:
        rendered = writePdf(page, following, buffer);
        break;
    case PageFileFormat::Svg:
        rendered = writeSvg(page, buffer);
        break;
    }
    buffer.close();
    if (!rendered)
        return QStringLiteral("出力ファイルを書き込めません: %1 (%2)")
            .arg(shownPath, QStringLiteral("画像を作成できません"));

    const SafeWriteOutcome written = writeFileSafely(path, bytes);
    switch (written.step) {
    case SafeWriteOutcome::Step::Written:
        break;
    case SafeWriteOutcome::Step::NotCreated:
        return QStringLiteral("出力ファイルを作成できません: %1 (%2)").arg(shownPath, written.reason);
    case SafeWriteOutcome::Step::NotWritten:
        return QStringLiteral("出力ファイルを書き込めません: %1 (%2)").arg(shownPath, written.reason);
    }
    return QString();
}

// A PDF holds every page; a PNG or SVG holds one, and the pages after it go to files of their
// own beside it.
QString writeWithFollowing(const CanvasPicture &page, const QString &path, PageFileFormat format,
    const std::function<QImage()> &picture, const std::vector<const CanvasPicture *> &following)
{
    if (format == PageFileFormat::Pdf)
        return writePage(page, path, format, picture, following);
    if (QString error = writePage(page, path, format, picture); !error.isEmpty())
        return error;
    for (std::size_t k = 0; k < following.size(); ++k) {
        const CanvasPicture &next = *following[k];
        const QString error = writePage(next, PrintPageFile::followingPagePath(path, int(k)), format,
            [&next] { return next.renderImage(); });
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

} // namespace

std::optional<PageFileFormat> pageFileFormatOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return PageFileFormat::Png;
    if (suffix == QLatin1String("pdf"))
        return PageFileFormat::Pdf;
    if (suffix == QLatin1String("svg"))
        return PageFileFormat::Svg;
    return std::nullopt;
}

QString PrintPageFile::followingPagePath(const QString &path, int index)
{
    const QFileInfo file(path);
    QString name = file.completeBaseName() + QLatin1Char('-') + MeasuredValueTableTitle;
    if (index > 0)
        name += QStringLiteral("-%1").arg(index + 1);
    return file.dir().filePath(name + QLatin1Char('.') + file.suffix());
}

QString PrintPageFile::write(const CanvasPicture &page, const QString &path, PageFileFormat format,
    const std::vector<const CanvasPicture *> &following)
{
    return writeWithFollowing(
        page, path, format, [&page] { return page.renderImage(); }, following);
}

QString PrintPageFile::writeAndDrop(CanvasPicture &page, const QString &path, PageFileFormat format,
    const std::vector<const CanvasPicture *> &following)
{
    return writeWithFollowing(
        page, path, format, [&page] { return page.takeRenderedImage(); }, following);
}
