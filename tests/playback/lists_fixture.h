#pragma once
// Shared helpers of the playback list tests: the site's local time zone, times of a day,
// and the nodes of a TreeModel as text.

#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QStringList>
#include <QTreeView>
#include <stdlib.h>
#include <time.h>

#include "notices.h"
#include "test_site.h"
#include "tree_item.h"
#include "tree_model.h"

namespace lists {

inline const QDate kDay(2026, 3, 19);

inline void FixZone()
{
    qputenv("TZ", "Asia/Shanghai");
    tzset();
}

inline int At(const QDate& day, int h, int m = 0, int s = 0)
{
    return int(QDateTime(day, QTime(h, m, s)).toSecsSinceEpoch());
}

inline QString Text(int secs)
{
    return QDateTime::fromSecsSinceEpoch(secs).toString(QStringLiteral("yyyy/MM/dd  hh:mm:ss"));
}

inline TreeItem* Node(const QModelIndex& index)
{
    return static_cast<TreeItem*>(index.internalPointer());
}

// "channel name" rows and "  child name" rows in tree order.
inline QStringList Rows(const TreeModel* model)
{
    QStringList out;
    for (int c = 0; c < model->rowCount(); ++c) {
        const QModelIndex chn = model->index(c, 0);
        out << chn.data().toString();
        for (int r = 0; r < model->rowCount(chn); ++r)
            out << QStringLiteral("  ") + model->index(r, 0, chn).data().toString();
    }
    return out;
}

// Paints one row with the view's delegate into an image of the row's size.
inline QImage PaintRow(QTreeView* view, const QModelIndex& index, QStyle::State state, int width = 260)
{
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.state = state | QStyle::State_Enabled;
    const QSize hint = view->itemDelegate()->sizeHint(option, index);
    option.rect = QRect(0, 0, width, hint.height());
    QImage image(width, hint.height(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    view->itemDelegate()->paint(&painter, option, index);
    return image;
}

// Leftmost column in [x0, x1) of rows [y0, y1) holding the colour; -1 when none does.
inline int LeftmostOf(const QImage& image, QRgb colour, int x0, int x1, int y0, int y1)
{
    for (int x = x0; x < x1; ++x) {
        for (int y = y0; y < y1; ++y) {
            if ((image.pixel(x, y) & 0xffffff) == (colour & 0xffffff))
                return x;
        }
    }
    return -1;
}

// Lowest row in [y0, y1) of columns [x0, x1) holding the colour; -1 when none does.
inline int LowestOf(const QImage& image, QRgb colour, int x0, int x1, int y0, int y1)
{
    for (int y = y1 - 1; y >= y0; --y) {
        for (int x = x0; x < x1; ++x) {
            if ((image.pixel(x, y) & 0xffffff) == (colour & 0xffffff))
                return y;
        }
    }
    return -1;
}

using ::Notices;

} // namespace lists
