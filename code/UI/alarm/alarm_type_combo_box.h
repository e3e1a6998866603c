#pragma once
// Pickers of the alarm pages: a combo box over a tree of alarm type groups and their
// types (code in the user role), and one of the users the logged-in user may filter
// by, refilled each time it opens. GetAlarmSourceName names an alarm source.

#include <QComboBox>
#include <QString>

#include "svc_alarm.h"

class QTreeWidget;

class AlarmTypeComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit AlarmTypeComboBox(QWidget* parent = nullptr);

    // Mode 0: groups with every type; other modes add "All" (1202) first and leave the
    // recovery types out.
    void SetQueryMode(int mode);
    void FillTypeTree();
    QTreeWidget* Tree() const { return m_tree; }

private:
    QTreeWidget* m_tree;
    int m_queryMode = 0;
};

class UserComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit UserComboBox(QWidget* parent = nullptr);
    // Refills with the logged-in user and the users of lower rank, then opens.
    void showPopup() override;
    // The refill of showPopup; false (no items) after a failure, which is shown.
    bool FillUsers();
};

// The device name for a device alarm, else "device:channel"; "" for an unknown channel.
QString GetAlarmSourceName(CAlarmSrcBean source);
