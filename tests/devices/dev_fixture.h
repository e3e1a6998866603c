#pragma once
// Helpers of the device dialog tests: the dialogs' widgets by name or text, answers to
// nested modal dialogs, and the data folder's "config.ini" read directly.

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <functional>

#include "data_config_ini.h"
#include "test_site.h"

namespace DevFixture {

inline QPushButton* Button(QWidget* dlg, const QString& text)
{
    for (QPushButton* b : dlg->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

inline void Type(QWidget* dlg, const char* name, const QString& text)
{
    dlg->findChild<QLineEdit*>(QLatin1String(name))->setText(text);
}

// Runs act on the next visible modal dialog of type T, once it is shown.
template <class T> void WhenModal(const std::function<void(T*)>& act)
{
    QTimer* poll = new QTimer(qApp); // goes with the application if no dialog comes
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act]() {
        T* dlg = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        act(dlg);
    });
    poll->start();
}

inline QString Stored(const QString& group, const QString& key)
{
    QSettings ini(DataConfigIni::Path(), QSettings::IniFormat);
    return ini.value(group + QLatin1Char('/') + key).toString();
}

inline bool OwnerOnly()
{
    return QFile::permissions(DataConfigIni::Path())
        == (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
}

inline int Encoders()
{
    std::list<long long> ids;
    CServiceManager::GetInstance()->DevGetDeviceList(0, ids);
    return int(ids.size());
}

// Adds plain encoding devices until the site holds count of them.
inline bool FillEncoders(int count)
{
    for (int n = Encoders(); n < count; ++n) {
        CDeviceBean dev;
        dev.strName = "Fill" + std::to_string(n);
        dev.strAddress = "10.200.0." + std::to_string(n);
        if (CServiceManager::GetInstance()->DevAddElement(dev, -1) != 0)
            return false;
    }
    return Encoders() == count;
}

inline QStringList CallArgs(const char* operation)
{
    QStringList out;
    for (const SimControl::Call& call : SimControl::CallsOf(operation))
        out << QString::fromStdString(call.args);
    return out;
}

// Runs the next visible modal dialog of type T through act and records that it came;
// the poller goes with owner when no dialog comes.
template <class T> void ExpectModal(QObject* owner, bool& came, const std::function<void(T*)>& act)
{
    came = false;
    QTimer* poll = new QTimer(owner);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, &came, act]() {
        T* dlg = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        came = true;
        act(dlg);
    });
    poll->start();
}

// Every event raised so far has reached the page's slots.
inline void Deliver()
{
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// The row of a device page's list showing the device; -1 none.
template <class Page> int RowOf(Page& page, long long id)
{
    for (int row = 0; row < page.Devices().size(); ++row)
        if (page.Devices()[row].lId == id)
            return row;
    return -1;
}

// Ticks the listed devices of a device page, in the order given.
template <class Page> void Tick(Page& page, const QList<long long>& ids)
{
    for (long long id : ids) {
        const int row = RowOf(page, id);
        QVERIFY2(row >= 0, qPrintable(QString::number(id)));
        page.Model()->setData(page.Model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    }
}

} // namespace DevFixture
