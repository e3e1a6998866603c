#pragma once
// The "Cloud Device" page of the device page: signs in to a cloud account and out of it,
// shows the account's devices under local management (own and shared) and keeps them
// current from the library's events; opens the login, add and details dialogs. Every
// blocking call runs in a task thread under the page's overlay.

#include <list>

#include "dev_cloud_hook.h"
#include "svc_observer.h"
#include "svc_types.h"

namespace Ui {
class DevCloud;
}
class DevCloudDetail;
class QTimer;

class DevCloud : public CloudDevicePage, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit DevCloud(QWidget* parent = nullptr);
    ~DevCloud() override;

    void InitPermission() override { }
    // Makes the device page build this page as its "Cloud Device" page.
    static void InstallPage();

    // The details window, for tests.
    DevCloudDetail* Detail() const { return m_detail; }

protected:
    void OnTaskFinished(int nResult, TaskThread* pThread) override;
    // Library thread: reads the type and two fields, emits signals only.
    void Update(CEventBean& event) override;

signals:
    void update_sig();
    void devDelete_sig(CHN_ID id);

public slots:
    void on_oLoginBtn_clicked();
    void on_oRegBtn_clicked();
    void on_btnLogout_clicked();
    void on_btnSwitchUser_clicked();
    void on_btnDevDetails_clicked();
    void OnUpdate();
    void on_pushButton_clicked();
    void on_btnRefresh_clicked();
    void OnRefreshDevStatus();
    void OnDevManage(const std::list<DEV_ID>& oDevIdlist, bool bIsMange);
    void OnAddElement();

private:
    void SetLoginState(bool loggedIn);
    void ExpandShareList(bool expand);
    // The login dialog's run; both "Login" and "Switch Account".
    void RunLogin();
    void ShowAccount();

    Ui::DevCloud* ui;
    DevCloudDetail* m_detail = nullptr;
    QTimer* m_refreshTimer = nullptr;
    bool m_refreshPending = false;
};
