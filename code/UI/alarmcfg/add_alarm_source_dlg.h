#pragma once
// "Select Camera/Device to Link": the operator ticks cameras and devices to add as rows
// of the linkage editor's trigger-action table. Sources already linked as devices,
// offline devices and network cameras are left out of both trees.
//   AddAlarmSourceDlg dlg(linkedIds, this);
//   if (dlg.exec() == QDialog::Accepted) dlg.GetSelectSources(ids);

#include <QList>

#include "dialog_ex.h"
#include "svc_devices.h"

class QTabWidget;

namespace Ui {
class AddAlarmSourceDlg;
}

// The picker's device filter: online, not a network camera, not linked already.
bool FilterLinkDevice(const CDeviceBean& device);

class AddAlarmSourceDlg : public DialogEx
{
    Q_OBJECT
public:
    AddAlarmSourceDlg(const QList<long long>& linked, QWidget* parent);
    ~AddAlarmSourceDlg() override;

    // The ticked cameras, then the ticked devices, each once.
    void GetSelectSources(QList<long long>& ids);

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    Ui::AddAlarmSourceDlg* ui;
    QTabWidget* m_pTabs = nullptr;
};
