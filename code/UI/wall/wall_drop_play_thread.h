#pragma once
// Plays one channel live on a wall sub-window off the GUI thread. The task body fills
// the thread's own sub-window record, which the pane reads when the task has finished.
// In the alarm-linkage configuration mode (2) the library is not called.

#include "svc_wall.h"
#include "task_thread.h"

class WallDropPlayThread : public TaskThread
{
    Q_OBJECT
public:
    WallDropPlayThread(const CVideoWallLiveParam& oParam, int nMode) : m_oParam(oParam), m_nMode(nMode) { }

    const CVideoWallSceneSubWndInfo& GetSubWndInfo() const { return m_oSubWnd; }

protected:
    int RunTask() override;

private:
    CVideoWallLiveParam m_oParam;
    int m_nMode = 1;
    CVideoWallSceneSubWndInfo m_oSubWnd;
};
