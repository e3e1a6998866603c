#pragma once
// Runs a job on the next modal dialog that opens, from a timer of the calling thread.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

inline void OnNextDialog(std::function<void(QDialog*)> job)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, job] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            job(dialog);
        }
    });
    timer->start();
}
