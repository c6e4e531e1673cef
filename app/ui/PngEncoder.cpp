#include "ui/PngEncoder.h"

#include <QtEndian>

#include <array>

namespace {

// Deflate level: the fastest; on flat colour the file stays within about half again of the
// smallest size.
constexpr int DeflateLevel = 1;

constexpr std::array<quint32, 256> crcTable()
{
    std::array<quint32, 256> table {};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr std::array<quint32, 256> CrcTable = crcTable();

quint32 crc32(const QByteArray &bytes)
{
    quint32 c = 0xffffffffu;
    for (const char byte : bytes)
        c = CrcTable[(c ^ quint8(byte)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

// A chunk: length, type, data, and the CRC of type and data.
void appendChunk(QByteArray &file, const char *type, const QByteArray &data)
{
    const QByteArray typed = QByteArray(type, 4) + data;
    file += bigEndian(quint32(data.size()));
    file += typed;
    file += bigEndian(crc32(typed));
}

} // namespace

QByteArray encodePng(const QImage &image, int dotsPerMetre)
{
    const QImage pixels = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
        ? image
        : image.convertToFormat(QImage::Format_RGB32);
    const int width = pixels.width();
    const int height = pixels.height();
    const qsizetype rowBytes = qsizetype(width) * 3;

    // Each row: filter type 0 (none), then red, green and blue of each pixel.
    QByteArray rows(qsizetype(height) * (rowBytes + 1), Qt::Uninitialized);
    for (int y = 0; y < height; ++y) {
        uchar *out = reinterpret_cast<uchar *>(rows.data()) + qsizetype(y) * (rowBytes + 1);
        *out++ = 0;
        const auto *in = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            *out++ = uchar(qRed(in[x]));
            *out++ = uchar(qGreen(in[x]));
            *out++ = uchar(qBlue(in[x]));
        }
    }
    // qCompress gives the data's length (4 bytes) followed by a zlib stream, which is what the
    // image data chunk holds.
    const QByteArray compressed = qCompress(rows, DeflateLevel).mid(4);

    QByteArray header = bigEndian(quint32(width)) + bigEndian(quint32(height));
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
