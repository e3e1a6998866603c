#pragma once
// The grid of video panes that every page showing video embeds. One grid serves one
// screen number, under which the library keeps its window handles and layout. The grid
// owns up to 64 panes (created on demand, deleted only with the grid, so pane numbers
// and window handles stay valid), places them with its layout manager, keeps one pane
// selected, maximises, swaps and closes panes, routes the PTZ, fisheye and camera
// information panels to the selected pane and keeps the library's idea of the screen
// in step. GUI thread only; the live and playback grids derive from it.

#include <QPoint>
#include <QRect>
#include <QVector>
#include <QWidget>

#include "fisheye_ex.h"
#include "svc_player.h"
#include "svc_types.h"

namespace Ui {
class VideoManager;
}

class CViewBean;
class LayoutManager;
class PtzPanelBase;
class VideoCameraInfo;
class VideoPlay;

class VideoManager : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxPanes = 64;
    // The face live tab's screen, whose default is one pane.
    static constexpr int kSinglePaneScreen = 9;
    // Hidden panes a layout change shows per event-loop turn.
    static constexpr int kShowBatch = 8;
    // Panes the operator's choice of layout creates per event-loop turn.
    static constexpr int kCreateBatch = 4;
    static const char* const kPaneStyle;
    static const char* const kSelectedPaneStyle;

    explicit VideoManager(QWidget* parent = nullptr);
    ~VideoManager() override;

    // Once, before anything else: panels, the default layout and paneCount panes.
    void InitScreen(int screen, bool live, int paneCount);

    virtual void ConnectPane(int i);
    virtual void ResetPanes();

    void SetPaneLayoutByCount(int n);
    VideoPlay* GetSelPlay() const;
    // Stops every pane (live) or asks the page to close them (playback), then the
    // default layout.
    void CloseAll();
    void ClosePane(int i);
    void SetFullScreen(bool on);
    // The screen as a view: always 64 entries, the shown panes filled by what they show.
    void GetViewResources(CViewBean& view);
    // The pane a new stream goes to.
    int PickPane();
    void SetDefaultLayout();
    void EnsurePanes(int n);
    void LeaveMaximise();

    // Read-only state for the pages.
    QVector<VideoPlay*> GetPanes() const;
    int GetSelPane() const { return m_nSelPane; }
    VIDEO_LAYOUT_E GetCurLayout() const { return m_eLayout; }
    int GetScreenId() const { return m_nScreenId; }
    bool IsMaximised() const { return m_bMaximised; }
    const LayoutManager* GetLayoutManager() const { return m_pLayoutMgr; }
    PtzPanelBase* GetPtzPanel() const { return m_pPtz; }
    CFisheyeEx* GetFisheyePanel() const { return m_pFisheye; }
    VideoCameraInfo* GetCameraInfoPanel() const { return m_pCameraInfo; }

    // Where a floating panel of the given height goes for a pane: under it when it fits
    // in the grid, else above it, else at the grid's bottom edge (global coordinates).
    static QPoint PanelPos(const QRect& pane, const QRect& grid, int panelHeight);
    QPoint GetPanelPos(int i, const QRect& panelFrame) const;

signals:
    void sel_chn(CHN_ID chn);
    void sel_patrol(int seqId);
    void ptzOpened();
    void sig_full_screen();
    void playstatus_changed(VIDEO_PLAY_TYPE_E type, CHN_ID chn, N_HWND wnd);
    void sel_pane_refresh();
    void close_all_panel();

public slots:
    void SetSelPane(int i);
    virtual void OnDoubleClickPane(int i);
    void OnCloseAllInThread();
    void SetPaneLayout(VIDEO_LAYOUT_E layout);
    // The operator's choice of layout: the panes it lacks are created a batch per turn of
    // the event loop, then the layout is set. SetPaneLayout before then replaces the choice.
    void ChooseLayout(VIDEO_LAYOUT_E layout);
    void OnShowPtz(int i);
    void OnSysCfg();
    void OnViewCameraInfo(int i);
    void OnSwapWnd(int a, int b);
    void OnCloseWnd(int i);
    void resetPtzPos(int i);
    void resetPtzPos();
    void onShowFisheye(int i);
    void OnRefreshPlayStatus(int i);
    void OnSetFisheyeFixPtzMode(int pane, FISHEYE_FIX_MODE_E fixMode, FISHEYE_PTZ_MODE_E ptzMode, bool isFisheye);
    void UpdatePaneSelStatus(int i);
    void setDigitalOffSlot(int pane);
    void OnClickSnapAll();
    void SnapAll();

protected:
    void hideEvent(QHideEvent* event) override;

    bool IsValidPane(int i) const;
    void CreatePane(int i);
    void UpdatePaneList();
    void SyncLayout();
    void UpdateCameraInfo(int i);
    void UpdatePanels(int playType);
    void BindPtzPanel(int i);
    void PlacePtzPanel(int i);
    void LoadFisheyePanel(int i);
    void PlaceFisheyePanel(int i);
    VIDEO_LAYOUT_E DefaultLayout() const;
    void SetScreenWnds();
    void HidePtzPanel();
    void HideFisheyePanel();
    // Whether a floating panel is bound to pane i.
    bool PtzBoundTo(int i) const;
    bool FisheyeBoundTo(int i) const;

    Ui::VideoManager* ui;
    LayoutManager* m_pLayoutMgr = nullptr;
    VideoPlay* m_pVideoPlay[kMaxPanes] = {};
    N_HWND m_hWnds[kMaxPanes] = {};
    PtzPanelBase* m_pPtz = nullptr;
    CFisheyeEx* m_pFisheye = nullptr;
    VideoCameraInfo* m_pCameraInfo = nullptr;
    int m_nSelPane = -1;
    int m_nScreenId = -1;
    VIDEO_LAYOUT_E m_eLayout = VIDEO_LAYOUT_NONE;
    bool m_bMaximised = false;
    long long m_lViewId = -1;
    int m_nMaxPane = -1;
    bool m_bLive = true;

private:
    void BuildPanels();
    void CreateChosenPanes();
    int MissingPanes(VIDEO_LAYOUT_E layout) const;

    VIDEO_LAYOUT_E m_eChosenLayout = VIDEO_LAYOUT_NONE;
    // Panes created for a choice but not yet handed to the library and the layout manager.
    bool m_bUnlisted = false;
};
