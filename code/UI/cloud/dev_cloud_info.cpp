/*
 * Collects a name and a register code, checks them and makes one library call, chosen by
 * m_addMode. Callers run SetDeviceInfo before exec, as it sets the mode and fits the fields to it.
 * The OK handler closes the dialog only when the call returns 0.
 */
#include "dev_cloud_info.h"

#include "cloud_font_fit.h"
#include "custom_edit.h"
#include "pop_info.h"
#include "svc_manager.h"
#include "txt_err_code.h"
#include "ui_dev_cloud_info.h"

namespace {

const int kCloudAddType = 36867;
const int kEncodingDevice = 0;
const long long kNoGroup = -1;
const int kNameMax = 64;
const int kNameMin = 1;
const int kRegCodeMax = 30;

void CloudInfoFailure(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text, std::string(), -1, std::string()));
}

} // namespace

DevCloudInfo::DevCloudInfo(QWidget* parent) : DialogEx(parent), ui(new Ui::DevCloudInfo)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->oNameEdit->SetEditType(CUSTOM_EDIT_TEXT, kNameMax, kNameMin);
    ui->oRegNumEdit->SetEditType(CUSTOM_EDIT_NONE, kRegCodeMax, kNameMin);
    ui->syncCloud->SetChecked(true);
    ui->syncCloud->SetText(tr("Sync to Cloud"));
    ui->oAddCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->oAddOk->setObjectName(QStringLiteral("btnPublic"));
    m_addMode = true;
}

DevCloudInfo::~DevCloudInfo()
{
    delete ui;
}

void DevCloudInfo::SetDeviceInfo(const CDeviceBean* device)
{
    // The constructor already selects add mode, but this call is still needed to label the button
    // and hide the sync box, which has no part in adding.
    if (!device) {
        m_addMode = true;
        ui->oAddOk->setText(tr("Add"));
        ui->syncCloud->hide();
        return;
    }
    // The shown name is looked up by device id, not taken from the record.
    ui->oNameEdit->setText(QString::fromUtf8(CServiceManager::GetInstance()->MyCloudGetAlias(device->lId).c_str()));
    // Filled although hidden below, because the OK handler refuses an empty register code in both
    // modes.
    ui->oRegNumEdit->setText(QString::fromUtf8(device->strRegisterCode.c_str()));
    ui->oMediaPortLabel->hide();
    ui->oRegNumEdit->hide();
    m_device = *device;
    m_addMode = false;
}

void DevCloudInfo::on_oAddOk_clicked()
{
    const QString name = ui->oNameEdit->text();
    if (name.isEmpty()) {
        CloudInfoFailure(tr("The device name cannot be empty."));
        return;
    }
    // Counts UTF-16 units, not the UTF-8 bytes sent later: 63 pass and 64 are refused.
    if (name.size() >= kNameMax) {
        CloudInfoFailure(tr("The device name too long."));
        return;
    }
    if (ui->oRegNumEdit->text().isEmpty()) {
        CloudInfoFailure(tr("Please enter the register code."));
        return;
    }
    // Category and type matter only for adding; the rename below uses just the id, the name and
    // the sync choice.
    m_device.nCategory = kEncodingDevice;
    m_device.nType = kCloudAddType;
    m_device.strName = name.toUtf8().toStdString();
    m_device.strRegisterCode = ui->oRegNumEdit->text().toUtf8().toStdString();
    CServiceManager* svc = CServiceManager::GetInstance();
    const int ret = m_addMode
        ? svc->DevAddElement(m_device, kNoGroup)
        : svc->MyCloudRenameDevice(m_device.lId, m_device.strName.c_str(), ui->syncCloud->IsChecked() ? 1 : 0);
    if (ret == 0) {
        accept();
        return;
    }
    CloudInfoFailure(TxtErrCode::GetInstance()->GetErrorText(ret));
}

void DevCloudInfo::on_oAddCancel_clicked()
{
    reject();
}

void DevCloudInfo::showEvent(QShowEvent* event)
{
    CloudFontFit::Grow(this);
    DialogEx::showEvent(event);
}
