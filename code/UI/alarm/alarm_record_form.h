#pragma once
// The alarm records page (latest alarms and history) and the alarm texts every alarm
// list uses. The page shows its title only until its tabs are built.

#include <QString>

#include "page_form.h"
#include "svc_alarm.h"

class QLabel;

class AlarmRecordForm : public PageForm
{
    Q_OBJECT
public:
    explicit AlarmRecordForm(QWidget* parent);

    void InitPage() override {}
    // 0 the latest alarms, 1 the history; other values are ignored.
    void SetCurrentTab(int tab);
    int CurrentTab() const { return m_tab; }

    // The text of an alarm type; empty until the alarm texts are built. One static
    // text, overwritten by the next call: copy it at once.
    static const QString& GetAlarmTypeText(ALARM_TYPE_E type, long long subType);
    // "Level 1" to "Level 5" for levels 0 to 4; any other level is logged and gives "".
    // One static text, overwritten by the next call.
    static const QString& GetAlarmLevelText(int level);

private:
    int m_tab = 0;
};
