// Side-panel header buttons, their groups and the coupling of two areas.
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "panelctrl_btn.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_panelctrl_btn {

namespace {

// The point button shows its area's state only through its style sheet, and the tests compare the
// whole string, so a changed space or path fails them. pull_down stands for an open area, pull_up
// for a folded one.
const char* kOpen = "background: url(:/pic/button/pull_down.png)center no-repeat;";
const char* kFolded = "background: url(:/pic/button/pull_up.png)center no-repeat;";

// One area of a screen: a stack of pages, its header buttons and its point button.
struct Area {
    QStackedWidget* stack = nullptr;
    QList<QWidget*> pages;
    QList<PanelCtrlBtn*> buttons;
    PanelCtrlBtn* point = nullptr;
    PanelCtrlBtnGroup* group = nullptr;

    // Builds count pages with one button each. The widgets belong to screen through their parents;
    // Area keeps plain pointers and deletes nothing. Buttons get their page and stack before they
    // join the group, and the point button starts on the first page.
    Area(QWidget* screen, QVBoxLayout* layout, int count)
    {
        group = new PanelCtrlBtnGroup(screen);
        stack = new QStackedWidget(screen);
        layout->addWidget(group);
        layout->addWidget(stack);
        QHBoxLayout* row = new QHBoxLayout(group);
        for (int i = 0; i < count; ++i) {
            QWidget* page = new QWidget(stack);
            stack->addWidget(page);
            pages << page;
            PanelCtrlBtn* button = new PanelCtrlBtn(group);
            // A checkable button toggles before it sends clicked, so the group's slot sees the new
            // check state, not the old one.
            button->setCheckable(true);
            button->SetPanel(page);
            button->SetParentPanel(stack);
            row->addWidget(button);
            buttons << button;
        }
        for (PanelCtrlBtn* button : qAsConst(buttons))
            group->AddCtrlButton(button);
        point = new PanelCtrlBtn(group);
        point->SetPanel(pages.first());
        point->SetParentPanel(stack);
        row->addWidget(point);
        group->SetPointButton(point);
        group->InitPointButton();
    }

    // Reads the area's own list in creation order, so a button taken out of the group still counts
    // here. The point button is not in the list.
    QList<bool> Checks() const
    {
        QList<bool> checks;
        for (PanelCtrlBtn* button : buttons)
            checks << button->isChecked();
        return checks;
    }
    // isVisible() is true only while the parents are shown too, so this means something only after
    // init() has shown the screen.
    bool Open() const { return stack->isVisible(); }
    QString PointStyle() const { return point->styleSheet(); }
};

} // namespace

// Runs each test on a new screen with two coupled areas, A with three pages and B with two. The
// tests click real buttons, then read the stack, the checks and the point style of both areas,
// since a change in one must show in the other.
class TstPanelCtrlBtn : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void headerButtonOpensItsAreaAndFoldsTheOther();
    void pointButtonOpensAndFolds();
    void clickOnTheShownPageOnlyKeepsTheCheck();
    void removingTheCheckedButtonMovesTheCheck();
    void removingTheLastButtonHidesTheGroup();
    void addingAButtonTwiceChangesNothing();
    void buttonWithoutPageIsLogged();
    void clickFromAnotherObjectIsLogged();

private:
    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<QWidget> m_screen;
    std::unique_ptr<Area> m_a;
    std::unique_ptr<Area> m_b;
    // Owned by m_screen as its child, so it is valid only between init() and cleanup().
    PanelCtrlBtnGroupPanel* m_couple = nullptr;
};

void TstPanelCtrlBtn::initTestCase()
{
    m_site = std::make_unique<TestSite>();
    QVERIFY(m_site->IsValid());
}

// Both groups join the coupling before the screen is shown, so the tests start from a coupled
// pair. The wait for exposure matters because the checks rely on real widget visibility.
void TstPanelCtrlBtn::init()
{
    SimControl::ClearLog();
    m_screen = std::make_unique<QWidget>();
    QVBoxLayout* layout = new QVBoxLayout(m_screen.get());
    m_a = std::make_unique<Area>(m_screen.get(), layout, 3);
    m_b = std::make_unique<Area>(m_screen.get(), layout, 2);
    m_couple = new PanelCtrlBtnGroupPanel(m_screen.get());
    m_couple->AddGroup(m_a->group);
    m_couple->AddGroup(m_b->group);
    m_screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_screen.get()));
    // A child made before show() appears with its parent unless it was hidden explicitly, so this
    // proves that the coupling widget keeps itself out of the layout's way.
    QVERIFY(!m_couple->isVisible());
}

// Resetting the areas frees only their pointers; the widgets go with m_screen, the coupling
// included.
void TstPanelCtrlBtn::cleanup()
{
    m_a.reset();
    m_b.reset();
    m_screen.reset();
}

void TstPanelCtrlBtn::headerButtonOpensItsAreaAndFoldsTheOther()
{
    // The spy is in place before B is clicked, so the count of one also proves that opening B
    // makes A's group send nothing.
    QSignalSpy mutexA(m_a->group, &PanelCtrlBtnGroup::OpenCloseMutexPanel);
    m_b->buttons.at(0)->click(); // B open on its first page
    m_a->buttons.at(1)->click();
    QCOMPARE(mutexA.count(), 1);
    QCOMPARE(mutexA.at(0).at(0).toBool(), false);

    QVERIFY(m_a->Open());
    QCOMPARE(m_a->stack->currentWidget(), m_a->pages.at(1));
    QCOMPARE(m_a->Checks(), QList<bool>({false, true, false}));
    QCOMPARE(m_a->PointStyle(), QString(kOpen));

    QVERIFY(!m_b->Open());
    // A folded area has no checked button at all, not even for the page it showed last.
    QCOMPARE(m_b->Checks(), QList<bool>({false, false}));
    QCOMPARE(m_b->PointStyle(), QString(kFolded));
}

void TstPanelCtrlBtn::pointButtonOpensAndFolds()
{
    m_a->buttons.at(1)->click(); // A open, B folded
    QVERIFY(!m_b->Open());

    // B's point opens B on its point page and folds A.
    m_b->point->click();
    QVERIFY(m_b->Open());
    QCOMPARE(m_b->stack->currentWidget(), m_b->pages.at(0));
    QCOMPARE(m_b->Checks(), QList<bool>({true, false}));
    QCOMPARE(m_b->PointStyle(), QString(kOpen));
    QVERIFY(!m_a->Open());
    QCOMPARE(m_a->Checks(), QList<bool>({false, false, false}));
    QCOMPARE(m_a->PointStyle(), QString(kFolded));

    // The point of the open area folds it and opens the other on its first page.
    QSignalSpy mutexB(m_b->group, &PanelCtrlBtnGroup::OpenCloseMutexPanel);
    m_b->point->click();
    QCOMPARE(mutexB.count(), 1);
    // The flag tells the other area what to do: true opens it, as here when B folds, and false
    // folds it, as when A opened in the test above.
    QCOMPARE(mutexB.at(0).at(0).toBool(), true);
    QVERIFY(!m_b->Open());
    QCOMPARE(m_b->Checks(), QList<bool>({false, false}));
    QCOMPARE(m_b->PointStyle(), QString(kFolded));
    QVERIFY(m_a->Open());
    QCOMPARE(m_a->stack->currentWidget(), m_a->pages.at(0));
    QCOMPARE(m_a->Checks(), QList<bool>({true, false, false}));
    QCOMPARE(m_a->PointStyle(), QString(kOpen));
}

void TstPanelCtrlBtn::clickOnTheShownPageOnlyKeepsTheCheck()
{
    m_a->buttons.at(2)->click();
    QVERIFY(!m_b->Open());
    QSignalSpy mutexA(m_a->group, &PanelCtrlBtnGroup::OpenCloseMutexPanel);
    m_a->buttons.at(2)->click(); // toggles itself off first; the group checks it again
    // The page was already up, so the area's state does not change and the coupled area must not
    // be told anything.
    QCOMPARE(mutexA.count(), 0);
    QCOMPARE(m_a->Checks(), QList<bool>({false, false, true}));
    QVERIFY(m_a->Open());
    QCOMPARE(m_a->stack->currentWidget(), m_a->pages.at(2));
    QVERIFY(!m_b->Open());
}

void TstPanelCtrlBtn::removingTheCheckedButtonMovesTheCheck()
{
    m_a->buttons.at(0)->click();
    // Taking out the checked button passes its role to the next one: of pages 0, 1 and 2, page 1
    // becomes current, its button is checked and the point button now leads to it.
    m_a->group->RemoveCtrlButton(m_a->buttons.at(0));
    QVERIFY(m_a->buttons.at(0)->isHidden());
    QVERIFY(!m_a->buttons.at(0)->isChecked());
    QCOMPARE(m_a->group->GetButtons().size(), 2);
    QVERIFY(m_a->buttons.at(1)->isChecked());
    QCOMPARE(m_a->stack->currentWidget(), m_a->pages.at(1));
    QCOMPARE(m_a->point->GetPanel(), m_a->pages.at(1));

    // A removed button no longer drives the group.
    m_a->buttons.at(0)->click();
    QCOMPARE(m_a->stack->currentWidget(), m_a->pages.at(1));
}

void TstPanelCtrlBtn::removingTheLastButtonHidesTheGroup()
{
    m_a->buttons.at(1)->click(); // A open, B folded
    QSignalSpy shown(m_b->group, &PanelCtrlBtnGroup::ShowHideMutexPanelPoint);
    m_b->group->RemoveCtrlButton(m_b->buttons.at(0));
    QCOMPARE(shown.count(), 0);
    m_b->group->RemoveCtrlButton(m_b->buttons.at(1));
    QCOMPARE(shown.count(), 1);
    // The second argument is the show flag. It is sent only when a group loses its last button or
    // gets its first one back, not for the removal in between.
    QCOMPARE(shown.at(0).at(1).toBool(), false);

    QVERIFY(!m_b->group->isVisible());
    QVERIFY(!m_b->Open());
    QVERIFY(!m_a->point->isVisible());
    QVERIFY(m_a->Open());
    // A was open on page 1, yet it ends on page 0: losing B opens A afresh on its first page. A's
    // point button hides because there is no other area left to switch to.
    QCOMPARE(m_a->stack->currentWidget(), m_a->pages.at(0));
    QVERIFY(m_a->buttons.at(0)->isChecked());

    // A button coming back shows the group and the other point again.
    m_b->group->AddCtrlButton(m_b->buttons.at(1));
    QCOMPARE(shown.count(), 2);
    QCOMPARE(shown.at(1).at(1).toBool(), true);
    QVERIFY(m_b->group->isVisible());
    QVERIFY(m_a->point->isVisible());
}

void TstPanelCtrlBtn::addingAButtonTwiceChangesNothing()
{
    QSignalSpy shown(m_a->group, &PanelCtrlBtnGroup::ShowHideMutexPanelPoint);
    m_a->group->AddCtrlButton(m_a->buttons.at(1));
    QCOMPARE(m_a->group->GetButtons().size(), 3);
    QCOMPARE(shown.count(), 0);
    QSignalSpy mutexA(m_a->group, &PanelCtrlBtnGroup::OpenCloseMutexPanel);
    // B is opened first so that the click on A really changes the state and has a signal to send.
    m_b->buttons.at(0)->click();
    m_a->buttons.at(1)->click();
    QCOMPARE(mutexA.count(), 1); // one connection only
}

void TstPanelCtrlBtn::buttonWithoutPageIsLogged()
{
    PanelCtrlBtn bare;
    QVERIFY(!bare.IsPanelShown());
    bare.ShowPanel();
    bare.SetPanelVisible(true);
    // One line for each of the three calls: asking, showing and setting visibility all report the
    // missing page instead of using it.
    QCOMPARE(SimControl::LogLines().count("L4 Invalid param (panel: 0, parent panel: 0)"), 3);

    // A group with such a button changes nothing when it is clicked.
    PanelCtrlBtn* orphan = new PanelCtrlBtn(m_a->group);
    orphan->setCheckable(true);
    m_a->group->AddCtrlButton(orphan);
    m_a->buttons.at(2)->click();
    // Cleared after the setup click, so the line found below can only come from the click on the
    // orphan.
    SimControl::ClearLog();
    orphan->click();
    QVERIFY(TestSite::Logged(4, "Invalid param (panel: 0, parent panel: 0)"));
    QCOMPARE(m_a->stack->currentWidget(), m_a->pages.at(2));
}

void TstPanelCtrlBtn::clickFromAnotherObjectIsLogged()
{
    m_a->buttons.at(1)->click();
    QPushButton stranger;
    // The string form binds by name at run time, so the result is checked; a failed connection
    // would leave the click without effect.
    QVERIFY(QObject::connect(&stranger, SIGNAL(clicked()), m_a->group, SLOT(OnClickCtrlButton())));
    stranger.click();
    QVERIFY(TestSite::Logged(4, "pClickBtn is null"));
    QCOMPARE(m_a->Checks(), QList<bool>({false, true, false}));
    QCOMPARE(m_a->stack->currentWidget(), m_a->pages.at(1));
}

HALVERN_TEST_MAIN(TstPanelCtrlBtn)
#include "tst_panelctrl_btn.moc"
} // namespace tst_panelctrl_btn
