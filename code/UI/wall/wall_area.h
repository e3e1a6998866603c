#pragma once
// The walls of the operation tab, one WallVideoWall per wall as the pages of a tab
// widget without tab bar. Forwards the canvases' signals, hands the library's wall
// events to the right canvas and keeps one PZ alarm window over all walls.
// GUI thread only.

#include <QWidget>

#include "svc_wall.h"
#include "wall_scene.h"

namespace Ui {
class WallArea;
}

class WallPane;
class WallScreen;
class WallVideoWall;

class WallArea : public QWidget
{
    Q_OBJECT
public:
    explicit WallArea(QWidget* parent = nullptr);
    ~WallArea() override;

    // WALL_SCENE_MODE_E of the tabs created from now on.
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }

    void AddWall(CVideoWallInfo& oWall, bool bLoadScene);
    void DelWall(WALL_ID lWallId);
    void ClearWalls();
    int GetWallCount() const;
    WallVideoWall* GetCurWall() const;
    WallVideoWall* GetWall(WALL_ID lWallId) const;
    void SetCurWall(WALL_ID lWallId);
    // The current window's selected sub-window; with bTip a missing window is told.
    WallPane* GetSelPane(bool bTip) const;
    void UpdateWall(CVideoWallInfo& oWall);

    // Library events: a wall's scene state (46), windows (47), LEDs (48), decoders (41),
    // devices (35) and an alarm linkage onto the PZ alarm window (24).
    void OnSceneChanged(WALL_ID lWallId);
    void OnWndsChanged(const WallChangeList& lstChange, int nOp);
    void OnLedsChanged(const WallChangeList& lstChange, int nOp);
    void RepaintWalls();
    void RefreshPaneStatus();
    void AlarmLink(CHN_ID lChnId);
    void ClearAlarmWnds();

signals:
    void select_changed();
    void finish_playback(WallPane* pPane);
    void refresh_play_time(N_TIME_T lTime, WallPane* pPane);
    void switch_wall();
    void refreshctrlpanel(WALL_ID lWallId);
    void sel_chn(CHN_ID lChnId);
    void show_ptz(WallScreen* pScreen, bool bShow);
    void sel_patrol(int nPatrolId);

public slots:
    void OnCurrentChanged(int index);
    void OnAlarmScreenChanged();

private:
    QList<WallVideoWall*> Walls() const;

    Ui::WallArea* ui;
    int m_nMode = WALL_SCENE_MODE_SELECT;
};
