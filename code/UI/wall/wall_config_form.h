#pragma once
// The "Screen Control" tab of the wall page: the PZ walls only. A bar of wall buttons
// picks a wall; its screen grid (read-only, with the spliced screens of its windows)
// and its screen power control show side by side. Every grid and power control carries
// its wall's id, and selecting a wall finds its two tabs by that id. GUI thread only.

#include <QMap>
#include <QWidget>

#include "svc_wall.h"

namespace Ui {
class WallConfigForm;
}

class WallAddWallBtn;
class WallContral;
class WallWnd;

class WallConfigForm : public QWidget
{
    Q_OBJECT
public:
    explicit WallConfigForm(QWidget* parent = nullptr);
    ~WallConfigForm() override;

    void InitForm();
    // Rebuilds the tab from the library's wall list.
    void RefreshWalls();
    // A wall event: nOp 0 added, 1 deleted, 2 modified.
    void OnWallChanged(qint64 lWallId, int nOp);

    int WallCount() const { return m_mapWallBtns.size(); }
    WallAddWallBtn* WallButton(WALL_ID lWallId) const { return m_mapWallBtns.value(lWallId); }
    WallWnd* CurGrid() const;
    WallContral* CurControl() const;

public slots:
    void OnSwitchWall(CVideoWallInfo oWall);

private:
    void ClearWalls();
    void AddWall(CVideoWallInfo& oWall);
    void RemoveWall(WALL_ID lWallId);
    void UpdateWall(CVideoWallInfo& oWall);
    void UpdateCurWall();
    void ShowAll(bool bShow);
    int GridIndex(WALL_ID lWallId) const;
    int ControlIndex(WALL_ID lWallId) const;

    Ui::WallConfigForm* ui;
    QMap<WALL_ID, WallAddWallBtn*> m_mapWallBtns;
};
