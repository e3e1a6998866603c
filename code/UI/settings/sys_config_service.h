#pragma once
// Time synchronisation (201): whether the devices' clocks follow this computer's, and
// how often. Loads when built; SaveParam writes only what changed.

#include <QWidget>

#include "svc_settings.h"

namespace Ui {
class SysConfigService;
}

class SysConfigService : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigService(QWidget* parent = nullptr);
    ~SysConfigService() override;

    void LoadParam();
    // 0 when nothing changed or the write succeeded, else the library's result.
    int SaveParam();

    Ui::SysConfigService* Form() const { return ui; }

private slots:
    void on_btnDefault_clicked();
    void EnableSync_clicked();

private:
    Ui::SysConfigService* ui;
    CServiceParam m_param;
};
