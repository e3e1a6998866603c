#pragma once
// Start-up settings (settings 100): automatic login of the client, and an automatic
// login to the operating system kept in hidden controls. Loads when built; CheckParam
// runs before any page is saved; SaveParam writes only what changed.

#include <QWidget>

#include "svc_settings.h"

namespace Ui {
class SysConfigStart;
}

class SysConfigStart : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigStart(QWidget* parent = nullptr);
    ~SysConfigStart() override;

    void LoadParam();
    // False, with a notice, while the system login is on without a user name.
    bool CheckParam();
    // 0 when nothing changed or the write succeeded, else the library's result.
    int SaveParam();

    Ui::SysConfigStart* Form() const { return ui; }

private slots:
    void on_btnDefault_clicked();

private:
    Ui::SysConfigStart* ui;
    CStartupParam m_param;
    // What the edits showed at the last load: a stored value longer than its edit goes
    // back whole unless the edit changed.
    QString m_loadedUser;
    QString m_loadedPassword;
};
