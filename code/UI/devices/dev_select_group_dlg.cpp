/*
 * Shows the library's groups in a tree and keeps the id of the one confirmed with OK. LoadGroups
 * rebuilds the tree from a fresh query, both at construction and after a group has been created.
 * The chosen id changes only on OK, so a caller should read it only after an accepted run.
 */
#include "dev_select_group_dlg.h"

#include <QIcon>
#include <list>

#include "client_codes.h"
#include "dialog_title.h"
#include "group_names.h"
#include "pop_info.h"
#include "tree_item.h"
#include "tree_model.h"
#include "ui_dev_select_group_dlg.h"

namespace {

const long long kDefaultGroupId = 1;
const int kGroupQueryKind = 1;
const int kNoticeInfo = 1;

} // namespace

DevSelectGroupDlg::DevSelectGroupDlg(QWidget* parent) : DialogEx(parent), ui(new Ui::DevSelectGroupDlg)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Both buttons are renamed after setupUi, because it connects the on_okBtn and on_cancleBtn
    // slots by the original names.
    ui->okBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->cancleBtn->setObjectName(QStringLiteral("btnCancel"));
    ui->addBtn->setIcon(QIcon(QStringLiteral(":/pic/button/add_normal.png")));
    ui->frame->setFrameShape(QFrame::NoFrame);
    m_pTitle->GetMaxButton()->hide();
    m_pModel = new TreeModel(ui->oGroupTree, false, false, false, false, 0);
    ui->oGroupTree->setModel(m_pModel);
    LoadGroups();
    m_groupId = kDefaultGroupId;
    connect(ui->oGroupFilter, &SearchEdit::input_changed, this, &DevSelectGroupDlg::onFilterGroup);
}

DevSelectGroupDlg::~DevSelectGroupDlg()
{
    delete m_pModel;
    delete ui;
}

void DevSelectGroupDlg::LoadGroups()
{
    m_pModel->ClearTree(false);
    TreeItem item;
    item.icon = QStringLiteral(":/pic/widget/folder_expand.png");
    std::list<CGroupBean> groups;
    // The tree is already cleared here, so a failed query leaves it empty and OK then asks for a
    // group.
    if (Svc()->GroupQueryElement(groups, kGroupQueryKind) == 0) {
        for (const CGroupBean& group : groups) {
            CTreeItemBean bean;
            bean.id = QVariant(qlonglong(group.lId));
            // The default group is recognised by its id and shown under a translated name,
            // whatever name is stored for it.
            bean.name = group.lId == kDefaultGroupId ? tr("Default Group") : QString::fromStdString(group.strName);
            item.SetBean(bean);
            m_pModel->AddItem(&item, nullptr);
        }
    }
    m_pModel->ResetView();
}

void DevSelectGroupDlg::on_okBtn_clicked()
{
    TreeItem* current = ui->oGroupTree->GetCurrentItem();
    // Without a selection the dialog stays open, so an accepted run always carries a confirmed id.
    if (!current) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(kNoticeInfo, tr("Please select a group."), "", -1, ""));
        return;
    }
    m_groupId = current->bean.id.toLongLong();
    accept();
}

void DevSelectGroupDlg::on_cancleBtn_clicked()
{
    // QDialog treats closing as a rejection, so exec does not return Accepted.
    close();
}

void DevSelectGroupDlg::on_addBtn_clicked()
{
    // Reloaded only if a group was added; the operator then selects it in the rebuilt tree.
    if (GroupNames::AddGroup(this, tr("Default Group")))
        LoadGroups();
}

void DevSelectGroupDlg::onFilterGroup(const QString& text)
{
    m_pModel->SetFilter(text);
}
