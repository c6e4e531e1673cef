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

#include <algorithm>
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

// Rows of the A4 sheet drawn and compressed at a time: the sheet is never held whole (35 MB at
// 300 dpi, every page of it touched for the first time, a large share of a PNG file).
constexpr int SheetStripRows = 128;

// The page image on an A4 sheet image of the same resolution, inside the sheet's margins, as a
// PNG file. The sheet is drawn strip by strip into one small image, each strip the same rows the
// whole sheet would have.
QByteArray sheetPng(const QImage &picture, double dpi)
{
    const QSize sheet = SheetFit::a4Pixels(dpi).toSize();
    const QRectF placed = SheetFit::fitted(QSizeF(picture.size()), SheetFit::printableArea(dpi));
    PngRowEncoder png(sheet, qRound(dpi / MetresPerInch));
    QImage strip(sheet.width(), std::min(SheetStripRows, sheet.height()), QImage::Format_RGB32);
    for (int top = 0; top < sheet.height(); top += strip.height()) {
        strip.fill(Qt::white);
        {
            QPainter painter(&strip);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.translate(0, -top);
            painter.drawImage(placed, picture);
        }
        if (!png.addRows(strip, std::min(strip.height(), sheet.height() - top)))
            return QByteArray();
    }
    return png.finish();
}

bool writePng(const QImage &picture, const CanvasPicture &page, QIODevice &device)
{
    const QByteArray png = sheetPng(picture, page.imageDpi());
    return !png.isEmpty() && device.write(png) == png.size();
}

bool writePdfSheets(const std::vector<PrintPageFile::Sheet> &sheets, double dpi, QIODevice &device,
    SheetFit::Orientation orientation = SheetFit::Orientation::Portrait)
{
    QPdfWriter writer(&device);
    writer.setTitle(PageTitle);
    writer.setCreator(QStringLiteral("kelvo"));
    writer.setResolution(qRound(dpi));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(QPageSize(QPageSize::A4));
    if (orientation == SheetFit::Orientation::Landscape)
        writer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // Fill bands are flat colours: stored losslessly they stay sharp, and the writer skips
    // trying a JPEG of every band.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    for (std::size_t k = 0; k < sheets.size(); ++k) {
        if (k > 0 && !writer.newPage())
            return false;
        sheets[k](painter, SheetFit::printableArea(writer.resolution(), orientation));
    }
    return painter.end();
}

bool writePdf(
    const CanvasPicture &page, const std::vector<const CanvasPicture *> &following, QIODevice &device)
{
    std::vector<PrintPageFile::Sheet> sheets { PrintPageFile::pictureSheet(page) };
    for (const CanvasPicture *next : following)
        sheets.push_back(PrintPageFile::pictureSheet(*next));
    return writePdfSheets(sheets, page.imageDpi(), device);
}

bool writeSvgSheet(const PrintPageFile::Sheet &sheet, QIODevice &device,
    SheetFit::Orientation orientation = SheetFit::Orientation::Portrait)
{
    // Ten units per millimetre: the A4 sheet is a whole number of them.
    constexpr double SvgDpi = 10 * SheetFit::MmPerInch;
    const QSize size = SheetFit::a4Pixels(SvgDpi, orientation).toSize();
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setTitle(PageTitle);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(qRound(SvgDpi));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    sheet(painter, SheetFit::printableArea(SvgDpi, orientation));
    return painter.end();
}

bool writeSvg(const CanvasPicture &page, QIODevice &device)
{
    return writeSvgSheet(PrintPageFile::pictureSheet(page), device);
}

// A sheet drawn as a PNG image at `dpi`.
bool writePngSheet(
    const PrintPageFile::Sheet &sheet, double dpi, QIODevice &device, SheetFit::Orientation orientation)
{
    QImage image(SheetFit::a4Pixels(dpi, orientation).toSize(), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / MetresPerInch));
    image.setDotsPerMeterY(qRound(dpi / MetresPerInch));
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        sheet(painter, SheetFit::printableArea(dpi, orientation));
    }
    const QByteArray png = encodePng(image, qRound(dpi / MetresPerInch));
    return !png.isEmpty() && device.write(png) == png.size();
}

// The whole file made in memory by `make`, then written safely: only complete bytes reach the
// disk.
QString writeMade(const QString &path, const std::function<bool(QIODevice &)> &make)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool rendered = make(buffer);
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

// Writes the page file; `picture` gives the page image for a PNG.
QString writePage(const CanvasPicture &page, const QString &path, PageFileFormat format,
    const std::function<QImage()> &picture, const std::vector<const CanvasPicture *> &following = {})
{
    return writeMade(path, [&](QIODevice &buffer) {
        switch (format) {
        case PageFileFormat::Png:
            return writePng(picture(), page, buffer);
        case PageFileFormat::Pdf:
            return writePdf(page, following, buffer);
        case PageFileFormat::Svg:
            return writeSvg(page, buffer);
        }
        return false;
    });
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
        // Pages of one kind are numbered among themselves: "map-測定値一覧-2.png".
        const auto sameKind = std::count_if(following.begin(), following.begin() + std::ptrdiff_t(k),
            [&next](const CanvasPicture *earlier) { return earlier->pageTitle() == next.pageTitle(); });
        const QString error
            = writePage(next, PrintPageFile::followingPagePath(path, int(sameKind), next.pageTitle()), format,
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

PrintPageFile::Sheet PrintPageFile::pictureSheet(const CanvasPicture &page)
{
    return [&page](QPainter &painter, const QRectF &printable) {
        page.render(painter, SheetFit::fitted(pageSizeInScreenPixels(page), printable));
    };
}

QString PrintPageFile::writeSheets(const QString &path, PageFileFormat format,
    const std::vector<Sheet> &sheets, double dpi, SheetFit::Orientation orientation)
{
    return writeMade(path, [&](QIODevice &buffer) {
        if (sheets.empty())
            return false;
        switch (format) {
        case PageFileFormat::Png:
            return writePngSheet(sheets.front(), dpi, buffer, orientation);
        case PageFileFormat::Pdf:
            return writePdfSheets(sheets, dpi, buffer, orientation);
        case PageFileFormat::Svg:
            return writeSvgSheet(sheets.front(), buffer, orientation);
        }
        return false;
    });
}

QString PrintPageFile::followingPagePath(const QString &path, int index, const QString &title)
{
    const QFileInfo file(path);
    QString name
        = file.completeBaseName() + QLatin1Char('-') + (title.isEmpty() ? MeasuredValueTableTitle : title);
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
