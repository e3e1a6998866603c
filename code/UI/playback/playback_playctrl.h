#pragma once
// The strip of buttons under the playback page's pane grid. It holds no playback
// logic: it turns its buttons into signals, shows its buttons by the page's playback
// type and enables them from the selected pane's state that the page hands it. The
// page reaches the buttons it wires itself through the public form object.
//   bar->SetPlaybackType(PLAYBACK_TYPE_NORMAL);
//   bar->SetPlayCtrlStatus(sync, source, noRecords, state, locking);
// GUI thread only. The speed tables are shared constants and never owned.

#include <QString>
#include <QWidget>

#include "playback_types.h"

class PlayCtrlLayout;

namespace Ui {
class PlaybackPlayctrl;
}

class PlaybackPlayctrl : public QWidget
{
    Q_OBJECT
public:
    explicit PlaybackPlayctrl(QWidget* parent = nullptr);
    ~PlaybackPlayctrl() override;

    // Shows and hides the buttons of the type and installs its speed table at normal speed.
    void SetPlaybackType(int type);
    // Enables the buttons from the selected pane: sync on, its record source
    // (RECORD_SRC_E), whether the page's search result is empty, its play state and
    // whether a locked range is being marked on it.
    void SetPlayCtrlStatus(bool sync, int playSrc, bool noRecords, const PlaybackPaneState& state, bool locking);
    void SetFullScreenButton(bool full);
    // The sensitivity slider's value, 1 to 8.
    int GetSensitivity() const;
    // Whether the cursor lies strictly inside the bar.
    bool IsMouseOver() const;
    // Installs another speed table (count entries; not owned) at normal speed.
    void SetSpeedList(const int* speeds, const QString* labels, int count);

    PlayCtrlLayout* GetLayoutPopup() const { return m_pLayout; }
    int GetPlaybackType() const { return m_nPlaybackType; }

    Ui::PlaybackPlayctrl* ui;

signals:
    void play_record(bool play);
    void changePlaySpeed(PLAYBACK_SPEED_E speed);
    void sync_play(bool sync);
    void download_event();
    void smart_area(bool on);
    void clear_all_area(bool all);
    void samrtrecord_search(bool start);
    void rec_lock(bool on);

public slots:
    void OnBtnPlayClicked();
    void OnBtnSyncClicked();
    void OnSpeedChanged(int position);
    void on_btnLayout_clicked();
    void OnBtnDownLoad();
    void OnBtnSmartCusotm(bool on);
    void OnBtnSmartAll();
    void OnBtnSmartClear();
    void OnSamrtRecordSearch();
    void OnBtnLockRecord(bool on);
    void OnSetBtnLockStatus(bool on);

private slots:
    void OnSensitivityDown();
    void OnSensitivityUp();

private:
    void SetSyncMode(bool sync);
    void SetSyncButton(bool sync);
    void SetPlayButton(bool showPlay);
    void SetSpeed(int speed);
    void InstallSpeedTable(const int* speeds, const QString* labels, int count);
    void RefreshSmartEditButton();
    void RefreshSmartAreaButtons();
    void RefreshLockButton();
    void ShowForType(int type);

    PlayCtrlLayout* m_pLayout = nullptr;
    int m_nPlaybackType = PLAYBACK_TYPE_NORMAL;
    const int* m_pSpeedList = nullptr;
    const QString* m_pSpeedShow = nullptr;
    int m_nSpeedCount = 0;
};
