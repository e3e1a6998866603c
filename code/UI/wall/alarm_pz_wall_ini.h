#pragma once
// "AlarmLinkPz.ini" in the client's data folder: which window of a PZ wall is the alarm
// window, whether an alarm linkage holds it, and what it showed before (layout, sequence
// group, sub-window contents), so that it can be given back, also after a restart.
// Callers on the GUI thread set or read the public values and save or load the sections
// they touch; every save and load holds the store's own mutex.

#include <QMutex>
#include <map>

#include "ini_flie_cfg_base.h"
#include "svc_wall.h"

class CAlarmPZWallIni : public CIniFlieCfgBase
{
public:
    enum Section {
        SECTION_ALARM = 0, // [Alarm]
        SECTION_WALL = 1, // [WallInfo]
        SECTION_PATROL = 2, // [PatrolInfo]
        SECTION_PANES = 3, // [PaneParm]
        SECTION_ALL = 4
    };

    // The store of the data folder, made on first use: the file is read when it exists,
    // then written (the defaults on a first start).
    static CAlarmPZWallIni* Instance();
    // A store on another file, made the same way.
    explicit CAlarmPZWallIni(const QString& path);

    void SaveConfig(int section) override;
    void LoadConfig(int section) override;
    // Everything back to the defaults, written to the file.
    void ClearAlarm();

    bool IsAlarming = false;
    int TaskNo = -1;
    CJQWndIniInfo WndInfo;
    long long GroupId = -1; // below 1: none
    std::map<int, CVideoWallSceneSubWndInfo> PaneList; // by sub-window id

    // Entries of [PaneParm] that load; other counts load none.
    static const int kMaxPanes = 64;

private:
    QMutex m_mutex;
};
