#pragma once
// Synthetic pictures of known sizes for the face detail views.

#include <QBuffer>
#include <QImage>
#include <QPixmap>

inline QByteArray PngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A picture of one colour with, when given, a block of another colour (corners inclusive).
inline QImage Filled(int w, int h, QColor colour, QRect block = QRect(), QColor blockColour = Qt::green)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    for (int y = block.top(); block.isValid() && y <= block.bottom(); ++y)
        for (int x = block.left(); x <= block.right(); ++x)
            image.setPixelColor(x, y, blockColour);
    return image;
}

inline bool IsRed(QColor c)
{
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

inline bool IsFrameGrey(QColor c)
{
    return c == QColor(210, 210, 210);
}

// Columns of row y (or rows of column x) holding red.
inline QList<int> RedAlongRow(const QImage& image, int y)
{
    QList<int> xs;
    for (int x = 0; x < image.width(); ++x)
        if (IsRed(image.pixelColor(x, y)))
            xs << x;
    return xs;
}

inline QList<int> RedAlongColumn(const QImage& image, int x)
{
    QList<int> ys;
    for (int y = 0; y < image.height(); ++y)
        if (IsRed(image.pixelColor(x, y)))
            ys << y;
    return ys;
}

inline int CountRed(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += IsRed(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}
