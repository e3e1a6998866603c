/*
 * Builds the map tree from the service and turns presses on it into signals. InitModel rebuilds
 * everything: it starts from the top maps, and AddElementNode and AddSpotNodes call each other's
 * helpers down through the nested zones. OnSetCurrentMap stores the shown map, whose id and
 * elements steer the rebuild in review mode. Editing and deleting act on the tree's current node
 * and go through the service.
 */
#include "map_relation.h"

#include <QCoreApplication>
#include <QCursor>
#include <QTimer>
#include <QToolTip>

#include "client_codes.h"
#include "map_widget.h"
#include "map_zone_edit.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "tree_item.h"
#include "tree_model.h"
#include "txt_err_code.h"
#include "txt_rc.h"
#include "ui_map_relation.h"

namespace {

const int kRelationRefreshMs = 500;

} // namespace

MapRelation::MapRelation(QWidget* parent) : QWidget(parent), ui(new Ui::MapRelation)
{
    ui->setupUi(this);
    connect(ui->treeView, &TreeViewEx::click_left_button, this, &MapRelation::on_pushTreeItemButton);
    connect(ui->treeView, &TreeViewEx::mouse_over_button, this, &MapRelation::OnMouseOverTreeButton);
    m_refreshPending = false;
    m_model = new TreeModel(ui->treeView, false, false, true, false, 0, this);
    ui->treeView->setModel(m_model);
    ui->treeView->SetExpandAll(true);
    // Renamed only after setupUi has connected the on_btnDel_clicked and on_btnEdit_clicked slots
    // by name.
    ui->btnDel->setObjectName(QStringLiteral("ScenebtnDel"));
    ui->btnEdit->setObjectName(QStringLiteral("ScenebtnEdit"));
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->oTitle->setObjectName(QStringLiteral("PanelCtrl"));
}

MapRelation::~MapRelation()
{
    delete ui;
}

void MapRelation::SetReviewMode(bool review)
{
    m_review = review;
    ui->btnDel->setVisible(!review);
    ui->btnEdit->setVisible(!review);
    // The Locate buttons and the source of the shown map's children depend on the mode, so the
    // nodes must be made anew.
    InitModel();
}

void MapRelation::RefreshLater()
{
    // Requests that arrive while one is pending are merged: calls at 0, 200 and 400 ms lead to one
    // rebuild at about 500 ms. InitModel clears the flag, so a later request starts a new wait.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QTimer::singleShot(kRelationRefreshMs, this, &MapRelation::InitModel);
}

void MapRelation::GetCloudUser(std::string& user)
{
    MapWidget::GetCloudUser(user);
}

void MapRelation::InitModel()
{
    m_refreshPending = false;
    // The node the operator chose stays current while it is still listed.
    const TreeItem* current = ui->treeView->GetCurrentItem();
    // Id and type are copied before the reset because the node is looked up again by value in the
    // new tree. An invalid QVariant stands for no current node.
    const QVariant currentId = current ? current->bean.id : QVariant();
    const int currentType = current ? current->bean.nodeType : 0;
    m_model->BeginResetTree(false);
    std::list<CEmapPointBean> maps;
    // Parent id 0 asks for the top-level maps; everything below them is added by recursion.
    Svc()->EmapGetHotZone(0, maps);
    for (const CEmapPointBean& map : maps)
        AddElementNode(map, nullptr);
    m_model->EndResetTree(true, false);
    if (currentId.isValid()) {
        const QModelIndex index = m_model->FindIndex(currentId, currentType);
        if (index.isValid())
            ui->treeView->setCurrentIndex(index);
    }
}

TreeItem* MapRelation::AddElementNode(const CEmapPointBean& element, TreeItem* parent)
{
    TreeItem* node = MakeNode(element, parent);
    if (!node)
        return nullptr;
    std::list<CEmapPointBean> fetched;
    // In review mode the shown map's children are those last handed to OnSetCurrentMap; for other
    // maps and zones they are fetched. A spot has no children to fetch, which ends the recursion.
    const bool shown = m_review && element.lId == m_curMap.lId;
    if (!shown && element.nKind != 0)
        Svc()->EmapGetHotZone(element.lId, fetched);
    const std::list<CEmapPointBean>& children = shown ? m_curMap.lstElem : fetched;
    // One pass per channel kind adds the spots grouped: a door, a camera and an alarm input are
    // added as camera, alarm input, door. Spots of a kind not listed here get no node, and zones
    // follow after all spots.
    for (int kind : {CHN_TYPE_VIDEO, CHN_TYPE_ALARM_IN, CHN_TYPE_ALARM_POINT, CHN_TYPE_DOOR})
        AddSpotNodes(children, kind, node);
    for (const CEmapPointBean& child : children)
        if (child.nKind != 0)
            AddElementNode(child, node);
    return node;
}

void MapRelation::AddSpotNodes(const std::list<CEmapPointBean>& children, int kind, TreeItem* parent)
{
    // Taken by value because the link id may be replaced below, and the caller's list must stay as
    // it is.
    for (CEmapPointBean spot : children) {
        if (spot.nKind != 0)
            continue;
        // A spot with a device key is listed only if the device is found and the spot belongs to
        // the current cloud user. Its link is then the device's present id, not the stored one.
        if (!spot.strDevKey.empty()) {
            CDeviceBean device;
            if (Svc()->DevGetElement(spot.strDevKey, device) != 0)
                continue;
            GetCloudUser(m_cloudUser);
            if (spot.strCloudUser != m_cloudUser)
                continue;
            spot.lLinkId = device.lId;
        }
        CChannelBean channel;
        if (Svc()->GetChnInfo(spot.lLinkId, channel) != 0 || channel.nKind != kind)
            continue;
        AddElementNode(spot, parent);
    }
}

TreeItem* MapRelation::MakeNode(const CEmapPointBean& element, TreeItem* parent)
{
    TreeItem item;
    item.bean.id = QVariant(qlonglong(element.lId));
    item.bean.name = QString::fromUtf8(element.strName.c_str());
    item.bean.nodeType = element.nKind != 0 ? kMapNode : kSpotNode;
    // Only direct children of the shown map get the button: with map 5 shown, an element with
    // parent 5 has it, while a spot inside a zone of that map does not.
    if (m_review && element.lParentId == m_curMap.lId) {
        item.buttons << TreeItemButton(kLocateButton, QStringLiteral(":/pic/tree/location_normal.png"));
        item.buttonHoverIcons << QStringLiteral(":/pic/tree/location_active.png");
    }
    if (element.nKind != 0) {
        item.icon = QStringLiteral(":/pic/minibtn/hot_area.png");
    } else {
        CChannelBean channel;
        CDeviceBean device;
        CHN_ID link = element.lLinkId;
        bool cloud = false;
        if (!element.strDevKey.empty() && Svc()->DevGetElement(element.strDevKey, device) == 0) {
            link = device.lId;
            channel.nStatus = device.statusCode;
            cloud = true;
        }
        // Without channel data there is no node; callers must expect null.
        if (Svc()->GetChnInfo(link, channel) != 0)
            return nullptr;
        item.bean.status = channel.nStatus;
        item.icon = TxtRc::GetChannelIcon(channel, cloud);
    }
    return m_model->AddItem(&item, parent);
}

TreeItem* MapRelation::CurrentMapNode() const
{
    TreeItem* node = ui->treeView->GetCurrentItem();
    return node && node->bean.nodeType == kMapNode ? node : nullptr;
}

void MapRelation::on_pushTreeItemButton(long buttonId, QModelIndex& /*index*/)
{
    TreeItem* node = ui->treeView->GetCurrentItem();
    if (!node)
        return;
    // Locate is tested first because a zone on the shown map can carry the button too; pressing it
    // must find the zone, not open it. Any other press on a spot does nothing.
    if (buttonId == kLocateButton)
        emit find_point(node->bean.IdValue());
    else if (node->bean.nodeType == kMapNode)
        emit sel_map(node->bean.IdValue());
}

void MapRelation::OnMouseOverTreeButton(int buttonId)
{
    if (buttonId == kLocateButton)
        QToolTip::showText(QCursor::pos(), QCoreApplication::translate("QWidget", "Locate"));
}

void MapRelation::on_btnEdit_clicked()
{
    TreeItem* node = CurrentMapNode();
    if (!node) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(1, QCoreApplication::translate("QWidget", "Please select a map first.")));
        return;
    }
    CEmapPointBean element;
    // The dialog gets the element as the service now holds it, since the tree node carries only
    // part of its data.
    if (Svc()->EmapGetElement(node->bean.IdValue(), element) != 0)
        return;
    MapZoneEdit edit(element, this);
    edit.exec();
}

void MapRelation::on_btnDel_clicked()
{
    TreeItem* node = CurrentMapNode();
    if (!node) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(1, QCoreApplication::translate("QWidget", "Please select a map first.")));
        return;
    }
    if (MyMessagBox::ShowMessage(
            1, QCoreApplication::translate("QWidget", "Deleting the map will remove all items on it. Continue?"))
        != 1)
        return;
    const COMMON_ID id = node->bean.IdValue();
    std::list<CBatchTaskResult> results{CBatchTaskResult(id, 0)};
    const int ret = Svc()->EmapDelHotZones(results);
    // The batch call can fail as a whole or for its single entry. The overall code is reported
    // first: 0 with an entry result of 7 shows 7. An emptied list counts as no entry error.
    const int itemRet = results.empty() ? 0 : results.front().nResult;
    if (ret != 0 || itemRet != 0) {
        ShowFailure(ret != 0 ? ret : itemRet);
        return;
    }
    // The canvas would otherwise keep showing a deleted map, so its parent is requested.
    if (id == m_curMap.lId)
        emit sel_map(m_curMap.lParentId);
}

void MapRelation::OnSetCurrentMap(CEmapBean& map)
{
    // Stored before InitModel, which reads it. Outside review mode no node depends on the shown
    // map, so moving the selection is enough, and with no current node nothing is selected.
    m_curMap = map;
    if (m_review) {
        InitModel();
        return;
    }
    TreeItem* node = ui->treeView->GetCurrentItem();
    if (node && node->bean.IdValue() != map.lId)
        m_model->SelectItem(QVariant(qlonglong(map.lId)), TREE_NODE_ANY);
}
