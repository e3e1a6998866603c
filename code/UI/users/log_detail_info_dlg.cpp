/*
 * Shows one log record in a dialog whose fields SetInfo fills and whose button closes it.
 */
#include "log_detail_info_dlg.h"

#include "ui_log_detail_info_dlg.h"

LogDetailInfoDlg::LogDetailInfoDlg(QWidget* parent) : DialogEx(parent), ui(new Ui::LogDetailInfoDlg)
{
    ui->setupUi(this);
    // Renamed only after setupUi, which connects on_pushButton_clicked by the name the button has
    // at that moment; renamed earlier, the button would do nothing.
    ui->pushButton->setObjectName(QStringLiteral("btnPublic"));
    ui->logTimeEdit->setObjectName(QStringLiteral("editPublic"));
    ui->userNameEdit->setObjectName(QStringLiteral("editPublic"));
    setWindowTitle(tr("Log Details"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

LogDetailInfoDlg::~LogDetailInfoDlg()
{
    delete ui;
}

void LogDetailInfoDlg::SetInfo(const QString& time, const QString& user, const QString& description)
{
    m_time = time;
    m_user = user;
    m_description = description;
    ui->logTimeEdit->setText(time);
    ui->userNameEdit->setText(user);
    // Plain text: a name holding markup is shown as typed.
    ui->detailEdit->setPlainText(description);
}

void LogDetailInfoDlg::on_pushButton_clicked()
{
    close();
}
