// The sub-tab widget.
#include <QLabel>
#include <QPointer>
#include <QtTest>

#include "sub_tab_widget.h"
#include "test_main.h"

namespace tst_sub_tab_widget {

namespace {

// Checks a CSubTabWidget by its tab buttons, its visible page and its sendTabIndex signal. The
// buttons are found by object name and sorted by their x position, so that a place in the list
// equals the tab's index. Before each test function three tabs are added and the widget is shown,
// which leaves the last one, index 2, current. Tests then change the current tab by mouse, by
// index or by page, and compare the check states of the whole row.
QList<CSubTabButton*> Buttons(CSubTabWidget& tabs)
{
    QList<CSubTabButton*> list = tabs.findChildren<CSubTabButton*>("CustomTabBtn");
    std::sort(list.begin(), list.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    return list;
}

// One flag per tab from left to right; comparing the full list proves that no second tab stayed
// checked, as {false, true, false} means tab 1 alone.
QList<bool> Checks(CSubTabWidget& tabs)
{
    QList<bool> checks;
    for (CSubTabButton* b : Buttons(tabs))
        checks << b->isChecked();
    return checks;
}

} // namespace

class TstSubTabWidget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void tabsInTheOrderAdded();
    void pressOnATab();
    void outOfRangeTabChangesNothing_data();
    void outOfRangeTabChangesNothing();
    void pagesByIndexAndByWidget();
    void removeAllTabs();

private:
    CSubTabWidget* m_tabs = nullptr;
    // Plain pointers to pages handed over to the widget; the test does not delete them, and init
    // empties the list before filling it again.
    QList<QWidget*> m_pages;
};

void TstSubTabWidget::init()
{
    m_tabs = new CSubTabWidget;
    m_pages.clear();
    for (const char* title : {"General", "Network", "Storage"}) {
        QWidget* page = new QWidget;
        page->setObjectName(title);
        m_pages << page;
        m_tabs->AddTab(title, page);
    }
    m_tabs->resize(500, 300);
    m_tabs->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tabs));
}

void TstSubTabWidget::cleanup()
{
    delete m_tabs;
    m_tabs = nullptr;
}

void TstSubTabWidget::tabsInTheOrderAdded()
{
    QVERIFY(m_tabs->findChild<QLabel*>("SubCustomTabBar"));
    // Each added tab becomes the current one, so after three the index is 2 and not 0.
    QCOMPARE(m_tabs->CurrentIndex(), 2);
    QCOMPARE(Checks(*m_tabs), QList<bool>({false, false, true}));
    QStringList titles;
    for (CSubTabButton* b : Buttons(*m_tabs)) {
        titles << b->text();
        QCOMPARE(b->toolTip(), b->text());
        QVERIFY(b->height() >= 25);
        QVERIFY(b->width() >= 79);
    }
    QCOMPARE(titles, QStringList({"General", "Network", "Storage"}));
    QVERIFY(m_pages.at(2)->isVisible());
    QVERIFY(!m_pages.at(0)->isVisible());
}

void TstSubTabWidget::pressOnATab()
{
    QSignalSpy index(m_tabs, &CSubTabWidget::sendTabIndex);
    CSubTabButton* first = Buttons(*m_tabs).at(0);
    QSignalSpy toggled(first, SIGNAL(toggled(bool)));
    QSignalSpy ownClick(first, SIGNAL(clicked(bool)));
    QTest::mouseClick(first, Qt::LeftButton);
    QCOMPARE(index.count(), 1);
    QCOMPARE(index.at(0).at(0).toInt(), 0);
    QCOMPARE(m_tabs->CurrentIndex(), 0);
    QCOMPARE(Checks(*m_tabs), QList<bool>({true, false, false}));
    QVERIFY(m_pages.at(0)->isVisible());
    QVERIFY(!m_pages.at(2)->isVisible());
    // Checked once by the widget; the button never toggles by itself.
    QCOMPARE(toggled.count(), 1);
    // An ordinary checkable button would emit clicked here and uncheck itself on the next press;
    // this one leaves its state to the widget.
    QCOMPARE(ownClick.count(), 0);
    QVERIFY(!first->isDown());

    // A press on the current tab keeps it checked.
    QTest::mouseClick(first, Qt::LeftButton);
    // The signal goes out again though the tab did not change, so a receiver cannot take it as
    // proof of a change.
    QCOMPARE(index.count(), 2);
    QCOMPARE(Checks(*m_tabs), QList<bool>({true, false, false}));
}

void TstSubTabWidget::outOfRangeTabChangesNothing_data()
{
    QTest::addColumn<int>("index");
    // Valid indexes are 0 to 2, so these rows are the nearest ones beyond each end.
    QTest::newRow("3 of 3") << 3;
    QTest::newRow("-1") << -1;
}

void TstSubTabWidget::outOfRangeTabChangesNothing()
{
    QFETCH(int, index);
    // The middle tab is chosen so that clamping would show: 3 would end at 2, and -1 at 0.
    m_tabs->SetCurrentTab(1);
    // Must be set up before the call; the test fails if this exact message does not come.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QString("CSubTabWidget::SetCurrentTab error!!! %1").arg(index)));
    m_tabs->SetCurrentTab(index);
    QCOMPARE(m_tabs->CurrentIndex(), 1);
    QCOMPARE(Checks(*m_tabs), QList<bool>({false, true, false}));
    QVERIFY(m_pages.at(1)->isVisible());

    // A click signal with such an index is ignored without a message.
    QSignalSpy sent(m_tabs, &CSubTabWidget::sendTabIndex);
    m_tabs->on_tabbar_clicked(index);
    QCOMPARE(sent.count(), 0);
    QCOMPARE(m_tabs->CurrentIndex(), 1);
}

void TstSubTabWidget::pagesByIndexAndByWidget()
{
    QCOMPARE(m_tabs->GetWidget(0), m_pages.at(0));
    QCOMPARE(m_tabs->GetWidget(2), m_pages.at(2));
    QCOMPARE(m_tabs->GetWidget(3), nullptr);
    QCOMPARE(m_tabs->GetWidget(-1), nullptr);

    m_tabs->SetCurrentWidget(m_pages.at(1));
    QCOMPARE(m_tabs->CurrentIndex(), 1);
    // Neither a widget that was never added nor null matches a page, and both leave tab 1 current.
    QWidget stranger;
    m_tabs->SetCurrentWidget(&stranger);
    m_tabs->SetCurrentWidget(nullptr);
    QCOMPARE(m_tabs->CurrentIndex(), 1);
    QCOMPARE(Checks(*m_tabs), QList<bool>({false, true, false}));
}

void TstSubTabWidget::removeAllTabs()
{
    // A QPointer turns null when its widget is destroyed, which the plain pointers in m_pages
    // cannot show.
    QList<QPointer<QWidget>> pages;
    for (QWidget* page : qAsConst(m_pages))
        pages << page;
    m_tabs->RemoveAllTabs();
    // Carries out pending deleteLater calls, which otherwise wait for an event loop that is not
    // running here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(Buttons(*m_tabs).isEmpty());
    for (const QPointer<QWidget>& page : qAsConst(pages))
        QVERIFY(page.isNull());
    QCOMPARE(m_tabs->GetWidget(0), nullptr);
    QCOMPARE(m_tabs->CurrentIndex(), 2); // left as it was

    QWidget* page = new QWidget;
    // Numbering starts afresh: the new tab gets index 0, not 3, and the click below must send that
    // same index.
    m_tabs->AddTab("Again", page);
    QCOMPARE(m_tabs->CurrentIndex(), 0);
    QSignalSpy index(m_tabs, &CSubTabWidget::sendTabIndex);
    QTest::mouseClick(Buttons(*m_tabs).at(0), Qt::LeftButton);
    QCOMPARE(index.count(), 1);
    QCOMPARE(index.at(0).at(0).toInt(), 0);
    QCOMPARE(m_tabs->GetWidget(0), page);
}

HALVERN_TEST_MAIN(TstSubTabWidget)
#include "tst_sub_tab_widget.moc"
} // namespace tst_sub_tab_widget
