#include "ui/PngEncoder.h"

#include <QtEndian>

#include <zlib.h>

#include <cstring>
#include <vector>

namespace {

// Deflate level: the fastest; on flat colour the file stays within about half again of the
// smallest size.
constexpr int DeflateLevel = 1;
// Compressed data is taken from deflate in pieces of this size.
constexpr std::size_t OutputPiece = 64 * 1024;

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

// A chunk: length, type, data, and the CRC of type and data.
void appendChunk(QByteArray &file, const char *type, const QByteArray &data)
{
    file += bigEndian(quint32(data.size()));
    file += QByteArray(type, 4);
    file += data;
    uLong crc = crc32(0L, reinterpret_cast<const Bytef *>(type), 4);
    crc = crc32(crc, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size()));
    file += bigEndian(quint32(crc));
}

// Puts the red, green and blue bytes of row y of `image` (24-bit RGB or 32-bit RGB) at `out`.
void rgbRow(const QImage &image, int y, unsigned char *out)
{
    if (image.format() == QImage::Format_RGB888) {
        std::memcpy(out, image.constScanLine(y), std::size_t(image.width()) * 3);
        return;
    }
    const auto *in = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    const int width = image.width();
    for (int x = 0; x < width; ++x) {
        *out++ = uchar(qRed(in[x]));
        *out++ = uchar(qGreen(in[x]));
        *out++ = uchar(qBlue(in[x]));
    }
}

// The image data as one zlib stream: each row is filter type 0 (none) followed by its red,
// green and blue bytes. Rows are made and handed to deflate one at a time, so no copy of the
// whole image is made. Empty when deflate fails.
QByteArray deflateRows(const QImage &rgb)
{
    z_stream stream {};
    if (deflateInit(&stream, DeflateLevel) != Z_OK)
        return QByteArray();
    const std::size_t rowBytes = std::size_t(rgb.width()) * 3;
    std::vector<unsigned char> row(rowBytes + 1, 0);
    std::vector<unsigned char> piece(OutputPiece);
    QByteArray compressed;
    bool failed = false;
    auto run = [&](int flush) {
        do {
            stream.next_out = piece.data();
            stream.avail_out = uInt(piece.size());
            const int status = deflate(&stream, flush);
            if (status == Z_STREAM_ERROR) {
                failed = true;
                return;
            }
            compressed.append(
                reinterpret_cast<const char *>(piece.data()), qsizetype(piece.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    };
    for (int y = 0; y < rgb.height() && !failed; ++y) {
        rgbRow(rgb, y, row.data() + 1);
        stream.next_in = row.data();
        stream.avail_in = uInt(row.size());
        run(Z_NO_FLUSH);
    }
    if (!failed)
        run(Z_FINISH);
    deflateEnd(&stream);
    return failed ? QByteArray() : compressed;
}

} // namespace

QByteArray encodePng(const QImage &image, int dotsPerMetre)
{
    const bool rowsReadable = image.format() == QImage::Format_RGB888
        || image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
    const QImage rgb = rowsReadable ? image : image.convertToFormat(QImage::Format_RGB888);
    const QByteArray compressed = deflateRows(rgb);
    if (compressed.isEmpty())
        return QByteArray();

    QByteArray header = bigEndian(quint32(rgb.width())) + bigEndian(quint32(rgb.height()));
    header += char(8); // bits per sample
    header += char(2); // colour type: RGB
    header += char(0); // deflate
    header += char(0); // adaptive filtering (each row says its filter)
    header += char(0); // not interlaced
    QByteArray density = bigEndian(quint32(dotsPerMetre)) + bigEndian(quint32(dotsPerMetre));
    density += char(1); // unit: metre

    QByteArray file("\x89PNG\r\n\x1a\n", 8);
    appendChunk(file, "IHDR", header);
    appendChunk(file, "pHYs", density);
    appendChunk(file, "IDAT", compressed);
    appendChunk(file, "IEND", QByteArray());
    return file;
}
