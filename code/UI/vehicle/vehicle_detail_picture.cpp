/*
 * Takes picture bytes through decoding, scaling and bordering as a QImage and makes the QPixmap
 * only at the end.
 */
#include "vehicle_detail_picture.h"
#include "outside_picture.h"

#include <QPainter>

namespace VehicleDetailPicture {

QImage Decode(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QImage();
    return OutsidePicture::Decode(bytes);
}

QImage ScaledToWidth(const QImage& image, int width)
{
    if (image.isNull() || image.width() <= 0)
        return QImage();
    // The product is formed in 64 bits so that a large picture cannot overflow it: 1920 x 1080 at
    // width 400 gives 1080 * 400 / 1920 = 225.
    const int height = int(qint64(image.height()) * width / image.width());
    // Painted on afterwards: a palette picture cannot take a painter.
    return image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void DrawBorder(QImage& image)
{
    if (image.isNull())
        return;
    QPainter painter(&image);
    painter.setPen(QPen(QBrush(QColor(210, 210, 210)), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // A QRect built from two points includes both, hence the - 1; the outer part of the pen falls
    // outside the picture and is cut off.
    painter.drawRect(QRect(QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)));
}

QPixmap Framed(const QImage& image, int width)
{
    QImage scaled = ScaledToWidth(image, width);
    DrawBorder(scaled);
    return QPixmap::fromImage(scaled);
}

QPixmap Framed(const QByteArray& bytes, int width, const char* substitute)
{
    const QImage image = Decode(bytes);
    return Framed(image.isNull() ? QImage(QLatin1String(substitute)) : image, width);
}

} // namespace VehicleDetailPicture
