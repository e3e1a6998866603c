#pragma once
// Audio settings (settings 1): compression and sampling rate; the rate is chosen only
// for AAC-LC, which is offered only in the Chinese interface. Loads when built;
// SaveParam writes only what changed.

#include <QWidget>

#include "svc_settings.h"

namespace Ui {
class SysConfigAudio;
}

class SysConfigAudio : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigAudio(QWidget* parent = nullptr);
    ~SysConfigAudio() override;

    void LoadParam();
    // 0 when nothing changed or the write succeeded, else the library's result.
    int SaveParam();

    Ui::SysConfigAudio* Form() const { return ui; }

private slots:
    void on_btnDefault_clicked();
    // AAC-LC enables the rate list; anything else selects "8" and disables it.
    void changeRateState(int);

private:
    Ui::SysConfigAudio* ui;
    CAudioParam m_param;
};
