#pragma once
// "Device Details": every device of the cloud account, own and shared, in the two
// management pages. Created once by the cloud page and kept current by it; takes
// devices into local management or out of it as a task under its overlay.

#include <list>

#include "svc_devices.h"
#include "waitingdlg.h"

namespace Ui {
class DevCloudDetail;
}

class DevCloudDetail : public WaitTaskDialog
{
    Q_OBJECT
public:
    explicit DevCloudDetail(QWidget* parent);
    ~DevCloudDetail() override;

    // Both pages reload from the library.
    void RefreshLists();
    // The pages show the lists; managedCount is the number under local management.
    void UpdateLists(const std::list<CDeviceBean>& own, const std::list<CDeviceBean>& shared, int managedCount);
    void ExpandShareList(bool expand);

public slots:
    void on_pushButton_clicked();
    void OnDevManage(const std::list<DEV_ID>& oDevIdlist, bool bIsMange);
    void showMax();

protected:
    void OnTaskFinished(int nResult, TaskThread* pThread) override;
    void showEvent(QShowEvent* event) override;

private:
    Ui::DevCloudDetail* ui;
    bool m_maximised = false;
};
