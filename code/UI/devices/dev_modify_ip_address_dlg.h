#pragma once
// "Edit Network Address": collects a discovered device's new address, subnet mask and
// gateway with the credentials the change needs. The caller sends them.

#include "dialog_ex.h"

namespace Ui {
class DevModifyIpAddressDlg;
}

class DevModifyIpAddressDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit DevModifyIpAddressDlg(QWidget* parent);
    ~DevModifyIpAddressDlg() override;

    // Each text that is not a complete dotted address leaves its editor empty.
    void SetAddress(const QString& ip, const QString& mask, const QString& gateway);
    QString GetIpAddress() const;
    QString GetSubnetMask() const;
    QString GetGateway() const;
    QString GetUserName() const;
    QString GetPassword() const;

private slots:
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();

private:
    Ui::DevModifyIpAddressDlg* ui;
};
