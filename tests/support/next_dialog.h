#pragma once
// Runs a job on the next modal dialog that opens, from a timer of the calling thread; a
// notice that shows meanwhile (PopInfo, which closes by itself) is not that dialog.
// A waiter gives up after limitMs; DisarmNextDialogs() (called from cleanup()) stops the
// ones still waiting and tells whether every job ran.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "test_site.h"

namespace NextDialog {

struct Waiters {
    QList<QPointer<QTimer>> armed;
    int missed = 0;
};

inline Waiters& State()
{
    static Waiters waiters;
    return waiters;
}

} // namespace NextDialog

inline void OnNextDialog(std::function<void(QDialog*)> job, int limitMs = kServiceWaitMs)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    NextDialog::State().armed.append(timer);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(timer, &QTimer::timeout, [timer, job, clock, limitMs] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && !dialog->inherits("PopInfo")) {
            timer->stop();
            timer->deleteLater();
            job(dialog);
        } else if (clock.hasExpired(limitMs)) {
            timer->stop();
            timer->deleteLater();
            ++NextDialog::State().missed;
        }
    });
    timer->start();
}

// Stops the waiters still armed; false when one of them, or one that gave up, never saw
// its dialog.
inline bool DisarmNextDialogs()
{
    NextDialog::Waiters& state = NextDialog::State();
    int missed = state.missed;
    for (const QPointer<QTimer>& timer : qAsConst(state.armed)) {
        if (timer && timer->isActive()) {
            ++missed;
            delete timer.data();
        }
    }
    state.armed.clear();
    state.missed = 0;
    return missed == 0;
}
