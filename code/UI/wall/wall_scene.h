#pragma once
// The canvas on which one video wall is drawn and operated: the grid of screens, one
// window widget (WallScreen) per decoding window and one LED box (WallLedPane) per LED
// text box of the loaded scene. Converts between wall units, canvas pixels and real
// pixels for the boxes on it, opens windows by right-drag or by coordinates, keeps the
// windows' layers and carries out window and LED commands through the library (in
// mode 2 windows, layers and LEDs change only locally). LED boxes appear and change
// only through UpdateLed and RemoveLed, which the library's LED events drive.
// GUI thread only.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QVariant>
#include <list>
#include <set>
#include <utility>
#include <vector>

#include "svc_session.h"
#include "svc_wall.h"
#include "waitingdlg.h"
#include "wall_scene_coords.h"
#include "wall_types.h"

class CChannelBean;
class WallCustomScreen;
class WallLedPane;
class WallPane;
class WallScreen;

// One screen of the wall: the decoding channel bound to it (0 when none) and its area
// in wall units.
struct ScreenCell {
    CHN_ID lChnId = 0;
    QRect rcArea;
};

// Objects of a library change event: object id (window or LED) and wall id (0: any wall).
using WallChangeList = std::list<std::pair<COMMON_ID, WALL_ID>>;

// The largest LED font size whose lines fit a height.
struct WallAutoFont {
    int nSize = 0; // LED_FONT_SIZE_E
    int nOverflow = 0; // pixels the lines need beyond the space; above 0 when they do not fit
    int nSpare = 0; // the space minus the lines' height
};

class WallScene : public WaitTaskWidget
{
    Q_OBJECT
public:
    // bLoadCurScene: the canvas loads the wall's current scene itself.
    explicit WallScene(bool bLoadCurScene, QWidget* parent = nullptr);
    ~WallScene() override;

    // Installs a wall: extents, real size, capability and cells; the widgets stay.
    void SetWallInfo(CVideoWallInfo& oWall, CKVJCapability& oCap);
    // Replaces every window widget and LED box by those of the scene.
    void SetScene(CVideoWallScene& oScene);
    // 0 windows, 1 LED boxes, 3 the current type again.
    void SetShowType(int nType);
    void ClearSelection();

    const CVideoWallInfo& GetWallInfo() const { return m_oWallInfo; }
    // The part of the canvas that shows the wall with its real aspect, from the top-left.
    int GetContentWidth() const;
    int GetContentHeight() const;
    // Wall size in wall units; boxes on the canvas keep these pointers.
    int* MaxXPos() { return &m_lMaxXPos; }
    int* MaxYPos() { return &m_lMaxYPos; }

    // WALL_SCENE_MODE_E; the embedding widget sets it right after construction.
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }
    int GetShowType() const { return m_nShowType; }
    // The scene with its window list taken from the window widgets.
    CVideoWallScene& GetScene();
    const CKVJCapability& GetCap() const { return m_oCap; }
    WallScreen* GetCurScreen() const { return m_pCurScreen; }
    // The selected sub-window of the current window; null without a current window.
    WallPane* GetSelPane() const;
    WallScreen* FindScreen(int nWndId) const;
    const QList<WallScreen*>& GetScreens() const { return m_lstScreens; }
    const QList<WallLedPane*>& GetLedPanes() const { return m_lstLedPanes; }
    const QList<ScreenCell*>& GetCells() const { return m_lstCells; }
    int GetNextLayer() const { return m_nNextLayer; }
    int GetRealWidth() const { return m_lRealWidth; }
    int GetRealHeight() const { return m_lRealHeight; }
    QString GetScreenText(CHN_ID lChnId) const;

    // Windows: opening, checks, moves.
    bool OpenWnd(QRect& rcArea, CHN_ID lBindId, bool bNoSnap);
    bool CheckOpenArea(QRect& rcArea, CHN_ID& lBindId);
    // Whether a corner of the area lies on a screen without decoding channel.
    bool HasUnboundCorner(const QRect& rcArea) const;
    void SnapToScreens(QRect& rcArea) const;
    void EnsureMinSize(QRect& rcArea);
    // Sub-windows of all windows, by their split layouts.
    int GetSubWndCount() const;
    void MoveWnd(CVideoWallSceneWndInfo& oWnd, bool bNoSnap);
    void OpenWndByCoord();
    // The next id of a window opened locally in mode 2: -1, -2, ... across the process.
    static int NextLocalWndId();

    // Window layers and closing.
    void CloseAllWnds();
    void SetLayer(WallScreen* pScreen, int nLayer);
    void SortByLayer();
    void SyncSceneWnds();

    // Scene loading and library events (op 0 added, 1 deleted, 2 modified); true when
    // the canvas changed so that the control panel should read it again. A change is
    // applied with one read of the wall, whatever its items; the items it cannot read are
    // logged in one line.
    void LoadCurScene();
    bool ApplyWndEvents(const WallChangeList& lstChange, int nOp);
    bool ApplyLedEvents(const WallChangeList& lstChange, int nOp);
    // Window geometry from its record: its area, or the screens under its corners when
    // maximised whole.
    void PlaceScreen(WallScreen* pScreen);
    QRect CalcMaxRect(const QRect& rcArea) const;

    // Maximising, the PZ sub-window limit for a layout change, locks.
    void MaxWnd(WallScreen* pScreen);
    bool CheckLayoutWndCount(WallScreen* pScreen, int nNewLayout);
    void LockAllWnds();
    void UnlockAllWnds();
    void RefreshPaneStatus();
    void RepaintScreens() { update(); }
    void ClearAlarmWnds();

    // Split templates: a VIDEO_LAYOUT_E value, 21 a custom grid of rows by columns.
    void SplitScene(int nLayout);
    // A cell of a rows x columns grid over the content area, in wall units.
    QRect CalcSplitRect(int nRows, int nCols, int nRow, int nCol, int nRowSpan, int nColSpan) const;
    // Opens locked windows numbered 1, 2, ... on the areas in one library call.
    void OpenWnds(const QList<QRect>& lstRect, CHN_ID lBindId);

    // Batch commands, run as tasks under the overlay (mode 2: on the local records).
    // Channels without the live right are not sent: their sub-windows show why.
    void StartAllDecoding();
    void StopAllDecoding();
    // New window numbers by position: top edge, then left edge. Not on DC walls.
    void SortWndByPos();
    // The wall's group patrol; false (notice shown) when the library refused. Mode 2
    // makes no call.
    bool SetWallPatrolStatus(bool bOn);
    bool StartWallPatrol(COMMON_ID lGroupId);
    void PauseWallPatrol(bool bPause);
    bool StopWallPatrol();
    bool IsSceneEmpty() const { return m_lstScreens.isEmpty(); }

    // LED boxes.
    void DelAllLeds();
    void EnableAllLeds(bool bEnable);
    bool CheckLedArea(COMMON_ID lLedId, QRect& rcArea);
    void CreateLedPane(CVideoWallLEDBean& oLed);
    void UpdateLed(CVideoWallLEDBean& oLed);
    bool RemoveLed(COMMON_ID lLedId);

    // LED font sizes: pixel height of a size code (96 for an unknown one), the largest
    // size whose count lines fit length pixels, and an LED's pixel area grown downwards
    // (flag bit 2) by amount, up to the wall's bottom and the next LED below.
    static int GetLedFontPixel(int nSize);
    static WallAutoFont CalcAutoFontSize(int nLength, int nCount, int nMargin, int nSpacing);
    QRect ExtendLedRect(COMMON_ID lLedId, const QRect& rcPixel, int nFlags, int nAmount);

signals:
    void select_changed();
    void sel_patrol(int nPatrolId);
    void show_screen_coord(bool bShow);
    void show_led_coord(bool bShow);
    void led_moved(COMMON_ID lLedId, QRect& oVmsArea);
    void closeCamSignal();
    void sel_chn(CHN_ID lChnId);
    void finish_playback(WallPane* pPane);
    void refresh_play_time(N_TIME_T lTime, WallPane* pPane);
    void alarm_screen_changed();
    void show_ptz(WallScreen* pScreen, bool bShow);

public slots:
    void OnScreen2PosX(const int& px, qint32& pos);
    void OnScreen2PosY(const int& px, qint32& pos);
    void OnPos2Screen(const QRect& area, QRect& rect);
    void OnPos2Pixel(const QRect& area, QRect& rect);
    void OnPixel2Pos(const QRect& pixels, QRect& area);

    void OnScreenMoved(CVideoWallSceneWndInfo& oWnd);
    void OnScreenSelected(WallScreen* pScreen, bool bMulti);
    void OnEditScreen(CVideoWallSceneWndInfo& oWnd);
    void OnScreenClosed(WallScreen* pScreen);
    void OnScreenToTop(WallScreen* pScreen);
    void OnScreenToBottom(WallScreen* pScreen);
    void OnWndAreaChanged(QRect& rcPixel);

    void OnAddLed(QRect& oArea);
    void OnCalcAutoSize(CVideoWallLEDBean& oBean);
    void createLedPaneSlot(CVideoWallLEDBean& oBean);
    void onLedPaneMoved(COMMON_ID lLedId, QRect& oVmsArea);
    void OnDellLed(COMMON_ID lLedId);
    void OnEditlLed(COMMON_ID lLedId);
    void OnEnablelLed(COMMON_ID lLedId, bool bEnable);
    void OnCheckLedArea(COMMON_ID lLedId, QRect& oArea, bool& bValid);
    void OnCalRealPointSize(LED_FONT_SIZE_E eSize, double& dSize);

    // Forwarded window requests: re-stacking, the PTZ panel, maximising, batch play.
    void OnStartPreview();
    void OnShowPtz(WallScreen* pScreen, bool bShow);
    void OnPaneDoubleClicked(WallScreen* pScreen);
    void OnMaxWnd(WallScreen* pScreen);
    void OnBatchPlay(WallScreen* pScreen, COMMON_ID lSubId, QList<CHN_ID>& lstChn, qint32 nStream, bool bFlag);
    // Results of the batch tasks; the records belong to the task.
    void OnOperateFinished(CVideoWallSceneSubWndInfo* pBean, int nWndId, int nResult);
    void OnStopPlayFinished(int nWndId, int nSubId);
    void OnOperateFinished(CVideoWallSceneWndInfo* pBean);

protected:
    void OnTaskFinished(int nResult, TaskThread* pThread) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    WallAxis Axis(bool isY) const;
    int PosX2Screen(int x) const;
    int PosY2Screen(int y) const;
    int Screen2PosX(int px) const;
    int Screen2PosY(int py) const;
    QRect Pos2Screen(const QRect& area) const;

    void DeleteAllWidgets();
    // The ids of a change's items on this wall, each once, from 1 to lMaxId.
    std::set<COMMON_ID> OwnItems(const WallChangeList& lstChange, COMMON_ID lMaxId) const;
    // One log line for the items of a change that failed: the first and how many more.
    void LogFailed(const char* what, const std::vector<COMMON_ID>& lstFailed) const;
    void StartDropped(int nNodeType, const QVariant& id);
    // Whether the channel may play live; otherwise its sub-window takes the refusal.
    bool CheckLiveRight(WallScreen* pScreen, const CVideoWallSceneSubWndInfo& oSub);
    void StartPlays(const QList<CVideoWallLiveParam>& lstParam);
    // Rows and columns of the custom split, asked within the minimum window size.
    bool ChooseCustomGrid(int& nRows, int& nCols);
    // Deletes windows through the library (mode 2: locally); the widgets of the items it
    // deleted go, a refused item's stays (logged). False when the call failed.
    bool DelScreens(std::list<CBatchTaskResult>& items);
    void CreateSceneWidgets();
    WallScreen* CreateScreen(CVideoWallSceneWndBean& oWnd);
    void SetMinSize(WallScreen* pScreen);
    void SetDrawing(bool bDrawing);
    bool CanStartDrag();
    void OpenWndByDrag(const QRect& rcPixel);
    void AddLedByDrag(const QRect& rcPixel);
    void SelectNew(WallScreen* pScreen);
    void SetCurrent(WallScreen* pScreen);
    // Shows the outline and the coordinates while a coordinate dialog runs, or ends that.
    void BeginCoordDialog();
    void EndCoordDialog();
    // Runs the window position dialog, filled from pArea when given; the entered area in
    // wall units when accepted.
    bool RunScreenInfoDialog(const QRect* pArea, QRect& rcArea);
    // Runs the LED dialog on a record with the canvas's conversions and checks.
    void RunLedDialog(CVideoWallLEDBean& oLed);
    void ApplyLedToPane(WallLedPane* pPane, CVideoWallLEDBean& oLed);
    // Enables or disables an LED through the library; in mode 2 on the scene and its box.
    void SendLedEnable(COMMON_ID lLedId, bool bEnable);
    const CVideoWallLEDBean* FindLed(COMMON_ID lLedId) const;
    WallLedPane* FindLedPane(COMMON_ID lLedId) const;

    // "device:channel" of an online channel; painting reuses the record it read.
    QString OnlineScreenText(const CChannelBean& chn) const;
    void DrawScreens(QPainter& painter);
    void DrawGridLines(QPainter& painter);
    void DrawMargins(QPainter& painter);
    void DrawWndAreas(QPainter& painter);
    void DrawOpenHint(QPainter& painter);
    void DrawDragRect(QPainter& painter);

    CVideoWallInfo m_oWallInfo;
    CVideoWallScene m_oScene;
    CKVJCapability m_oCap;
    int m_nMode = WALL_SCENE_MODE_OPERATE;
    int m_lMaxXPos = kWallUnitsPerScreen;
    int m_lMaxYPos = kWallUnitsPerScreen;
    int m_nNextLayer = 1024;
    int m_lRealWidth = 1920;
    int m_lRealHeight = 1080;
    QList<ScreenCell*> m_lstCells;
    QList<WallScreen*> m_lstScreens; // ascending layer, stacked in that order
    QList<WallLedPane*> m_lstLedPanes;
    WallScreen* m_pCurScreen = nullptr;
    int m_nShowType = WALL_SHOW_WINDOWS;
    bool m_bDrawing = false;
    bool m_bDragging = true;
    bool m_bShowDragRect = false;
    QPoint m_ptPress;
    QPoint m_ptMouse;
    QPoint m_ptCurrent;
    bool m_bShowLedCoord = false;
    bool m_bLoadCurScene = false;
    WallCustomScreen* m_pCustomScreen = nullptr;
};
