/*
 * Runs a one-field dialog whose OK button checks the name's length, then hands the name to the
 * commit function if one is set, and accepts only when that returns 0, so a caller reads the name
 * after acceptance.
 */
#include "group_info.h"

#include "pop_info.h"
#include "ui_group_info.h"

namespace {

const int kGroupNameMin = 1;
const int kGroupNameMax = 64;  // the field takes 64; 63 is the longest name accepted

}  // namespace

GroupInfo::GroupInfo(QWidget* parent) : DialogEx(parent), ui(new Ui::GroupInfo)
{
    ui->setupUi(this);
    ui->oGroupInfoAddEdit->SetEditType(1, kGroupNameMax, kGroupNameMin);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Renamed only after setupUi, which connects on_oOkBtn_clicked and on_oCancelBtn_clicked by
    // the names the form gave the buttons; renamed earlier, the clicks would reach no slot.
    ui->oOkBtn->setObjectName(QStringLiteral("btnOk"));
    ui->oCancelBtn->setObjectName(QStringLiteral("btnCancel"));
}

GroupInfo::~GroupInfo() { delete ui; }

void GroupInfo::SetGroupName(const QString& name)
{
    ui->oGroupInfoAddEdit->setText(name);
    ui->oOkBtn->setText(tr("OK"));
}

QString GroupInfo::GetGroupName() const { return ui->oGroupInfoAddEdit->text(); }

void GroupInfo::on_oOkBtn_clicked()
{
    const int length = ui->oGroupInfoAddEdit->text().length();
    if (length < kGroupNameMin) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("The name cannot be empty.")));
        return;
    }
    if (length >= kGroupNameMax) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("The name too long.")));
        return;
    }
    if (m_commit) {
        const int rc = m_commit(ui->oGroupInfoAddEdit->text());
        if (rc != 0) {
            ShowFailure(rc);
            return;
        }
    }
    accept();
}

void GroupInfo::on_oCancelBtn_clicked() { close(); }
