/*
 * Carries out a pane's requests by calling the library and, where an answer is due, emitting the
 * return code in a finish signal. Request slots test the discard flag before they touch the
 * library, and those that receive a pointer also free it when they give up. At shutdown
 * DrainAndRelease sets the flag, flushes the queue and moves the object to the application's
 * thread.
 */
#include "video_background.h"
#include "client_codes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>
#include <memory>

#include "svc_common_util.h"
#include "svc_manager.h"

namespace {

// The local date of a library time.
QDate LocalDate(N_TIME_T secs)
{
    // The conversion uses the computer's time zone: 23:30 UTC already belongs to the next day at
    // UTC+1.
    return QDateTime::fromSecsSinceEpoch(secs).date();
}

} // namespace

VideoBackground::VideoBackground(QObject* parent) : QObject(parent) { }

VideoBackground::~VideoBackground() = default;

void VideoBackground::DrainAndRelease()
{
    // The flag must be set before the queue is flushed; otherwise the waiting requests would still
    // call the library.
    Discard();
    // Queued slot calls arrive as MetaCall events, so this runs them now, and each slot sees the
    // flag and only cleans up.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // Qt lets an object be moved only from the thread it lives in, so this has to happen before
    // that thread ends. Without an application object the worker stays where it is.
    if (QCoreApplication* app = QCoreApplication::instance())
        moveToThread(app->thread());
}

void VideoBackground::OnSetPlayPos(N_TIME_T lTime, N_HWND hWnd)
{
    if (IsDiscarding())
        return;
    Svc()->AvSetPlayTime(hWnd, lTime);
}

void VideoBackground::OnGetPlayTime(N_HWND hWnd)
{
    if (IsDiscarding())
        return;
    N_TIME_T time = 0;
    // A failed query is answered with 0 rather than with silence, so the requester still gets its
    // reply.
    if (Svc()->AvGetPlayTime(hWnd, time) != 0)
        time = 0;
    emit finish_get_play_time(time);
}

void VideoBackground::OnSyncPlayTime(N_HWND hWnd, N_TIME_T lStdTime, N_TIME_T lTolerance, int nSpeed)
{
    if (IsDiscarding())
        return;
    N_TIME_T current = 0;
    // Without a known position there is nothing to compare, and the pane is left as it is.
    if (Svc()->AvGetPlayTime(hWnd, current) != 0)
        return;
    // Widened: a standard time near the end of the range plus the tolerance must not wrap.
    const long long now = current;
    // A standard time of 1000 with a tolerance of 2 gives the window 998 to 1002. Playing forward,
    // a pane at 1005 is ahead and one at 990 is behind; playing backward it is the other way
    // round. Both limits themselves count as in step.
    const long long low = static_cast<long long>(lStdTime) - lTolerance;
    const long long high = static_cast<long long>(lStdTime) + lTolerance;
    const bool forward = CCommonUtil::IsPlayForward(nSpeed) == 1;
    const bool ahead = forward ? now > high : now < low;
    const bool behind = forward ? now < low : now > high;
    // A pane that is ahead is paused to let the others catch up; this slot does not resume it.
    // Inside the window neither branch runs.
    if (ahead) {
        Svc()->AvPausePlay(hWnd, 1);
    } else if (behind) {
        // A lagging pane, forward or backward, moves to the standard time.
        Svc()->AvSetPlayTime(hWnd, lStdTime);
        Svc()->AvSpeedPlay(hWnd, nSpeed);
    }
}

void VideoBackground::OnSetPlaySpeed(N_HWND hWnd, int nSpeed)
{
    if (IsDiscarding())
        return;
    Svc()->AvSpeedPlay(hWnd, nSpeed);
}

void VideoBackground::OnStopPlay(N_HWND hWnd)
{
    if (IsDiscarding())
        return;
    Svc()->AvStopPlay(hWnd);
}

void VideoBackground::OnStartIntercom(N_HWND hWnd)
{
    if (IsDiscarding())
        return;
    // The three intercom slots share finish_playsound, so the receiver can't tell from the signal
    // which request it answers.
    emit finish_playsound(Svc()->AvStartIntercom(hWnd));
}

void VideoBackground::OnStartIntercom(CHN_ID lChnId)
{
    if (IsDiscarding())
        return;
    emit finish_playsound(Svc()->AvStartIntercom(lChnId));
}

void VideoBackground::OnStopIntercom()
{
    if (IsDiscarding())
        return;
    emit finish_playsound(Svc()->AvStopIntercom());
}

void VideoBackground::OnStartSound(N_HWND hWnd)
{
    if (IsDiscarding())
        return;
    Svc()->AvStartSound(hWnd);
}

void VideoBackground::OnStopSound()
{
    if (IsDiscarding())
        return;
    Svc()->AvStopSound();
}

void VideoBackground::OnPlayLive(N_HWND hWnd, CHN_ID lChnId, int nStream)
{
    if (IsDiscarding())
        return;
    Svc()->AvPlayLive(lChnId, hWnd, nStream);
}

void VideoBackground::OnChangeStream(N_HWND hWnd, int nStream)
{
    if (IsDiscarding())
        return;
    Svc()->AvRealPlayChangeStream(hWnd, nStream);
}

void VideoBackground::OnPausePlay(N_HWND hWnd, bool bPause)
{
    if (IsDiscarding())
        return;
    Svc()->AvPausePlay(hWnd, bPause ? 1 : 0);
}

void VideoBackground::OnGotoPreset(CHN_ID lChnId, int nPreset)
{
    if (IsDiscarding())
        return;
    Svc()->PtzGotoPreset(lChnId, nPreset);
}

void VideoBackground::OnStepBack(N_HWND hWnd)
{
    if (IsDiscarding())
        return;
    Svc()->AvStepBack(hWnd);
}

void VideoBackground::OnStepForward(N_HWND hWnd)
{
    if (IsDiscarding())
        return;
    Svc()->AvStepForward(hWnd);
}

void VideoBackground::OnPlayTrans(N_HWND hWnd, CHN_ID lChnId, N_TIME_T lBegin, N_TIME_T lEnd, uint uSrc, uint uSession)
{
    if (IsDiscarding())
        return;
    const int ret = Svc()->AvPlayTransByTime(hWnd, lChnId, lBegin, lEnd, static_cast<int>(uSrc), uSession);
    // The source goes back unchanged with the result, so the receiver knows which one was tried.
    emit finish_playback(ret, uSrc);
}

void VideoBackground::OnAddTag(CPlaybackTagInfo* pTagInfo, uint uSrc)
{
    if (IsDiscarding() || !pTagInfo) {
        delete pTagInfo; // no reply will carry it
        return;
    }
    const int ret = Svc()->AvAddChnTag(*pTagInfo, static_cast<int>(uSrc), pTagInfo->strKey);
    // From here the tag belongs to the receiver, so this slot must not use or free it after the
    // emit. The date is worked out from the tag before the signal goes out.
    emit finish_addtag(ret, LocalDate(pTagInfo->nTime), pTagInfo);
}

void VideoBackground::OnModifyOrDelTag(CPlaybackTagInfo* pTagInfo, bool bDel, bool bNoDate)
{
    if (IsDiscarding() || !pTagInfo) {
        delete pTagInfo;
        return;
    }
    // Tags live on the centre: rename and delete always name source 1.
    const int ret = bDel ? Svc()->AvDeleteTag(*pTagInfo, RECORD_SRC_CENTER)
                         : Svc()->AvModifyTagName(*pTagInfo, RECORD_SRC_CENTER);
    // Chooses between the two overloads of the signal; the tag travels in both, and only the
    // second adds the day of its time.
    if (bNoDate)
        emit finish_modify_del(ret, pTagInfo, bDel);
    else
        emit finish_modify_del(ret, LocalDate(pTagInfo->nTime), pTagInfo, bDel);
}

void VideoBackground::OnSetSync(bool bSync)
{
    if (IsDiscarding())
        return;
    // A plain bool is enough, as it is used in the pane's thread only; a request that is being
    // discarded leaves it unchanged.
    m_bSync = bSync;
}

void VideoBackground::OnAddLock(CPlaybackLockInfo* pLockInfo)
{
    if (IsDiscarding() || !pLockInfo) {
        delete pLockInfo;
        return;
    }
    // The lock is passed on whatever the return code, so the receiver must free it after a failure
    // too.
    emit finish_addlock(Svc()->AvAddRecordLock(*pLockInfo), pLockInfo);
}

void VideoBackground::OnDelLock(CPlaybackLockInfo* pLockInfo)
{
    if (IsDiscarding() || !pLockInfo) {
        delete pLockInfo;
        return;
    }
    emit finish_dellock(Svc()->AvDeleteReordLock(*pLockInfo), pLockInfo);
}

void VideoBackground::OnPlayEvent(N_HWND hWnd, CEventBean* pEvent)
{
    // Takes ownership before the discard test, so the event is freed on the early return as well
    // as after the call.
    std::unique_ptr<CEventBean> event(pEvent);
    if (IsDiscarding())
        return;
    // The library gets a borrowed pointer: the event is destroyed as soon as this slot returns.
    Svc()->AvOnReportEvent(hWnd, event.get());
}
