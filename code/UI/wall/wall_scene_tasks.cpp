#include "wall_scene_tasks.h"

#include "client_codes.h"
#include "wall_types.h"

int WallBatchPlayThread::RunTask()
{
    for (CVideoWallLiveParam& param : m_lstParam) {
        Svc()->VideoWallStopPlay(param.lWallId, param.nWndId, param.nSubId);
        m_lstOut.emplace_back(new CVideoWallSceneSubWndInfo);
        CVideoWallSceneSubWndInfo* sub = m_lstOut.back().get();
        sub->nSubId = param.nSubId;
        sub->lChnId = param.lChnId;
        sub->nStream = param.nStream;
        const int ret = Svc()->VideoWallRealPlay(param);
        if (ret == 0) {
            sub->nState = WALL_SUBWND_LIVE;
            sub->nChnKind = param.nChnKind;
        } else {
            sub->nState = WALL_SUBWND_IDLE;
        }
        emit play_finished(sub, param.nWndId, ret);
    }
    return 0;
}

int WallScreenStopAllThread::RunTask()
{
    for (const CVideoWallStopParam& param : qAsConst(m_lstParam)) {
        const int ret = param.nSeqFlag == 1
            ? Svc()->VideoWallStopSeqDisplay(param.lWallId, param.nWndId, RESOURCE_WINDOW)
            : Svc()->VideoWallStopPlay(param.lWallId, param.nWndId, param.nSubId);
        if (ret != 0)
            m_nLastError = ret;
        else
            emit stop_play_finished(param.nWndId, param.nSubId);
    }
    return 0;
}

int WallScreenSortByPosThread::RunTask()
{
    for (CVideoWallSceneWndBean& wnd : m_lstWnd) {
        CVideoWallSceneWndInfo info = wnd;
        if (Svc()->VideoWallEditSceneWnd(m_lWallId, info) != 0)
            continue;
        m_lstOut.emplace_back(new CVideoWallSceneWndInfo(info));
        emit edit_finished(m_lstOut.back().get());
    }
    return 0;
}
