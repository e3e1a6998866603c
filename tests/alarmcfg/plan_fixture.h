#pragma once
// A fresh demo site for the alarm plan tests, with the call log on, the notices
// collected and no message box answer or text left from an earlier case.

#include <memory>

#include "control/sim_control.h"
#include "message_box_text.h"
#include "my_messag_box.h"
#include "notices.h"

class PlanSite
{
public:
    PlanSite() : m_notices(std::make_unique<Notices>())
    {
        MyMessagBox::ClearTestAnswers();
        ClearMessage();
        SimControl::SetCallLogging(true);
        SimControl::ClearCalls();
    }
    ~PlanSite()
    {
        MyMessagBox::ClearTestAnswers();
        ClearMessage();
    }
    bool IsValid() const { return m_site.IsValid(); }
    QString Path() const { return m_site.Path(); }
    Notices& notices() { return *m_notices; }

private:
    TestSite m_site;
    std::unique_ptr<Notices> m_notices;
};

// The argument texts of the logged calls of an operation.
inline QStringList PlanCallArgs(const std::string& operation)
{
    QStringList out;
    for (const SimControl::Call& call : SimControl::CallsOf(operation))
        out << QString::fromStdString(call.args);
    return out;
}
