#pragma once
// A logged-in demo site and a main window for the main-window tests, with the
// notices the window shows collected as "type:text".

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QStringList>
#include <memory>

#include "frame.h"
#include "pop_info.h"
#include "test_site.h"

class FrameFixture : public QObject
{
public:
    explicit FrameFixture(const std::string& user = "admin", const std::string& password = kAdminPassword)
    {
        m_site.reset(new TestSite);
        m_ok = m_site->IsValid() && m_site->Login(user, password) == 0;
        frame.reset(new Frame);
        CollectNotices();
    }
    ~FrameFixture() override
    {
        frame.reset();
        DeferredDeletes();
        m_site.reset();
    }

    bool IsValid() const { return m_ok; }
    TestSite* Site() const { return m_site.get(); }

    // Notices are shown only once a main window is known; they pass in 1 ms.
    void CollectNotices()
    {
        notices.clear();
        PopInfo* pop = PopInfo::GetInstance();
        pop->SetMainFrame(frame.get(), 1920);
        pop->SetIntervalForTest(1);
        connect(pop, &PopInfo::already_show_msg, this,
            [this](PopMsg& msg) { notices << QString::number(msg.nType) + ":" + msg.strText; });
    }

    static void DeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    std::unique_ptr<Frame> frame;
    QStringList notices;

private:
    std::unique_ptr<TestSite> m_site;
    bool m_ok = false;
};
