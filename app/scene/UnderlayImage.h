#pragma once

#include <QImage>
#include <QString>

struct PlanUnderlay;

// The picture of an underlay as it is drawn, read from an image file (PNG, JPEG, BMP, TIFF, as
// Qt's image readers read them) or rendered from a page of a PDF.
struct UnderlayImage {
    QImage image; // null when the file could not be read
    // Pixels of `image` per pixel of the placement: 1 for an image file; for a PDF page its
    // rendering's resolution over PdfPageImage::PixelDpi.
    double pixelsPerPlacementPixel = 1;
    QString error; // why there is no image (Japanese)

    bool isNull() const { return image.isNull(); }
    // The image's size in placement pixels.
    QSizeF placementSize() const;
};

// Reads the image at `path`: a PDF (by its name) at page `page` (1 = the first), any other file
// as an image.
UnderlayImage loadUnderlayImage(const QString &path, int page);

// The image of `underlay`, read once and kept while its file, page and modification time stay
// the same (every redraw of the map and every page asks for it). Safe in any thread: the batch
// mode draws surveys side by side.
UnderlayImage underlayImage(const PlanUnderlay &underlay);
