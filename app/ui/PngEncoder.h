#pragma once

#include <QByteArray>
#include <QImage>

#include <memory>

// A PNG file of an opaque image (8-bit RGB, no filtering, rows compressed by RowDeflate) with
// its resolution.
// The page image is mostly flat colour, which packs well without the per-row filter
// search of the general image writer, several times faster at a page of 300 dots per inch.
// Empty when the image cannot be compressed.
QByteArray encodePng(const QImage &image, int dotsPerMetre);

// The same file made from rows handed over a few at a time, top to bottom, so that an image as
// large as the A4 sheet at 300 dpi need never be held whole: the caller draws a strip, hands it
// over and draws the next one into the same memory.
class PngRowEncoder {
public:
    PngRowEncoder(QSize size, int dotsPerMetre);
    ~PngRowEncoder();
    PngRowEncoder(const PngRowEncoder &) = delete;
    PngRowEncoder &operator=(const PngRowEncoder &) = delete;

    // The first `rows` rows of `image` (24-bit or 32-bit RGB, as wide as the file) as the next
    // rows of the file. False once compression has failed.
    bool addRows(const QImage &image, int rows);
    // The whole file; empty when compression failed or fewer or more rows than the size's
    // height were handed over.
    QByteArray finish();

private:
    struct Stream;
    std::unique_ptr<Stream> m_stream;
    QSize m_size;
    int m_dotsPerMetre;
    int m_rowsAdded = 0;
};
