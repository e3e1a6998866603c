#pragma once
// One case of a device page test: a fresh logged-in site, a notice catcher, no stored
// message box answers, and an owner for the pollers of expected modal dialogs.

#include <QThreadPool>
#include <QtTest>

#include "my_messag_box.h"
#include "notices.h"
#include "test_site.h"

inline void BeginPageCase(TestSite*& site, Notices*& notices, QObject*& pollers)
{
    site = new TestSite;
    QVERIFY(site->IsValid());
    QCOMPARE(site->Login(), 0);
    notices = new Notices;
    MyMessagBox::ClearTestAnswers();
    pollers = new QObject;
}

// Pollers still waiting go; work the page left on the pool and the notifier ends first.
inline void EndPageCase(TestSite*& site, Notices*& notices, QObject*& pollers)
{
    MyMessagBox::ClearTestAnswers();
    delete pollers;
    pollers = nullptr;
    QThreadPool::globalInstance()->waitForDone(kServiceWaitMs);
    SimControl::FlushEvents(kServiceWaitMs);
    delete notices;
    notices = nullptr;
    delete site;
    site = nullptr;
}
