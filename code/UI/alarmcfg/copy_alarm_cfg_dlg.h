#pragma once
// "Copy To": the operator ticks the cameras (camera alarms) or devices (device alarms)
// to which the linkage settings of the edited source are copied. Only online devices
// that are not cloud devices appear.
//   CopyAlarmCfgDlg dlg({}, this);
//   dlg.SetCopyMode(isDevice, type);
//   if (dlg.exec() == QDialog::Accepted) dlg.GetCopyTargets(ids);

#include <QList>
#include <list>

#include "dialog_ex.h"
#include "svc_devices.h"

namespace Ui {
class CopyAlarmCfgDlg;
}

// The copy dialog's device filter: online and not a cloud device.
bool FilterCopyDevice(const CDeviceBean& device);

class CopyAlarmCfgDlg : public DialogEx
{
    Q_OBJECT
public:
    CopyAlarmCfgDlg(const std::list<long long>& sources, QWidget* parent);
    ~CopyAlarmCfgDlg() override;

    // Device alarms show the device tree, camera alarms the camera tree.
    void SetCopyMode(bool device, int deviceType);
    // The sources ticked in the shown tree, each once.
    void GetCopyTargets(QList<long long>& ids);

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    Ui::CopyAlarmCfgDlg* ui;
    bool m_bDeviceMode = false;
};
