#pragma once
// Pictures that are small files but costly to decode, written directly (no encoder
// run over the pixels, so a test makes one in milliseconds):
//   const QByteArray big = HeavyPng(8000, 8000, 16, true);     // 16-bit RGBA, ~0.5 MB
//   const QByteArray bomb = HeavyPng(100, 100, 8, true, 500 << 20);  // inflates to 500 MB
//   const QByteArray texts = PngWithTexts(100, 100, 40, 7600000);  // 300 MB of text
//   const QByteArray jpeg = FlatJpeg(8000, 8000, 3, true);  // progressive 4:4:4, 375 KB
//   const QByteArray ico = Ico(HeavyPng(8000, 8000, 16, true), 16, 16);
// and ordinary pictures as cameras and programs write them:
//   const QByteArray photo = PhotoJpeg(4000, 3000, true);  // progressive 4:2:0, ~1 MB
//   const QByteArray topDown = TopDownBmp(320, 200);       // rows from the top
//   const QByteArray rle = RleBmp(320, 200);                // 8-bit run-length coded
// Every pixel is a mid grey. The image data is one dynamic-Huffman deflate block whose
// only codes are a zero byte, a grey byte, the end and repeats of 258 and of 15 or 16
// bytes at distance 1: 258 bytes cost 2 bits, as a real encoder manages for a flat
// picture.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>
#include <vector>

namespace heavy_pictures {

class BitWriter
{
public:
    explicit BitWriter(QByteArray& out) : m_out(out) {}
    // value's low count bits, the lowest first.
    void Bits(quint32 value, int count)
    {
        for (int i = 0; i < count; ++i) {
            m_acc |= ((value >> i) & 1u) << m_used;
            if (++m_used == 8) {
                m_out.append(char(m_acc));
                m_acc = 0;
                m_used = 0;
            }
        }
    }
    // A Huffman code: its bits from the highest.
    void Code(quint32 code, int length)
    {
        for (int i = length - 1; i >= 0; --i)
            Bits((code >> i) & 1u, 1);
    }
    void Flush()
    {
        if (m_used > 0)
            m_out.append(char(m_acc));
        m_acc = 0;
        m_used = 0;
    }

private:
    QByteArray& m_out;
    quint32 m_acc = 0;
    int m_used = 0;
};

inline quint32 Crc32(const QByteArray& bytes)
{
    static quint32 table[256];
    static bool made = false;
    if (!made) {
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        made = true;
    }
    quint32 c = 0xffffffffu;
    for (char b : bytes)
        c = table[(c ^ uchar(b)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

inline QByteArray Chunk(const char* type, const QByteArray& data)
{
    QByteArray body(type, 4);
    body += data;
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    chunk += body;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(Crc32(body), crc.data());
    return chunk + crc;
}

// The deflate stream of runs of bytes 0 and kGrey, and its Adler-32.
class FlatDeflate
{
public:
    static const uchar kGrey = 0x80;

    explicit FlatDeflate(QByteArray& out) : m_bits(out)
    {
        m_bits.Bits(1, 1); // the last block
        m_bits.Bits(2, 2); // dynamic codes
        m_bits.Bits(286 - 257, 5);
        m_bits.Bits(0, 5);       // one distance code
        m_bits.Bits(19 - 4, 4);  // every code-length code
        // Code-length codes 0 to 4 and 16 to 18 all 3 bits long: codes 0 to 7 in the
        // order of the symbols.
        static const int order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
        for (int symbol : order) {
            const bool used = symbol >= 16 || symbol <= 4;
            m_bits.Bits(used ? 3 : 0, 3);
        }
        // Lengths of the literal/length codes, then of the distance code.
        std::vector<int> lengths(287, 0);
        lengths[0] = 3;
        lengths[kGrey] = 3;
        lengths[256] = 3;
        lengths[267] = 3;
        lengths[285] = 1;
        lengths[286] = 1; // distance 1
        for (size_t i = 0; i < lengths.size();) {
            size_t run = 0;
            while (i + run < lengths.size() && lengths[i + run] == 0 && run < 138)
                ++run;
            if (run >= 11) {
                LengthCode(18);
                m_bits.Bits(quint32(run - 11), 7);
                i += run;
            } else if (run >= 3) {
                LengthCode(17);
                m_bits.Bits(quint32(run - 3), 3);
                i += run;
            } else {
                LengthCode(lengths[i]);
                ++i;
            }
        }
    }

    // count bytes of value (0 or kGrey).
    void Run(uchar value, qint64 count)
    {
        if (count <= 0)
            return;
        Literal(value);
        qint64 left = count - 1;
        for (; left >= 258; left -= 258) {
            m_bits.Code(0, 1); // length 258
            m_bits.Code(0, 1); // distance 1
        }
        for (; left >= 15; left -= qMin<qint64>(left, 16)) {
            m_bits.Code(7, 3); // length 15 or 16
            m_bits.Bits(left >= 16 ? 1 : 0, 1);
            m_bits.Code(0, 1);
        }
        for (; left > 0; --left)
            Literal(value);
        // Adler-32 of a run: a grows by value per byte, b by each new a.
        const quint64 n = quint64(count) % 65521;
        const quint64 sum = (quint64(count) % 65521) * ((quint64(count) + 1) % 65521) % 65521;
        const quint64 half = sum * 32761 % 65521; // 32761 = 1/2 mod 65521
        m_b = (m_b + n * m_a + value * half) % 65521;
        m_a = (m_a + n * value) % 65521;
    }
    void End()
    {
        m_bits.Code(6, 3); // 256
        m_bits.Flush();
    }
    quint32 Adler() const { return quint32(m_b << 16 | m_a); }

private:
    void Literal(uchar value)
    {
        // Canonical codes: 285 "0", 0 "100", grey "101", end "110", 267 "111".
        m_bits.Code(value == 0 ? 4 : 5, 3);
    }
    void LengthCode(int symbol)
    {
        static const int codes[19] = {0, 1, 2, 3, 4, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 5, 6, 7};
        m_bits.Code(quint32(codes[symbol]), 3);
    }

    BitWriter m_bits;
    quint64 m_a = 1;
    quint64 m_b = 0;
};

// A width x height PNG of 8 or 16 bits a channel, RGBA or RGB, every pixel grey; extra
// bytes more of image data after the last row (which a decoder inflates all the same).
inline QByteArray HeavyPng(int width, int height, int depth, bool alpha, qint64 extra = 0)
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(width), header.data());
    qToBigEndian<quint32>(quint32(height), header.data() + 4);
    header[8] = char(depth);
    header[9] = char(alpha ? 6 : 2);
    QByteArray stream("\x78\x01", 2);
    FlatDeflate deflate(stream);
    const qint64 rowBytes = qint64(width) * (alpha ? 4 : 3) * depth / 8;
    for (int row = 0; row < height; ++row) {
        deflate.Run(0, 1); // no filter
        deflate.Run(FlatDeflate::kGrey, rowBytes);
    }
    deflate.Run(FlatDeflate::kGrey, extra);
    deflate.End();
    QByteArray adler(4, '\0');
    qToBigEndian<quint32>(deflate.Adler(), adler.data());
    stream += adler;
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", stream)
        + Chunk("IEND", QByteArray());
}

// A zlib stream of count bytes of value (0 or FlatDeflate::kGrey).
inline QByteArray FlatZlib(uchar value, qint64 count)
{
    QByteArray stream("\x78\x01", 2);
    FlatDeflate deflate(stream);
    deflate.Run(value, count);
    deflate.End();
    QByteArray adler(4, '\0');
    qToBigEndian<quint32>(deflate.Adler(), adler.data());
    return stream + adler;
}

// An 8-bit RGBA PNG carrying chunks compressed text chunks (zTXt) of textBytes grey
// characters each, before its image data.
inline QByteArray PngWithTexts(int width, int height, int chunks, qint64 textBytes)
{
    const QByteArray png = HeavyPng(width, height, 8, true);
    const int afterHeader = 8 + 12 + 13;
    QByteArray texts;
    const QByteArray text = QByteArray("Comment\0\0", 9) + FlatZlib(FlatDeflate::kGrey, textBytes);
    for (int i = 0; i < chunks; ++i)
        texts += Chunk("zTXt", text);
    return png.left(afterHeader) + texts + png.mid(afterHeader);
}

// An ICO file with one picture, inner (a PNG, as ICO files may hold), whose directory
// gives the size dirWidth x dirHeight (0 for 256).
inline QByteArray Ico(const QByteArray& inner, int dirWidth, int dirHeight)
{
    QByteArray ico("\0\0\1\0\1\0", 6);
    QByteArray entry(16, '\0');
    entry[0] = char(dirWidth);
    entry[1] = char(dirHeight);
    qToLittleEndian<quint16>(1, entry.data() + 4);  // planes
    qToLittleEndian<quint16>(32, entry.data() + 6); // bits a pixel
    qToLittleEndian<quint32>(quint32(inner.size()), entry.data() + 8);
    qToLittleEndian<quint32>(6 + 16, entry.data() + 12);
    return ico + entry + inner;
}

// An SVG of side x side user units holding shapes rectangles.
inline QByteArray ManyShapesSvg(int side, int shapes)
{
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + QByteArray::number(side) + "\" height=\""
        + QByteArray::number(side) + "\">";
    for (int i = 0; i < shapes; ++i)
        svg += "<rect x=\"" + QByteArray::number(i % side) + "\" y=\"1\" width=\"1\" height=\"1\" fill=\"#808080\" opacity=\"0.5\"/>";
    return svg + "</svg>";
}

inline QByteArray Marker(uchar marker, const QByteArray& body)
{
    QByteArray segment(4, '\0');
    segment[0] = char(0xff);
    segment[1] = char(marker);
    qToBigEndian<quint16>(quint16(body.size() + 2), segment.data() + 2);
    return segment + body;
}

// A width x height JPEG of components (1 grey, 3 colour) at full resolution each (4:4:4),
// every block a flat mid grey: baseline, or progressive with its DC scan only (a decoder
// keeps every coefficient of a progressive picture, whatever scans it holds).
inline QByteArray FlatJpeg(int width, int height, int components, bool progressive)
{
    QByteArray jpeg("\xff\xd8", 2);
    jpeg += Marker(0xdb, QByteArray(1, '\0') + QByteArray(64, '\1'));
    QByteArray frame(6, '\0');
    frame[0] = 8;
    qToBigEndian<quint16>(quint16(height), frame.data() + 1);
    qToBigEndian<quint16>(quint16(width), frame.data() + 3);
    frame[5] = char(components);
    for (int c = 1; c <= components; ++c)
        frame += QByteArray(1, char(c)) + QByteArray("\x11\0", 2);
    jpeg += Marker(progressive ? 0xc2 : 0xc0, frame);
    // One code, "0": DC difference 0, and (baseline) the end of the block's AC codes.
    QByteArray table(17, '\0');
    table[1] = 1;
    jpeg += Marker(0xc4, table + QByteArray(1, '\0'));
    if (!progressive) {
        table[0] = 0x10;
        jpeg += Marker(0xc4, table + QByteArray(1, '\0'));
    }
    QByteArray scan(1, char(components));
    for (int c = 1; c <= components; ++c)
        scan += QByteArray(1, char(c)) + QByteArray(1, '\0');
    scan += progressive ? QByteArray("\0\0\0", 3) : QByteArray("\0\x3f\0", 3);
    jpeg += Marker(0xda, scan);
    const qint64 blocks = qint64((width + 7) / 8) * ((height + 7) / 8) * components;
    const qint64 bits = blocks * (progressive ? 1 : 2);
    QByteArray data(int((bits + 7) / 8), '\0');
    if (bits % 8)
        data[data.size() - 1] = char((1 << (8 - bits % 8)) - 1); // padded with ones
    return jpeg + data + QByteArray("\xff\xd9", 2);
}

// A photo-like picture: soft colour gradients with fine stripes, and grain (up to that
// much noise on each channel, as a camera's sensor gives: a file of a camera's size), as
// a JPEG of the given kind (4:2:0, quality 85), progressive as cameras and web pages
// often write it.
inline QByteArray PhotoJpeg(int width, int height, bool progressive, int grain = 0)
{
    QImage image(width, height, QImage::Format_RGB32);
    quint32 noise = 2463534242u;
    for (int y = 0; y < height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            int grained = 0;
            if (grain > 0) {
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                grained = int(noise % quint32(2 * grain + 1)) - grain;
            }
            const auto channel = [grained](int value) { return qBound(0, value + grained, 255); };
            row[x] = qRgb(channel((x * 255 / width) ^ ((y / 3) & 7)), channel((y * 255 / height) ^ ((x / 5) & 7)),
                channel(((x + y) / 16) & 255));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPG");
    writer.setQuality(85);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// A JPEG with segments segments of metadata (APP1, 65,533 bytes each) before its frame.
inline QByteArray JpegAfterMetadata(const QByteArray& jpeg, int segments)
{
    QByteArray metadata;
    for (int i = 0; i < segments; ++i)
        metadata += Marker(0xe1, QByteArray(65533, char('a' + i % 26)));
    return jpeg.left(2) + metadata + jpeg.mid(2);
}

inline QImage Stripes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, (y / 10) % 2 ? qRgb(200, 40, 40) : qRgb(40, 40, 200));
    return image;
}

// Little-endian bytes of a value.
inline QByteArray Le(quint32 value, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xff);
    return out;
}

// A 24-bit BMP whose rows run from the top (a negative height), as many programs write.
inline QByteArray TopDownBmp(int width, int height)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage image = Stripes(width, height).convertToFormat(QImage::Format_RGB888);
    image.save(&buffer, "BMP");
    const int offset = qFromLittleEndian<qint32>(bytes.constData() + 10);
    const int bits = qFromLittleEndian<quint16>(bytes.constData() + 28);
    const int stride = ((width * bits + 31) / 32) * 4;
    QByteArray flipped = bytes.left(22) + Le(quint32(-height), 4) + bytes.mid(26, offset - 26);
    for (int row = height - 1; row >= 0; --row)
        flipped += bytes.mid(offset + row * stride, stride);
    return flipped;
}

// An 8-bit run-length coded BMP (two colours, a run per ten rows' stripe).
inline QByteArray RleBmp(int width, int height)
{
    QByteArray pixels;
    for (int y = 0; y < height; ++y) {
        const char index = char((y / 10) % 2);
        for (int left = width; left > 0; left -= 255)
            pixels += QByteArray(1, char(qMin(left, 255))) + QByteArray(1, index);
        pixels += QByteArray("\0\0", 2); // end of line
    }
    pixels += QByteArray("\0\1", 2); // end of picture
    // Two colours, blue then green then red and a zero each.
    const QByteArray palette("\x28\x28\xc8\0\xc8\x28\x28\0", 8);
    const QByteArray info = Le(40, 4) + Le(quint32(width), 4) + Le(quint32(height), 4) + Le(1, 2) + Le(8, 2)
        + Le(1, 4) /* run-length, 8 bits */ + Le(quint32(pixels.size()), 4) + Le(0, 4) + Le(0, 4) + Le(2, 4) + Le(0, 4);
    const int offset = 14 + 40 + palette.size();
    const QByteArray file = QByteArray("BM") + Le(quint32(offset + pixels.size()), 4) + Le(0, 4) + Le(quint32(offset), 4);
    return file + info + palette + pixels;
}

} // namespace heavy_pictures
