#pragma once
// The main window, as far as the start-up and login code use it: shown maximised
// with the product name as title; later it holds the pages, tab bar and status bar.

#include "module_btn.h"
#include "svc_types.h"
#include "waitingdlg.h"

class Frame : public WaitTaskWidget
{
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr);
    ~Frame() override;

    // After the first login: maximised, the user's state restored.
    void InitAfterLogin();
    // true: restores the logged-in user's pages (when hidden) and shows the window;
    // false: hides it, saving the page state and closing the pages.
    void ShowFrame(bool show);
    // Reopens the operator's last pages and initialises every page.
    void RestoreState();

    // Whether the logged-in user may use a module or a page; asks the library each time.
    static bool IsModuleAllowed(PAGE_BTN_E module);
    static bool IsPageAllowed(TAB_PAGE_E page);

public slots:
    void showMax(bool max);

protected:
    void closeEvent(QCloseEvent* event) override;
};
