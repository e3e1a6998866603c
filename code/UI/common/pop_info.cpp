/*
 * Queues notices, shows them one at a time in a corner window and files them in a history table.
 * ShowMsg appends to the queue and, when the window is hidden, places and opens it. OnTimeout is
 * the single step that takes the next notice, fills the window and emits already_show_msg, whether
 * the timer, a button or another method runs it. Its callers start the timer first, since
 * OnTimeout stops it when the queue is empty or a link has to wait. PopInfoList hears the signal
 * and puts a copy at the head of its list through MsgModel.
 */
#include "pop_info.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDesktopWidget>
#include <QFileInfo>
#include <QHeaderView>
#include <QStyle>
#include <QLabel>
#include <QLayout>
#include <QTextBoundaryFinder>
#include <QTime>
#include <QTimer>

#include "log_util.h"
#include "svc_common_util.h"
#include "txt_err_code.h"
#include "ui_pop_info.h"
#include "ui_pop_info_list.h"

namespace {

const int kShowMs = 3000;
const int kUserOffline = 2023;
const int kControlGap = 8;

// The control the operator just used: the button under the pointer, else the focus.
QRect UsedControl(const QWidget* notice)
{
    QWidget* control = QApplication::widgetAt(QCursor::pos());
    // widgetAt gives null outside the program's own windows, and the cast of null is null, so that
    // case falls back to the focus too.
    if (!qobject_cast<QAbstractButton*>(control))
        control = QApplication::focusWidget();
    // An empty rectangle means "no control" to AvoidControl. A button of the notice itself counts
    // as none, or the notice would dodge its own buttons.
    if (!control || !control->isVisible() || control->window() == notice)
        return QRect();
    return QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
}
const int kTextWidth = 720;
// The notice's own height, and the most a long text may make it.
const int kNoticeHeight = 171;
const int kNoticeMaxHeight = 330;

int WrappedHeight(const QFontMetrics& fm, int width, const QString& text)
{
    // The box is over a million pixels high, so only the width shapes the wrapping.
    return fm.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text).height();
}

// The longest start of the text that, ended with an ellipsis, wraps within height.
QString ElideLines(const QFontMetrics& fm, int width, int height, const QString& text)
{
    // Binary search: a start of fits characters is taken to fit and one of over characters not to,
    // so the caller must pass a text already known to be too high. With 100 characters of which 40
    // fit, the tries 50, 25, 37, 43, 40, 41 end at fits 40, over 41.
    int fits = 0;
    int over = text.size();
    while (over - fits > 1) {
        const int mid = (fits + over) / 2;
        if (WrappedHeight(fm, width, text.left(mid) + QChar(0x2026)) <= height)
            fits = mid;
        else
            over = mid;
    }
    QString head = text.left(fits);
    // Trailing blanks go, so that the ellipsis sits directly on the last word.
    while (!head.isEmpty() && head.back().isSpace())
        head.chop(1);
    return head + QChar(0x2026);
}

// The text with a zero-width space between the characters of every run that has no line
// break within the width (a file name, a path), so that it wraps inside the label.
QString BreakLongRuns(const QFontMetrics& fm, int width, const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    QString out;
    int start = 0;
    while (start < text.size()) {
        // The finder answers -1 once no boundary is left; the rest of the text is then the last
        // run, which also ends the loop.
        int end = finder.toNextBoundary();
        if (end < 0)
            end = text.size();
        const QString run = text.mid(start, end - start);
        // A run carries the blanks that follow it; trimmed, they do not make a word that just fits
        // count as too long.
        if (fm.horizontalAdvance(run.trimmed()) <= width) {
            out += run;
        } else {
            for (int i = 0; i < run.size(); ++i) {
                out += run.at(i);
                // No break inside a surrogate pair, which would split one character in two, nor at
                // the end of the run or before a blank, where the line can break anyway. "abc "
                // gets a break after a and after b only.
                if (run.at(i).isHighSurrogate() || i + 1 >= run.size() || run.at(i + 1).isSpace())
                    continue;
                out += QChar(0x200B);
            }
        }
        start = end;
    }
    return out;
}

} // namespace

// ---------------------------------------------------------------------------
// PopMsg

PopMsg::PopMsg(int type, const QString& text, const std::string& folder, int taskType, const std::string& file)
    : nType(type),
      strText(type == 2 && !(folder.empty() && file.empty())
              ? text
              : QApplication::fontMetrics().elidedText(text, Qt::ElideRight, kTextWidth)),
      strWholeText(text),
      strTime(QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))),
      strFolder(folder),
      nTaskType(taskType),
      strFile(file)
{
}

// ---------------------------------------------------------------------------
// PopInfo

PopInfo* PopInfo::s_pInstance = nullptr;
bool PopInfo::s_bSessionEndShown = false;

PopInfo::PopInfo(QWidget* parent) : QDialog(parent), ui(new Ui::PopInfo)
{
    // Must run before the renames: it connects slots such as on_btnClose_clicked by the object
    // names of the form, and a button renamed earlier would not be found.
    ui->setupUi(this);
    // Names the style sheet draws the window by; the by-name connections stay.
    ui->btnClose->setObjectName(QStringLiteral("PopFrameClosed"));
    ui->btnOpen->setObjectName(QStringLiteral("CommandLinkBtn"));
    ui->time->setObjectName(QStringLiteral("Infolabel"));
    ui->btnNext->setObjectName(QStringLiteral("btnStep"));
    ui->btnHistory->setObjectName(QStringLiteral("btnOk"));

    setWindowFlags(Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);

    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(kShowMs);
    // Repeats, so that each tick moves on to the next waiting notice without rearming; OnTimeout
    // ends the series.
    m_pTimer->setSingleShot(false);
    connect(m_pTimer, &QTimer::timeout, this, &PopInfo::OnTimeout);
}

PopInfo::~PopInfo()
{
    delete ui;
}

PopInfo* PopInfo::GetInstance()
{
    if (!s_pInstance)
        s_pInstance = new PopInfo(nullptr);
    return s_pInstance;
}

// The next GetInstance builds a fresh window: connections made to the old one, its queue and its
// main frame are gone with it.
void PopInfo::ReleaseInstance()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

// The widget is kept as a plain pointer, not owned, and is used whenever ShowMsg opens the window,
// so it must outlive those calls.
void PopInfo::SetMainFrame(QWidget* pMainFrame, int nScreenWidth)
{
    m_pMainFrame = pMainFrame;
    m_nScreenWidth = nScreenWidth;
}

void PopInfo::SetSessionEndShown(bool shown)
{
    s_bSessionEndShown = shown;
}

void PopInfo::SetIntervalForTest(int ms)
{
    m_pTimer->setInterval(ms);
}

QPoint PopInfo::PlaceOnScreen(const QRect& avail, int screenWidth, const QPoint& cursor, const QSize& size)
{
    // QRect's right and bottom are the last pixels inside, hence the + 1. For an area of 1920 x
    // 1040 at 0,0 and a window of 400 x 171 the corner is 1520, 869; with the pointer at x 2500
    // and a screenWidth of 1920 it becomes 3440, 869.
    int x = avail.right() - size.width() + 1;
    const int y = avail.bottom() - size.height() + 1;
    if (cursor.x() > screenWidth && avail.left() == 0)
        x += screenWidth;
    return QPoint(x, y);
}

QPoint PopInfo::AvoidControl(const QPoint& place, const QSize& size, const QRect& control, const QRect& avail)
{
    if (!control.isValid() || !QRect(place, size).intersects(control))
        return place;
    // Above keeps the x, left keeps the y. A control with its top at 900 and a window 171 high
    // give 900 - 8 - 171 = 721.
    const int above = control.top() - kControlGap - size.height();
    if (above >= avail.top())
        return QPoint(place.x(), above);
    const int left = control.left() - kControlGap - size.width();
    if (left >= avail.left())
        return QPoint(left, place.y());
    return place;
}

void PopInfo::ShowMsg(const PopMsg& msg)
{
    if (!m_pMainFrame) {
        UI_LOG(4, "pMainFrame is null");
        return;
    }
    // A notice carries no result code, so the offline failure is recognised by comparing its whole
    // text with the text of that code.
    if (s_bSessionEndShown && msg.nType == 0
        && msg.strWholeText == TxtErrCode::GetInstance()->GetErrorText(kUserOffline))
        return;
    m_lstMsg.append(msg);
    if (!isHidden()) {
        ui->btnNext->setEnabled(true);
        // A notice with a link waiting for the operator gives way to this one in its time.
        if (!m_pTimer->isActive())
            m_pTimer->start();
        return;
    }
    const QRect avail = QApplication::desktop()->availableGeometry(m_pMainFrame);
    // The used control is read before open(), which can move the focus. The size here is that of
    // the previous notice; SetMessageText later adjusts the height and keeps the bottom edge.
    move(AvoidControl(PlaceOnScreen(avail, m_nScreenWidth, QCursor::pos(), size()), size(), UsedControl(this), avail));
    open();
    // Started before OnTimeout, not after: for a link with nothing behind it OnTimeout stops the
    // timer, and a later start would take the notice away in spite of that.
    m_pTimer->start();
    OnTimeout();
    update();
}

void PopInfo::ShowMsgFirst(const PopMsg& msg)
{
    // Over the notice on screen too, when nothing waits behind it.
    if (!m_pMainFrame || isHidden()) {
        ShowMsg(msg);
        return;
    }
    // The notice being replaced is not lost, as it went to the history when it was shown. The
    // restarted timer gives the new one its full time.
    m_lstMsg.prepend(msg);
    m_pTimer->start();
    OnTimeout();
}

void ShowFailure(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(code)));
}

PopMsg SavedFileNotice(const QString& text, const QString& path)
{
    QString shown;
    CCommonUtil::ConvertFolderPath(path, shown);
    // The folder only has to be non-empty to make the link open a file; the path selected is the
    // last argument. A bare file name still yields "." as its folder.
    return PopMsg(2, text + QLatin1Char('\n') + shown, QFileInfo(path).path().toUtf8().toStdString(), -1,
        shown.toUtf8().toStdString());
}

PopMsg SavedFolderNotice(const QString& text, const QString& folder, const QString& written)
{
    QString shown;
    CCommonUtil::ConvertFolderPath(QFileInfo(folder).absoluteFilePath(), shown);
    // Type 1 has no link, and PopMsg elides its list text to one line's width, unlike the type 2
    // notice below.
    if (written.isEmpty())
        return PopMsg(1, text + QLatin1Char('\n') + shown);
    return PopMsg(2, text + QLatin1Char('\n') + shown, shown.toUtf8().toStdString(), -1, written.toUtf8().toStdString());
}

void PopInfo::ShowBatchResult(const std::list<CBatchTaskResult>& results, bool reportSuccess)
{
    const QString summary = TxtErrCode::GetInstance()->GetBatchResultText(results);
    if (!summary.isEmpty()) {
        ShowMsg(PopMsg(0, summary, std::string(), -1, std::string()));
        return;
    }
    if (reportSuccess)
        ShowMsg(PopMsg(1, tr("Operation succeeded."), std::string(), -1, std::string()));
}

void PopInfo::DropTaskNotices()
{
    // Backwards, so that a removal does not shift the entries still to be checked.
    for (int i = m_lstMsg.size() - 1; i >= 0; --i)
        if (m_lstMsg.at(i).nType == 3)
            m_lstMsg.removeAt(i);
    ui->btnNext->setEnabled(!m_lstMsg.isEmpty());
    if (isVisible() && m_nShownType == 3) {
        // The timer may be stopped for a link. It runs again for the notice that follows; with
        // none waiting, OnTimeout stops it and hides the window.
        m_pTimer->start();
        OnTimeout();
    }
}

// Touches the queue alone: a notice of the task already on screen stays there.
void PopInfo::DropTaskNotices(int taskType, unsigned taskId)
{
    for (int i = m_lstMsg.size() - 1; i >= 0; --i)
        if (m_lstMsg.at(i).nTaskType == taskType && m_lstMsg.at(i).uTaskId == taskId)
            m_lstMsg.removeAt(i);
    ui->btnNext->setEnabled(!m_lstMsg.isEmpty());
}

int PopInfo::QueuedCount() const
{
    return m_lstMsg.size();
}

bool PopInfo::HoldsLink() const
{
    return isVisible() && !m_pTimer->isActive() && !ui->btnOpen->isHidden();
}

void PopInfo::OnTimeout()
{
    if (m_lstMsg.isEmpty()) {
        hide();
        m_pTimer->stop();
        return;
    }
    // A local copy, because the signal at the end hands it to the slots by non-const reference.
    PopMsg msg = m_lstMsg.takeFirst();
    m_nShownType = msg.nType;
    SetMessageText(msg.strWholeText);
    ui->time->setText(msg.strTime);
    ui->btnNext->setEnabled(!m_lstMsg.isEmpty());
    if (msg.nType != 0)
        ui->icon->setStyleSheet(
            QStringLiteral("QPushButton{background-image: url(:/pic/status/msg_info.png);border: 0px;}"));
    else
        ui->icon->setStyleSheet(
            QStringLiteral("QPushButton{background-image: url(:/pic/status/msg_alarm.png);border: 0px;}"));
    if (msg.nType == 2 || msg.nType == 3) {
        ui->btnOpen->setText(msg.nType == 2 ? tr("Open Folder") : tr("View Task"));
        ui->btnOpen->show();
        m_strFolder = QString::fromStdString(msg.strFolder);
        m_strFile = msg.strFile;
        m_nTaskType = msg.nTaskType;
        // Up until the operator uses the link or closes the window, unless later notices
        // wait.
        if (m_lstMsg.isEmpty())
            m_pTimer->stop();
    } else {
        ui->btnOpen->hide();
    }
    emit already_show_msg(msg);
}

void PopInfo::SetMessageText(const QString& whole)
{
    QLabel* label = ui->Infolabel;
    // Measured empty: a long word would widen the label's column first.
    label->clear();
    label->setToolTip(QString());
    label->setMinimumHeight(0);
    label->ensurePolished();
    const QFontMetrics fm(label->font());
    // Taken before any resizing. With the top at 869 and a height of 171 the bottom is 1039; grown
    // to 250, the window moves to 1039 - 250 + 1 = 790.
    const int bottom = geometry().bottom();
    auto fitHeight = [&](int height) {
        ui->InfoBody->setFixedHeight(height);
        resize(width(), height);
        layout()->activate();
    };
    fitHeight(kNoticeHeight);
    const int width = label->contentsRect().width();
    const QString text = BreakLongRuns(fm, width, whole);
    label->setText(text);
    // Laid out again at the base height, now with the text in place, so that the room measured
    // below is that of the final layout.
    fitHeight(kNoticeHeight);
    const int need = WrappedHeight(fm, width, text);
    const int frame = label->height() - label->contentsRect().height();
    // The label's room: its own height and what the spacers around its column hold.
    const int room = label->contentsRect().height() + ui->verticalSpacer->geometry().height()
        + ui->verticalSpacer_2->geometry().height();
    // Grows only by what the text lacks. With a room of 80, a need of 200 gives 171 + 120 = 291
    // and all 200 are shown; a need of 300 would give 391, is held at 330, and 80 + 330 - 171 =
    // 239 are shown, so the text is elided.
    const int noticeHeight = qMin(kNoticeHeight + qMax(0, need - room), kNoticeMaxHeight);
    const int shown = qMin(need, room + noticeHeight - kNoticeHeight);
    label->setMinimumHeight(shown + frame);
    fitHeight(noticeHeight);
    if (shown < need) {
        label->setText(ElideLines(fm, width, shown, text));
        label->setToolTip(whole);
    }
    // Grown or shrunk upwards: the bottom edge stays where it was placed.
    if (isVisible())
        move(x(), bottom - height() + 1);
}

void PopInfo::on_btnHistory_clicked()
{
    emit show_history();
}

void PopInfo::on_btnNext_clicked()
{
    // Restarted, so the next notice gets its whole time and not the remainder of the current
    // one's.
    m_pTimer->start();
    OnTimeout();
}

void PopInfo::on_btnClose_clicked()
{
    m_pTimer->stop();
    hide();
    // Notices still waiting go to the history, oldest first.
    QList<PopMsg> waiting;
    // Emptied before the signals go out: a slot that queues a new notice then changes neither the
    // loop's list nor finds old entries ahead of its own. The notice that was on screen is not
    // sent, since OnTimeout already did so.
    waiting.swap(m_lstMsg);
    for (PopMsg& msg : waiting)
        emit already_show_msg(msg);
}

void PopInfo::on_btnOpen_clicked()
{
    // Used: the notice goes as plain notices go, and those waiting follow.
    if (isVisible() && !m_pTimer->isActive())
        m_pTimer->start();
    // An empty folder marks a "View Task" link, so a type 3 notice must be built without one.
    if (m_strFolder.isEmpty())
        emit show_task(m_nTaskType);
    else
        CCommonUtil::SelectAssignedFile(QString::fromStdString(m_strFile));
}

// ---------------------------------------------------------------------------
// MsgModel

MsgModel::MsgModel(TableViewEx* view, QList<PopMsg>* pList, QObject* parent) : ModelEx(view, parent), m_pList(pList)
{
    m_headerLabels << tr("Type") << tr("Time") << tr("Msg");
}

int MsgModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_pList)
        return 0;
    return m_pList->size();
}

int MsgModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant MsgModel::data(const QModelIndex& index, int role) const
{
    // The whole text, for a notice elided in the list.
    if (role == Qt::ToolTipRole && index.column() == 2 && index.row() >= 0 && m_pList
        && index.row() < m_pList->size())
        return m_pList->at(index.row()).strWholeText;
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    if (!index.isValid() || !m_pList || index.row() < 0 || index.row() >= m_pList->size())
        return QVariant();
    const PopMsg& msg = m_pList->at(index.row());
    switch (index.column()) {
    case 0:
        if (msg.nType == 0)
            return tr("Alarm");
        if (msg.nType >= 1 && msg.nType <= 3)
            return tr("Message");
        return QVariant();
    case 1:
        return msg.strTime;
    case 2:
        return msg.strText;
    default:
        return QVariant();
    }
}

bool MsgModel::setData(const QModelIndex& /*index*/, const QVariant& /*value*/, int /*role*/)
{
    return true;
}

void MsgModel::sort(int /*column*/, Qt::SortOrder /*order*/) { }

void MsgModel::PrependMsg(const PopMsg& msg)
{
    if (!m_pList)
        return;
    // The list changes strictly between the begin and end calls, which keeps the view's rows and
    // heights in step with it.
    beginInsertRows(QModelIndex(), 0, 0);
    m_pList->prepend(msg);
    endInsertRows();
    // The new row has not been through the filter yet, so an active keyword is applied again.
    if (!m_keyword.isEmpty())
        FilterRows(m_keyword);
}

// ---------------------------------------------------------------------------
// AlarmHistoryViewEx

AlarmHistoryViewEx::AlarmHistoryViewEx(QWidget* parent) : TableViewEx(parent)
{
    // Each press on a header hides the sort indicator again.
    connect(horizontalHeader(), &QHeaderView::sectionPressed, this, &AlarmHistoryViewEx::onHeaderClicked);
}

void AlarmHistoryViewEx::onHeaderClicked(int /*column*/)
{
    horizontalHeader()->setSortIndicatorShown(false);
}

// ---------------------------------------------------------------------------
// PopInfoList

PopInfoList::PopInfoList(QWidget* parent) : QWidget(parent), ui(new Ui::PopInfoList)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("FramePop"));
    // The model works directly on m_lstMsg and has no parent, so the destructor has to delete it.
    m_pModel = new MsgModel(ui->tableView, &m_lstMsg, nullptr);
    m_pModel->SetCheckColumn(false);
    ui->tableView->setModel(m_pModel);
    ui->tableView->setColumnWidth(0, 100);
    ui->tableView->setColumnWidth(1, 100);
    ui->tableView->setColumnWidth(2, 500);
    connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, &PopInfoList::OnShowMsg);
    // A notice's lines wrap at the width its column has on screen.
    connect(ui->tableView->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
        if (column != 2 || !ui->tableView->isVisible())
            return;
        for (int row = 0; row < m_lstMsg.size(); ++row)
            FitRow(row);
        m_unsizedRows = 0;
    });
}

void PopInfoList::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // New notices enter at the top, so the rows still to be sized are exactly the first
    // m_unsizedRows.
    for (int row = 0; row < m_unsizedRows && row < m_lstMsg.size(); ++row)
        FitRow(row);
    m_unsizedRows = 0;
}

// As high as the notice's text wrapped in its column, never lower than a one-line row.
void PopInfoList::FitRow(int row)
{
    QTableView* view = ui->tableView;
    // The column less a style margin plus one pixel on either side: 500 wide with a margin of 2
    // leaves 494. It is at least 1, so a collapsed column still gives a valid width.
    const int width = qMax(1, view->columnWidth(2) - 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1));
    const int text = WrappedHeight(view->fontMetrics(), width, m_lstMsg.at(row).strText);
    view->setRowHeight(row, qMax(view->verticalHeader()->defaultSectionSize(), text + 10));
}

PopInfoList::~PopInfoList()
{
    delete ui;
    // The view, a child widget, is destroyed later by the QWidget destructor; Qt views let go of a
    // model that is destroyed before them.
    delete m_pModel;
}

void PopInfoList::OnShowMsg(PopMsg& msg)
{
    // The notice becomes row 0, the one sized below.
    m_pModel->PrependMsg(msg);
    // Every line of a notice shows (a saved file's path on its own line). Hidden, the
    // columns have no width of their own yet: the row is sized when shown.
    if (ui->tableView->isVisible())
        FitRow(0);
    else
        ++m_unsizedRows;
}
