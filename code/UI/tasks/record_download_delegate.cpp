/*
 * Draws the cells of the download table from the row list it is given. paint lets the base class
 * draw the cell first, then asks Layout what belongs in it; Layout turns the task's state and the
 * column into a Cell of texts, a progress bar or a button image with their rectangles, and draws
 * nothing itself. The list is read afresh on each paint, so a changed row shows at the next
 * repaint.
 */
#include "record_download_delegate.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QPainter>
#include <QProgressBar>
#include <QToolTip>

#include "color_table.h"
#include "progress_paint.h"
#include "svc_common_util.h"
#include "txt_err_code.h"

namespace {

const int kButtonSize = 32;

// name stays untranslated until Layout passes it to tr, so the context in the macros below has to
// be the name of the delegate's class for the lookup to succeed.
struct RowButton {
    const char* name;
    const char* normal;
    const char* hover;
};

const RowButton kStopButton = {QT_TRANSLATE_NOOP("RecordDownloadDelegate", "Stop"),
    ":/pic/bigbtn/download_stop_normal.png", ":/pic/bigbtn/download_stop_active.png"};
const RowButton kPlayButton = {QT_TRANSLATE_NOOP("RecordDownloadDelegate", "Play"),
    ":/pic/bigbtn/download_play_normal.png", ":/pic/bigbtn/download_play_active.png"};
const RowButton kResumeButton = {
    QT_TRANSLATE_NOOP("RecordDownloadDelegate", "Resume"), ":/pic/bigbtn/reload.png", ":/pic/bigbtn/reload_hover.png"};
const RowButton kFolderButton = {QT_TRANSLATE_NOOP("RecordDownloadDelegate", "Open Folder"),
    ":/pic/bigbtn/open_folder_normal.png", ":/pic/bigbtn/open_folder_active.png"};
const RowButton kDeleteButton = {QT_TRANSLATE_NOOP("RecordDownloadDelegate", "Delete"),
    ":/pic/bigbtn/download_del_normal.png", ":/pic/bigbtn/download_del_active.png"};

// The button of a column for a state; null when the cell has none.
const RowButton* ButtonOf(int state, int column)
{
    switch (column) {
    case 4:
        // A stopped task has play here because resume takes column 5, where a finished task has
        // its play button. RecDownloadTableView reports a press by row and column alone, so the
        // row's state is needed to tell which button was hit.
        return state == DOWNLOAD_STATE_STOPPED ? &kPlayButton : nullptr;
    case 5:
        switch (state) {
        case DOWNLOAD_STATE_RUNNING:
        case DOWNLOAD_STATE_WAITING:
            return &kStopButton;
        case DOWNLOAD_STATE_FINISHED:
            return &kPlayButton;
        case DOWNLOAD_STATE_STOPPED:
            return &kResumeButton;
        default:
            return nullptr;
        }
    case 6:
        return &kFolderButton;
    case 7:
        return &kDeleteButton;
    default:
        return nullptr;
    }
}

// Draws text in rect, in a smaller font when fit is set and it is wider than rect.
void DrawLine(QPainter* painter, const QRect& rect, int flags, const QString& text, bool fit)
{
    const QFont font = painter->font();
    if (fit) {
        QFont smaller = font;
        // pointSizeF is -1 for a font sized in pixels, so such a font is shrunk by its pixel size
        // instead.
        qreal size = smaller.pointSizeF() > 0 ? smaller.pointSizeF() : smaller.pixelSize();
        const bool points = smaller.pointSizeF() > 0;
        // Shrinks by half a unit until the text fits or the size is down to 6; text still too wide
        // is drawn at that size. Pixel sizes drop the half: from 14, the first step gives 13.5 and
        // sets 13, and the second sets 13 again.
        while (size > 6 && QFontMetrics(smaller).horizontalAdvance(text) > rect.width()) {
            size -= 0.5;
            if (points)
                smaller.setPointSizeF(size);
            else
                smaller.setPixelSize(int(size));
        }
        painter->setFont(smaller);
    }
    painter->drawText(rect, flags, text);
    // The cell's second line uses the same painter and must start from the full size again.
    painter->setFont(font);
}

} // namespace

RecordDownloadDelegate::RecordDownloadDelegate(DownloadRowList* rows, QObject* parent)
    : QStyledItemDelegate(parent), m_rows(rows), m_styleBar(new QProgressBar)
{
}

RecordDownloadDelegate::~RecordDownloadDelegate()
{
    // The bar was made without a parent, so no other object deletes it; the row list is not owned
    // and is left alone.
    delete m_styleBar;
}

QString RecordDownloadDelegate::StateText(int state)
{
    switch (state) {
    case DOWNLOAD_STATE_RUNNING:
        return tr("Downloading");
    case DOWNLOAD_STATE_FINISHED:
        return tr("Finished");
    case DOWNLOAD_STATE_STOPPED:
        return tr("Stopped");
    case DOWNLOAD_STATE_WAITING:
        return tr("Waiting");
    case DOWNLOAD_STATE_NO_RECORD:
        return tr("No Recording");
    case DOWNLOAD_STATE_FAILED:
        return tr("Failed");
    default:
        return QString();
    }
}

RecordDownloadDelegate::Cell RecordDownloadDelegate::Layout(
    const CDownloadTaskRow& row, int column, const QRect& rect, bool hovered)
{
    Cell cell;
    const int left = rect.left();
    const int top = rect.top();
    const int right = rect.right();
    const int bottom = rect.bottom();
    const int single = Qt::TextSingleLine | Qt::AlignVCenter;
    const CDownloadTaskBean& bean = row.bean;
    switch (column) {
    case 1: {
        cell.text1 = QString::fromStdString(row.strChnName);
        cell.textRect1 = QRect(QPoint(left, top + 5), QPoint(right, top + 25));
        cell.textFlags1 = single | Qt::AlignLeft;
        if (bean.nState == DOWNLOAD_STATE_STOPPED && bean.nResult != 0) {
            // A download the library stopped keeps no file: why it stopped stands in its
            // place, whole.
            cell.fitWidth = true;
            // fitWidth counts for both lines of the cell, so a long channel name is shrunk here
            // too, while above a file name it is not.
            cell.text2 = TxtErrCode::GetInstance()->GetErrorText(bean.nResult);
        } else {
            // The file name is read in the local 8-bit encoding, unlike the channel name, which
            // fromStdString reads as UTF-8. It is shortened with an ellipsis, not shrunk, to 10
            // pixels less than the cell's width.
            const QString file = QString::fromLocal8Bit(bean.strFile.c_str());
            cell.text2 = QFontMetrics(QApplication::font()).elidedText(file, Qt::ElideRight, rect.width() - 10);
        }
        cell.textRect2 = QRect(QPoint(left, top + 25), QPoint(right, bottom));
        cell.textFlags2 = single | Qt::AlignLeft;
        break;
    }
    case 2:
        cell.fitWidth = true;
        cell.text1 = tr("Start Time:") + QString::fromStdString(CCommonUtil::GetLocalTimeString(bean.nBegin));
        cell.textRect1 = QRect(QPoint(left, top + 5), QPoint(right, top + 25));
        cell.textFlags1 = single | Qt::AlignLeft;
        cell.text2 = tr("End Time:") + QString::fromStdString(CCommonUtil::GetLocalTimeString(bean.nEnd));
        cell.textRect2 = QRect(QPoint(left, top + 25), QPoint(right, bottom));
        cell.textFlags2 = single | Qt::AlignLeft;
        break;
    case 3:
        // Depends on the numeric order of the states: a new one placed between these two would get
        // a bar as well.
        if (bean.nState >= DOWNLOAD_STATE_RUNNING && bean.nState <= DOWNLOAD_STATE_WAITING) {
            cell.bar = true;
            cell.barRect = QRect(QPoint(left, top + 5), QPoint(right, top + 22));
            cell.barValue = int(bean.uProgress);
            cell.barText = QString::number(bean.uProgress) + QLatin1Char('%');
            cell.text2 = StateText(bean.nState);
            cell.textRect2 = QRect(QPoint(left, top + 24), QPoint(right, bottom));
            cell.textFlags2 = Qt::TextSingleLine | Qt::AlignCenter;
        } else if (bean.nState == DOWNLOAD_STATE_NO_RECORD) {
            cell.text2 = StateText(bean.nState);
            cell.textRect2 = QRect(QPoint(left, top + 12), QPoint(right, bottom));
            cell.textFlags2 = Qt::TextSingleLine | Qt::AlignCenter;
        } else if (bean.nState == DOWNLOAD_STATE_FAILED) {
            // The state's word over what went wrong.
            cell.fitWidth = true;
            cell.text1 = StateText(bean.nState);
            cell.textRect1 = QRect(QPoint(left, top + 5), QPoint(right, top + 25));
            cell.textFlags1 = Qt::TextSingleLine | Qt::AlignCenter;
            cell.text2 = TxtErrCode::GetInstance()->GetErrorText(bean.nResult);
            cell.textRect2 = QRect(QPoint(left, top + 25), QPoint(right, bottom));
            cell.textFlags2 = Qt::TextSingleLine | Qt::AlignCenter;
        }
        break;
    default:
        if (const RowButton* button = ButtonOf(bean.nState, column)) {
            cell.image = QLatin1String(hovered ? button->hover : button->normal);
            cell.toolTip = tr(button->name);
            // 31 is kButtonSize less one, because QRect::right and bottom name the last pixel
            // inside. In a cell 100 wide from 0, right is 99 and x is (99 - 31) / 2 = 34, leaving
            // 34 pixels on each side. Column 4 then moves to 39, and column 7 sits 8 pixels from
            // the left instead.
            int x = left + (right - left - 31) / 2;
            if (column == 4)
                x += 5;
            else if (column == 7)
                x = left + 8;
            cell.imageRect = QRect(x, top + (bottom - top - 31) / 2, kButtonSize, kButtonSize);
        }
        break;
    }
    return cell;
}

void RecordDownloadDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    // A selected cell takes its text colour from HighlightedText, so the model's colour is put
    // there to last through a selection.
    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (foreground.isValid())
        opt.palette.setColor(QPalette::All, QPalette::HighlightedText, foreground.value<QColor>());
    QStyledItemDelegate::paint(painter, opt, index);

    // Tested after the base has painted, so a row beyond the end of the list still gets its
    // background.
    if (!m_rows || index.row() < 0 || index.row() >= m_rows->size())
        return;
    const QRect& rect = option.rect;
    const bool hovered = option.state & QStyle::State_MouseOver;
    const Cell cell = Layout(m_rows->at(index.row()), index.column(), rect, hovered);

    painter->save();
    painter->setPen(UI_COLOR_TABLE[7]);
    if (!cell.text1.isEmpty())
        DrawLine(painter, cell.textRect1, cell.textFlags1, cell.text1, cell.fitWidth);
    if (cell.bar)
        PaintProgressBar(painter, m_styleBar, cell.barRect, cell.barValue, cell.barText, UI_COLOR_TABLE[7]);
    if (!cell.text2.isEmpty())
        DrawLine(painter, cell.textRect2, cell.textFlags2, cell.text2, cell.fitWidth);
    if (!cell.image.isEmpty()) {
        // Drawn at the pixmap's own size from the corner, so the centring in Layout holds for
        // images of kButtonSize.
        painter->drawPixmap(cell.imageRect.topLeft(), QPixmap(cell.image));
        if (hovered)
            QToolTip::showText(QCursor::pos(), cell.toolTip);
    }
    // Drawn last, on the cell's bottom pixel row, so that nothing in the cell covers the line.
    painter->setPen(UI_COLOR_TABLE[99]);
    painter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    painter->restore();
}
