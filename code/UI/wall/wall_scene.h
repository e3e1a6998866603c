#pragma once
// The canvas on which one video wall is drawn and operated. So far it holds the wall,
// its size in wall units and real pixels, and converts between wall units, canvas
// pixels and real pixels for the boxes on it; the drawing, the windows and the mouse
// come with the wall page. GUI thread only.

#include "svc_wall.h"
#include "waitingdlg.h"
#include "wall_scene_coords.h"

class WallScene : public WaitTaskWidget
{
    Q_OBJECT
public:
    // bLoadCurScene: the canvas loads the wall's current scene itself.
    explicit WallScene(bool bLoadCurScene, QWidget* parent = nullptr);
    ~WallScene() override;

    // Installs a wall: its size in wall units and real pixels.
    void SetWallInfo(CVideoWallInfo& oWall, CKVJCapability& oCap);
    const CVideoWallInfo& GetWallInfo() const { return m_oWallInfo; }
    // The part of the canvas that shows the wall with its real aspect, from the top-left.
    int GetContentWidth() const;
    int GetContentHeight() const;

    // Wall size in wall units; boxes on the canvas keep these pointers.
    int* MaxXPos() { return &m_lMaxXPos; }
    int* MaxYPos() { return &m_lMaxYPos; }

public slots:
    void OnScreen2PosX(const int& px, qint32& pos);
    void OnScreen2PosY(const int& px, qint32& pos);
    void OnPos2Screen(const QRect& area, QRect& rect);
    void OnPos2Pixel(const QRect& area, QRect& rect);
    void OnPixel2Pos(const QRect& pixels, QRect& area);

private:
    WallAxis Axis(bool isY) const;

    CVideoWallInfo m_oWallInfo;
    CKVJCapability m_oCap;
    int m_lMaxXPos = kWallUnitsPerScreen;
    int m_lMaxYPos = kWallUnitsPerScreen;
    int m_lRealWidth = 0;
    int m_lRealHeight = 0;
    bool m_bLoadCurScene = false;
};
