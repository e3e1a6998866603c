#pragma once
// Base of every page the main window shows under a tab: its page number, whether a
// tab bar holds it, and the three page operations the main window calls.

#include "svc_types.h"
#include "waitingdlg.h"

class PageForm : public WaitTaskWidget
{
    Q_OBJECT
public:
    explicit PageForm(QWidget* parent = nullptr);

    // TAB_PAGE_COUNT (18) until the main window numbers the page.
    TAB_PAGE_E PageNumber() const { return m_page; }
    void SetPageNumber(TAB_PAGE_E page) { m_page = page; }
    bool IsOpen() const { return m_open; }
    void SetOpen(bool open) { m_open = open; }

    // Rebuilds the page for the logged-in user; called after every login.
    virtual void InitPage() = 0;
    // Called when a tab bar opens the page (not when switching between open tabs).
    virtual void OnPageShow() {}
    // Called when the page leaves a tab bar; release what it runs.
    virtual void OnPageClose() {}

signals:
    void sig_full_screen(TAB_PAGE_E page, bool full);

private:
    TAB_PAGE_E m_page = TAB_PAGE_COUNT;
    bool m_open = false;
};
