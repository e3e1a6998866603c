#pragma once
// "Vehicle Monitoring": every vehicle monitoring task in a table with its Edit, Delete and
// enable/disable buttons, Add and Delete of the checked tasks. The table is rebuilt only
// on the service's event 86 (group 25), which also follows every change made here.
//   auto* tasks = new VehicleConfigForm(tabWidget);

#include <QMutex>
#include <QSet>
#include <QWidget>

#include "svc_manager.h"

namespace Ui {
class VehicleConfigForm;
}

class VehicleConfigForm : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit VehicleConfigForm(QWidget* parent = nullptr);
    ~VehicleConfigForm() override;

    // Called at each initialisation of the vehicle page; the table waits for event 86.
    void InitForm();
    void Update(CEventBean* event) override;

signals:
    void report_event(CEventBean* event);

public slots:
    void OnReportEvent(CEventBean* event);
    void checkAll(int section);
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    void OnClickEdit();
    void OnClickDelete();
    void OnClickEnable();
    void RefreshTaskList();

private:
    // Row and task id of the clicked cell button's row; false when there is none.
    bool SenderTask(int* row, int* taskId);

    Ui::VehicleConfigForm* ui;
    QMutex m_pendingMutex;
    QSet<CEventBean*> m_pendingEvents;  // queued copies, freed here if never handled
};
