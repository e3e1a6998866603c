// The canvas's batch commands (start and stop all decoding, batch play, renumbering),
// their results and the wall's group patrol.
#include <algorithm>
#include <vector>

#include "client_codes.h"
#include "log_util.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "svc_devices.h"
#include "wall_pane.h"
#include "wall_scene.h"
#include "wall_scene_tasks.h"
#include "wall_screen.h"

namespace {

// uRights is tested as a bit mask: this one bit decides whether CheckLiveRight lets a channel
// play.
const unsigned int kSceneLiveRight = 0x1;
const int kSceneNoRightCode = 2026;
const int kSceneChnSignal = 8;
const int kScenePlaySignal = 11;

// A requested stream within the channel's streams.
int SceneStream(int stream, int count)
{
    // A channel that reports no streams gets stream 0. Otherwise the request is limited from above
    // only: stream 3 of a channel with 2 streams becomes 1, while a smaller value passes through
    // unchanged.
    if (count <= 0)
        return 0;
    return stream >= count ? count - 1 : stream;
}

} // namespace

// A refusal has a side effect: the sub-window is set to idle together with the no-right code, so
// the callers just skip it and need not report anything themselves.
bool WallScene::CheckLiveRight(WallScreen* pScreen, const CVideoWallSceneSubWndInfo& oSub)
{
    CChannelBean chn;
    // The kind goes in with the bean before the lookup; for a channel that is not a signal source
    // the bean keeps its default kind.
    if (oSub.nChnKind == kSceneChnSignal)
        chn.nKind = kSceneChnSignal;
    Svc()->GetChnInfo(oSub.lChnId, chn);
    if (chn.uRights & kSceneLiveRight)
        return true;
    // The idle state goes into a copy, because oSub is the caller's record and stays as it was.
    CVideoWallSceneSubWndInfo sub = oSub;
    sub.nState = WALL_SUBWND_IDLE;
    pScreen->SetSubWnd(sub, kSceneNoRightCode);
    UI_LOG(2, QString("Chn [%1] no live privilege").arg(oSub.lChnId));
    return false;
}

// Shared end of StartAllDecoding and OnBatchPlay. In alarm configuration mode both leave the list
// empty, so no thread is created and nothing is sent.
void WallScene::StartPlays(const QList<CVideoWallLiveParam>& lstParam)
{
    if (lstParam.isEmpty())
        return;
    auto* thread = new WallBatchPlayThread(lstParam);
    // Queued delivery runs the slot in the event loop of the scene's thread, where widgets may be
    // touched. Only the pointer is queued, so the record behind it must still exist when the slot
    // runs. QOverload picks the sub-window variant of the two OnOperateFinished slots.
    connect(thread, &WallBatchPlayThread::play_finished, this,
        QOverload<CVideoWallSceneSubWndInfo*, int, int>::of(&WallScene::OnOperateFinished), Qt::QueuedConnection);
    StartTask(thread);
}

void WallScene::StartAllDecoding()
{
    QList<CVideoWallLiveParam> params;
    // qAsConst keeps the range loop from detaching the shared Qt list.
    for (WallScreen* p : qAsConst(m_lstScreens)) {
        CVideoWallSceneWndBean wnd = p->CollectWndInfo();
        bool changed = false;
        for (auto& item : wnd.mapSub) {
            CVideoWallSceneSubWndInfo& sub = item.second;
            if (sub.lChnId <= 0 || sub.nState == WALL_SUBWND_LIVE)
                continue;
            // In alarm configuration mode the scene is only a record: the state is changed
            // locally, without a rights check, and the window is written back once after its last
            // sub-window.
            if (m_nMode == WALL_SCENE_MODE_ALARM_CFG) {
                sub.nState = WALL_SUBWND_LIVE;
                changed = true;
                continue;
            }
            if (!CheckLiveRight(p, sub))
                continue;
            CVideoWallLiveParam param;
            param.lWallId = m_oWallInfo.lWallId;
            param.nWndId = wnd.nWndId;
            param.nSubId = sub.nSubId;
            param.lChnId = sub.lChnId;
            param.nStream = sub.nStream;
            param.nChnKind = sub.nChnKind;
            if (sub.nChnKind == kSceneChnSignal)
                param.nPlayKind = kScenePlaySignal;
            params << param;
        }
        if (changed)
            p->SetWndInfo(wnd);
    }
    StartPlays(params);
}

// Stops each window either as one sequence or sub-window by sub-window. In alarm configuration
// mode the same choice is made on the local records, and no stop parameters are collected.
void WallScene::StopAllDecoding()
{
    QList<CVideoWallStopParam> params;
    for (WallScreen* p : qAsConst(m_lstScreens)) {
        CVideoWallSceneWndBean wnd = p->CollectWndInfo();
        // A window with a sequence needs one stop for the whole window, marked by nSeqFlag. Both
        // branches continue, so its sub-windows are not stopped a second time below.
        if (wnd.lSeqId > 0) {
            if (m_nMode == WALL_SCENE_MODE_ALARM_CFG) {
                // Locally the sequence is only a field of the record.
                wnd.lSeqId = 0;
                p->SetWndInfo(wnd);
                continue;
            }
            CVideoWallStopParam param;
            param.lWallId = m_oWallInfo.lWallId;
            param.nWndId = wnd.nWndId;
            param.nSeqFlag = 1;
            params << param;
            continue;
        }
        bool changed = false;
        for (auto& item : wnd.mapSub) {
            CVideoWallSceneSubWndInfo& sub = item.second;
            if (sub.nState == WALL_SUBWND_IDLE)
                continue;
            if (m_nMode == WALL_SCENE_MODE_ALARM_CFG) {
                sub.nState = WALL_SUBWND_IDLE;
                changed = true;
                continue;
            }
            CVideoWallStopParam param;
            param.lWallId = m_oWallInfo.lWallId;
            param.nWndId = wnd.nWndId;
            param.nSubId = sub.nSubId;
            params << param;
        }
        if (changed)
            p->SetWndInfo(wnd);
    }
    if (params.isEmpty())
        return;
    auto* thread = new WallScreenStopAllThread(params);
    // Each stopped sub-window is reported through this signal; the error of the whole run is read
    // from the thread in OnTaskFinished.
    connect(thread, &WallScreenStopAllThread::stop_play_finished, this, &WallScene::OnStopPlayFinished,
        Qt::QueuedConnection);
    StartTask(thread);
}

// Deals the channels out to sub-windows in order, replacing what they show. With bFlag only
// pScreen is filled; otherwise filling goes on into the windows with higher numbers. Channels left
// over when the last window is full are dropped.
void WallScene::OnBatchPlay(WallScreen* pScreen, COMMON_ID lSubId, QList<CHN_ID>& lstChn, qint32 nStream, bool bFlag)
{
    if (!pScreen) {
        UI_LOG(4, "pScreen is null");
        return;
    }
    QList<WallScreen*> targets;
    if (bFlag) {
        targets << pScreen;
    } else {
        const int from = pScreen->GetWndInfo().nWndNo;
        for (WallScreen* p : qAsConst(m_lstScreens)) {
            const int no = p->GetWndInfo().nWndNo;
            if (no < from)
                continue;
            // Insertion sort by window number. Starting from window 2, screens listed as 4, 2, 3,
            // 1 become 2, 3, 4. Of two equal numbers the one met later goes in front.
            int at = 0;
            while (at < targets.size() && targets[at]->GetWndInfo().nWndNo < no)
                ++at;
            targets.insert(at, p);
        }
    }
    QList<CVideoWallLiveParam> params;
    int next = 0;
    for (int i = 0; i < targets.size() && next < lstChn.size(); ++i) {
        WallScreen* p = targets[i];
        CVideoWallSceneWndBean wnd = p->CollectWndInfo();
        bool changed = false;
        for (auto& item : wnd.mapSub) {
            if (next >= lstChn.size())
                break;
            CVideoWallSceneSubWndInfo& sub = item.second;
            // The start sub-window counts for the first window only. With sub-windows 1 to 4, a
            // start at 3 and five channels, the first window takes two channels and the next
            // window takes the other three from its first sub-window on.
            if (i == 0 && sub.nSubId < lSubId)
                continue;
            // The channel is used up before the rights check, so a refused channel still occupies
            // its sub-window and the following channel goes to the following one.
            const CHN_ID chnId = lstChn[next++];
            CChannelBean chn;
            Svc()->GetChnInfo(chnId, chn);
            // A fresh copy for every channel: the automatic choice depends on the layout of the
            // window being filled, so it has to be made again from nStream in the next window.
            int stream = nStream;
            if (stream == kStreamAuto)
                CCommonUtil::SwitchStreamId(wnd.nLayout, stream);
            stream = SceneStream(stream, chn.nStreamCount);
            if (m_nMode == WALL_SCENE_MODE_ALARM_CFG) {
                sub.lChnId = chnId;
                sub.nStream = stream;
                sub.nState = WALL_SUBWND_LIVE;
                changed = true;
                continue;
            }
            // CheckLiveRight gets the sub-window with the new channel, so a refusal is shown for
            // that channel and not for the old one. Resetting the kind matters too: a sub-window
            // that last showed a signal source would otherwise have the new channel looked up as
            // one.
            CVideoWallSceneSubWndInfo wanted = sub;
            wanted.lChnId = chnId;
            wanted.nStream = stream;
            wanted.nChnKind = 0;
            if (!CheckLiveRight(p, wanted))
                continue;
            CVideoWallLiveParam param;
            param.lWallId = m_oWallInfo.lWallId;
            param.nWndId = wnd.nWndId;
            param.nSubId = sub.nSubId;
            param.lChnId = chnId;
            param.nStream = stream;
            params << param;
        }
        if (changed)
            p->SetWndInfo(wnd);
    }
    StartPlays(params);
}

// Renumbers the windows from 1 in reading order, by top and then by left. Windows at (left 10080,
// top 0), (0, 0) and (0, 10080) get the numbers 2, 1 and 3. Walls of type VIDEO_WALL_DC keep their
// numbers.
void WallScene::SortWndByPos()
{
    if (m_oWallInfo.nWallType == VIDEO_WALL_DC)
        return;
    SyncSceneWnds();
    // These pointers lead into m_oScene.lstWnd, so that list must not gain, lose or replace
    // elements until the changed records have been copied.
    std::vector<CVideoWallSceneWndBean*> order;
    for (CVideoWallSceneWndBean& wnd : m_oScene.lstWnd)
        order.push_back(&wnd);
    // The sort is stable so that windows at the same position keep their list order and do not
    // trade numbers arbitrarily.
    std::stable_sort(order.begin(), order.end(), [](const CVideoWallSceneWndBean* a, const CVideoWallSceneWndBean* b) {
        if (a->nTop != b->nTop)
            return a->nTop < b->nTop;
        return a->nLeft < b->nLeft;
    });
    std::list<CVideoWallSceneWndBean> changes;
    int no = 1;
    for (CVideoWallSceneWndBean* wnd : order) {
        // Only windows whose number really differs are sent. The number is set before the copy is
        // taken, so the copy carries the new one.
        if (wnd->nWndNo != no) {
            wnd->nWndNo = no;
            changes.push_back(*wnd);
        }
        ++no;
    }
    if (changes.empty())
        return;
    if (m_nMode == WALL_SCENE_MODE_ALARM_CFG) {
        for (const CVideoWallSceneWndBean& wnd : changes) {
            if (WallScreen* p = FindScreen(wnd.nWndId)) {
                // Only the number is carried over into the screen's own record; the rest of that
                // record stays as the screen has it.
                CVideoWallSceneWndBean rec = p->GetWndInfo();
                rec.nWndNo = wnd.nWndNo;
                p->SetWndInfo(rec);
            }
        }
        SyncSceneWnds();
        return;
    }
    auto* thread = new WallScreenSortByPosThread(m_oWallInfo.lWallId, changes);
    connect(thread, &WallScreenSortByPosThread::edit_finished, this,
        QOverload<CVideoWallSceneWndInfo*>::of(&WallScene::OnOperateFinished), Qt::QueuedConnection);
    StartTask(thread);
}

void WallScene::OnOperateFinished(CVideoWallSceneSubWndInfo* pBean, int nWndId, int nResult)
{
    if (!pBean) {
        UI_LOG(4, "pBean is null");
        return;
    }
    // The result arrives through the event loop, so the window may have been closed in the
    // meantime; such a late result is dropped.
    if (WallScreen* p = FindScreen(nWndId))
        p->SetSubWnd(*pBean, nResult);
}

void WallScene::OnStopPlayFinished(int nWndId, int nSubId)
{
    WallScreen* p = FindScreen(nWndId);
    if (!p)
        return;
    const CVideoWallSceneWndBean& wnd = p->CollectWndInfo();
    auto it = wnd.mapSub.find(nSubId);
    if (it == wnd.mapSub.end())
        return;
    // The collected record is const here, so the sub-window is copied, set to idle and handed back
    // with result 0, which stands for success.
    CVideoWallSceneSubWndInfo sub = it->second;
    sub.nState = WALL_SUBWND_IDLE;
    p->SetSubWnd(sub, 0);
}

void WallScene::OnOperateFinished(CVideoWallSceneWndInfo* pBean)
{
    if (!pBean) {
        UI_LOG(4, "pBean is null");
        return;
    }
    WallScreen* p = FindScreen(pBean->nWndId);
    if (!p)
        return;
    CVideoWallSceneWndBean rec = p->GetWndInfo();
    // Assigns just the base part: whatever CVideoWallSceneWndBean adds to CVideoWallSceneWndInfo
    // keeps its current value.
    static_cast<CVideoWallSceneWndInfo&>(rec) = *pBean;
    p->SetWndInfo(rec);
}

void WallScene::OnTaskFinished(int nResult, TaskThread* pThread)
{
    Q_UNUSED(nResult);
    // qobject_cast gives null for the other task types, so a failure message appears here for
    // stop-all only; play results reach the sub-windows one by one through OnOperateFinished.
    auto* stop = qobject_cast<WallScreenStopAllThread*>(pThread);
    if (stop && stop->GetLastError() != 0)
        ShowFailure(stop->GetLastError());
    SyncSceneWnds();
}

// ---------------------------------------------------------------- group patrol

bool WallScene::SetWallPatrolStatus(bool bOn)
{
    // In alarm configuration mode the patrol commands that return a value report success without
    // calling the service, so callers can carry on as if the command had been accepted.
    if (m_nMode == WALL_SCENE_MODE_ALARM_CFG)
        return true;
    const int rc
        = Svc()->VideoWallSetGroupPatrolStatus(m_oWallInfo.lWallId, int(m_oScene.lGroupPatrolTarget), bOn ? 1 : 0);
    if (rc != 0)
        ShowFailure(rc);
    return rc == 0;
}

bool WallScene::StartWallPatrol(COMMON_ID lGroupId)
{
    if (m_nMode == WALL_SCENE_MODE_ALARM_CFG)
        return true;
    const int rc = Svc()->VideoWallStartSeqDisplay(
        m_oWallInfo.lWallId, m_oScene.lGroupPatrolTarget, lGroupId, RESOURCE_GROUP_PATROL);
    if (rc != 0)
        ShowFailure(rc);
    return rc == 0;
}

// Pausing and resuming are two separate service calls that take the same wall, target and resource
// type. The caller gets no result; a failure is only shown.
void WallScene::PauseWallPatrol(bool bPause)
{
    if (m_nMode == WALL_SCENE_MODE_ALARM_CFG)
        return;
    const int rc = bPause
        ? Svc()->VideoWallPauseSeqDisplay(m_oWallInfo.lWallId, m_oScene.lGroupPatrolTarget, RESOURCE_GROUP_PATROL)
        : Svc()->VideoWallResumeSeqDisplay(m_oWallInfo.lWallId, m_oScene.lGroupPatrolTarget, RESOURCE_GROUP_PATROL);
    if (rc != 0)
        ShowFailure(rc);
}

bool WallScene::StopWallPatrol()
{
    if (m_nMode == WALL_SCENE_MODE_ALARM_CFG)
        return true;
    const int rc
        = Svc()->VideoWallStopSeqDisplay(m_oWallInfo.lWallId, m_oScene.lGroupPatrolTarget, RESOURCE_GROUP_PATROL);
    if (rc != 0)
        ShowFailure(rc);
    return rc == 0;
}
