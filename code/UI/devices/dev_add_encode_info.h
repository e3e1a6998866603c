#pragma once
// "Device Info": asks for the user name and password with which discovered devices
// are added. Stores nothing; the caller reads the results after an accepted run.

#include "dialog_ex.h"

namespace Ui {
class Dev_AddEncodeInfo;
}

class Dev_AddEncodeInfo : public DialogEx
{
    Q_OBJECT
public:
    explicit Dev_AddEncodeInfo(QWidget* parent);
    ~Dev_AddEncodeInfo() override;

    QString GetUserName() const { return m_user; }
    QString GetPassword() const { return m_password; }

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::Dev_AddEncodeInfo* ui;
    QString m_user;
    QString m_password;
};
