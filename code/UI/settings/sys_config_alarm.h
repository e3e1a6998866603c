#pragma once
// Alarm settings (200): the sound switch, one sound file per alarm kind, the repeat
// count and the playback seconds around an alarm. The general-sound group is loaded
// and saved but never shown. Loads when built; SaveParam writes only what changed.

#include <QWidget>

#include "svc_settings.h"

class QButtonGroup;
class QLineEdit;

namespace Ui {
class SysConfigAlarm;
}

class SysConfigAlarm : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigAlarm(QWidget* parent = nullptr);
    ~SysConfigAlarm() override;

    void LoadParam();
    // 0 when nothing changed or the write succeeded, else the library's result.
    int SaveParam();

    // Lets the operator choose a ".wav" file and copies it into folder (the sounds
    // folder of the client when empty): an identical file there is reused, a differing
    // one of the same name makes the copy take a free name. The copy's path, or "" when
    // cancelled or the copy failed (then with a notice).
    QString SelectWavFile(const QString& folder);

    // The client's own folder for sounds chosen into an empty field.
    static QString SoundsFolder();

    Ui::SysConfigAlarm* Form() const { return ui; }

private slots:
    void on_btnDefault_clicked();
    void on_btnGetWav_clicked();
    void on_btnTest_clicked();
    void on_MotionDecbtnTest_clicked();
    void on_MaskDecbtnTest_clicked();
    void on_AlarmInputbtnTest_clicked();
    void on_DeviceOffbtnTest_clicked();
    void on_OtherAlarmbtnTest_clicked();
    void on_btnGetMotionDecWav_clicked();
    void on_btnGetMaskDecWav_clicked();
    void on_btnGetAlarmInputWav_clicked();
    void on_btnGetDeviceOffWav_clicked();
    void on_btnGetOtherAlarmWav_clicked();

private:
    void BrowseInto(QLineEdit* field);
    static QString FolderOf(const QString& path);

    Ui::SysConfigAlarm* ui;
    CAlarmParam m_param;
    QButtonGroup* m_repeat;
    QButtonGroup* m_mode;
};
