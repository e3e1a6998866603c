#pragma once
// The zones of an alarm host: the devices that carry alarm points in a tree, the picked
// device's zones in a table with their online and bypass states, and commands that
// bypass a zone or cancel its bypass from its row, or every checked zone from the
// buttons above the table. The table follows the tree's selection, and is read again
// after each command sent and after each change of the device lists (here or in another
// program).

#include <QList>
#include <QWidget>
#include <list>

#include "svc_manager.h"

namespace Ui {
class AlarmHostChnForm;
}

class AlarmHostChnForm : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmHostChnForm(QWidget* parent = nullptr);
    ~AlarmHostChnForm() override;

    // Empties the table and adds the zones of the list.
    void FillTable(const CDeviceBean& device, const std::list<CChannelBean>& points);
    // Fills one row with a zone of the device.
    void InsertRow(int row, const CDeviceBean& device, const CChannelBean& zone);
    // Sends one command with the zones' whole channel ids and reports its outcome;
    // false when no id was given and nothing was sent.
    static bool ExecuteCommand(tagAlarmPointAction action, const QList<CHN_ID>& ids);

public slots:
    void OnSelChanged();
    void OnClickBypass();
    void OnClickCancelBypass();
    void on_btnBypass_clicked();
    void on_btnCancelBypass_clicked();

private:
    void OnClickRow(tagAlarmPointAction action);
    void CommandChecked(tagAlarmPointAction action);
    // The table filled with the shown device's points; the number of points of either kind.
    int FillRows();

    Ui::AlarmHostChnForm* ui;
    qlonglong m_device = 0;
};
