/*
 * Draws a plate cell in layers: the base delegate paints the plain cell, then the picture found
 * for the cell's bytes is centred on top. While the cache returns a null pixmap the cell stays
 * plain; its Ready signal repaints the view, and paint() asks again. PlateCell is handed to the
 * cache as the step that scales a decoded picture.
 */
#include "vehicle_alarm_record_delegate.h"
#include "picture_cache.h"

#include <QAbstractItemView>
#include <QImage>
#include <QPainter>

namespace {

const char* const kUnidentified = ":/pic/status/vehicle_unidentified_list.png";
const int kPicWidth = 100;
const int kCachedPlates = 256;

// 100 pixels wide, the height kept in proportion; the substitute when it did not decode.
QImage PlateCell(const QImage& decoded)
{
    QImage image = decoded;
    if (image.isNull() || image.width() <= 0)
        image.load(QLatin1String(kUnidentified));
    // Keeps a zero width out of the division below when the substitute did not load either.
    if (image.isNull() || image.width() <= 0)
        return QImage();
    // A 200 x 50 picture becomes 50 * 100 / 200 = 25 pixels high.
    const int height = image.height() * kPicWidth / image.width();
    return image.scaled(kPicWidth, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

VehicleAlarmRecordDelegate::VehicleAlarmRecordDelegate(QObject* parent)
    : NoFocusDelegate(parent), m_plates(new PictureCache(OutsidePicture::Photo, PlateCell, kCachedPlates, this))
{
    m_rowHeight = 100;
    connect(m_plates, &PictureCache::Ready, this, [this] {
        if (auto* view = qobject_cast<QAbstractItemView*>(this->parent()))
            view->viewport()->update();
    });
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
    const QPixmap plate = m_plates->Picture(index.data(Qt::DisplayRole).toByteArray());
    if (plate.isNull())
        return;
    const QRect r = option.rect;
    // QRect::right() is left + width - 1: a cell 150 wide at 0 gives (149 - 0 - 99) / 2 = 25, with
    // 25 pixels left on each side.
    const int x = r.left() + (r.right() - r.left() - 99) / 2;
    const int y = r.top() + (r.bottom() - plate.height() - r.top() + 1) / 2;
    painter->drawPixmap(x, y, plate);
}
