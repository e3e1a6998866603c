#pragma once
// Helpers of the sequence page and tree tests over the demo site, whose sequences are
// 1 "Entrance" and 2 "Yard" (enabled) and 3 "Spare" (disabled).

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <list>

#include "control/sim_control.h"
#include "custom_edit.h"
#include "patrol_dlg.h"
#include "svc_manager.h"
#include "test_site.h"

namespace SequenceFixture {

const long long kEntrance = 1;
const long long kYard = 2;
const long long kSpare = 3;
const int kSequenceChanged = 60;

inline CServiceManager* Svc() { return CServiceManager::GetInstance(); }

inline std::list<CPatrolBean> Stored()
{
    std::list<CPatrolBean> all;
    Svc()->PatrolQueryElement(all, 1);
    return all;
}

// Stores a sequence of one item (NVR-A channel 1) and returns its id (-1 on failure).
inline long long AddSequence(const std::string& name, int enable = 1)
{
    CPatrolBean patrol;
    patrol.strName = name;
    patrol.nEnable = enable;
    CPatrolRes item;
    item.lChnId = MakeChnId(1, 1);
    item.nStream = 0;
    patrol.vecRes.push_back(item);
    if (Svc()->PatrolAddElement(patrol) != 0)
        return -1;
    return patrol.lId;
}

inline int SetEnabled(long long id, int enable)
{
    std::list<CBatchTaskResult> batch{CBatchTaskResult(id, 0)};
    return Svc()->PatrolEnable(enable, batch);
}

inline int Calls(const char* operation) { return int(SimControl::CallsOf(operation).size()); }

// Runs check on the sequence editor once it is the modal window, then cancels it. Gives
// up after a while so that a missing editor cannot reach a later case.
inline void OnEditor(const std::function<void(PatrolDlg*)>& check, int triesLeft = 2000)
{
    QTimer::singleShot(1, [check, triesLeft] {
        auto* dlg = qobject_cast<PatrolDlg*>(QApplication::activeModalWidget());
        if (!dlg) {
            if (triesLeft > 0)
                OnEditor(check, triesLeft - 1);
            return;
        }
        check(dlg);
        dlg->findChild<QPushButton*>("btnCancel")->click();
    });
}

// Closes a sequence editor open on the next turn of the loop; opened tells whether there
// was one.
inline void CloseEditor(bool* opened)
{
    QTimer::singleShot(0, [opened] {
        auto* dlg = qobject_cast<PatrolDlg*>(QApplication::activeModalWidget());
        *opened = dlg != nullptr;
        if (dlg)
            dlg->reject();
    });
}

inline QString EditorName(PatrolDlg* dlg) { return dlg->findChild<CustomEdit*>("oNameEdit")->text(); }

}  // namespace SequenceFixture
