#pragma once
// Helpers of the e-map screenshot tests: items by name, a blinking spot and a live
// window showing decoded video for the shot.

#include <QtTest>
#include <string>

#include "emap_fixture.h"
#include "video_on_screen.h"
#include "video_play.h"
#include "video_play_dlg.h"
#include "widget_form.h"

inline MapGraphicsItem* ItemNamed(const MapWidget& canvas, const std::string& name)
{
    for (MapGraphicsItem* item : canvas.Items())
        if (item->Element().strName == name)
            return item;
    return nullptr;
}

// The canvas's item named name once its map shows (a map decodes on the pictures'
// workers), null when it never comes.
inline MapGraphicsItem* WaitItemNamed(const MapWidget& canvas, const std::string& name)
{
    MapGraphicsItem* found = nullptr;
    if (!QTest::qWaitFor([&] { return (found = ItemNamed(canvas, name)) != nullptr; }, kServiceWaitMs))
        qWarning("no spot \"%s\" on the canvas", name.c_str());
    return found;
}

// An alarm of the channel, delivered: its spots blink once the canvas refreshes them.
inline bool RaiseChannelAlarm(CHN_ID chn)
{
    CAlarmBean alarm;
    alarm.nType = 1;
    alarm.lSrcId = chn;
    SimControl::RaiseAlarm(alarm);
    return SimControl::FlushEvents();
}

// Waits until the live window plays and its video moves on the screen.
inline bool ShowsVideo(WidgetForm* wdt)
{
    VideoPlay* pane = wdt->GetVideoPlayDlg()->GetPane();
    if (!QTest::qWaitForWindowExposed(wdt)
        || !QTest::qWaitFor([&] { return pane->GetPlayState().nPlaying == 1; }, kServiceWaitMs))
        return false;
    const QString seen = VideoOnScreen(QWidget::find(WId(pane->GetPlayWnd())), kServiceWaitMs);
    if (!seen.isEmpty())
        qWarning("%s", qPrintable(seen));
    return seen.isEmpty();
}
