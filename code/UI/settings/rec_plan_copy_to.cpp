/*
 * Hands the source devices to the channel tree and turns the checked channels into a list without
 * duplicates, which must be non-empty for OK to accept.
 */
#include "rec_plan_copy_to.h"

#include "pop_info.h"
#include "rec_plan_copy_panel.h"
#include "ui_rec_plan_copy_to.h"

RecPlanCopyTo::RecPlanCopyTo(const QList<qlonglong>& devices, QWidget* parent)
    : DialogEx(parent), ui(new Ui::RecPlanCopyTo)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The sources must be stored before the rebuild is requested: the panel's filter reads them
    // for each channel and rejects everything while the list is empty.
    RecPlanCopyPanel::SetSourceDevices(devices);
    ui->oGroupPanel->RefreshTreeLater();
    ui->btnOk->setObjectName(QStringLiteral("btnPublic"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
}

RecPlanCopyTo::~RecPlanCopyTo()
{
    delete ui;
}

RecPlanCopyPanel* RecPlanCopyTo::Panel() const
{
    return ui->oGroupPanel;
}

void RecPlanCopyTo::GetSelectChannels(QList<CHN_ID>& channels)
{
    channels.clear();
    QList<CHN_ID> checked;
    ui->oGroupPanel->GetSelectChannels(checked, true);
    // Checked ids 5, 7, 5 become 5, 7: the first occurrence fixes the order.
    for (CHN_ID id : checked)
        if (!channels.contains(id))
            channels.append(id);
}

void RecPlanCopyTo::on_btnOk_clicked()
{
    QList<CHN_ID> channels;
    GetSelectChannels(channels);
    if (channels.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select a record.")));
        return;
    }
    accept();
}

void RecPlanCopyTo::on_btnCancel_clicked()
{
    reject();
}
