#pragma once
// Screenshots of the device pages: the page's background work settled, then a shot.

#include <QThreadPool>
#include <QtTest>

#include "screen_shot.h"
#include "shot_checks.h"
#include "test_site.h"

// The pool's list reads have ended and what they and the library posted has arrived.
inline void SettlePage()
{
    QVERIFY(QThreadPool::globalInstance()->waitForDone(kServiceWaitMs));
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// A shot of w once painted; it shows texts and no blank button.
inline void ShootPage(QWidget* w, const char* name, const QStringList& texts)
{
    QVERIFY(WaitPainted(w));
    const QImage shot = ShootScreen(w, QStringLiteral(HALVERN_SCREENSHOT_DIR), QLatin1String(name));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, w, texts), QString());
    QCOMPARE(FirstBlankButton(w), QString());
}
