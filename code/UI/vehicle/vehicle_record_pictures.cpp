/*
 * Guards the picture helpers behind a null pixmap: an undecodable picture, an empty one or an
 * unusable width ends here instead of reaching the scaling and framing.
 */
#include "vehicle_record_pictures.h"

#include "vehicle_detail_picture.h"

QPixmap DecodeRecordPicture(const QByteArray& bytes)
{
    const QImage image = VehicleDetailPicture::Decode(bytes);
    if (image.isNull() || image.width() <= 0)
        return QPixmap();
    return QPixmap::fromImage(image);
}

QPixmap ScaledToWidth(const QPixmap& picture, int width)
{
    // A target width of 0 or less also gives null.
    if (picture.isNull() || picture.width() <= 0 || width <= 0)
        return QPixmap();
    return QPixmap::fromImage(VehicleDetailPicture::ScaledToWidth(picture.toImage(), width));
}

QPixmap FramedCopy(const QPixmap& picture, int width)
{
    if (picture.isNull() || picture.width() <= 0 || width <= 0)
        return QPixmap();
    return VehicleDetailPicture::Framed(picture.toImage(), width);
}
