#include "view_config_pane.h"
#include "client_codes.h"

#include <algorithm>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>

#include "log_util.h"
#include "svc_devices.h"
#include "svc_manager.h"
#include "svc_patrol.h"
#include "ui_view_config_pane.h"
#include "wall_grid.h"
#include "wall_pane_status.h"

namespace {

// Drag payloads of the client's trees.
const int kDragTreeNode = 1002;
const int kDragCheckedChannels = 1004;
const int kNodeSequence = 0x4000;

}  // namespace

ViewConfigPane::ViewConfigPane(QWidget* parent) : QWidget(parent), ui(new Ui::ViewConfigPane)
{
    static const int registered = qRegisterMetaType<CViewRes>("CViewRes");
    Q_UNUSED(registered);
    ui->setupUi(this);
    m_paneIndex = 0;
    setAcceptDrops(true);
    m_selected = false;
    m_bound = false;
    ui->frame->SetLayoutType(0);
    ui->frame->SetDrawing(false);
    ui->label->setObjectName(QStringLiteral("label_textcolor"));
    ui->label->setMinimumSize(20, 20);
    setMinimumSize(20, 20);

    m_status = new WallPaneStatus(this);
    connect(m_status->CloseButton(), &QPushButton::clicked, this, &ViewConfigPane::OnClose);
    m_status->CloseButton()->show();
    m_status->hide();
    PlaceCloseBar();
    UpdateStyle();
}

ViewConfigPane::~ViewConfigPane()
{
    delete ui;
}

void ViewConfigPane::SetViewRes(const CViewRes& res)
{
    m_res = res;
    UpdateCaption();
    UpdateStyle();
}

void ViewConfigPane::SetSelected(bool selected)
{
    m_selected = selected;
    UpdateStyle();
}

void ViewConfigPane::UpdateCaption()
{
    m_caption.clear();
    m_bound = true;
    CServiceManager* svc = CServiceManager::GetInstance();
    if (m_res.nType != 0) {
        CPatrolBean patrol;
        if (svc->PatrolGetElement(m_res.nSeqId, patrol) == 0)
            m_caption = tr("Sequence: %1").arg(QString::fromStdString(patrol.strName));
    } else if (m_res.lChnId <= 0) {
        m_bound = false;
    } else if (!m_res.strDevCode.empty()) {
        CDeviceBean device;
        if (svc->DevGetElement(m_res.strDevCode, device) == 0)
            m_caption = tr("Live: %1").arg(QString::fromStdString(device.strName));
    } else {
        CChannelBean channel;
        if (svc->GetChnInfo(m_res.lChnId, channel) == 0)
            m_caption = tr("Live: %1").arg(QString::fromStdString(channel.strName));
    }
    ElideCaption();
    ui->label->setToolTip(m_caption);
}

void ViewConfigPane::UpdateStyle()
{
    const QString border = m_selected ? QStringLiteral("border: 2px solid #ff9933;")
                                      : QStringLiteral("border: 1px solid #000000;");
    const QString background = m_bound ? QStringLiteral("background-color: #1b2738;")
                                       : QStringLiteral("background-color: #18212e;");
    // Qt drops the rules it cached for an unpolished widget only when it is polished: a
    // pane restyled before it was first shown would keep its first look.
    ensurePolished();
    setStyleSheet(QStringLiteral("WallGrid{%1 %2}").arg(border, background));
}

void ViewConfigPane::ElideCaption()
{
    // The label's own metrics: the application font unless the style sheet gives another.
    const QFontMetrics metrics = ui->label->fontMetrics();
    // Room inside the frame's margins; the label keeps the width of its text so the spacers
    // beside it shrink first and the caption is never clipped.
    int room = width() - 10;
    if (ui->frame->layout()) {
        const QMargins outer = ui->frame->layout()->contentsMargins();
        const QMargins inner = ui->horizontalLayout->contentsMargins();
        room = std::min(room, width() - 2 * ui->frame->frameWidth() - outer.left() - outer.right()
                                  - inner.left() - inner.right());
    }
    const QString text = metrics.elidedText(m_caption, Qt::ElideMiddle, std::max(room, 0));
    ui->label->setText(text);
    ui->label->setMinimumWidth(std::max(20, std::min(metrics.horizontalAdvance(text), room)));
}

void ViewConfigPane::PlaceCloseBar()
{
    m_status->resize(16, 16);
    m_status->move(width() - 17, 1);
}

void ViewConfigPane::mousePressEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    emit sel_pane(this);
}

void ViewConfigPane::enterEvent(QEvent* event)
{
    if (m_bound) {
        m_status->show();
        m_status->raise();
    }
    QWidget::enterEvent(event);
}

void ViewConfigPane::leaveEvent(QEvent* event)
{
    m_status->hide();
    QWidget::leaveEvent(event);
}

void ViewConfigPane::moveEvent(QMoveEvent* event)
{
    PlaceCloseBar();
    QWidget::moveEvent(event);
}

void ViewConfigPane::resizeEvent(QResizeEvent* event)
{
    PlaceCloseBar();
    ElideCaption();
    QWidget::resizeEvent(event);
}

void ViewConfigPane::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* mime = event->mimeData();
    const int type = mime ? mime->property("type").toInt() : 0;
    const int nodeType = mime ? mime->property("lNodeType").toInt() : 0;
    if (type == kDragCheckedChannels || (type == kDragTreeNode && (nodeType == kNodeSequence || nodeType == TREE_NODE_CHN_VIDEO))) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    event->ignore();
}

void ViewConfigPane::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    if (!mime) {
        event->ignore();
        return;
    }
    const int type = mime->property("type").toInt();
    const int nodeType = mime->property("lNodeType").toInt();
    // Only the payloads accepted on drag enter: an "id" that is not the address of a
    // checked-channel list must never be read as one.
    if (type == kDragTreeNode && nodeType == kNodeSequence) {
        if (m_bound)
            emit del_res(m_res);
        m_res.nType = 1;
        m_res.nSeqId = mime->property("id").toLongLong();
        emit bind_res(this, m_res);
    } else if (type == kDragTreeNode && nodeType == TREE_NODE_CHN_VIDEO) {
        // The whole channel id: its low word is the device, not the channel.
        const CHN_ID chn = mime->property("id").toLongLong();
        CDeviceBean device;
        if (CServiceManager::GetInstance()->DevGetElement(chn, device) != 0) {
            UI_LOG(4, "Get DeviceBean fail.");
            event->ignore();
            return;
        }
        if (m_bound)
            emit del_res(m_res);
        m_res.nType = 0;
        m_res.lChnId = chn;
        m_res.nStream = kStreamAuto;
        m_res.nPreset = 0;
        m_res.strDevCode = device.strCode;
        emit bind_res(this, m_res);
    } else if (type == kDragCheckedChannels) {
        // The dragging tree's list lives until its drag returns, which is after this
        // drop; it is read here and a copy handed on.
        const auto* list = reinterpret_cast<const QList<qlonglong>*>(
            static_cast<quintptr>(mime->property("id").toULongLong()));
        if (!list) {
            event->ignore();
            return;
        }
        QList<CHN_ID> chns = *list;
        emit batch_add(chns, kStreamAuto, m_paneIndex);
    } else {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    m_selected = true;
    m_bound = true;
    UpdateStyle();
    UpdateCaption();
}

void ViewConfigPane::OnClose()
{
    emit del_res(m_res);
    m_selected = true;
    m_res.nType = 0;
    m_res.lChnId = 0;
    m_res.strDevCode.clear();
    UpdateCaption();
    UpdateStyle();
    m_status->hide();
    emit bind_res(this, m_res);
}
