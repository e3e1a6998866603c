#pragma once
// The "Window" page of the wall control panel: the selected window's layout, bottom,
// lock, full screen and close buttons and the selected sub-window's decoding, live,
// playback, pause, speed and timeline controls with its sequence list. It reads the
// window and sub-window and emits requests; the panel carries them out.
// GUI thread only.

#include <QList>
#include <QPointer>
#include <QWidget>

#include "svc_player.h"
#include "svc_types.h"

namespace Ui {
class WallCtrlWindow;
}
class PlayCtrlLayout;
class WallPane;
class WallScreen;

class WallCtrlWindow : public QWidget
{
    Q_OBJECT
public:
    explicit WallCtrlWindow(QWidget* parent = nullptr);
    ~WallCtrlWindow() override;

    // The sub-window to show and its window; null: nothing selected.
    void SetCurPane(WallPane* pPane);
    void SetCtrlVisible(bool bFullScreen, bool bWndOperate, int nMode);
    void SetPlayTime(N_TIME_T lTime);

    // 0 idle, 2 live, 4 wall playback, 6 sequence display (other states shown as idle).
    int GetShownState() const { return m_nShowState; }
    PlayCtrlLayout* GetLayoutPopup() const { return m_pLayout; }

signals:
    void set_layout(VIDEO_LAYOUT_E layout);
    void set_bottom();
    void set_lock();
    void maximize();
    void close_wnd();
    void live_view();
    void play_back();
    void stop_play();
    void pause_play(bool bPause);
    void speed_play(tagPlaybackSpeed speed);
    void play_record(N_TIME_T lTime, RECORD_SRC_E src);
    void get_play_time();

public slots:
    void on_btn1_clicked();
    void on_btn4_clicked();
    void on_btn9_clicked();
    void on_btn16_clicked();
    void on_btnLayout_clicked();
    void on_btnPlay_clicked();
    void on_btnBottom_clicked();
    void on_btnLock_clicked();
    void OnSpeedChanged(int nPos);
    void OnChangeStream(N_LPVOID pOwner, int nStream);
    void OnChangePreset(N_LPVOID pOwner, CHN_ID lChnId, int nPreset);
    void OnDeleteAll(N_LPVOID pOwner);

private:
    void RefreshScreenButtons(WallScreen* pScreen);
    void RefreshPaneButtons(WallPane* pPane, WallScreen* pScreen);
    // why: the reason all splits are off (no window, or none by the capability), else empty.
    void ApplyLayoutList(const QList<VIDEO_LAYOUT_E>& lstLayout, const QString& why);
    void ShowIdle(WallPane* pPane);
    void ShowLive();
    void ShowPlayback(WallPane* pPane);
    void ShowSeqDisplay(WallScreen* pScreen);
    void RefreshPlayTip();
    void RefreshLockTip();

    Ui::WallCtrlWindow* ui;
    PlayCtrlLayout* m_pLayout = nullptr;
    QPointer<WallPane> m_pPane;
    int m_nMode = 1;
    int m_nShowState = 0;
};
