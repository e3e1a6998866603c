#pragma once
// The binding grid: one WallCfgPane per screen of a wall (at most 36 x 36). Binds
// decoder outputs to screens, selects screens by Control-click or by dragging from one
// bound screen to another, swaps two screens' outputs in binding mode, splices a
// rectangle of bound screens into one and back, and makes the wall's windows from the
// spliced grid on walls whose windows follow the screens. Library calls run
// synchronously on the GUI thread.

#include <QList>
#include <functional>
#include <list>
#include <map>

#include "svc_manager.h"
#include "svc_wall.h"
#include "waitingdlg.h"

class QGridLayout;
class QMimeData;
class WallCfgPane;

namespace Ui {
class WallWnd;
}

class WallWnd : public WaitTaskWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxCells = 36;

    explicit WallWnd(QWidget* parent = nullptr);
    ~WallWnd() override;

    // Rebuilds every cell for the wall; selection, splices and swaps are lost.
    void SetWallInfo(CVideoWallInfo& info);
    CVideoWallInfo GetWallInfo() const { return m_wallInfo; }
    // Output format of the held record, the one unformatted cells take; cells stay.
    void SetResolution(int format);
    // false also hides the close button of every present cell.
    void SetBindMode(bool bBind);
    // Binds the one selected screen, or unbinds the output from every screen.
    void BindChannel(bool bBind, CHN_ID lChnId);
    // Binds the free outputs (in order) to the screens row by row.
    void BindAll(const std::list<CHN_ID>& outputs);
    // Unsplices and unbinds every bound screen.
    void UnbindAll();
    void GetBindInfo(std::map<qint64, CVideoWallBindInfo>& binds);
    // Screens whose own format is neither 27 nor the wall's.
    void GetResolutionInfo(std::map<qint64, int>& formats);

    void SpliceSelectedScreens();
    void SpliceScreens(int row, int col, int colSpan, int rowSpan);
    void UnspliceSelectedScreen();
    // Splice buttons: supported (open mode 2), spliced and enabled; callers clear all three.
    void GetSpliceStatus(bool& bSupported, bool& bSpliced, bool& bEnabled);
    // Loads the wall's windows and splices the screens of windows two screens or more
    // wide or high (only where windows follow the screens).
    void LoadSplicedScreens();
    void SetSceneWnds(const std::list<CVideoWallSceneWndBean>& wnds);
    // Loads the windows of the held wall without splicing.
    void RefreshSceneWnds();
    void LoadSceneWnds(WALL_ID wallId);
    // One window per visible bound screen; closes loaded windows that no longer match and
    // opens the new ones, except in mode 2, which keeps the result here.
    void SaveSpliceWnds(WALL_ID wallId, int mode);
    std::list<CVideoWallSceneWndInfo> GetSceneWnds() const;

    // Every cell of the grid (row, column), null outside the wall.
    WallCfgPane* Cell(int row, int col) const;
    QList<WallCfgPane*> SelectedCells() const { return m_lstSelected; }

    void StartDrag();
    void EndDrag(int row, int col);
    void SwapScreens(int startRow, int startCol, int endRow, int endCol);
    void UpdateGridStretch();

    // Runs the grid's drag with its payload; the drag borrows the data. A blocking QDrag
    // with the move action unless a test installs its own runner.
    using DragRunner = std::function<void(WallWnd*, QMimeData*)>;
    static void SetDragRunner(const DragRunner& runner);

signals:
    void select_changed();
    void bind_status_changed();

public slots:
    void GetChannelStatus(CHN_ID lChlId, qint32& lChlStatus);
    void OnCfgPaneSelected(WallCfgPane* pScreen, bool bMultiSel);
    void OnStartPos(int row, int col);
    void OnEndPos(int row, int col);
    void RestoreSplicedScreen(WallCfgPane* pScreen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int ShownRows() const;
    int ShownCols() const;
    void ClearCells();
    void ClearSelection();
    void SpliceLoadedWnds();
    bool SpliceFits(int row, int col, int colSpan, int rowSpan) const;

    Ui::WallWnd* ui;
    QList<WallCfgPane*> m_lstSelected;
    WallCfgPane* m_cells[kMaxCells][kMaxCells] = {};
    CVideoWallInfo m_wallInfo;
    CKVJCapability m_cap;
    std::list<CVideoWallSceneWndBean> m_lstLoadedWnds;
    std::list<CVideoWallSceneWndInfo> m_lstResultWnds;
    int m_nPrevRows = 1;
    int m_nPrevCols = 1;
    bool m_bDragging = false;
    bool m_bBindMode = false;
    int m_nStartRow = -1;
    int m_nStartCol = -1;
    int m_nEndRow = -1;
    int m_nEndCol = -1;
};
