#pragma once
// The people-counting page: the realtime tab and the report tab. The realtime tab's
// full-screen changes go out as the page's sig_full_screen.

#include "page_form.h"

class PassengerReal;
class PassengerReport;

namespace Ui {
class PassengerForm;
}

class PassengerForm : public PageForm
{
    Q_OBJECT
public:
    explicit PassengerForm(QWidget* parent = nullptr);
    ~PassengerForm() override;

    // After a login: the report tab's reset; the realtime tab forgets its counted device.
    void InitPage() override;
    // The page leaves its tab bar: both tabs stop what they run.
    void OnPageClose() override;

    PassengerReal* RealTab() const { return m_pReal; }
    PassengerReport* ReportTab() const { return m_pReport; }

protected:
    void BuildPage() override;

private:
    Ui::PassengerForm* ui;
    PassengerReal* m_pReal = nullptr;
    PassengerReport* m_pReport = nullptr;
};
