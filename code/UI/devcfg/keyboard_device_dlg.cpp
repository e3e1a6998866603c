/*
 * Offers cameras that can still get a keyboard number and hands the checked ones to the library.
 * The constructor builds the group and camera tree once; typing in the search box only sets the
 * model's filter on it. OK collects the checked camera keys, passes them to NetKBSetCamera and
 * accepts the dialog only when that call returns 0, so an empty selection or a refused call keeps
 * the dialog open.
 */
#include "keyboard_device_dlg.h"

#include <algorithm>

#include "client_codes.h"
#include "keyboard_common.h"
#include "svc_manager.h"
#include "tree_model.h"
#include "ui_keyboard_device_dlg.h"

namespace {
const int kGroupNode = 1;
const int kCameraNode = 8;
const int kFirstCloudType = 36867;
const int kLastCloudType = 36871;
}

Keyboard_Device_Dlg::Keyboard_Device_Dlg(QWidget* parent) : DialogEx(parent), ui(new Ui::Keyboard_Device_Dlg)
{
    ui->setupUi(this);
    // The buttons get new object names only after setupUi, which connects the on_<name>_clicked
    // slots by object name. Renamed earlier, btnOK would no longer find on_btnOK_clicked.
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnOK->setObjectName(QStringLiteral("btnPublic"));
    m_model = new TreeModel(ui->cameraTree, true, false, false, false, 0, this);
    ui->cameraTree->setModel(m_model);
    ui->cameraTree->SetExpandAll(1);
    BuildCameraTree();
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &Keyboard_Device_Dlg::on_Filter);
    setWindowTitle(tr("Add Item"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->cameraTree->expandAll();
}

Keyboard_Device_Dlg::~Keyboard_Device_Dlg()
{
    // The view outlives the model, since the base destructor deletes the child widgets later, so
    // it lets go of the model first.
    ui->cameraTree->setModel(nullptr);
    delete m_model;
    delete ui;
}

void Keyboard_Device_Dlg::BuildCameraTree()
{
    std::list<CNetKBCameraInfo> entries;
    Svc()->NetKBGetCamera(entries);
    m_model->BeginResetTree(false);
    std::list<CGroupBean> groups;
    if (Svc()->GroupQueryElement(groups, 1) == 0) {
        for (const CGroupBean& group : groups) {
            CTreeItemBean bean;
            // The low 32 bits are read as a signed number: 0x100000005 gives 5 and 0xFFFFFFFF
            // gives -1.
            bean.id = qlonglong(static_cast<int>(group.lId & 0xFFFFFFFFLL));
            bean.name = QString::fromUtf8(group.strName.c_str());
            bean.nodeType = kGroupNode;
            TreeItem builder;
            builder.SetBean(bean);
            builder.icon = QStringLiteral(":/pic/widget/folder_expand.png");
            TreeItem* groupNode = m_model->AddItem(&builder);
            for (const CCameraBean& camera : group.lstCamera) {
                // A camera in several groups has its number under any one of them.
                const bool numbered = std::any_of(entries.begin(), entries.end(), [&camera](const CNetKBCameraInfo& e) {
                    // Only the device parts are compared: 0x100000005 and 0x200000005 are device 5
                    // in groups 1 and 2, so a number under one hides both.
                    return Keyboard::DevicePart(e.lCameraId) == Keyboard::DevicePart(camera.lId);
                });
                if (numbered)
                    continue;
                CDeviceBean device;
                if (Svc()->DevGetElement(Keyboard::DevicePart(camera.lId), device) != 0)
                    continue;
                if (!Keyboard::IsOnline(device.statusCode))
                    continue;
                if (device.nType >= kFirstCloudType && device.nType <= kLastCloudType)
                    continue;
                CTreeItemBean node;
                // Group 2 and device 5 give 0x200000005. The mask keeps the upper bits of a
                // negative device id out of the group half.
                node.id = qlonglong((static_cast<unsigned long long>(group.lId) << 32)
                                    | (static_cast<unsigned long long>(device.lId) & 0xFFFFFFFFULL));
                node.name = QString::fromUtf8(camera.strName.c_str());
                node.nodeType = kCameraNode;
                TreeItem item;
                item.SetBean(node);
                item.icon = QStringLiteral(":/pic/tree_node/dev_ipc.png");
                m_model->AddItem(&item, groupNode);
            }
            // Goes when every camera of the group was skipped, or when it had none.
            if (groupNode->ChildCount() == 0)
                m_model->RemoveItem(groupNode, nullptr);
        }
    }
    // Runs after a failed group query too, so that the reset begun above is closed and the tree is
    // simply empty.
    m_model->EndResetTree(false, false);
    m_model->ResetView();
}

void Keyboard_Device_Dlg::on_btnOK_clicked()
{
    // The reverse of the checking order; a group ticked without a camera adds nothing.
    std::list<long long> ids = Keyboard::TakeCheckedIds(m_model, kCameraNode, false);
    if (ids.empty()) {
        Keyboard::Notice(1, tr("Select a camera."));
        return;
    }
    const int rc = Svc()->NetKBSetCamera(ids);
    // TakeCheckedIds has unchecked the nodes by now, so another try starts with checking the
    // cameras again.
    if (rc != 0) {
        Keyboard::FailureNotice(rc);
        return;
    }
    accept();
}

void Keyboard_Device_Dlg::on_btnCancel_clicked()
{
    close();
}

void Keyboard_Device_Dlg::on_Filter(QString text)
{
    m_filter = text;
    m_model->SetFilter(text);
}
