// Tab buttons of the tab bars, their page titles and the tab drop strip.
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QtTest>

#include "main_tab_button.h"
#include "tab_ctrl_widget.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_main_tab_button {

namespace {

// A tab bar reduced to what a tab reads of it.
class FakeBar : public QWidget, public MainTabContainer
{
public:
    // Builds one tab per page in strip order and makes the first page current. Pages must lie
    // below TAB_PAGE_COUNT because they index m_buttons. The tabs are children of the bar and are
    // destroyed with it.
    explicit FakeBar(const QList<int>& pages)
    {
        auto* row = new QHBoxLayout(this);
        row->setSpacing(0);
        // No margins or spacing, so tabs touch each other and sit at y 0, which the slide test
        // relies on.
        row->setContentsMargins(0, 0, 0, 0);
        for (int page : pages) {
            auto* tab = new MainTabButton(static_cast<TAB_PAGE_E>(page), this);
            m_buttons[page] = tab;
            m_visible.append(tab);
            row->addWidget(tab);
            // The tab is already in both lists here, so the bar can answer for it from the moment
            // the tab knows its container.
            tab->SetContainer(this);
        }
        // Takes up the spare width, so tabs keep their own size instead of stretching across the
        // bar.
        row->addStretch();
        if (!pages.isEmpty())
            m_current = pages.first();
    }
    int CurrentPage() const override { return m_current; }
    // Null both for a page out of range and for a valid page this bar was not built with.
    MainTabButton* TabButton(int page) const override
    {
        return page >= 0 && page < TAB_PAGE_COUNT ? m_buttons[page] : nullptr;
    }
    QList<MainTabButton*> VisibleTabs() const override { return m_visible; }

    // Tabs read the current page from the bar when they restyle, so the new page is stored before
    // they are asked to.
    void SetCurrent(int page)
    {
        m_current = page;
        RestyleAll();
    }
    // Reaches only the tabs in the strip. One left out by SetVisible() has to be restyled
    // separately.
    void RestyleAll()
    {
        for (MainTabButton* tab : m_visible)
            tab->UpdateStyle();
    }
    MainTabButton* At(int index) const { return m_visible.at(index); }
    // Reorders the strip; tabs left out keep their container, as while the bar rearranges.
    void SetVisible(const QList<int>& pages)
    {
        m_visible.clear();
        for (int page : pages)
            m_visible.append(m_buttons[page]);
    }

private:
    // Indexed by page and zeroed, so pages without a tab read as null.
    MainTabButton* m_buttons[TAB_PAGE_COUNT] = {};
    QList<MainTabButton*> m_visible;
    int m_current = 0;
};

// Null when the tab has no such frame; callers use the result unchecked. The names asked for are
// "left", "middle" and "right".
QFrame* Strip(MainTabButton* tab, const char* name)
{
    return tab->findChild<QFrame*>(name);
}

// The picture an edge strip shows, e.g. "sel_unsel"; "" without one.
QString Edge(MainTabButton* tab, const char* name)
{
    // Captures what stands between "maintab_" and ".png", underscores included, so
    // "maintab_sel_unsel.png" gives "sel_unsel".
    static const QRegularExpression re("maintab_(\\w+)\\.png");
    const QRegularExpressionMatch m = re.match(Strip(tab, name)->styleSheet());
    return m.hasMatch() ? m.captured(1) : QString();
}

// Delivers the event at once and without a real pointer, so a widget need not be shown. pos is
// relative to the widget as it stands now, which matters once a tab has slid.
void Send(QWidget* w, QEvent::Type type, QPoint pos = QPoint(), Qt::MouseButton button = Qt::NoButton,
    Qt::MouseButtons buttons = Qt::NoButton)
{
    // Enter and Leave carry no button or position here, so a plain event is enough.
    if (type == QEvent::Enter || type == QEvent::Leave) {
        QEvent e(type);
        QCoreApplication::sendEvent(w, &e);
        return;
    }
    // For a move, button is NoButton and the held buttons go into buttons, as Qt reports real
    // moves.
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Arguments of a signal that carries a page, in order of emission.
template <typename Sender, typename Signal> QSharedPointer<QList<int>> Record(Sender* sender, Signal signal)
{
    auto seen = QSharedPointer<QList<int>>::create();
    QObject::connect(sender, signal, sender, [seen](auto value) { seen->append(int(value)); });
    return seen;
}

// Type and id travel as properties of the object, not as MIME formats. An invalid variant leaves
// the property unset, which stands for a missing value. The caller owns the result.
QMimeData* Payload(const QVariant& type, const QVariant& id)
{
    auto* data = new QMimeData;
    if (type.isValid())
        data->setProperty("type", type);
    if (id.isValid())
        data->setProperty("id", id);
    return data;
}

} // namespace

// Most tests put tabs into a FakeBar, send events straight to them and read the result from the
// frames' style sheets or from recorded signals.
class TstMainTabButton : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void pageName_data();
    void pageName();
    void invalidPageName();

    void edgeStyle_data();
    void edgeStyle();
    void picturesCompiledIn();
    void singleCurrentTab();
    void rowOfTabs();
    void firstEdgeFollowsTheStrip();
    void hoverRepaintsNeighbours();
    void onlyChangedStripsRestyled();
    void noContainer();

    void homeTabStaysPut();
    void slideThenRelease();
    void tearOutWhenLeavingVertically();
    void closeButton();

    void dropStrip_data();
    void dropStrip();

private:
    TestSite m_site;
};

void TstMainTabButton::initTestCase()
{
    QVERIFY(m_site.IsValid());
}

void TstMainTabButton::init()
{
    // Several tests check that a line was logged or that none was, so lines from an earlier test
    // must not linger.
    SimControl::ClearLog();
}

void TstMainTabButton::pageName_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("title");
    // The position in this list is the page number. The loop below runs to TAB_PAGE_COUNT, so a
    // new page needs its title here too.
    const char* titles[] = {"Control Panel", "Live View(1)", "Live View(2)", "Live View(3)", "Live View(4)", "Playback",
        "E-map", "PZ Video Wall", "View", "Alarm Configuration", "Alarm Records", "Sequence Resource", "Audio",
        "People Counting", "Device Management", "User Management", "Recording Schedule", "Operation Log"};
    for (int page = 0; page < TAB_PAGE_COUNT; ++page)
        QTest::addRow("%d", page) << page << QString(titles[page]);
}

void TstMainTabButton::pageName()
{
    QFETCH(int, page);
    QFETCH(QString, title);
    QCOMPARE(PageName(page), title);
    MainTabButton tab(static_cast<TAB_PAGE_E>(page));
    QCOMPARE(tab.findChild<QLabel*>("label")->text(), title);
    // Neither the lookup nor building the tab may complain about a valid page.
    QVERIFY(SimControl::LogLines().isEmpty());
}

void TstMainTabButton::invalidPageName()
{
    // 18 is the first number past the last page, 17.
    for (int page : {-1, 18, 1000}) {
        QCOMPARE(PageName(page), QString());
        QVERIFY2(TestSite::Logged(3, QString("Invalid page [%1]").arg(page)), qPrintable(QString::number(page)));
    }
}

// States: 0 none, 1 hovered, 2 current, 3 other.
void TstMainTabButton::edgeStyle_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("picture");
    QTest::newRow("none, hovered") << 0 << 1 << "null_hover";
    QTest::newRow("none, current") << 0 << 2 << "null_sel";
    QTest::newRow("none, other") << 0 << 3 << "null_unsel";
    QTest::newRow("hovered, none") << 1 << 0 << "hover_null";
    QTest::newRow("hovered, current") << 1 << 2 << "hover_sel";
    QTest::newRow("hovered, other") << 1 << 3 << "hover_unsel";
    QTest::newRow("current, none") << 2 << 0 << "sel_null";
    QTest::newRow("current, hovered") << 2 << 1 << "sel_hover";
    QTest::newRow("current, other") << 2 << 3 << "sel_unsel";
    QTest::newRow("other, none") << 3 << 0 << "unsel_null";
    QTest::newRow("other, hovered") << 3 << 1 << "unsel_hover";
    QTest::newRow("other, current") << 3 << 2 << "unsel_sel";
    // Two plain neighbours still need a seam between them.
    QTest::newRow("other, other") << 3 << 3 << "unsel_unsel";
    // No picture exists for these pairs: an edge needs a tab on at least one side, and two
    // neighbours are not both hovered or both current.
    QTest::newRow("none, none") << 0 << 0 << "";
    QTest::newRow("hovered, hovered") << 1 << 1 << "";
    QTest::newRow("current, current") << 2 << 2 << "";
    // States outside 0 to 3 give an empty style.
    QTest::newRow("out of range") << 4 << 2 << "";
    QTest::newRow("negative") << -1 << 3 << "";
}

void TstMainTabButton::edgeStyle()
{
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(QString, picture);
    const QString style = MainTabButton::EdgeStyle(left, right);
    if (picture.isEmpty())
        QCOMPARE(style, QString());
    else
        QCOMPARE(style, QString("QFrame{background-image:url(:/pic/tab/maintab_%1.png);}").arg(picture));
}

// A style sheet naming a missing picture would simply show nothing, so each resource is loaded
// here: three middles, three close buttons and the 13 edges listed in edgeStyle_data().
void TstMainTabButton::picturesCompiledIn()
{
    const char* const names[] = {"mid_sel", "mid_hover", "mid_unsel", "close_sel", "close_unsel", "close_hover",
        "null_hover", "null_sel", "null_unsel", "hover_null", "hover_sel", "hover_unsel", "sel_null", "sel_hover",
        "sel_unsel", "unsel_null", "unsel_hover", "unsel_sel", "unsel_unsel"};
    for (const char* name : names)
        QVERIFY2(!QPixmap(QString(":/pic/tab/maintab_%1.png").arg(name)).isNull(), name);
}

void TstMainTabButton::singleCurrentTab()
{
    FakeBar bar({0});
    bar.RestyleAll();
    MainTabButton* tab = bar.At(0);
    // A lone tab is first and last at once, so it draws both outer edges.
    QVERIFY(!Strip(tab, "left")->isHidden());
    QCOMPARE(Edge(tab, "left"), QString("null_sel"));
    QCOMPARE(Edge(tab, "right"), QString("sel_null"));
    QCOMPARE(Strip(tab, "middle")->styleSheet(),
        QString("QFrame{background-image:url(:/pic/tab/maintab_mid_sel.png);}QLabel{color:#ffffff;}"));
    const QString close = tab->findChild<QPushButton*>("btnClose")->styleSheet();
    QVERIFY(close.contains("maintab_close_sel.png"));
    // The close button's style also holds the picture for the mouse over it.
    QVERIFY(close.contains("maintab_close_hover.png"));
    QVERIFY(close.contains("max-width:13px"));
}

// Each tab draws the seam to its right neighbour, and only the first one shows a left edge as
// well. Three tabs thus give four edges, with no seam drawn twice.
void TstMainTabButton::rowOfTabs()
{
    FakeBar bar({0, 5, 9});
    bar.SetCurrent(5);
    QCOMPARE(Edge(bar.At(0), "left"), QString("null_unsel"));
    QCOMPARE(Edge(bar.At(0), "right"), QString("unsel_sel"));
    QVERIFY(Strip(bar.At(1), "left")->isHidden());
    // The same seam seen from the current tab: its own state comes first, the right neighbour's
    // second.
    QCOMPARE(Edge(bar.At(1), "right"), QString("sel_unsel"));
    QVERIFY(Strip(bar.At(2), "left")->isHidden());
    QCOMPARE(Edge(bar.At(2), "right"), QString("unsel_null"));
    QVERIFY(Strip(bar.At(2), "middle")->styleSheet().contains("mid_unsel"));

    // The bar moves its current page; the painted states follow.
    bar.SetCurrent(9);
    // With page 9 current, the first two tabs are both plain, and the seam before the last tab now
    // leads to the current one.
    QCOMPARE(Edge(bar.At(0), "right"), QString("unsel_unsel"));
    QCOMPARE(Edge(bar.At(1), "right"), QString("unsel_sel"));
    QCOMPARE(Edge(bar.At(2), "right"), QString("sel_null"));
    QVERIFY(Strip(bar.At(2), "middle")->styleSheet().contains("mid_sel"));
}

void TstMainTabButton::firstEdgeFollowsTheStrip()
{
    FakeBar bar({0, 5});
    MainTabButton* live = bar.TabButton(5);
    // The order now differs from the layout. What counts as first is decided by VisibleTabs(), not
    // by the position on screen.
    bar.SetVisible({5, 0});
    bar.SetCurrent(5);
    QCOMPARE(Edge(live, "left"), QString("null_sel"));
    QVERIFY(Strip(bar.TabButton(0), "left")->isHidden());

    // Out of the strip for a while, the tab stops being current ...
    bar.SetVisible({0});
    bar.SetCurrent(0);
    // RestyleAll() skips this tab while it is out of the strip, so it is asked directly.
    live->UpdateStyle();
    QVERIFY(Strip(live, "left")->isHidden());
    // ... and back at the front it shows the edge of its new state.
    bar.SetVisible({5, 0});
    bar.RestyleAll();
    QVERIFY(!Strip(live, "left")->isHidden());
    // The edge was last drawn as "null_sel". Showing the frame again is not enough; its picture
    // must follow the state that changed meanwhile.
    QCOMPARE(Edge(live, "left"), QString("null_unsel"));
    QCOMPARE(Edge(live, "right"), QString("unsel_sel"));
    QCOMPARE(Edge(bar.TabButton(0), "right"), QString("sel_null"));
}

void TstMainTabButton::hoverRepaintsNeighbours()
{
    FakeBar bar({0, 5, 9});
    bar.RestyleAll();

    // Hovering the middle tab changes two seams, and one of them belongs to the left neighbour,
    // which therefore has to be repainted as well.
    Send(bar.At(1), QEvent::Enter);
    QCOMPARE(Edge(bar.At(0), "right"), QString("sel_hover"));
    QVERIFY(Strip(bar.At(1), "middle")->styleSheet().contains("mid_hover"));
    QCOMPARE(Edge(bar.At(1), "right"), QString("hover_unsel"));

    Send(bar.At(1), QEvent::Leave);
    QCOMPARE(Edge(bar.At(0), "right"), QString("sel_unsel"));
    QCOMPARE(Edge(bar.At(1), "right"), QString("unsel_unsel"));

    // The current tab keeps its look under the mouse.
    Send(bar.At(0), QEvent::Enter);
    QCOMPARE(Edge(bar.At(0), "left"), QString("null_sel"));
    QVERIFY(Strip(bar.At(0), "middle")->styleSheet().contains("mid_sel"));

    // The last tab hovered: its own right edge and its left neighbour's seam.
    Send(bar.At(2), QEvent::Enter);
    QCOMPARE(Edge(bar.At(1), "right"), QString("unsel_hover"));
    QCOMPARE(Edge(bar.At(2), "right"), QString("hover_null"));
}

// Marks strips with a style no tab would set. If a tab restyles such a strip, the marker is
// overwritten and the check fails.
void TstMainTabButton::onlyChangedStripsRestyled()
{
    FakeBar bar({0, 5, 9});
    bar.RestyleAll();
    const QString marker = "QFrame{}";
    // The four strips not affected when the middle tab is hovered: the outer edges of the row and
    // the middles of the two other tabs.
    const QList<QFrame*> untouched
        = {Strip(bar.At(0), "left"), Strip(bar.At(0), "middle"), Strip(bar.At(2), "middle"), Strip(bar.At(2), "right")};
    for (QFrame* strip : untouched)
        strip->setStyleSheet(marker);

    Send(bar.At(1), QEvent::Enter);
    for (QFrame* strip : untouched)
        QCOMPARE(strip->styleSheet(), marker);
    QCOMPARE(Edge(bar.At(0), "right"), QString("sel_hover"));
    QCOMPARE(Edge(bar.At(1), "right"), QString("hover_unsel"));

    // Restyling with nothing changed sets nothing.
    Strip(bar.At(1), "right")->setStyleSheet(marker);
    bar.RestyleAll();
    QCOMPARE(Strip(bar.At(1), "right")->styleSheet(), marker);
}

void TstMainTabButton::noContainer()
{
    MainTabButton tab(TAB_PLAYBACK);
    MainTabButton other(TAB_EMAP);
    tab.UpdateStyle();
    QVERIFY(TestSite::Logged(3, "pContainer is null"));
    // Without a container there is no state to paint, so the frames keep their empty styles.
    QCOMPARE(Strip(&tab, "middle")->styleSheet(), QString());
    QCOMPARE(Strip(&tab, "right")->styleSheet(), QString());

    SimControl::ClearLog();
    // 0 is the "none" state, the same answer as for a missing neighbour.
    QCOMPARE(tab.GetTabState(&other), 0);
    QVERIFY(TestSite::Logged(4, "pContainer is null"));

    // Taken out of its bar, a tab answers like one that never had one.
    FakeBar bar({0, 5});
    bar.RestyleAll();
    // The tab remains a child of the bar and stays in its visible list; only its own link to the
    // bar is cut.
    bar.At(1)->SetContainer(nullptr);
    SimControl::ClearLog();
    QCOMPARE(bar.At(1)->GetTabState(bar.At(0)), 0);
    QVERIFY(TestSite::Logged(4, "pContainer is null"));
    // Hovered or left out of its row (it hides as its drag starts), it restyles nothing
    // and logs nothing.
    SimControl::ClearLog();
    // Unlike a direct UpdateStyle(), mouse events must stay silent here.
    Send(bar.At(1), QEvent::Enter);
    Send(bar.At(1), QEvent::Leave);
    QCOMPARE(SimControl::LogLines().filter("pContainer is null").size(), 0);
}

void TstMainTabButton::homeTabStaysPut()
{
    FakeBar bar({0, 5});
    bar.resize(400, 27);
    // Showing the bar makes the layout place the tabs, so the positions compared below are real.
    bar.show();
    MainTabButton* home = bar.At(0);
    QVERIFY(home->findChild<QPushButton*>("btnClose")->isHidden());
    QVERIFY(!bar.At(1)->findChild<QPushButton*>("btnClose")->isHidden());

    auto clicked = Record(home, &MainTabButton::clicked);
    auto dragStart = Record(home, &MainTabButton::drag_start);
    auto completed = Record(home, &MainTabButton::drag_completed);
    const QPoint before = home->pos();
    Send(home, QEvent::MouseButtonPress, QPoint(30, 10), Qt::LeftButton, Qt::LeftButton);
    // clicked is reported on the press, without waiting for the release.
    QCOMPARE(*clicked, QList<int>{TAB_HOME});
    // A slide of 60 pixels and then a move above the tab would move or tear out any other tab; the
    // home tab ignores both.
    Send(home, QEvent::MouseMove, QPoint(90, 10), Qt::NoButton, Qt::LeftButton);
    Send(home, QEvent::MouseMove, QPoint(90, -20), Qt::NoButton, Qt::LeftButton);
    Send(home, QEvent::MouseButtonRelease, QPoint(90, -20), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(home->pos(), before);
    QVERIFY(dragStart->isEmpty());
    QVERIFY(completed->isEmpty());

    Send(home, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton, Qt::RightButton);
    // The right button counts as a click as well.
    QCOMPARE(clicked->size(), 2);
}

void TstMainTabButton::slideThenRelease()
{
    FakeBar bar({0, 5, 9});
    bar.resize(600, 27);
    bar.show();
    MainTabButton* tab = bar.At(1);
    auto clicked = Record(tab, &MainTabButton::clicked);
    auto dragStart = Record(tab, &MainTabButton::drag_start);
    auto completed = Record(tab, &MainTabButton::drag_completed);
    const int x0 = tab->x();

    Send(tab, QEvent::MouseButtonPress, QPoint(40, 10), Qt::RightButton, Qt::RightButton);
    QCOMPARE(*clicked, QList<int>{TAB_PLAYBACK});
    // Moving without the left button does nothing; releasing an unmoved tab reports nothing.
    Send(tab, QEvent::MouseMove, QPoint(70, 10), Qt::NoButton, Qt::RightButton);
    Send(tab, QEvent::MouseButtonRelease, QPoint(70, 10), Qt::RightButton, Qt::NoButton);
    QCOMPARE(tab->x(), x0);
    QVERIFY(completed->isEmpty());

    Send(tab, QEvent::MouseButtonPress, QPoint(40, 10), Qt::LeftButton, Qt::LeftButton);
    // Pressed at 40 and moved to 70, so the tab follows by 30 and stays in its row.
    Send(tab, QEvent::MouseMove, QPoint(70, 10), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(tab->x(), x0 + 30);
    QCOMPARE(tab->y(), 0);
    // In the tab's new coordinates 40 is the point where it was grabbed, so it does not move. The
    // last pixel row still counts as inside, so no drag starts.
    Send(tab, QEvent::MouseMove, QPoint(40, tab->height() - 1), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(tab->x(), x0 + 30);
    QVERIFY(dragStart->isEmpty());

    Send(tab, QEvent::MouseButtonRelease, QPoint(45, 10), Qt::LeftButton, Qt::NoButton);
    // The signal carries the release point in the bar's coordinates: the tab's x, x0 + 30, plus 45
    // inside the tab.
    QCOMPARE(*completed, QList<int>{x0 + 30 + 45});
    // The slide ended with the first release, so a second one reports nothing.
    Send(tab, QEvent::MouseButtonRelease, QPoint(45, 10), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(completed->size(), 1);
}

void TstMainTabButton::tearOutWhenLeavingVertically()
{
    FakeBar bar({0, 5});
    bar.resize(600, 27);
    bar.show();
    MainTabButton* tab = bar.At(1);
    auto dragStart = Record(tab, &MainTabButton::drag_start);
    Send(tab, QEvent::MouseButtonPress, QPoint(40, 10), Qt::LeftButton, Qt::LeftButton);
    // One pixel above the tab is enough to start a drag.
    Send(tab, QEvent::MouseMove, QPoint(40, -1), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(*dragStart, QList<int>{TAB_PLAYBACK});
    // A y equal to the height is the first row below the tab. Each further move outside reports
    // drag_start again, so a receiver has to cope with repeats.
    Send(tab, QEvent::MouseMove, QPoint(40, tab->height()), Qt::NoButton, Qt::LeftButton);
    Send(tab, QEvent::MouseMove, QPoint(40, tab->height() + 30), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(*dragStart, (QList<int>{TAB_PLAYBACK, TAB_PLAYBACK, TAB_PLAYBACK}));
}

void TstMainTabButton::closeButton()
{
    MainTabButton tab(TAB_ALARM_RECORD);
    auto closed = Record(&tab, &MainTabButton::closeClicked);
    // The button only reports the page and needs no container. Closing is left to whoever listens.
    tab.findChild<QPushButton*>("btnClose")->click();
    QCOMPARE(*closed, QList<int>{TAB_ALARM_RECORD});
}

// Entering looks at the type alone, while dropping also needs a valid page. That is why some rows
// are accepted on entry and still emit nothing.
void TstMainTabButton::dropStrip_data()
{
    QTest::addColumn<QVariant>("type");
    QTest::addColumn<QVariant>("id");
    QTest::addColumn<bool>("entered");
    QTest::addColumn<int>("dropped"); // page emitted, -1 none

    QTest::newRow("tab") << QVariant(1003) << QVariant(7) << true << 7;
    QTest::newRow("home tab") << QVariant(1003) << QVariant(0) << true << 0;
    QTest::newRow("last page") << QVariant(1003) << QVariant(17) << true << 17;
    QTest::newRow("pane") << QVariant(1001) << QVariant(3) << false << -1;
    QTest::newRow("tree node") << QVariant(1002) << QVariant(qlonglong(5)) << false << -1;
    QTest::newRow("checked channels") << QVariant(1004) << QVariant(qlonglong(5)) << false << -1;
    QTest::newRow("module button") << QVariant(QString("NormalCentralFrameBg")) << QVariant(3) << false << -1;
    // A variant holding "1003" converts to the number, so the strip must check the kind of value
    // and not just convert it.
    QTest::newRow("number as text") << QVariant(QString("1003")) << QVariant(3) << false << -1;
    QTest::newRow("no type") << QVariant() << QVariant(3) << false << -1;
    // 17 is the last page, so 18 is refused on the drop.
    QTest::newRow("page out of range") << QVariant(1003) << QVariant(18) << true << -1;
    QTest::newRow("negative page") << QVariant(1003) << QVariant(-1) << true << -1;
    // An absent id would convert to 0, the home tab, so its absence has to be noticed before the
    // conversion.
    QTest::newRow("no page") << QVariant(1003) << QVariant() << true << -1;
}

void TstMainTabButton::dropStrip()
{
    QFETCH(QVariant, type);
    QFETCH(QVariant, id);
    QFETCH(bool, entered);
    QFETCH(int, dropped);

    QWidget bar;
    TabCtrlWidget strip(&bar);
    QVERIFY(strip.acceptDrops());
    auto dropped_ = Record(&strip, &TabCtrlWidget::drop_enter);
    // The events only borrow the data, so it is declared ahead of them and outlives both.
    QScopedPointer<QMimeData> data(Payload(type, id));

    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, data.data(), Qt::LeftButton, Qt::NoModifier);
    // Starts out refused, so that only the strip can have accepted it.
    enter.setAccepted(false);
    // event() is protected in QWidget but public in QObject, hence the cast. The direct call also
    // skips the application's own handling of drag events.
    static_cast<QObject*>(&strip)->event(&enter);
    QCOMPARE(enter.isAccepted(), entered);

    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, data.data(), Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    static_cast<QObject*>(&strip)->event(&drop);
    // A page of 0 is a valid drop, so only negative values mean none.
    QCOMPARE(drop.isAccepted(), dropped >= 0);
    QCOMPARE(*dropped_, dropped < 0 ? QList<int>() : QList<int>{dropped});
}

HALVERN_TEST_MAIN(TstMainTabButton)
#include "tst_main_tab_button.moc"
} // namespace tst_main_tab_button
