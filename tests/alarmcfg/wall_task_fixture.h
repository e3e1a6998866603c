#pragma once
// The demo site for the alarm-to-wall task tests, logged in, with the call log on and
// notices collected. Demo tasks: 1 "Gate to PZ" and 2 "Yard to PZ" on the PZ wall (2),
// 3 "Lobby to DC" on the DC wall (1); the card wall (3) has no tasks and a capability
// that does not let windows move.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "client_codes.h"
#include "control/sim_control.h"
#include "notices.h"
#include "svc_manager.h"
#include "test_site.h"
#include "txt_err_code.h"

namespace WallTaskFixture {

inline const qint64 kDcWall = 1;
inline const qint64 kPzWall = 2;
inline const qint64 kCardWall = 3;

struct TaskSite {
    TestSite site;
    std::unique_ptr<Notices> notices;

    bool Start()
    {
        if (!site.IsValid() || site.Login() != 0)
            return false;
        notices.reset(new Notices);
        SimControl::SetCallLogging(true);
        SimControl::ClearCalls();
        return true;
    }
};

// Runs a job on the next modal dialog of a class that opens while it lives (notices
// and other dialogs are passed over); count tells how many.
class DialogWatch
{
public:
    DialogWatch(const char* className, std::function<void(QDialog*)> job)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this, className, job] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog && dialog->inherits(className)) {
                m_timer.stop();
                ++count;
                job(dialog);
            }
        });
        m_timer.start();
    }
    int count = 0;

private:
    QTimer m_timer;
};

inline QString ErrorText(int code)
{
    return TxtErrCode::GetInstance()->GetErrorText(code);
}

// "id:wall:name" of every task.
inline QStringList Tasks()
{
    std::list<CVideoWallSceneInfo> tasks;
    if (CServiceManager::GetInstance()->AlarmGetAllTasks(tasks) != 0)
        return {QStringLiteral("failed")};
    QStringList out;
    for (const CVideoWallSceneInfo& t : tasks)
        out << QStringLiteral("%1:%2:%3").arg(t.lSceneId).arg(t.lWallId).arg(QString::fromStdString(t.strName));
    return out;
}

inline const QStringList kDemoTasks = {"1:2:Gate to PZ", "2:2:Yard to PZ", "3:1:Lobby to DC"};

// Names of the logged calls since the last clear, in order.
inline QStringList CallNames()
{
    QStringList out;
    for (const SimControl::Call& call : SimControl::Calls())
        out << QString::fromStdString(call.name);
    return out;
}

inline int CallCount(const std::string& operation)
{
    return int(SimControl::CallsOf(operation).size());
}

} // namespace WallTaskFixture
