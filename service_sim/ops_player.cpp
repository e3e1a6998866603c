// Pane player operations. Until the media engine plays video these record the call
// and fail, except the stops and settings, which succeed.
#include <QRect>
#include <string>

#include "service_private.h"
#include "svc_manager.h"

namespace {

// Answers the player calls without keeping any state for a pane. Each method turns its arguments
// into one line of text and passes it, with a fixed result code, to a common helper that records
// the call and lets a forced result take precedence. Nothing is checked against earlier calls, so
// the order of calls does not influence the answers. Output parameters are left unwritten.
std::string Wnd(N_HWND wnd)
{
    return "wnd=" + std::to_string(reinterpret_cast<quintptr>(wnd));
}

std::string Chn(CHN_ID chn)
{
    return "chn=" + std::to_string(chn);
}

// The scope is opened before anything is decided, so a forced call is recorded too. The given code
// is returned only when no result is forced.
int Answer(CServiceManagerPrivate* d, const char* name, const std::string& args, int rc)
{
    SimCallScope call(d, name, args);
    if (call.Forced())
        return call.Result();
    return call.Done(rc);
}

}  // namespace


// Channel 7, pane handle 16 and stream 1 are recorded as "chn=7 wnd=16 stream=1".
int CServiceManager::AvPlayLive(CHN_ID chn, N_HWND wnd, int stream)
{
    return Answer(d, "AvPlayLive", Chn(chn) + " " + Wnd(wnd) + " stream=" + std::to_string(stream), SVC_ERR_FAILED);
}

int CServiceManager::AvRealPlayChangeStream(N_HWND wnd, int stream)
{
    return Answer(d, "AvRealPlayChangeStream", Wnd(wnd) + " stream=" + std::to_string(stream), SVC_ERR_FAILED);
}

// Succeeds for a pane that never played, so cleanup code can call it at any time.
int CServiceManager::AvStopPlay(N_HWND wnd)
{
    return Answer(d, "AvStopPlay", Wnd(wnd), SVC_OK);
}

// The status object is not filled in, so a caller must look at the return code before reading it.
int CServiceManager::AvPlayGetStatus(N_HWND wnd, CPlayStatusBean& /*status*/)
{
    return Answer(d, "AvPlayGetStatus", Wnd(wnd), SVC_ERR_FAILED);
}

int CServiceManager::AvPlayGetCapability(N_HWND wnd, unsigned int& /*bits*/)
{
    return Answer(d, "AvPlayGetCapability", Wnd(wnd), SVC_ERR_FAILED);
}

// A null event is allowed and recorded as type -1. Of a real event only the type is read.
int CServiceManager::AvOnReportEvent(N_HWND wnd, CEventBean* event)
{
    return Answer(d, "AvOnReportEvent", Wnd(wnd) + " type=" + std::to_string(event ? event->nType : -1), SVC_OK);
}

// Only the size is recorded, for instance "640x360"; the position of the area is left out.
int CServiceManager::AvSetPlayAreaRect(N_HWND wnd, const QRect& area)
{
    return Answer(d, "AvSetPlayAreaRect", Wnd(wnd) + " " + std::to_string(area.width()) + "x" + std::to_string(area.height()), SVC_OK);
}

// The floats are written with six decimals, so 0.5 appears as 0.500000. Comparisons with the log
// text must allow for that.
int CServiceManager::AvSetCtrlPanel(N_HWND wnd, float bottomStrip, float overlayHeight, float overlayWidth)
{
    return Answer(d, "AvSetCtrlPanel", Wnd(wnd) + " " + std::to_string(bottomStrip) + "," + std::to_string(overlayHeight) + "," + std::to_string(overlayWidth), SVC_OK);
}

int CServiceManager::AvSetRenderScale(N_HWND wnd, int mode)
{
    return Answer(d, "AvSetRenderScale", Wnd(wnd) + " mode=" + std::to_string(mode), SVC_OK);
}

// The flag is promoted to an integer and appears as 0 or 1. The file name keeps whatever the
// caller put in it.
int CServiceManager::AvSnapshot(N_HWND wnd, bool manual, std::string& /*file*/)
{
    return Answer(d, "AvSnapshot", Wnd(wnd) + " manual=" + std::to_string(manual), SVC_ERR_FAILED);
}

int CServiceManager::AvStartRecord(N_HWND wnd)
{
    return Answer(d, "AvStartRecord", Wnd(wnd), SVC_ERR_FAILED);
}

// Fails just as the start does, unlike AvStopPlay, so success cannot be assumed for every stop.
int CServiceManager::AvStopRecord(N_HWND wnd)
{
    return Answer(d, "AvStopRecord", Wnd(wnd), SVC_ERR_FAILED);
}

int CServiceManager::AvStartManualRec(N_HWND wnd)
{
    return Answer(d, "AvStartManualRec", Wnd(wnd), SVC_ERR_FAILED);
}

// Answers like AvStopRecord; only the recorded name tells the two kinds of recording apart.
int CServiceManager::AvStopManualRec(N_HWND wnd)
{
    return Answer(d, "AvStopManualRec", Wnd(wnd), SVC_ERR_FAILED);
}

int CServiceManager::AvStartSound(N_HWND wnd)
{
    return Answer(d, "AvStartSound", Wnd(wnd), SVC_ERR_FAILED);
}

// Takes no pane, so the argument text is empty.
int CServiceManager::AvStopSound()
{
    return Answer(d, "AvStopSound", std::string(), SVC_OK);
}

int CServiceManager::AvStartIntercom(N_HWND wnd)
{
    return Answer(d, "AvStartIntercom", Wnd(wnd), SVC_ERR_FAILED);
}

// Both overloads are recorded under one name. The argument text tells them apart: "chn=" here,
// "wnd=" for the pane version.
int CServiceManager::AvStartIntercom(CHN_ID chn)
{
    return Answer(d, "AvStartIntercom", Chn(chn), SVC_ERR_FAILED);
}

// Succeeds although both starts fail by default, so a caller can end an intercom unconditionally.
int CServiceManager::AvStopIntercom()
{
    return Answer(d, "AvStopIntercom", std::string(), SVC_OK);
}

int CServiceManager::AvGetVoiceStatus(CVoiceStateInfo& /*state*/)
{
    return Answer(d, "AvGetVoiceStatus", std::string(), SVC_ERR_FAILED);
}

int CServiceManager::QueryVoiceStatus(CVoiceOpenState& /*state*/)
{
    return Answer(d, "QueryVoiceStatus", std::string(), SVC_ERR_FAILED);
}

// A null path is replaced by empty text, since appending a null pointer to a string is undefined.
// The file is not opened or looked for.
int CServiceManager::AvFilePlay(N_HWND wnd, const char* localPath)
{
    return Answer(d, "AvFilePlay", Wnd(wnd) + " " + (localPath ? localPath : ""), SVC_ERR_FAILED);
}

int CServiceManager::AvGetFileTime(N_HWND wnd, int& /*seconds*/)
{
    return Answer(d, "AvGetFileTime", Wnd(wnd), SVC_ERR_FAILED);
}

int CServiceManager::AvVideoGetStatistics(N_HWND wnd, CStreamStatBean& /*stat*/)
{
    return Answer(d, "AvVideoGetStatistics", Wnd(wnd), SVC_ERR_FAILED);
}

// Neither dimension is written, so callers should not take sizes from here after a failure.
int CServiceManager::AvVideoGetPictureSize(N_HWND wnd, int& /*width*/, int& /*height*/)
{
    return Answer(d, "AvVideoGetPictureSize", Wnd(wnd), SVC_ERR_FAILED);
}

int CServiceManager::AvVideoGetEncodeType(N_HWND wnd, int& /*encode*/)
{
    return Answer(d, "AvVideoGetEncodeType", Wnd(wnd), SVC_ERR_FAILED);
}

// One of the few statistics calls that succeeds, as there is no counter to reset and nothing to
// return.
int CServiceManager::AvVideoResetLostPacketRate(N_HWND wnd)
{
    return Answer(d, "AvVideoResetLostPacketRate", Wnd(wnd), SVC_OK);
}

int CServiceManager::AvGetVideoData(N_HWND wnd, CVideoData& /*data*/)
{
    return Answer(d, "AvGetVideoData", Wnd(wnd), SVC_ERR_FAILED);
}

// The parameter object is only read: its channel and play time go into the record, and nothing is
// written back.
int CServiceManager::AvRecordPlay(N_HWND wnd, CVideoRecordParam& param)
{
    return Answer(d, "AvRecordPlay", Wnd(wnd) + " " + Chn(param.lChnId) + " time=" + std::to_string(param.nPlayTime), SVC_ERR_FAILED);
}

// Fails although it sets a value, so a caller keeps its former speed unless a result is forced.
int CServiceManager::AvSpeedPlay(N_HWND wnd, int speed)
{
    return Answer(d, "AvSpeedPlay", Wnd(wnd) + " speed=" + std::to_string(speed), SVC_ERR_FAILED);
}

int CServiceManager::AvGetPlaySpeed(N_HWND wnd, int& /*speed*/)
{
    return Answer(d, "AvGetPlaySpeed", Wnd(wnd), SVC_ERR_FAILED);
}

int CServiceManager::AvPausePlay(N_HWND wnd, int pause)
{
    return Answer(d, "AvPausePlay", Wnd(wnd) + " pause=" + std::to_string(pause), SVC_ERR_FAILED);
}

// The time is recorded as the plain number given, without conversion or a range check.
int CServiceManager::AvSetPlayTime(N_HWND wnd, N_TIME_T time)
{
    return Answer(d, "AvSetPlayTime", Wnd(wnd) + " time=" + std::to_string(time), SVC_ERR_FAILED);
}

int CServiceManager::AvGetPlayTime(N_HWND wnd, N_TIME_T& /*time*/)
{
    return Answer(d, "AvGetPlayTime", Wnd(wnd), SVC_ERR_FAILED);
}

int CServiceManager::AvGetPlaySrc(N_HWND wnd, int& /*source*/)
{
    return Answer(d, "AvGetPlaySrc", Wnd(wnd), SVC_ERR_FAILED);
}

int CServiceManager::AvStepBack(N_HWND wnd)
{
    return Answer(d, "AvStepBack", Wnd(wnd), SVC_ERR_FAILED);
}

int CServiceManager::AvStepForward(N_HWND wnd)
{
    return Answer(d, "AvStepForward", Wnd(wnd), SVC_ERR_FAILED);
}

// The range is recorded as "begin-end", so 100 and 160 give "100-160". The two ends are not
// compared.
int CServiceManager::AvPlayTransByTime(N_HWND wnd, CHN_ID chn, N_TIME_T begin, N_TIME_T end, int source, long long session)
{
    return Answer(d, "AvPlayTransByTime", Wnd(wnd) + " " + Chn(chn) + " " + std::to_string(begin) + "-" + std::to_string(end) + " source=" + std::to_string(source) + " session=" + std::to_string(session), SVC_ERR_FAILED);
}
