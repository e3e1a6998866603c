#pragma once
// The partitions of an alarm host: the devices that carry alarm points in a tree, the
// picked device's partitions in a table with their online and arming states, and
// commands that arm or disarm a partition from its row, or every checked partition from
// the buttons above the table. The table follows the tree's selection, and is read
// again after each command sent and after each change of the device lists (here or in
// another program).

#include <QList>
#include <QWidget>
#include <list>

#include "svc_manager.h"

namespace Ui {
class AlarmHostGroupForm;
}

class AlarmHostGroupForm : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmHostGroupForm(QWidget* parent = nullptr);
    ~AlarmHostGroupForm() override;

    // Empties the table and adds the partitions of the list.
    void FillTable(const CDeviceBean& device, const std::list<CChannelBean>& points);
    // Fills one row with a partition of the device.
    void InsertRow(int row, const CDeviceBean& device, const CChannelBean& partition);
    // Sends one command with the partitions' whole channel ids and reports its outcome;
    // false when no id was given and nothing was sent.
    static bool ExecuteCommand(tagAlarmPointAction action, const QList<CHN_ID>& ids);
    // Whether every row is checked (also with no row).
    bool IsAllChecked() const;

public slots:
    void OnSelChanged();
    void OnClickArm();
    void OnClickDisarm();
    void on_btnArm_clicked();
    void on_btnDisarm_clicked();
    // Header section 0 checks every row, or unchecks every row when all are checked.
    void checkAll(int section);

private:
    void OnClickRow(tagAlarmPointAction action);
    void CommandChecked(tagAlarmPointAction action);
    // The table filled with the shown device's points; the number of points of either kind.
    int FillRows();

    Ui::AlarmHostGroupForm* ui;
    qlonglong m_device = 0;
};
