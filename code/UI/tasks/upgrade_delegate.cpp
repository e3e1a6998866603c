/*
 * Draws the rows of the batch tree. For each cell, paint takes the tree item from the index and
 * has Layout turn it, the option's rectangle and the state flags into texts, colours, image paths
 * and rectangles, which paint then draws in order. Layout uses no painter or font, so whatever
 * depends on text width, such as widening and shortening a status, is decided in paint.
 */
#include "upgrade_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QProgressBar>

#include "color_table.h"
#include "progress_paint.h"
#include "task_tree_item.h"

namespace {
const int kTaskRowHeight = 30;
const int kFoldSize = 24;
const int kTaskButtonSize = 32;
// The part of a row its device name takes.
const int kNameWidth = 350;
// Room kept between a name or version and a status text drawn further left.
const int kStatusGap = 16;
} // namespace

UpgradeDelegate::UpgradeDelegate(QAbstractItemView* view, QObject* parent)
    : QStyledItemDelegate(parent), m_view(view), m_styleBar(new QProgressBar)
{
}

// The bar has no parent, so nothing else would delete it; the view pointer is not owned.
UpgradeDelegate::~UpgradeDelegate()
{
    delete m_styleBar;
}

QSize UpgradeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& /*index*/) const
{
    // The fixed 30 px height matches Layout, which places device texts at fixed offsets of 15 and
    // 30 px from the top; changing one means changing the other.
    return QSize(option.rect.width(), kTaskRowHeight);
}

UpgradeDelegate::Row UpgradeDelegate::Layout(const TaskTreeItem& item, const QRect& rect, QStyle::State state)
{
    Row row;
    const int x1 = rect.left();
    const int y1 = rect.top();
    const int x2 = rect.right();
    const int y2 = rect.bottom();
    const bool hovered = state & QStyle::State_MouseOver;
    row.fillRect = rect.adjusted(-40, 0, 0, 0);
    row.taskRow = item.HasChildren();
    if (!row.taskRow) {
        // Selection wins over hovering when both flags are set.
        if (state & QStyle::State_Selected)
            row.fill = UI_COLOR_TABLE[1];
        else if (hovered)
            row.fill = UI_COLOR_TABLE[2];
        else
            row.fill = UI_COLOR_TABLE[3];
        row.name = item.m_name;
        row.nameRect = QRect(QPoint(x1, y1), QPoint(x1 + 350, y1 + 30));
        if (item.m_itemType == 0) {
            row.curVersion = UpgradeDelegate::tr("Current Version") + item.m_curVersion;
            row.curVersionRect = QRect(QPoint(x1 + 350, y1), QPoint(x1 + 550, y1 + 15));
            row.newVersion = UpgradeDelegate::tr("New Version") + item.m_newVersion;
            row.newVersionRect = QRect(QPoint(x1 + 350, y1 + 15), QPoint(x1 + 550, y1 + 30));
        }
        row.status = item.m_status;
        // QRect built from two points includes both corners: with x2 = 799 the status spans 567 to
        // 767, 201 px. The 32 px right of it line up with the button column of the task rows.
        row.statusRect = QRect(QPoint(x2 - 232, y1), QPoint(x2 - 32, y2));
        return row;
    }

    row.fill = UI_COLOR_TABLE[101];
    row.foldImage
        = item.m_expanded ? QStringLiteral(":/pic/tree/tree_fold.png") : QStringLiteral(":/pic/tree/tree_unfold.png");
    // Centres the 24 px mark: in a 30 px row y2 - y1 is 29, so it starts (29 - 23) / 2 = 3 px
    // down. It lies left of the rectangle, in the indentation.
    row.foldPos = QPoint(x1 - 20, y1 + (y2 - y1 - 23) / 2);
    QString prefix;
    switch (item.m_kind) {
    case 0:
    case 1:
        break;
    case 2:
        prefix = UpgradeDelegate::tr("Recording Schedule Configuration(");
        break;
    case 3:
        prefix = UpgradeDelegate::tr("Alarm Configuration(");
        break;
    default:
        // Other kinds leave titled false, so paint draws just the background, the line and the
        // fold mark for them.
        return row;
    }
    row.titled = true;
    const int count = item.ChildCount();
    row.title = prefix + QString::number(count) + UpgradeDelegate::tr(" Items)");

    int sum = 0;
    int succeeded = 0;
    // Progress is summed in a loop of its own because the next one stops at the first pending
    // device and would miss the rest.
    for (const TaskTreeItem* child : item.m_children)
        sum += child->m_progress;
    for (const TaskTreeItem* child : item.m_children) {
        if (child->m_state == 1) {
            row.pending = true;
            break;
        }
        // States other than 0 and 1 are not counted, and so end up as failed in count - succeeded.
        // After an early break the count is incomplete, but then no counts are shown.
        if (child->m_state == 0)
            ++succeeded;
    }
    // Integer division rounds down: 100, 100 and 99 give 299 / 3 = 99, so one unfinished device
    // keeps the average below 100.
    row.average = sum / count;
    const int top = y1 + (y2 - y1 - 14) / 2;
    if (row.pending) {
        row.resultRect = QRect(QPoint(x2 - 232, top), QPoint(x2 - 32, top + 14));
    } else {
        row.resultRect = QRect(QPoint(x2 - 232, top), QPoint(x2 - 32, y2));
        row.result = QString::number(succeeded) + UpgradeDelegate::tr(" succeeded, ")
            + QString::number(count - succeeded) + UpgradeDelegate::tr(" failed.");
    }
    // The 32 px image is taller than a 30 px row: (29 - 31) / 2 = -1 puts it one pixel above the
    // row's top.
    row.buttonPos = QPoint(x2 - 32, y1 + (y2 - y1 - 31) / 2);
    // At an average of 100 just kind 1 gets an image; for the others the path stays empty and
    // paint draws no button.
    if (row.average < 100)
        row.buttonImage = hovered ? QStringLiteral(":/pic/bigbtn/download_stop_active.png")
                                  : QStringLiteral(":/pic/bigbtn/download_stop_normal.png");
    else if (item.m_kind == 1)
        row.buttonImage = hovered ? QStringLiteral(":/pic/bigbtn/open_folder_active.png")
                                  : QStringLiteral(":/pic/bigbtn/open_folder_normal.png");
    return row;
}

void UpgradeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* item = static_cast<const TaskTreeItem*>(index.internalPointer());
    if (!index.isValid() || !item)
        return;
    const QRect& rect = option.rect;
    const Row row = Layout(*item, rect, option.state);
    painter->save();
    // The fill comes first because it also covers the bottom pixel row, where the separator line
    // goes.
    painter->fillRect(row.fillRect, row.fill);
    painter->setPen(UI_COLOR_TABLE[106]);
    painter->drawLine(row.fillRect.left(), rect.bottom(), rect.right(), rect.bottom());
    if (!row.taskRow && index.column() != 0) {
        // Restoring first hands the base class the painter without the separator's pen.
        painter->restore();
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const int single = Qt::TextSingleLine | Qt::AlignLeft | Qt::AlignVCenter;
    if (!row.taskRow) {
        painter->setPen(UI_COLOR_TABLE[7]);
        painter->drawText(row.nameRect, single, row.name);
        if (!row.curVersion.isEmpty()) {
            painter->drawText(row.curVersionRect, single, row.curVersion);
            painter->drawText(row.newVersionRect, single, row.newVersion);
        }
        // A long failure text starts further left, up to the name's (and versions') area,
        // and ends in an ellipsis only when even that is too short.
        QRect statusRect = row.statusRect;
        const int need = painter->fontMetrics().horizontalAdvance(row.status) + 2;
        if (need > statusRect.width()) {
            const QFontMetrics& fm = painter->fontMetrics();
            // A name wider than 350 px counts as 350, since drawText clips it to its rectangle
            // anyway.
            int floor = row.nameRect.left() + qMin(kNameWidth, fm.horizontalAdvance(row.name)) + kStatusGap;
            if (!row.curVersion.isEmpty())
                floor = row.curVersionRect.left()
                    + qMax(fm.horizontalAdvance(row.curVersion), fm.horizontalAdvance(row.newVersion)) + kStatusGap;
            // The right edge stays put. With a status area of 567 to 767 and a need of 302 px, the
            // left edge moves to 768 - 302 = 466. If versions 180 px wide start at 350, the floor
            // is 350 + 180 + 16 = 546, leaving 222 px and an ellipsis.
            statusRect.setLeft(qMax(floor, statusRect.right() + 1 - need));
        }
        painter->drawText(statusRect, single,
            painter->fontMetrics().elidedText(row.status, Qt::ElideRight, statusRect.width()));
        painter->restore();
        return;
    }
    painter->drawPixmap(QRect(row.foldPos, QSize(kFoldSize, kFoldSize)), QPixmap(row.foldImage));
    painter->setPen(UI_COLOR_TABLE[7]);
    if (row.titled) {
        painter->drawText(rect, single, row.title);
        if (row.pending) {
            PaintProgressBar(painter, m_styleBar, row.resultRect, row.average,
                QString::number(row.average) + QLatin1Char('%'), QColor());
        } else {
            painter->drawText(row.resultRect, single, row.result);
        }
        if (!row.buttonImage.isEmpty())
            painter->drawPixmap(
                QRect(row.buttonPos, QSize(kTaskButtonSize, kTaskButtonSize)), QPixmap(row.buttonImage));
    }
    painter->restore();
}
