#pragma once

#include <QImage>
#include <QString>

// One page of a PDF drawing as an image, through Poppler, which is loaded (PdfModule) only when a
// PDF drawing is read.
namespace PdfPageImage {

// The resolution the placement's pixels of a PDF page are counted in: the page's pixel column
// and row are those of the page rendered at this many dots per inch, whatever resolution it is
// drawn from.
constexpr double PixelDpi = 300;

// The number of pages of the PDF at `path`; 0 with `error` set when it cannot be read.
int pageCount(const QString &path, QString &error);

struct RenderedPage {
    QImage image; // null when the page could not be rendered
    double dpi = 0; // the resolution it was rendered at
};

// Page `page` (1 = the first) rendered at `dpi`, or at less where the page's longer side would
// exceed `maxPixels`; white where the page has nothing. A null image with `error` set (Japanese)
// when the file, the page or the rendering fails.
RenderedPage render(const QString &path, int page, double dpi, int maxPixels, QString &error);

} // namespace PdfPageImage
