#pragma once
// "Import Camera": the online encoding devices with their cameras (checkable, left) and
// the camera groups with their cameras (right). "Import Selected" and "Import All" add
// cameras of the left tree to the group chosen on the right; the cameras on the right
// carry Rename and Delete buttons.

#include <QModelIndex>
#include <list>

#include "dialog_ex.h"
#include "svc_manager.h"

class TreeModel;

namespace Ui {
class GroupImport;
}

class GroupImport : public DialogEx
{
    Q_OBJECT
public:
    explicit GroupImport(QWidget* parent = nullptr);
    ~GroupImport() override;

    // Makes the group's node the current node of the group tree.
    void SelectGroup(ORG_ID groupId);
    void LoadDeviceTree();
    void LoadGroupTree();
    void ImportCameras(std::list<CCameraInfo>& cameras);

    // For tests.
    TreeModel* DeviceModel() const { return m_pEncModel; }
    TreeModel* GroupModel() const { return m_pGroupModel; }

public slots:
    void on_pushTreeItemButton(long button, QModelIndex& index);
    void onFilterEnc(const QString& text);
    void onFilterGroup(const QString& text);
    void on_btnImportAll_clicked();
    void on_btnImportSel_clicked();
    void OnMouseOverTreeButton(int button);

public:
    // Adds a group; no control of the dialog offers it (not a slot: no button to connect).
    void on_addBtn_clicked();

private:
    Ui::GroupImport* ui;
    TreeModel* m_pEncModel = nullptr;
    TreeModel* m_pGroupModel = nullptr;
};
