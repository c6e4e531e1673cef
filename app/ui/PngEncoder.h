#pragma once

#include <QByteArray>
#include <QImage>

// A PNG file of an opaque image (8-bit RGB, no filtering, fast deflate) with its resolution.
// The page image is mostly flat colour, which deflate packs well without the per-row filter
// search of the general image writer, several times faster at a page of 300 dots per inch.
// Empty when the image cannot be compressed.
QByteArray encodePng(const QImage &image, int dotsPerMetre);
