/*
 * Keeps the open pages of one window as tabs, split between the row and an overflow menu, and
 * keeps the window's page stack in step with them. AddToStack puts a page into the stack and
 * ShowPage then gives it a tab and makes it current, so they must run in that order. Opening,
 * closing, reordering and resizing go through FitTabs, which moves tabs between row and menu until
 * the width fits. Dragging takes the page out of the stack first; a drop on a tab row puts it into
 * that row's stack, and a drag that no row took ends in dragTab_out.
 */
#include "custom_tab_widget.h"
#include "client_codes.h"

#include <QAction>
#include <QActionGroup>
#include <QDrag>
#include <QPointer>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QStackedLayout>
#include <QStyleOption>

#include "page_form.h"
#include "tab_ctrl_widget.h"

namespace {
// Room the row keeps free at its right end.
const int kRowReserve = 20;
} // namespace

CCustomTabWidget::CCustomTabWidget(QWidget* parent)
    : QWidget(parent)
    , m_tabRow(new TabCtrlWidget(this))
    , m_rowLayout(new QHBoxLayout(m_tabRow))
    , m_addBtn(new QPushButton(this))
    , m_outer(new QHBoxLayout(this))
    , m_menu(new QMenu)
{
    m_tabRow->setObjectName(QStringLiteral("CustomTabBar"));
    m_rowLayout->setSpacing(0);
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout->addStretch();
    m_addBtn->setObjectName(QStringLiteral("MainCustomTabAdd"));
    m_addBtn->hide();
    m_outer->setSpacing(0);
    m_outer->setContentsMargins(0, 0, 0, 0);
    m_outer->addWidget(m_tabRow);
    m_outer->addWidget(m_addBtn);
    m_width = width();
    connect(m_tabRow, &TabCtrlWidget::drop_enter, this, &CCustomTabWidget::OnDropEvent);
}

CCustomTabWidget::~CCustomTabWidget()
{
    // The buttons are children of m_tabRow, so they go before it; deleting the row first would
    // leave these pointers dangling.
    for (MainTabButton*& button : m_buttons) {
        delete button;
        button = nullptr;
    }
    m_visible.clear();
    m_overflow.clear();
    delete m_tabRow;
    // Made without a parent, so nothing else deletes it.
    delete m_menu;
}

// May be called again: the page pointers are replaced, while an id that already has a button keeps
// its button, action and connections.
void CCustomTabWidget::InitTabs(PageForm* const pages[TAB_PAGE_COUNT], bool hasHome)
{
    m_hasHome = hasHome;
    for (int id = 0; id < TAB_PAGE_COUNT; ++id) {
        m_pages[id] = pages[id];
        if (!pages[id] || m_buttons[id])
            continue;
        const auto page = static_cast<TAB_PAGE_E>(id);
        m_actions[id] = new QAction(PageName(id), this);
        auto* button = new MainTabButton(page, m_tabRow);
        button->hide();
        m_buttons[id] = button;
        connect(button, &MainTabButton::clicked, this, &CCustomTabWidget::on_tabbar_clicked);
        connect(button, &MainTabButton::closeClicked, this, &CCustomTabWidget::on_tabbar_closeClicked);
        connect(button, &MainTabButton::drag_completed, this, &CCustomTabWidget::OnMoveHorizonal);
        connect(button, &MainTabButton::drag_start, this, &CCustomTabWidget::OnDragStart);
    }
}

void CCustomTabWidget::InitMenuActions()
{
    // The group takes the actions that exist now, so InitTabs has to run first; a second call
    // changes nothing.
    if (m_group)
        return;
    m_group = new QActionGroup(this);
    for (QAction* action : m_actions)
        if (action)
            m_group->addAction(action);
    connect(m_group, &QActionGroup::triggered, this, &CCustomTabWidget::OnTriggeredAction);
}

MainTabButton* CCustomTabWidget::TabButton(int page) const
{
    return page >= 0 && page < TAB_PAGE_COUNT ? m_buttons[page] : nullptr;
}

QAction* CCustomTabWidget::PageAction(int page) const
{
    return page >= 0 && page < TAB_PAGE_COUNT ? m_actions[page] : nullptr;
}

QMimeData* CCustomTabWidget::CreateDragData(TAB_PAGE_E id)
{
    // The values travel as properties of this object, not as MIME formats, so they mean nothing
    // outside this process.
    auto* data = new QMimeData;
    data->setProperty("type", kTabDragType);
    data->setProperty("id", static_cast<int>(id));
    return data;
}

PageForm* CCustomTabWidget::StackPage(TAB_PAGE_E id, int* index) const
{
    if (!m_stack)
        return nullptr;
    for (int i = 0; i < m_stack->count(); ++i) {
        auto* page = qobject_cast<PageForm*>(m_stack->widget(i));
        if (page && page->PageNumber() == id) {
            if (index)
                *index = i;
            return page;
        }
    }
    return nullptr;
}

bool CCustomTabWidget::StackHoldsPages() const
{
    return m_stack && m_stack->count() > 0;
}

void CCustomTabWidget::ReturnToMainWindow(QWidget* page)
{
    // Taken out of the layout, the page is still a child of the stack's widget and would be
    // destroyed with it; the new parent prevents that.
    if (m_mainWindow)
        page->setParent(m_mainWindow);
    page->hide();
}

void CCustomTabWidget::AddToStack(TAB_PAGE_E id, QWidget* page)
{
    MainTabButton* button = TabButton(id);
    if (button && (m_visible.contains(button) || m_overflow.contains(button))) {
        ShowPage(id, false, true);
        return;
    }
    if (!page || !m_stack)
        return;
    auto* form = qobject_cast<PageForm*>(page);
    if (form)
        form->EnsureBuilt(); // before it is shown: widgets made under a shown one stay hidden
    m_stack->addWidget(page);
    if (form)
        form->SetOpen(true);
}

void CCustomTabWidget::AddPage(TAB_PAGE_E id, bool addTab, bool fromOverflow)
{
    if (id < 0 || id >= TAB_PAGE_COUNT)
        return;
    AddToStack(id, m_pages[id]);
    ShowPage(id, addTab, fromOverflow);
}

// Returns false if this window's stack does not hold the page, which lets Frame::OpenPage try
// window after window.
bool CCustomTabWidget::ShowPage(TAB_PAGE_E id, bool addTab, bool fromOverflow)
{
    int index = -1;
    PageForm* page = StackPage(id, &index);
    MainTabButton* button = TabButton(id);
    if (!page || !button)
        return false;
    m_stack->setCurrentIndex(index);
    m_current = id;

    // With a home tab, other tabs go in from index 1. Opening C without addTab turns home, A, B
    // into home, C, A, B; with addTab it goes to the end instead.
    const int front = (id != TAB_HOME && m_hasHome) ? 1 : 0;
    if (!m_visible.contains(button) && !m_overflow.contains(button)) {
        page->OnPageShow();
        if (addTab) {
            // While tabs are waiting in the menu, a new last tab has to queue behind them, or it
            // would overtake them in the row.
            if (!m_overflow.isEmpty()) {
                m_overflow.append(button);
                button->hide();
            } else {
                button->show();
                AppendTab(button);
            }
        } else {
            button->show();
            InsertTab(front, button);
        }
    } else if (m_overflow.contains(button) && fromOverflow) {
        m_overflow.removeAll(button);
        button->show();
        InsertTab(m_hasHome ? 1 : 0, button);
    }
    FitTabs();
    ReFreshMenu();
    return true;
}

void CCustomTabWidget::OpenTab(int id)
{
    if (id >= 0 && id < TAB_PAGE_COUNT)
        ShowPage(static_cast<TAB_PAGE_E>(id), true, false);
}

void CCustomTabWidget::ClosePage(TAB_PAGE_E id, bool callOnClose)
{
    MainTabButton* button = nullptr;
    for (MainTabButton* b : m_visible)
        if (b->GetPage() == id)
            button = b;
    if (!button)
        for (MainTabButton* b : m_overflow)
            if (b->GetPage() == id)
                button = b;
    if (!button)
        return;

    button->hide();
    RemoveTab(button);
    m_overflow.removeAll(button);
    // Switches to home before the page leaves the stack; in a window without a home page this
    // returns false and does nothing.
    ShowPage(TAB_HOME, false, true);

    if (m_stack) {
        for (int i = m_stack->count() - 1; i >= 0; --i) {
            auto* page = qobject_cast<PageForm*>(m_stack->widget(i));
            if (!page || page->PageNumber() != id)
                continue;
            m_stack->removeWidget(page);
            ReturnToMainWindow(page);
            page->SetOpen(false);
            // A drag passes false: the page is changing windows, not closing.
            if (callOnClose)
                page->OnPageClose();
        }
    }
    FitTabs();
    ReFreshMenu();
}

// Empties the stack; the tab buttons and both lists stay as they are, so GetOpenPages still names
// these pages.
void CCustomTabWidget::ReleaseAllPages()
{
    if (!m_stack)
        return;
    for (int i = m_stack->count() - 1; i >= 0; --i) {
        auto* page = qobject_cast<PageForm*>(m_stack->widget(i));
        if (!page)
            continue;
        m_stack->removeWidget(page);
        page->SetOpen(false);
        page->OnPageClose();
        ReturnToMainWindow(page);
    }
}

QList<int> CCustomTabWidget::GetOpenPages() const
{
    QList<int> pages;
    for (MainTabButton* button : m_visible)
        pages.append(button->GetPage());
    for (MainTabButton* button : m_overflow)
        pages.append(button->GetPage());
    return pages;
}

void CCustomTabWidget::RemoveTab(MainTabButton* button)
{
    if (!button)
        return;
    m_visible.removeAll(button);
    m_rowLayout->removeWidget(button);
    button->SetContainer(nullptr);
}

void CCustomTabWidget::InsertTab(int index, MainTabButton* button)
{
    if (!button)
        return;
    // The row layout holds the tabs in list order and then the stretch, so one index serves both.
    // A button must not be in the row already, or the list would name it twice.
    index = qBound(0, index, m_visible.size());
    m_visible.insert(index, button);
    m_rowLayout->insertWidget(index, button);
    button->SetContainer(this);
}

void CCustomTabWidget::AppendTab(MainTabButton* button)
{
    InsertTab(m_visible.size(), button);
}

void CCustomTabWidget::FitTabs()
{
    // Moves one tab per pass and measures again. With m_width 500 the room is 480: four tabs of
    // 130 make 520, so the last goes to the front of the overflow list; the next pass has 390, the
    // first waiting tab would make 520 again, and the loop ends.
    for (;;) {
        int sum = 0;
        for (MainTabButton* button : m_visible) {
            button->UpdateStyle();
            button->setVisible(true);
            sum += button->width();
        }
        const int space = m_width - kRowReserve;
        // The home tab never leaves the row.
        const int minimum = (m_hasHome && !m_visible.isEmpty() && m_visible.first()->GetPage() == TAB_HOME) ? 1 : 0;
        if (sum > space && m_visible.size() > minimum) {
            MainTabButton* last = m_visible.last();
            last->hide();
            RemoveTab(last);
            // Put at the front, so the tab that left last comes back first and the order holds.
            m_overflow.prepend(last);
            ReFreshMenu();
            m_addBtn->show();
            continue;
        }
        if (m_overflow.isEmpty()) {
            m_addBtn->hide();
            break;
        }
        // A tab out of the row has no container to style it by; its natural width serves.
        MainTabButton* first = m_overflow.first();
        if (sum + first->sizeHint().width() <= space) {
            first->show();
            AppendTab(first);
            m_overflow.removeFirst();
            ReFreshMenu();
            continue;
        }
        break;
    }
    m_rowLayout->update();
}

void CCustomTabWidget::on_tabbar_clicked(TAB_PAGE_E id)
{
    m_current = id;
    ShowPage(id, false, true);
}

void CCustomTabWidget::on_tabbar_closeClicked(TAB_PAGE_E id)
{
    ClosePage(id, true);
    if (m_visible.isEmpty())
        emit shut_down_aux();
}

void CCustomTabWidget::OnTriggeredAction(QAction* action)
{
    if (!action)
        return;
    for (int id = 0; id < TAB_PAGE_COUNT; ++id) {
        if (m_actions[id] == action) {
            ShowPage(static_cast<TAB_PAGE_E>(id), false, true);
            return;
        }
    }
}

void CCustomTabWidget::ReFreshMenu()
{
    // The actions belong to this widget, so clearing the menu does not delete them.
    m_menu->clear();
    for (MainTabButton* button : m_overflow)
        if (QAction* action = PageAction(button->GetPage()))
            m_menu->addAction(action);
    m_addBtn->setMenu(m_menu);
}

// Puts the current tab where it was dropped; x is compared with tab geometry and so is in the tab
// row's coordinates. With the other tabs' centres at 50, 150 and 250, x = 180 gives index 2, x =
// 250 the end, and x = 20 the first place after home.
void CCustomTabWidget::OnMoveHorizonal(int x)
{
    MainTabButton* button = TabButton(m_current);
    if (m_current == TAB_HOME || !button || !m_visible.contains(button)) {
        m_rowLayout->update();
        return;
    }
    RemoveTab(button);
    auto centre = [](const MainTabButton* b) { return (b->geometry().left() + b->geometry().right()) / 2; };
    const int count = m_visible.size();
    bool placed = false;
    for (int i = 1; i < count; ++i) {
        if (centre(m_visible.at(i - 1)) <= x && x < centre(m_visible.at(i))) {
            InsertTab(i, button);
            placed = true;
            break;
        }
    }
    if (!placed) {
        if (count == 0 || x >= centre(m_visible.last()))
            AppendTab(button);
        else
            InsertTab(m_hasHome ? 1 : 0, button);
    }
    FitTabs();
}

void CCustomTabWidget::OnDragStart(TAB_PAGE_E id)
{
    PageForm* page = (id >= 0 && id < TAB_PAGE_COUNT) ? m_pages[id] : nullptr;
    if (id == TAB_HOME || !page)
        return;
    // Gives up the page before the drag, so that the window it is dropped on can take it, even if
    // that is this one.
    ClosePage(id, false);

    auto* drag = new QDrag(this);
    drag->setMimeData(CreateDragData(id));
    const QPixmap shot = page->grab();
    drag->setPixmap(shot.scaled(shot.width() / 2, shot.height() / 2, Qt::KeepAspectRatio, Qt::FastTransformation));
    // A cancelled drag (Escape) is deleted by Qt itself.
    const QPointer<QDrag> alive(drag);
    ExecDrag(drag);
    delete alive.data();

    // ExecDrag has returned after any drop, and a tab row that took the page has marked it open in
    // AddToStack. Still closed means that no row took it.
    if (!page->IsOpen())
        emit dragTab_out(id);
    // Checked last, since the page may have been dropped back here.
    if (!StackHoldsPages())
        emit shut_down_aux();
}

void CCustomTabWidget::ExecDrag(QDrag* drag)
{
    drag->exec(Qt::MoveAction);
}

void CCustomTabWidget::OnDropEvent(TAB_PAGE_E id)
{
    if (id < 0 || id >= TAB_PAGE_COUNT)
        return;
    AddToStack(id, m_pages[id]);
    ShowPage(id, false, true);
}

void CCustomTabWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_width = width();
    FitTabs();
}

void CCustomTabWidget::paintEvent(QPaintEvent*)
{
    // A plain QWidget subclass shows a style sheet's background only if it draws it itself.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
