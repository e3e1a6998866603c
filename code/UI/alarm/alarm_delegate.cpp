/*
 * Paints a cell in layers: the styled item, a line along its bottom edge, then the level or the
 * play picture on top. Levels are read from m_records by row number, so that list must stay in the
 * model's row order. Painting the preview cell also passes its rectangle to the view, whose
 * HoverButtonRow selects the picture.
 */
#include "alarm_delegate.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>

#include "alarm_record_form.h"
#include "alarm_record_view_ex.h"

namespace {
const int kLevelColumn = 4;
const int kAlarmPreviewColumn = 6;
} // namespace

void AlarmDelegate::PaintLevel(QPainter* painter, const QRect& r, int level)
{
    const QString text = AlarmRecordForm::GetAlarmLevelText(level);
    const int w = AlarmRecordForm::GetTextPixelWidth(painter, text);
    const int cx = (r.left() + r.right()) / 2;
    // Centres the 12 px square, bottom() being the last row inside the cell: a 30 px cell from 0
    // ends at 29, so y0 is 9 and the square covers 9 to 20.
    const int y0 = r.top() + (r.bottom() - r.top() - 11) / 2;
    // The point is the start of the baseline: with cx 50 and a 24 px text it begins at 15 and ends
    // at 39, 5 px before the square.
    painter->drawText(QPoint(cx - w - 11, y0 + 11), text);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QColor(255, 255, 255, 255));
    painter->setBrush(AlarmRecordForm::GetAlarmLevelColor(level));
    painter->drawRoundedRect(QRect(cx - 6, y0, 12, 12), 2, 2);
    painter->restore();
}

// A text 24 px wide needs 2 * (24 + 11 + 4) = 78 px.
int AlarmDelegate::LevelWidth(const QFontMetrics& metrics, int level)
{
    // The text ends 11 px left of the centre, the square 6 px right of it: both halves
    // hold the text's side, with a few pixels kept at the cell's edges.
    return 2 * (metrics.boundingRect(AlarmRecordForm::GetAlarmLevelText(level)).width() + 11 + 4);
}

int AlarmDelegate::ContentWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.column() == kLevelColumn && m_records && index.row() < m_records->size())
        return LevelWidth(option.fontMetrics, m_records->at(index.row()).nLevel);
    return QStyledItemDelegate::sizeHint(option, index).width();
}

AlarmDelegate::AlarmDelegate(QObject* parent, AlarmRecordViewEx* view, const QList<CAlarmBean>* records)
    : QStyledItemDelegate(parent), m_view(view), m_records(records)
{
}

void AlarmDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    const QVariant fg = index.data(Qt::ForegroundRole);
    // Selected text is drawn with HighlightedText, so the model's own colour is put there to
    // survive selection.
    if (fg.canConvert<QColor>())
        opt.palette.setBrush(QPalette::All, QPalette::HighlightedText, QBrush(fg.value<QColor>()));
    QStyledItemDelegate::paint(painter, opt, index);

    const QRect r = option.rect;
    // The pen is put back after the line, or the level text would take the line's colour.
    const QPen pen = painter->pen();
    painter->setPen(QColor(38, 48, 64));
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter->setPen(pen);

    if (index.column() == kLevelColumn && m_records && index.row() < m_records->size()) {
        PaintLevel(painter, r, m_records->at(index.row()).nLevel);
    } else if (index.column() == kAlarmPreviewColumn && m_view) {
        m_view->SetIconRect(r, index);
        const bool hover = index.row() == m_view->HoverButtonRow();
        const QPixmap pic(hover ? QStringLiteral(":/pic/minibtn/play_recording_hl.png")
                                : QStringLiteral(":/pic/minibtn/play_recording.png"));
        // Centres the 16 px picture vertically: a 30 px cell gives an offset of 7.
        painter->drawPixmap(r.left() + 26, r.top() + (r.bottom() - r.top() - 15) / 2, 16, 16, pic);
    }
}
