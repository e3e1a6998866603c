/*
 * Lets the operator move alarm sub types between a tree of available ones and a table of selected
 * ones. Both sides follow from m_selected: the table model reads it through a pointer, and
 * FillTree leaves its ids out of the tree. After each change the code therefore refreshes the
 * table and rebuilds the tree, in that order. The caller sets the starting list with SetSelected
 * and reads the result with GetSelected.
 */
#include "alarm_sub_type.h"

#include <QHeaderView>
#include <list>

#include "client_codes.h"
#include "pop_info.h"
#include "search_edit.h"
#include "svc_manager.h"
#include "table_view_ex.h"
#include "tree_model.h"
#include "ui_alarm_sub_type.h"

namespace {

const long long kDoorSubTypeFirst = 100400;
const long long kDoorSubTypeLast = 100999;
const qlonglong kPanelGroupId = 0;
const qlonglong kDoorGroupId = 1;

// Both ends belong to the range: 100400 and 100999 are door sub types, while 100399 and 101000
// fall to the alarm control panel group, as does every other id.
bool IsDoorSubType(long long id)
{
    return id >= kDoorSubTypeFirst && id <= kDoorSubTypeLast;
}

QString SubTypeGroupText(long long id)
{
    return IsDoorSubType(id) ? AlarmSubType::tr("Door Access Control") : AlarmSubType::tr("Alarm Control Panel");
}

void SubTypeNotice(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}

} // namespace

// The list holds bare ids, so an id is its own tick key and a tick stays with its sub type when
// rows are swapped.
AlarmSubTypeModel::AlarmSubTypeModel(TableViewEx* view, QList<long long>* selected, QObject* parent)
    : ModelEx(view, parent), m_selected(selected), m_ticks(selected, [](const long long& id) { return id; }, view)
{
    m_headerLabels << QStringLiteral("√") << tr("Name") << tr("Type");
    if (view)
        view->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &ModelEx::changePos, this, &AlarmSubTypeModel::OnChangePos, Qt::DirectConnection);
}

int AlarmSubTypeModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_selected ? 0 : m_selected->size();
}

int AlarmSubTypeModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant AlarmSubTypeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_selected || index.row() >= m_selected->size())
        return QVariant();
    const long long id = m_selected->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_ticks.IsTicked(id) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DisplayRole) {
        if (index.column() == 1) {
            std::string name;
            // The name is fetched at each display request and not stored; if the lookup fails the
            // cell is blank.
            return Svc()->AlarmGetSubTypeName(id, name) == 0 ? QString::fromUtf8(name.c_str()) : QString();
        }
        if (index.column() == 2)
            return SubTypeGroupText(id);
        return QString();
    }
    return ModelEx::data(index, role);
}

bool AlarmSubTypeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole || index.column() != 0 || !m_selected
        || index.row() >= m_selected->size())
        return false;
    // Every state but unchecked ticks the row, a partly checked one included.
    m_ticks.TickRow(index.row(), value.toInt() != Qt::Unchecked);
    emit dataChanged(index, index);
    return true;
}

void AlarmSubTypeModel::OnChangePos(int a, int b)
{
    if (!m_selected || a < 0 || b < 0 || a >= m_selected->size() || b >= m_selected->size())
        return;
    m_selected->swapItemsAt(a, b);
}

void AlarmSubTypeModel::ToggleCheckAll()
{
    if (!m_selected)
        return;
    m_ticks.Toggle();
    RefreshModel();
}

AlarmSubType::AlarmSubType(QWidget* parent) : DialogEx(parent), ui(new Ui::AlarmSubType)
{
    ui->setupUi(this);
    // Renaming must wait until setupUi has connected on_btnAdd_clicked and the other button slots
    // by the form's names.
    ui->btnAlarmType->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnAdd->setObjectName(QStringLiteral("btnStep1"));
    ui->btnDel->setObjectName(QStringLiteral("IconToolBtn_Del"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnAdd->setIcon(QIcon(QStringLiteral(":/pic/widget/import_normal.png")));
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &AlarmSubType::on_FilterAlarm);
    connect(ui->oListSearch, &SearchEdit::input_changed, this, &AlarmSubType::on_FilterList);
    m_treeModel = new TreeModel(ui->oAlarmTypeTree, true, false, false, false, 0, this);
    ui->oAlarmTypeTree->setModel(m_treeModel);
    ui->oAlarmTypeTree->SetExpandAll(1);
    m_treeModel->BeginResetTree(false);
    FillTree();
    m_treeModel->EndResetTree(true, false);
    m_tableModel = new AlarmSubTypeModel(ui->oAlarmList, &m_selected, this);
    ui->oAlarmList->setModel(m_tableModel);
    ui->oAlarmList->setColumnWidth(0, 20);
    ui->oAlarmList->setColumnWidth(1, 100);
    ui->label->setText(tr("Note: Up to %1 alarm sub types are allowed.").arg(kMaxSubTypes));
    connect(ui->oAlarmList->horizontalHeader(), &QHeaderView::sectionPressed, this,
        &AlarmSubType::onTableViewHeaderClicked);
}

AlarmSubType::~AlarmSubType()
{
    // The view lets go of the model before it is deleted. Deleting it here, not later as a child
    // of the dialog, means it goes while m_selected, which it points to, still exists.
    ui->oAlarmList->setModel(nullptr);
    delete m_tableModel;
    m_tableModel = nullptr;
    delete ui;
}

void AlarmSubType::FillTree()
{
    CTreeItemBean bean;
    bean.nodeType = TREE_NODE_ALARM_GROUP;
    TreeItem builder;
    bean.id = kPanelGroupId;
    bean.name = tr("Alarm Control Panel");
    builder.SetBean(bean);
    builder.icon = QStringLiteral(":/pic/widget/folder_expand.png");
    TreeItem* panel = m_treeModel->AddItem(&builder);
    bean.id = kDoorGroupId;
    bean.name = tr("Door Access Control");
    builder.SetBean(bean);
    TreeItem* door = m_treeModel->AddItem(&builder);

    std::list<long long> ids;
    Svc()->AlarmGetSubTypeList(ids);
    for (long long id : ids) {
        // An id is offered only while it is not selected. on_btnAdd_clicked relies on this, as it
        // appends checked ids without looking for duplicates.
        if (m_selected.contains(id))
            continue;
        std::string name;
        // A sub type whose name cannot be read is left out of the tree, so it cannot be picked.
        if (Svc()->AlarmGetSubTypeName(id, name) != 0)
            continue;
        CTreeItemBean node;
        node.id = qlonglong(id);
        node.name = QString::fromUtf8(name.c_str());
        node.nodeType = TREE_NODE_ALARM_TYPE;
        TreeItem item;
        item.SetBean(node);
        m_treeModel->AddItem(&item, IsDoorSubType(id) ? door : panel);
    }
}

void AlarmSubType::RebuildTree()
{
    m_treeModel->BeginResetTree(false);
    FillTree();
    m_treeModel->EndResetTree(true, false);
    // The filter is applied again after the refill so that the new nodes also follow the text
    // typed earlier.
    if (!m_treeFilter.isEmpty())
        m_treeModel->SetFilter(m_treeFilter);
}

void AlarmSubType::SetSelected(const QList<long long>& ids)
{
    m_selected = ids;
    m_tableModel->RefreshModel();
    // The tree was filled for the previous selection, so it is rebuilt to drop the new ids and
    // offer the replaced ones again.
    RebuildTree();
}

void AlarmSubType::GetSelected(QList<long long>& ids) const
{
    ids = m_selected;
}

void AlarmSubType::on_btnAdd_clicked()
{
    const QString limit = tr("The number of selected alarm sub types reached the upper limit.");
    if (m_selected.size() >= kMaxSubTypes) {
        SubTypeNotice(1, limit);
        return;
    }
    QList<qlonglong> checked;
    // Asking for the sub type nodes alone keeps the ids 0 and 1 of the two group nodes out of the
    // selection.
    m_treeModel->GetCheckedIds(checked, TREE_NODE_ALARM_TYPE, true, false);
    if (checked.isEmpty()) {
        SubTypeNotice(1, tr("Please select at least one item."));
        return;
    }
    for (qlonglong id : checked) {
        // The limit is tested before each append. With two places left and five items checked, the
        // first two are added, the notice is shown and the rest stay in the tree.
        if (m_selected.size() >= kMaxSubTypes) {
            SubTypeNotice(1, limit);
            break;
        }
        m_selected.append(id);
    }
    m_tableModel->RefreshModel();
    RebuildTree();
}

void AlarmSubType::on_btnDel_clicked()
{
    if (m_tableModel->Ticks().IsEmpty()) {
        SubTypeNotice(0, tr("Please select at least one item."));
        return;
    }
    for (long long id : m_tableModel->Ticks().Ids())
        m_selected.removeOne(id);
    // The ticks are cleared once the loop has read them; otherwise ids no longer in the table
    // would still count as ticked at the next delete.
    m_tableModel->Ticks().Clear();
    m_tableModel->RefreshModel();
    RebuildTree();
}

void AlarmSubType::on_FilterAlarm(const QString& str)
{
    m_treeModel->SetFilter(str);
    // The text is kept for RebuildTree, which needs it after each refill.
    m_treeFilter = str;
}

void AlarmSubType::on_FilterList(const QString& str)
{
    m_tableModel->FilterRows(str);
}

void AlarmSubType::onTableViewHeaderClicked(int column)
{
    // Column 0 is the tick column; a press on another header does nothing here.
    if (column == 0)
        m_tableModel->ToggleCheckAll();
}

void AlarmSubType::on_btnOK_clicked()
{
    accept();
}

void AlarmSubType::on_btnCancel_clicked()
{
    // Cancelling does not roll m_selected back, so the dialog's result code has to tell the caller
    // whether to take the list.
    reject();
}
