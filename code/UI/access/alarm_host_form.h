#pragma once
// The alarm control panel page: the "Partition" and "Zone" tabs, each shown only to a
// user holding its right (14 and 15). Both forms are built once and keep their trees
// and tables between showings; the main window creates no such page.

#include "page_form.h"

namespace Ui {
class AlarmHostForm;
}

class AlarmHostChnForm;
class AlarmHostGroupForm;

class AlarmHostForm : public PageForm
{
    Q_OBJECT
public:
    explicit AlarmHostForm(QWidget* parent = nullptr);
    ~AlarmHostForm() override;

    // Rebuilds the tabs from the user's rights, the first one current.
    void InitPage() override;

    AlarmHostGroupForm* GroupForm() const { return m_pGroupForm; }
    AlarmHostChnForm* ChnForm() const { return m_pChnForm; }

private:
    Ui::AlarmHostForm* ui;
    AlarmHostGroupForm* m_pGroupForm = nullptr;
    AlarmHostChnForm* m_pChnForm = nullptr;
};
