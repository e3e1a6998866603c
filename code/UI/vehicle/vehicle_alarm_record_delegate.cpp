#include "vehicle_alarm_record_delegate.h"
#include "outside_picture.h"

#include <QImage>
#include <QPainter>

namespace {

const char* const kUnidentified = ":/pic/status/vehicle_unidentified_list.png";
const int kPicWidth = 100;

} // namespace

VehicleAlarmRecordDelegate::VehicleAlarmRecordDelegate(QObject* parent) : NoFocusDelegate(parent)
{
    m_rowHeight = 100;
}

void VehicleAlarmRecordDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    NoFocusDelegate::initStyleOption(option, index);
    if (index.column() == 0)
        option->text.clear();
}

void VehicleAlarmRecordDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    NoFocusDelegate::paint(painter, option, index);
    if (index.column() != 0)
        return;
    const QByteArray bytes = index.data(Qt::DisplayRole).toByteArray();
    QImage image = OutsidePicture::Decode(bytes);
    if (image.isNull() || image.width() <= 0)
        image.load(QLatin1String(kUnidentified));
    if (image.isNull() || image.width() <= 0)
        return;
    const int height = image.height() * kPicWidth / image.width();
    const QImage scaled = image.scaled(kPicWidth, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QRect r = option.rect;
    const int x = r.left() + (r.right() - r.left() - 99) / 2;
    const int y = r.top() + (r.bottom() - height - r.top() + 1) / 2;
    painter->drawImage(x, y, scaled);
}
