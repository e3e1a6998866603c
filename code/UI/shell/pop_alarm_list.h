#pragma once
// "Latest Alarm" page of the alarm pop-up window: the ten most recent alarms of the
// library, and one alarm mail for every alarm trap of a device.

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include "svc_alarm.h"
#include "svc_observer.h"

class ALarmRecordModelEx;
class QTimer;
class SendEmailThread;

namespace Ui {
class PopAlarmList;
}

class PopAlarmList : public QWidget, public IObserver<CAlarmBean>, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit PopAlarmList(QWidget* parent);
    ~PopAlarmList() override;

    void ClearAlarms();

    // Both observer bases keep their pointer form visible.
    using IObserver<CAlarmBean>::Update;
    using IObserver<CEventBean>::Update;

    // Library threads: copy and hand over to the GUI thread.
    void Update(CAlarmBean& alarm) override;
    void Update(CEventBean& event) override;

    const QList<CAlarmBean>& Alarms() const { return m_alarms; }
    ALarmRecordModelEx* Model() const { return m_model; }
    SendEmailThread* MailThread() const { return m_mailThread; }
    // Test hook: the delay of a refresh while visible (1000 ms).
    void SetRefreshIntervalForTest(int ms) { m_refreshMs = ms; }

    // The list never holds more than this many alarms.
    static const int kMaxAlarms = 10;

signals:
    void alarm_report(CAlarmBean* alarm);
    void event_report(CEventBean* event);
    void showAlarmRecSig();

public slots:
    void OnAlarmReport(CAlarmBean* alarm);
    void OnEventReport(CEventBean* event);
    void OnRefreshAllDelay();
    void onHeaderClicked(int section);
    void mouseEnterListView(QModelIndex index);
    void showAlarmRecFromView();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RemoveOldest();
    void RefreshNow();

    Ui::PopAlarmList* ui;
    QList<CAlarmBean> m_alarms;
    ALarmRecordModelEx* m_model = nullptr;
    bool m_refreshPending = false;
    QTimer* m_refreshTimer = nullptr;
    int m_refreshMs = 1000;
    SendEmailThread* m_mailThread = nullptr;
};
