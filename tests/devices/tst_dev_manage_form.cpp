// The device management page against the stand-in: the device kinds by the
// customisation switches and their pages, the two tabs with their splitters, the group
// tab's wiring, the rights of every part after repeated page initialisations, the cloud
// page hook and the batch menu button.
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include "dev_batch_menu.h"
#include "dev_cloud.h"
#include "dev_fixture.h"
#include "dev_manage_form.h"
#include "dev_manage_group.h"
#include "dev_page_case.h"
#include "group_fixture.h"
#include "group_show_dev.h"
#include "keyboard_widget.h"
#include "notices.h"
#include "test_main.h"

namespace tst_dev_manage_form {

using namespace GroupFixture;

namespace {

// Handed to BeginPageCase() and EndPageCase() around each test, and not used directly by the tests
// here.
QObject* g_pollers = nullptr;

// Reads the whole customisation record and writes it back with two fields changed, so the other
// settings keep their values. Call it before building the page under test, as kindsBySwitches()
// does.
void SetSwitches(int cloud, int keyboard)
{
    CCustomizedInfo info;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_CUSTOMIZED, &info);
    info.nCloudPage = cloud;
    info.nKeyboardPage = keyboard;
    SimControl::SetCustomisedInfo(info);
}

// The texts come in row order, so comparing the result checks the order of the kinds as well as
// their presence.
QStringList Entries(DevManageForm& page)
{
    QStringList out;
    for (int row = 0; row < page.KindList()->count(); ++row)
        out << page.KindList()->item(row)->text();
    return out;
}

// Buttons of the device pages that follow the device management right.
const char* const kRightButtons[] = {"oAddEncDevBtn", "oModifyEncDevBtn", "oDelBtn", "btnShowStatus", "btnAdd",
    "btnEdit", "btnDel", "btnCfg", "oGroupAddBtn", "oGroupModifyBtn", "oGroupDelBtn", "oGroupConfigBtn", "ScenebtnAdd",
    "ScenebtnEdit", "ScenebtnDel"};

} // namespace

class TstDevManageForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void kindsBySwitches_data();
    void kindsBySwitches();
    void tabsAndGroupWiring();
    void initPageTwice_data();
    void initPageTwice();
    void cloudPageHook();
    void batchMenuBelowButton();

private:
    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
};

void TstDevManageForm::init()
{
    BeginPageCase(m_site, m_notices, g_pollers);
}

void TstDevManageForm::cleanup()
{
    // The hook outlives the page and the test that installed it. Left in place, it would give
    // later tests the DevCloud page, and the first half of cloudPageHook() needs a page built
    // without it.
    CloudPageHook::Install(nullptr);
    EndPageCase(m_site, m_notices, g_pollers);
}

// Entries and pages are parallel lists: the page at an index is the one that the list row of the
// same index must open.
void TstDevManageForm::kindsBySwitches_data()
{
    QTest::addColumn<int>("cloud");
    QTest::addColumn<int>("keyboard");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("pages");
    const QString enc = QStringLiteral("Encoding Device");
    const QString dec = QStringLiteral("Decoding Device");
    QTest::newRow("both off") << 0 << 0 << QStringList{enc, dec} << QStringList{"oPageEncode", "oPageDecord"};
    QTest::newRow("keyboard only") << 0 << 1 << QStringList{enc, dec, "Network Keyboard"}
                                   << QStringList{"oPageEncode", "oPageDecord", "oPageKeybard"};
    QTest::newRow("cloud only") << 1 << 0 << QStringList{enc, dec, "Cloud Device"}
                                << QStringList{"oPageEncode", "oPageDecord", "oPageCloud"};
    QTest::newRow("both on") << 1 << 1 << QStringList{enc, dec, "Cloud Device", "Network Keyboard"}
                             << QStringList{"oPageEncode", "oPageDecord", "oPageCloud", "oPageKeybard"};
    // Both values are non-zero, yet neither kind may be listed. A switch read as a plain truth
    // value would pass the rows above and fail this one.
    QTest::newRow("other than 1 is off") << 2 << -1 << QStringList{enc, dec}
                                         << QStringList{"oPageEncode", "oPageDecord"};
}

void TstDevManageForm::kindsBySwitches()
{
    QFETCH(int, cloud);
    QFETCH(int, keyboard);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, pages);
    SetSwitches(cloud, keyboard);
    DevManageForm page;
    QCOMPARE(Entries(page), entries);
    QCOMPARE(page.KindList()->iconSize(), QSize(24, 24));
    for (int row = 0; row < page.KindList()->count(); ++row)
        QVERIFY(!page.KindList()->item(row)->icon().isNull());
    // The stack holds all four pages whatever the switches say; only the list of kinds shrinks. A
    // row number is therefore not a page index: with the keyboard alone switched on, row 2 must
    // open widget 3.
    QCOMPARE(page.PageStack()->count(), 4);
    QCOMPARE(page.PageStack()->currentWidget()->objectName(), QStringLiteral("oPageEncode"));
    QVERIFY(qobject_cast<KeyboardWidget*>(page.PageStack()->widget(3)));
    // Going from the last row up makes each step a real change of row. Started at row 0, the first
    // step would check a page that is already shown.
    for (int row = page.KindList()->count() - 1; row >= 0; --row) {
        page.KindList()->setCurrentRow(row);
        QCOMPARE(page.PageStack()->currentWidget()->objectName(), pages.at(row));
    }
}

void TstDevManageForm::tabsAndGroupWiring()
{
    DevManageForm page;
    QTabWidget* tabs = page.Tabs();
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Device"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Group"));
    QCOMPARE(tabs->currentIndex(), 0);
    for (const char* name : {"DeviceSplitter", "GroupSplitter"}) {
        QSplitter* splitter = page.findChild<QSplitter*>(QLatin1String(name));
        QCOMPARE(splitter->parentWidget()->parentWidget(), tabs); // inside the tab widget's stack
        // Stretch 0 beside stretch 1 gives the extra width to the right-hand part when the page
        // grows, while the list on the left keeps its size.
        QCOMPARE(splitter->widget(0)->sizePolicy().horizontalStretch(), 0);
        QCOMPARE(splitter->widget(1)->sizePolicy().horizontalStretch(), 1);
    }
    tabs->setCurrentIndex(1);
    auto* list = page.findChild<DevManageGroup*>(QStringLiteral("oGroupWidget"));
    auto* cameras = page.findChild<GroupShowDev*>(QStringLiteral("oGroupWidgetView"));
    // Group 1 is already current once the tab is opened, before any click in the list.
    QCOMPARE(cameras->CurrentGroup(), 1LL);
    QModelIndex gate = NodeIndex(list->Model(), qlonglong(2));
    // Calls the list's slot directly. The camera view is a separate widget, so its move from group
    // 1 to group 2 shows that the page connects the two.
    list->on_pushTreeItemButton(-1, gate);
    QCOMPARE(cameras->CurrentGroup(), 2LL);
    QCOMPARE(cameras->Rows().size(), 3);
}

void TstDevManageForm::initPageTwice_data()
{
    QTest::addColumn<bool>("granted");
    QTest::newRow("with the right") << true;
    QTest::newRow("without the right") << false;
}

void TstDevManageForm::initPageTwice()
{
    QFETCH(bool, granted);
    DevManageForm page;
    // The right is set after the page is built, so a button state taken only in the constructor
    // would fail the case without the right.
    SimControl::Grant(28, granted);
    page.InitPage();
    // A second call must leave the same state as the first, for instance without switching a
    // button back on.
    page.InitPage();
    for (const char* name : kRightButtons) {
        // Several widgets may share an object name, so each match is checked. The test for an
        // empty list matters because a renamed button would otherwise skip the inner loop and pass
        // unnoticed.
        const QList<QPushButton*> buttons = page.findChildren<QPushButton*>(QLatin1String(name));
        QVERIFY2(!buttons.isEmpty(), name);
        for (QPushButton* button : buttons) {
            QCOMPARE(button->isEnabled(), granted);
            QCOMPARE(button->toolTip(), granted ? QString() : QStringLiteral("No Rights"));
        }
    }
    // A click on a group keeps Edit and Delete as the right gives.
    auto* list = page.findChild<DevManageGroup*>(QStringLiteral("oGroupWidget"));
    QModelIndex gate = NodeIndex(list->Model(), qlonglong(2));
    list->on_pushTreeItemButton(-1, gate);
    QCOMPARE(page.findChild<QPushButton*>(QStringLiteral("ScenebtnDel"))->isEnabled(), granted);
}

void TstDevManageForm::cloudPageHook()
{
    {
        // Built before the hook is installed and destroyed at the end of the block, so it shows
        // the page that stands in when no cloud page is provided.
        DevManageForm page;
        QWidget* cloud = page.PageStack()->widget(2);
        QCOMPARE(cloud->objectName(), QStringLiteral("oPageCloud"));
        QVERIFY(!qobject_cast<DevCloud*>(cloud));
    }
    DevCloud::InstallPage();
    DevManageForm page;
    QWidget* cloud = page.PageStack()->widget(2);
    QVERIFY(qobject_cast<DevCloud*>(cloud));
    // The installed page takes the same place and the same object name as the one it replaces, so
    // lookups by index or by name keep working.
    QCOMPARE(cloud->objectName(), QStringLiteral("oPageCloud"));
    // No check follows: the initialisation only has to run through with the installed page in the
    // stack.
    page.InitPage();
}

void TstDevManageForm::batchMenuBelowButton()
{
    QWidget owner;
    owner.resize(300, 200);
    DevBatchMenu* button = new DevBatchMenu(&owner);
    button->setGeometry(40, 30, 100, 28);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QAction* action = button->GetMenu()->addAction(QStringLiteral("Batch"));
    QCOMPARE(button->GetMenu()->parent(), button);
    // The button is 28 pixels high, so its local point (0, 28) lies at the left edge just below
    // it, and that is where the menu has to open.
    QCOMPARE(button->MenuPos(), button->mapToGlobal(QPoint(0, 28)));
    QPoint shownAt;
    QList<QAction*> shownActions;
    // The results are compared straight after click() with no event loop in between, so the menu
    // has to run inside the click. This timer fires there, notes the menu's position and actions,
    // and closes it so that the click can return.
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&]() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Position and actions are copied before closing, while the menu is still the active
        // popup. If no menu ever opens, the list of actions stays empty and the comparison below
        // fails.
        shownAt = menu->pos();
        shownActions = menu->actions();
        menu->close();
    });
    poll.start();
    button->click();
    QCOMPARE(shownActions, QList<QAction*>{action});
    QCOMPARE(shownAt, button->MenuPos());
}

HALVERN_TEST_MAIN(TstDevManageForm)
#include "tst_dev_manage_form.moc"
} // namespace tst_dev_manage_form
