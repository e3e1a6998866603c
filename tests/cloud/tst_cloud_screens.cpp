// The cloud device lists and dialogs on a real X server with the shipped style sheet,
// with the demo account's devices, kept as PNGs (the _chs run shoots them in Chinese).
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

#include "app_startup.h"
#include "custom_edit.h"
#include "decode_manager_view_ex.h"
#include "data_config_ini.h"
#include "dev_cloud.h"
#include "dev_cloud_detail.h"
#include "dev_cloud_info.h"
#include "dev_cloud_login.h"
#include "dev_cloud_mine.h"
#include "dev_cloud_mine_manage.h"
#include "dev_cloud_share.h"
#include "dev_cloud_share_info.h"
#include "dev_cloud_share_list.h"
#include "dev_cloud_share_manage.h"
#include "screen_shot.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_cloud_screens {

namespace {

// The service behind GetInstance is shared by the whole process, so a login made in initTestCase
// also holds for the pages and dialogs that later tests build.
CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Searches only the account's own list. An id found only in the other lists gives a default bean,
// just as an unknown id does, so callers pass one of the own devices, such as 7.
CDeviceBean CloudDevice(long long id)
{
    std::list<CDeviceBean> own, shared, ownManaged, sharedManaged;
    // The call fills all four lists at once and its result is not checked. If they stay empty, the
    // loop finds nothing and the default bean is returned.
    Svc()->DevGetCloudDeviceList(own, shared, ownManaged, sharedManaged);
    for (const CDeviceBean& dev : own)
        if (dev.lId == id)
            return dev;
    return CDeviceBean();
}

QString Dir()
{
    return QStringLiteral(HALVERN_SCREENSHOT_DIR);
}

// Counts the rows of the view's model, not the rows in sight, so scrolling and window height don't
// matter. The page must hold a child view named oTableView with its model already set.
int Rows(QWidget* page)
{
    return page->findChild<QTableView*>(QStringLiteral("oTableView"))->model()->rowCount();
}

} // namespace

class TstCloudScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void managedLists();
    void managementLists();
    void deviceInfo();
    void sharingDialogs();
    void cloudPage();

private:
    TestSite* m_site = nullptr;
};

void TstCloudScreens::initTestCase()
{
    // The style sheet comes first, so that every widget a test builds later is laid out and
    // painted with it.
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(Dir()));
    // One site serves the whole class, unlike a site made in init() for each test. What one test
    // changes in the service is still there for the next.
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    // The cloud login needs the site login before it here, and no test repeats either of them.
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
}

void TstCloudScreens::cleanupTestCase()
{
    // Pending events are delivered while the site still exists; only then is it deleted.
    SimControl::FlushEvents(kServiceWaitMs);
    delete m_site;
}

// The own and shared lists under local management, as the cloud page stacks them.
void TstCloudScreens::managedLists()
{
    QWidget host;
    // The DevCloud page has a panel of the same name, which cloudPage looks up, so style rules
    // bound to that name reach the lists here as well.
    host.setObjectName(QStringLiteral("oRegPanel"));
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* mine = new DevCloudMine(&host);
    auto* share = new DevCloudShare(&host);
    layout->addWidget(mine);
    layout->addWidget(share);
    host.resize(1280, 520);
    // Both lists are filled before the window shows, so the picture is taken with their rows in
    // place.
    mine->RefreshList();
    share->RefreshList();
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QImage shot = ShootScreen(&host, Dir(), QStringLiteral("cloud_managed_lists"));
    QVERIFY(HasContent(shot));
    // The demo account manages 7 and 9 of its own devices and 34 of those shared with it.
    QCOMPARE(Rows(mine), 2);
    QCOMPARE(Rows(share), 1);
    // isVisible() is true only when the parents are shown too, so these two checks have to follow
    // host.show().
    QVERIFY(!mine->findChild<QWidget*>(QStringLiteral("oAddBtn"))->isVisible());
    QVERIFY(mine->findChild<QWidget*>(QStringLiteral("btnTimeSync"))->isVisible());
    // An empty string means no button was found blank; any other result shows up in the failure
    // message.
    QCOMPARE(FirstBlankButton(&host), QString());
    // The operation icons are painted in the own list's last column.
    auto* view = mine->findChild<DecodeManagerViewEx*>(QStringLiteral("oTableView"));
    // Column 7 is the eighth, counted from 0. visualRect() is empty for a missing row or hidden
    // column, so its width of 0 fails here as well.
    QVERIFY(view->visualRect(view->model()->index(0, 7)).width() >= 120);
}

// All the account's devices, as the details window stacks them.
void TstCloudScreens::managementLists()
{
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* mine = new DevCloudMineManage(&host);
    auto* share = new DevCloudShareManage(&host);
    layout->addWidget(mine);
    layout->addWidget(share);
    host.resize(1100, 560);
    mine->RefreshList();
    share->RefreshList();
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QImage shot = ShootScreen(&host, Dir(), QStringLiteral("cloud_management_lists"));
    QVERIFY(HasContent(shot));
    // These pages count managed and unmanaged devices alike: 7, 9 and 30 to 33 are the account's
    // own, 34 to 36 are shared with it.
    QCOMPARE(Rows(mine), 6);
    QCOMPARE(Rows(share), 3);
    QCOMPARE(mine->findChild<QComboBox*>(QStringLiteral("filterBox"))->count(), 3);
    QCOMPARE(FirstBlankButton(&host), QString());
    // Each status of the filters whole, the longest ("Online", "Offline") too.
    for (int status : {1, 2}) {
        // The casts give the braced list one element type; two different pointer types would not
        // compile.
        for (QWidget* list : {static_cast<QWidget*>(mine), static_cast<QWidget*>(share)})
            list->findChild<QComboBox*>(QStringLiteral("filterBox"))->setCurrentIndex(status);
        QVERIFY(HasContent(ShootScreen(&host, Dir(), QStringLiteral("cloud_management_status_%1").arg(status))));
    }
}

void TstCloudScreens::deviceInfo()
{
    DevCloudInfo add(nullptr);
    // A null device opens the dialog for adding, where the registration number can be typed. With
    // a device, as below, that field is hidden and syncCloud is shown.
    add.SetDeviceInfo(nullptr);
    add.findChild<CustomEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("Porch"));
    add.findChild<CustomEdit*>(QStringLiteral("oRegNumEdit"))->setText(QStringLiteral("RC-PORCH-77"));
    add.show();
    QVERIFY(QTest::qWaitForWindowExposed(&add));
    QVERIFY(HasContent(ShootScreen(&add, Dir(), QStringLiteral("cloud_device_info_add"))));
    QVERIFY(add.findChild<QWidget*>(QStringLiteral("oRegNumEdit"))->isVisible());

    // Declared before the dialog that gets its address, so it outlives the dialog even if the
    // pointer is kept.
    const CDeviceBean gate = CloudDevice(7);
    DevCloudInfo edit(nullptr);
    edit.SetDeviceInfo(&gate);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QVERIFY(HasContent(ShootScreen(&edit, Dir(), QStringLiteral("cloud_device_info_edit"))));
    QVERIFY(!edit.findChild<QWidget*>(QStringLiteral("oRegNumEdit"))->isVisible());
    QVERIFY(edit.findChild<QWidget*>(QStringLiteral("syncCloud"))->isVisible());
}

void TstCloudScreens::sharingDialogs()
{
    const CDeviceBean gate = CloudDevice(7);
    DevCloudShareInfo info(nullptr);
    info.SetDeviceInfo(&gate);
    info.findChild<CustomEdit*>(QStringLiteral("oSharedToEdit"))->setText(QStringLiteral("dora@cloud"));
    info.findChild<MulitLineEdit*>(QStringLiteral("oDesc"))->setPlainText(QStringLiteral("Front gate"));
    info.show();
    QVERIFY(QTest::qWaitForWindowExposed(&info));
    QVERIFY(HasContent(ShootScreen(&info, Dir(), QStringLiteral("cloud_share_info"))));
    // The form's size, grown where the program's font needs more room.
    QVERIFY(info.width() >= 360 && info.height() >= 300);
    // The number of users offered comes from the demo data, so a change there has to be followed
    // here.
    QCOMPARE(info.findChild<QComboBox*>(QStringLiteral("cbxUsers"))->count(), 4);

    DevCloudShareList list(nullptr);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    auto* table = list.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    // Every column in view, "Cancel Sharing" last: the window widens where they need it.
    QTRY_VERIFY(table->columnViewportPosition(5) + table->columnWidth(5) <= table->viewport()->width());
    QVERIFY(list.width() >= 713);
    QVERIFY(HasContent(ShootScreen(&list, Dir(), QStringLiteral("cloud_share_list"))));
    QCOMPARE(table->rowCount(), 2);
    // The rows follow the order of the demo's shares: alice@cloud first, bob@cloud second.
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("bob@cloud"));
}

// The page logged in by its remembered login, "Cloud Login" and "Device Details".
void TstCloudScreens::cloudPage()
{
    // The remembered login has to be stored before DevCloud is built, since the page logs in from
    // it without any input. The password is stored in its sealed form.
    DataConfigIni::Write(QStringLiteral("DevCloudUser"),
        {{QStringLiteral("User"), QStringLiteral("demo@cloud")}, {QStringLiteral("RememberPassword"), true},
            {QStringLiteral("Password"), DataConfigIni::SealPassword(QLatin1String(kDemoPassword))}});
    DevCloud page;
    // The page works in a background task. Until it ends, the account label and the lists may not
    // be filled yet.
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsTaskRunning(), kServiceWaitMs);
    page.resize(1280, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(HasContent(ShootScreen(&page, Dir(), QStringLiteral("cloud_page"))));
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("lblAccount"))->text(), QStringLiteral("demo@cloud"));
    QVERIFY(page.findChild<QWidget*>(QStringLiteral("oRegPanel"))->isVisible());
    // Each list is found by its class, because both contain a view named oTableView; Rows then
    // searches inside that one list.
    QCOMPARE(Rows(page.findChild<DevCloudMine*>()), 2);
    QCOMPARE(Rows(page.findChild<DevCloudShare*>()), 1);

    DevCloudLogin login(nullptr);
    login.show();
    QVERIFY(QTest::qWaitForWindowExposed(&login));
    QVERIFY(HasContent(ShootScreen(&login, Dir(), QStringLiteral("cloud_login"))));
    // The name was never typed here: the dialog takes it from the same stored login.
    QCOMPARE(login.findChild<CustomEdit*>(QStringLiteral("oNameEdit"))->text(), QStringLiteral("demo@cloud"));
    QCOMPARE(login.findChild<CustomEdit*>(QStringLiteral("oPasswordEdit"))->echoMode(), QLineEdit::Password);
    login.close();

    // The page hands out its own details window, so the test closes it and does not delete it.
    DevCloudDetail* detail = page.Detail();
    detail->show();
    QVERIFY(QTest::qWaitForWindowExposed(detail));
    QVERIFY(HasContent(ShootScreen(detail, Dir(), QStringLiteral("cloud_device_details"))));
    QCOMPARE(Rows(detail->findChild<DevCloudMineManage*>()), 6);
    QCOMPARE(Rows(detail->findChild<DevCloudShareManage*>()), 3);
    detail->close();
}

// Widgets need a full QApplication, so the guiless main of the service tests would not do here.
HALVERN_TEST_MAIN(TstCloudScreens)
#include "tst_cloud_screens.moc"
} // namespace tst_cloud_screens
