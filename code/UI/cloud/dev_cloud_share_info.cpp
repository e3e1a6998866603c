/*
 * Collects the data for sharing one device and sends them to the library in a single call.
 * SetDeviceInfo must come before the dialog is run, as it supplies the device id and the rights to
 * choose from. OK checks the user, the rights and the expiry time in that order and stops at the
 * first that fails. The dialog is accepted only when the library returns 0, so a caller can take
 * acceptance as the sign to reload.
 */
#include "dev_cloud_share_info.h"

#include <QDateTime>
#include <QListView>
#include <QPushButton>

#include "cloud_font_fit.h"
#include "custom_edit.h"
#include "pop_info.h"
#include "svc_manager.h"
#include "txt_err_code.h"
#include "ui_dev_cloud_share_info.h"

namespace {

const int kShareUserMax = 64;
const int kShareDescMax = 30;

// Shows a notice with 0 as its first value, where the success notice in on_btnOk_clicked passes 1.
// It does not close the dialog, so the input can be corrected.
void ShareFailure(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text, std::string(), -1, std::string()));
}

} // namespace

DevCloudShareInfo::DevCloudShareInfo(QWidget* parent) : DialogEx(parent), ui(new Ui::DevCloudShareInfo)
{
    ui->setupUi(this);
    // The date edit's calendar has a "btnOk" of its own, which the form's connection by
    // name may have taken instead of this one: OK is connected here, once.
    for (QPushButton* button : findChildren<QPushButton*>(QStringLiteral("btnOk")))
        disconnect(button, &QPushButton::clicked, this, nullptr);
    connect(ui->btnOk, &QPushButton::clicked, this, &DevCloudShareInfo::on_btnOk_clicked);
    ui->oNameEdit->setEnabled(false);
    ui->oSharedToEdit->SetEditType(CUSTOM_EDIT_TEXT, kShareUserMax, 1);
    ui->oDesc->SetTextLength(kShareDescMax, 0);
    // Renamed only now: the connection by name in setupUi and the search for "btnOk" above both
    // depend on the old name. The ui pointer is not affected.
    ui->btnOk->setObjectName(QStringLiteral("btnPublic"));
    ui->cbxUsers->setView(new QListView(ui->cbxUsers));
    ui->dateTimeEdit->setObjectName(QStringLiteral("PopupDateTimeEdit"));
    // Proposes midnight one month ahead: opened on 15 March at 14:30, it shows 15 April 00:00.
    // Where the next month is shorter, Qt takes its last day, so 31 January leads to the end of
    // February.
    ui->dateTimeEdit->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)).addMonths(1));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_deviceId = -1;
}

DevCloudShareInfo::~DevCloudShareInfo()
{
    delete ui;
}

// A null device changes nothing and leaves the id at -1. The rights entries are added to those in
// the box, so call this once per dialog.
void DevCloudShareInfo::SetDeviceInfo(const CDeviceBean* device)
{
    if (!device)
        return;
    m_deviceId = device->lId;
    ui->oNameEdit->setText(QString::fromUtf8(device->strName.c_str()));
    // Empty entries are kept: choosing one is refused at OK.
    ui->cbxUsers->addItems(QString::fromUtf8(device->shareRights.c_str()).split(QLatin1Char(';')));
    // Rights of "a;;b" give three entries with the middle one empty; the first is preselected.
    ui->cbxUsers->setCurrentIndex(0);
}

void DevCloudShareInfo::on_btnOk_clicked()
{
    if (ui->oSharedToEdit->text().isEmpty()) {
        ShareFailure(tr("Please enter the username to share with."));
        return;
    }
    if (ui->cbxUsers->currentText().isEmpty()) {
        ShareFailure(tr("Please select the user rights."));
        return;
    }
    const QDateTime until = ui->dateTimeEdit->dateTime();
    // A time equal to the present one is refused as well.
    if (until <= QDateTime::currentDateTime()) {
        ShareFailure(tr("The time when the sharing expires cannot be earlier than the current time."));
        return;
    }
    CShareDevInfo share;
    share.deviceName = ui->oNameEdit->text().toUtf8().toStdString();
    share.shareUser = ui->oSharedToEdit->text().toUtf8().toStdString();
    share.rights = ui->cbxUsers->currentText().toUtf8().toStdString();
    share.validUntil = static_cast<int>(until.toSecsSinceEpoch());
    share.description = ui->oDesc->toPlainText().toUtf8().toStdString();
    // The call is made directly from the click handler, so the dialog does not respond until it
    // returns.
    const int ret = CServiceManager::GetInstance()->MyCloudShareDevice(m_deviceId, share);
    if (ret == 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("The device is shared."), std::string(), -1, std::string()));
        accept();
        return;
    }
    ShareFailure(TxtErrCode::GetInstance()->GetErrorText(ret));
}

void DevCloudShareInfo::on_btnCancel_clicked()
{
    reject();
}

void DevCloudShareInfo::showEvent(QShowEvent* event)
{
    // Done before the base class handles the event, so that the dialog is fitted by then.
    CloudFontFit::Grow(this);
    DialogEx::showEvent(event);
}
