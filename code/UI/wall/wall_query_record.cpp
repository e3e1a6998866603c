/*
 * Lets the operator pick a day, find a moment on the timeline or in the time edit, try it in the
 * preview and confirm it. Searches go out through the preview's playback manager and their results
 * come back as signals that fill the calendar and the timeline. Timeline clicks, the play button
 * and the preview's own request meet in OnPlayRecord, which checks the time before it plays. The
 * source last played there is the one OK checks, and the start time, source and copied records
 * stay readable after the dialog has closed.
 */
#include "wall_query_record.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>

#include "common_constants.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "ui_wall_query_record.h"
#include "video_play.h"
#include "video_playback_mgr.h"

namespace {

const char* const kWallQueryLogSource = "code/UI/wall_queryrecord";
// Centre, device and backup recordings; all record types.
const uint kWallQuerySources = RECORD_SRC_CENTER | RECORD_SRC_DEVICE | RECORD_SRC_BACKUP;
const int kWallQueryRecordType = 18;
// Month queries of the wall search.
const int kWallQueryRequester = 2;
// A speed code to be looked up in WALL_PLAYBACK_SPEED_VALUE, not a slider position.
const int kWallNormalSpeed = 3;

void WallQueryLog(int level, int line, const QString& text)
{
    CServiceManager::GetInstance()->SysLog(
        QCoreApplication::applicationPid(), QThread::currentThreadId(), level, kWallQueryLogSource, line, text);
}

} // namespace

WallQueryRecord::WallQueryRecord(QWidget* parent) : DialogEx(parent), ui(new Ui::WallQueryRecord)
{
    ui->setupUi(this);
    SetTitle(tr("Search Recording"));
    ui->oSearchResult->SetBottomPanelVisible(false);
    ui->oSearchResult->SetCrossDay(false);

    // The style sheet's names; the by-name connections made above stay in force.
    ui->oPanel->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->oTimePanel->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->frameBottom->setObjectName(QStringLiteral("PanelBackgroud1"));
    ui->oPlayCtrl->setObjectName(QStringLiteral("PlayCtrlPanel"));
    ui->btnPlay->setObjectName(QStringLiteral("Resume"));
    ui->btnPause->setObjectName(QStringLiteral("Pause"));
    ui->btnStop->setObjectName(QStringLiteral("CloseOne"));
    ui->horizontalSlider->setObjectName(QStringLiteral("PlaybackSpeed"));

    m_pPreview = new VideoPlay(false, 0, -1, nullptr, 3);
    ui->MainLayout->insertWidget(1, m_pPreview);
    m_pPreview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->timeEdit->setObjectName(QStringLiteral("NoPopupDateTimeEdit"));
    ui->timeEdit->setTime(QTime(0, 0, 0));

    RefreshStatus();
    ui->horizontalSlider->setRange(0, SPEED_TABLE_SIZE - 1);
    // Runs before valueChanged is connected, so the first position sends no speed to the manager.
    SetSpeedByCode(kWallNormalSpeed);

    m_oDate = QDate::currentDate();
    m_enRecordSrc = RECORD_SRC_DEVICE;
    m_lChnId = -1;
    m_lStartTime = 0;

    connect(ui->oCalendar, &CustomCalendar::selection_changed, this, &WallQueryRecord::OnDateChanged);
    connect(ui->oCalendar, &CustomCalendar::currentpage_changed, this, &WallQueryRecord::OnCalendarCurrentPageChanged);
    connect(ui->oSearchResult, &PlayBackTimelineForm::playRecord, this, &WallQueryRecord::OnPlayRecord);
    connect(ui->oSearchResult, &PlayBackTimelineForm::get_play_time, this, &WallQueryRecord::OnGetPlayTime);
    connect(ui->btnPause, &QPushButton::clicked, this, &WallQueryRecord::OnClickPause);
    connect(ui->btnPlay, &QPushButton::clicked, this, &WallQueryRecord::OnClickPlay);
    connect(ui->btnStop, &QPushButton::clicked, this, &WallQueryRecord::OnClickStop);
    connect(ui->horizontalSlider, &QSlider::valueChanged, this, &WallQueryRecord::OnSpeedPlay);
    connect(m_pPreview, &VideoPlay::play_record, this, &WallQueryRecord::OnPlayWndRecord);
    connect(m_pPreview, &VideoPlay::refresh_status, this, &WallQueryRecord::RefreshStatus);
    VideoPlaybackMgr* mgr = PlaybackMgr();
    connect(mgr, &VideoPlaybackMgr::refresh_play_time, this, &WallQueryRecord::OnSetPlayPos);
    connect(mgr, qOverload<QDate&, QMap<RECORD_SRC_E, RECORD_LIST>*, int>(&VideoPlaybackMgr::refresh_record), this,
        &WallQueryRecord::OnRefreshRecord);
    connect(mgr, &VideoPlaybackMgr::refresh_dailyrecresult, this, &WallQueryRecord::OnRefreshDailyRecResult);
    connect(
        mgr, qOverload<RECORD_SRC_E, int>(&VideoPlaybackMgr::finish_playback), this, &WallQueryRecord::OnFinshRecPlay);
    connect(mgr, &VideoPlaybackMgr::finish_close_playback, this, &WallQueryRecord::OnFinishClosePlayback);
}

WallQueryRecord::~WallQueryRecord()
{
    // Goes before the base class deletes its child widgets; a destroyed widget leaves its parent,
    // so it is not deleted twice.
    delete m_pPreview;
    delete ui;
}

VideoPlaybackMgr* WallQueryRecord::PlaybackMgr() const
{
    return m_pPreview->GetPlaybackMgr();
}

void WallQueryRecord::SetChannel(CHN_ID lChnId)
{
    // Set first, because the month query, the record search and later OnRefreshRecord all read the
    // channel from here.
    m_lChnId = lChnId;
    RefreshMonthMarks();
    const QDate oDate = ui->oCalendar->GetSelectedDate();
    ClosePreview();
    m_oDate = oDate;
    ui->timeEdit->setTime(QTime(0, 0, 0));
    PlaybackMgr()->SearchRecord(m_lChnId, kWallQuerySources, kWallQueryRecordType, m_oDate);
}

void WallQueryRecord::RefreshMonthMarks()
{
    if (m_lChnId <= 0) {
        WallQueryLog(3, __LINE__, QString("Invalid chn [%1]").arg(m_lChnId));
        return;
    }
    int nYear = 0;
    int nMonth = 0;
    // The marks follow the month on display, which need not be the month of the selected day.
    ui->oCalendar->GetCurrentPage(nYear, nMonth);
    OnCalendarCurrentPageChanged(nYear, nMonth);
}

void WallQueryRecord::OnCalendarCurrentPageChanged(int nYear, int nMonth)
{
    CRecMonthInfo oInfo;
    oInfo.lstChn.push_back(m_lChnId);
    oInfo.nYear = nYear;
    oInfo.nMonth = nMonth;
    oInfo.nRequester = kWallQueryRequester;
    PlaybackMgr()->SearchDailyStatus(kWallQuerySources, oInfo);
}

void WallQueryRecord::OnRefreshDailyRecResult(CRecMonthResult& oRecMonthResult)
{
    ui->oCalendar->SetRecordMonth(oRecMonthResult);
}

void WallQueryRecord::OnDateChanged(QDate oDate)
{
    // The preview may still be playing the former day, so it is closed before m_oDate changes and
    // the new search starts.
    ClosePreview();
    m_oDate = oDate;
    ui->timeEdit->setTime(QTime(0, 0, 0));
    PlaybackMgr()->SearchRecord(m_lChnId, kWallQuerySources, kWallQueryRecordType, m_oDate);
}

void WallQueryRecord::OnRefreshRecord(QDate& oDate, QMap<RECORD_SRC_E, RECORD_LIST>* pRecords, int)
{
    ui->oSearchResult->SetRecords(m_lChnId, oDate, pRecords, kWallQueryRecordType, -1);
}

N_TIME_T WallQueryRecord::TimeEditTime() const
{
    // Reads day and time as local time: 01:30 is 5400 seconds after local midnight on a day
    // without a clock change.
    return N_TIME_T(QDateTime(m_oDate, ui->timeEdit->time()).toSecsSinceEpoch());
}

void WallQueryRecord::PlayFromTimeEdit()
{
    uint uSrc = 0;
    // A source with no entry among the timeline's records does not play: CheckRecordAt finds
    // nothing and shows its notice.
    PlaybackMgr()->GetPlaySrc(m_oDate, uSrc);
    OnPlayRecord(TimeEditTime(), static_cast<RECORD_SRC_E>(uSrc));
}

void WallQueryRecord::OnClickPlay()
{
    // Only a paused playback is resumed; in any other state play starts again from the time edit.
    const CPlayStatusBean& state = m_pPreview->GetPlayState();
    if (state.nPlaying != 0 && state.nPaused != 0)
        PlaybackMgr()->PausePlay(false);
    else
        PlayFromTimeEdit();
    RefreshStatus();
}

void WallQueryRecord::OnPlayWndRecord(int)
{
    // Playback that reached the present plays on from there.
    if (!PlaybackMgr()->ResumeAfterEnd())
        PlayFromTimeEdit();
}

void WallQueryRecord::OnPlayRecord(N_TIME_T lTime, RECORD_SRC_E enSrc)
{
    const QDateTime shown = QDateTime::fromString(
        QString::fromStdString(CCommonUtil::GetLocalTimeString(lTime)), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    ui->timeEdit->setTime(shown.time());
    m_lStartTime = lTime;
    // A time without a recording also stops what the preview was playing. On success m_lStartTime
    // may have moved to a later recording's begin, but the manager below still gets the requested
    // time.
    if (!CheckRecordAt(enSrc, lTime)) {
        m_pPreview->StopPlay();
        return;
    }
    VideoPlaybackMgr* mgr = PlaybackMgr();
    mgr->SetSync(false);
    mgr->PlayAtTime(lTime, enSrc, WALL_PLAYBACK_SPEED_VALUE[ui->horizontalSlider->value()]);
    // Reached only after the check has passed, so a failed attempt keeps the former source, which
    // is the device until something has played.
    m_enRecordSrc = enSrc;
}

bool WallQueryRecord::CheckRecordAt(RECORD_SRC_E enSrc, N_TIME_T lTime)
{
    const QMap<RECORD_SRC_E, RECORD_LIST>& records = ui->oSearchResult->GetRecords();
    const auto found = records.constFind(enSrc);
    if (found != records.constEnd()) {
        // Relies on the list running in time order: the first recording that has not ended before
        // the time decides. With 08:00 to 09:00 and 10:00 to 11:00, asking for 08:30 gives 08:30,
        // 09:30 gives 10:00 and 11:30 gives the notice. If that recording falls on another day,
        // the search ends, as later ones would not begin sooner.
        for (const CRecordBean& record : found.value()) {
            if (record.nEnd < lTime)
                continue;
            const N_TIME_T candidate = qMax(record.nBegin, lTime);
            if (QDateTime::fromSecsSinceEpoch(candidate).date() == m_oDate) {
                m_lStartTime = candidate;
                return true;
            }
            break;
        }
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("No recording for the specified time.")));
    return false;
}

void WallQueryRecord::OnClickPause()
{
    PlaybackMgr()->PausePlay(true);
    RefreshStatus();
}

void WallQueryRecord::OnClickStop()
{
    m_pPreview->StopPlay();
}

void WallQueryRecord::OnSpeedPlay(int nPos)
{
    // The position indexes both the text and the speed table, so anything outside them is dropped.
    if (nPos < 0 || nPos >= SPEED_TABLE_SIZE)
        return;
    ui->label_speed->setText(PLAYBACK_SPEED_TEXT[nPos] + QStringLiteral("x"));
    PlaybackMgr()->SetPlaySpeed(WALL_PLAYBACK_SPEED_VALUE[nPos]);
}

void WallQueryRecord::SetSpeedByCode(int nCode)
{
    for (int pos = 0; pos < SPEED_TABLE_SIZE; ++pos) {
        if (WALL_PLAYBACK_SPEED_VALUE[pos] == nCode) {
            // A changed position also runs OnSpeedPlay through valueChanged and so reaches the
            // manager. An unchanged one emits nothing, which is why the label is set here as well.
            ui->horizontalSlider->setValue(pos);
            ui->label_speed->setText(PLAYBACK_SPEED_TEXT[pos] + QStringLiteral("x"));
            return;
        }
    }
}

void WallQueryRecord::OnSetPlayPos(N_TIME_T lTime, int)
{
    ui->oSearchResult->SetPlayTime(lTime);
}

// The position is not returned here; the manager reports it through refresh_play_time, which leads
// to OnSetPlayPos.
void WallQueryRecord::OnGetPlayTime()
{
    PlaybackMgr()->RequestPlayTime();
}

void WallQueryRecord::OnFinshRecPlay(RECORD_SRC_E enPlaySrc, int)
{
    ui->oSearchResult->SetPlaySource(enPlaySrc);
}

void WallQueryRecord::OnFinishClosePlayback()
{
    ui->oSearchResult->SetPlaySource(static_cast<RECORD_SRC_E>(0));
}

void WallQueryRecord::RefreshStatus()
{
    const CPlayStatusBean& state = m_pPreview->GetPlayState();
    const bool playing = state.nPlaying != 0;
    const bool paused = playing && state.nPaused != 0;
    // While paused the play button comes back and serves as resume, whereas stop and the speed
    // slider stay usable.
    ui->btnPlay->setVisible(!playing || paused);
    ui->btnPause->setVisible(playing && !paused);
    ui->btnStop->setEnabled(playing);
    ui->horizontalSlider->setEnabled(playing);
    // The next playback starts at normal speed, whatever was chosen for the last one.
    if (!playing)
        SetSpeedByCode(kWallNormalSpeed);
}

void WallQueryRecord::on_btnOK_clicked()
{
    PlaybackMgr()->QueryRecords(m_oDate, m_mapRecords);
    // Passed by value and possibly overwritten by CheckRecordAt with the begin of a later
    // recording. If the check fails, the dialog stays open behind the notice.
    m_lStartTime = TimeEditTime();
    if (CheckRecordAt(m_enRecordSrc, m_lStartTime))
        accept();
}

void WallQueryRecord::on_btnCancel_clicked()
{
    reject();
}

void WallQueryRecord::GetRecordList(QMap<RECORD_SRC_E, RECORD_LIST>& mapRecords, RECORD_SRC_E& enSrc)
{
    // Both arguments keep the caller's values in this case, so they need to be initialised
    // beforehand.
    if (m_enRecordSrc == 0) {
        WallQueryLog(4, __LINE__, QString("Invalid record src[%1]").arg(int(m_enRecordSrc)));
        return;
    }
    mapRecords = m_mapRecords;
    enSrc = m_enRecordSrc;
}

void WallQueryRecord::ClosePreview()
{
    m_pPreview->OnClickClose();
}

void WallQueryRecord::hideEvent(QHideEvent* event)
{
    // Accepting, cancelling and closing all hide the dialog, and as it is kept for reuse, the
    // preview would otherwise play on unseen.
    ClosePreview();
    DialogEx::hideEvent(event);
}
