// The wall menu bar and its wall buttons: which buttons the strip keeps as its width
// and the current wall change, the overflow menu, removal, the delete question, names
// and the add button's right.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <vector>

#include "my_messag_box.h"
#include "test_main.h"
#include "test_site.h"
#include "wall_add_wall_btn.h"
#include "wall_custom_menu.h"

namespace tst_wall_custom_menu {

using IndexList = QList<int>;

namespace {

// Drives a real WallCustomMenu through the Strip fixture, whose button i carries wall id 100 + i
// and the name "Wall i", so button indices, wall ids and menu texts can be turned into one
// another. The strip tests build a Strip, then resize it, trigger a menu entry, rename or remove
// buttons, and compare what is shown, what is in the menu and which signals came out. The tests of
// the wall button and of the add button work without a Strip and look their child widgets up by
// object name. A new TestSite is logged in before each test and dropped after it.
CVideoWallInfo Wall(int index)
{
    CVideoWallInfo wall;
    wall.lWallId = 100 + index;
    wall.strName = "Wall " + std::to_string(index);
    return wall;
}

// A bar inside a page of its own width, with buttons of fixed widths added in order;
// buttons[i] shows wall 100 + i.
struct Strip {
    // The bar and the buttons are created with this page as parent. The pointers below do not own
    // them, so a test that deletes a button has to take it out of the vector itself.
    QWidget page;
    WallCustomMenu* bar = nullptr;
    std::vector<WallAddWallBtn*> buttons;

    // The current wall is set before the first button goes in, so it is already known each time an
    // added button overfills the strip. A negative current leaves the bar without a current wall.
    Strip(int width, const IndexList& widths, int current)
    {
        page.resize(width, 40);
        bar = new WallCustomMenu(&page);
        bar->setGeometry(0, 0, width, 40);
        page.show();
        if (current >= 0)
            bar->SetCurWallId(Wall(current).lWallId);
        for (int w : widths)
            Add(w);
    }
    // The wall index comes from the number of buttons held so far. That keeps buttons[i] on wall
    // 100 + i as long as nothing has been erased from the vector.
    WallAddWallBtn* Add(int width)
    {
        auto* btn = new WallAddWallBtn(Wall(int(buttons.size())), true, &page);
        btn->setFixedWidth(width);
        buttons.push_back(btn);
        bar->AddWallBtn(btn);
        return btn;
    }
    void Resize(int width) { bar->setGeometry(0, 0, width, 40); }
    // A button added to the strip shows once the layout's queued show ran.
    IndexList Shown() const
    {
        QCoreApplication::sendPostedEvents();
        IndexList out;
        // isHidden reads the button's own state. isVisible would also depend on the page and the
        // bar being visible.
        for (size_t i = 0; i < buttons.size(); ++i)
            if (!buttons[i]->isHidden())
                out << int(i);
        return out;
    }
    // Counts what the strip hides, whether or not the menu lists it, so the result can be larger
    // than the number of menu entries.
    int HiddenCount() const { return int(buttons.size()) - Shown().size(); }
    // Found by object name. Entries uses the result without a null check, so the name has to match
    // the one the bar gives its button.
    QPushButton* OverflowButton() const { return bar->findChild<QPushButton*>("btnWallHideMenuGround"); }
    // The menu is attached at its first rebuild.
    QList<QAction*> Entries() const
    {
        QMenu* menu = OverflowButton()->menu();
        // A bar that has not built its menu yet reads as having no entries, so tests can compare
        // with an empty list in both cases.
        return menu ? menu->actions() : QList<QAction*>();
    }
    // Menu entries as button indices, in menu order.
    IndexList Menu() const
    {
        IndexList out;
        // Dropping the five characters of "Wall " leaves the index: "Wall 12" gives 12. This works
        // only for names made by Wall(), which is why the rename test reads Entries directly.
        for (QAction* action : Entries())
            out << action->text().mid(5).toInt();
        return out;
    }
};

// Counts down with both ends included, matching a menu that lists the most recently hidden button
// first: Range(20, 1) gives the twenty indices 20, 19 and so on to 1.
IndexList Range(int from, int to)
{
    IndexList out;
    for (int i = from; i >= to; --i)
        out << i;
    return out;
}

} // namespace

class TstWallCustomMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fitting_data();
    void fitting();
    void chooseEntry_data();
    void chooseEntry();
    void removeCurrent_data();
    void removeCurrent();
    void deleteQuestion_data();
    void deleteQuestion();
    void withoutEdit();
    void clearAll();
    void longNameAndRename();
    void addButton();

private:
    // Replaced in init and reset in cleanup, both of which Qt Test runs for every data row, so no
    // row sees the site state left by another.
    std::unique_ptr<TestSite> m_site;
};

void TstWallCustomMenu::initTestCase()
{
    // How much of a long wall name fits on a button depends on the font, so one font is set before
    // any widget is made.
    QApplication::setFont(QFont(QStringLiteral("Arial"), 9));
    // QSignalSpy can only record an argument whose type is known to the meta-object system, and
    // the tests read the wall back out of sig_swichwall and sig_SelWall.
    qRegisterMetaType<CVideoWallInfo>("CVideoWallInfo");
}

void TstWallCustomMenu::init()
{
    m_site = std::make_unique<TestSite>();
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstWallCustomMenu::cleanup()
{
    // An answer that was queued but never asked for would otherwise be waiting for a question in a
    // later test.
    MyMessagBox::ClearTestAnswers();
    m_site.reset();
}

// The room for wall buttons is the bar's width less 100 pixels.
void TstWallCustomMenu::fitting_data()
{
    QTest::addColumn<IndexList>("widths");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("barWidth");
    QTest::addColumn<int>("widenedTo");
    QTest::addColumn<IndexList>("shown");
    QTest::addColumn<IndexList>("menu");
    QTest::addColumn<int>("hidden");

    // The room is 400 - 100 = 300, exactly the three buttons. In the rows below, a bar of 350
    // leaves 250, and a widenedTo of 0 means the bar is not resized.
    QTest::newRow("all fit") << IndexList{100, 100, 100} << -1 << 400 << 0 << IndexList{0, 1, 2} << IndexList{} << 0;
    QTest::newRow("exactly the room") << IndexList{100, 150} << -1 << 350 << 0 << IndexList{0, 1} << IndexList{} << 0;
    QTest::newRow("the oldest gives way")
        << IndexList{100, 100, 100} << -1 << 350 << 0 << IndexList{1, 2} << IndexList{0} << 1;
    QTest::newRow("the current wall stays")
        << IndexList{100, 100, 100} << 0 << 350 << 0 << IndexList{0, 2} << IndexList{1} << 1;
    QTest::newRow("a lone button too wide, even the current")
        << IndexList{300} << 0 << 350 << 0 << IndexList{} << IndexList{0} << 1;
    // The third button pushes out 0 and the fourth pushes out 1, so the menu reads 1, 0.
    QTest::newRow("most recently hidden first")
        << IndexList{100, 100, 100, 100} << -1 << 350 << 0 << IndexList{2, 3} << IndexList{1, 0} << 2;
    // Widening to 460 gives 360 pixels. The 200 in use plus button 1 make 300, and button 0 would
    // need 400.
    QTest::newRow("widening brings back the last hidden")
        << IndexList{100, 100, 100, 100} << -1 << 350 << 460 << IndexList{1, 2, 3} << IndexList{0} << 1;
    // Buttons 0 and 1 fill the 250 exactly, then 2 pushes out 0 and 3 pushes out 1. At 440 the
    // room is 340: button 1 brings the row to 300, and the 40 left over are too few for the 150 of
    // button 0.
    QTest::newRow("only what fits completely comes back")
        << IndexList{150, 100, 100, 100} << -1 << 350 << 440 << IndexList{1, 2, 3} << IndexList{0} << 1;
    QTest::newRow("widening brings back all")
        << IndexList{150, 100, 100, 100} << -1 << 350 << 560 << IndexList{0, 1, 2, 3} << IndexList{} << 0;
    // Of 23 buttons two fit and 21 are hidden, but the menu lists only 20 to 1. Button 0, hidden
    // the longest, is in neither place, so the hidden count is a column of its own.
    QTest::newRow("twenty entries at most")
        << QVector<int>(23, 100).toList() << -1 << 350 << 0 << IndexList{21, 22} << Range(20, 1) << 21;
}

void TstWallCustomMenu::fitting()
{
    QFETCH(IndexList, widths);
    QFETCH(int, current);
    QFETCH(int, barWidth);
    QFETCH(int, widenedTo);
    QFETCH(IndexList, shown);
    QFETCH(IndexList, menu);
    QFETCH(int, hidden);

    Strip strip(barWidth, widths, current);
    if (widenedTo > 0)
        strip.Resize(widenedTo);
    QCOMPARE(strip.Shown(), shown);
    QCOMPARE(strip.Menu(), menu);
    QCOMPARE(strip.HiddenCount(), hidden);
    // The overflow button shows exactly when something is hidden, judged by the hidden count and
    // not by the menu's length.
    QCOMPARE(strip.OverflowButton()->isHidden(), hidden == 0);
}

void TstWallCustomMenu::chooseEntry_data()
{
    QTest::addColumn<IndexList>("widths");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<IndexList>("shown");
    QTest::addColumn<IndexList>("menu");

    // The row's first (the most recent) gives way to the chosen one.
    QTest::newRow("row's first hides") << IndexList{100, 100, 100} << 0 << IndexList{0, 1} << IndexList{2};
    // Before the choice 2 and 3 are shown and the menu reads 1, 0. Choosing 0 pushes out 3, which
    // goes to the top of the menu above 1.
    QTest::newRow("second entry") << IndexList{100, 100, 100, 100} << 0 << IndexList{0, 2} << IndexList{3, 1};
    // A lone button too wide for the strip, narrowed while hidden: the row is empty.
    QTest::newRow("empty row") << IndexList{300} << 0 << IndexList{0} << IndexList{};
}

void TstWallCustomMenu::chooseEntry()
{
    QFETCH(IndexList, widths);
    QFETCH(int, chosen);
    QFETCH(IndexList, shown);
    QFETCH(IndexList, menu);

    Strip strip(350, widths, -1);
    // Only the 300 pixel row starts with an empty strip. Its button is narrowed to 100 while
    // hidden, so that it fits once it is chosen.
    if (strip.Shown().isEmpty())
        strip.buttons[0]->setFixedWidth(100);
    // The entry is looked up by button index because the menu order differs from the order of
    // adding: with four buttons, button 0 sits at position 1. A missing entry gives -1, which must
    // be caught before at() uses it.
    const int entry = strip.Menu().indexOf(chosen);
    QVERIFY(entry >= 0);
    // The spy starts after the strip is filled, so only a signal caused by the trigger is counted.
    QSignalSpy switched(strip.bar, &WallCustomMenu::sig_swichwall);
    strip.Entries().at(entry)->trigger();
    QCOMPARE(strip.Shown(), shown);
    QCOMPARE(strip.Menu(), menu);
    QCOMPARE(switched.count(), 1);
    QCOMPARE(switched.at(0).at(0).value<CVideoWallInfo>().lWallId, Wall(chosen).lWallId);
    // The bar reports the choice; the page makes it current.
    QCOMPARE(strip.bar->CurWallId(), WALL_ID(-1));
}

void TstWallCustomMenu::removeCurrent_data()
{
    QTest::addColumn<IndexList>("widths");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("removed");
    // The index of the wall the bar should switch to, or -1 when no switch signal may come.
    QTest::addColumn<int>("switchedTo");

    // Removing 2 leaves room for 0 again, which comes back first in the row.
    QTest::newRow("current removed") << IndexList{100, 100, 100} << 2 << 2 << 0;
    QTest::newRow("another removed") << IndexList{100, 100, 100} << 2 << 1 << -1;
    // With 0 as the current wall, the button pushed out is 1, so this row removes one that is only
    // in the menu.
    QTest::newRow("a hidden button removed") << IndexList{100, 100, 100} << 0 << 1 << -1;
    // Only a button too wide to show is left: nothing to switch to.
    QTest::newRow("nothing shown remains") << IndexList{100, 300} << 0 << 0 << -1;
}

void TstWallCustomMenu::removeCurrent()
{
    QFETCH(IndexList, widths);
    QFETCH(int, current);
    QFETCH(int, removed);
    QFETCH(int, switchedTo);

    Strip strip(350, widths, current);
    QSignalSpy switched(strip.bar, &WallCustomMenu::sig_swichwall);
    WallAddWallBtn* gone = strip.buttons[size_t(removed)];
    // The bar has to let go of the button before it is deleted. RemoveWallBtn does not delete it;
    // the test does.
    strip.bar->RemoveWallBtn(gone);
    // Erasing shifts the later buttons down, so buttons[i] no longer shows wall 100 + i. The
    // checks below therefore compare wall ids.
    strip.buttons.erase(strip.buttons.begin() + removed);
    delete gone;
    if (switchedTo < 0) {
        QCOMPARE(switched.count(), 0);
        return;
    }
    QCOMPARE(switched.count(), 1);
    QCOMPARE(switched.at(0).at(0).value<CVideoWallInfo>().lWallId, Wall(switchedTo).lWallId);
}

void TstWallCustomMenu::deleteQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("deleted");
    QTest::newRow("yes") << 1 << 1;
    QTest::newRow("no") << 0 << 0;
}

void TstWallCustomMenu::deleteQuestion()
{
    QFETCH(int, answer);
    QFETCH(int, deleted);

    WallAddWallBtn btn(Wall(7), true);
    auto* menuButton = btn.findChild<QPushButton*>("btnWallOperategrond1");
    QVERIFY(menuButton && menuButton->menu());
    QCOMPARE(menuButton->menu()->objectName(), QStringLiteral("WallChangeMenu"));
    const QList<QAction*> actions = menuButton->menu()->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("Edit"));
    QCOMPARE(actions.at(1)->text(), QStringLiteral("Delete"));

    QSignalSpy edits(&btn, &WallAddWallBtn::sig_EditWall);
    QSignalSpy deletes(&btn, &WallAddWallBtn::sig_DelWall);
    actions.at(0)->trigger();
    QCOMPARE(edits.count(), 1);
    QCOMPARE(edits.at(0).at(0).toLongLong(), 107LL);
    // The answer is queued first because trigger() runs the connected slots before it returns, so
    // the question is asked inside that call.
    MyMessagBox::QueueTestAnswer(answer);
    actions.at(1)->trigger();
    QCOMPARE(deletes.count(), deleted);
    if (deleted)
        QCOMPARE(deletes.at(0).at(0).toLongLong(), 107LL);

    // Hiding Edit is checked on the action itself, as the menu is never opened here.
    btn.SetEditVisible(false);
    QVERIFY(!actions.at(0)->isVisible());
}

void TstWallCustomMenu::withoutEdit()
{
    WallAddWallBtn btn(Wall(3), false);
    // isHidden also works on a button whose window was never shown, where isVisible would be false
    // in any case.
    QVERIFY(btn.findChild<QPushButton*>("btnWallOperategrond1")->isHidden());
    QSignalSpy selected(&btn, &WallAddWallBtn::sig_SelWall);
    QTest::mouseClick(btn.findChild<QPushButton*>("btnWallOperategrond2"), Qt::LeftButton);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).value<CVideoWallInfo>().lWallId, WALL_ID(103));
}

// A reload of the wall list: the page takes the buttons out and deletes them first.
void TstWallCustomMenu::clearAll()
{
    Strip strip(350, IndexList{100, 100, 100}, -1);
    for (WallAddWallBtn* btn : strip.buttons) {
        strip.bar->RemoveWidget(btn);
        delete btn;
    }
    // Emptying the vector makes Add start again from wall 100.
    strip.buttons.clear();
    strip.bar->ClearWallBtns();
    QCOMPARE(strip.Entries().size(), 0);
    strip.Add(100);
    strip.Add(100);
    // Two buttons of 100 fit the room of 250 only if the widths of the deleted ones are no longer
    // counted.
    QCOMPARE(strip.Shown(), (IndexList{0, 1}));
    QVERIFY(strip.OverflowButton()->isHidden());
}

void TstWallCustomMenu::longNameAndRename()
{
    Strip strip(350, IndexList{100, 100, 100}, -1);
    CVideoWallInfo wall = Wall(0);
    wall.strName = "Wall 0 of the north control room with a very long name";
    strip.buttons[0]->OnEditWallInfo(wall);
    // The renamed button is a hidden one, so the refresh follows the rename before its menu entry
    // is read.
    strip.bar->RefreshWallBtns();
    auto* text = strip.buttons[0]->findChild<QPushButton*>("btnWallOperategrond2");
    QCOMPARE(text->toolTip(), QString::fromStdString(wall.strName));
    // A name too long for the 100 pixel button is cut and ends in the ellipsis character U+2026,
    // while the tool tip keeps it whole.
    QVERIFY(text->text().endsWith(QChar(0x2026)));
    QVERIFY(text->text().size() < text->toolTip().size());
    // Button 0 is in the menu; its entry shows the whole new name.
    QCOMPARE(strip.Entries().size(), 1);
    QCOMPARE(strip.Entries().at(0)->text(), QString::fromStdString(wall.strName));

    // A short name must replace the cut text completely, with no ellipsis left behind.
    wall.strName = "Wall 0";
    strip.buttons[0]->OnEditWallInfo(wall);
    QCOMPARE(text->text(), QStringLiteral("Wall 0"));
}

void TstWallCustomMenu::addButton()
{
    QWidget page;
    auto* bar = new WallCustomMenu(&page);
    auto* add = bar->findChild<QPushButton*>("btnAddWallgroud");
    QVERIFY(add);
    QSignalSpy pz(bar, &WallCustomMenu::add_wall_pz);
    QSignalSpy dc(bar, &WallCustomMenu::add_wall_dc);
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(pz.count(), 1);
    QCOMPARE(dc.count(), 0);

    SimControl::Grant(7, false);
    // The right is changed in the simulator first, and the bar is then told to update. The button
    // is checked only after that call, in both directions.
    bar->UpdateAddRight();
    QVERIFY(add->isHidden());
    SimControl::Grant(7, true);
    bar->UpdateAddRight();
    QVERIFY(!add->isHidden());
    // The right has just been granted again, so this shows that the button can be hidden although
    // the user may add walls.
    bar->HideAddWallBtn();
    QVERIFY(add->isHidden());
}

HALVERN_TEST_MAIN(TstWallCustomMenu)
#include "tst_wall_custom_menu.moc"
} // namespace tst_wall_custom_menu
