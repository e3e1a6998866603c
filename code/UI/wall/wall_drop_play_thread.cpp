/*
 * Copies the request into the result record, asks the service to play unless the mode skips it,
 * and marks the record live or idle.
 */
#include "wall_drop_play_thread.h"

#include "client_codes.h"
#include "wall_types.h"

int WallDropPlayThread::RunTask()
{
    m_oSubWnd.lChnId = m_oParam.lChnId;
    m_oSubWnd.nStream = m_oParam.nStream;
    m_oSubWnd.nSubId = m_oParam.nSubId;
    if (m_nMode != WALL_SCENE_MODE_ALARM_CFG) {
        const int ret = Svc()->VideoWallRealPlay(m_oParam);
        if (ret != 0) {
            m_oSubWnd.nState = WALL_SUBWND_IDLE;
            return ret;
        }
    }
    m_oSubWnd.nState = WALL_SUBWND_LIVE;
    m_oSubWnd.nChnKind = m_oParam.nChnKind;
    return 0;
}
