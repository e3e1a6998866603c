#pragma once
// The monitoring task form of the face page: the libraries of each kind as tabs on the
// left, the tasks of the current tab's kind in a table on the right, with Add, Delete,
// and per row Edit, Delete and Enable/Disable. The table is rebuilt on the service's
// task event (group 21, type 82), also while the form is hidden.
//   auto* tasks = new FaceConfigForm(tabWidget);

#include <QMutex>
#include <QSet>
#include <QWidget>

#include "svc_manager.h"

class CFaceTaskInfo;
class FaceLibList;

namespace Ui {
class FaceConfigForm;
}

class FaceConfigForm : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit FaceConfigForm(QWidget* parent = nullptr);
    ~FaceConfigForm() override;

    // Library thread: keeps the task events.
    void Update(CEventBean* event) override;
    void FillTaskRow(int row, CFaceTaskInfo& task);
    bool IsAllChecked();

    int LibType() const { return m_nLibType; }
    FaceLibList* LibList(int type) const { return type == 0 ? m_pBlackList : m_pWhiteList; }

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
    void OnCurrentChanged(int index);

private:
    // The table row of a row button that sent the signal; -1 without one.
    int SenderRow();

    Ui::FaceConfigForm* ui;
    int m_nLibType = 0;
    FaceLibList* m_pBlackList = nullptr;
    FaceLibList* m_pWhiteList = nullptr;
    QMutex m_pendingMutex;
    QSet<CEventBean*> m_pendingEvents;  // queued copies, freed here if never handled
};
