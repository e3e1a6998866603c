// Organisations, logical groups, devices and channels of the simulated site, and the
// status controls with their events.
#include <QtTest>
#include <mutex>

#include "svc_events.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_org {

namespace {

// Keeps a copy of each whole event, in order of arrival. Update() takes the lock, but
// statusChangeRaisesEvents() reads the list without it, which is why it flushes and detaches
// first.
class Recorder : public IObserver<CEventBean>
{
public:
    void Update(CEventBean& event) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(event);
    }
    std::mutex mutex;
    std::vector<CEventBean> events;
};

CServiceManager* Svc() { return CServiceManager::GetInstance(); }

}  // namespace

class TstSimOrg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void deviceOrChannelElement_data();
    void deviceOrChannelElement();
    void channelListByMask_data();
    void channelListByMask();
    void logicalGroups();
    void statusChangeRaisesEvents();
    void channelInfo_data();
    void channelInfo();

private:
    TestSite* m_site = nullptr;
};

// Creates a fresh site for each test function and data row but does not log in: channelInfo() logs
// in as the user its row names, and the other tests call the service without a login of their own.
void TstSimOrg::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
}

void TstSimOrg::cleanup()
{
    delete m_site;
}

void TstSimOrg::deviceOrChannelElement_data()
{
    QTest::addColumn<qlonglong>("id");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("status");
    QTest::addColumn<qlonglong>("parent");

    // A device has no parent, given as -1, while the channel in the next row reports type 1 and
    // its device, 1, as parent.
    QTest::newRow("device") << 4LL << 0 << "IPC-Yard" << 36868 << 2005 << -1LL;
    QTest::newRow("channel: its camera element") << qlonglong(MakeChnId(1, 14)) << 0 << "NVR-A-CH14" << 1 << 2014
                                                  << 1LL;
    // For the unknown ids just the result column counts: the test returns before it reads name,
    // type, status or parent.
    QTest::newRow("unknown device") << 77LL << 8 << "" << 0 << 0 << -1LL;
    QTest::newRow("unknown channel of a known device") << qlonglong(MakeChnId(1, 99)) << 8 << "" << 0 << 0 << -1LL;
}

void TstSimOrg::deviceOrChannelElement()
{
    QFETCH(qlonglong, id);
    QFETCH(int, result);
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(int, status);
    QFETCH(qlonglong, parent);
    CDeviceBean device;
    device.strName = "untouched";
    QCOMPARE(Svc()->DevGetElement(id, device), result);
    if (result != 0) {
        // Compares the whole bean with a new one that has the same preset name, so a refused call
        // that wrote to a field covered by the comparison is noticed, not just one that changed
        // the name.
        QCOMPARE(device, [] { CDeviceBean d; d.strName = "untouched"; return d; }());
        return;
    }
    QCOMPARE(device.lId, id);
    QCOMPARE(QString::fromStdString(device.strName), name);
    QCOMPARE(device.nType, type);
    QCOMPARE(device.statusCode, status);
    QCOMPARE(device.lParentDevId, parent);
}

void TstSimOrg::channelListByMask_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<uint>("mask");
    QTest::addColumn<QList<int>>("numbers");

    // Mask 0 filters nothing. Otherwise one shared bit is enough: 0x20010 has two bits set and
    // finds the audio channel, 0x40 shares none and finds nothing.
    QTest::newRow("all video") << 0 << 0u << QList<int>{1};
    QTest::newRow("PTZ of the camera") << 0 << 0x8u << QList<int>{1};
    QTest::newRow("audio sharing a bit") << 4 << 0x20010u << QList<int>{2};
    QTest::newRow("no bit shared") << 4 << 0x40u << QList<int>{};
    // A kind of which the device has no channels is not an error: the result is still 0, with an
    // empty list.
    QTest::newRow("devices only") << 10 << 0u << QList<int>{};
}

void TstSimOrg::channelListByMask()
{
    QFETCH(int, kind);
    QFETCH(uint, mask);
    QFETCH(QList<int>, numbers);
    // Starts with one default entry, so a call that appended to the caller's list instead of
    // replacing it would fail, in the rows that expect no channels too.
    std::list<CChannelBean> channels{CChannelBean()};
    // Device 3: one PTZ video channel and a camera-audio channel.
    const DEV_ID device = 3;
    QCOMPARE(Svc()->DevGetChannelList(device, kind, mask, channels), 0);
    QList<int> got;
    for (const CChannelBean& c : channels) {
        // Numbers run across the kinds of one device: the video channel is 1 and the audio channel
        // 2.
        got << c.nNumber;
        QCOMPARE(c.lDevId, device);
        QCOMPARE(c.nKind, kind);
    }
    QCOMPARE(got, numbers);
    // The audio channel points back to the video channel it belongs to, the same channel 1 that
    // the kind 0 rows find.
    if (kind == 4 && !channels.empty()) {
        QCOMPARE(channels.front().nAudioSrc, 1);
        QCOMPARE(channels.front().lCameraVideoChn, MakeChnId(3, 1));
    }
    // An unknown device gives 8, which sets it apart from a known device without matching
    // channels.
    QCOMPARE(Svc()->DevGetChannelList(77, kind, mask, channels), 8);
}

void TstSimOrg::logicalGroups()
{
    std::list<ORG_ID> roots;
    QCOMPARE(Svc()->OrgGetRootOrgList(roots), 0);
    // The order is compared too: organisation 1 first, then -1, the root under which the logical
    // groups are read below.
    QCOMPARE(roots, std::list<ORG_ID>({1, -1}));
    std::list<COrgBean> subs;
    QCOMPARE(Svc()->OrgGetSubOrgList(-1, subs, 3), 0);
    QCOMPARE(int(subs.size()), 2);
    // -1 is the root's own id, so it can stand for "nothing found" until the loop meets a group
    // that has one below it.
    ORG_ID nested = -1;
    for (const COrgBean& sub : subs) {
        std::list<COrgBean> below;
        QCOMPARE(Svc()->OrgGetSubOrgList(sub.lId, below, 3), 0);
        if (!below.empty())
            nested = below.front().lId;
    }
    QVERIFY(nested != -1);
    std::list<CChannelBean> channels;
    // Uses the group from the second level, so this shows that channels are found in a nested
    // group and not just directly below the root.
    QCOMPARE(Svc()->DevGetLogicChannelList(nested, 0, 0, channels), 0);
    QVERIFY(!channels.empty());
    COrgBean group;
    group.strName = "untouched";
    // An unknown group is refused with 8 and the caller's bean keeps its name.
    QCOMPARE(Svc()->OrgGetLogicOrgBean(4242, group), 8);
    QCOMPARE(group.strName, std::string("untouched"));
}

void TstSimOrg::statusChangeRaisesEvents()
{
    Recorder recorder;
    Svc()->AttachServiceEvent(&recorder, SvcEvent::Devices::kGroup);
    QVERIFY(SimControl::SetDeviceStatus(5, 2005));
    QVERIFY(SimControl::SetChannelStatus(MakeChnId(1, 2), 2009));
    // Delivers what is still queued before the recorder is detached; events arriving later would
    // be missing from the count.
    QVERIFY(SimControl::FlushEvents());
    Svc()->DetachServiceEvent(&recorder, SvcEvent::Devices::kGroup);
    // Two events for each of the two changes: kStatus with the id and the new code, then kChanged.
    // Camera 5's channel goes offline with it but adds no event of its own. The count comes first
    // because a mismatch returns here, before the indexing below could run past the end.
    QCOMPARE(int(recorder.events.size()), 4);
    QCOMPARE(recorder.events[0].nType, SvcEvent::Devices::kStatus);
    QCOMPARE(recorder.events[0].w1, 5LL);
    QCOMPARE(recorder.events[0].w2, 2005LL);
    QCOMPARE(recorder.events[1].nType, SvcEvent::Devices::kChanged);
    QCOMPARE(recorder.events[2].w1, MakeChnId(1, 2));
    QCOMPARE(recorder.events[3].nType, SvcEvent::Devices::kChanged);
    CDeviceBean device;
    // The same call serves devices and channels; a channel id gives the channel's own status, here
    // the 2009 set above.
    QCOMPARE(Svc()->DevGetElement(MakeChnId(1, 2), device), 0);
    QCOMPARE(device.statusCode, 2009);
    QCOMPARE(Svc()->DevGetElement(5, device), 0);
    QCOMPARE(device.statusCode, 2005);
    // The one-channel camera's channel (at 2014) goes offline with it.
    QCOMPARE(Svc()->DevGetElement(MakeChnId(5, 1), device), 0);
    QCOMPARE(device.statusCode, 2005);
    // Back online, the channel that went with it returns.
    QVERIFY(SimControl::SetDeviceStatus(5, 0));
    QCOMPARE(Svc()->DevGetElement(MakeChnId(5, 1), device), 0);
    QCOMPARE(device.statusCode, 0);
}

void TstSimOrg::channelInfo_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<qlonglong>("id");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("rights");
    QTest::addColumn<uint>("capabilityBits");

    // Equals 0x18003. The rights column is compared in full, whereas capabilityBits covers just
    // bits 14 and 16.
    const uint all = 0x1 | 0x2 | (1u << 15) | (1u << 16);
    QTest::newRow("channel, administrator") << "admin" << qlonglong(MakeChnId(1, 14)) << 0 << "NVR-A-CH14" << all
                                            << (1u << 16);
    // Same channel as in the row above, but bit 16 is now absent from the capability as well as
    // from the rights: the reported capability depends on who is logged in.
    QTest::newRow("channel, live only") << "op-live" << qlonglong(MakeChnId(1, 14)) << 0 << "NVR-A-CH14" << 0x1u
                                        << 0u;
    // Having no rights does not make the call fail: it returns 0 and the name, and the lack shows
    // in uRights alone.
    QTest::newRow("channel, no rights") << "op-none" << qlonglong(MakeChnId(1, 14)) << 0 << "NVR-A-CH14" << 0u << 0u;
    // A plain device id is accepted as well, and here bit 14 is expected in addition to bit 16.
    QTest::newRow("device: its channel 0") << "admin" << 4LL << 0 << "IPC-Yard" << all << ((1u << 14) | (1u << 16));
    QTest::newRow("unknown device") << "admin" << 77LL << 8 << "" << 0u << 0u;
    QTest::newRow("unknown channel") << "admin" << qlonglong(MakeChnId(1, 99)) << 8 << "" << 0u << 0u;
}

void TstSimOrg::channelInfo()
{
    QFETCH(QString, user);
    QFETCH(qlonglong, id);
    QFETCH(int, result);
    QFETCH(QString, name);
    QFETCH(uint, rights);
    QFETCH(uint, capabilityBits);
    // The administrator has a password of its own; the other users in the rows share the demo one.
    QCOMPARE(m_site->Login(user.toStdString(), user == "admin" ? kAdminPassword : kDemoPassword), 0);
    CChannelBean channel;
    // Preset values that the call must leave alone when it fails. The kind also matters on
    // success, where it shows whether the call wrote it.
    channel.nKind = CHN_TYPE_ALARM_IN;
    channel.strName = "untouched";
    QCOMPARE(Svc()->GetChnInfo(id, channel), result);
    if (result != 0) {
        QCOMPARE(channel.strName, std::string("untouched"));
        QCOMPARE(channel.nKind, int(CHN_TYPE_ALARM_IN));
        return;
    }
    QCOMPARE(channel.lId, id);
    QCOMPARE(QString::fromStdString(channel.strName), name);
    QCOMPARE(channel.uRights, rights);
    // Masks out the other capability bits, which the rows say nothing about.
    QCOMPARE(channel.uCapability & ((1u << 14) | (1u << 16)), capabilityBits);
    // A device keeps the kind the caller preset; a channel reports its own.
    QCOMPARE(channel.nKind, ChnNumber(id) == 0 ? int(CHN_TYPE_ALARM_IN) : int(CHN_TYPE_VIDEO));
}

HALVERN_TEST_MAIN(TstSimOrg)
#include "tst_sim_org.moc"
} // namespace tst_sim_org
