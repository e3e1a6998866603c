// The cloud account of the simulated site: its login, the four device lists and what
// joins the site's own lists, local names, cloud adds, renames and shares, what is kept
// across a restart and brought back by ResetSite.
#include <QDateTime>
#include <QThread>
#include <QtTest>
#include <algorithm>
#include <array>
#include <mutex>

#include "svc_events.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_cloud {

} // namespace tst_sim_cloud
// Qt requires this macro at global scope, which is why the namespace is closed and reopened around
// it. Without it, shares_data could not use the type as a column.
Q_DECLARE_METATYPE(CShareDevInfo)
namespace tst_sim_cloud {

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

int Restart()
{
    return RestartService();
}

// Keeps the order of the service's list, so comparing the result checks the order as well as the
// members.
QList<long long> Ids(const std::list<CDeviceBean>& devices)
{
    QList<long long> ids;
    for (const CDeviceBean& dev : devices)
        ids << dev.lId;
    return ids;
}

// A refused call and an empty list both give an empty result. Tests that care about the difference
// call the service directly and compare its code.
QList<long long> CloudIds(int type)
{
    std::list<CDeviceBean> devices;
    Svc()->DevGetCloudDeviceList(type, devices);
    return Ids(devices);
}

// Reads the site's own device list, not the cloud's. Tests use it to see whether a cloud device
// has joined or left the site.
QList<long long> SiteIds()
{
    std::list<long long> ids;
    Svc()->DevGetDeviceList(0, ids);
    return QList<long long>(ids.begin(), ids.end());
}

// Looks through the own list, then the shared one. The managed lists need no search, as their
// devices are in these two as well. Without a cloud login, or for an unknown id, a default bean is
// returned.
CDeviceBean CloudDevice(long long id)
{
    std::list<CDeviceBean> own, shared, ownManaged, sharedManaged;
    Svc()->DevGetCloudDeviceList(own, shared, ownManaged, sharedManaged);
    for (const auto* list : {&own, &shared})
        for (const CDeviceBean& dev : *list)
            if (dev.lId == id)
                return dev;
    return CDeviceBean();
}

// Builds a device that is added by registration code alone, with no address. The id set here is
// overwritten: DevAddElement stores the new one in the bean it is given.
CDeviceBean CloudAdd(const std::string& name, const std::string& code)
{
    CDeviceBean dev;
    dev.lId = 5; // ignored
    dev.strName = name;
    dev.strRegisterCode = code;
    dev.nCategory = 0;
    dev.nType = 36867;
    return dev;
}

// Builds a share whose fixed fields are all acceptable, so a test row can spoil one field and know
// which rule refused it. No share key is set, as the service assigns that.
CShareDevInfo Share(const std::string& rights, int validUntil)
{
    CShareDevInfo s;
    s.deviceName = "Cloud-Cam";
    s.shareUser = "dora@cloud";
    s.rights = rights;
    s.validUntil = validUntil;
    s.description = "Gate";
    return s;
}

// Records the device events a test causes. The mutex lets the service deliver on one thread while
// the test reads on another, so code that reads the events directly has to take it too.
class EventSink : public IObserver<CEventBean>
{
public:
    void Update(CEventBean& event) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Only the three numbers are copied, so nothing refers to the event after the call
        // returns.
        events.push_back({event.nType, event.w1, event.w2});
    }
    // Ignores w2 and the order of arrival. Call it after FlushEvents, or an event still on its way
    // counts as not seen.
    bool Seen(int type, long long w1)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return std::any_of(events.begin(), events.end(), [&](const auto& e) { return e[0] == type && e[1] == w1; });
    }
    std::mutex mutex;
    std::vector<std::array<long long, 3>> events;
};

// The moment at which the tests' clock stands still. Times such as kNow + 600 still fit the int
// that validUntil takes.
const int kNow = 1800000000;

} // namespace

// Each test gets a fresh site with the demo data, so tests may add, rename or delete devices
// without affecting one another. The cloud login is not part of the setup: tests that need it log
// in themselves.
class TstSimCloud : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loginAndLists();
    void siteListsHoldManagedCloudDevicesOnly();
    void cloudDevicesAreReadableById();
    void cloudAdd();
    void cloudAddLimit();
    void rename();
    void shares_data();
    void shares();
    void shareListAndUnshare();
    void keptAcrossRestartAndReset();
    void logoutRefreshAndWebPages();
    void manageState();
    void unshareSharedDevice();
    void deviceOperationsServeCloudDevices();

private:
    TestSite* m_site = nullptr;
};

void TstSimCloud::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    // Time is set and then frozen, so that a share's end can be compared with the present to the
    // second, however long a test runs.
    SimControl::SetNow(kNow);
    SimControl::Freeze(true);
}

void TstSimCloud::cleanup()
{
    // Events still queued are delivered before the site they belong to is deleted.
    SimControl::FlushEvents(kServiceWaitMs);
    delete m_site;
    m_site = nullptr;
}

void TstSimCloud::loginAndLists()
{
    std::list<CDeviceBean> own, shared, ownManaged, sharedManaged;
    // Without a cloud login the call fails and leaves all four lists empty, though the site itself
    // is logged in.
    QVERIFY(Svc()->DevGetCloudDeviceList(own, shared, ownManaged, sharedManaged) != 0);
    QVERIFY(own.empty() && shared.empty() && ownManaged.empty() && sharedManaged.empty());
    QVERIFY(CloudIds(DEV_CLOUD_MINE_ALL).isEmpty());
    std::string user;
    QVERIFY(Svc()->MyCloudGetLoginUser(user) != 0);

    // A wrong password and an unknown account give the same code, and neither leaves a login
    // behind.
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", "wrong"), 5013);
    QCOMPARE(Svc()->MyCloudLogin("nobody@cloud", kDemoPassword), 5013);
    QVERIFY(CloudIds(DEV_CLOUD_MINE_ALL).isEmpty());
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
    QCOMPARE(Svc()->MyCloudGetLoginUser(user), 0);
    QCOMPARE(user, std::string("demo@cloud"));

    QCOMPARE(Svc()->DevGetCloudDeviceList(own, shared, ownManaged, sharedManaged), 0);
    // The first two lists hold all devices, the last two the managed ones among them: 7 and 9 of
    // the own, 34 of the shared.
    QCOMPARE(Ids(own), (QList<long long>{7, 9, 30, 31, 32, 33}));
    QCOMPARE(Ids(shared), (QList<long long>{34, 35, 36}));
    QCOMPARE(Ids(ownManaged), (QList<long long>{7, 9}));
    QCOMPARE(Ids(sharedManaged), (QList<long long>{34}));
    // The call for a single list has to agree with the one that fills all four.
    QCOMPARE(CloudIds(DEV_CLOUD_MINE_ALL), Ids(own));
    QCOMPARE(CloudIds(DEV_CLOUD_SHARE_ALL), Ids(shared));
    QCOMPARE(CloudIds(DEV_CLOUD_MINE_MANAGED), Ids(ownManaged));
    QCOMPARE(CloudIds(DEV_CLOUD_SHARE_MANAGED), Ids(sharedManaged));
    std::list<CDeviceBean> none;
    // 4 is no list type and is refused, rather than answered with an empty list.
    QCOMPARE(Svc()->DevGetCloudDeviceList(4, none), int(SVC_ERR_INVALID_PARAM));

    // The demo's cloud flags agree with the statuses, so a device reads the same on
    // the cloud page and in its details.
    for (int list = DEV_CLOUD_MINE_ALL; list <= DEV_CLOUD_SHARE_MANAGED; ++list) {
        // The outer loop counts from the first list type to the last, so it relies on their values
        // being consecutive.
        for (long long id : CloudIds(list)) {
            const CDeviceBean dev = CloudDevice(id);
            // The flag is compared as on or off with what the status code means. Device 33, with
            // status 0 and flag 1, is online; device 34, with status 4 and flag 0, is not. A
            // failure names the id.
            QVERIFY2((dev.onlineFlag != 0) == SvcStatusOnline(dev.statusCode), qPrintable(QString::number(id)));
        }
    }
    const CDeviceBean warehouse = CloudDevice(34);
    QCOMPARE(warehouse.statusCode, 4);
    QCOMPARE(warehouse.onlineFlag, 0);
    QCOMPARE(warehouse.managedFlag, 1);
    QCOMPARE(warehouse.ownerAccount, std::string("alice@cloud"));
    // The empty entry between the two semicolons belongs to the text and is kept, so splitting it
    // gives four parts.
    QCOMPARE(warehouse.shareRights, std::string("Live View;Playback;;PTZ Control"));
    // The demo has a share on each side of the frozen time: 34 is still valid, 35 has expired and
    // carries no rights.
    QVERIFY(warehouse.shareExpiry > kNow);
    QVERIFY(CloudDevice(35).shareExpiry < kNow);
    QCOMPARE(CloudDevice(35).shareRights, std::string());
    QCOMPARE(CloudDevice(33).statusCode, 0);
    QCOMPARE(CloudDevice(33).onlineFlag, 1);
    QCOMPARE(CloudDevice(7).strAddress, std::string("10.8.0.7"));
    QCOMPARE(CloudDevice(7).strRegisterCode, std::string("RC7-GATE"));
    QCOMPARE(Svc()->MyCloudGetAlias(7), std::string("Gate Camera"));
    QCOMPARE(Svc()->MyCloudGetAlias(34), std::string("Warehouse"));
    // Device 1 is not a cloud device, so its alias is an empty string.
    QCOMPARE(Svc()->MyCloudGetAlias(1), std::string());
}

// Runs without a cloud login: managed cloud devices are in the site's lists from the start, and
// the unmanaged ones stay out.
void TstSimCloud::siteListsHoldManagedCloudDevicesOnly()
{
    const QList<long long> listed = SiteIds();
    for (long long id : {7, 9, 34})
        QVERIFY2(listed.contains(id), qPrintable(QString::number(id)));
    for (long long id : {30, 31, 32, 33, 35, 36})
        QVERIFY2(!listed.contains(id), qPrintable(QString::number(id)));
    // The organization's list and the camera map draw the same line: 34 is in both, while 31 and
    // 36, which are not managed, are missing.
    std::list<CDeviceBean> org;
    QCOMPARE(Svc()->OrgGetDevList(1, org), 0);
    QVERIFY(Ids(org).contains(34));
    QVERIFY(!Ids(org).contains(31));
    std::map<long long, std::list<CCameraInfo>> cameras;
    QCOMPARE(Svc()->DevGetAllDevAndCameraMap(cameras), 0);
    QVERIFY(cameras.count(34) && !cameras.count(36));
}

// Being left out of the site's lists does not hide a device from a lookup by id. Only 34 of these
// seven is managed, yet each one can be read, again without a cloud login.
void TstSimCloud::cloudDevicesAreReadableById()
{
    for (long long id : {30, 31, 32, 33, 34, 35, 36}) {
        CDeviceBean dev;
        QCOMPARE(Svc()->DevGetElement(id, dev), 0);
        QCOMPARE(dev.lId, id);
        QVERIFY(dev.nType >= 36867 && dev.nType <= 36871);
        CChannelBean channel;
        // GetChnInfo takes a bare device id as well as a channel id made by MakeChnId; both have
        // to work for a cloud device.
        QCOMPARE(Svc()->GetChnInfo(id, channel), 0);
        QCOMPARE(channel.lDevId, id);
        CChannelBean first;
        QCOMPARE(Svc()->GetChnInfo(MakeChnId(id, 1), first), 0);
    }
}

void TstSimCloud::cloudAdd()
{
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
    EventSink sink;
    QCOMPARE(Svc()->AttachServiceEvent(&sink, SvcEvent::Devices::kGroup), 0);
    // For a cloud type the registration code stands in for the address, so an empty code is
    // refused.
    CDeviceBean empty = CloudAdd("Porch", "");
    QCOMPARE(Svc()->DevAddElement(empty, -1), int(SVC_ERR_INVALID_PARAM));
    // Other types still need an address.
    CDeviceBean camera = CloudAdd("Porch", "RC-1");
    camera.nType = 2;
    QCOMPARE(Svc()->DevAddElement(camera, -1), int(SVC_ERR_INVALID_PARAM));

    CDeviceBean dev = CloudAdd("Porch", "RC-PORCH-77");
    QCOMPARE(Svc()->DevAddElement(dev, -1), 0);
    // The new id lies above the demo's highest, 36, and below 2 to the power of 31, so it also
    // fits a signed 32-bit number.
    QVERIFY(dev.lId > 36 && dev.lId < (1LL << 31));
    // An added device is managed at once, without a call to DevUpdateManageState, and goes to the
    // end of both lists.
    QCOMPARE(CloudIds(DEV_CLOUD_MINE_MANAGED).last(), dev.lId);
    QCOMPARE(CloudIds(DEV_CLOUD_MINE_ALL).last(), dev.lId);
    QVERIFY(SiteIds().contains(dev.lId));
    const CDeviceBean added = CloudDevice(dev.lId);
    QCOMPARE(added.strName, std::string("Porch"));
    QCOMPARE(added.strRegisterCode, std::string("RC-PORCH-77"));
    QCOMPARE(added.nType, 36867);
    QCOMPARE(Svc()->MyCloudGetAlias(dev.lId), std::string("Porch"));
    // Events arrive after the call that causes them has returned, so the queue is flushed before
    // the sink is asked.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // Here 34 is an event type, not the demo device with that id. It carries the device in w1,
    // whereas type 35 comes with 0.
    QVERIFY(sink.Seen(34, dev.lId));
    QVERIFY(sink.Seen(35, 0));
    // The sink is a local object, so the service has to let go of it before it is destroyed.
    Svc()->DetachServiceEvent(&sink, SvcEvent::Devices::kGroup);
}

void TstSimCloud::cloudAddLimit()
{
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
    // 3 managed in the demo: 61 more reach 64, the next is refused.
    for (int i = 0; i < 61; ++i) {
        // The index makes each name and registration code unique, so only the count of managed
        // devices can bring the refusal.
        CDeviceBean dev = CloudAdd("Bulk-" + std::to_string(i), "RC-" + std::to_string(i));
        QCOMPARE(Svc()->DevAddElement(dev, -1), 0);
    }
    CDeviceBean over = CloudAdd("Over", "RC-over");
    // The 3 managed devices of the demo include the shared 34, so shared devices use up the limit
    // too.
    QCOMPARE(Svc()->DevAddElement(over, -1), 19);
    // With the limit raised to 70, the same device goes in as the 65th.
    SimControl::SetCloudManageLimit(70);
    QCOMPARE(Svc()->DevAddElement(over, -1), 0);
    // The reset takes back both the added devices and the raised limit: 61 more fit again and the
    // next is refused. Only the site login is repeated before the adds.
    QVERIFY(SimControl::ResetSite());
    QCOMPARE(m_site->Login(), 0);
    for (int i = 0; i < 61; ++i) {
        CDeviceBean dev = CloudAdd("Bulk-" + std::to_string(i), "RC-" + std::to_string(i));
        QCOMPARE(Svc()->DevAddElement(dev, -1), 0);
    }
    QCOMPARE(Svc()->DevAddElement(over, -1), 19);
}

void TstSimCloud::rename()
{
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
    EventSink sink;
    QCOMPARE(Svc()->AttachServiceEvent(&sink, SvcEvent::Devices::kGroup), 0);
    // The last argument decides how far the new name goes. With 0 only the local alias changes and
    // the device is still called Cloud-Cam; with 1, as below, the alias and the device's name both
    // change.
    QCOMPARE(Svc()->MyCloudRenameDevice(7, "Gate Left", 0), 0);
    QCOMPARE(Svc()->MyCloudGetAlias(7), std::string("Gate Left"));
    QCOMPARE(CloudDevice(7).strName, std::string("Cloud-Cam"));
    QCOMPARE(Svc()->MyCloudRenameDevice(7, "Gate Right", 1), 0);
    QCOMPARE(Svc()->MyCloudGetAlias(7), std::string("Gate Right"));
    QCOMPARE(CloudDevice(7).strName, std::string("Gate Right"));
    // Device 1 is not a cloud device, so it cannot be renamed this way. An empty name is refused
    // even for the alias alone.
    QCOMPARE(Svc()->MyCloudRenameDevice(1, "NVR", 1), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(Svc()->MyCloudRenameDevice(7, "", 0), int(SVC_ERR_INVALID_PARAM));
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QVERIFY(sink.Seen(2, 7));
    Svc()->DetachServiceEvent(&sink, SvcEvent::Devices::kGroup);
}

// Each refused row breaks one rule, and the length limits are tested from both sides: 32 and 33
// characters for the name, 30 and 31 for the description.
void TstSimCloud::shares_data()
{
    QTest::addColumn<CShareDevInfo>("share");
    QTest::addColumn<long long>("device");
    QTest::addColumn<int>("result");
    CShareDevInfo longName = Share("Live View", kNow + 60);
    longName.deviceName = std::string(33, 'n');
    // Copied from the row that is too long, so the two differ in nothing but the length of the
    // name.
    CShareDevInfo name32 = longName;
    name32.deviceName = std::string(32, 'n');
    CShareDevInfo longDesc = Share("Live View", kNow + 60);
    longDesc.description = std::string(31, 'd');
    CShareDevInfo desc30 = longDesc;
    desc30.description = std::string(30, 'd');
    CShareDevInfo noUser = Share("Live View", kNow + 60);
    noUser.shareUser.clear();
    // The LL suffix is needed: the column was declared as long long, and Qt Test stops on a value
    // of another type.
    QTest::newRow("ok") << Share("PTZ Control", kNow + 60) << 7LL << 0;
    QTest::newRow("name of 32") << name32 << 7LL << 0;
    QTest::newRow("name of 33") << longName << 7LL << 2062;
    QTest::newRow("description of 30") << desc30 << 7LL << 0;
    QTest::newRow("description of 31") << longDesc << 7LL << 2062;
    QTest::newRow("empty rights entry") << Share("", kNow + 60) << 7LL << 2062;
    QTest::newRow("rights not of the device") << Share("Delete", kNow + 60) << 7LL << 2062;
    // A share grants a single entry. "Live View" passes alone in the rows above, but not joined to
    // a second one by a semicolon.
    QTest::newRow("two entries") << Share("Live View;Playback", kNow + 60) << 7LL << 2062;
    // The end has to lie after the present: kNow itself is refused, kNow + 60 is accepted. The
    // frozen clock makes this exact.
    QTest::newRow("until now") << Share("Live View", kNow) << 7LL << 2062;
    QTest::newRow("no user") << noUser << 7LL << int(SVC_ERR_INVALID_PARAM);
    // Only the account's own devices can be shared, so 34, which someone else shared with it,
    // counts as not found.
    QTest::newRow("shared with us") << Share("Live View", kNow + 60) << 34LL << int(SVC_ERR_NOT_FOUND);
    QTest::newRow("not a cloud device") << Share("Live View", kNow + 60) << 1LL << int(SVC_ERR_NOT_FOUND);
}

void TstSimCloud::shares()
{
    QFETCH(CShareDevInfo, share);
    QFETCH(long long, device);
    QFETCH(int, result);
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
    QCOMPARE(Svc()->MyCloudShareDevice(device, share), result);
    std::list<CShareDevInfo> list;
    QCOMPARE(Svc()->MyCloudGetShareList(list), 0);
    // The demo starts with two shares. A refused one has to leave them as they were, so the count
    // is checked in both cases.
    QCOMPARE(int(list.size()), result == 0 ? 3 : 2);
    if (result == 0) {
        // A new share goes to the end of the list, with a key that the service has filled in.
        QCOMPARE(list.back().deviceName, share.deviceName);
        QCOMPARE(list.back().validUntil, share.validUntil);
        QVERIFY(!list.back().shareKey.empty());
    }
}

void TstSimCloud::shareListAndUnshare()
{
    std::list<CShareDevInfo> list;
    // Without a cloud login the call fails and the list stays empty.
    QVERIFY(Svc()->MyCloudGetShareList(list) != 0);
    QVERIFY(list.empty());
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
    QCOMPARE(Svc()->MyCloudGetShareList(list), 0);
    QCOMPARE(int(list.size()), 2);
    QCOMPARE(list.front().deviceName, std::string("Cloud-Cam"));
    QCOMPARE(list.front().shareUser, std::string("alice@cloud"));
    QCOMPARE(list.front().description, std::string("Front gate"));
    // Everything but the key matches an existing share, which is not enough to find it.
    CShareDevInfo unknown = list.front();
    unknown.shareKey = "SH-404";
    QCOMPARE(Svc()->MyCloudUnShareDevice(unknown), int(SVC_ERR_NOT_FOUND));
    // The key finds the share, whatever the other texts say.
    CShareDevInfo first = list.front();
    first.deviceName = "other";
    QCOMPARE(Svc()->MyCloudUnShareDevice(first), 0);
    QCOMPARE(Svc()->MyCloudGetShareList(list), 0);
    QCOMPARE(int(list.size()), 1);
    QCOMPARE(list.front().shareUser, std::string("bob@cloud"));
    // The share is already gone, so ending it a second time reports that and does not pass as a
    // success.
    QCOMPARE(Svc()->MyCloudUnShareDevice(first), int(SVC_ERR_NOT_FOUND));
}

// Makes one change of each kind, an added device, an alias and a share, then checks that a restart
// keeps all three and that ResetSite undoes them.
void TstSimCloud::keptAcrossRestartAndReset()
{
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
    CDeviceBean dev = CloudAdd("Porch", "RC-PORCH");
    QCOMPARE(Svc()->DevAddElement(dev, -1), 0);
    QCOMPARE(Svc()->MyCloudRenameDevice(9, "Back Office", 0), 0);
    QCOMPARE(Svc()->MyCloudShareDevice(9, Share("Playback", kNow + 600)), 0);
    QCOMPARE(Restart(), 0);
    // The site login and then the cloud login are made again after the restart, before the data is
    // read.
    QCOMPARE(m_site->Login(), 0);
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
    QVERIFY(CloudIds(DEV_CLOUD_MINE_MANAGED).contains(dev.lId));
    QCOMPARE(Svc()->MyCloudGetAlias(9), std::string("Back Office"));
    std::list<CShareDevInfo> list;
    QCOMPARE(Svc()->MyCloudGetShareList(list), 0);
    // The demo's two shares and the one made above.
    QCOMPARE(int(list.size()), 3);

    QVERIFY(SimControl::ResetSite());
    QCOMPARE(m_site->Login(), 0);
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
    QCOMPARE(CloudIds(DEV_CLOUD_MINE_ALL), (QList<long long>{7, 9, 30, 31, 32, 33}));
    // The reset restores the demo's alias; it does not merely clear the new one.
    QCOMPARE(Svc()->MyCloudGetAlias(9), std::string("Office Recorder"));
    QCOMPARE(Svc()->MyCloudGetShareList(list), 0);
    QCOMPARE(int(list.size()), 2);
    QVERIFY(!SiteIds().contains(dev.lId));
}

void TstSimCloud::logoutRefreshAndWebPages()
{
    // With no one logged in, both logout and refresh report not found.
    QCOMPARE(Svc()->MyCloudLogout(), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(Svc()->MyCloudRefresh(), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
    EventSink sink;
    QCOMPARE(Svc()->AttachServiceEvent(&sink, SvcEvent::Devices::kGroup), 0);
    QCOMPARE(Svc()->MyCloudRefresh(), 0);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // A refresh concerns no single device, so its event has 0 where an added or changed device
    // would have its id.
    QVERIFY(sink.Seen(34, 0));
    QCOMPARE(Svc()->MyCloudLogout(), 0);
    std::string user;
    QVERIFY(Svc()->MyCloudGetLoginUser(user) != 0);
    QVERIFY(CloudIds(DEV_CLOUD_MINE_ALL).isEmpty());
    Svc()->DetachServiceEvent(&sink, SvcEvent::Devices::kGroup);

    // The call record is emptied first, so the count below covers only the calls made here. The
    // refused one is recorded as well, which makes three.
    SimControl::ClearCalls();
    QCOMPARE(Svc()->MyCloudGotoWebUrl(0), 0);
    QCOMPARE(Svc()->MyCloudGotoWebUrl(1), 0);
    QCOMPARE(Svc()->MyCloudGotoWebUrl(7), int(SVC_ERR_INVALID_PARAM));
    const auto calls = SimControl::CallsOf("MyCloudGotoWebUrl");
    QCOMPARE(int(calls.size()), 3);
    // The recorded text is the page number, a comma and the address opened for it.
    QVERIFY(QString::fromStdString(calls.front().args).startsWith("0,https://"));
    QVERIFY(QString::fromStdString(calls.front().args) != QString::fromStdString((++calls.begin())->args));
}

void TstSimCloud::manageState()
{
    // Device 31 exists, but without a cloud login there is no account to change it in, so it is
    // not found.
    std::list<DEV_ID> ids{31};
    QCOMPARE(Svc()->DevUpdateManageState(ids, 1), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
    EventSink sink;
    QCOMPARE(Svc()->AttachServiceEvent(&sink, SvcEvent::Devices::kGroup), 0);
    // Duplicates count once; the site's lists follow.
    ids = {31, 31, 35};
    // One call may mix own and shared devices: 31 joins the own managed list and 35 the shared
    // one.
    QCOMPARE(Svc()->DevUpdateManageState(ids, 1), 0);
    QCOMPARE(CloudIds(DEV_CLOUD_MINE_MANAGED), (QList<long long>{7, 9, 31}));
    QCOMPARE(CloudIds(DEV_CLOUD_SHARE_MANAGED), (QList<long long>{34, 35}));
    QVERIFY(SiteIds().contains(31) && SiteIds().contains(35));
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QVERIFY(sink.Seen(34, 31));
    ids = {7};
    // State 0 ends the local management, and the device leaves the site's list with it.
    QCOMPARE(Svc()->DevUpdateManageState(ids, 0), 0);
    QVERIFY(!SiteIds().contains(7));
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    {
        // Seen does not compare w2, which is 1 in the event for a device taken out of management,
        // so the events are searched directly, under the sink's own lock.
        std::lock_guard<std::mutex> lock(sink.mutex);
        QVERIFY(std::any_of(sink.events.begin(), sink.events.end(),
            [](const auto& e) { return e[0] == 34 && e[1] == 7 && e[2] == 1; }));
    }
    ids = {99};
    QCOMPARE(Svc()->DevUpdateManageState(ids, 1), int(SVC_ERR_NOT_FOUND));

    // Limit: 4 managed now (9, 31, 34, 35); at the limit allowed, one over refused.
    SimControl::SetCloudManageLimit(6);
    ids = {30, 32, 33};
    // 4 managed and 3 more would make 7, one over the limit of 6. The call is refused as a whole:
    // none of the three is added, not even the two that would fit.
    QCOMPARE(Svc()->DevUpdateManageState(ids, 1), 19);
    QCOMPARE(CloudIds(DEV_CLOUD_MINE_MANAGED), (QList<long long>{9, 31}));
    // The repeated 32 counts once, so 4 and 2 make exactly 6, which is allowed.
    ids = {30, 32, 32};
    QCOMPARE(Svc()->DevUpdateManageState(ids, 1), 0);
    // The managed list follows the account's order, not the order of the calls: 30 comes before 31
    // though it joined later.
    QCOMPARE(CloudIds(DEV_CLOUD_MINE_MANAGED), (QList<long long>{9, 30, 31, 32}));
    Svc()->DetachServiceEvent(&sink, SvcEvent::Devices::kGroup);
}

void TstSimCloud::unshareSharedDevice()
{
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
    EventSink sink;
    QCOMPARE(Svc()->AttachServiceEvent(&sink, SvcEvent::Devices::kGroup), 0);
    // The DEV_ID form picks the overload that gives up a device shared with this account; the one
    // taking a CShareDevInfo ends a share the account gave.
    QCOMPARE(Svc()->MyCloudUnShareDevice(DEV_ID(7)), int(SVC_ERR_NOT_FOUND)); // own, not shared
    QCOMPARE(Svc()->MyCloudUnShareDevice(DEV_ID(34)), 0);
    QCOMPARE(CloudIds(DEV_CLOUD_SHARE_ALL), (QList<long long>{35, 36}));
    // Device 34 was managed, so giving it up removes it from the site's list too.
    QVERIFY(!SiteIds().contains(34));
    QCOMPARE(Svc()->MyCloudUnShareDevice(DEV_ID(34)), int(SVC_ERR_NOT_FOUND));
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // The two numbers only happen to be equal: the first is the event type, the second the device.
    QVERIFY(sink.Seen(34, 34));
    Svc()->DetachServiceEvent(&sink, SvcEvent::Devices::kGroup);
}

// Runs without a cloud login: the ordinary device calls reach a cloud device through its id alone.
void TstSimCloud::deviceOperationsServeCloudDevices()
{
    // Device 31 is online with a cloud address only; 33's status is 0 too.
    SimControl::ClearCalls();
    QCOMPARE(Svc()->DevGotoRemoteConfig(7, 0), 0);
    const auto calls = SimControl::CallsOf("DevGotoRemoteConfig");
    // The recorded text ends with the page's address, which is built from the device's cloud
    // address, 10.8.0.7.
    QCOMPARE(QString::fromStdString(calls.front().args), QStringLiteral("7,0,http://10.8.0.7"));
    CChannelBean channel;
    QCOMPARE(Svc()->GetChnInfo(7, channel), 0);
    // This bit has to be set in both values or clear in both; the test does not fix which.
    QCOMPARE(channel.uCapability & 0x10000u, channel.uRights & 0x10000u);
    QCOMPARE(Svc()->DevSyncTime(7), 0);
    std::list<long long> reboot{7};
    QCOMPARE(Svc()->DevRebootSystem(reboot), 0);
    std::list<long long> del{33};
    // Device 33 is not managed and so not in the site's list, yet it can be deleted by id. After
    // that even the lookup by id fails.
    QCOMPARE(Svc()->DevDelElements(del), 0);
    CDeviceBean gone;
    QVERIFY(Svc()->DevGetElement(33, gone) != 0);
}

// No widgets are used here, so the tests run without a display.
HALVERN_TEST_GUILESS_MAIN(TstSimCloud)
#include "tst_sim_cloud.moc"
} // namespace tst_sim_cloud
