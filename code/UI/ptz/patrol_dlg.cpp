/*
 * Edits one sequence record: the widgets are filled from a copy of the caller's record, and OK
 * gathers them back into that copy and sends it as an add or a modify. ShowPatrol and
 * CollectPatrol are the two directions between m_patrol and the widgets. Channels ticked in the
 * tree move into the item table with the add button, while SelchlChanged watches the limit at
 * every change of the ticks. A refused or failed OK leaves the dialog open with its input.
 */
#include "patrol_dlg.h"

#include <QList>

#include "pop_info.h"
#include "svc_manager.h"
#include "txt_err_code.h"
#include "ui_patrol_dlg.h"

namespace {

const int kNameMax = 64;
const int kNameMin = 1;
const int kRemarksMax = 128;
const int kItemsMax = PATROL_ITEMS_MAX;

}  // namespace

PatrolDlg::PatrolDlg(const CPatrolBean* patrol, QWidget* parent) : DialogEx(parent), ui(new Ui::PatrolDlg)
{
    ui->setupUi(this);
    ui->oChn->InitTree(true, false, false, false);

    ui->oDescEdit->SetTextLength(kRemarksMax, 0);
    ui->oInterval->SetNumberRange(PATROL_INTERVAL_MAX, PATROL_INTERVAL_MIN);
    ui->oList->SetEditable(true);
    ui->oEnable->SetText(tr("Enable Sequence Resource"));
    // Renamed for the style sheet after the slots were connected by name.
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->btnAdd->setObjectName(QStringLiteral("btnStep1"));
    ui->btnAdd->setIcon(QIcon(QStringLiteral(":/pic/sequences/import_normal.png")));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnVideoChannel->setObjectName(QStringLiteral("PanelCtrl"));
    ui->frame_2->setFrameShape(QFrame::NoFrame);
    ui->oNameEdit->SetEditType(CUSTOM_EDIT_TEXT, kNameMax, kNameMin);
    connect(ui->oChn, &DevicePanel::check_changed, this, &PatrolDlg::SelchlChanged);

    // Without a record m_bAdd stays true and the boxes show the defaults of CPatrolBean. A given
    // record is copied whole, so its id, which no widget shows, goes back unchanged with the
    // modify.
    if (patrol) {
        m_bAdd = false;
        m_patrol = *patrol;
    }
    ShowPatrol();
}

PatrolDlg::~PatrolDlg() { delete ui; }

void PatrolDlg::ShowPatrol()
{
    ui->oNameEdit->setText(QString::fromUtf8(m_patrol.strName.c_str()));
    ui->oDescEdit->setPlainText(QString::fromUtf8(m_patrol.strRemarks.c_str()));
    ui->oInterval->setText(QString::number(m_patrol.nInterval));
    ui->oEnable->SetChecked(m_patrol.nEnable != 0);
    ui->oList->LoadItems(m_patrol.vecRes);
}

bool PatrolDlg::CollectPatrol()
{
    m_patrol.strName = ui->oNameEdit->text().toUtf8().toStdString();
    m_patrol.strRemarks = ui->oDescEdit->toPlainText().toUtf8().toStdString();
    m_patrol.nInterval = ui->oInterval->text().toInt();  // an empty box gives 0
    m_patrol.nEnable = ui->oEnable->IsChecked() ? 1 : 0;
    // The item table can refuse; the other fields are overwritten by then, which does no harm
    // because the next OK collects them all again.
    return ui->oList->CollectItems(m_patrol.vecRes);
}

void PatrolDlg::on_btnOK_clicked()
{
    if (ui->oNameEdit->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please enter sequence resource name.")));
        return;
    }
    if (ui->oList->GetRowCount() == 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please add at least one video channel.")));
        return;
    }
    if (!CollectPatrol())
        return;
    // Rows of channels the library no longer knows are left out: a sequence without
    // items would never start.
    if (m_patrol.vecRes.empty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please add at least one video channel.")));
        return;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    const int ret = m_bAdd ? svc->PatrolAddElement(m_patrol) : svc->PatrolModifyElement(m_patrol);
    if (ret != 0) {
        ShowFailure(ret);
        return;
    }
    accept();
}

void PatrolDlg::on_btnCancel_clicked() { reject(); }

void PatrolDlg::on_btnAdd_clicked()
{
    QList<CHN_ID> channels;
    if (!ui->oChn->GetSelectChannels(channels, true))
        return;
    // The new row gets its channel id and otherwise the defaults of CPatrolRes. The item limit is
    // not tested here; SelchlChanged applies it while the operator ticks.
    for (CHN_ID channel : channels) {
        CPatrolRes item;
        item.lChnId = channel;
        ui->oList->AddItem(item);
    }
    // The moved channels now count as table rows. Left ticked, they would count twice in
    // SelchlChanged, and a second press would add them again.
    ui->oChn->ClearCheck();
}

void PatrolDlg::SelchlChanged()
{
    QList<CHN_ID> channels;
    if (!ui->oChn->GetSelectChannels(channels, false))
        return;
    // Ticks and rows share one limit. If it were 16 with 14 rows listed, two ticks would pass,
    // since 16 is not above 16, and a third would be undone.
    if (channels.size() + ui->oList->GetRowCount() > kItemsMax) {
        ui->oChn->RestoreCheck();
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(1, tr("The number of selected video channels reached the upper limit.")));
    }
}
