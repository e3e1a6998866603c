#pragma once
// The "Scene" panel of the wall page: the searchable list of the current wall's scenes,
// one start button per row, and Add, Edit and Delete above it. The panel only reads the
// list; switching, adding, renaming and deleting are the page's, asked for through the
// signals. The list reloads when the library reports that the wall's scenes changed.
//   panel->SetWall(wallId);   // -1: no wall, buttons disabled

#include <QModelIndex>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QWidget>
#include <atomic>
#include <list>

#include "svc_manager.h"

class TreeModel;

namespace Ui {
class WallScenePanel;
}

class WallScenePanel : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit WallScenePanel(QWidget* parent = nullptr);
    ~WallScenePanel() override;

    void SetWall(WALL_ID wall);
    WALL_ID WallId() const { return m_wallId; }
    // Disables or enables Add, Edit and Delete (while a wall patrol runs).
    void SetButtonsDisabled(bool disabled);
    // Reads the wall's scenes again and rebuilds the list.
    void Refresh();
    // Add, Edit and Delete enabled exactly when a wall is set.
    void UpdateButtons();

    using IObserver<CEventBean>::Update;
    // Library thread: scene-list changes of this wall go to the GUI thread as heap copies.
    void Update(CEventBean* event) override;

signals:
    void switch_scene(COMMON_ID scene);
    // Carries the number of scenes listed.
    void add_scene(COMMON_ID count);
    void edit_scene(COMMON_ID scene);
    void del_scene(COMMON_ID scene);
    void report_event(CEventBean* event);

private slots:
    void On_pushTreeItemButton(long button, QModelIndex& index);
    void OnMouseOverTreeButton(int button);
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    // Reloads the list and frees the event copy.
    void OnEventReport(CEventBean* event);
    void OnFilter(QString text);

private:
    // The current row's scene id; -1 with the notice when no row is current.
    COMMON_ID SelectedScene();

    Ui::WallScenePanel* ui;
    TreeModel* m_pModel = nullptr;
    // Written on the GUI thread, read in Update.
    std::atomic<qint64> m_wallId{-1};
    std::list<CVideoWallSceneInfo> m_scenes;
    // Event copies posted to the GUI thread and not yet handled; freed here if the panel
    // goes before they arrive.
    QMutex m_pendingMutex;
    QSet<CEventBean*> m_pendingEvents;
};
