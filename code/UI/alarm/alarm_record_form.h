#pragma once
// The alarm records page, with the tabs "Latest Alarm" and "History", and the alarm
// texts every alarm list uses.

#include <QColor>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>

#include "page_form.h"
#include "svc_alarm.h"
#include "svc_observer.h"

class AlarmRecordHistory;
class AlarmRecordLatest;
class QPainter;
class QTabWidget;

namespace Ui {
class AlarmRecordForm;
}

// Until the page is first opened it keeps the latest alarms itself, for the list it makes then.
class AlarmRecordForm : public PageForm, public IObserver<CAlarmBean>
{
    Q_OBJECT
public:
    explicit AlarmRecordForm(QWidget* parent);
    ~AlarmRecordForm() override;

    // After each login: both tabs reset, the latest alarms shown.
    void InitPage() override;
    // 0 the latest alarms, 1 the history; other values are ignored.
    void SetCurrentTab(int tab);
    // The tab widget's current tab.
    int CurrentTab() const;
    // These make the page first if it waits to be opened.
    QTabWidget* Tabs();
    AlarmRecordLatest* Latest();
    AlarmRecordHistory* History();

    // Library thread, while the page waits: the alarm is copied and queued.
    using IObserver<CAlarmBean>::Update;
    void Update(CAlarmBean& alarm) override;
    // The alarms kept while the page waits, newest first.
    const QList<CAlarmBean>& EarlyAlarms() const { return m_early; }

    // The alarm texts. Each text operation overwrites one static text of its own and
    // returns it: copy a result before calling the same operation again.
    // An alarm type, with the record's sub-type (named by the library for 701 and 801);
    // an unknown type is logged and gives "".
    static const QString& GetAlarmTypeText(ALARM_TYPE_E type, long long subType);
    // An alarm group 5000 to 5008; "" for any other.
    static const QString& GetAlarmGroupText(int group);
    // "Level 1" to "Level 5" for levels 0 to 4; any other level is logged and gives "".
    static const QString& GetAlarmLevelText(int level);
    // The colour of a level 0 to 4; white for any other.
    static QColor GetAlarmLevelColor(int level);
    static const QString& GetAckStatusText(bool acknowledged);
    // Bell kinds 0 and 1; "" for any other.
    static const QString& GetEmergencyBellText(int kind);
    // Width of the text in the family and point size of the painter's font.
    static int GetTextPixelWidth(QPainter* painter, const QString& text);

signals:
    void early_alarm(CAlarmBean* alarm);

protected:
    void BuildPage() override;
    void InitWhileWaiting() override;
    void PageBuilt() override;

private slots:
    void OnEarlyAlarm(CAlarmBean* alarm);

private:
    void StopEarlyAlarms();

    Ui::AlarmRecordForm* ui = nullptr;
    bool m_watching = false;
    bool m_collecting = false;
    QList<CAlarmBean> m_early;
    // Copies on their way to the GUI thread, freed here if the page goes first.
    QMutex m_queuedMutex;
    QSet<CAlarmBean*> m_queued;
};
