#pragma once
// The video wall page: the "Operation" tab and, for users who may configure walls, the
// "Screen Control" tab. The page observes the library's wall, decoder and device events
// for both tabs: the library thread only filters and copies, the GUI thread hands each
// copy to the tab that handles it and frees it.

#include <QMutex>
#include <QSet>
#include <list>

#include "page_form.h"
#include "svc_manager.h"

namespace Ui {
class WallForm;
}

class WallConfigForm;
class WallOperateForm;

class WallForm : public PageForm, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit WallForm(QWidget* parent = nullptr);
    ~WallForm() override;

    void InitPage() override;
    // The login dialog's favourites signals; the dialog lives in the main window's area.
    void ConnectLoginDialog(QObject* login);

    using IObserver<CEventBean>::Update;
    // Library thread: keeps types 24, 35, 41, 44, 46, 47 and 48 as heap copies.
    virtual void Update(CEventBean* pEvent) override;

    // Both tabs, made first if the page waits to be opened.
    WallOperateForm* OperateForm();
    WallConfigForm* ConfigForm();
    int RefreshPending() const { return m_nRefreshPending; }
    int RefreshCount() const { return m_nRefreshCount; }

signals:
    void report_event(CEventBean* pEvent);

public slots:
    void OnReportEvent(CEventBean* pEvent);
    void OnRefreshChn();

protected:
    void BuildPage() override;

private:
    static void FreeEvent(CEventBean* pEvent);

    Ui::WallForm* ui = nullptr;
    QObject* m_login = nullptr;
    std::list<int> m_lstGroups;
    WallOperateForm* m_pOperateForm = nullptr;
    WallConfigForm* m_pConfigForm = nullptr;
    int m_nRefreshPending = 0;
    int m_nRefreshCount = 0;
    // Copies emitted and not handled yet; freed here when the page goes first.
    QMutex m_pendingMutex;
    QSet<CEventBean*> m_pendingEvents;
};
