#include "vehicle_record_pictures.h"

#include <QPainter>
#include <QPen>

QPixmap DecodeRecordPicture(const QByteArray& bytes)
{
    QPixmap picture;
    if (bytes.isEmpty() || !picture.loadFromData(bytes) || picture.width() <= 0)
        return QPixmap();
    return picture;
}

QPixmap ScaledToWidth(const QPixmap& picture, int width)
{
    if (picture.isNull() || picture.width() <= 0 || width <= 0)
        return QPixmap();
    const int height = static_cast<int>(static_cast<long long>(picture.height()) * width / picture.width());
    if (height <= 0)
        return QPixmap();
    return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QPixmap FramedCopy(const QPixmap& picture, int width)
{
    QPixmap copy = ScaledToWidth(picture, width);
    if (copy.isNull())
        return copy;
    QPainter painter(&copy);
    painter.setPen(QPen(QColor(210, 210, 210), 2, Qt::SolidLine));
    painter.drawRect(0, 0, copy.width(), copy.height());
    painter.end();
    return copy;
}
