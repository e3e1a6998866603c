#pragma once
// The access-control page: door control, entry/exit records and personnel, each a tab
// while the logged-in user holds its right (17, 16, 18). The tabs are rebuilt at each
// initialisation and each showing of the page.

#include "page_form.h"

class AccessCtrlChnForm;
class AccessCtrlPersonForm;
class AccessCtrlRcdForm;

namespace Ui {
class AccessCtrlForm;
}

class AccessCtrlForm : public PageForm
{
    Q_OBJECT
public:
    explicit AccessCtrlForm(QWidget* parent = nullptr);
    ~AccessCtrlForm() override;

    void InitPage() override;
    void OnPageShow() override;

    Ui::AccessCtrlForm* Form() const { return ui; }
    AccessCtrlChnForm* ChnForm() const { return m_chnForm; }
    AccessCtrlRcdForm* RcdForm() const { return m_rcdForm; }
    AccessCtrlPersonForm* PersonForm() const { return m_personForm; }

private:
    Ui::AccessCtrlForm* ui;
    AccessCtrlRcdForm* m_rcdForm = nullptr;
    AccessCtrlChnForm* m_chnForm = nullptr;
    AccessCtrlPersonForm* m_personForm = nullptr;
};
