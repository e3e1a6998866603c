#pragma once
// Collects the notices shown during a test; notices need a main frame to appear.

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "pop_info.h"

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
        });
    }
    ~Notices() override { PopInfo::ReleaseInstance(); }

    // Waits until every queued notice went through.
    void Settle()
    {
        QTest::qWait(20);
        QTRY_VERIFY_WITH_TIMEOUT(PopInfo::GetInstance()->isHidden(), 3000);
    }

    QList<int> types;
    QStringList texts;

private:
    QWidget m_frame;
};
