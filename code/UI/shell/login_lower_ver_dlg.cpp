/*
 * Turns each way of leaving the version prompt into one exec() result: the three buttons, Escape
 * and a window close all end in done() with a Choice value.
 */
#include "login_lower_ver_dlg.h"

#include "ui_login_lower_ver_dlg.h"

LoginLowerVerDlg::LoginLowerVerDlg(QWidget* parent) : DialogEx(parent), ui(new Ui::LoginLowerVerDlg)
{
    ui->setupUi(this);
    // Dialog-button looks of the style sheet; the by-name connections stay.
    ui->btnDownload->setObjectName(QStringLiteral("btnStep"));
    ui->btnContinue->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->label->setText(tr("A new VMS version (%1) is available. Please upgrade.").arg(kClientBuildId));
}

LoginLowerVerDlg::~LoginLowerVerDlg()
{
    delete ui;
}

void LoginLowerVerDlg::on_btnDownload_clicked()
{
    done(ChoiceDownload);
}

void LoginLowerVerDlg::on_btnContinue_clicked()
{
    done(ChoiceContinue);
}

void LoginLowerVerDlg::on_btnCancel_clicked()
{
    OnCloseWindow();
}

void LoginLowerVerDlg::OnCloseWindow()
{
    done(ChoiceCancel);
}

// The reject() of QDialog would finish with 0, which is the value of ChoiceDownload here.
void LoginLowerVerDlg::reject()
{
    OnCloseWindow();
}
