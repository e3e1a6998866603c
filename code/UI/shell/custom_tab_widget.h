#pragma once
// The row of page tabs of a window's title bar. Open tabs sit in the row, or in an
// overflow menu when the row is too narrow; the tab bar switches the pages of the
// window's page stack and lets tabs be reordered, closed and dragged out.

#include <QList>
#include <QWidget>

#include "main_tab_button.h"
#include "svc_types.h"

class QAction;
class QActionGroup;
class QDrag;
class QHBoxLayout;
class QMenu;
class QMimeData;
class QPushButton;
class QStackedLayout;
class PageForm;
class TabCtrlWidget;

class CCustomTabWidget : public QWidget, public MainTabContainer
{
    Q_OBJECT
public:
    explicit CCustomTabWidget(QWidget* parent = nullptr);
    ~CCustomTabWidget() override;

    // The owner's page stack; never owned.
    void SetPageStack(QStackedLayout* stack) { m_stack = stack; }
    QStackedLayout* PageStack() const { return m_stack; }
    // The window closed pages return to, as hidden children.
    void SetMainWindow(QWidget* window) { m_mainWindow = window; }

    // Buttons and actions for the pages that exist (null entries have none).
    void InitTabs(PageForm* const pages[TAB_PAGE_COUNT], bool hasHome);
    // Main window only: the page actions in one group that opens the chosen page.
    void InitMenuActions();

    void AddToStack(TAB_PAGE_E id, QWidget* page);
    void AddPage(TAB_PAGE_E id, bool addTab, bool fromOverflow);
    bool ShowPage(TAB_PAGE_E id, bool addTab, bool fromOverflow);
    void OpenTab(int id);
    void ClosePage(TAB_PAGE_E id, bool callOnClose);
    void ReleaseAllPages();
    // Row ids in row order, then overflow ids in list order.
    QList<int> GetOpenPages() const;

    void RemoveTab(MainTabButton* button);
    void InsertTab(int index, MainTabButton* button);
    void AppendTab(MainTabButton* button);

    // MainTabContainer
    int CurrentPage() const override { return m_current; }
    MainTabButton* TabButton(int page) const override;
    QList<MainTabButton*> VisibleTabs() const override { return m_visible; }

    QList<MainTabButton*> OverflowTabs() const { return m_overflow; }
    QPushButton* OverflowButton() const { return m_addBtn; }
    QMenu* OverflowMenu() const { return m_menu; }
    TabCtrlWidget* TabRow() const { return m_tabRow; }
    QAction* PageAction(int page) const;

    // Drag data of a tab: "type" 1003 and "id" the page; the caller owns it.
    static QMimeData* CreateDragData(TAB_PAGE_E id);

signals:
    void dragTab_out(TAB_PAGE_E nTabId);
    void shut_down_aux();

public slots:
    void on_tabbar_clicked(TAB_PAGE_E id);
    void on_tabbar_closeClicked(TAB_PAGE_E id);
    void OnTriggeredAction(QAction* action);
    void ReFreshMenu();
    void OnMoveHorizonal(int x);
    void OnDragStart(TAB_PAGE_E id);
    void OnDropEvent(TAB_PAGE_E id);

protected:
    // Runs the drag until it ends; tests replace it.
    virtual void ExecDrag(QDrag* drag);
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FitTabs();
    PageForm* StackPage(TAB_PAGE_E id, int* index = nullptr) const;
    bool StackHoldsPages() const;
    void ReturnToMainWindow(QWidget* page);
    bool InRow(MainTabButton* button) const { return m_visible.contains(button); }

    TabCtrlWidget* m_tabRow;
    QHBoxLayout* m_rowLayout;
    QPushButton* m_addBtn;
    QHBoxLayout* m_outer;
    QMenu* m_menu;
    QActionGroup* m_group = nullptr;
    QStackedLayout* m_stack = nullptr;
    QWidget* m_mainWindow = nullptr;
    int m_current = TAB_HOME;
    MainTabButton* m_buttons[TAB_PAGE_COUNT] = {};
    PageForm* m_pages[TAB_PAGE_COUNT] = {};
    QAction* m_actions[TAB_PAGE_COUNT] = {};
    QList<MainTabButton*> m_visible;
    QList<MainTabButton*> m_overflow;
    bool m_hasHome = true;
    int m_width = 0;
};
