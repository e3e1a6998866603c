#pragma once
// What the pane mouse tests share: the stand-in's call log by window, panes that play,
// synthetic hover, mouse and drop events, and a catcher of context menus.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest>
#include <string>
#include <vector>

#include "svc_common_util.h"
#include "svc_manager.h"
#include "test_site.h"
#include "video_play.h"
#include "video_playback_mgr.h"

namespace panemouse {

const CHN_ID kPtzCamera = MakeChnId(1, 1);
const CHN_ID kFisheye = MakeChnId(1, 3);
const CHN_ID kGate = MakeChnId(3, 1);

inline CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

inline std::string Wnd(const VideoPlay& pane)
{
    return "wnd=" + std::to_string(reinterpret_cast<quintptr>(pane.GetPlayWnd()));
}

inline std::vector<SimControl::Call> CallsWith(const std::string& operation, const std::string& text)
{
    std::vector<SimControl::Call> out;
    for (const SimControl::Call& call : SimControl::CallsOf(operation))
        if (call.args.find(text) != std::string::npos)
            out.push_back(call);
    return out;
}

inline int CountOf(const std::string& operation, const VideoPlay& pane)
{
    return int(CallsWith(operation, Wnd(pane)).size());
}

// Live video of a channel until the pane shows pictures.
inline bool PlayLive(VideoPlay& pane, CHN_ID chn)
{
    pane.PlayLive(chn, 0);
    return QTest::qWaitFor(
        [&] {
            // The status as the library reports it now.
            pane.RefreshPlayStatus();
            const CPlayStatusBean& s = pane.GetPlayState();
            return s.nPlayType == VIDEO_PLAY_LIVE && s.lChnId == chn && s.nPlaying != 0;
        },
        kServiceWaitMs);
}

// A recording of the gate camera in a playback pane until it plays.
inline bool PlayRecording(VideoPlay& pane)
{
    int now = 0;
    CCommonUtil::GetCurTime(now);
    if (!SimControl::SetRecordings(kGate, RECORD_SRC_DEVICE, now - 1000, now, {{now - 900, now - 100, 1}}))
        return false;
    RECORD_LIST records;
    Svc()->AvSearchRecord(kGate, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, now - 1000, now, records);
    pane.GetPlaybackMgr()->PlayRecords(kGate, records, now - 900, now - 100);
    return QTest::qWaitFor(
        [&] {
            pane.RefreshPlayStatus();
            return pane.GetPlayState().nPlayType >= VIDEO_PLAY_RECORD && pane.GetPlayState().nPlaying != 0;
        },
        kServiceWaitMs);
}

inline void SendEnter(QWidget* w)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(w, &enter);
}

inline void SendLeave(QWidget* w)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
}

inline void SendMouse(QWidget* w, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
    Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Texts of the menu a context-menu event shows (empty when none shows); the menu is
// closed at once.
inline QStringList MenuOf(QWidget* w, QPoint at = QPoint(10, 10))
{
    QStringList texts;
    bool seen = false;
    QTimer probe;
    probe.setInterval(10);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        seen = true;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                texts << a->text();
        menu->close();
    });
    probe.start();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &event);
    probe.stop();
    if (!seen)
        texts.clear();
    return texts;
}

} // namespace panemouse
