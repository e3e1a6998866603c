/*
 * Runs a repeating people-flow search over the ticked channels and turns its results into labels
 * and a curve. A changed selection fills m_cond and starts a search; the progress timer polls it
 * until it is done or fails, then the records are summed into one sample. The search timer begins
 * the next round with the same condition, moved on when the day ends. An active progress timer is
 * the sign that a library search is open under m_lSearchHandle, so the two must change together.
 * The static register of playing windows works apart from this cycle and just refreshes the tree.
 */
#include "passenger_real.h"

#include <QDate>
#include <QDateTime>
#include <QKeyEvent>
#include <QListView>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>

#include "custom_plot_real.h"
#include "live_video_manager.h"
#include "log_util.h"
#include "passenger_real_chn_panel.h"
#include "passenger_real_play_ctrl.h"
#include "play_ctrl_layout.h"
#include "playing_channel_map.h"
#include "playing_wnd_hooks.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "ui_passenger_real.h"

namespace {

const int kCountingScreen = 7;
const int kSearchIntervalMs = 30000;
const int kProgressIntervalMs = 1000;
const int kEntryDelayMs = 100;
const unsigned int kSearchDone = 100;
const int kRealtimeUnits = 24;
const int kSearchKind = 2;
// The channel tree's width: its camera names whole three levels deep.
const int kLeftPaneWidth = 300;
const int kRightPaneWidth = 400;
const uint kEmptyAxisMax = 10;

// Local midnight of the day that holds secs.
int DayStart(int secs)
{
    // Goes through the calendar date instead of rounding by 86400, because local midnight depends
    // on the time zone.
    return int(QDateTime::fromSecsSinceEpoch(secs).date().startOfDay().toSecsSinceEpoch());
}

// Local midnight after the day that holds secs.
int NextDayStart(int secs)
{
    // Adds a calendar day, not 24 hours: on a day when clocks change, the distance between two
    // midnights can be 23 or 25 hours.
    return int(QDateTime::fromSecsSinceEpoch(secs).date().addDays(1).startOfDay().toSecsSinceEpoch());
}

} // namespace

// The map gets the tree refresh as its callback. The register is static, so it can reach a tab's
// tree solely through s_pTree, which is null while no tab exists.
PlayingChannelMap PassengerReal::s_playingWnds(&PassengerReal::RefreshRegisterTree);
PassengerRealChnPanel* PassengerReal::s_pTree = nullptr;

PassengerReal::PassengerReal(QWidget* parent) : QWidget(parent), ui(new Ui::PassengerReal)
{
    ui->setupUi(this);
    s_pTree = ui->oGrouppanel;
    // The hooks are plain static functions, so the grid's windows can report to the register
    // without knowing this tab. They are installed before InitScreen sets up the grid for the same
    // screen number.
    PlayingWndRegister reg;
    reg.add = &PassengerReal::AddPlayingWnd;
    reg.remove = &PassengerReal::RemovePlayingWnd;
    PlayingWndHooks::Install(kCountingScreen, reg);

    ui->oVideoPlay->InitScreen(kCountingScreen, true, 0);

    m_pSearchTimer = new QTimer(this);
    m_pSearchTimer->setInterval(kSearchIntervalMs);
    connect(m_pSearchTimer, &QTimer::timeout, this, &PassengerReal::OnSearchTimeout);
    m_pProgressTimer = new QTimer(this);
    m_pProgressTimer->setInterval(kProgressIntervalMs);
    connect(m_pProgressTimer, &QTimer::timeout, this, &PassengerReal::OnGetSearchProgress);
    // Single shot, as it delays one entry into full screen; the other two timers repeat.
    m_fullScreenTimer.setSingleShot(true);
    m_fullScreenTimer.setInterval(kEntryDelayMs);
    connect(&m_fullScreenTimer, &QTimer::timeout, this, &PassengerReal::OnFullScreenTimeout);

    PassengerRealChnPanel* tree = ui->oGrouppanel;
    LiveVideoManager* grid = ui->oVideoPlay;
    // Ticks decide what is counted, while the play signals below go straight to the grid.
    connect(tree, &DevicePanel::check_changed, this, &PassengerReal::OnSelChanged);
    connect(tree, &LiveVideoChnPanel::play_stream, grid, &LiveVideoManager::OnPlayStream);
    connect(tree, &LiveVideoChnPanel::play_group, grid, &LiveVideoManager::OnPlayGroup);
    connect(grid, &VideoManager::sel_chn, tree, &DevicePanel::OnSetSelectChn);
    // The grid and the control bar share one toggle slot, so either can enter or leave full
    // screen.
    connect(grid, &VideoManager::sig_full_screen, this, &PassengerReal::OnFullScreen);
    connect(ui->oPassPlayCtrl->GetLayoutPopup(), &PlayCtrlLayout::OnClickLayout, grid, &VideoManager::ChooseLayout);
    connect(ui->oPassPlayCtrl, &PassengerRealPlayCtrl::sig_closeall, grid, &VideoManager::OnCloseAllInThread);
    connect(ui->oPassPlayCtrl, &PassengerRealPlayCtrl::sig_fullscreen, this, &PassengerReal::OnFullScreen);
    connect(ui->real_chart, &CustomPlotReal::update_axislabel, this, &PassengerReal::OnUpdateXYlabels);

    ui->cbxFrequency->setView(new QListView(ui->cbxFrequency));
    ui->frame_frequency->hide();

    // Setting up the grid polished the form already: each renamed widget takes its new rules.
    const auto rename = [](QWidget* w, const char* name) {
        // Style sheet rules match on the object name, and a polished widget keeps its old look
        // until it is unpolished and polished again. The ui pointers stay valid, but a lookup by
        // the former name no longer finds the widget.
        w->setObjectName(QLatin1String(name));
        w->style()->unpolish(w);
        w->style()->polish(w);
    };
    rename(ui->btnVideoChn, "PanelCtrl");
    for (QWidget* w : QList<QWidget*>{ui->frame_left, ui->frame_right, ui->frame_real, ui->real_chart})
        rename(w, "PanelBackgroud");
    rename(ui->label_picTop, "RealRemainArea");
    rename(ui->label_picBottom, "RealRemainArea");
    rename(ui->frame_chart, "PanelBorderLeft");
    rename(ui->frame_frequency, "PanelBorderRightBottom");
    rename(ui->frame_remain, "PanelBorderRightTop");
    rename(ui->cbxFrequency, "CbxBlackGroud");
    rename(ui->btnLeft, "PeopleRealLeft");
    rename(ui->btnEnter, "PeopleRealEnter");
    rename(ui->btnRemain, "PeopleRealRemain");
    for (QWidget* w : QList<QWidget*>{ui->label_enter, ui->label_left, ui->label_yZero, ui->label_yMax})
        rename(w, "CommonLabelColor");
    for (QWidget* w : QList<QWidget*>{ui->label_xBegin, ui->label_xEnd, ui->label_frequency})
        rename(w, "CommonLabelColor1");
    rename(ui->label_remainValue, "PeopleRealRemainVaue");
    ui->splitter->setSizes({kLeftPaneWidth, kRightPaneWidth});
    // The tree keeps its width; the video and the chart take what the window gains.
    ui->splitter->setStretchFactor(0, 0);
    ui->splitter->setStretchFactor(1, 1);

    ClearRealLabels();
    ui->oVideoPlay->SetSelPane(0);
    ui->real_statics->setFrameShape(QFrame::NoFrame);
}

PassengerReal::~PassengerReal()
{
    // Nothing polls for a tab that is gone, and the library's search ends with it.
    m_fullScreenTimer.stop();
    m_pSearchTimer->stop();
    StopRunningSearch();
    // A newer tab may have put its own tree here, so just this tab's pointer is cleared. It has to
    // happen before the child widgets go, so that a later register change cannot reach a destroyed
    // tree.
    if (s_pTree == ui->oGrouppanel)
        s_pTree = nullptr;
    delete ui;
}

void PassengerReal::SetIntervalsForTest(int searchMs, int progressMs)
{
    m_pSearchTimer->setInterval(searchMs);
    m_pProgressTimer->setInterval(progressMs);
}

// ---- page hooks ----------------------------------------------------------------------

void PassengerReal::ResetDevice()
{
    // -1 means no device is chosen; the next changed selection takes the device of its first
    // channel.
    m_lCountedDevice = -1;
}

void PassengerReal::StopRealCounting()
{
    ui->oVideoPlay->CloseAll();
    ui->oGrouppanel->SetCountingChannels({});
    ui->oGrouppanel->ReloadTree();
    // The search timer stops first so that no new round can follow the one being ended.
    m_pSearchTimer->stop();
    StopRunningSearch();
    // With the set empty, ticking the same channels later counts as a change and starts the search
    // again. m_lCountedDevice stays, and a selection of one channel or of none replaces it.
    m_countedSet.clear();
    ui->real_chart->ClearRealData();
    // Clearing drops the samples alone; this redraw removes the old curve from the screen.
    ui->real_chart->RefreshGraphs();
    ClearRealLabels();
    OnUpdateXYlabels(QString(), QString(), 0, kEmptyAxisMax);
}

// ---- full screen ---------------------------------------------------------------------

void PassengerReal::OnFullScreen()
{
    // Toggles the state. Leaving takes effect at once, while entering finishes in
    // OnFullScreenTimeout after 100 ms. The flag flips before anything else, so a second call
    // during that delay counts as leaving.
    if (m_bFullScreen) {
        m_bFullScreen = false;
        // A pending entry must not make the tab full screen again.
        m_fullScreenTimer.stop();
        setWindowFlags(Qt::SubWindow);
        setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
        // Changing window flags hides a widget in Qt, so it has to be shown again.
        showNormal();
        emit real_full_screen(TAB_PASSENGER, false);
        ui->frame_left->show();
    } else {
        m_bFullScreen = true;
        ui->frame_left->hide();
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        m_fullScreenTimer.start();
    }
    // Both directions end here, which keeps the bar and the grid in step with the flag.
    ui->oPassPlayCtrl->SetFullScreenState(m_bFullScreen);
    ui->oVideoPlay->SetFullScreen(m_bFullScreen);
}

void PassengerReal::OnFullScreenTimeout()
{
    if (!m_bFullScreen)
        return;
    showFullScreen();
    // The tab is a window of its own by now, so the parent tells which screen the application is
    // on.
    QWidget* ref = parentWidget() ? parentWidget() : this;
    if (QScreen* screen = ref->screen())
        setGeometry(screen->geometry());
    emit real_full_screen(TAB_PASSENGER, true);
}

void PassengerReal::keyReleaseEvent(QKeyEvent* event)
{
    // Escape can leave full screen but not enter it.
    if (m_bFullScreen && event->key() == Qt::Key_Escape)
        OnFullScreen();
}

void PassengerReal::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_Mapped);
    QWidget::showEvent(event);
}

// ---- register of playing windows -----------------------------------------------------

void PassengerReal::AddPlayingWnd(CHN_ID chn, N_HWND wnd)
{
    s_playingWnds.Add(chn, wnd);
}

void PassengerReal::RemovePlayingWnd(N_HWND wnd)
{
    s_playingWnds.Remove(wnd);
}

bool PassengerReal::IsChnPlaying(CHN_ID chn)
{
    return s_playingWnds.IsPlaying(chn);
}

QSet<CHN_ID> PassengerReal::PlayingChannels()
{
    // A channel playing in two panes has two entries in the register but appears once in the set.
    QSet<CHN_ID> channels;
    for (const auto& playing : s_playingWnds.Entries())
        channels.insert(playing.first);
    return channels;
}

void PassengerReal::RefreshRegisterTree()
{
    if (s_pTree)
        s_pTree->RefreshTreeLater();
}

// ---- counting cycle ------------------------------------------------------------------

DEV_ID PassengerReal::ParentDevice(CHN_ID chn)
{
    CDeviceBean element;
    CServiceManager::GetInstance()->DevGetElement(chn, element);
    return element.lParentDevId;
}

void PassengerReal::OnSelChanged()
{
    // Checks that all ticked channels share one device, then restarts counting if the set really
    // changed. Example: channel 31 of device 3 is counted and channel 52 of device 5 is ticked
    // too; 52 is unticked, device 3 stays and the running search goes on.
    QList<CHN_ID> ids;
    ui->oGrouppanel->GetSelectChannels(ids, false);
    // Kept because the loop may adopt a device before it meets a channel of another one.
    const DEV_ID deviceBefore = m_lCountedDevice;
    for (CHN_ID id : ids) {
        const DEV_ID parent = ParentDevice(id);
        // A single ticked channel may switch to another device; with several, the device chosen
        // earlier holds.
        if (m_lCountedDevice == -1 || ids.size() == 1) {
            m_lCountedDevice = parent;
            continue;
        }
        if (parent == m_lCountedDevice)
            continue;
        // Channels of two devices: the ticks go back to the counted channels, so that
        // what is ticked is what is counted.
        QList<CHN_ID> extra;
        for (CHN_ID checked : ids) {
            if (!m_countedSet.contains(checked))
                extra.append(checked);
        }
        ui->oGrouppanel->UncheckChannels(extra);
        // With nothing counted before, this returns to -1, and the ticks just made are all taken
        // back.
        m_lCountedDevice = deviceBefore;
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select a device.")));
        return;
    }
    if (ids.isEmpty())
        m_lCountedDevice = -1;
    // Compared as sets, so the order of ticking does not matter. An unchanged selection returns
    // here without interrupting the search or losing the curve.
    const QSet<CHN_ID> checked(ids.begin(), ids.end());
    if (checked == m_countedSet)
        return;
    m_pSearchTimer->stop();
    StopRunningSearch();
    // Totals of the former selection must not share a curve with those of the new one.
    ui->real_chart->ClearRealData();
    ui->oGrouppanel->SetCountingChannels(ids);
    m_countedSet = checked;
    if (m_countedSet.isEmpty())
        return;
    InitSearchCond();
    // The first search starts now, as the timer would otherwise delay the first figures by 30
    // seconds. The timer runs even if this search fails, so the next round tries again.
    OnSearchPassengerReal();
    m_pSearchTimer->start();
}

void PassengerReal::InitSearchCond()
{
    m_cond.lstChn.assign(m_countedSet.begin(), m_countedSet.end());
    // A QSet has no fixed order; sorting gives the same channels the same list each time.
    m_cond.lstChn.sort();
    m_cond.nKind = kSearchKind;
    m_cond.nType = TRAFFIC_BY_DAY;
    int now = 0;
    CCommonUtil::GetCurTime(now);
    m_cond.nBegin = DayStart(now);
    m_cond.nEnd = NextDayStart(now);
}

void PassengerReal::OnSearchTimeout()
{
    int now = 0;
    CCommonUtil::GetCurTime(now);
    // Only the time window moves here; channels, kind and type stay as InitSearchCond set them.
    if (now > m_cond.nEnd) {
        // One calendar day further, however long the pause was.
        m_cond.nBegin = m_cond.nEnd;
        m_cond.nEnd = NextDayStart(m_cond.nBegin);
    }
    OnSearchPassengerReal();
}

void PassengerReal::StopRunningSearch()
{
    // Makes the call harmless when no search is open, which lets the destructor, page close and a
    // new selection use it freely.
    if (!m_pProgressTimer->isActive())
        return;
    m_pProgressTimer->stop();
    CServiceManager::GetInstance()->AvStopTrafficSearch(m_lSearchHandle);
}

void PassengerReal::OnSearchPassengerReal()
{
    // The new search overwrites m_lSearchHandle, so the old one has to be ended while its handle
    // is still known.
    if (m_pProgressTimer->isActive()) {
        StopRunningSearch();
        UI_LOG(3, "Stop last searching");
    }
    const int ret = CServiceManager::GetInstance()->AvSearchPassengerFlow(m_cond, m_lSearchHandle);
    if (ret == 0)
        m_pProgressTimer->start();
    else
        ShowFailure(ret);
}

void PassengerReal::OnGetSearchProgress()
{
    unsigned int progress = 0;
    const int ret = CServiceManager::GetInstance()->AvGetTreafficSearchPro(m_lSearchHandle, progress);
    // A failed poll also leads to the closing step, so the search does not stay open and is not
    // polled forever.
    if (ret != 0 || progress >= kSearchDone)
        OnStopSearchData();
}

void PassengerReal::OnStopSearchData()
{
    // Stopped first: the handle is closed below, and an active timer would make StopRunningSearch
    // close it again.
    m_pProgressTimer->stop();
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CTrafficStatisticsData> records;
    // The records are fetched before the search is ended and its handle given up. Ending comes
    // before the result check, so a failed fetch closes the search too.
    const int ret = svc->AvGetTrafficData(m_lSearchHandle, records);
    svc->AvStopTrafficSearch(m_lSearchHandle);
    if (ret != 0) {
        ShowFailure(ret);
        return;
    }
    // No records means no sample: labels and curve keep the last figures instead of dropping to
    // zero.
    if (records.empty())
        return;
    const CPassengerRealData sample = SumTrafficData(records);
    ShowRealData(sample.uEnter, sample.uLeave, sample.uRemain);
    ui->real_chart->AddRealData(sample);
    // Follows AddRealData so that the ranges and axis labels include the new sample, and comes
    // before the redraw that uses them.
    ui->real_chart->UpdateAxes();
    ui->real_chart->RefreshGraphs();
}

CPassengerRealData PassengerReal::SumTrafficData(const std::list<CTrafficStatisticsData>& records)
{
    CPassengerRealData sample;
    for (const CTrafficStatisticsData& record : records) {
        for (int i = 0; i < kRealtimeUnits; ++i) {
            sample.uEnter += record.auEnter[i];
            sample.uLeave += record.auLeave[i];
        }
    }
    // The values are unsigned, so more left than entered would wrap the difference to a huge
    // number. With 5 entered and 8 left, left becomes 5 and remaining 0.
    if (sample.uLeave > sample.uEnter)
        sample.uLeave = sample.uEnter;
    sample.uRemain = sample.uEnter - sample.uLeave;
    int now = 0;
    CCommonUtil::GetCurTime(now);
    // The sample carries the time it was summed, not a time from the records.
    sample.strTime = CCommonUtil::GetLocalTimeString(now);
    return sample;
}

// ---- labels --------------------------------------------------------------------------

void PassengerReal::ShowRealData(unsigned int entered, unsigned int left, unsigned int remaining)
{
    ui->label_enter->setText(QString::number(entered));
    ui->label_left->setText(QString::number(left));
    ui->label_remainValue->setText(QString::number(remaining));
}

void PassengerReal::ClearRealLabels()
{
    const QString none = QStringLiteral("--");
    ui->label_remainValue->setText(none);
    ui->label_enter->setText(none);
    ui->label_left->setText(none);
}

void PassengerReal::OnUpdateXYlabels(QString strXlabel1, QString strXlabel2, uint ulYMinValue, uint ulYMaxValue)
{
    ui->label_xBegin->setText(strXlabel1);
    ui->label_xEnd->setText(strXlabel2);
    ui->label_yZero->setText(QString::number(ulYMinValue));
    ui->label_yMax->setText(QString::number(ulYMaxValue));
}
