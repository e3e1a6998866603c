/*
 * Lets the operator tick the targets of a settings copy in one of two trees. Both trees are filled
 * with the same filter on construction, and SetCopyMode merely switches which one is visible and
 * read. OK closes the dialog only when something is ticked, so after Accepted the caller can
 * expect GetCopyTargets to return at least one id.
 */
#include "copy_alarm_cfg_dlg.h"

#include "alarm_cfg_device_panel.h"
#include "pop_info.h"
#include "ui_copy_alarm_cfg_dlg.h"

namespace {

// The ids the open copy dialog was given; kept for the editor, not used.
std::list<long long> g_copySources;

} // namespace

bool FilterCopyDevice(const CDeviceBean& device)
{
    return DevicePanel::IsOnline(device.statusCode) && !IsCloudAlarmDevice(device.nType);
}

CopyAlarmCfgDlg::CopyAlarmCfgDlg(const std::list<long long>& sources, QWidget* parent)
    : DialogEx(parent), ui(new Ui::CopyAlarmCfgDlg)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Copy To"));
    g_copySources = sources;

    // setupUi connects the on_..._clicked slots by object name, so the buttons may be renamed only
    // after it.
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnOk->setObjectName(QStringLiteral("btnPublic"));

    ui->oGroupPanel->InitTree(true, false, false, false, FilterCopyDevice);
    ui->oDevicePanel->InitTree(true, false, false, false, FilterCopyDevice);
    SetCopyMode(false, 0);
}

CopyAlarmCfgDlg::~CopyAlarmCfgDlg()
{
    delete ui;
}

void CopyAlarmCfgDlg::SetCopyMode(bool device, int /*deviceType*/)
{
    m_bDeviceMode = device;
    ui->oDevicePanel->setVisible(device);
    ui->oGroupPanel->setVisible(!device);
}

void CopyAlarmCfgDlg::GetCopyTargets(QList<long long>& ids)
{
    ids.clear();
    QList<long long> ticked;
    if (m_bDeviceMode)
        ui->oDevicePanel->GetSelectDevices(ticked, false);
    else
        ui->oGroupPanel->GetSelectChannels(ticked, false);
    // Repeated ids are dropped in order of first appearance: 5, 8, 5 becomes 5, 8.
    for (long long id : qAsConst(ticked)) {
        if (!ids.contains(id))
            ids.append(id);
    }
}

void CopyAlarmCfgDlg::on_btnOk_clicked()
{
    QList<long long> targets;
    GetCopyTargets(targets);
    if (targets.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select at least one record.")));
        return;
    }
    accept();
}

void CopyAlarmCfgDlg::on_btnCancel_clicked()
{
    reject();
}
