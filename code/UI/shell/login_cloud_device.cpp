/*
 * Lists the devices of a cloud account and logs in to the one chosen, handing the outcome back as
 * the dialog result. SetCloudAccount fills the list before the dialog is run; a click stores the
 * device in m_chosen, and OK or a double click logs in with that copy. Network detection runs
 * beside this in a thread that the dialog creates, waits for and deletes.
 */
#include "login_cloud_device.h"

#include <QIcon>
#include <QListWidget>
#include <QShowEvent>

#include "cloud_dev_list_item.h"
#include "get_nat_type_thread.h"
#include "login_dlg.h"
#include "my_messag_box.h"
#include "svc_manager.h"
#include "svc_settings.h"
#include "txt_err_code.h"
#include "ui_login_cloud_device.h"

namespace {

const char* kProbeEnabled = ":/pic/button/probe_enable.png";
const char* kProbeDisabled = ":/pic/button/probe_disable.png";

}  // namespace

LoginCloudDevice::LoginCloudDevice(QWidget* parent) : DialogEx(parent), ui(new Ui::LoginCloudDevice)
{
    ui->setupUi(this);
    setModal(true);
    // setupUi gives the widgets the form's names, so these replacements must come after it.
    ui->refreshBtn->setObjectName(QStringLiteral("IconToolBtn_Refresh"));
    ui->CoudDevList->setObjectName(QStringLiteral("cloudDevList"));
    ui->okBtn->setObjectName(QStringLiteral("btnOk"));
    ui->delect->setIcon(QIcon(QString::fromLatin1(kProbeEnabled)));
    ui->delect->show();
    ui->label_mess->hide();

    connect(ui->CoudDevList, &QListWidget::itemClicked, this, &LoginCloudDevice::onItemClicked);
    connect(ui->CoudDevList, &QListWidget::itemDoubleClicked, this, &LoginCloudDevice::onItemDoubleClicked);
    connect(ui->okBtn, &QPushButton::clicked, this, &LoginCloudDevice::onBtnOkClicked);
    connect(ui->refreshBtn, &QPushButton::clicked, this, &LoginCloudDevice::onRefreshDevList);
    connect(ui->delect, &QPushButton::clicked, this, &LoginCloudDevice::OnGetNatType);
}

LoginCloudDevice::~LoginCloudDevice()
{
    // The thread object goes only once its run has returned.
    if (m_natThread) {
        m_natThread->wait();
        delete m_natThread;
        m_natThread = nullptr;
    }
    delete ui;
}

void LoginCloudDevice::SetCloudAccount(const QString& account)
{
    m_account = account;
    LoadDevices();
    FillDeviceList();
}

void LoginCloudDevice::LoadDevices()
{
    // Emptied first, so that devices of an earlier account don't stay when the query fails. The
    // callers rebuild the list after a failure too.
    m_devices.clear();
    const int result = CServiceManager::GetInstance()->SessiongGetCloudDeviceInfo(m_devices);
    if (result != 0)
        MyMessagBox::ShowMessage(2, TxtErrCode::GetInstance()->GetErrorText(result));
}

void LoginCloudDevice::FillDeviceList()
{
    QListWidget* list = ui->CoudDevList;
    list->clear();
    // tr() looks a text up when it is called, so setting the texts on each fill picks up a
    // language chosen since the last one.
    SetTitle(tr("Select Device"));
    ui->label->setText(tr("Please select one VMS device."));
    ui->delect->setText(tr("Network Detect"));
    ui->okBtn->setText(tr("OK"));

    // The header is a row like the others, with an empty device. It has no item flags, and
    // onItemClicked passes over it because it is marked as not selectable.
    auto* header = new CloudDevListItem(list, CCloudDevBean());
    header->SetSelectable(false);
    header->setText(tr("Cloud Account") + QStringLiteral("  ") + m_account);
    header->setFlags(Qt::NoItemFlags);
    header->setSizeHint(QSize(100, 30));

    for (const CCloudDevBean& device : m_devices) {
        auto* item = new CloudDevListItem(list, device);
        if (device.nOnline == 1) {
            item->setIcon(QIcon(QStringLiteral(":/pic/tree_node/vms_online.png")));
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        } else {
            item->setIcon(QIcon(QStringLiteral(":/pic/tree_node/vms_offline.png")));
            item->setFlags(Qt::NoItemFlags);
        }
        item->setText(QString::fromUtf8(device.strName.c_str()));
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void LoginCloudDevice::onItemClicked(QListWidgetItem* item)
{
    // A row that can't be chosen leaves the earlier choice as it was.
    auto* row = dynamic_cast<CloudDevListItem*>(item);
    if (!row || !row->IsSelectable())
        return;
    m_chosen = row->Device();
}

void LoginCloudDevice::onItemDoubleClicked(QListWidgetItem* item)
{
    // Storing the row must come first, because OK logs in with m_chosen and not with the list's
    // selection.
    onItemClicked(item);
    onBtnOkClicked();
}

void LoginCloudDevice::onBtnOkClicked()
{
    // An empty id stands for "nothing chosen". It is cleared again after each attempt, so
    // reopening the list needs a new click.
    if (m_chosen.strId.empty()) {
        MyMessagBox::ShowMessage(2, tr("Please select one device."));
        return;
    }
    // Hides the main window and logs out before the device login is tried, so the old session is
    // gone even if that login fails.
    LoginDlg::GetInstance()->LeaveSession(true);
    CServiceManager* svc = CServiceManager::GetInstance();
    const int result = svc->SessionLoginCloudDev(m_chosen);
    if (result == 0) {
        // The settings are read, changed in two fields and written back, which keeps the others.
        // LoginDlg::AutoLogin finds the device again by the stored id.
        CStartupParam startup;
        svc->GetSysConfig(SYS_CFG_STARTUP, &startup);
        startup.strLastCloudDevId = m_chosen.strId;
        startup.strUserName = m_chosen.strUser;
        svc->SetSysConfig(SYS_CFG_STARTUP, &startup);
    }
    m_chosen.strId.clear();
    ui->CoudDevList->setCurrentItem(nullptr);
    // Hiding ends exec(), which returns the result set just before. accept() would replace the
    // code of a failed login with its own.
    setResult(result);
    hide();
}

void LoginCloudDevice::OnCloseWindow()
{
    ui->label_mess->hide();
    setResult(-1);
    hide();
}

void LoginCloudDevice::onBtnCancelClicked() { OnCloseWindow(); }

// QDialog's own reject() would give 0, which the callers take for a successful device login.
void LoginCloudDevice::reject() { OnCloseWindow(); }

void LoginCloudDevice::onRefreshDevList()
{
    LoadDevices();
    FillDeviceList();
}

void LoginCloudDevice::showEvent(QShowEvent* event)
{
    DialogEx::showEvent(event);
    // With the login dialog at 300,200 the list opens at 400,200.
    move(PlaceBesideLogin(LoginDlg::GetInstance()->pos()));
}

// ---------------------------------------------------------------- NAT detection

QString LoginCloudDevice::NatTypeText(int type)
{
    switch (type) {
    case 0:
        return tr("NAT Type: Unidentified");
    case 1:
        return tr("Failed");
    case 2:
        return tr("NAT Type: No NAT, public IP, no firewall");
    case 3:
        return tr("NAT Type: UDP blocked");
    case 4:
        return tr("NAT Type: Full cone NAT");
    case 5:
        return tr("NAT Type: Restricted cone NAT");
    case 6:
        return tr("NAT Type: Port restricted cone NAT");
    case 7:
        return tr("NAT Type: Symmetric NAT");
    case 8:
        return tr("NAT Type: No NAT, public IP, symmetric UDP firewall");
    default:
        return QString();
    }
}

void LoginCloudDevice::OnGetNatType()
{
    // One detection at a time: until OnSetNatType clears the pointer, another call does nothing.
    if (m_natThread)
        return;
    ui->label_mess->setText(tr("Detecting... Please wait."));
    ui->label_mess->show();
    ui->delect->setEnabled(false);
    ui->delect->setIcon(QIcon(QString::fromLatin1(kProbeDisabled)));
    m_natThread = new GetNatTypeThread(m_serviceArea);
    // Connected before the start, or a quick result could be emitted with no receiver.
    connect(m_natThread, &GetNatTypeThread::nat_type, this, &LoginCloudDevice::OnSetNatType);
    m_natThread->start(QThread::InheritPriority);
}

void LoginCloudDevice::OnSetNatType(int type)
{
    const QString text = NatTypeText(type);
    if (!text.isEmpty())
        ui->label_mess->setText(text);
    ui->delect->setEnabled(true);
    ui->delect->setIcon(QIcon(QString::fromLatin1(kProbeEnabled)));
    if (m_natThread) {
        // The result can arrive while the thread is still returning from its run, and a QThread
        // must not be deleted while running. Clearing the pointer lets the next detection start.
        m_natThread->wait();
        delete m_natThread;
        m_natThread = nullptr;
    }
}
