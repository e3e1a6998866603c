#pragma once
// One wall of the wall tabs: its canvas and its scene commands (save the canvas as a
// scene, add, rename and delete scenes). GUI thread only.

#include <QWidget>

#include "svc_wall.h"

namespace Ui {
class WallVideoWall;
}

class WallScene;

class WallVideoWall : public QWidget
{
    Q_OBJECT
public:
    // nMode: WALL_SCENE_MODE_E of the canvas; bLoadCurScene: the canvas reads the wall's
    // current scene.
    WallVideoWall(int nMode, CVideoWallInfo& oWall, bool bLoadCurScene, QWidget* parent = nullptr);
    ~WallVideoWall() override;

    // A new or changed wall record: capability, canvas geometry and current scene.
    void SetWallInfo(CVideoWallInfo& oWall);
    const CVideoWallInfo& GetWallInfo() const { return m_oWallInfo; }
    WALL_ID GetWallId() const { return m_oWallInfo.lWallId; }
    WallScene* GetScene() const { return m_pScene; }

    void SaveScene();
    // nCount: the scenes the scene list shows.
    void AddScene(int nCount);
    void EditScene(COMMON_ID lSceneId);
    void DelScene(COMMON_ID lSceneId);
    void RefreshPaneStatus();

private:
    Ui::WallVideoWall* ui;
    CVideoWallInfo m_oWallInfo;
    CKVJCapability m_oCap;
    WallScene* m_pScene = nullptr;
};
