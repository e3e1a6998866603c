#pragma once
// The devices of the logged-in cloud account: the operator picks an online one and the
// client logs in to it. exec() gives -1 when closed without a device login, 0 after a
// successful one, else the library's code of the failed login. Also checks the local
// network's NAT type in a thread of its own. The login dialog owns the one instance.

#include <QPoint>
#include <QString>
#include <list>

#include "dialog_ex.h"
#include "svc_session.h"

class GetNatTypeThread;
class QListWidgetItem;

namespace Ui {
class LoginCloudDevice;
}

class LoginCloudDevice : public DialogEx
{
    Q_OBJECT
public:
    explicit LoginCloudDevice(QWidget* parent);
    ~LoginCloudDevice() override;

    // Stores the account shown in the header row, reloads the devices and the list.
    void SetCloudAccount(const QString& account);
    void SetServiceArea(int area) { m_serviceArea = area; }

    // Where the list opens: beside the login dialog at loginPos.
    static QPoint PlaceBesideLogin(const QPoint& loginPos) { return loginPos + QPoint(100, 0); }
    // The text of a NAT type; empty for a type outside the table.
    static QString NatTypeText(int type);

    // Escape and the window's close request end the list as its close button does.
    void reject() override;

public slots:
    void OnCloseWindow() override;

private slots:
    void onItemClicked(QListWidgetItem* item);
    void onItemDoubleClicked(QListWidgetItem* item);
    void onBtnOkClicked();
    void onBtnCancelClicked();
    void onRefreshDevList();
    void OnGetNatType();
    void OnSetNatType(int type);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadDevices();
    void FillDeviceList();

    Ui::LoginCloudDevice* ui;
    QString m_account;
    std::list<CCloudDevBean> m_devices;
    CCloudDevBean m_chosen;
    int m_serviceArea = 1;
    GetNatTypeThread* m_natThread = nullptr;
};
