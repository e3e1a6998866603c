/*
 * Offers cameras and devices on two tabs, passes FilterLinkDevice to both trees and merges the
 * ticked ids into one list. The filter reads the excluded ids from a file-level list that the
 * constructor replaces, so the list has to be set before the InitTree calls. The panels are read
 * on OK and again in GetSelectSources, which must be called while the dialog still exists.
 */
#include "add_alarm_source_dlg.h"

#include <QTabWidget>

#include "alarm_cfg_device_panel.h"
#include "pop_info.h"
#include "ui_add_alarm_source_dlg.h"

namespace {

// The ids the open picker excludes; the filter sees only a device record.
QList<long long> g_linkedSources;

// An id keeps its first place: cameras 7 and 9 followed by devices 9 and 12 give 7, 9, 12.
void AppendOnce(QList<long long>& ids, long long id)
{
    if (!ids.contains(id))
        ids.append(id);
}

} // namespace

bool FilterLinkDevice(const CDeviceBean& device)
{
    if (device.nType == 2 || device.nType == 36868)
        return false;
    if (!DevicePanel::IsOnline(device.statusCode))
        return false;
    return !g_linkedSources.contains(device.lId);
}

AddAlarmSourceDlg::AddAlarmSourceDlg(const QList<long long>& linked, QWidget* parent)
    : DialogEx(parent), ui(new Ui::AddAlarmSourceDlg)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Select Camera/Device to Link"));

    m_pTabs = new QTabWidget(ui->oPanelArea);
    ui->oPanelLayout->addWidget(m_pTabs);
    m_pTabs->addTab(ui->oGroupPanel, tr("Camera"));
    m_pTabs->addTab(ui->oDevicePanel, tr("Device"));
    m_pTabs->setCurrentIndex(0);

    g_linkedSources = linked;

    // setupUi has by now connected on_btnOk_clicked through the name btnOk, and the connection
    // survives the rename.
    ui->btnOk->setObjectName(QStringLiteral("btnPublic"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));

    ui->oGroupPanel->InitTree(true, false, false, false, FilterLinkDevice);
    ui->oDevicePanel->InitTree(true, false, false, false, FilterLinkDevice);
}

AddAlarmSourceDlg::~AddAlarmSourceDlg()
{
    delete ui;
}

void AddAlarmSourceDlg::on_btnOk_clicked()
{
    QList<CHN_ID> channels;
    QList<DEV_ID> devices;
    ui->oGroupPanel->GetSelectChannels(channels, false);
    ui->oDevicePanel->GetSelectDevices(devices, false);
    // One tick on either tab is enough; with none the dialog stays open.
    if (channels.isEmpty() && devices.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select at least one record.")));
        return;
    }
    accept();
}

void AddAlarmSourceDlg::on_btnCancel_clicked()
{
    reject();
}

void AddAlarmSourceDlg::GetSelectSources(QList<long long>& ids)
{
    ids.clear();
    QList<CHN_ID> channels;
    QList<DEV_ID> devices;
    ui->oGroupPanel->GetSelectChannels(channels, false);
    ui->oDevicePanel->GetSelectDevices(devices, false);
    for (CHN_ID id : qAsConst(channels))
        AppendOnce(ids, id);
    for (DEV_ID id : qAsConst(devices))
        AppendOnce(ids, id);
}
