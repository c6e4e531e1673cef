/*
 * Reads a plan underlay's picture, either from an image file or by rendering one PDF page. It also
 * keeps the last picture read, so that repeated draws of the same unchanged file skip the reading.
 * loadUnderlayImage does the reading and, on failure, fills in an error instead of an image.
 * underlayImage wraps it in a single-entry cache guarded by a mutex.
 */
#include "scene/UnderlayImage.h"

#include "model/PlanUnderlay.h"
#include "scene/PdfPageImage.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>

namespace {

// The longer side of a rendered PDF page at most: an A3 drawing at 300 dpi, about 70 MB.
constexpr int MaxPdfPixels = 5000;

bool isPdfName(const QString &path)
{
    return QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0;
}

} // namespace

// Example: a PDF page rendered with pixelsPerPlacementPixel 2 into 2000×1000 pixels measures
// 1000×500 placement pixels; an image file, at 1, keeps its pixel size.
QSizeF UnderlayImage::placementSize() const
{
    return QSizeF(image.size()) / pixelsPerPlacementPixel;
}

UnderlayImage loadUnderlayImage(const QString &path, int page)
{
    UnderlayImage loaded;
    if (!QFileInfo(path).isFile()) {
        loaded.error = QStringLiteral("平面図 %1 が見つかりません。").arg(path);
        return loaded;
    }
    // Page numbers below 1 are read as the first page.
    if (isPdfName(path)) {
        const PdfPageImage::RenderedPage rendered = PdfPageImage::render(
            path, page < 1 ? 1 : page, PdfPageImage::PixelDpi, MaxPdfPixels, loaded.error);
        loaded.image = rendered.image;
        if (!loaded.isNull())
            loaded.pixelsPerPlacementPixel = rendered.dpi / PdfPageImage::PixelDpi;
        return loaded;
    }
    QImageReader reader(path);
    // A photo of a plan is drawn the way up its camera recorded.
    reader.setAutoTransform(true);
    loaded.image = reader.read();
    if (loaded.isNull())
        loaded.error
            = QStringLiteral("平面図 %1 を画像として読めません（%2）。").arg(path, reader.errorString());
    return loaded;
}

UnderlayImage underlayImage(const PlanUnderlay &underlay)
{
    struct Kept {
        QString path;
        int page = -1;
        QDateTime modified;
        qint64 size = -1;
        UnderlayImage image;
    };
    static QMutex keeping;
    static Kept kept;
    const QMutexLocker lock(&keeping);
    const QString path = underlay.imagePath();
    const QFileInfo file(path);
    const QDateTime modified = file.lastModified();
    // Only one underlay is kept at a time, so asking for another path or page replaces it. A
    // failed read is kept too, with its error, until the file's modification time or size changes.
    // The size is compared as well, so a rewrite that changes the file's length is noticed even
    // when the time is unchanged.
    if (kept.path != path || kept.page != underlay.page || kept.modified != modified
        || kept.size != file.size()) {
        kept.image = loadUnderlayImage(path, underlay.page);
        kept.path = path;
        kept.page = underlay.page;
        kept.modified = modified;
        kept.size = file.size();
    }
    return kept.image;
}
