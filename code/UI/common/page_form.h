#pragma once
// Base of every page the main window shows under a tab: its page number, whether a
// tab bar holds it, and the three page operations the main window calls.
// A page made without parent while a DeferBuilding lives (the main window's pages) makes
// its widgets, models, trees and pane workers only when first opened or asked for them
// (EnsureBuilt); a page made otherwise makes them at once.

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

    // Makes the page's contents if it has not yet; a login before runs InitPage after.
    void EnsureBuilt();
    bool IsBuilt() const { return m_built; }
    // InitPage now, or right after the build of a page not built yet.
    void InitForUser();

    // While one lives, pages made without parent leave their contents for EnsureBuilt.
    class DeferBuilding
    {
    public:
        DeferBuilding();
        ~DeferBuilding();
        DeferBuilding(const DeferBuilding&) = delete;
        DeferBuilding& operator=(const DeferBuilding&) = delete;
    };

signals:
    void sig_full_screen(TAB_PAGE_E page, bool full);

protected:
    // The contents, made once: at the end of the constructor of a page that builds at once,
    // else by EnsureBuilt. Pages that make everything in their constructor leave it empty.
    virtual void BuildPage() {}
    // Called last by the constructor of a page with a BuildPage.
    void BuildNowOrLater();
    // A login while the page waits: what the page keeps meanwhile starts afresh here.
    virtual void InitWhileWaiting() {}
    // After a waiting page's build and the InitPage of a login before it.
    virtual void PageBuilt() {}

private:
    TAB_PAGE_E m_page = TAB_PAGE_COUNT;
    bool m_open = false;
    bool m_built = true;
    bool m_initPending = false;
};
