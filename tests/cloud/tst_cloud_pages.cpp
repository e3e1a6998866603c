// The four cloud list pages on the demo account: titles after a reload and after an
// update, ticks across both, the status filter across reloads, the context menu, the
// tool-bar press of the shared pages, double-clicks and row icons reaching their
// operations, an empty answer, and an own list of more than 64 rows.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "cloud_dev_manage_model_ex.h"
#include "cloud_dev_model_ex.h"
#include "cloud_share_dev_manage_model_ex.h"
#include "cloud_share_dev_model_ex.h"
#include "decode_manager_view_ex.h"
#include "dev_cloud_mine.h"
#include "dev_cloud_mine_manage.h"
#include "dev_cloud_share.h"
#include "dev_cloud_share_manage.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_cloud_pages {

namespace {

// A mouse move over a widget, as the view receives it with tracking on.
void MoveOver(QWidget* widget, const QPoint& pos)
{
    // The event carries no button, so it counts as hovering. sendEvent delivers it synchronously,
    // so the widget's handlers have run by the time it returns and the caller can check the hover
    // state on the next line.
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

std::list<CDeviceBean> CloudList(int type)
{
    // The return code is dropped, so a refused query shows up only as the list the library left
    // behind. Pages are fed from here when a test drives UpdateList itself instead of RefreshList.
    std::list<CDeviceBean> devices;
    Svc()->DevGetCloudDeviceList(type, devices);
    return devices;
}

long long AddOwn(const std::string& name)
{
    CDeviceBean dev;
    dev.strName = name;
    dev.strRegisterCode = "RC-" + name;
    dev.nType = 36867;
    // The id is read back from the bean after the call has reported 0. Failure gives -1, which is
    // why callers test for a value above 0.
    return Svc()->DevAddElement(dev, -1) == 0 ? dev.lId : -1;
}

QString Title(QWidget* page)
{
    // findChild searches the whole widget subtree by object name, so the label may move within the
    // layout as long as it keeps the name lblNum.
    return page->findChild<QLabel*>(QStringLiteral("lblNum"))->text();
}

template <class Model> Model* ModelOf(QWidget* page)
{
    // Model has to be the class set directly on the view: with a proxy in between, or the model
    // class of another page, qobject_cast returns null.
    return qobject_cast<Model*>(page->findChild<QTableView*>(QStringLiteral("oTableView"))->model());
}

// The operations a page reaches, counted by name.
class CountingMine : public DevCloudMine
{
public:
    // The overrides replace the page's own operations, so a click travels through the real view
    // and page code but ends in a counter. The keys must match the operation column of
    // rowIconsReachTheirOperations_data.
    void on_oModifyBtn_clicked() override { ++calls["edit"]; }
    void doConfig() override { ++calls["config"]; }
    void doRemoteConfig() override { ++calls["remote"]; }
    void doRestart() override
    {
        ++calls["restart"];
        // The ticked ids are copied while the operation runs, since this is the set a restart
        // would act on. moreThan64Rows reads the copy afterwards.
        ticked = ModelOf<CloudDevModelEx>(this)->Ticks().Ids();
    }
    QMap<QString, int> calls;
    QList<long long> ticked;
};

class CountingShare : public DevCloudShare
{
public:
    // The shared page edits through its rename slot, yet it counts under "edit" so that one data
    // table serves both pages.
    void on_oRenameBtn_clicked() override { ++calls["edit"]; }
    void doConfig() override { ++calls["config"]; }
    void doRemoteConfig() override { ++calls["remote"]; }
    void doRestart() override { ++calls["restart"]; }
    QMap<QString, int> calls;
};

class CountingMineManage : public DevCloudMineManage
{
public:
    void doRemoteConfig() override { ++calls["remote"]; }
    void doRestart() override { ++calls["restart"]; }
    void on_oModifyBtn_clicked() override { ++calls["edit"]; }
    QMap<QString, int> calls;
};

// The actions of the next pop-up menu; it is closed at once (none: empty).
QStringList NextMenu(const std::function<void()>& open)
{
    QStringList texts;
    // The timer is armed before open() because a menu run with exec() blocks in its own event
    // loop, and only a timer firing inside that loop can read and close it.
    QTimer::singleShot(200, [&texts] {
        // With no pop-up, or one that is not a QMenu, the cast gives null and the list stays
        // empty, which is how callers recognise that no menu came.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions())
                texts << a->text();
            menu->close();
        }
    });
    open();
    // When no menu opens, open() returns before the timer is due. The 250 ms span covers its 200
    // ms, so the lambda, which holds a reference to the local list, runs before that list goes out
    // of scope.
    RunTimersDueWithin(250);
    return texts;
}

QPoint IconPoint(DecodeManagerViewEx* view, int row, int column, int icon)
{
    // visualRect answers in viewport coordinates, so the point is only good for events sent to
    // view->viewport(), and only for the current scroll position. Icons sit 32 pixels apart and
    // are hit 12 pixels in: icon 3 gives left + 3 * 32 + 12, that is left + 108.
    const QRect cell = view->visualRect(view->model()->index(row, column));
    return QPoint(cell.left() + 32 * icon + 12, cell.center().y());
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and around each data row, so every
// case starts on a new TestSite and no device or tick carries over through it.
class TstCloudPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void titles();
    void ticksAcrossReloads();
    void statusFilterSurvivesReloads();
    void contextMenu();
    void toolBarPressOfSharedPages();
    void doubleClicks();
    void rowIconsReachTheirOperations_data();
    void rowIconsReachTheirOperations();
    void emptyAnswer();
    void moreThan64Rows();

private:
    // Owned by the fixture: created in init(), deleted in cleanup().
    TestSite* m_site = nullptr;
};

void TstCloudPages::init()
{
    m_site = new TestSite;
    // A failed check here leaves init() at once, and Qt Test then does not run the test function,
    // so the tests can take both logins for granted.
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
}

void TstCloudPages::cleanup()
{
    // The pages are locals of the test functions and are gone by now; what is still queued is
    // flushed while the site exists, before it is deleted.
    SimControl::FlushEvents(kServiceWaitMs);
    delete m_site;
    m_site = nullptr;
}

// The same three devices: "(3)" after a reload, "(Added 3)" after an update.
void TstCloudPages::titles()
{
    // The demo account has two own devices under management, 7 and 9, so this third one makes the
    // count 3.
    QVERIFY(AddOwn("Porch") > 0);
    DevCloudMine mine;
    // The tester watches the model through the reload and the update below and reports any breach
    // of the item model contract as a test failure. Declared after the page, it is destroyed
    // before the model it observes.
    QAbstractItemModelTester tester(
        ModelOf<CloudDevModelEx>(&mine), QAbstractItemModelTester::FailureReportingMode::QtTest);
    mine.RefreshList();
    QCOMPARE(Title(&mine), QStringLiteral("My Cloud Device(3)"));
    mine.UpdateList(CloudList(DEV_CLOUD_MINE_MANAGED), false);
    QCOMPARE(Title(&mine), QStringLiteral("My Cloud Device(Added 3)"));
    QCOMPARE(ModelOf<CloudDevModelEx>(&mine)->rowCount(), 3);

    DevCloudShare share;
    share.RefreshList();
    QCOMPARE(Title(&share), QStringLiteral("Shared Cloud Device(1)"));
    share.UpdateList(CloudList(DEV_CLOUD_SHARE_MANAGED), false);
    QCOMPARE(Title(&share), QStringLiteral("Shared Cloud Device(Added 1)"));

    DevCloudMineManage mineManage;
    mineManage.RefreshList();
    QCOMPARE(Title(&mineManage), QStringLiteral("My Cloud Device(7)"));
    // The number passed is the managed count, not the row count: seven rows (six of the demo
    // account plus Porch) go with 4, and the title keeps its plain form after an update.
    mineManage.UpdateList(CloudList(DEV_CLOUD_MINE_ALL), 4, false);
    QCOMPARE(Title(&mineManage), QStringLiteral("My Cloud Device(7)"));
    QCOMPARE(mineManage.ManagedCount(), 4);

    DevCloudShareManage shareManage;
    shareManage.RefreshList();
    QCOMPARE(Title(&shareManage), QStringLiteral("Shared Cloud Device(3)"));
    // Here the count of 4 exceeds the three rows, so ManagedCount() must return what was passed in
    // and not something derived from the table.
    shareManage.UpdateList(CloudList(DEV_CLOUD_SHARE_ALL), 4, false);
    QCOMPARE(Title(&shareManage), QStringLiteral("Shared Cloud Device(3)"));
    QCOMPARE(shareManage.ManagedCount(), 4);
}

void TstCloudPages::ticksAcrossReloads()
{
    DevCloudMine mine;
    mine.RefreshList();
    CloudDevModelEx* model = ModelOf<CloudDevModelEx>(&mine);
    // Row 1 (id 9) is ticked before row 0 (id 7) on purpose: the expected {9, 7} shows that ids
    // are kept in the order of ticking, while row order would give {7, 9}.
    model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(model->Ticks().Ids(), (QList<long long>{9, 7}));
    mine.UpdateList(CloudList(DEV_CLOUD_MINE_MANAGED), false);
    QCOMPARE(model->Ticks().Ids(), (QList<long long>{9, 7}));
    QCOMPARE(model->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // Removing 9 leaves 7 alone, and an id that is not ticked, 12345, must change nothing.
    mine.upateCheckedList(9);
    mine.upateCheckedList(12345);
    QCOMPARE(model->Ticks().Ids(), (QList<long long>{7}));
    // The last argument decides over the ticks: false above kept them across the new rows, true
    // drops them.
    mine.UpdateList(CloudList(DEV_CLOUD_MINE_MANAGED), true);
    QVERIFY(model->Ticks().Ids().isEmpty());
    // Ticked again first, as the emptiness check after RefreshList would otherwise pass without
    // proving that a full reload clears the ticks.
    model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    mine.RefreshList();
    QVERIFY(model->Ticks().Ids().isEmpty());

    DevCloudShare share;
    share.RefreshList();
    CloudShareDevModelEx* shareModel = ModelOf<CloudShareDevModelEx>(&share);
    shareModel->setData(shareModel->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    share.UpdateList(CloudList(DEV_CLOUD_SHARE_MANAGED), false);
    QCOMPARE(shareModel->Ticks().Ids(), (QList<long long>{34}));
    share.upateCheckedList(34);
    QVERIFY(shareModel->Ticks().Ids().isEmpty());

    DevCloudMineManage manage;
    manage.RefreshList();
    CloudDevManageModelEx* manageModel = ModelOf<CloudDevManageModelEx>(&manage);
    // Row 2 is device 30 in this list, which holds more devices than the managed one. The managed
    // count passed next has no effect on the tick.
    manageModel->setData(manageModel->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    manage.UpdateList(CloudList(DEV_CLOUD_MINE_ALL), 3, false);
    QCOMPARE(manageModel->Ticks().Ids(), (QList<long long>{30}));
    manage.RefreshList();
    QVERIFY(manageModel->Ticks().Ids().isEmpty());
}

void TstCloudPages::statusFilterSurvivesReloads()
{
    DevCloudShareManage page;
    page.RefreshList();
    auto* box = page.findChild<QComboBox*>(QStringLiteral("filterBox"));
    QCOMPARE(box->count(), 3);
    QCOMPARE(box->itemText(0), QStringLiteral("All"));
    QCOMPARE(box->itemText(1), QStringLiteral("Online"));
    QCOMPARE(box->itemText(2), QStringLiteral("Offline"));
    QTableView* view = page.findChild<QTableView*>(QStringLiteral("oTableView"));
    // The filter hides rows in the view and leaves them in the model, so rowCount() alone would
    // still say 3. Hidden rows are skipped and column 2 supplies the name.
    const auto shown = [view] {
        QStringList names;
        for (int r = 0; r < view->model()->rowCount(); ++r)
            if (!view->isRowHidden(r))
                names << view->model()->index(r, 2).data().toString();
        return names;
    };
    box->setCurrentIndex(2);
    const QStringList offline{"Shared-Warehouse", "Shared-Garage"};
    QCOMPARE(shown(), offline);
    // Neither the reload nor the update touches the box, so the page itself has to apply the
    // chosen filter to the new rows.
    page.RefreshList();
    QCOMPARE(shown(), offline);
    page.UpdateList(CloudList(DEV_CLOUD_SHARE_ALL), 3, false);
    QCOMPARE(shown(), offline);
    box->setCurrentIndex(1);
    QCOMPARE(shown(), QStringList{"Shared-Kiosk"});
    // Going back to "All" must show rows again that the two earlier choices had hidden.
    box->setCurrentIndex(0);
    QCOMPARE(shown().size(), 3);
}

// "Configuration" and "Restart" on an online current row only; the menu acts on the ticks.
void TstCloudPages::contextMenu()
{
    CountingMineManage page;
    page.resize(900, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.RefreshList();
    QTableView* view = page.findChild<QTableView*>(QStringLiteral("oTableView"));
    // The signal is emitted directly with the same point each time while the current row changes,
    // so differing answers can only come from the current row and not from the position.
    const auto menuOn = [&](int row) {
        view->setCurrentIndex(view->model()->index(row, 2));
        return NextMenu([&] { emit view->customContextMenuRequested(QPoint(5, 5)); });
    };
    // Rows: 7 (0), 9 (5095), 30 (2005), 31 (0), 32 (2014), 33 (0, offline on the cloud).
    QCOMPARE(menuOn(0), (QStringList{"Configuration", "Restart"}));
    QCOMPARE(menuOn(1), (QStringList{"Configuration", "Restart"}));
    // A status other than 0 does not rule the menu out as such: rows 1 and 4, with 5095 and 2014,
    // get it, while 2005 does not.
    QCOMPARE(menuOn(2), QStringList());
    QCOMPARE(menuOn(4), (QStringList{"Configuration", "Restart"}));
    // An invalid index leaves the view without a current row; the request must then be answered
    // with no menu.
    view->setCurrentIndex(QModelIndex());
    QCOMPARE(NextMenu([&] { emit view->customContextMenuRequested(QPoint(5, 5)); }), QStringList());
    // Opening and closing the menus without choosing an action must not start an operation.
    QCOMPARE(page.calls.value("remote"), 0);

    DevCloudShareManage shared;
    shared.resize(900, 300);
    shared.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shared));
    shared.RefreshList();
    QTableView* sharedView = shared.findChild<QTableView*>(QStringLiteral("oTableView"));
    // 34 is online on the cloud but its status is 4: no menu.
    sharedView->setCurrentIndex(sharedView->model()->index(0, 2));
    QCOMPARE(NextMenu([&] { emit sharedView->customContextMenuRequested(QPoint(5, 5)); }), QStringList());
    sharedView->setCurrentIndex(sharedView->model()->index(2, 2));
    QCOMPARE(NextMenu([&] { emit sharedView->customContextMenuRequested(QPoint(5, 5)); }),
        (QStringList{"Configuration", "Restart"}));
}

void TstCloudPages::toolBarPressOfSharedPages()
{
    DevCloudShare share;
    DevCloudShareManage manage;
    // The casts give both elements one type, without which the braced list could not be deduced.
    for (QWidget* page : {static_cast<QWidget*>(&share), static_cast<QWidget*>(&manage)}) {
        page->resize(800, 300);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        // The string form of the signal is needed because the page is known here only as a
        // QWidget, which has no click_title member to point to.
        QSignalSpy spy(page, SIGNAL(click_title()));
        QWidget* panel = page->findChild<QWidget*>(QStringLiteral("ToolPanel"));
        QLabel* title = page->findChild<QLabel*>(QStringLiteral("lblNum"));
        QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, QPoint(panel->width() / 2, 3));
        QCOMPARE(spy.count(), 1);
        // A press on the title raises the signal exactly once more, taking the count from 1 to 2.
        QTest::mousePress(title, Qt::LeftButton);
        QCOMPARE(spy.count(), 2);
        // A button takes its press itself.
        QTest::mouseClick(page->findChild<QWidget*>(QStringLiteral("oCancelManageBtn")), Qt::LeftButton);
        QCOMPARE(spy.count(), 2);
    }
    share.ShowList(false);
    QVERIFY(!share.IsListShown());
    share.ShowList(true);
    QVERIFY(share.IsListShown());
}

void TstCloudPages::doubleClicks()
{
    CountingMine mine;
    mine.resize(900, 300);
    mine.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mine));
    mine.RefreshList();
    // isHidden() tests the button's own hide flag. The edit slot must therefore be reachable by
    // double-click even though its button is not offered.
    QVERIFY(mine.findChild<QWidget*>(QStringLiteral("oModifyBtn"))->isHidden());
    QTableView* view = mine.findChild<QTableView*>(QStringLiteral("oTableView"));
    const QRect cell = view->visualRect(view->model()->index(1, 2));
    // A single click must not edit. It also comes first as in real use: QAbstractItemView emits
    // doubleClicked only for the index that was pressed before.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCOMPARE(mine.calls.value("edit"), 0);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCOMPARE(mine.calls.value("edit"), 1);
    // The click and the double-click together leave row 1 ticked; the second press must not toggle
    // the tick off again.
    QCOMPARE(ModelOf<CloudDevModelEx>(&mine)->Ticks().Ids(), (QList<long long>{9}));

    CountingShare share;
    share.resize(900, 300);
    share.show();
    QVERIFY(QTest::qWaitForWindowExposed(&share));
    share.RefreshList();
    QTableView* shareView = share.findChild<QTableView*>(QStringLiteral("oTableView"));
    const QPoint shareCell = shareView->visualRect(shareView->model()->index(0, 1)).center();
    QTest::mouseClick(shareView->viewport(), Qt::LeftButton, Qt::NoModifier, shareCell);
    QTest::mouseDClick(shareView->viewport(), Qt::LeftButton, Qt::NoModifier, shareCell);
    QCOMPARE(share.calls.value("edit"), 1);
}

void TstCloudPages::rowIconsReachTheirOperations_data()
{
    // Each row is one full run with its own init() and cleanup(). The icon number is the position
    // within the operation cell, counted from 0, and the operation is the key looked up in the
    // calls map.
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("operation");
    QTest::newRow("edit") << 0 << "edit";
    QTest::newRow("configuration") << 1 << "config";
    QTest::newRow("remote configuration") << 2 << "remote";
    QTest::newRow("restart") << 3 << "restart";
}

// A press on an icon ticks that row alone and runs the icon's operation.
void TstCloudPages::rowIconsReachTheirOperations()
{
    QFETCH(int, icon);
    QFETCH(QString, operation);
    CountingMine mine;
    mine.resize(1100, 300);
    mine.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mine));
    mine.RefreshList();
    auto* view = mine.findChild<DecodeManagerViewEx*>(QStringLiteral("oTableView"));
    // repaint() paints before it returns, unlike update(), so the icons have been drawn when the
    // click arrives.
    view->viewport()->repaint();
    CloudDevModelEx* model = ModelOf<CloudDevModelEx>(&mine);
    // Row 0 (id 7) is ticked beforehand so that the later {9} proves the press on row 1 replaced
    // the old tick and did not add to it.
    model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, IconPoint(view, 1, 7, icon));
    QCOMPARE(mine.calls.value(operation), 1);
    // One key in the map means no other operation ran. The lookup by value() does not insert
    // missing keys, so it cannot distort this size.
    QCOMPARE(mine.calls.size(), 1);
    QCOMPARE(model->Ticks().Ids(), (QList<long long>{9}));
    // Between two icons nothing runs.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, IconPoint(view, 0, 7, icon) + QPoint(16, 0));
    // The click was 16 pixels right of an icon point: for icon 1 that is 32 + 12 + 16 = 60 pixels
    // into the cell, just short of the next slot at 64. The total therefore stays at 1.
    QCOMPARE(mine.calls.value(operation), 1);

    CountingShare share;
    share.resize(1300, 300);
    share.show();
    QVERIFY(QTest::qWaitForWindowExposed(&share));
    share.RefreshList();
    auto* shareView = share.findChild<DecodeManagerViewEx*>(QStringLiteral("oTableView"));
    shareView->viewport()->repaint();
    // The operation cell is column 8 on the shared page, against 7 on the own page.
    QTest::mouseClick(shareView->viewport(), Qt::LeftButton, Qt::NoModifier, IconPoint(shareView, 0, 8, icon));
    QCOMPARE(share.calls.value(operation), 1);
    QCOMPARE(ModelOf<CloudShareDevModelEx>(&share)->Ticks().Ids(), (QList<long long>{34}));
}

// Without a cloud login the library answers nothing: an empty table counted 0.
void TstCloudPages::emptyAnswer()
{
    // init() has already logged in to the cloud, so the site is reset and only the site login is
    // repeated; MyCloudLogin is left out deliberately for this case.
    QVERIFY(SimControl::ResetSite());
    QCOMPARE(m_site->Login(), 0);
    DevCloudMine mine;
    mine.RefreshList();
    QCOMPARE(Title(&mine), QStringLiteral("My Cloud Device(0)"));
    QCOMPARE(ModelOf<CloudDevModelEx>(&mine)->rowCount(), 0);
    DevCloudShareManage manage;
    manage.RefreshList();
    QCOMPARE(Title(&manage), QStringLiteral("Shared Cloud Device(0)"));
}

// 65 own devices under management: the 65th row paints, lights its icons and takes clicks.
void TstCloudPages::moreThan64Rows()
{
    // The limit is raised before the devices are added, since 63 new ones and the two of the demo
    // account make 65.
    SimControl::SetCloudManageLimit(100);
    for (int i = 0; i < 63; ++i)
        QVERIFY(AddOwn("Bulk-" + std::to_string(i)) > 0);
    CountingMine mine;
    mine.resize(1100, 400);
    mine.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mine));
    mine.RefreshList();
    QCOMPARE(Title(&mine), QStringLiteral("My Cloud Device(65)"));
    auto* view = mine.findChild<DecodeManagerViewEx*>(QStringLiteral("oTableView"));
    // Rows count from 0, so index 64 is the 65th row, the first beyond 64.
    const QModelIndex last = view->model()->index(64, 7);
    // While the scroll range is still 0, scrollTo() has nowhere to go and the last row would stay
    // outside the viewport.
    QTRY_VERIFY_WITH_TIMEOUT(view->verticalScrollBar()->maximum() > 0, kServiceWaitMs); // the rows laid out
    view->scrollTo(last);
    view->viewport()->repaint();
    QVERIFY(view->viewport()->rect().contains(view->visualRect(last)));
    // Computed only after scrolling, because the cell's rectangle moves with the scroll position.
    const QPoint restart = IconPoint(view, 64, 7, 3);
    MoveOver(view->viewport(), restart);
    // Hovering alone must switch the icon to its active picture, before any press.
    QCOMPARE(view->GetOperationIcon(64, 3), QStringLiteral(":/pic/button/dev_restart_active.png"));
    view->viewport()->repaint();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, restart);
    QCOMPARE(mine.calls.value("restart"), 1);
    // The id counts only if row 64 is really ticked; otherwise -1 makes the last comparison fail.
    // The id itself comes from the copy taken inside doRestart().
    const long long lastId
        = ModelOf<CloudDevModelEx>(&mine)->index(64, 0).data(Qt::CheckStateRole).toInt() ? mine.ticked.value(0) : -1;
    QCOMPARE(mine.ticked.size(), 1);
    // The restart must have acted on the device that the library lists last, which ties the
    // clicked row to the right id and not merely to some tick.
    QCOMPARE(lastId, CloudList(DEV_CLOUD_MINE_MANAGED).back().lId);
}

// The .moc include that follows is required because the Q_OBJECT class is defined in a .cpp file
// and not in a header.
HALVERN_TEST_MAIN(TstCloudPages)
#include "tst_cloud_pages.moc"
} // namespace tst_cloud_pages
