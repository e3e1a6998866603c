#pragma once
// The saved-view page: the operator's custom views with name and remarks, a keyword
// filter, and add, edit and delete through the view editor and the library. The page
// never re-reads after its own changes: the table is rebuilt when the library's view
// change event (group 10, type 59) arrives, and after each login.

#include <QList>
#include <QModelIndex>
#include <QMutex>
#include <QPoint>
#include <QSet>
#include <QString>

#include "page_form.h"
#include "svc_manager.h"

class ViewConfigModel;

namespace Ui {
class ViewConfigForm;
}

class ViewConfigForm : public PageForm, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit ViewConfigForm(QWidget* parent = nullptr);
    ~ViewConfigForm() override;

    // Re-reads the list for the user who just logged in.
    void InitPage() override;

    using IObserver<CEventBean>::Update;
    // Library thread: view change events go to the GUI thread as heap copies.
    void Update(CEventBean* event) override;

    // Re-reads the custom views; the scroll position stays, the checks are emptied.
    void LoadViews();

    ViewConfigModel* Model() const { return m_pModel; }

signals:
    void report_event(CEventBean* event);

public slots:
    void onTableViewHeaderClicked(int column);
    void mouseEnterEncView(QModelIndex index);
    void onFilter(QString keyword);
    // Not connected: reads the current row only.
    void showContextMenu(QPoint pos);
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    // Reloads the list and frees the event copy.
    void OnReportEvent(CEventBean* event);

protected:
    void BuildPage() override;

private:
    void ClearList();

    // Event copies posted to the GUI thread and not yet handled; freed here if this
    // object goes before they arrive.
    QMutex m_pendingMutex;
    QSet<CEventBean*> m_pendingEvents;

    QList<CViewBean*> m_views;
    ViewConfigModel* m_pModel = nullptr;
    Ui::ViewConfigForm* ui;
};
