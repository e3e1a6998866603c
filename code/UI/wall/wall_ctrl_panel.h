#pragma once
// The control panel under a wall canvas: a bar of wall-wide commands, the "Window" and
// "Virtual LED" pages and the page buttons. It keeps copies of the bound wall's record,
// capability and mode, shows the commands the wall and page allow, and turns every
// command and page request into an operation of the canvas, the selected window or the
// selected sub-window. It calls no library operation itself. GUI thread only.

#include <QPointer>
#include <QWidget>
#include <list>

#include "svc_player.h"
#include "svc_wall.h"

namespace Ui {
class WallCtrlPanel;
}
class PlayCtrlLayout;
class QButtonGroup;
class WallPane;
class WallScene;
class WallScreen;

class WallCtrlPanel : public QWidget
{
    Q_OBJECT
public:
    explicit WallCtrlPanel(QWidget* parent = nullptr);
    ~WallCtrlPanel() override;

    void SetWallScene(WallScene* pScene);
    void SetCurPane(WallPane* pPane);
    void HideLedPage();

    int GetCurPage() const { return m_nCurPage; }
    int GetMode() const { return m_nMode; }
    PlayCtrlLayout* GetSplitPopup() const { return m_pSplit; }

    Ui::WallCtrlPanel* ui;

signals:
    void play_record(N_TIME_T lTime, RECORD_SRC_E src);
    void get_play_time();

public slots:
    void OnMaximize();
    void OnCloseWnd();
    void OnSetLayout(VIDEO_LAYOUT_E layout);
    void OnSetBottom();
    void OnSetLock();
    void OnLiveView();
    void OnPlayback();
    void OnPausePlay(bool bPause);
    void OnStopPlay();
    void OnSpeedPlay(tagPlaybackSpeed speed);
    void OnAddLed();
    void OnEditlLed(COMMON_ID lLedId);
    void OnDellLed(COMMON_ID lLedId);
    void OnEnablelLed(COMMON_ID lLedId, bool bEnable);
    void OnSplitScene();
    void OnSplitScene(VIDEO_LAYOUT_E layout);
    void OnFinishPlayback(WallPane* pPane);
    void OnRefreshPlayTime(N_TIME_T lTime, WallPane* pPane);
    void on_btnPlay_clicked();
    void on_btnStop_clicked();
    void on_btnLock_clicked();
    void on_btnUnlock_clicked();
    void on_btnEnable_clicked();
    void on_btnDisable_clicked();
    void on_btnOpen_clicked();
    void on_btnClose_clicked();
    void on_btnWindow_clicked();
    void on_btnLED_clicked();

protected:
    void hideEvent(QHideEvent* pEvent) override;

private:
    void SelectPage(int nPage);
    void CopySceneInfo();
    bool HasScene(const char* szWhat = "pCurScene is null");
    bool HasScreen();
    bool HasPane();
    void RefreshWindowCtrl();
    void OnPanePlayFinished(WallPane* pPane);

    PlayCtrlLayout* m_pSplit = nullptr;
    QButtonGroup* m_pPageGroup = nullptr;
    QPointer<WallScene> m_pCurScene;
    QPointer<WallPane> m_pCurPane;
    QPointer<WallScreen> m_pCurScreen;
    CVideoWallInfo m_oWallInfo;
    CKVJCapability m_oCap;
    std::list<CVideoWallLEDBean> m_lstLed;
    int m_nMode = 1;
    int m_nCurPage = 0;
};
