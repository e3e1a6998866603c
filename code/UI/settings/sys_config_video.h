#pragma once
// Video settings (settings 0): processing and display of live video, stream protocol
// and short PTZ control. Loads when built; SaveParam writes only what changed.

#include <QWidget>

#include "svc_settings.h"

namespace Ui {
class SysConfigVideo;
}

class SysConfigVideo : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigVideo(QWidget* parent = nullptr);
    ~SysConfigVideo() override;

    void LoadParam();
    // 0 when nothing changed or the write succeeded, else the library's result.
    int SaveParam();

    Ui::SysConfigVideo* Form() const { return ui; }

private slots:
    void on_defaultBtn_clicked();

private:
    Ui::SysConfigVideo* ui;
    CVideoParam m_param;
    tagGpuAbleState m_gpuState;
};
