/*
 * Runs a dialog that copies cameras from a device tree into a group of a second tree, where they
 * can also be renamed or deleted. The constructor fills both trees from the service. Both import
 * buttons collect camera ids and names and pass them to ImportCameras, which finds the target
 * group and calls the service. After a change the group tree is rebuilt by LoadGroupTree instead
 * of being patched. Node ids steer the handlers: an empty id means a node that cannot be imported,
 * and the id's type tells a camera in a group from the group itself.
 */
#include "group_import.h"

#include <QCursor>
#include <QToolTip>
#include <map>

#include "client_codes.h"
#include "group_info.h"
#include "group_names.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "svc_result_codes.h"
#include "tree_item.h"
#include "tree_model.h"
#include "ui_group_import.h"

namespace {

const ORG_ID kImportDefaultGroup = 1;
const int kImportQueryKind = 1;
const int kImportRename = 100;
const int kImportDelete = 101;
const int kImportCameraType = 2;
const int kImportCameraTypeB = 36868;
const int kImportCloudFirst = 36867;
const int kImportCloudLast = 36871;

bool ImportIsCloud(int type)
{
    // Both ends are included. kImportCameraTypeB (36868) lies inside the range, so such a device
    // gets the cloud mark too.
    return type >= kImportCloudFirst && type <= kImportCloudLast;
}

void ImportNotice(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}

QStringList ImportMarks(int type)
{
    return ImportIsCloud(type) ? QStringList{QStringLiteral(":/pic/status/cloud_sign.png")} : QStringList();
}

// The camera of an import node: its id text and name.
CCameraInfo ImportEntry(const TreeItem* node)
{
    // Only the id and the name are filled in; the import gets the other fields as constructed.
    CCameraInfo camera;
    camera.strId = node->bean.id.toString().toUtf8().toStdString();
    camera.strName = node->bean.name.toUtf8().toStdString();
    return camera;
}

} // namespace

GroupImport::GroupImport(QWidget* parent) : DialogEx(parent), ui(new Ui::GroupImport)
{
    ui->setupUi(this);
    // setupUi connects slots such as on_btnImportSel_clicked by object name, so these names may
    // change only after it has run. Renamed earlier, the import buttons would lose their slots.
    ui->ImportLeftFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->ImportRightFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->ImportLeftTopFrame->setObjectName(QStringLiteral("PanelCtrl"));
    ui->ImportRightTopFrame->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnImportSel->setObjectName(QStringLiteral("btnStep1"));
    ui->btnImportAll->setObjectName(QStringLiteral("btnStep1"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    connect(ui->oGroupTree, &TreeViewEx::click_left_button, this, &GroupImport::on_pushTreeItemButton);
    connect(ui->oGroupTree, &TreeViewEx::mouse_over_button, this, &GroupImport::OnMouseOverTreeButton);
    connect(ui->oEncFilter, &SearchEdit::input_changed, this, &GroupImport::onFilterEnc);
    connect(ui->oGroupFilter, &SearchEdit::input_changed, this, &GroupImport::onFilterGroup);

    m_pEncModel = new TreeModel(ui->oEncTree, true, false, false, false, 0);
    ui->oEncTree->setModel(m_pEncModel);
    LoadDeviceTree();
    m_pGroupModel = new TreeModel(ui->oGroupTree, false, false, false, false, 0);
    ui->oGroupTree->setModel(m_pGroupModel);
    LoadGroupTree();
}

GroupImport::~GroupImport()
{
    // This frees only the struct of pointers. The widgets are destroyed later by the QWidget base,
    // after both models are gone; a Qt view lets go of its model when that is destroyed.
    delete ui;
    delete m_pEncModel;
    delete m_pGroupModel;
}

void GroupImport::SelectGroup(ORG_ID groupId)
{
    // The id is wrapped as qlonglong, the type LoadGroupTree gives to group nodes.
    m_pGroupModel->SelectItem(QVariant(qlonglong(groupId)), TREE_NODE_ANY);
}

void GroupImport::LoadDeviceTree()
{
    m_pEncModel->ClearTree(false);
    std::map<long long, std::list<CCameraInfo>> cameras;
    if (Svc()->DevGetAllDevAndCameraMap(cameras) != 0) {
        // After a failed query the tree stays cleared, without even the IPC folder.
        m_pEncModel->ResetView();
        return;
    }
    TreeItem folder;
    CTreeItemBean folderBean;
    // The empty id keeps the folder itself out of an import.
    folderBean.id = QVariant(QString());
    folderBean.name = tr("IPC");
    folder.SetBean(folderBean);
    folder.icon = QStringLiteral(":/pic/widget/folder_expand.png");
    TreeItem* ipc = m_pEncModel->AddItem(&folder, nullptr);

    for (const auto& entry : cameras) {
        CDeviceBean device;
        // Devices that cannot be read or are offline are left out, together with their cameras.
        if (Svc()->DevGetElement(entry.first, device) != 0 || !SvcStatusOnline(device.statusCode))
            continue;
        TreeItem item;
        CTreeItemBean bean;
        bean.name = QString::fromUtf8(device.strName.c_str());
        TreeItem* parent = nullptr;
        // These two types stand for a camera themselves: the node goes under the IPC folder with
        // the camera key as its id and can be imported. Other devices become top-level nodes with
        // an empty id, and only the cameras below them can be imported.
        if (device.nType == kImportCameraType || device.nType == kImportCameraTypeB) {
            // Without a key there would be no id to import.
            if (device.strCameraKey.empty())
                continue;
            bean.id = QVariant(QString::fromUtf8(device.strCameraKey.c_str()));
            bean.nodeType = TREE_NODE_CHN_VIDEO;
            item.icon = QStringLiteral(":/pic/tree_node/chn_video.png");
            item.marks = ImportMarks(device.nType);
            parent = ipc;
        } else {
            bean.id = QVariant(QString());
            item.icon = QStringLiteral(":/pic/tree_node/encode_device.png");
        }
        item.SetBean(bean);
        TreeItem* deviceNode = m_pEncModel->AddItem(&item, parent);
        for (const CCameraInfo& camera : entry.second) {
            TreeItem cameraItem;
            CTreeItemBean cameraBean;
            cameraBean.id = QVariant(QString::fromUtf8(camera.strId.c_str()));
            cameraBean.name = QString::fromUtf8(camera.strName.c_str());
            cameraBean.nodeType = TREE_NODE_CHN_VIDEO;
            cameraItem.SetBean(cameraBean);
            cameraItem.icon = camera.nState == 1 ? QStringLiteral(":/pic/tree_node/chn_video.png")
                                                 : QStringLiteral(":/pic/tree_node/chn_video_offline.png");
            cameraItem.marks = ImportMarks(device.nType);
            m_pEncModel->AddItem(&cameraItem, deviceNode);
        }
    }
    m_pEncModel->ResetView();
    ui->oEncTree->expandAll();
}

void GroupImport::LoadGroupTree()
{
    // Remembered before the tree is cleared, so that the selection can be put back after the
    // rebuild.
    const QVariant current = m_pGroupModel->GetCurrentId();
    m_pGroupModel->ClearTree(false);
    std::list<CGroupBean> groups;
    if (Svc()->GroupQueryElement(groups, kImportQueryKind) != 0) {
        m_pGroupModel->ResetView();
        return;
    }
    for (const CGroupBean& group : groups) {
        TreeItem item;
        CTreeItemBean bean;
        bean.id = QVariant(qlonglong(group.lId));
        // The default group shows a translated name, whatever name the service has stored for it.
        bean.name = group.lId == kImportDefaultGroup ? tr("Default Group") : QString::fromUtf8(group.strName.c_str());
        item.SetBean(bean);
        item.icon = QStringLiteral(":/pic/widget/folder_expand.png");
        TreeItem* groupNode = m_pGroupModel->AddItem(&item, nullptr);
        for (const CCameraBean& camera : group.lstCamera) {
            // The low 32 bits of a camera id are its device id: 8589934597 is 2 * 4294967296 + 5,
            // so the device is 5.
            const DEV_ID deviceId = static_cast<DEV_ID>(static_cast<unsigned long long>(camera.lId) & 0xFFFFFFFFULL);
            CDeviceBean device;
            if (Svc()->DevGetElement(deviceId, device) != 0)
                continue;
            TreeItem cameraItem;
            CTreeItemBean cameraBean;
            // The unsigned type matters: on_pushTreeItemButton acts only on ULongLong ids, while
            // group nodes hold signed ones. With the same type for both, it could not tell them
            // apart.
            cameraBean.id = QVariant(qulonglong(camera.lId));
            cameraBean.name = QString::fromUtf8(camera.strName.c_str());
            cameraBean.nodeType = TREE_NODE_CHN_VIDEO;
            cameraItem.SetBean(cameraBean);
            cameraItem.icon = SvcStatusOnline(device.statusCode)
                ? QStringLiteral(":/pic/tree_node/chn_video.png")
                : QStringLiteral(":/pic/tree_node/chn_video_offline.png");
            cameraItem.marks = ImportMarks(device.nType);
            // These button ids come back in on_pushTreeItemButton and OnMouseOverTreeButton, which
            // compare against the same constants.
            cameraItem.SetButtons({{kImportRename, QStringLiteral(":/pic/button/edit_normal.png")},
                {kImportDelete, QStringLiteral(":/pic/button/del_normal.png")}});
            TreeItem* cameraNode = m_pGroupModel->AddItem(&cameraItem, groupNode);
            // A device of several cameras brings them all: each is listed under it by name.
            const QStringList names = GroupNames::CamerasOf(group, deviceId);
            // A single camera is already shown by the node itself.
            if (names.size() < 2)
                continue;
            for (const QString& name : names) {
                TreeItem channelItem;
                CTreeItemBean channelBean;
                // An empty text id, and no buttons: rename and delete work on the camera node
                // above, not on one of its channels.
                channelBean.id = QVariant(QString());
                channelBean.name = name;
                channelBean.nodeType = TREE_NODE_CHN_VIDEO;
                channelItem.SetBean(channelBean);
                channelItem.icon = cameraItem.icon;
                channelItem.marks = cameraItem.marks;
                m_pGroupModel->AddItem(&channelItem, cameraNode);
            }
        }
    }
    m_pGroupModel->ResetView();
    // Nothing was selected before if the id is invalid, for example on the first load.
    if (current.isValid())
        m_pGroupModel->SelectItem(current, TREE_NODE_ANY);
    ui->oGroupTree->viewport()->update();
}

void GroupImport::on_btnImportAll_clicked()
{
    QList<TreeItem*> nodes;
    m_pEncModel->GetAllChildren(nullptr, nodes);
    std::list<CCameraInfo> cameras;
    // Nodes with an empty id, such as the IPC folder and devices that only hold cameras, are
    // skipped.
    for (const TreeItem* node : nodes)
        if (!node->bean.id.toString().isEmpty())
            cameras.push_back(ImportEntry(node));
    ImportCameras(cameras);
}

void GroupImport::on_btnImportSel_clicked()
{
    const QList<QPersistentModelIndex> checked = m_pEncModel->CheckedIndexes();
    std::list<CCameraInfo> cameras;
    // The loop works on its own copy of the list, so unticking nodes on the way does not disturb
    // it. The cameras are collected from the last entry to the first.
    for (int i = checked.size() - 1; i >= 0; --i) {
        const QModelIndex index = checked.at(i);
        // A persistent index becomes invalid when its row is gone.
        if (!index.isValid())
            continue;
        const TreeItem* node = static_cast<TreeItem*>(index.internalPointer());
        m_pEncModel->setData(index, Qt::Unchecked, Qt::CheckStateRole);
        // A ticked folder or device has been unticked above, but adds no camera of its own.
        if (!node->bean.id.toString().isEmpty())
            cameras.push_back(ImportEntry(node));
    }
    ImportCameras(cameras);
}

void GroupImport::ImportCameras(std::list<CCameraInfo>& cameras)
{
    // With nothing to import the method returns silently, before asking for a group.
    if (cameras.empty())
        return;
    const TreeItem* node = ui->oGroupTree->GetCurrentItem();
    if (!node) {
        ImportNotice(1, tr("Please select a group."));
        return;
    }
    // A camera, or one camera of a device, imports into its group.
    while (node->Parent() && !m_pGroupModel->IsRoot(node->Parent()))
        node = node->Parent();
    // By now node is a top-level group: a channel entry has climbed two levels, a camera one and a
    // group none.
    const ORG_ID groupId = node->bean.IdValue();
    const int rc = Svc()->GroupImportCamera(groupId, cameras);
    // Reloads whatever the result, so that the tree shows what the service now holds. node belongs
    // to the tree being cleared and must not be used after this.
    LoadGroupTree();
    ImportNotice(1, rc == 0 ? tr("Imported successfully.") : tr("Import failed."));
}

void GroupImport::on_pushTreeItemButton(long button, QModelIndex& index)
{
    Q_UNUSED(index)
    const TreeItem* node = ui->oGroupTree->GetCurrentItem();
    // Lets only camera nodes through; groups hold signed ids and channel entries hold text.
    if (!node || node->bean.id.userType() != QMetaType::ULongLong)
        return;
    // The full key names the camera's entry for deletion, while renaming uses only its device
    // part.
    const unsigned long long key = node->bean.id.toULongLong();
    if (button == kImportDelete) {
        if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) != 1)
            return;
        std::list<long long> keys{static_cast<long long>(key)};
        const int rc = Svc()->GroupDeleteCamera(keys);
        if (rc != 0)
            ShowFailure(rc);
        // Runs after a failure too, once the operator has been told.
        LoadGroupTree();
    } else if (button == kImportRename) {
        GroupInfo dialog(this);
        dialog.SetGroupName(node->bean.name);
        if (dialog.exec() != QDialog::Accepted)
            return;
        // The low 32 bits give the device id, as in LoadGroupTree. The tree is rebuilt only when
        // the rename reports success.
        if (GroupNames::RenameCamera(static_cast<DEV_ID>(key & 0xFFFFFFFFULL), dialog.GetGroupName()))
            LoadGroupTree();
    }
}

void GroupImport::OnMouseOverTreeButton(int button)
{
    if (button == kImportDelete)
        QToolTip::showText(QCursor::pos(), tr("Delete"));
    else if (button == kImportRename)
        QToolTip::showText(QCursor::pos(), tr("Rename"));
}

void GroupImport::onFilterEnc(const QString& text)
{
    m_pEncModel->SetFilter(text);
}

void GroupImport::onFilterGroup(const QString& text)
{
    m_pGroupModel->SetFilter(text);
}

void GroupImport::on_addBtn_clicked()
{
    // The text passed is the one LoadGroupTree shows for the default group, so both should change
    // together.
    if (GroupNames::AddGroup(this, tr("Default Group")))
        LoadGroupTree();
}
