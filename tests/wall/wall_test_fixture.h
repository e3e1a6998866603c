#pragma once
// A wall window of the demo site as a canvas would build it, for the window and
// sub-window tests.
#include <QMimeData>
#include <QWidget>
#include <memory>

#include "svc_manager.h"
#include "wall_screen.h"

// Demo walls: 1 the DC wall (window 3 split in four, window 4 a sequence display),
// 2 the PZ wall (window 1 unsplit, window 2 split in four).
inline const WALL_ID kDcWall = 1;
inline const WALL_ID kPzWall = 2;

struct WallFixture {
    // Reads the wall, its capability and the window from the stand-in and builds it.
    bool Open(WALL_ID wallId, int wnd, int mode = 1)
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        if (svc->VideoWallGetWall(wallId, wall) != 0)
            return false;
        svc->VideoWallGetCap(wall, cap);
        CVideoWallSceneWndBean rec;
        if (svc->VideoWallGetSceneWnd(wallId, wnd, rec) != 0)
            return false;
        maxX = wall.nCols * kWallUnitsPerScreen;
        maxY = wall.nRows * kWallUnitsPerScreen;
        screen.reset();
        screen.reset(new WallScreen(&maxX, &maxY, wallId, rec, &cap, wall.nWallType, mode, &canvas));
        return true;
    }
    WallPane* Pane(int i) const { return screen->GetPanes().value(i); }

    QWidget canvas;
    CVideoWallInfo wall;
    CKVJCapability cap;
    int maxX = 0;
    int maxY = 0;
    std::unique_ptr<WallScreen> screen;
};

// A drag of a tree node or of checked channels as the trees build it.
inline QMimeData* WallDragData(int type, int nodeType, const QVariant& id)
{
    auto* data = new QMimeData;
    data->setProperty("type", type);
    data->setProperty("lNodeType", nodeType);
    data->setProperty("id", id);
    return data;
}
