#include "wall_screen.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "alarm_pz_wall_ini.h"
#include "client_codes.h"
#include "log_util.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "svc_events.h"
#include "svc_patrol.h"
#include "ui_wall_screen.h"
#include "ui_wall_screen_status.h"
#include "wall_pane.h"
#include "wall_screen_layouts.h"
#include "wall_types.h"

namespace {

// A move or resize shorter than this on every side is no change.
const int kScreenMoveThreshold = 100;
// Grid rows and columns that get a stretch.
const int kScreenGridLines = 8;

} // namespace

WallScreen::WallScreen(int* pMaxX, int* pMaxY, WALL_ID lWallId, CVideoWallSceneWndBean& oWndInfo, CKVJCapability* pCap,
    int nWallType, int nMode, QWidget* parent)
    : WallPaneBase(pMaxX, pMaxY, parent),
      ui(new Ui::WallScreen),
      m_nMode(nMode),
      m_lWallId(lWallId),
      m_pCap(pCap),
      m_nWallType(nWallType)
{
    ui->setupUi(this);
    m_oWndInfo = oWndInfo;
    RefreshStatusBar();

    connect(this, &WallScreen::report_event, this, &WallScreen::OnReportEvent, Qt::QueuedConnection);
    connect(ui->oTitle->ui->btnClose, &QPushButton::clicked, this, &WallScreen::OnClose);
    connect(ui->oTitle->ui->btnEdit, &QPushButton::clicked, this, &WallScreen::OnEdit);
    ui->frame->setObjectName(QStringLiteral("WallScreenFrame"));
    ui->oTitle->hide();

    if (m_nWallType != VIDEO_WALL_DC) {
        m_pLabelWndNo = new QLabel(this);
        m_pLabelWndNo->setObjectName(QStringLiteral("labelWndNo"));
        m_pLabelWndNo->move(0, 0);
        RefreshWndNo();
        m_pBtnAlarm = new QPushButton(this);
        m_pBtnAlarm->setObjectName(QStringLiteral("AlarmChannel"));
        m_pBtnAlarm->hide();
    }

    CheckAlarmWnd();
    SetPaneLayout(m_oWndInfo.nLayout);

    setMouseTracking(true);
    ui->frame->setMouseTracking(true);
    m_pActBottom = new QAction(tr("Bottom"), nullptr);
    m_pActLock = new QAction(tr("Lock"), nullptr);
    m_pActLock->setCheckable(true);
    m_pActFull = new QAction(tr("Full"), nullptr);
    m_pActFull->setCheckable(true);
    connect(m_pActBottom, &QAction::triggered, this, &WallScreen::OnSetBottom);
    connect(m_pActLock, &QAction::triggered, this, &WallScreen::OnSetLock);
    connect(m_pActFull, &QAction::triggered, this, &WallScreen::MaxScreen);
    connect(this, &WallPaneBase::pane_moved, this, &WallScreen::OnScreenMoved);

    Svc()->AttachServiceEvent(this, m_nEventGroup);
}

WallScreen::~WallScreen()
{
    // No notification may reach a window that is going.
    Svc()->DetachServiceEvent(this, m_nEventGroup);
    m_pSelPane = nullptr;
    qDeleteAll(m_lstPane);
    m_lstPane.clear();
    delete m_pLabelWndNo;
    delete m_pActBottom;
    delete m_pActLock;
    delete m_pActFull;
    delete ui;
    QMutexLocker lock(&m_pendingMutex);
    qDeleteAll(m_pendingEvents);
    m_pendingEvents.clear();
}

void WallScreen::Update(CEventBean* pEvent)
{
    if (!pEvent || pEvent->nType != SvcEvent::Walls::kAlarmLinkEnd)
        return;
    auto* copy = new CEventBean(*pEvent);
    {
        QMutexLocker lock(&m_pendingMutex);
        m_pendingEvents.insert(copy);
    }
    emit report_event(copy);
}

void WallScreen::OnReportEvent(CEventBean* pEvent)
{
    {
        QMutexLocker lock(&m_pendingMutex);
        m_pendingEvents.remove(pEvent);
    }
    // Copies of the window in the picker and the alarm-linkage configuration keep out.
    if (pEvent->nType == SvcEvent::Walls::kAlarmLinkEnd && m_nMode == WALL_SCENE_MODE_OPERATE)
        RecoverAlarmWnd();
    delete pEvent;
}

// ---------------------------------------------------------------- sub-windows

void WallScreen::ConnectPane(WallPane* pPane)
{
    connect(pPane, &WallPane::pane_selected, this, &WallScreen::onPaneSelected);
    connect(pPane, &WallPane::show_ptz, this, &WallScreen::OnShowPtz);
    connect(pPane, &WallPane::sel_chn, this, &WallScreen::sel_chn);
    connect(pPane, &WallPane::start_preview, this, &WallScreen::start_preview);
    connect(pPane, &WallPane::pane_double_click, this, &WallScreen::OnPaneDoubleClicked);
    connect(pPane, &WallPane::finish_playback, this, &WallScreen::finish_playback);
    connect(pPane, &WallPane::refresh_play_time, this, &WallScreen::refresh_play_time);
    connect(pPane, &WallPane::batch_play, this, &WallScreen::OnBatchPlay);
    connect(pPane, &WallPane::recover_play, this, &WallScreen::OnRecoverPlay);
    connect(pPane, &WallPane::screen_contextmenuevent, this, &WallScreen::OnContextMenu);
}

void WallScreen::SetPaneLayout(int nLayout)
{
    QGridLayout* grid = ui->gridLayout;
    while (QLayoutItem* item = grid->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->hide();
        delete item;
    }

    const int count = CCommonUtil::GetWndCountByViewLayout(nLayout);
    while (m_lstPane.size() < count) {
        auto* pane = new WallPane(m_lWallId, m_oWndInfo.nWndId, m_nMode, this);
        pane->hide();
        pane->SetEventsBlocked(m_bEventsBlocked);
        ConnectPane(pane);
        m_lstPane.append(pane);
    }
    while (m_lstPane.size() > count) {
        WallPane* pane = m_lstPane.takeLast();
        if (pane == m_pSelPane) {
            emit ScreenSelected(this, false);
            m_pSelPane = nullptr;
        }
        delete pane;
    }

    WallArrangement arr;
    if (m_oWndInfo.nLayout != VIDEO_LAYOUT_0 && IsMaximised() && m_pSelPane) {
        arr.places = {WallPanePlace()};
        grid->addWidget(m_pSelPane, 0, 0);
    } else {
        const int layout = IsSeqDisplay() ? VIDEO_LAYOUT_0 : nLayout;
        if (!GetWallArrangement(layout, arr)) {
            UI_LOG(3, QString("Invalid layout [%1]").arg(layout));
            GetWallArrangement(VIDEO_LAYOUT_0, arr);
        }
        for (int i = 0; i < arr.places.size() && i < m_lstPane.size(); ++i) {
            const WallPanePlace& p = arr.places[i];
            grid->addWidget(m_lstPane[i], p.row, p.col, p.rowSpan, p.colSpan);
        }
    }
    for (int m = 0; m < kScreenGridLines; ++m) {
        grid->setColumnStretch(m, m < arr.cols ? 1 : 0);
        grid->setRowStretch(m, m < arr.rows ? 1 : 0);
    }

    for (int m = 0; m < m_lstPane.size(); ++m) {
        auto it = m_oWndInfo.mapSub.find(m);
        CVideoWallSceneSubWndInfo sub;
        if (it != m_oWndInfo.mapSub.end()) {
            sub = it->second;
        } else {
            sub.nSubId = m;
        }
        m_lstPane[m]->SetSubWndInfo(sub);
    }
    for (int i = 0; i < grid->count(); ++i) {
        if (QWidget* w = grid->itemAt(i)->widget())
            w->show();
    }
}

void WallScreen::RebuildPanes()
{
    SetPaneLayout(m_oWndInfo.nLayout);
}

void WallScreen::SetWndInfo(const CVideoWallSceneWndBean& oWndInfo)
{
    if (oWndInfo == m_oWndInfo)
        return;
    const int locked = m_oWndInfo.nLocked;
    const int max = m_oWndInfo.nMax;
    m_oWndInfo = oWndInfo;
    m_oWndInfo.nLocked = locked;
    m_oWndInfo.nMax = max;
    RefreshWndNo();
    SetPaneLayout(m_oWndInfo.nLayout);
    emit ScreenSelected(this, false);
}

CVideoWallSceneWndBean& WallScreen::CollectWndInfo()
{
    m_oWndInfo.mapSub.clear();
    for (WallPane* pane : qAsConst(m_lstPane)) {
        const CVideoWallSceneSubWndInfo& sub = pane->GetSubWndInfo();
        m_oWndInfo.mapSub.insert({sub.nSubId, sub});
    }
    return m_oWndInfo;
}

void WallScreen::SetSubWnd(const CVideoWallSceneSubWndInfo& oSub, int nResult)
{
    if (oSub.nSubId < 0 || oSub.nSubId >= m_lstPane.size()) {
        UI_LOG(3, QString("Invalid sub wnd [%1]").arg(oSub.nSubId));
        return;
    }
    WallPane* pane = m_lstPane[oSub.nSubId];
    pane->SetSubWndInfo(oSub);
    pane->SetStatusCode(nResult);
}

void WallScreen::SetArea(QRect area, bool bStore)
{
    if (bStore) {
        m_oWndInfo.nLeft = area.left();
        m_oWndInfo.nTop = area.top();
        m_oWndInfo.nRight = area.right();
        m_oWndInfo.nBottom = area.bottom();
    }
    WallPaneBase::SetArea(area);
}

void WallScreen::SetSelected(bool bSelected)
{
    if (bSelected) {
        if (!m_lstPane.isEmpty() && !m_pSelPane) {
            m_pSelPane = m_lstPane.first();
            m_pSelPane->SetSelected(true);
        }
        ui->oTitle->show();
        return;
    }
    if (m_pSelPane)
        m_pSelPane->SetSelected(false);
    m_pSelPane = nullptr;
    ui->oTitle->hide();
}

// ---------------------------------------------------------------- layout, lock, maximise

bool WallScreen::WndMovable() const
{
    return m_pCap && m_pCap->nRoaming != 0;
}

bool WallScreen::IsFixedWnd() const
{
    return IsMaximised() || IsLocked() || !WndMovable();
}

void WallScreen::SetLayout(int nLayout)
{
    EndMaximise();
    // The single alarm sub-window keeps the window.
    if (m_bAlarmLinkOn && m_oWndInfo.nLayout == VIDEO_LAYOUT_0)
        return;
    if (m_nMode == WALL_SCENE_MODE_ALARM_CFG) {
        CVideoWallSceneWndBean wnd = m_oWndInfo;
        wnd.nLayout = nLayout;
        wnd.mapSub.clear();
        SetWndInfo(wnd);
        return;
    }
    const int ret = Svc()->VideoWallSetLayout(m_lWallId, m_oWndInfo.nWndId, nLayout);
    if (ret != 0) {
        ShowFailure(ret);
        return;
    }
    CVideoWallSceneWndBean wnd;
    Svc()->VideoWallGetSceneWnd(m_lWallId, m_oWndInfo.nWndId, wnd);
    SetWndInfo(wnd);
}

void WallScreen::EndMaximise()
{
    if (!IsMaximised())
        return;
    if (m_nMode != WALL_SCENE_MODE_ALARM_CFG) {
        if (m_oWndInfo.nLayout == VIDEO_LAYOUT_0)
            Svc()->VideoWallMaxWnd(m_lWallId, m_oWndInfo.nWndId, 0);
        else if (!IsSeqDisplay() && m_pSelPane)
            Svc()->VideoWallMaxSubWnd(m_lWallId, m_oWndInfo.nWndId, m_pSelPane->GetSubWndId(), 0);
    }
    m_oWndInfo.nMax = 0;
}

void WallScreen::SwitchLock()
{
    if (m_nMode != WALL_SCENE_MODE_ALARM_CFG) {
        const int ret = Svc()->VideoWallSetLocked(m_lWallId, m_oWndInfo.nWndId, IsLocked() ? 0 : 1);
        if (ret != 0) {
            ShowFailure(ret);
            return;
        }
    }
    m_oWndInfo.nLocked = IsLocked() ? 0 : 1;
    RefreshStatusBar();
}

void WallScreen::SwitchMax()
{
    m_oWndInfo.nMax = IsMaximised() ? 0 : 1;
    const bool fixed = IsFixedWnd();
    ui->oTitle->ui->btnLock->setVisible(fixed);
    ui->oTitle->ui->btnEdit->setVisible(!IsMaximised());
    SetFixed(fixed);
    emit ScreenSelected(this, true);
}

void WallScreen::GetLockState(bool& bFixed, bool& bCanLock) const
{
    bFixed = IsFixedWnd();
    bCanLock = !IsMaximised();
}

void WallScreen::GetMaxState(bool& bMax, bool& bCanMax)
{
    bMax = IsMaximised();
    if (IsSeqDisplay()) {
        bCanMax = false;
    } else if (m_oWndInfo.nLayout == VIDEO_LAYOUT_0) {
        bCanMax = WndMovable() && !IsLocked();
    } else {
        CVideoWallInfo wall;
        Svc()->VideoWallGetWall(m_lWallId, wall);
        bCanMax = wall.nWallType == VIDEO_WALL_PZ;
    }
}

QString WallScreen::NoLayoutReason() const
{
    const int listMode = m_pCap ? m_pCap->nLayoutMode : 0;
    if (listMode == 0)
        return tr("The wall's decoder offers no split layouts.");
    if (listMode == 1
        && (m_oWndInfo.nRight - m_oWndInfo.nLeft > kWallUnitsPerScreen
            || m_oWndInfo.nBottom - m_oWndInfo.nTop > kWallUnitsPerScreen))
        return tr("A window larger than one screen cannot be split on this wall.");
    return QString();
}

bool WallScreen::GetLayoutItems(std::list<tagVideoLayout>& lstLayout)
{
    if (!NoLayoutReason().isEmpty()) {
        lstLayout.clear();
        return true;
    }
    if (m_nWallType == VIDEO_WALL_PZ) {
        CVideoWallInfo wall;
        Svc()->VideoWallGetWall(m_lWallId, wall);
        Svc()->KvjGetLayoutItems(wall.lDecDevId, lstLayout);
        return true;
    }
    CChannelBean chn;
    chn.nKind = CHN_TYPE_DECODER_OUT;
    if (Svc()->GetChnInfo(m_oWndInfo.lBindChn, chn) != 0) {
        ShowFailure(SVC_ERR_NOT_FOUND);
        return false;
    }
    lstLayout = chn.lstLayout;
    return true;
}

void WallScreen::SetToBottom()
{
    emit wnd_to_bottom(this);
}

void WallScreen::RaiseAll()
{
    raise();
    for (int i = 0; i < ui->gridLayout->count(); ++i) {
        if (QWidget* w = ui->gridLayout->itemAt(i)->widget())
            w->raise();
    }
}

void WallScreen::SetEventsBlocked(bool bBlocked)
{
    m_bEventsBlocked = bBlocked;
    for (WallPane* pane : qAsConst(m_lstPane))
        pane->SetEventsBlocked(bBlocked);
}

void WallScreen::RefreshStatusBar()
{
    Ui::WallScreenStatus* bar = ui->oTitle->ui;
    if (m_bShowCoord) {
        QRect pixels;
        emit convert_pos_2_pixel(
            QRect(QPoint(m_oWndInfo.nLeft, m_oWndInfo.nTop), QPoint(m_oWndInfo.nRight, m_oWndInfo.nBottom)), pixels);
        bar->labelArea->setText(QStringLiteral("(X1:%1,Y1:%2),(X2:%3,Y2:%4)")
                                    .arg(pixels.left())
                                    .arg(pixels.top())
                                    .arg(pixels.right())
                                    .arg(pixels.bottom()));
        bar->labelArea->show();
        bar->btnClose->hide();
        bar->btnEdit->hide();
        bar->btnLock->hide();
        ui->oTitle->show();
        return;
    }
    if (!m_pSelPane)
        ui->oTitle->hide();
    const bool fixed = IsFixedWnd();
    bar->btnLock->setVisible(fixed);
    bar->btnEdit->setVisible(!IsMaximised());
    SetFixed(fixed);
    bar->btnClose->show();
    bar->labelArea->hide();
}

void WallScreen::RefreshPaneStatus()
{
    for (WallPane* pane : qAsConst(m_lstPane))
        pane->RefreshStatusText();
}

bool WallScreen::ReloadPanes()
{
    const int ret = Svc()->VideoWallGetSceneWnd(m_lWallId, m_oWndInfo.nWndId, m_oWndInfo);
    if (ret != 0) {
        ShowFailure(ret);
        return false;
    }
    SetPaneLayout(m_oWndInfo.nLayout);
    return true;
}

void WallScreen::ReloadWndInfo()
{
    const int max = m_oWndInfo.nMax;
    Svc()->VideoWallGetSceneWnd(m_lWallId, m_oWndInfo.nWndId, m_oWndInfo);
    m_oWndInfo.nMax = max;
}

void WallScreen::SetFixedLook(bool bFixed)
{
    ui->oTitle->ui->btnLock->setVisible(bFixed);
    SetFixed(bFixed);
}

void WallScreen::RefreshWndNo()
{
    if (!m_pLabelWndNo)
        return;
    m_pLabelWndNo->setText(QString::number(m_oWndInfo.nWndNo));
    m_pLabelWndNo->adjustSize();
    m_pLabelWndNo->raise();
}

// ---------------------------------------------------------------- slots

void WallScreen::onPaneSelected(WallPane* pPane, bool bMulti)
{
    if (WndMovable() && m_nMode != WALL_SCENE_MODE_SELECT)
        ui->oTitle->show();
    if (pPane != m_pSelPane) {
        if (m_pSelPane)
            m_pSelPane->SetSelected(false);
        if (pPane)
            pPane->SetSelected(true);
        m_pSelPane = pPane;
    }
    emit ScreenSelected(this, bMulti);
    emit wnd_to_top(this);
}

void WallScreen::OnScreenMoved(QRect& area)
{
    if (qAbs(area.left() - m_oWndInfo.nLeft) < kScreenMoveThreshold
        && qAbs(area.top() - m_oWndInfo.nTop) < kScreenMoveThreshold
        && qAbs(area.right() - m_oWndInfo.nRight) < kScreenMoveThreshold
        && qAbs(area.bottom() - m_oWndInfo.nBottom) < kScreenMoveThreshold)
        return;
    m_oWndInfo.nLeft = area.left();
    m_oWndInfo.nTop = area.top();
    m_oWndInfo.nRight = area.right();
    m_oWndInfo.nBottom = area.bottom();
    emit screen_moved(m_oWndInfo);
}

void WallScreen::OnBatchPlay(COMMON_ID lSubId, QList<CHN_ID>& lstChn, int nStream, bool bFlag)
{
    emit batch_play(this, lSubId, lstChn, nStream, bFlag);
}

void WallScreen::OnPaneDoubleClicked()
{
    emit pane_double_click(this);
}

void WallScreen::OnShowPtz(bool bShow)
{
    emit show_ptz(this, bShow);
}

void WallScreen::OnRecoverPlay()
{
    RecoverAlarmWnd();
}

void WallScreen::MaxScreen()
{
    emit maximize_wnd(this);
}

void WallScreen::OnContextMenu(QMenu& menu)
{
    if (m_nWallType != VIDEO_WALL_PZ || !WndMovable())
        return;
    menu.addAction(m_pActBottom);
    if (!IsMaximised()) {
        m_pActLock->setChecked(IsLocked());
        menu.addAction(m_pActLock);
    }
    m_pActFull->setChecked(IsMaximised());
    menu.addAction(m_pActFull);
}

void WallScreen::OnSetBottom()
{
    emit wnd_to_bottom(this);
}

void WallScreen::OnSetLock()
{
    SwitchLock();
    emit ScreenSelected(this, false);
}

void WallScreen::OnShowCoord(bool bShow)
{
    m_bShowCoord = bShow;
    RefreshStatusBar();
}

void WallScreen::OnClose()
{
    emit close_screen(this);
}

void WallScreen::OnEdit()
{
    emit edit_screen(m_oWndInfo);
}

bool WallScreen::event(QEvent* pEvent)
{
    if (m_bEventsBlocked) {
        pEvent->ignore();
        return true;
    }
    return QWidget::event(pEvent);
}

// ---------------------------------------------------------------- sequence display

void WallScreen::StartSeqDisplay(COMMON_ID lSeqId)
{
    EndMaximise();
    if (m_bAlarmLinkOn) {
        if (!IsSeqDisplay()) {
            for (WallPane* pane : qAsConst(m_lstPane))
                pane->OnStop();
        } else {
            QTimer::singleShot(0, this, [this] { OnStopPatrol(); });
        }
    }
    if (m_nMode == WALL_SCENE_MODE_ALARM_CFG) {
        m_oWndInfo.lSeqId = lSeqId;
        m_oWndInfo.nSeqPaused = 0;
    } else {
        const int ret = Svc()->VideoWallStartSeqDisplay(m_lWallId, m_oWndInfo.nWndId, lSeqId, RESOURCE_WINDOW);
        if (ret != 0) {
            ShowFailure(ret);
            return;
        }
        Svc()->VideoWallGetSceneWnd(m_lWallId, m_oWndInfo.nWndId, m_oWndInfo);
    }
    SetPaneLayout(m_oWndInfo.nLayout);
    if (QLayoutItem* item = ui->gridLayout->itemAt(0))
        onPaneSelected(qobject_cast<WallPane*>(item->widget()), false);
}

void WallScreen::PauseSeqDisplay(bool bPause)
{
    if (m_nMode != WALL_SCENE_MODE_ALARM_CFG) {
        const int ret = bPause ? Svc()->VideoWallPauseSeqDisplay(m_lWallId, m_oWndInfo.nWndId, RESOURCE_WINDOW)
                               : Svc()->VideoWallResumeSeqDisplay(m_lWallId, m_oWndInfo.nWndId, RESOURCE_WINDOW);
        if (ret != 0) {
            ShowFailure(ret);
            return;
        }
    }
    m_oWndInfo.nSeqPaused = bPause ? 1 : 0;
}

int WallScreen::OnStopPatrol()
{
    if (m_nMode == WALL_SCENE_MODE_ALARM_CFG) {
        m_oWndInfo.lSeqId = 0;
        m_oWndInfo.nSeqPaused = 0;
        SetPaneLayout(m_oWndInfo.nLayout);
        return 0;
    }
    const int ret = Svc()->VideoWallStopSeqDisplay(m_lWallId, m_oWndInfo.nWndId, RESOURCE_WINDOW);
    if (ret != 0) {
        ShowFailure(ret);
        return ret;
    }
    Svc()->VideoWallGetSceneWnd(m_lWallId, m_oWndInfo.nWndId, m_oWndInfo);
    SetPaneLayout(m_oWndInfo.nLayout);
    return 0;
}

QString WallScreen::GetPatrolName()
{
    CPatrolBean patrol;
    if (Svc()->PatrolGetElement(m_oWndInfo.lSeqId, patrol) != 0)
        return QString();
    return QString::fromStdString(patrol.strName);
}

void WallScreen::StopAllPlay()
{
    if (IsSeqDisplay()) {
        QTimer::singleShot(0, this, [this] { OnStopPatrol(); });
        return;
    }
    for (WallPane* pane : qAsConst(m_lstPane))
        pane->OnStop();
}

// ---------------------------------------------------------------- PZ alarm window

void WallScreen::RefreshAlarmButton()
{
    if (!m_pBtnAlarm)
        return;
    if (!m_bAlarmWnd) {
        m_pBtnAlarm->hide();
        return;
    }
    m_pBtnAlarm->move(m_pLabelWndNo ? m_pLabelWndNo->width() : 0, 0);
    m_pBtnAlarm->show();
    m_pBtnAlarm->raise();
}

void WallScreen::SetAlarmWnd(bool bOn)
{
    if (bOn) {
        CAlarmPZWallIni* ini = CAlarmPZWallIni::Instance();
        ini->WndInfo.TVWallId = m_lWallId;
        ini->WndInfo.WndId = m_oWndInfo.nWndId;
        ini->SaveConfig(CAlarmPZWallIni::SECTION_ALARM);
        ini->SaveConfig(CAlarmPZWallIni::SECTION_WALL);
        m_bAlarmWnd = true;
    } else {
        RecoverAlarmWnd();
        m_bAlarmWnd = false;
    }
    RefreshAlarmButton();
}

void WallScreen::CheckAlarmWnd()
{
    CAlarmPZWallIni* ini = CAlarmPZWallIni::Instance();
    ini->LoadConfig(CAlarmPZWallIni::SECTION_ALL);
    if (ini->WndInfo.TVWallId != m_lWallId || ini->WndInfo.WndId != m_oWndInfo.nWndId)
        return;
    m_bAlarmWnd = true;
    RefreshAlarmButton();
    auto it = m_oWndInfo.mapSub.find(0);
    if (it != m_oWndInfo.mapSub.end()) {
        m_bAlarmLinkOn = ini->IsAlarming;
        it->second.nState = WALL_SUBWND_ALARM_LIVE;
    }
}

void WallScreen::StartAlarmLink(CHN_ID lAlarmChn)
{
    EndMaximise();
    SaveAlarmState();
    SetLayout(VIDEO_LAYOUT_0);
    if (m_lstPane.isEmpty())
        return;
    WallPane* pane = m_lstPane.first();
    pane->AlarmLinkLive(lAlarmChn);
    m_bAlarmLinkOn = true;
    CVideoWallSceneSubWndInfo& sub = m_oWndInfo.mapSub[0];
    sub = pane->GetSubWndInfo();
}

void WallScreen::SaveAlarmState()
{
    CAlarmPZWallIni* ini = CAlarmPZWallIni::Instance();
    ini->LoadConfig(CAlarmPZWallIni::SECTION_ALARM);
    ini->LoadConfig(CAlarmPZWallIni::SECTION_WALL);
    // The state before the first alarm stays.
    if (ini->IsAlarming || ini->WndInfo.TVWallId != m_lWallId || ini->WndInfo.WndId != m_oWndInfo.nWndId
        || m_bAlarmLinkOn)
        return;
    ini->WndInfo.PaneLayout = m_oWndInfo.nLayout;
    ini->GroupId = m_oWndInfo.lSeqId;
    ini->PaneList = CollectWndInfo().mapSub;
    ini->SaveConfig(CAlarmPZWallIni::SECTION_ALL);
}

void WallScreen::RecoverAlarmWnd()
{
    CAlarmPZWallIni* ini = CAlarmPZWallIni::Instance();
    ini->LoadConfig(CAlarmPZWallIni::SECTION_ALL);
    if (ini->WndInfo.TVWallId != m_lWallId || ini->WndInfo.WndId != m_oWndInfo.nWndId || !ini->IsAlarming)
        return;
    const bool linkOn = m_bAlarmLinkOn;
    if (!IsSeqDisplay()) {
        for (WallPane* pane : qAsConst(m_lstPane))
            pane->OnStop();
    } else {
        QTimer::singleShot(0, this, [this] { OnStopPatrol(); });
    }
    const int layout = ini->WndInfo.PaneLayout;
    const int ret = Svc()->VideoWallSetLayout(m_lWallId, m_oWndInfo.nWndId, layout);
    if (ret != 0) {
        ShowFailure(ret);
        // Stopping the alarm sub-window ended the linkage; the next try needs it back.
        m_bAlarmLinkOn = linkOn;
        ini->IsAlarming = true;
        ini->SaveConfig(CAlarmPZWallIni::SECTION_ALARM);
        return;
    }
    m_oWndInfo.nLayout = layout;
    SetPaneLayout(layout);
    const long long group = ini->GroupId;
    if (group < 1) {
        m_oWndInfo.mapSub = ini->PaneList;
        if (!m_lstPane.isEmpty())
            RestorePanes();
        else
            ShowFailure(1);
        const int max = m_oWndInfo.nMax;
        Svc()->VideoWallGetSceneWnd(m_lWallId, m_oWndInfo.nWndId, m_oWndInfo);
        m_oWndInfo.nMax = max;
    } else {
        StartSeqDisplay(group);
        m_oWndInfo.lSeqId = group;
    }
    m_bAlarmLinkOn = false;
    ini->IsAlarming = false;
    ini->SaveConfig(CAlarmPZWallIni::SECTION_ALARM);
}

void WallScreen::CancelAlarmWnd()
{
    if (m_bAlarmLinkOn)
        RecoverAlarmWnd();
    CAlarmPZWallIni::Instance()->ClearAlarm();
    m_bAlarmWnd = false;
    RefreshAlarmButton();
}

void WallScreen::EndAlarmLink()
{
    m_bAlarmLinkOn = false;
    CAlarmPZWallIni* ini = CAlarmPZWallIni::Instance();
    ini->IsAlarming = false;
    ini->SaveConfig(CAlarmPZWallIni::SECTION_ALARM);
}

void WallScreen::RestorePanes()
{
    for (int i = 0; i < m_lstPane.size(); ++i) {
        auto it = m_oWndInfo.mapSub.find(i);
        if (it == m_oWndInfo.mapSub.end())
            continue;
        m_lstPane[i]->SetSubWndInfo(it->second);
        m_lstPane[i]->ReplayChn();
    }
}
