/*
 * One grid cell that binds a decoder output to a screen. A dropped tree node leads to SetBinding,
 * which checks resolution and channel state through the parent WallWnd, then updates the id, text
 * and look and reports the change. The close button unbinds the same way, or asks for the splice
 * to be undone first. Dragging from cell to cell is only reported, as a start position on press
 * and an end position on drop. Service events are copied and queued, so that text and style are
 * refreshed on the cell's own thread.
 */
#include "wall_cfg_pane.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>

#include "client_codes.h"
#include "log_util.h"
#include "pop_info.h"
#include "svc_devices.h"
#include "svc_events.h"
#include "tree_item_bean.h"
#include "ui_wall_cfg_pane.h"
#include "video_play.h"
#include "wall_pane_status.h"
#include "wall_wnd.h"

namespace {

const int kCfgPaneMinSize = 24;
const int kCfgStatusSize = 16;
// Means that no resolution has been chosen yet, for the cell as well as for the wall's nOutFormat.
const int kCfgNoFormat = 27;

bool IsOnlineOutput(int status)
{
    return status == 0 || status == 2014 || status == 5095;
}

} // namespace

WallCfgPane::WallCfgPane(int row, int column, QWidget* parent) : QWidget(parent), ui(new Ui::WallCfgPane)
{
    ui->setupUi(this);
    setAcceptDrops(true);
    ui->label->setObjectName(QStringLiteral("label_textcolor"));
    m_nRow = row;
    m_nCol = column;
    m_pStatus = new WallPaneStatus(this);
    m_pStatus->SetButtons(true, false, false);
    m_pStatus->resize(kCfgStatusSize, kCfgStatusSize);
    m_pStatus->hide();
    PlaceStatus();
    connect(m_pStatus->CloseButton(), &QPushButton::clicked, this, &WallCfgPane::OnClose);
    UpdateStyle();
    setMinimumSize(kCfgPaneMinSize, kCfgPaneMinSize);
    m_nResolution = kCfgNoFormat;
    connect(this, &WallCfgPane::report_event, this, &WallCfgPane::OnReportEvent, Qt::QueuedConnection);
    // Attached last, when the status widget and the queued connection are ready for the first
    // event.
    Svc()->AttachServiceEvent(this, SvcEvent::Decoders::kGroup);
}

WallCfgPane::~WallCfgPane()
{
    // Detached before the pending copies are deleted, so that Update adds no further ones.
    Svc()->DetachServiceEvent(this, SvcEvent::Decoders::kGroup);
    delete ui;
    // Copies still queued die with the cell: a rebuilt grid never reads them.
    qDeleteAll(m_pendingEvents);
}

// Binds or unbinds one output. A refused request returns early, keeping the old channel and
// sending no bind_status_changed. m_lChnId is -1 while nothing is bound.
void WallCfgPane::SetBinding(bool bBind, CHN_ID lChnId)
{
    if (bBind) {
        WallWnd* pWnd = qobject_cast<WallWnd*>(parentWidget());
        if (!pWnd) {
            UI_LOG(4, "pWnd is null");
            return;
        }
        // The wall's format is read when the cell holds none; if the wall has none either, the
        // user is asked to choose and the binding is dropped.
        if (m_nResolution == kCfgNoFormat) {
            m_nResolution = pWnd->GetWallInfo().nOutFormat;
            if (m_nResolution == kCfgNoFormat) {
                PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select resolution.")));
                return;
            }
        }
        qint32 status = 0;
        // status comes back through the reference; 1 means that the output is already taken, so
        // one output does not end up on two screens.
        pWnd->GetChannelStatus(lChnId, status);
        if (status == 1) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("This channel has been bound to a screen.")));
            return;
        }
        m_lChnId = lChnId;
    } else {
        // An unbind request for a channel this cell does not hold is ignored.
        if (m_lChnId != lChnId)
            return;
        m_lChnId = -1;
    }
    // Reset after a successful change, so the next binding reads the wall's format again.
    m_nResolution = kCfgNoFormat;
    m_bBound = bBind;
    // Comes after m_lChnId is set, because GetDisplayText builds the text from that id.
    m_strText = GetDisplayText();
    UpdateStyle();
    emit bind_status_changed();
}

QString WallCfgPane::GetDisplayText()
{
    if (m_lChnId == -1)
        return tr("Not Bound");
    CChannelBean chn;
    chn.nKind = CHN_TYPE_DECODER_OUT;
    // A failed query gives an empty text, and an offline output hides both its name and those of
    // the spliced cells.
    if (Svc()->GetChnInfo(m_lChnId, chn) != 0)
        return QString();
    if (!IsOnlineOutput(chn.nStatus))
        return tr("Channel Offline");
    CDeviceBean dev;
    Svc()->DevGetElement(chn.lDevId, dev);
    QString text
        = QStringLiteral("%1:%2").arg(QString::fromStdString(dev.strName), QString::fromStdString(chn.strName));
    // Each member adds its own full text, as in "DecA:Out1+DecA:Out2". As this calls itself, a
    // cell must not be in its own list, directly or through a member.
    for (WallCfgPane* member : m_lstSpliced)
        text += QStringLiteral("+") + member->GetDisplayText();
    return text;
}

void WallCfgPane::UpdateStyle()
{
    const QString border
        = m_bSelected ? QStringLiteral("border: 2px solid #ff9933;") : QStringLiteral("border: 1px solid #000000;");
    const QString back
        = m_bBound ? QStringLiteral("background-color: #1b2738;") : QStringLiteral("background-color: #18212e;");
    ui->frame->setStyleSheet(QStringLiteral("WallGrid{%1 %2}").arg(border, back));
    if (QWidget* alarming = m_pStatus->findChild<QLabel*>(QStringLiteral("labelAlarming")))
        alarming->hide();
    if (QWidget* alarm = m_pStatus->findChild<QPushButton*>(QStringLiteral("AlarmChannel")))
        alarm->hide();
    ui->label->setText(m_strText);
    ui->label->setToolTip(m_strText);
}

void WallCfgPane::HideCloseButton()
{
    m_pStatus->CloseButton()->hide();
}

void WallCfgPane::Update(CEventBean* event)
{
    if (!event || event->nType != SvcEvent::Decoders::kOutputsChanged)
        return;
    // The slot runs after this call has returned, so it gets a copy of its own. The copy enters
    // the set before the signal goes out, and the lock is released by then.
    auto* copy = new CEventBean(*event);
    {
        QMutexLocker lock(&m_pendingMutex);
        m_pendingEvents.insert(copy);
    }
    emit report_event(copy);
}

void WallCfgPane::OnReportEvent(CEventBean* event)
{
    {
        // Taken out of the set before the delete below, so the destructor cannot free the same
        // copy twice.
        QMutexLocker lock(&m_pendingMutex);
        m_pendingEvents.remove(event);
    }
    if (event && event->nType == SvcEvent::Decoders::kOutputsChanged) {
        m_strText = GetDisplayText();
        UpdateStyle();
    }
    delete event;
}

void WallCfgPane::OnClose()
{
    // A spliced cell keeps its binding here and only asks for the splice to be undone.
    if (!m_lstSpliced.isEmpty()) {
        emit unsplice_window(this);
        return;
    }
    m_bSelected = true;
    UpdateStyle();
    m_pStatus->hide();
    emit pane_selected(this, false);
    SetBinding(false, m_lChnId);
}

void WallCfgPane::mousePressEvent(QMouseEvent* event)
{
    m_bSelected = true;
    UpdateStyle();
    // Without a bound output no start position is sent.
    if (m_bBound)
        emit sig_startpos(m_nRow, m_nCol);
    // The modifiers must be exactly Ctrl: Ctrl with Shift counts as a single selection.
    const bool multi = event->button() == Qt::LeftButton && event->modifiers() == Qt::ControlModifier;
    // Kept by the cell: moves with the button held, which the cell does not handle,
    // travel on to the grid, which starts its drag.
    emit pane_selected(this, multi);
}

void WallCfgPane::enterEvent(QEvent* event)
{
    if (m_bBound)
        m_pStatus->show();
    QWidget::enterEvent(event);
}

void WallCfgPane::leaveEvent(QEvent* event)
{
    m_pStatus->hide();
    QWidget::leaveEvent(event);
}

void WallCfgPane::moveEvent(QMoveEvent* event)
{
    PlaceStatus();
    QWidget::moveEvent(event);
}

void WallCfgPane::resizeEvent(QResizeEvent* event)
{
    PlaceStatus();
    QWidget::resizeEvent(event);
}

void WallCfgPane::PlaceStatus()
{
    // The status widget is 16 wide, so 17 leaves one pixel at the right edge: in a cell 24 wide it
    // starts at 7 and covers 7 to 22.
    m_pStatus->move(width() - 17, 1);
    m_pStatus->raise();
}

void WallCfgPane::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* mime = event->mimeData();
    // A drag without this property reads as 0. Apart from pane drags, only tree nodes that are
    // decoder outputs are accepted.
    const int type = mime ? mime->property("type").toInt() : 0;
    if ((type == VideoPlay::kDragTreeNode && mime->property("lNodeType").toInt() == TREE_NODE_CHN_DECODER)
        || type == VideoPlay::kDragPane) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    event->ignore();
}

void WallCfgPane::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    if (!mime)
        return;
    // The cell changes nothing for a pane drag; it reports where the drag ended, to match the
    // sig_startpos sent on the press.
    if (mime->property("type").toInt() == VideoPlay::kDragPane) {
        emit sig_endpos(m_nRow, m_nCol);
        return;
    }
    m_bSelected = true;
    UpdateStyle();
    if (mime->property("lNodeType").toInt() == TREE_NODE_CHN_DECODER) {
        // The binding may be refused, but the cell stays selected and pane_selected is sent either
        // way.
        SetBinding(true, mime->property("id").toLongLong());
        emit pane_selected(this, false);
    }
}
