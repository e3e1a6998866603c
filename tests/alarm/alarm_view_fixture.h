#pragma once
// The alarm-linked live view window against a fresh demo site: alarms with linked
// live view raised on the stand-in's thread, and what the window's panes play.

#include <QSignalSpy>
#include <QtTest>
#include <list>
#include <memory>

#include "alarm_view_widget.h"
#include "live_grid_fixture.h"
#include "live_video_manager.h"
#include "video_play.h"
#include "video_types.h"

namespace alarm_test {

using namespace live_test;

inline CAlarmBean LinkAlarm(long long id, long long source = MakeChnId(1, 1), int type = ALARM_TYPE_MOTION_START)
{
    CAlarmBean alarm;
    alarm.lAlarmId = id;
    alarm.nType = type;
    alarm.nLevel = 1;
    alarm.lSrcId = source;
    alarm.strSrcName = "NVR-A:" + std::to_string(id);
    alarm.strTime = "2026-03-04 05:06:07";
    return alarm;
}

// Links to the video channels of "NVR-A" in turn, each with a play time.
inline std::list<CLinkLiveBean> Links(const QList<int>& playTimes)
{
    std::list<CLinkLiveBean> links;
    for (int i = 0; i < playTimes.size(); ++i)
        links.emplace_back(MakeChnId(1, 1 + i % 13), playTimes.at(i));
    return links;
}

// Raises the alarm and waits until the window holds it.
inline bool Deliver(AlarmViewWidget& w, const CAlarmBean& alarm, const std::list<CLinkLiveBean>& links)
{
    SimControl::RaiseLinkLive(alarm, links);
    if (!SimControl::FlushEvents(kServiceWaitMs))
        return false;
    return QTest::qWaitFor([&] { return w.GetAlarms().contains(alarm); }, kServiceWaitMs);
}

inline VideoPlay* Pane(AlarmViewWidget& w, int i)
{
    return w.GetGrid()->GetPanes().at(i);
}

inline bool PlaysSoon(VideoPlay* pane, CHN_ID chn)
{
    return QTest::qWaitFor(
        [&] {
            pane->RefreshPlayStatus();
            return pane->GetPlayState().nPlayType == VIDEO_PLAY_LIVE && pane->GetPlayState().lChnId == chn;
        },
        kServiceWaitMs);
}

} // namespace alarm_test
