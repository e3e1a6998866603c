#pragma once
// The sequence resource page: every stored sequence with its name, remarks and state,
// a keyword filter, and add, edit, delete, enable and disable. The page never re-reads
// after its own changes: the table is rebuilt when the library's sequence change event
// (group 11, type 60) arrives, and after each login.

#include <QList>
#include <QMutex>
#include <QSet>
#include <QModelIndex>
#include <QString>

#include "page_form.h"
#include "svc_manager.h"

class PatrolModel;

namespace Ui {
class PatrolForm;
}

class PatrolForm : public PageForm, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit PatrolForm(QWidget* parent = nullptr);
    ~PatrolForm() override;

    // Re-reads the list for the user who just logged in.
    void InitPage() override;

    using IObserver<CEventBean>::Update;
    // Library thread: sequence change events go to the GUI thread as heap copies.
    void Update(CEventBean* event) override;

    // Re-reads all sequences; the scroll position stays, the checks are emptied.
    void RefreshList();

signals:
    void report_event(CEventBean* event);

public slots:
    void onTableViewHeaderClicked(int column);
    void mouseEnterEncView(QModelIndex index);
    void onFilter(QString keyword);
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void on_btnEnable_clicked();
    void on_btnDisable_clicked();
    // Refreshes the list and frees the event copy.
    void OnReportEvent(CEventBean* event);

protected:
    void BuildPage() override;

private:
    // Event copies posted to the GUI thread and not yet handled; freed here if this
    // object goes before they arrive.
    QMutex m_pendingMutex;
    QSet<CEventBean*> m_pendingEvents;
    // Sends the checked ids to PatrolEnable; the checks stay.
    void EnableChecked(int enable);
    void ClearList();

    QList<CPatrolBean*> m_patrols;
    PatrolModel* m_pModel = nullptr;
    Ui::PatrolForm* ui;
};
