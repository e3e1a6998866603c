/*
 * Holds the canvas of one video wall and carries out its scene commands: save, add, rename and
 * delete. The commands that need input run a dialog first and stop without a library call to
 * change anything if it is cancelled. Library error codes from these changes go to ShowFailure.
 * Changing the wall goes through SetWallInfo, which renews the stored record, the capability and
 * the canvas together.
 */
#include "wall_video_wall.h"

#include "client_codes.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "ui_wall_video_wall.h"
#include "view_save_dlg.h"
#include "wall_scene.h"
#include "wall_scene_edit.h"

WallVideoWall::WallVideoWall(int nMode, CVideoWallInfo& oWall, bool bLoadCurScene, QWidget* parent)
    : QWidget(parent), ui(new Ui::WallVideoWall)
{
    ui->setupUi(this);
    m_pScene = new WallScene(bLoadCurScene, nullptr);
    // The canvas must exist and have its mode before SetWallInfo, which already loads the current
    // scene into it.
    m_pScene->SetMode(nMode);
    SetWallInfo(oWall);
    ui->verticalLayout->addWidget(m_pScene);
}

WallVideoWall::~WallVideoWall()
{
    // Deleting a child widget removes it from its parent, so the QWidget destructor does not
    // delete the canvas a second time.
    delete m_pScene;
    delete ui;
}

void WallVideoWall::SetWallInfo(CVideoWallInfo& oWall)
{
    m_oWallInfo = oWall;
    Svc()->VideoWallGetCap(m_oWallInfo, m_oCap);
    m_pScene->SetWallInfo(m_oWallInfo, m_oCap);
    m_pScene->LoadCurScene();
}

void WallVideoWall::SaveScene()
{
    ViewSaveDlg dlg(this);
    dlg.SetTitle(tr("Save Scene"));
    CVideoWallSceneInfo cur;
    Svc()->VideoWallGetCurSceneInfo(m_oWallInfo.lWallId, cur);
    dlg.SetCurrentView(cur.lSceneId, QString::fromStdString(cur.strName));
    if (dlg.exec() != 1)
        return;
    // The target stays the current scene unless the user chose to save under another name; then it
    // becomes either the scene already using that name or a newly added one.
    COMMON_ID target = cur.lSceneId;
    QString name;
    if (dlg.IsSaveAs(name)) {
        const std::string bytes = name.toStdString();
        std::list<CVideoWallSceneInfo> scenes;
        Svc()->VideoWallGetSceneList(m_oWallInfo.lWallId, scenes);
        // Names are compared as exact UTF-8 bytes, so "Lobby" and "lobby" count as different
        // scenes.
        auto same = std::find_if(
            scenes.begin(), scenes.end(), [&bytes](const CVideoWallSceneInfo& s) { return s.strName == bytes; });
        if (same != scenes.end()) {
            // Any answer but 1 gives up the whole save, not just the overwriting.
            if (MyMessagBox::ShowMessage(1, tr("This scene name is already in use. Overwrite the scene?")) != 1)
                return;
            target = same->lSceneId;
        } else {
            CVideoWallSceneInfo info;
            info.lWallId = m_oWallInfo.lWallId;
            info.strName = bytes;
            const int rc = Svc()->VideoWallAddScene(m_oWallInfo.lWallId, info);
            if (rc != 0) {
                ShowFailure(rc);
                return;
            }
            // The library call has put the new scene's id into the same record, and the save below
            // needs it: adding creates the scene, saving stores the wall's state under it.
            target = info.lSceneId;
        }
    }
    const int rc = Svc()->VideoWallSaveScene(m_oWallInfo.lWallId, target);
    if (rc != 0)
        ShowFailure(rc);
}

void WallVideoWall::AddScene(int nCount)
{
    // The caller supplies the present number of scenes. With a limit of 32, a count of 31 still
    // opens the dialog and 32 is refused.
    if (nCount >= m_oCap.nSceneLimit) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("No more scenes allowed.")));
        return;
    }
    WallSceneEdit dlg(this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    CVideoWallSceneInfo info;
    info.lWallId = m_oWallInfo.lWallId;
    info.strName = dlg.GetName().toStdString();
    const int rc = Svc()->VideoWallAddScene(m_oWallInfo.lWallId, info);
    if (rc != 0)
        ShowFailure(rc);
}

void WallVideoWall::EditScene(COMMON_ID lSceneId)
{
    CVideoWallSceneInfo info;
    // The record is read first so that the rename sends back the same scene id with only the name
    // replaced.
    Svc()->VideoWallGetSceneInfo(m_oWallInfo.lWallId, lSceneId, info);
    WallSceneEdit dlg(this);
    dlg.SetName(QString::fromStdString(info.strName));
    if (dlg.exec() != QDialog::Accepted)
        return;
    info.strName = dlg.GetName().toStdString();
    const int rc = Svc()->VideoWallEditSceneName(m_oWallInfo.lWallId, info);
    if (rc != 0)
        ShowFailure(rc);
}

void WallVideoWall::DelScene(COMMON_ID lSceneId)
{
    // The library deletes scenes by list, so the single id travels as a list of one.
    std::list<CBatchTaskResult> items{CBatchTaskResult(lSceneId, 0)};
    const int rc = Svc()->VideoWallDelScene(m_oWallInfo.lWallId, items);
    if (rc != 0)
        ShowFailure(rc);
}

void WallVideoWall::RefreshPaneStatus()
{
    m_pScene->RefreshPaneStatus();
}
