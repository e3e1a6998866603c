#pragma once
// "Cloud Login": signs in to the cloud account under the dialog's overlay and remembers
// the user name and, with "Auto Login", the password (cipher text) in "config.ini".
// Accepted after a successful login; a failed one is reported through sig_Finish.

#include "waitingdlg.h"

namespace Ui {
class DevCloudLogin;
}

class DevCloudLogin : public WaitTaskDialog
{
    Q_OBJECT
public:
    explicit DevCloudLogin(QWidget* parent);
    ~DevCloudLogin() override;

signals:
    void sig_Finish(int nResult, TaskThread* pThread);

public slots:
    void on_oLogin_clicked();
    void on_btnReg_clicked();
    void on_btnForget_clicked();

protected:
    void OnTaskFinished(int nResult, TaskThread* pThread) override;

private:
    void LoadAccount();
    void SaveAccount();

    Ui::DevCloudLogin* ui;
};
