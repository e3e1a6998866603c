#pragma once
// Collects the notices shown during a test; notices need a main frame to appear.

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>

#include "pop_info.h"
#include "test_site.h"

// Waits until at least count notices went through and none is left queued: the window
// hidden, or a notice with a link on screen waiting for the operator.
inline void SettleNotices(const std::function<int()>& seen, int count)
{
    WaitForNotices(
        seen,
        [] {
            PopInfo* pop = PopInfo::GetInstance();
            return pop->QueuedCount() == 0 && (pop->isHidden() || pop->HoldsLink());
        },
        count);
}

class Notices : public QObject
{
public:
    Notices()
    {
        PopInfo::ReleaseInstance();
        PopInfo* pop = PopInfo::GetInstance();
        pop->SetMainFrame(&m_frame, 1920);
        pop->SetIntervalForTest(1);
        connect(pop, &PopInfo::already_show_msg, this, [this](PopMsg& msg) {
            types << msg.nType;
            texts << msg.strText;
            wholeTexts << msg.strWholeText;
        });
    }
    ~Notices() override { PopInfo::ReleaseInstance(); }

    void Settle(int count = 0)
    {
        SettleNotices([this] { return types.size(); }, count);
    }
    // Closes the notice on screen, as the operator does with its close button; the notices
    // waiting behind it go to the history.
    static void Close() { PopInfo::GetInstance()->on_btnClose_clicked(); }

    QList<int> types;
    QStringList texts;       // as the history lists them, elided
    QStringList wholeTexts;  // as the notice shows them

private:
    QWidget m_frame;
};
