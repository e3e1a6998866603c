#pragma once
// Log retention (settings 102): how long the operation log and the alarm log are kept.
// Loads when built; SaveParam writes only what changed.

#include <QWidget>

#include "svc_settings.h"

namespace Ui {
class SysConfigLog;
}

class SysConfigLog : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigLog(QWidget* parent = nullptr);
    ~SysConfigLog() override;

    void LoadParam();
    // 0 when nothing changed or the write succeeded, else the library's result.
    int SaveParam();

    Ui::SysConfigLog* Form() const { return ui; }

private slots:
    void on_btnDefault_clicked();

private:
    Ui::SysConfigLog* ui;
    CLogParam m_param;
};
