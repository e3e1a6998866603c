#include "wall_pane.h"

#include "pop_info.h"
#include "svc_manager.h"
#include "txt_err_code.h"

WallPane::WallPane(QWidget* parent) : QWidget(parent) { }

WallPane::~WallPane() = default;

void WallPane::SetSubWnd(WALL_ID wall, int window, int subWindow)
{
    m_wallId = wall;
    m_wndId = window;
    m_subWndId = subWindow;
}

int WallPane::PlayTransByWnd(void* hWnd)
{
    int task = 0;
    const int ret
        = CServiceManager::GetInstance()->AvPlayTransByWnd(hWnd, m_wallId, m_wndId, m_subWndId, task);
    if (ret != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(ret)));
        return ret;
    }
    m_taskNo = task;
    return ret;
}
