#include "ui/PngEncoder.h"

#include "ui/RowDeflate.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace {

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

bool rowsReadable(const QImage &image)
{
    return image.format() == QImage::Format_RGB888 || image.format() == QImage::Format_RGB32
        || image.format() == QImage::Format_ARGB32;
}

} // namespace

// The image data as one zlib stream: each row is filter type 0 (none) followed by its red,
// green and blue bytes. Rows are made and compressed one at a time, so no copy of the whole
// image is made.
struct PngRowEncoder::Stream {
    explicit Stream(int width)
        : rows(std::size_t(width) * 3 + 1, 3)
    {
    }
    RowDeflate rows;
    bool failed = false;
};

PngRowEncoder::PngRowEncoder(QSize size, int dotsPerMetre)
    : m_stream(std::make_unique<Stream>(std::max(0, size.width())))
    , m_size(size)
    , m_dotsPerMetre(dotsPerMetre)
{
    m_stream->failed = size.isEmpty();
}

PngRowEncoder::~PngRowEncoder() = default;

bool PngRowEncoder::addRows(const QImage &image, int rows)
{
    Stream &stream = *m_stream;
    if (image.width() != m_size.width() || rows > image.height() || m_rowsAdded + rows > m_size.height()
        || !rowsReadable(image))
        stream.failed = true;
    for (int y = 0; y < rows && !stream.failed; ++y) {
        unsigned char *row = stream.rows.nextRow();
        row[0] = 0; // filter type: none
        rgbRow(image, y, row + 1);
        stream.rows.addRow();
        ++m_rowsAdded;
    }
    return !stream.failed;
}

QByteArray PngRowEncoder::finish()
{
    Stream &stream = *m_stream;
    if (m_rowsAdded != m_size.height())
        stream.failed = true;
    if (stream.failed)
        return QByteArray();

    QByteArray header = bigEndian(quint32(m_size.width())) + bigEndian(quint32(m_size.height()));
    header += char(8); // bits per sample
    header += char(2); // colour type: RGB
    header += char(0); // deflate
    header += char(0); // adaptive filtering (each row says its filter)
    header += char(0); // not interlaced
    QByteArray density = bigEndian(quint32(m_dotsPerMetre)) + bigEndian(quint32(m_dotsPerMetre));
    density += char(1); // unit: metre

    QByteArray file("\x89PNG\r\n\x1a\n", 8);
    appendChunk(file, "IHDR", header);
    appendChunk(file, "pHYs", density);
    appendChunk(file, "IDAT", stream.rows.finish());
    appendChunk(file, "IEND", QByteArray());
    return file;
}

QByteArray encodePng(const QImage &image, int dotsPerMetre)
{
    const QImage rgb = rowsReadable(image) ? image : image.convertToFormat(QImage::Format_RGB888);
    PngRowEncoder encoder(rgb.size(), dotsPerMetre);
    encoder.addRows(rgb, rgb.height());
    return encoder.finish();
}
