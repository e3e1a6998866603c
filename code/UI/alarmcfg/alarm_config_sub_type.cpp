/*
 * Edits which sub-types belong to one of two groups, chosen by m_controlPanel. FillTree offers the
 * sub-types that InMode admits and ticks the group's present members. OK builds that group anew
 * from the ticks, while the other group goes back to the library as it was read.
 */
#include "alarm_config_sub_type.h"

#include <algorithm>
#include <list>

#include "client_codes.h"
#include "pop_info.h"
#include "search_edit.h"
#include "tree_model.h"
#include "ui_alarm_config_sub_type.h"

namespace {

const long long kDoorSubTypeMin = 100400;
const long long kDoorSubTypeMax = 100999;
const int kPanelGroup = 5005;
const int kDoorGroup = 5006;

} // namespace

AlarmConfigSubType::AlarmConfigSubType(bool controlPanel, QWidget* parent)
    : DialogEx(parent), ui(new Ui::AlarmConfigSubType), m_controlPanel(controlPanel)
{
    ui->setupUi(this);
    setWindowTitle(tr("Add Alarm Type"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    m_treeModel = new TreeModel(ui->oAlarmTypeTree, true, false, false, false, 0, this);
    ui->oAlarmTypeTree->setModel(m_treeModel);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &AlarmConfigSubType::on_FilterAlarm);
    FillTree();
}

AlarmConfigSubType::~AlarmConfigSubType()
{
    delete ui;
}

bool AlarmConfigSubType::InMode(long long id) const
{
    // Both ends of the range count as door. Id 100400 gives true, so it is offered when
    // m_controlPanel is false; 100399 gives false and is offered when it is true.
    const bool door = id >= kDoorSubTypeMin && id <= kDoorSubTypeMax;
    return door != m_controlPanel;
}

void AlarmConfigSubType::FillTree()
{
    std::list<long long> ids;
    Svc()->AlarmGetSubTypeList(ids);
    m_treeModel->BeginResetTree(false);
    for (long long id : ids) {
        if (!InMode(id))
            continue;
        std::string name;
        if (Svc()->AlarmGetSubTypeName(id, name) != 0)
            continue;
        CTreeItemBean bean;
        bean.id = qlonglong(id);
        bean.name = QString::fromUtf8(name.c_str());
        bean.nodeType = TREE_NODE_ALARM_TYPE;
        TreeItem item;
        item.SetBean(bean);
        m_treeModel->AddItem(&item);
    }
    m_treeModel->EndResetTree(true, false);
    std::list<long long> members;
    Svc()->GetAlarmType(m_controlPanel ? kPanelGroup : kDoorGroup, members);
    QList<qlonglong> ticked(members.begin(), members.end());
    // Ticks need nodes to land on, so they are set after the tree is complete.
    m_treeModel->SetCheckItems(ticked, TREE_NODE_ALARM_TYPE, true);
}

void AlarmConfigSubType::on_FilterAlarm(QString text)
{
    m_treeModel->SetFilter(text);
}

void AlarmConfigSubType::on_btnOK_clicked()
{
    std::list<long long> panel;
    std::list<long long> door;
    Svc()->GetAlarmType(kPanelGroup, panel);
    Svc()->GetAlarmType(kDoorGroup, door);
    // A reference, so the assignment to mine further down replaces panel or door itself.
    std::list<long long>& mine = m_controlPanel ? panel : door;
    QList<qlonglong> ticked;
    m_treeModel->GetCheckedIds(ticked, TREE_NODE_ALARM_TYPE, true, true);
    // Members without a node here were never offered, so they are kept.
    std::list<long long> group(ticked.begin(), ticked.end());
    // If a door group of 100401, 100402 and 200000 has 100402 unticked, the ticks give 100401,
    // 200000 is added back for want of a node, and 100402 is dropped because it has one.
    for (long long id : mine)
        if (!m_treeModel->FindIndex(QVariant(qlonglong(id)), TREE_NODE_ALARM_TYPE).isValid()
            && std::find(group.begin(), group.end(), id) == group.end())
            group.push_back(id);
    mine = group;
    const int result = Svc()->InitAlarmSubType(panel, door);
    if (result != 0) {
        // The dialog stays open with its ticks, so OK can be tried again.
        ShowFailure(result);
        return;
    }
    accept();
}

void AlarmConfigSubType::on_btnCancel_clicked()
{
    reject();
}
