#pragma once
// Snapshot settings (settings 2): format, continuous count and interval, mode and the
// picture folder. Loads when built; SaveParam writes only what changed.

#include <QWidget>

#include "svc_settings.h"

class QButtonGroup;

namespace Ui {
class SysConfigPic;
}

class SysConfigPic : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigPic(QWidget* parent = nullptr);
    ~SysConfigPic() override;

    void LoadParam();
    // 0 when nothing changed or the write succeeded, else the library's result.
    int SaveParam();

    Ui::SysConfigPic* Form() const { return ui; }

private slots:
    void on_btnImgBrowse_clicked();
    void on_btnDefault_clicked();

private:
    Ui::SysConfigPic* ui;
    CSnapshotParam m_param;
    QButtonGroup* m_modeGroup;
    QButtonGroup* m_formatGroup;
};
