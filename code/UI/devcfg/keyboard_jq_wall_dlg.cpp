/*
 * Lists decoders with those of their walls that have no keyboard number yet, and gives the checked
 * walls to the library. The constructor builds the tree through BuildWallTree, and OK passes the
 * ids of the checked walls to NetKBSetJQWall in one call. The dialog accepts only when that call
 * returns 0; otherwise a notice shows, it stays open, and the walls have to be checked again.
 */
#include "keyboard_jq_wall_dlg.h"

#include <algorithm>

#include "client_codes.h"
#include "keyboard_common.h"
#include "svc_manager.h"
#include "tree_model.h"
#include "ui_keyboard_jq_wall_dlg.h"

namespace {
const int kWallNode = 16;
const int kDecoders = 1;
}

Keyboard_JQWall_Dlg::Keyboard_JQWall_Dlg(QWidget* parent) : DialogEx(parent), ui(new Ui::Keyboard_JQWall_Dlg)
{
    ui->setupUi(this);
    m_model = new TreeModel(ui->JQWallTree, true, false, false, false, 0, this);
    ui->JQWallTree->setModel(m_model);
    ui->JQWallTree->SetExpandAll(1);
    BuildWallTree();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Add Item"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnOK->setObjectName(QStringLiteral("btnPublic"));
}

Keyboard_JQWall_Dlg::~Keyboard_JQWall_Dlg()
{
    ui->JQWallTree->setModel(nullptr);
    delete m_model;
    delete ui;
}

void Keyboard_JQWall_Dlg::BuildWallTree()
{
    m_model->BeginResetTree(false);
    std::list<long long> decoders;
    // When the decoder list cannot be read, the tree stays empty, but the reset is still ended
    // below.
    if (Svc()->DevGetDeviceList(kDecoders, decoders) == 0) {
        std::list<CNetKBJQWallInfo> entries;
        Svc()->NetKBGetJQWall(entries);
        for (long long id : decoders) {
            CDeviceBean device;
            if (Svc()->DevGetElement(id, device) != 0)
                continue;
            const bool online = Keyboard::IsOnline(device.statusCode);
            CTreeItemBean bean;
            // This id is the device id's low 32 bits as a signed number, while a wall node below
            // keeps its full 64-bit id.
            bean.id = qlonglong(static_cast<int>(device.lId & 0xFFFFFFFFLL));
            bean.name = QString::fromUtf8(device.strName.c_str());
            TreeItem builder;
            builder.SetBean(bean);
            builder.icon = online ? QStringLiteral(":/pic/tree_node/dev_KVJ.png")
                                  : QStringLiteral(":/pic/tree_node/dev_KVJ_offline.png");
            // The node is added before the online test, so an offline decoder is still listed,
            // with its own icon and no walls. An online decoder whose walls all have numbers keeps
            // its node too, unlike an empty group in the camera picker.
            TreeItem* decoderNode = m_model->AddItem(&builder);
            if (!online)
                continue;
            std::list<CVideoWallInfo> walls;
            Svc()->VideoWallGetListOfDev(device.lId, walls);
            for (const CVideoWallInfo& wall : walls) {
                // Whole wall ids are compared. If a decoder has walls 7, 8 and 9 and an entry
                // exists for 8, the tree offers 7 and 9.
                const bool numbered = std::any_of(entries.begin(), entries.end(),
                    [&wall](const CNetKBJQWallInfo& e) { return e.lWallId == wall.lWallId; });
                if (numbered)
                    continue;
                CTreeItemBean node;
                node.id = qlonglong(wall.lWallId);
                node.name = QString::fromUtf8(wall.strName.c_str());
                node.nodeType = kWallNode;
                TreeItem item;
                item.SetBean(node);
                item.icon = QStringLiteral(":/pic/tree_node/wall.png");
                m_model->AddItem(&item, decoderNode);
            }
        }
    }
    m_model->EndResetTree(false, false);
    m_model->ResetView();
    // Expanding works on the nodes present at the call, so it follows the end of the reset.
    ui->JQWallTree->expandAll();
}

void Keyboard_JQWall_Dlg::on_btnOK_clicked()
{
    // The checking order: a decoder's walls in row order after it; a decoder ticked
    // without a wall adds nothing.
    std::list<long long> ids = Keyboard::TakeCheckedIds(m_model, kWallNode, true);
    if (ids.empty()) {
        Keyboard::Notice(1, tr("Please select a PZ video wall."));
        return;
    }
    const int rc = Svc()->NetKBSetJQWall(ids);
    if (rc != 0) {
        Keyboard::FailureNotice(rc);
        return;
    }
    accept();
}

void Keyboard_JQWall_Dlg::on_btnCancel_clicked()
{
    close();
}
