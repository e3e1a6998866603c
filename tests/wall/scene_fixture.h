#pragma once
// A wall canvas on a wall of the stand-in, and sites whose walls differ from the demo's.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "control/sim_control.h"
#include "svc_manager.h"
#include "test_site.h"
#include "wall_scene.h"
#include "wall_screen.h"

inline const WALL_ID kSceneDcWall = 1;
inline const WALL_ID kScenePzWall = 2;

// A fresh demo site logged in as admin, and a folder for changed sites, per test case.
struct SceneSite {
    TestSite site;
    QTemporaryDir dir;
    bool Start() { return site.IsValid() && dir.isValid() && site.Login() == 0; }
};

// Loads the demo site with its walls changed by edit (the fixture's "walls" array).
inline bool LoadWallSite(const QTemporaryDir& dir, const std::function<void(QJsonArray&)>& edit)
{
    QFile demo(QStringLiteral(":/svcsim/demo_site.json"));
    if (!demo.open(QIODevice::ReadOnly))
        return false;
    QJsonObject site = QJsonDocument::fromJson(demo.readAll()).object();
    QJsonArray walls = site.value("walls").toArray();
    edit(walls);
    site.insert("walls", walls);
    const QString path = dir.filePath(QStringLiteral("walls.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(QJsonDocument(site).toJson());
    file.close();
    return SimControl::LoadSite(path);
}

// Sets capability fields of one wall of the array.
inline void SetWallCap(QJsonArray& walls, int index, const QJsonObject& fields)
{
    QJsonObject wall = walls[index].toObject();
    QJsonObject cap = wall.value("cap").toObject();
    for (auto it = fields.begin(); it != fields.end(); ++it)
        cap.insert(it.key(), it.value());
    wall.insert("cap", cap);
    walls[index] = wall;
}

// A window record in wall units.
inline CVideoWallSceneWndBean SceneWnd(int id, const QRect& area, int layer = 10, int layout = 0)
{
    CVideoWallSceneWndBean w;
    w.nWndId = id;
    w.nWndNo = id > 0 ? id : -id;
    w.nLayer = layer;
    w.nLayout = layout;
    SetWallRecordArea(w, area);
    return w;
}

// A sub-window as the stand-in keeps it; a default record when there is none.
inline CVideoWallSceneSubWndInfo SimSub(WALL_ID wall, int wnd, int sub)
{
    CVideoWallSceneWndBean rec;
    CServiceManager::GetInstance()->VideoWallGetSceneWnd(wall, wnd, rec);
    auto it = rec.mapSub.find(sub);
    return it == rec.mapSub.end() ? CVideoWallSceneSubWndInfo() : it->second;
}

struct SceneFixture {
    WallScene scene{false};
    CVideoWallInfo wall;
    CKVJCapability cap;

    // Installs the stand-in's wall on a canvas of size and loads its current scene.
    bool Load(WALL_ID id, QSize size = QSize(900, 450), int mode = WALL_SCENE_MODE_OPERATE)
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        if (svc->VideoWallGetWall(id, wall) != 0 || svc->VideoWallGetCap(wall, cap) != 0)
            return false;
        scene.SetMode(mode);
        scene.resize(size);
        scene.SetWallInfo(wall, cap);
        CVideoWallScene s;
        svc->VideoWallGetCurScene(id, wall.nWallType, s);
        scene.SetScene(s);
        scene.show();
        return QTest::qWaitForWindowExposed(&scene);
    }
    // Loads a scene of the given windows only.
    void SetWnds(const QList<CVideoWallSceneWndBean>& wnds)
    {
        CVideoWallScene s;
        s.lWallId = wall.lWallId;
        for (const auto& w : wnds)
            s.lstWnd.push_back(w);
        scene.SetScene(s);
    }
    // A right-button drag on the canvas from a to b, through one move on the way and one at b.
    void RightDrag(QPoint a, QPoint b)
    {
        Send(QEvent::MouseButtonPress, a, Qt::RightButton, Qt::RightButton);
        Send(QEvent::MouseMove, (a + b) / 2, Qt::NoButton, Qt::RightButton);
        Send(QEvent::MouseMove, b, Qt::NoButton, Qt::RightButton);
        Send(QEvent::MouseButtonRelease, b, Qt::RightButton, Qt::NoButton);
    }
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent e(type, at, scene.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&scene, &e);
    }
    QImage Shot() { return scene.grab().toImage(); }
};
