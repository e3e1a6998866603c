#pragma once
// What the tests of the PTZ dialogs share: a fresh logged-in site per case, a PTZ
// channel with known presets and routes, typing into fields, and the panel's side of
// the route editor's signals done with the library calls the panel makes.

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QtTest>
#include <list>
#include <memory>

#include "control/sim_control.h"
#include "notices.h"
#include "svc_manager.h"
#include "test_site.h"

namespace ptz_test {

// IPC-Gate, a PTZ camera of the demo site; Dome-R, of device type 36865.
inline CHN_ID GateChannel() { return MakeChnId(3, 1); }
inline CHN_ID DomeChannel() { return MakeChnId(6, 1); }

inline CTrackBean Track(int preset, int pause)
{
    CTrackBean t;
    t.nPreset = preset;
    t.nPause = pause;
    return t;
}

inline CCruiseBean Route(int number, const std::string& name, std::list<CTrackBean> tracks)
{
    CCruiseBean r;
    r.nNumber = number;
    r.strName = name;
    r.lstTrack = std::move(tracks);
    return r;
}

// Replaces the channel's presets with the given number -> name pairs.
inline void SetPresets(CHN_ID chn, const std::list<std::pair<int, std::string>>& presets)
{
    std::list<CResourceBean> old;
    CServiceManager::GetInstance()->PtzGetPresetList(chn, old);
    for (const CResourceBean& p : old)
        CServiceManager::GetInstance()->PtzDelPreset(chn, static_cast<int>(p.lNumber));
    for (const auto& p : presets) {
        CResourceBean preset(p.first, p.second);
        CServiceManager::GetInstance()->PtzSetPreset(chn, preset);
    }
}

// The stored route of a number as "preset/pause" pairs, or "missing".
inline QString Stored(CHN_ID chn, int number)
{
    CCruiseBean route;
    route.nNumber = number;
    if (CServiceManager::GetInstance()->PtzGetCruise(chn, route) != 0)
        return QStringLiteral("missing");
    QStringList parts;
    for (const CTrackBean& t : route.lstTrack)
        parts << QString("%1/%2").arg(t.nPreset).arg(t.nPause);
    return QString::fromStdString(route.strName) + ":" + parts.join(',');
}

inline bool RouteListed(CHN_ID chn, int number)
{
    std::list<CCruiseBean> routes;
    CServiceManager::GetInstance()->PtzGetCruiseList(chn, routes);
    for (const CCruiseBean& r : routes) {
        if (r.nNumber == number)
            return true;
    }
    return false;
}

// Replaces the text of a field as typed, then ends editing as leaving the field does.
inline void Type(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    emit edit->editingFinished();
}

// Calls of an operation in the stand-in's log, as their argument strings.
inline QStringList CallArgs(const std::string& operation)
{
    QStringList out;
    for (const SimControl::Call& c : SimControl::CallsOf(operation))
        out << QString::fromStdString(c.args);
    return out;
}

} // namespace ptz_test
