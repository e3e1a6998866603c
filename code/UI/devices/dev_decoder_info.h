#pragma once
// "Device Info" for one decoder: adds one by address, or edits a listed one. Shows the
// remembered decoder credentials and remembers the ones used once the library took them.
// OK on a decoder deleted meanwhile tells so and rejects.

#include "dialog_ex.h"
#include "svc_devices.h"

namespace Ui {
class DevDecoderInfo;
}

class DevDecoderInfo : public DialogEx
{
    Q_OBJECT
public:
    explicit DevDecoderInfo(QWidget* parent = nullptr);
    ~DevDecoderInfo() override;

    // With a record: edit mode on a copy of it; without: add mode.
    void SetDeviceInfo(const CDeviceBean* device);
    void LoadUserInfo();
    void SaveUserInfo();

    bool IsEditMode() const { return m_bEdit; }

private slots:
    void on_addBtn_clicked();
    void on_CancleBtn_clicked();

private:
    Ui::DevDecoderInfo* ui;
    CDeviceBean m_device;
    bool m_bEdit = false;
    QString m_group;
};
