#pragma once
// The device management page: the "Device" tab switches between the device kinds
// (encoding devices, decoders and, when the customisation enables them, cloud devices
// and the network keyboard); the "Group" tab shows the camera groups beside the cameras
// of the chosen group. After each login every part applies the user's rights.

#include "page_form.h"

class QListWidget;
class QStackedWidget;
class QTabWidget;

namespace Ui {
class DevManageForm;
}

class DevManageForm : public PageForm
{
    Q_OBJECT
public:
    explicit DevManageForm(QWidget* parent = nullptr);
    ~DevManageForm() override;

    void InitPage() override;

    // For tests.
    QListWidget* KindList() const;
    QStackedWidget* PageStack() const;
    QTabWidget* Tabs() const { return m_pTabs; }

protected:
    void BuildPage() override;

private:
    Ui::DevManageForm* ui;
    QTabWidget* m_pTabs = nullptr;
};
