#pragma once
// The "Operation" tab of the wall page: the resource column (channels, favourites and
// signal sources; sequences and scenes), the wall buttons, the walls and their control
// panel, or one large add-wall button while there is no wall. It mirrors the walls the
// library holds, turns the side panels' and the control panel's commands into
// operations of the current wall, runs wall patrols with their page lock, and keeps one
// PTZ panel that follows the selected sub-window. GUI thread only.

#include <QHash>
#include <QPointer>

#include "svc_player.h"
#include "svc_wall.h"
#include "task_thread.h"
#include "waitingdlg.h"
#include "wall_scene.h"

namespace Ui {
class WallOperateForm;
}

class PanelCtrlBtnGroupPanel;
class VideoPtz;
class WaitWidget;
class WallAddWallBtn;
class WallArea;
class WallCtrlPanel;
class WallPatrolProgress;
class WallPane;
class WallScreen;
class WallVideoWall;

// Switches a wall's scene off the GUI thread.
class SwitchSceneThread : public TaskThread
{
    Q_OBJECT
public:
    SwitchSceneThread(COMMON_ID lSceneId, WallVideoWall* pWall);

protected:
    int RunTask() override;

private:
    COMMON_ID m_lSceneId;
    WallVideoWall* m_pWall;
};

class WallOperateForm : public WaitTaskWidget
{
    Q_OBJECT
public:
    // Rights of the user: configure walls, operate walls, edit sequences, use sequences.
    static constexpr int kRightConfigure = 7;
    static constexpr int kRightOperate = 8;
    static constexpr int kRightEditSequences = 11;
    static constexpr int kRightSequences = 12;
    // Walls one tab shows at most, decoding-card walls a site has at most.
    static constexpr int kMaxWalls = 20;
    static constexpr int kMaxCardWalls = 2;
    // How long the main window stays covered after a wall patrol was stopped.
    static constexpr int kStopWaitMs = 5000;

    explicit WallOperateForm(QWidget* parent = nullptr);
    ~WallOperateForm() override;

    // After each login: rights, wall list, current wall.
    void InitForm();
    void ConnectLoginDialog(QObject* login);
    // What those signals say after a login, for a form made after it.
    void ShowFavouritesState();

    // Walls (full reload, one wall's event) and the layout of the tab.
    void RefreshWalls();
    void OnWallChanged(WALL_ID lWallId, int nOp);
    void RefreshLayout();
    void ShowResourcePanel(bool bShow);

    // Library events handed on by the page.
    void OnSceneChanged(WALL_ID lWallId, int nOp);
    void RefreshPaneStatus();
    void RepaintWalls();
    void OnWndsChanged(const WallChangeList& lstChange, int nOp);
    void OnLedsChanged(const WallChangeList& lstChange, int nOp);
    void OnAlarmLink(CHN_ID lChnId);

    void PlayChannels(bool bSelOnly);
    void SetCurPane();
    void ReloadCurScene();
    void SetPatrolStatus(bool bRunning, int nStatus);
    void ShowPatrolState(bool bRunning);

    WALL_ID CurWallId() const { return m_lCurWallId; }
    bool IsPatrolRunning() const { return m_nSeqRunning != 0; }
    bool IsStopWaiting() const { return m_nStopShown != 0; }
    WallAddWallBtn* WallButton(WALL_ID lWallId) const { return m_mapWallBtns.value(lWallId); }
    int WallButtonCount() const { return m_mapWallBtns.size(); }
    VideoPtz* PtzPanel() const { return m_pPtz; }
    WaitWidget* StopOverlay() const { return m_pStopWait; }
    WallPatrolProgress* PatrolProgress() const { return m_pPatrolProgress; }

public slots:
    void OnPlayStream(CHN_ID lChnId, int nStream);
    void OnPlayback(CHN_ID lChnId);
    void OnPlayPatrol(COMMON_ID lSeqId);
    void OnSelChanged();
    void OnSelCamera(CHN_ID lChnId);
    void OnPlayRecord(N_TIME_T lTime, RECORD_SRC_E src);
    void OnGetPlayTime();
    void OnPlayToSelScreen();
    void OnPlayToWall();
    void OnPatrolToSelScreen();
    void OnPatrolToWall();
    void OnSwitchWall();
    void OnSwitchWall(CVideoWallInfo oWall);
    void OnSaveScene();
    void OnAddScene(COMMON_ID lCount);
    void OnEditScene(COMMON_ID lSceneId);
    void OnDelScene(COMMON_ID lSceneId);
    void OnSwitchscene(COMMON_ID lSceneId);
    void OnAddWallDC();
    void OnAddWallPZ();
    void OnAddWallCard();
    void OnEditWall(WALL_ID lWallId);
    void OnDelWall(WALL_ID lWallId);
    void OnDelWallBtn(WALL_ID lWallId);
    void OnEditWallBtn(CVideoWallInfo oWall);
    void OnClearWalls();
    void OnRefreshCtrlpanel(WALL_ID lWallId);
    void OnSplitJoint();
    void OnSortByPos();
    void OnOpenCollectDialog(CHN_ID lChnId);
    void OnHideShowCollectPanel(bool bShow);
    void OnPausePatrol(bool bPause);
    void OnStopPatrol();
    void OnRefreshScreen();
    void OnShowPtz(WallScreen* pScreen, bool bShow);

protected:
    void hideEvent(QHideEvent* event) override;
    void OnTaskFinished(int nResult, TaskThread* pThread) override;

private:
    void AddWall(CVideoWallInfo& oWall, bool bQuery);
    void OnWallAdded(CVideoWallInfo oWall);
    void AddWallOfType(int nWallType);
    void HidePtz();
    void QueryPatrolStatus(WALL_ID lWallId);
    void ReleasePatrolLock();
    WallScene* CurScene(const char* szNoWall, const char* szNoScene) const;

    bool m_bOperateRight = true;
    bool m_bConfigRight = true;
    Ui::WallOperateForm* ui;
    QHash<WALL_ID, WallAddWallBtn*> m_mapWallBtns;
    PanelCtrlBtnGroupPanel* m_pGroupPanel = nullptr;
    WallPatrolProgress* m_pPatrolProgress = nullptr;
    int m_nSeqRunning = 0;
    WALL_ID m_lCurWallId = -1;
    // Moves to the covered window while shown; that window may go first.
    QPointer<WaitWidget> m_pStopWait;
    int m_nStopShown = 0;
    VideoPtz* m_pPtz = nullptr;
};
