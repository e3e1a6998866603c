#pragma once
// The canvas's batch tasks: playing a list of channels on sub-windows, stopping all
// decoding and writing new window numbers. Each item's result goes to the GUI thread as
// a queued signal. The records the signals carry belong to the thread and are freed with
// it, so that they are freed also when the receiver is gone before they arrive; the
// receiver reads them before the thread's finished() is handled.

#include <QList>
#include <list>
#include <memory>
#include <vector>

#include "svc_wall.h"
#include "task_thread.h"

class WallBatchPlayThread : public TaskThread
{
    Q_OBJECT
public:
    explicit WallBatchPlayThread(const QList<CVideoWallLiveParam>& lstParam) : m_lstParam(lstParam) { }

signals:
    // The sub-window's new record, the window id and the play's result.
    void play_finished(CVideoWallSceneSubWndInfo* pBean, int nWndId, int nResult);

protected:
    int RunTask() override;

private:
    QList<CVideoWallLiveParam> m_lstParam;
    std::vector<std::unique_ptr<CVideoWallSceneSubWndInfo>> m_lstOut;
};

class WallScreenStopAllThread : public TaskThread
{
    Q_OBJECT
public:
    explicit WallScreenStopAllThread(const QList<CVideoWallStopParam>& lstParam) : m_lstParam(lstParam) { }
    // The code of the last stop that failed; 0 when none did.
    int GetLastError() const { return m_nLastError; }

signals:
    void stop_play_finished(int nWndId, int nSubId);

protected:
    int RunTask() override;

private:
    QList<CVideoWallStopParam> m_lstParam;
    int m_nLastError = 0;
};

class WallScreenSortByPosThread : public TaskThread
{
    Q_OBJECT
public:
    WallScreenSortByPosThread(WALL_ID lWallId, const std::list<CVideoWallSceneWndBean>& lstWnd)
        : m_lWallId(lWallId), m_lstWnd(lstWnd)
    {
    }

signals:
    // The window part of a record the library took.
    void edit_finished(CVideoWallSceneWndInfo* pBean);

protected:
    int RunTask() override;

private:
    WALL_ID m_lWallId = 0;
    std::list<CVideoWallSceneWndBean> m_lstWnd;
    std::vector<std::unique_ptr<CVideoWallSceneWndInfo>> m_lstOut;
};
