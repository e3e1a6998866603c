// The main tab bar on real tab buttons over a page stack, in a host of fixed width.
#include <QAction>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "custom_tab_widget.h"
#include "frame_central.h"
#include "page_form.h"
#include "tab_ctrl_widget.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_custom_tab_widget {

namespace {

// The smallest concrete page: the overrides do no page work, and the two counters tell a test how
// often the bar showed or closed the page.
class Page : public PageForm
{
    Q_OBJECT
public:
    using PageForm::PageForm;
    void InitPage() override {}
    void OnPageShow() override { ++shows; }
    void OnPageClose() override { ++closes; }
    int shows = 0;
    int closes = 0;
};

// A tab bar whose drag runs a scripted drop instead of a blocking QDrag.
class Bar : public CCustomTabWidget
{
public:
    // Runs while OnDragStart is still in progress, so a test can look at the bar or deliver a drop
    // at that very moment. Left empty, the drag ends as one dropped nowhere.
    std::function<void(QMimeData*)> onDrag;
    QVariant lastType;
    QVariant lastId;
    QPixmap lastPixmap;
    bool deleteDrag = false;   // as Qt does with a drag cancelled by Escape

protected:
    void ExecDrag(QDrag* drag) override
    {
        // The type, id and pixmap are copied out first, because the drag and the mime data it owns
        // may be gone once this method returns.
        lastType = drag->mimeData()->property("type");
        lastId = drag->mimeData()->property("id");
        lastPixmap = drag->pixmap();
        if (onDrag)
            onDrag(drag->mimeData());
        // Deleting comes last, since the mime data handed to onDrag belongs to the drag.
        if (deleteDrag)
            delete drag;
    }
};

// A window with a tab bar over a page area; its own 18 pages; the main window that
// closed pages return to.
struct Window {
    // With hasHome false the bar starts without a tab, like that of an auxiliary window. A null
    // mainWindow makes the host itself the widget that closed pages are handed back to.
    explicit Window(int width, bool hasHome = true, QWidget* mainWindow = nullptr)
    {
        host.setFixedSize(width, 300);
        auto* layout = new QVBoxLayout(&host);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(&bar);
        layout->addWidget(central = new FrameCentral);
        bar.SetPageStack(central->PageStack());
        bar.SetMainWindow(mainWindow ? mainWindow : &host);
        for (int id = 0; id < TAB_PAGE_COUNT; ++id) {
            pages[id] = new Page(&host);
            pages[id]->SetPageNumber(static_cast<TAB_PAGE_E>(id));
            // The pages are children of the host but not in its layout, so without an explicit
            // hide host.show() would show them on top of the bar.
            pages[id]->hide();
        }
        bar.InitTabs(pages, hasHome);
        bar.InitMenuActions();
        if (hasHome) {
            bar.AddToStack(TAB_HOME, pages[TAB_HOME]);
            bar.ShowPage(TAB_HOME, false, true);
        }
        host.show();
        Settle();
    }
    // Hides the window while the bar and the pages still exist, before the members are destroyed.
    ~Window() { host.hide(); }
    // Lets pending layout and resize events run before a test reads the tabs. The second pass
    // handles what the first one posted.
    void Settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // Opens a page as a user would: its tab lands right after the home tab and becomes current.
    void Open(int id)
    {
        bar.AddPage(static_cast<TAB_PAGE_E>(id), false, false);
        Settle();
    }
    // The true flag is what differs from Open: the tab is appended at the end of the row, or to
    // the overflow list, instead of going in after the home tab.
    void Restore(int id)
    {
        bar.AddPage(static_cast<TAB_PAGE_E>(id), true, false);
        Settle();
    }
    // The cast holds because the constructor fills every slot with a Page.
    Page* P(int id) const { return static_cast<Page*>(pages[id]); }
    QList<int> Row() const
    {
        QList<int> ids;
        for (MainTabButton* b : bar.VisibleTabs())
            ids << b->GetPage();
        return ids;
    }
    QList<int> Overflow() const
    {
        QList<int> ids;
        for (MainTabButton* b : bar.OverflowTabs())
            ids << b->GetPage();
        return ids;
    }
    QStringList MenuTexts() const
    {
        QStringList texts;
        for (QAction* a : bar.OverflowMenu()->actions())
            texts << a->text();
        return texts;
    }
    // Adds up the tab buttons in the row only; the overflow button is not counted.
    int RowWidth() const
    {
        int sum = 0;
        for (MainTabButton* b : bar.VisibleTabs())
            sum += b->width();
        return sum;
    }
    // The layout makes the bar a child of the host, so the host must be declared first. The bar is
    // then destroyed before it and leaves its child list; in the other order the host would try to
    // delete a member.
    QWidget host;
    Bar bar;
    FrameCentral* central = nullptr;
    PageForm* pages[TAB_PAGE_COUNT] = {};
};

// Room for the home tab and two more, with a little to spare.
int NarrowWidth()
{
    // Zero means not measured yet. The width is taken once from real buttons in a window wide
    // enough for all three tabs, then reused by the later tests.
    static int width = 0;
    if (!width) {
        Window wide(1900);
        wide.Restore(5);
        wide.Restore(6);
        // The 20 is the part of the bar that the row must leave free, as the overflow test checks,
        // and the 30 is the spare room. Three tabs of 300 pixels together give 350.
        width = wide.RowWidth() + 20 + 30;
    }
    return width;
}
// Each page opened goes in at index 1, so a wide enough row ends up as 0, 14, 12, 10, 9, 7, 6, 5.
const QList<int> kOpenOrder = {5, 6, 7, 9, 10, 12, 14};

} // namespace

class TstCustomTabWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void homeTabFirstAndOnly();
    void openedPagesLandAfterHomeAndOverflowFromTheEnd();
    void wideningBringsTabsBackInOrder();
    void restoredPagesGoToTheEndOrIntoOverflow();
    void rowNarrowerThanHomeTabKeepsIt();
    void overflowMenuChoiceMovesToFront();
    void closingMakesHomeCurrent_data();
    void closingMakesHomeCurrent();
    void sidewaysDropPlacesByCentres_data();
    void sidewaysDropPlacesByCentres();
    void dragOut_data();
    void dragOut();
    void lastTabLeavingAuxBarShutsItDown();
    void showPageOutsideStackChangesNothing();
    void dropOfUnknownPageRefused_data();
    void dropOfUnknownPageRefused();

private:
    // Made once in initTestCase and shared by the tests, while each test builds a Window of its
    // own and so starts with fresh tabs.
    std::unique_ptr<TestSite> m_site;
};

void TstCustomTabWidget::initTestCase()
{
    m_site = std::make_unique<TestSite>();
    QVERIFY(m_site->IsValid());
}

void TstCustomTabWidget::homeTabFirstAndOnly()
{
    Window w(NarrowWidth());
    QCOMPARE(w.Row(), QList<int>{TAB_HOME});
    // QCOMPARE needs the same type on both sides, hence the casts of the enum here and of the
    // container pointers below.
    QCOMPARE(w.bar.CurrentPage(), int(TAB_HOME));
    QVERIFY(w.P(TAB_HOME)->IsOpen());
    QVERIFY(w.bar.OverflowButton()->isHidden());
    QCOMPARE(w.bar.TabRow()->objectName(), QString("CustomTabBar"));
    QCOMPARE(w.bar.OverflowButton()->objectName(), QString("MainCustomTabAdd"));
    QCOMPARE(w.bar.TabButton(TAB_HOME)->GetContainer(), static_cast<MainTabContainer*>(&w.bar));
    QCOMPARE(w.bar.PageAction(TAB_LIVE_2)->text(), PageName(TAB_LIVE_2));
}

void TstCustomTabWidget::openedPagesLandAfterHomeAndOverflowFromTheEnd()
{
    Window w(NarrowWidth());
    QList<int> expected = {TAB_HOME};
    for (int id : kOpenOrder) {
        w.Open(id);
        // Mirrors the bar's rule: after 5, 6 and 7 the list reads 0, 7, 6, 5.
        expected.insert(1, id);
        QCOMPARE(w.bar.CurrentPage(), id);
        // Opening must call OnPageShow exactly once, even when the new tab pushes others out of
        // the row.
        QCOMPARE(w.P(id)->shows, 1);
        QVERIFY(w.P(id)->IsOpen());
        QCOMPARE(w.bar.TabButton(id)->GetContainer(), static_cast<MainTabContainer*>(&w.bar));
    }
    // The row holds a prefix of the opened order; the rest left from its end, so the
    // first tab pushed out (the oldest) is last in the overflow list.
    const QList<int> row = w.Row();
    // If every tab fitted, there would be no overflow to look at, so this stops with a reason
    // instead of a puzzling mismatch further down.
    QVERIFY2(row.size() < expected.size(), "the host is too wide for the test");
    QCOMPARE(row, expected.mid(0, row.size()));
    QList<int> pushed = expected.mid(row.size());
    QCOMPARE(w.Overflow(), pushed);
    QVERIFY(!w.bar.OverflowButton()->isHidden());
    QVERIFY(w.RowWidth() <= w.bar.width() - 20);
    QStringList names;
    for (int id : pushed)
        names << PageName(id);
    QCOMPARE(w.MenuTexts(), names);
    QCOMPARE(w.bar.OverflowButton()->menu(), w.bar.OverflowMenu());
    for (int id : pushed) {
        QVERIFY(w.bar.TabButton(id)->isHidden());
        // A tab in the overflow has no container, while a tab in the row has the bar as its
        // container.
        QCOMPARE(w.bar.TabButton(id)->GetContainer(), static_cast<MainTabContainer*>(nullptr));
    }
    // The open pages are listed with the row first and the overflow after it, so the full opened
    // order survives the split.
    QCOMPARE(w.bar.GetOpenPages(), row + pushed);
}

void TstCustomTabWidget::wideningBringsTabsBackInOrder()
{
    Window w(NarrowWidth());
    QList<int> expected = {TAB_HOME};
    for (int id : kOpenOrder) {
        w.Open(id);
        expected.insert(1, id);
    }
    QVERIFY(!w.Overflow().isEmpty());
    // The resize alone has to bring the tabs back; no page is opened or clicked after it.
    w.host.setFixedWidth(1900);
    w.Settle();
    QCOMPARE(w.Row(), expected);
    QVERIFY(w.Overflow().isEmpty());
    QVERIFY(w.bar.OverflowButton()->isHidden());
    // The menu has to be emptied along with the overflow list, or it would offer pages that
    // already have a tab in the row.
    QVERIFY(w.MenuTexts().isEmpty());
}

void TstCustomTabWidget::restoredPagesGoToTheEndOrIntoOverflow()
{
    Window w(NarrowWidth());
    w.Restore(5);
    w.Restore(6);
    // These are the same three tabs that NarrowWidth measured, so they fit without overflow.
    QCOMPARE(w.Row(), (QList<int>{0, 5, 6}));
    for (int id : {7, 9, 10, 12, 14, 15})
        w.Restore(id);
    // Once tabs overflow, later restored tabs join the overflow list at its end.
    const QList<int> all = {0, 5, 6, 7, 9, 10, 12, 14, 15};
    QCOMPARE(w.bar.GetOpenPages(), all);
    QVERIFY(!w.Overflow().isEmpty());
    QCOMPARE(w.Overflow().last(), 15);
    QVERIFY(w.bar.TabButton(15)->isHidden());
    // A restored page is shown once even though its tab went straight into the overflow and stays
    // hidden.
    QCOMPARE(w.P(15)->shows, 1);
}

void TstCustomTabWidget::rowNarrowerThanHomeTabKeepsIt()
{
    // Ten pixels cannot hold even one tab. The home tab stays in the row regardless, and page 5
    // becomes current with its tab in the overflow.
    Window w(10);
    w.Open(5);
    QCOMPARE(w.Row(), QList<int>{TAB_HOME});
    QCOMPARE(w.Overflow(), QList<int>{5});
    QCOMPARE(w.bar.CurrentPage(), 5);
}

void TstCustomTabWidget::overflowMenuChoiceMovesToFront()
{
    Window w(NarrowWidth());
    for (int id : kOpenOrder)
        w.Open(id);
    // The last overflowed tab is the one opened first, page 5, which is the furthest from the
    // front.
    const int chosen = w.Overflow().last();
    const int showsBefore = w.P(chosen)->shows;
    // Triggering the page's action stands for picking it in the overflow menu.
    w.bar.PageAction(chosen)->trigger();
    w.Settle();
    QCOMPARE(w.Row().mid(0, 2), (QList<int>{TAB_HOME, chosen}));
    QCOMPARE(w.bar.CurrentPage(), chosen);
    QCOMPARE(w.central->PageStack()->currentWidget(), static_cast<QWidget*>(w.P(chosen)));
    QVERIFY(!w.Overflow().contains(chosen));
    // The page was already open, so choosing it raises it in the stack without another OnPageShow.
    QCOMPARE(w.P(chosen)->shows, showsBefore);
    QVERIFY(!w.MenuTexts().contains(PageName(chosen)));
    // An action of no page is ignored.
    QAction stray(QStringLiteral("stray"), nullptr);
    const QList<int> before = w.bar.GetOpenPages();
    w.bar.OnTriggeredAction(&stray);
    QCOMPARE(w.bar.GetOpenPages(), before);
}

void TstCustomTabWidget::closingMakesHomeCurrent_data()
{
    QTest::addColumn<int>("closed");
    QTest::addColumn<int>("current");
    QTest::newRow("the current tab") << 7 << 7;
    QTest::newRow("another tab") << 5 << 7;
    // Which tabs overflow depends on the measured widths, so -1 leaves the choice of page to the
    // test body.
    QTest::newRow("an overflowed tab") << -1 << 7;
}

void TstCustomTabWidget::closingMakesHomeCurrent()
{
    QFETCH(int, closed);
    QFETCH(int, current);
    Window w(NarrowWidth());
    for (int id : kOpenOrder)
        w.Open(id);
    if (closed < 0)
        closed = w.Overflow().first();
    w.bar.on_tabbar_clicked(static_cast<TAB_PAGE_E>(current));
    QSignalSpy shut(&w.bar, &CCustomTabWidget::shut_down_aux);
    w.bar.on_tabbar_closeClicked(static_cast<TAB_PAGE_E>(closed));
    w.Settle();
    // Home becomes current whichever tab was closed, even when page 7 was current and is still
    // open.
    QCOMPARE(w.bar.CurrentPage(), int(TAB_HOME));
    QCOMPARE(w.central->PageStack()->currentWidget(), static_cast<QWidget*>(w.P(TAB_HOME)));
    QVERIFY(!w.bar.GetOpenPages().contains(closed));
    QVERIFY(!w.P(closed)->IsOpen());
    QCOMPARE(w.P(closed)->closes, 1);
    // The page leaves the stack and returns to the main window, which is the host here because the
    // Window was built without another one.
    QCOMPARE(w.P(closed)->parentWidget(), &w.host);
    QVERIFY(w.P(closed)->isHidden());
    QVERIFY(w.bar.TabButton(closed)->isHidden());
    QVERIFY(!w.MenuTexts().contains(PageName(closed)));
    // The home tab is still there, so the bar never runs empty and does not ask for the window to
    // be shut.
    QCOMPARE(shut.count(), 0);
    // Closing a page without a tab changes nothing.
    const QList<int> open = w.bar.GetOpenPages();
    w.bar.ClosePage(static_cast<TAB_PAGE_E>(closed), true);
    QCOMPARE(w.bar.GetOpenPages(), open);
    // The count stays at 1, so the repeated close did not reach OnPageClose.
    QCOMPARE(w.P(closed)->closes, 1);
}

void TstCustomTabWidget::sidewaysDropPlacesByCentres_data()
{
    // Row before the drop: 0, 9, 7, 6, 5 with 7 current; where = where x falls.
    QTest::addColumn<QString>("where");
    QTest::addColumn<QList<int>>("row");
    // Even a drop left of the home tab's centre puts the tab at index 1, because home keeps index
    // 0.
    QTest::newRow("left of the first centre") << "start" << QList<int>{0, 7, 9, 6, 5};
    QTest::newRow("between 6 and 5") << "6-5" << QList<int>{0, 9, 6, 7, 5};
    QTest::newRow("past the last centre") << "end" << QList<int>{0, 9, 6, 5, 7};
}

void TstCustomTabWidget::sidewaysDropPlacesByCentres()
{
    QFETCH(QString, where);
    QFETCH(QList<int>, row);
    Window w(1200);
    for (int id : {5, 6, 7, 9})
        w.Open(id);
    w.bar.on_tabbar_clicked(TAB_WALL);
    w.Settle();
    // Clicking a tab that is already in the row selects it without moving it.
    QCOMPARE(w.Row(), (QList<int>{0, 9, 7, 6, 5}));
    auto centre = [&](int id) {
        const QRect g = w.bar.TabButton(id)->geometry();
        // QRect::right() is left plus width minus one, so a tab at 100 that is 81 wide ends at 180
        // and has its centre at 140.
        return (g.left() + g.right()) / 2;
    };
    int x = 0;
    if (where == "start")
        x = centre(0) - 1;
    else if (where == "6-5")
        x = centre(6);
    else
        x = centre(5) + 1;
    w.bar.OnMoveHorizonal(x);
    QCOMPARE(w.Row(), row);

    // The home tab never moves.
    w.bar.on_tabbar_clicked(TAB_HOME);
    w.bar.OnMoveHorizonal(10000);
    QCOMPARE(w.Row(), row);
}

void TstCustomTabWidget::dragOut_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("dropped nowhere") << "nowhere";
    QTest::newRow("cancelled with Escape") << "cancelled";
    QTest::newRow("dropped on another bar") << "other";
    QTest::newRow("dropped on its own row") << "own";
}

void TstCustomTabWidget::dragOut()
{
    QFETCH(QString, target);
    Window w(1200);
    for (int id : {5, 6, 7})
        w.Open(id);
    // An auxiliary window's bar sharing the same pages.
    Bar other;
    FrameCentral otherArea;
    other.SetPageStack(otherArea.PageStack());
    other.SetMainWindow(&w.host);
    // Both bars get the same page objects, so a page dropped here really moves from one stack to
    // the other.
    other.InitTabs(w.pages, false);

    QList<int> out;
    connect(&w.bar, &CCustomTabWidget::dragTab_out, this, [&](TAB_PAGE_E id) { out << id; });
    QSignalSpy shut(&w.bar, &CCustomTabWidget::shut_down_aux);
    bool closedDuringDrag = false;
    w.bar.onDrag = [&](QMimeData* data) {
        // The tab has to be gone before the drop arrives, so that whichever bar takes the page
        // adds it afresh.
        closedDuringDrag = !w.bar.GetOpenPages().contains(6) && !w.P(6)->IsOpen();
        // A failed QVERIFY in here leaves only the lambda; the test is marked as failed, but its
        // body runs on.
        QVERIFY(TabCtrlWidget::IsTabDrag(data));
        // HandleDrop is called directly with the drag's own data, so no mouse events are needed.
        if (target == "other")
            QVERIFY(other.TabRow()->HandleDrop(data));
        else if (target == "own")
            QVERIFY(w.bar.TabRow()->HandleDrop(data));
    };
    w.bar.deleteDrag = target == "cancelled";
    w.bar.OnDragStart(TAB_EMAP);
    w.Settle();

    QVERIFY(closedDuringDrag);
    // Dragging a tab out is not a close: OnPageClose is not called, unlike with the tab's close
    // button.
    QCOMPARE(w.P(6)->closes, 0);
    QCOMPARE(w.bar.lastType, QVariant(1003));
    QCOMPARE(w.bar.lastId, QVariant(6));
    QVERIFY(!w.bar.lastPixmap.isNull());
    QCOMPARE(shut.count(), 0);
    // A cancelled drag ends like one dropped nowhere: the page is reported through dragTab_out,
    // the row goes from 0, 7, 6, 5 to 0, 7, 5, and home becomes current.
    if (target == "nowhere" || target == "cancelled") {
        QCOMPARE(out, QList<int>{TAB_EMAP});
        QCOMPARE(w.bar.GetOpenPages(), (QList<int>{0, 7, 5}));
        QCOMPARE(w.bar.CurrentPage(), int(TAB_HOME));
    } else if (target == "other") {
        // A bar took the page, so it must not be reported as dragged out as well.
        QVERIFY(out.isEmpty());
        QCOMPARE(other.GetOpenPages(), QList<int>{6});
        QCOMPARE(other.CurrentPage(), 6);
        QCOMPARE(otherArea.PageStack()->currentWidget(), static_cast<QWidget*>(w.P(6)));
        QVERIFY(w.P(6)->IsOpen());
    } else {
        QVERIFY(out.isEmpty());
        // The page returns like a newly opened one, right after home, so 0, 7, 6, 5 becomes 0, 6,
        // 7, 5.
        QCOMPARE(w.bar.GetOpenPages(), (QList<int>{0, 6, 7, 5}));
        QCOMPARE(w.bar.CurrentPage(), 6);
    }
    // The home tab never leaves.
    w.bar.OnDragStart(TAB_HOME);
    QVERIFY(w.bar.GetOpenPages().contains(TAB_HOME));
}

void TstCustomTabWidget::lastTabLeavingAuxBarShutsItDown()
{
    QWidget mainWindow;
    Window aux(800, false, &mainWindow);
    aux.bar.OnDropEvent(TAB_PLAYBACK);
    aux.bar.OnDropEvent(TAB_EMAP);
    aux.Settle();
    // Without a home tab each drop lands at the very front, so the page dropped last comes first.
    QCOMPARE(aux.Row(), (QList<int>{6, 5}));

    QSignalSpy shut(&aux.bar, &CCustomTabWidget::shut_down_aux);
    QList<int> out;
    connect(&aux.bar, &CCustomTabWidget::dragTab_out, this, [&](TAB_PAGE_E id) { out << id; });
    aux.bar.on_tabbar_closeClicked(TAB_EMAP);
    // Page 5 still has its tab, so the window stays.
    QCOMPARE(shut.count(), 0);
    // The page goes to the main window and not to the auxiliary host that showed it.
    QCOMPARE(aux.P(6)->parentWidget(), &mainWindow);
    // No drop is scripted, so the last page is dropped nowhere: it is reported, and the emptied
    // bar asks for its window to be shut.
    aux.bar.OnDragStart(TAB_PLAYBACK);
    QCOMPARE(out, QList<int>{TAB_PLAYBACK});
    QCOMPARE(shut.count(), 1);
    QVERIFY(aux.bar.GetOpenPages().isEmpty());

    // Closing the last tab shuts the window as well.
    aux.bar.OnDropEvent(TAB_AUDIO);
    aux.bar.on_tabbar_closeClicked(TAB_AUDIO);
    // The spy keeps counting, so 2 means one more signal since the drag above.
    QCOMPARE(shut.count(), 2);
}

void TstCustomTabWidget::showPageOutsideStackChangesNothing()
{
    Window w(1200);
    w.Open(5);
    const QList<int> before = w.bar.GetOpenPages();
    // ShowPage does not add a page by itself; it returns false for one that is not in the stack.
    QVERIFY(!w.bar.ShowPage(TAB_AUDIO, false, false));
    QCOMPARE(w.bar.GetOpenPages(), before);
    QCOMPARE(w.bar.CurrentPage(), 5);
    QCOMPARE(w.P(TAB_AUDIO)->shows, 0);
    QVERIFY(!w.P(TAB_AUDIO)->IsOpen());
    // Adding a page whose tab is open just shows it.
    w.bar.AddToStack(TAB_HOME, w.pages[TAB_HOME]);
    // Still only home and page 5: adding home again made no second entry.
    QCOMPARE(w.central->PageStack()->count(), 2);
    QCOMPARE(w.bar.CurrentPage(), int(TAB_HOME));
}

void TstCustomTabWidget::dropOfUnknownPageRefused_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("negative") << -1;
    // Page numbers run from 0 to 17, so 18 is the first one past the end.
    QTest::newRow("past the last page") << 18;
}

void TstCustomTabWidget::dropOfUnknownPageRefused()
{
    QFETCH(int, id);
    Window w(1200);
    QScopedPointer<QMimeData> data(CCustomTabWidget::CreateDragData(TAB_PLAYBACK));
    // The data starts out as a valid drag and only the id is replaced, so a refusal can only come
    // from the id. No QDrag takes the data over, hence the scoped pointer.
    data->setProperty("id", id);
    QVERIFY(!w.bar.TabRow()->HandleDrop(data.data()));
    QCOMPARE(w.bar.GetOpenPages(), QList<int>{0});
    QCOMPARE(w.central->PageStack()->count(), 1);
}

HALVERN_TEST_MAIN(TstCustomTabWidget)
#include "tst_custom_tab_widget.moc"
} // namespace tst_custom_tab_widget
