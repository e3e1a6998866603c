#pragma once
// E-mail settings (202): the SMTP server, its account, the sender and three recipients;
// sends a test mail with the values on screen. Loads when built; SaveParam writes only
// what changed.

#include <QWidget>

#include "svc_settings.h"

namespace Ui {
class SysConfigMail;
}

class SysConfigMail : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigMail(QWidget* parent = nullptr);
    ~SysConfigMail() override;

    void LoadParam();
    // 0 when nothing changed or the write succeeded, else the library's result.
    int SaveParam();

    // The test-mail check: server, then (with authentication) user name and password,
    // then at least one recipient; shows the first missing one.
    bool CheckInput();
    // One test mail to recipient, through the account on screen, with its notice.
    void SendTestMail(const QString& recipient);

    Ui::SysConfigMail* Form() const { return ui; }

private slots:
    void on_btnSend_clicked();
    void on_btnDefault_clicked();
    void on_UseAuth_clicked();

private:
    // The widgets' values over record.
    void ReadWidgets(CEmailParam& record) const;

    Ui::SysConfigMail* ui;
    CEmailParam m_param;
};
