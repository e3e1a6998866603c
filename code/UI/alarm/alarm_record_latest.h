#pragma once
// The "Latest Alarm" tab: every alarm the library reports, the newest 300 kept and
// shown newest first, filtered by level; checked or double-clicked alarms are
// acknowledged through the acknowledge dialog; a button switches the client's alarm
// sound. The observers run on the library's threads and only copy and emit; the table
// refreshes at most once a second from a single-shot timer while the tab is visible.

#include <QList>
#include <QModelIndex>
#include <QMutex>
#include <QSet>
#include <QWidget>
#include <atomic>

#include "svc_alarm.h"
#include "svc_observer.h"

class ALarmRecordModelEx;
class AlarmLevelCheck;
class CustomCheck;
class QPushButton;
class QTimer;
class AlarmRecordViewEx;
class AlarmRecordLinkAction;

namespace Ui {
class AlarmRecordLatest;
}

class AlarmRecordLatest : public QWidget,
                          public IObserver<CAlarmBean>,
                          public IObserver<int>,
                          public IObserver<CEventBean>
{
    Q_OBJECT
public:
    static constexpr int kMaxAlarms = 300;
    static constexpr int kRefreshDelayMs = 1000;
    static constexpr int kLevels = 5;

    explicit AlarmRecordLatest(QWidget* parent = nullptr);
    ~AlarmRecordLatest() override;

    // Both observer bases keep their pointer form visible.
    using IObserver<CAlarmBean>::Update;
    using IObserver<int>::Update;
    using IObserver<CEventBean>::Update;

    // Library threads: the alarm is copied and handed to the GUI thread; the sound
    // switch travels in the queued signal.
    void Update(CAlarmBean& alarm) override;
    void Update(int& soundOn) override;
    // The session's rights changed: told to the GUI thread (the signal carries nothing).
    void Update(CEventBean& event) override;

    // After each login: empties the lists and the checks, selects every level and
    // enables acknowledging by the right to do it.
    void ResetPage();

    // Alarms received for this tab before it was made, newest first: kept as if they had
    // come now, except those on their way to the tab already.
    void AddEarlier(const QList<CAlarmBean>& newestFirst);

    // Test hook: the delay of the refresh timer (1000 ms).
    void SetRefreshDelayForTest(int ms);

    const QList<CAlarmBean>& PendingAlarms() const { return m_pending; }
    const QList<CAlarmBean>& ShownAlarms() const { return m_shown; }
    ALarmRecordModelEx* Model() const { return m_model; }
    AlarmRecordViewEx* View() const;
    QPushButton* AcknowledgeButton() const;
    QPushButton* SoundButton() const;
    CustomCheck* SelectAllCheck() const { return m_selectAll; }
    AlarmLevelCheck* LevelCheck(int level) const;
    AlarmRecordLinkAction* LinkAction() const;
    QTimer* RefreshTimer() const { return m_refreshTimer; }
    bool IsRefreshPending() const { return m_refreshPending; }
    bool IsSoundOn() const { return m_soundOn; }

signals:
    void alarm_report(CAlarmBean* alarm);
    void alarmSound_changed(int soundOn);
    void ResetCtrlSignal();
    void rights_changed();

public slots:
    void OnAlarmReport(CAlarmBean* alarm);
    // Alarms the account may no longer see (the library no longer finds them for it) leave
    // the list and the checks.
    void OnRightsChanged();
    void OnRefreshAllDelay();
    void OnAlarmSoundChanged(int soundOn);
    void UpdateAlarmSound();
    void OnClickAlarmSound();
    void latestConfirmBtn_slot();
    void doubleClickedLatest_slot(const QModelIndex& index);
    // Drops the acknowledged alarms from the list and from the checks.
    void removeData_slot(const QList<long long>& ids);
    void onLateViewHeaderClicked(int column);
    void mouseEnterLatestTableView(const QModelIndex& index);
    void OnSelectLevelAll();
    void OnSelectLevel();
    void on_btnDivider_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Puts a received alarm first, the oldest dropped beyond kMaxAlarms; refreshes soon.
    void Keep(const CAlarmBean& alarm);
    // Runs the acknowledge dialog for ids; Accepted drops them.
    void Acknowledge(const QList<long long>& ids);

    Ui::AlarmRecordLatest* ui;
    ALarmRecordModelEx* m_model = nullptr;
    QList<CAlarmBean> m_pending;
    QList<CAlarmBean> m_shown;
    bool m_soundOn = true;
    bool m_refreshPending = false;
    QTimer* m_refreshTimer = nullptr;
    CustomCheck* m_selectAll = nullptr;
    AlarmLevelCheck* m_levelChecks[kLevels] = {};
    // Copies on their way to the GUI thread, freed here if the tab goes first.
    QMutex m_queuedMutex;
    QSet<CAlarmBean*> m_queued;
};
