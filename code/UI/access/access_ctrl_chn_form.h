#pragma once
// Door control: the devices that carry doors in a tree, the picked device's doors in a
// table with their online and door states, and commands that open or close one door
// from its row or every checked door from the buttons above the table. The table follows
// the tree's selection, and is read again after each command sent and after each change
// of the device lists (here or in another program).

#include <QList>
#include <QWidget>

#include "svc_manager.h"

namespace Ui {
class AccessCtrlChnForm;
}

class AccessCtrlChnForm : public QWidget
{
    Q_OBJECT
public:
    explicit AccessCtrlChnForm(QWidget* parent = nullptr);
    ~AccessCtrlChnForm() override;

    // Fills one row with a door of the device.
    void InsertRow(int row, const CDeviceBean& device, const CChannelBean& door);
    // Sends one door command with the doors' whole channel ids and reports its outcome;
    // false when no id was given and nothing was sent.
    static bool ExecuteCommand(tagDoorAction action, const QList<CHN_ID>& ids);

public slots:
    void OnSelChanged();
    void OnClickOpen();
    void OnClickClose();
    void on_btnOpen_clicked();
    void on_btnClose_clicked();

private:
    void OnClickRow(tagDoorAction action);
    void CommandChecked(tagDoorAction action);
    // The rows of the shown device's doors; the number of doors.
    int FillRows();

    Ui::AccessCtrlChnForm* ui;
    qlonglong m_device = 0;
};
