/*
 * Takes linked-video alarms from the library thread to the GUI thread and plays the channels of
 * the alarm in view. Update copies an event and queues it, OnReportEvent hands it to AddAlarm, and
 * a delayed OnRefresh updates the table and calls PlayLinkList. A one-second timer then counts
 * ticks and closes panes as their play times end. The two table models are given pointers to
 * m_alarms and m_chnList, so these lists must outlive them. The mutex guards the set of queued
 * copies, which both threads change.
 */
#include "alarm_view_widget.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMutexLocker>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "alarm_link_dev_model_ex.h"
#include "alarm_src_dev_model_ex.h"
#include "live_video_manager.h"
#include "play_ctrl_layout.h"
#include "pop_info.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "ui_alarm_view_widget.h"
#include "widget_title.h"

namespace {

const int kRefreshDelayMs = 1000;
const int kPlayTickMs = 1000;
const int kMaxLinkedPanes = 64;
const int kRightEmap = 3;
const int kRightEmapEdit = 4;

} // namespace

AlarmViewWidget::AlarmViewWidget(int screen, QWidget* parent)
    : QWidget(parent), ui(new Ui::AlarmViewWidget), m_nScreen(screen)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("WidgetBK"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    ui->titleWidget->SetTitle(tr("Alarm-triggered View"));
    ui->titleWidget->SetAlarmVisible(true);
    ui->ckLock->SetText(tr("Lock Layout"));
    ui->ckRefresh->SetText(tr("Lock Current Live View"));
    connect(ui->titleWidget, &WidgetTitle::maxWdtSig, this, &AlarmViewWidget::OnMaximize);
    connect(ui->titleWidget, &WidgetTitle::closeWdtSig, this, &QWidget::close);

    m_pLayout = new PlayCtrlLayout(this);
    m_pLayout->hide();
    m_pSrcModel = new AlarmSrcDevModelEx(ui->srcDevTable, &m_alarms);
    ui->srcDevTable->setModel(m_pSrcModel);
    ui->srcDevTable->setColumnWidth(0, 150);
    ui->srcDevTable->setColumnWidth(1, 90);
    ui->srcDevTable->setColumnWidth(2, 150);
    m_pLinkModel = new AlarmLinkDevModelEx(ui->destDevTable, &m_chnList);
    ui->destDevTable->setModel(m_pLinkModel);
    ui->destDevTable->setColumnWidth(0, 100);

    m_pPlayTimer = new QTimer(this);
    // The grid's panes are made when the window first shows or plays (see Grid).
    connect(ui->oVideoPlay, &VideoManager::sig_full_screen, this, &AlarmViewWidget::OnFullScreen);
    // Update emits from the library thread; the queued connection makes OnReportEvent run later in
    // this window's thread, where widgets may be touched.
    connect(this, &AlarmViewWidget::report_event, this, &AlarmViewWidget::OnReportEvent, Qt::QueuedConnection);
    connect(m_pLayout, &PlayCtrlLayout::OnClickLayout, ui->oVideoPlay, &VideoManager::ChooseLayout);
    connect(ui->ckLock, &CustomCheck::toggled, this, &AlarmViewWidget::OnLockWindow);
    connect(ui->ckRefresh, &CustomCheck::toggled, this, &AlarmViewWidget::OnAutoRefreshWindow);
    connect(m_pPlayTimer, &QTimer::timeout, this, &AlarmViewWidget::OnTimeout);
    connect(ui->srcDevTable, &QAbstractItemView::clicked, this, &AlarmViewWidget::RefreshWindow);
    CServiceManager::GetInstance()->AttachServiceEvent(this, SvcEvent::AlarmView::kGroup);
}

AlarmViewWidget::~AlarmViewWidget()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, SvcEvent::AlarmView::kGroup);
    // No Update runs any more; copies still queued to this window die with it.
    for (CEventBean* event : qAsConst(m_pendingEvents))
        FreeEventCopy(event);
    m_pendingEvents.clear();
    // The views let go of the models before these are deleted: the table widgets themselves live
    // on until the QWidget base is destroyed.
    ui->srcDevTable->setModel(nullptr);
    ui->destDevTable->setModel(nullptr);
    delete m_pSrcModel;
    delete m_pLinkModel;
    delete m_pLayout;
    delete ui;
}

LiveVideoManager* AlarmViewWidget::GetGrid()
{
    return Grid();
}

LiveVideoManager* AlarmViewWidget::Grid()
{
    if (!m_gridReady) {
        m_gridReady = true;
        ui->oVideoPlay->InitScreen(m_nScreen, true, 0);
        ui->oVideoPlay->SetSelPane(0);
    }
    return ui->oVideoPlay;
}

void AlarmViewWidget::showEvent(QShowEvent* event)
{
    Grid();
    QWidget::showEvent(event);
}

// ---- library events -------------------------------------------------------------------

void AlarmViewWidget::Update(CEventBean& event)
{
    if (event.nType != SvcEvent::AlarmView::kLinkLive)
        return;
    // The copied bean still holds the sender's pointers in w1 and w2; both are replaced below by
    // copies of what they point to. A null w1 gives a default alarm, a null w2 an empty list.
    auto* copy = new CEventBean(event);
    emit show_alarm_view();
    auto* links = new std::list<CLinkLiveBean>();
    if (const auto* source = reinterpret_cast<const std::list<CLinkLiveBean>*>(event.w2))
        *links = *source;
    auto* alarm = event.w1 ? new CAlarmBean(*reinterpret_cast<const CAlarmBean*>(event.w1)) : new CAlarmBean();
    copy->w1 = static_cast<long long>(reinterpret_cast<quintptr>(alarm));
    copy->w2 = static_cast<long long>(reinterpret_cast<quintptr>(links));
    {
        // Recorded before the emit: the GUI thread may handle the event at once, and its remove
        // must find the entry, or a freed pointer would stay in the set for the destructor to free
        // again.
        QMutexLocker lock(&m_pendingMutex);
        m_pendingEvents.insert(copy);
    }
    emit report_event(copy);
}

void AlarmViewWidget::OnReportEvent(CEventBean* pEvent)
{
    {
        QMutexLocker lock(&m_pendingMutex);
        m_pendingEvents.remove(pEvent);
    }
    if (pEvent->nType == SvcEvent::AlarmView::kLinkLive)
        AddAlarm(*reinterpret_cast<CAlarmBean*>(pEvent->w1), *reinterpret_cast<std::list<CLinkLiveBean>*>(pEvent->w2));
    FreeEventCopy(pEvent);
}

void AlarmViewWidget::FreeEventCopy(CEventBean* event)
{
    // w1 and w2 are cast back to the types Update allocated; deleting the bean alone would leak
    // both.
    if (event->nType == SvcEvent::AlarmView::kLinkLive) {
        delete reinterpret_cast<std::list<CLinkLiveBean>*>(event->w2);
        delete reinterpret_cast<CAlarmBean*>(event->w1);
    }
    delete event;
}

// ---- alarms and refresh ---------------------------------------------------------------

void AlarmViewWidget::AddAlarm(const CAlarmBean& alarm, const std::list<CLinkLiveBean>& links)
{
    if (m_linkMap.contains(alarm.lAlarmId))
        return;
    m_linkMap.insert(alarm.lAlarmId, links);
    m_alarms.prepend(alarm);
    // Newest first, so the last entry is the oldest: the 301st alarm pushes out the first, whose
    // links leave the map with it.
    if (m_alarms.size() > kMaxAlarms)
        m_linkMap.remove(m_alarms.takeLast().lAlarmId);
    if (m_bAutoFollow)
        m_curAlarm = alarm;
    if (m_bShowLinkView)
        ScheduleRefresh(m_bAutoFollow);
}

void AlarmViewWidget::ScheduleRefresh(bool changed)
{
    // Later alarms do not restart the timer: with arrivals at 0, 300 and 900 ms one refresh runs
    // at about 1000 ms, so a steady stream cannot put it off. A later call with false does not
    // cancel an earlier true.
    if (!m_bRefreshPending) {
        QTimer::singleShot(kRefreshDelayMs, this, &AlarmViewWidget::OnRefresh);
        m_bRefreshPending = true;
    }
    if (changed)
        m_bRefreshNeeded = true;
}

void AlarmViewWidget::OnRefresh()
{
    m_bRefreshPending = false;
    m_pSrcModel->RefreshModel();
    if (m_curAlarm.lAlarmId < 1)
        return;
    // The alarm in view may have dropped off the full list while the view was locked. Then no row
    // is selected, and as its links are gone too, PlayLinkList would leave the grid as it is.
    const int row = m_alarms.indexOf(m_curAlarm);
    if (row >= 0)
        ui->srcDevTable->selectRow(row);
    else
        ui->srcDevTable->clearSelection();
    if (m_bRefreshNeeded) {
        PlayLinkList(m_linkMap.value(m_curAlarm.lAlarmId));
        m_bRefreshNeeded = false;
    }
}

void AlarmViewWidget::PlayLinkList(const std::list<CLinkLiveBean>& links)
{
    if (links.empty())
        return;
    m_playTimes.clear();
    m_pPlayTimer->stop();
    m_nLongest = -1;
    QList<CHN_ID> channels;
    // Entry i of m_playTimes belongs to pane i, so both lists are filled together and stop at the
    // same limit of 64.
    for (const CLinkLiveBean& link : links) {
        if (channels.size() >= kMaxLinkedPanes)
            break;
        channels.append(link.lChnId);
        m_playTimes.append(link.nPlayTime);
        m_nLongest = qMax(m_nLongest, link.nPlayTime);
    }
    if (!m_bLockLayout)
        Grid()->SetPaneLayoutByCount(channels.size());
    m_nTick = 0;
    m_chnList = channels;
    m_pLinkModel->RefreshModel();
    Grid()->PlayChannelList(m_chnList);
    m_pPlayTimer->start(kPlayTickMs);
}

QList<int> AlarmViewWidget::GetExpiredPanes(int tick) const
{
    QList<int> panes;
    for (int i = 0; i < m_playTimes.size(); ++i)
        if (m_playTimes.at(i) == tick)
            panes.append(i);
    return panes;
}

void AlarmViewWidget::OnTimeout()
{
    // Ticks are not counted while the view is locked, so panes stay open even if a row click has
    // started the timer.
    if (!m_bAutoFollow)
        return;
    // Ticks count from 1. With play times 10, 30 and 10, tick 10 closes panes 0 and 2, tick 30
    // closes pane 1, and as 30 is the longest time the timer stops. A time of 0 or less matches no
    // tick, so its pane is left open.
    ++m_nTick;
    for (int pane : GetExpiredPanes(m_nTick))
        Grid()->ClosePane(pane);
    if (m_nLongest == m_nTick) {
        m_nTick = 0;
        m_pPlayTimer->stop();
    }
}

void AlarmViewWidget::RefreshWindow(const QModelIndex& index)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_alarms.size())
        return;
    m_curAlarm = m_alarms.at(index.row());
    // A click plays the row's links without the one-second delay, even while the view is locked or
    // when the row is already the alarm in view.
    m_bRefreshNeeded = true;
    OnRefresh();
}

// ---- the bar's controls ---------------------------------------------------------------

void AlarmViewWidget::OnAutoRefreshWindow(bool bNotAuto)
{
    // m_nTick is kept across a lock: with a lock at tick 4, a pane with play time 10 closes six
    // ticks after unlocking, unless another alarm is played in between.
    m_bAutoFollow = !bNotAuto;
    if (!bNotAuto)
        m_pPlayTimer->start(kPlayTickMs);
    else if (m_pPlayTimer->isActive())
        m_pPlayTimer->stop();
}

void AlarmViewWidget::OnLockWindow(bool bLock)
{
    m_bLockLayout = bLock;
}

void AlarmViewWidget::on_btnLayout_clicked()
{
    m_pLayout->ToggleAbove(ui->btnLayout);
}

void AlarmViewWidget::on_btnGotoRecord_clicked()
{
    close();
    emit show_alarm_record();
}

void AlarmViewWidget::on_btnGotoMap_clicked()
{
    if (m_curAlarm.lAlarmId < 1)
        return;
    if (!CServiceManager::GetInstance()->IsDeviceAlarm(m_curAlarm.nType, m_curAlarm.lSrcId))
        emit locate_chn_on_map(m_curAlarm.lSrcId);
    else
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Cannot locate device on map.")));
}

// ---- window states --------------------------------------------------------------------

void AlarmViewWidget::SaveNormalGeometry()
{
    // Size and position are kept apart: a 1160 by 680 window at (200, 100) gives the rectangle (0,
    // 0, 1160, 680) and the point (200, 100). Restoring therefore takes setGeometry and then move.
    m_savedGeometry = QRect(QPoint(0, 0), size());
    m_savedPos = pos();
}

void AlarmViewWidget::OnMaximize()
{
    if (m_bMaximised) {
        showNormal();
        m_bMaximised = false;
        setGeometry(m_savedGeometry);
        move(m_savedPos);
        ui->titleWidget->GetMaxButton()->setChecked(false);
    } else {
        SaveNormalGeometry();
        // Geometry first: setting it on a maximised window would leave that state.
        if (QScreen* s = screen())
            setGeometry(s->availableGeometry());
        showMaximized();
        m_bMaximised = true;
        ui->titleWidget->GetMaxButton()->setChecked(true);
    }
}

void AlarmViewWidget::on_btnFullScreen_clicked()
{
    OnFullScreen();
}

void AlarmViewWidget::OnFullScreen()
{
    if (m_bFullScreen) {
        ui->btnFullScreen->setChecked(false);
        ui->btnFullScreen->setToolTip(tr("Full Screen"));
        m_bFullScreen = false;
        // Full screen leaves m_bMaximised alone, so it tells which state to go back to.
        if (m_bMaximised) {
            if (QScreen* s = screen())
                setGeometry(s->availableGeometry());
            showMaximized();
        } else {
            showNormal();
            setGeometry(m_savedGeometry);
            move(m_savedPos);
        }
        ui->splitter->setSizes({1, 1});
        Grid()->SetFullScreen(false);
        ui->titleWidget->show();
        return;
    }
    // A maximised window already has its normal geometry saved; saving here would replace that
    // with the maximised size.
    if (!m_bMaximised)
        SaveNormalGeometry();
    // Set in code because Escape and the grid's signal also switch the mode, without a click on
    // the button.
    ui->btnFullScreen->setChecked(true);
    ui->btnFullScreen->setToolTip(tr("Exit Full Screen"));
    m_bFullScreen = true;
    ui->splitter->setSizes({0, 1});
    ui->titleWidget->hide();
    if (QScreen* s = screen())
        setGeometry(s->geometry());
    showFullScreen();
    Grid()->SetFullScreen(true);
}

void AlarmViewWidget::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_bFullScreen)
        OnFullScreen();
    event->accept();
}

// ---- after each login -----------------------------------------------------------------

void AlarmViewWidget::Reset()
{
    m_playTimes.clear();
    m_pPlayTimer->stop();
    // Goes past Grid(), which would make the panes of a window that has not shown or played yet.
    if (m_gridReady)
        ui->oVideoPlay->OnCloseAllInThread();
    m_alarms.clear();
    // An id below 1 means no alarm in view: OnRefresh then stops after the table, and
    // on_btnGotoMap_clicked does nothing.
    m_curAlarm.lAlarmId = -1;
    m_chnList.clear();
    m_linkMap.clear();
    m_bRefreshPending = false;
    m_pSrcModel->RefreshModel();
    m_pLinkModel->RefreshModel();
    ui->ckLock->SetChecked(false);
    ui->ckRefresh->SetChecked(false);
    CServiceManager* svc = CServiceManager::GetInstance();
    ui->btnGotoMap->setVisible(
        svc->SessionQueryUserPermission(kRightEmap) != 0 || svc->SessionQueryUserPermission(kRightEmapEdit) != 0);
}
