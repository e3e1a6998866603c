/*
 * Collects one encoding device, or a range of addresses, and hands it to the library. The three
 * mode slots set m_bSingle and the visible rows, and both add buttons end in AddDevices, which
 * runs Validate before it reads the fields. A single device is added within that call and the
 * dialog closes at once; a range goes to a DevAddThread, and the dialog closes in OnTaskFinished.
 * The credentials are loaded when the dialog is built and saved after an add attempt that passes
 * validation.
 */
#include "dev_encode_info.h"

#include <QKeyEvent>
#include <list>

#include "client_codes.h"
#include "dev_add_thread.h"
#include "dev_credentials.h"
#include "dev_select_group_dlg.h"
#include "fit_width.h"
#include "ip_address.h"
#include "pop_info.h"
#include "txt_err_code.h"
#include "svc_settings.h"
#include "text_fit.h"
#include "ui_dev_encode_info.h"

namespace {

const int kEncoderClass = 0;
const int kTypeNotGiven = -1;
const int kAddrTypeIp = 1;
const int kAddrTypeDdns = 2;
const int kNoGroup = -1;
const int kPortMin = 1;
const int kPortMax = 65535;
const int kNameMax = 64;
const int kUserMax = 32;
const int kEditAnyText = 1;
const int kEditUserName = 3;
const int kEditPassword = 4;

void Inform(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, text, std::string(), -1, std::string()));
}

} // namespace

DevEncodeInfo::DevEncodeInfo(QWidget* parent) : WaitTaskDialog(parent), ui(new Ui::DevEncodeInfo)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("EncodePanelTitle"));
    ui->widgetTitle->SetTitle(tr("Device Info"));
    ui->widgetTitle->HideMaxButton();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    ui->oDevNameEdit->SetEditType(kEditAnyText, kNameMax, 1);
    ui->oUserEdit->SetEditType(kEditUserName, kUserMax, 1);
    ui->oPasswordEdit->SetEditType(kEditPassword, kUserMax, 0);
    // The upper bound is the first argument, so this allows 1 to 65535.
    ui->oPortEdit->SetNumberRange(kPortMax, kPortMin);
    for (CustomEdit* edit : std::initializer_list<CustomEdit*>{ui->oDevNameEdit, ui->oDevAddr, ui->oPortEdit, ui->oUserEdit, ui->oPasswordEdit})
        LetLineEditHoldALine(edit);

    // The renaming has to stay after setupUi, which connects on_oCancelBtn_clicked by the button's
    // original object name. The two add buttons have no slot of that name pattern and are
    // connected by hand.
    ui->addBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->btnAddToGroup->setObjectName(QStringLiteral("btnFour"));
    ui->oCancelBtn->setObjectName(QStringLiteral("btnFour"));
    connect(ui->addBtn, &QPushButton::clicked, this, &DevEncodeInfo::OnAddToDefault);
    connect(ui->btnAddToGroup, &QPushButton::clicked, this, &DevEncodeInfo::OnAddToGroup);
    // The title bar's close signal fires the Cancel button's clicked signal, so both ways out run
    // on_oCancelBtn_clicked.
    connect(ui->widgetTitle, SIGNAL(closeWdtSig()), ui->oCancelBtn, SIGNAL(clicked()));

    ui->oSingle->setChecked(true);
    // setChecked does not emit clicked, so the slot is called directly to set the mode and the
    // rows.
    on_oSingle_clicked();
    LoadCredentials();
    ui->oPortEdit->setText(QStringLiteral("80"));

    CCustomizedInfo info;
    Svc()->GetSysConfig(SYS_CFG_CUSTOMIZED, &info);
    if (!info.strDdnsLabel.empty())
        ui->oDdns->setText(QString::fromStdString(info.strDdnsLabel));
    FitWindowWidth(this);
}

DevEncodeInfo::~DevEncodeInfo()
{
    delete ui;
}

// The base class is not called, so QDialog's own handling of Escape and Return does not run for
// keys that reach the dialog.
void DevEncodeInfo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Enter)
        OnAddToDefault();
}

void DevEncodeInfo::OnTaskFinished(int nResult, TaskThread* pThread)
{
    Q_UNUSED(nResult);
    // Failed adds of the range are reported; the dialog closes whatever the outcome.
    if (auto* adds = dynamic_cast<DevAddThread*>(pThread))
        PopInfo::GetInstance()->ShowBatchResult(adds->GetResults(), false);
    // A range closes the dialog here, because AddDevices leaves it open while the task runs.
    accept();
}

void DevEncodeInfo::on_oCancelBtn_clicked()
{
    close();
}

void DevEncodeInfo::OnAddToDefault()
{
    AddDevices(kNoGroup);
}

void DevEncodeInfo::OnAddToGroup()
{
    // Checked before the group is asked for, so that nobody picks a group for input that would
    // then be refused. AddDevices validates once more.
    if (!Validate())
        return;
    DevSelectGroupDlg dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    AddDevices(dialog.GetGroupId());
}

void DevEncodeInfo::on_oSingle_clicked()
{
    m_bSingle = true;
    ShowRows(true, true, false, true);
    ui->lblAddr->setText(tr("IP/Domain"));
}

void DevEncodeInfo::on_oMultiple_clicked()
{
    m_bSingle = false;
    ShowRows(false, false, true, true);
}

// Counts as single, so Validate and AddDevices treat it as one device; what differs is nAddrType,
// taken from this radio button. The port row is hidden, but its text still goes into nPort: 80
// unless it was changed before.
void DevEncodeInfo::on_oDdns_clicked()
{
    m_bSingle = true;
    ShowRows(true, true, false, false);
    ui->lblAddr->setText(tr("Domain"));
}

void DevEncodeInfo::ShowRows(bool name, bool address, bool range, bool port)
{
    ui->oDevNameLabel->setVisible(name);
    ui->oDevNameEdit->setVisible(name);
    ui->lblAddr->setVisible(address);
    ui->oDevAddr->setVisible(address);
    ui->lblStartIP->setVisible(range);
    ui->oIpStart->setVisible(range);
    ui->lblEndIP->setVisible(range);
    ui->oIpEnd->setVisible(range);
    ui->label_2->setVisible(port);
    ui->oPortEdit->setVisible(port);
}

// Stops at the first field that fails and shows one message for it. The name and address tests
// belong to the single modes and the IP tests to the range, while user name and port are tested in
// both. An empty password passes.
bool DevEncodeInfo::Validate()
{
    if (m_bSingle && ui->oDevNameEdit->text().isEmpty()) {
        Inform(tr("The device name cannot be empty."));
        return false;
    }
    if (m_bSingle && ui->oDevAddr->text().isEmpty()) {
        Inform(tr("The IP/domain cannot be empty."));
        return false;
    }
    if (m_bSingle && !ui->oDevAddr->HasAddressOrDomain()) {
        Inform(TxtErrCode::GetInstance()->GetErrorText(kInvalidIpCode));
        return false;
    }
    if (!m_bSingle) {
        if (!ui->oIpStart->IsValidHostIp()) {
            Inform(tr("Start IP is not a valid host address."));
            return false;
        }
        if (!ui->oIpEnd->IsValidHostIp()) {
            Inform(tr("End IP is not a valid host address."));
            return false;
        }
        // Equal ends pass and make a range of one device.
        if (ui->oIpStart->GetIpValue() > ui->oIpEnd->GetIpValue()) {
            Inform(tr("Start IP should be less than end IP."));
            return false;
        }
    }
    if (ui->oUserEdit->text().isEmpty()) {
        Inform(tr("Please enter the username."));
        return false;
    }
    // An emptied port would be stored as 0; the edit keeps any other value in range.
    if (ui->oPortEdit->text().isEmpty()) {
        Inform(tr("The port must be from %1 to %2.").arg(kPortMin).arg(kPortMax));
        return false;
    }
    return true;
}

void DevEncodeInfo::AddDevices(long long group)
{
    if (!Validate())
        return;
    CDeviceBean device;
    device.lId = -1;
    device.strUser = ui->oUserEdit->text().toUtf8().toStdString();
    device.strPassword = ui->oPasswordEdit->text().toUtf8().toStdString();
    device.nPort = ui->oPortEdit->text().toInt();
    device.nCategory = kEncoderClass;
    device.nType = kTypeNotGiven;

    std::list<long long> ids;
    // Asked again at each attempt, so the limit is tested against the library's present list.
    Svc()->DevGetDeviceList(kEncoderClass, ids);
    const int count = int(ids.size());
    if (m_bSingle) {
        device.strName = ui->oDevNameEdit->text().toUtf8().toStdString();
        device.strAddress = ui->oDevAddr->text().toUtf8().toStdString();
        device.nAddrType = ui->oDdns->isChecked() ? kAddrTypeDdns : kAddrTypeIp;
        if (count >= kMaxEncoders) {
            Inform(tr("The number of encoding devices reached the upper limit."));
        } else {
            CDeviceBean copy = device;
            const int rc = Svc()->DevAddElement(copy, group);
            if (rc != 0)
                ShowFailure(rc);
        }
    } else {
        const quint32 start = ui->oIpStart->GetIpValue();
        const quint32 end = ui->oIpEnd->GetIpValue();
        // Both ends count: last octets 10 to 12 give 12 - 10 + 1 = 3. The sum is made in 64 bits,
        // so even the full 32-bit span would not wrap to 0.
        const quint64 wanted = quint64(end) - start + 1;
        const int free = qMax(0, kMaxEncoders - count);
        // Taken only when the count is already above the limit. At exactly the limit free is 0,
        // and the next branch answers, since wanted is at least 1.
        if (count > kMaxEncoders) {
            Inform(tr("The number of encoding devices reached the upper limit."));
        } else if (wanted > quint64(free)) {
            Inform(tr("Up to %1 devices are allowed and %2 more can be added. Please set the IP segment again.")
                       .arg(kMaxEncoders)
                       .arg(free));
        } else {
            QList<CDeviceBean> devices;
            // With a 64-bit counter the loop ends even when the end is the largest 32-bit value,
            // where a 32-bit counter would wrap to 0 and go on.
            for (quint64 ip = start; ip <= end; ++ip) {
                device.strAddress = IpAddress::IpValueToString(quint32(ip));
                // The name row is hidden for a range, so each device is named after its own
                // address.
                device.strName = device.strAddress;
                devices.append(device);
            }
            StartTask(new DevAddThread(devices, group, free));
        }
    }
    // Reached by every attempt that passed Validate, including one refused by the limit or by the
    // library.
    SaveCredentials();
    // The single modes close whatever the result was, after any message. A refused range keeps the
    // dialog open so that another segment can be typed.
    if (m_bSingle)
        accept();
}

// Reads the same keys that DevEncodeManageEditDlg saves outside batch mode, so credentials
// confirmed there are offered here the next time.
void DevEncodeInfo::LoadCredentials()
{
    ui->oUserEdit->setText(
        DataConfigIni::Read(DevCredentials::EncoderGroup(), DevCredentials::UserKey(), QString()).toString());
    ui->oPasswordEdit->setText(
        DataConfigIni::ReadPassword(DevCredentials::EncoderGroup(), DevCredentials::PasswordKey()));
}

void DevEncodeInfo::SaveCredentials()
{
    DevCredentials::Save(DevCredentials::EncoderGroup(), DevCredentials::UserKey(), DevCredentials::PasswordKey(),
        ui->oUserEdit->text(), ui->oPasswordEdit->text());
}
