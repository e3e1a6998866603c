// Building the device tree: counts, device nodes by channel thresholds, hooks, icons,
// cloud marks and failures, over small sites loaded into the stand-in.
#include <QtTest>

#include "hook_panel.h"
#include "panel_fixture.h"
#include "test_main.h"

namespace tst_device_panel_build {

using namespace PanelFixture;

// Most tests here write a small site as JSON, load it with LoadSite, build a panel over it and
// compare the text Dump gives with the expected rows. The private slots ending in _data fill the
// rows for the slot of the same name, and QtTest runs init and cleanup around each of those rows,
// so no row sees the site, the forced results or the panel of another.
class TstDevicePanelBuild : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buildsTree_data();
    void buildsTree();
    void filterDeviceRunsFirst();
    void deviceIcon_data();
    void deviceIcon();
    void cloudMark_data();
    void cloudMark();
    void failingTopListLeavesTreeEmpty();
    void failingChannelKindIsReportedAlone();
    void offlineDeviceDrawsItsChannelsOffline_data();
    void offlineDeviceDrawsItsChannelsOffline();

private:
    // Both objects live for one data row: init creates them and cleanup deletes them. A test must
    // load its site before it creates a panel, since the panel builds its tree on construction.
    TestSite* m_site = nullptr;
    QTemporaryDir* m_dir = nullptr;
};

void TstDevicePanelBuild::init()
{
    m_site = new TestSite;
    m_dir = new QTemporaryDir;
    QVERIFY(m_site->IsValid());
}

void TstDevicePanelBuild::cleanup()
{
    // Results forced by a test stay set until they are cleared here. A QVERIFY that fails returns
    // from the test at once, so clearing at the end of the test body would be skipped and the next
    // row would start with a failing call.
    SimControl::ClearForced();
    delete m_dir;
    delete m_site;
}

// The hooks column is text for PanelHooks::Parse. The tree column holds one string per node,
// indented by two spaces for each level, with "(online/total)" after organisations and devices.
void TstDevicePanelBuild::buildsTree_data()
{
    QTest::addColumn<QByteArray>("site");
    QTest::addColumn<QString>("hooks");
    QTest::addColumn<QStringList>("tree");

    // Of these five states 0, 2014 and 5095 count as online, 2005 and 2009 as offline, which gives
    // 3/5 at the device and again at its organisation.
    const QByteArray fiveStates = R"({"orgs": [{"id": 100, "name": "Site"}],
        "devices": [{"id": 1, "org": 100, "name": "NVR", "type": 1,
                     "channels": [{"kind": 0, "count": 5, "statuses": [0, 2014, 5095, 2005, 2009]}]}]})";
    const QStringList fiveChannels = {"NVR-CH01", "NVR-CH02", "NVR-CH03", "NVR-CH04", "NVR-CH05"};
    // The two lists get the same channel rows in the loop, so the rows with and without counts
    // differ in the organisation and device names alone.
    QStringList counted = {"Site(3/5)", "  NVR(3/5)"};
    QStringList bare = {"Site", "  NVR"};
    for (const QString& c : fiveChannels) {
        counted << "    " + c;
        bare << "    " + c;
    }
    QTest::newRow("online rule counts") << fiveStates << "" << counted;
    QTest::newRow("bare names without counts") << fiveStates << "noCount" << bare;

    // Organisation 1 is shown as "root" whatever name is stored, here "Headquarters". The recorder
    // (type 1) keeps a node of its own although it has a single channel.
    QTest::newRow("organisation 1 is root, recorder from one channel")
        << QByteArray(R"({"orgs": [{"id": 1, "name": "Headquarters"}],
            "devices": [{"id": 1, "org": 1, "name": "NVR", "type": 1, "channels": [{"kind": 0, "count": 1}]}]})")
        << "" << QStringList{"root(1/1)", "  NVR(1/1)", "    NVR-CH01"};

    // A type 2 device with one channel gets no node, so Cam3-CH01 stands at the level of a device;
    // Cam4 has two channels and keeps its node. Cam3 still counts for the organisation: 0 of 1
    // plus 2 of 2 makes Site(2/3).
    QTest::newRow("one-channel camera sits under its organisation")
        << QByteArray(R"({"orgs": [{"id": 100, "name": "Site"}],
            "devices": [{"id": 3, "org": 100, "name": "Cam3", "type": 2,
                         "channels": [{"kind": 0, "count": 1, "statuses": [2005]}]},
                        {"id": 4, "org": 100, "name": "Cam4", "type": 2, "channels": [{"kind": 0, "count": 2}]}]})")
        << "" << QStringList{"Site(2/3)", "  Cam3-CH01", "  Cam4(2/2)", "    Cam4-CH01", "    Cam4-CH02"};

    // One site serves the next two rows, so the hook is the sole difference between them.
    const QByteArray emptyDevice = R"({"orgs": [{"id": 100, "name": "Site"}],
        "devices": [{"id": 5, "org": 100, "name": "Empty", "type": 1, "channels": []},
                    {"id": 6, "org": 100, "name": "Cam", "type": 2, "channels": [{"kind": 0, "count": 2}]}]})";
    QTest::newRow("device without channels gets no node")
        << emptyDevice << "" << QStringList{"Site(2/2)", "  Cam(2/2)", "    Cam-CH01", "    Cam-CH02"};
    // The hook names the device by its id. The kept node shows 0/0 and adds nothing to the
    // organisation, which stays at 2/2.
    QTest::newRow("keepEmpty keeps the empty device")
        << emptyDevice << "keepEmpty=5"
        << QStringList{"Site(2/2)", "  Empty(0/0)", "  Cam(2/2)", "    Cam-CH01", "    Cam-CH02"};

    // Video 1-2, hidden kind 5 as 3, signal source kind 8 as 4.
    QTest::newRow("kinds without node and dropped channels are not counted")
        << QByteArray(R"({"orgs": [{"id": 100, "name": "Site"}],
            "devices": [{"id": 1, "org": 100, "name": "NVR", "type": 1,
                         "channels": [{"kind": 0, "count": 2}, {"kind": 5, "count": 1}, {"kind": 8, "count": 1}]}]})")
        << QString("dropChannel=%1").arg(MakeChnId(1, 2)) << QStringList{"Site(1/1)", "  NVR(1/1)", "    NVR-CH01"};

    // Two ways for an organisation to end up empty: 100 loses its one device to the hook, 101
    // never had any. Both disappear, while 102 stays because of a channel placed directly under
    // it.
    QTest::newRow("organisations left without nodes get none")
        << QByteArray(R"({"orgs": [{"id": 100, "name": "Gone"}, {"id": 101, "name": "Nothing"},
                                   {"id": 102, "name": "Kept"}],
            "devices": [{"id": 7, "org": 100, "name": "Dropped", "type": 1, "channels": [{"kind": 0, "count": 2}]},
                        {"id": 8, "org": 102, "name": "Cam", "type": 2, "channels": [{"kind": 0, "count": 1}]}]})")
        << "dropDevice=7" << QStringList{"Kept(1/1)", "  Cam-CH01"};

    // Counts add up through the levels: Host has four channels with one at 2005, so 3/4, Hall
    // repeats that, and Site adds the 2/2 of Cam for 5/6. The CHnn numbers in the names start
    // again for each channel kind, so all four Host rows read CH01. Sub-organisations are listed
    // before the devices of their parent.
    QTest::newRow("sub-organisations add their counts, channel kinds get their nodes")
        << QByteArray(R"({"orgs": [{"id": 100, "name": "Site"}, {"id": 101, "parent": 100, "name": "Hall"}],
            "devices": [{"id": 1, "org": 101, "name": "Host", "type": 64,
                         "channels": [{"kind": 2, "count": 1}, {"kind": 6, "count": 1, "statuses": [2005]},
                                      {"kind": 7, "count": 1}, {"kind": 9, "count": 1}]},
                        {"id": 2, "org": 100, "name": "Cam", "type": 2,
                         "channels": [{"kind": 0, "count": 1}, {"kind": 4, "count": 1, "audioSrc": 1}]}]})")
        << ""
        << QStringList{"Site(5/6)", "  Hall(3/4)", "    Host(3/4)", "      Host-CH01", "      Host-CH01",
                       "      Host-CH01", "      Host-CH01", "  Cam(2/2)", "    Cam-CH01", "    Cam-CH01"};
}

void TstDevicePanelBuild::buildsTree()
{
    QFETCH(QByteArray, site);
    QFETCH(QString, hooks);
    QFETCH(QStringList, tree);
    // The site has to be in place before the panel exists, and the hooks go in through the
    // constructor so that the InitTree call below builds with them.
    QVERIFY(LoadSite(*m_dir, site));
    HookPanel panel(PanelHooks::Parse(hooks));
    panel.InitTree(false, false, false, false);
    QCOMPARE(Dump(&panel), tree);
}

// A dropped device costs no channel query; a kept one is filtered before its channels are read.
void TstDevicePanelBuild::filterDeviceRunsFirst()
{
    // Both recorders have one channel, so a query made for device 1 in spite of the hook would
    // show up as an additional entry in the call list.
    QVERIFY(LoadSite(*m_dir, R"({"orgs": [{"id": 100, "name": "Site"}],
        "devices": [{"id": 1, "org": 100, "name": "A", "type": 1, "channels": [{"kind": 0, "count": 1}]},
                    {"id": 2, "org": 100, "name": "B", "type": 1, "channels": [{"kind": 0, "count": 1}]}]})"));
    HookPanel panel(PanelHooks::Parse("dropDevice=1"));
    // Drops whatever was logged during construction; the comparison is then about the one build
    // InitTree makes.
    panel.m_hooks.calls.clear();
    panel.InitTree(false, false, false, false);
    QCOMPARE(panel.m_hooks.calls, QStringList({"FilterDevice 1", "FilterDevice 2", "GetDevChannels 2"}));
}

// The rows cover how type, state and notify flag combine. Offline wins over notify for the
// recorder (2005 with notify 1 gives the offline icon), and status 5095 is still online, so there
// the notify icon appears. Decoder type 8 keeps its plain icon even with the flag set.
void TstDevicePanelBuild::deviceIcon_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("notify");
    QTest::addColumn<QString>("icon");

    QTest::newRow("recorder") << 1 << 0 << 0 << ":/pic/tree_node/dev_nvr.png";
    QTest::newRow("recorder notify") << 1 << 5095 << 1 << ":/pichalvern/tree_node/refresh_dev_notify.png";
    QTest::newRow("recorder offline notify") << 1 << 2005 << 1 << ":/pic/tree_node/dev_nvr_offline.png";
    QTest::newRow("camera") << 2 << 2014 << 0 << ":/pic/tree_node/dev_ipc.png";
    QTest::newRow("camera 1024 offline") << 1024 << 2009 << 0 << ":/pic/tree_node/dev_ipc_offline.png";
    QTest::newRow("decoder 8") << 8 << 0 << 1 << ":/pic/tree_node/dev_dc.png";
    QTest::newRow("encoder") << 16 << 0 << 0 << ":/pic/tree_node/dev_ec.png";
    QTest::newRow("server offline") << 32 << 2005 << 0 << ":/pic/tree_node/dev_vms_offline.png";
    QTest::newRow("door access") << 8192 << 0 << 0 << ":/pic/tree_node/dev_da.png";
    QTest::newRow("decoding card") << 512 << 0 << 0 << ":/pic/tree_node/dev_KVJ.png";
    QTest::newRow("cloud camera") << 36868 << 0 << 0 << ":/pic/tree_node/cloud_dev.png";
    QTest::newRow("cloud recorder notify") << 36869 << 0 << 1 << ":/pichalvern/tree_node/cloud_dev_update.png";
    QTest::newRow("cloud camera offline") << 36868 << 2005 << 1 << ":/pichalvern/tree_node/cloud_dev_off.png";
    QTest::newRow("other type") << 36866 << 0 << 0 << ":/pic/tree_node/dev_unknown.png";
    QTest::newRow("other type offline") << 36866 << 2005 << 0 << ":/pic/tree_node/dev_unknown_offline.png";
}

// Reads the icon from the device node of a freshly constructed panel, and checks that the path
// also loads as an image.
void TstDevicePanelBuild::deviceIcon()
{
    QFETCH(int, type);
    QFETCH(int, status);
    QFETCH(int, notify);
    QFETCH(QString, icon);
    // The device gets two channels because the camera types are tested too: a type 2 device with a
    // single channel has no node, and the look-up of the device node below would find nothing.
    QVERIFY(LoadSite(*m_dir, QString(R"({"orgs": [{"id": 100, "name": "Site"}],
        "devices": [{"id": 1, "org": 100, "name": "Dev", "type": %1, "status": %2, "notify": %3,
                     "channels": [{"kind": 0, "count": 2}]}]})")
                                 .arg(type)
                                 .arg(status)
                                 .arg(notify)
                                 .toUtf8()));
    DevicePanel panel;
    TreeItem* device = Node(&panel, 1, TREE_NODE_DEVICE);
    QVERIFY(device);
    QCOMPARE(device->icon, icon);
    // Comparing paths would not notice an icon missing from the resources; loading it does.
    QVERIFY2(!QPixmap(icon).isNull(), qPrintable(icon));
    // The node keeps the exact state, such as 5095 or 2014, and not just an online or offline
    // flag.
    QCOMPARE(device->bean.status, status);
}

// Types 36870 and 36871 mark their channels; 36869 does not, although deviceIcon shows it with a
// cloud icon of its own.
void TstDevicePanelBuild::cloudMark_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("failLookup");
    QTest::addColumn<bool>("marked");

    QTest::newRow("36870") << 36870 << false << true;
    QTest::newRow("36871") << 36871 << false << true;
    QTest::newRow("36869 has none") << 36869 << false << false;
    // A build reads the device it is building, never the library's record per channel.
    QTest::newRow("no look-up while building") << 36870 << true << true;
}

void TstDevicePanelBuild::cloudMark()
{
    QFETCH(int, type);
    QFETCH(bool, failLookup);
    QFETCH(bool, marked);
    QVERIFY(LoadSite(*m_dir, QString(R"({"orgs": [{"id": 100, "name": "Site"}],
        "devices": [{"id": 9, "org": 100, "name": "Cloud", "type": %1, "channels": [{"kind": 0, "count": 2}]}]})")
                                 .arg(type)
                                 .toUtf8()));
    // No call count is given here, unlike in the failure tests below where a 1 limits the forced
    // result to one call. It stays in force for the whole row, so a build that did look the device
    // up would fail to get its mark.
    if (failLookup)
        SimControl::ForceResult("DevGetElement", 8);
    // Must come before the panel is constructed, as that is when the build runs whose calls are
    // counted at the end.
    SimControl::ClearCalls();
    DevicePanel panel;
    for (int number : {1, 2}) {
        TreeItem* channel = Node(&panel, MakeChnId(9, number), TREE_NODE_CHN_VIDEO);
        QVERIFY(channel);
        // The cloud sign is an extra entry in marks, drawn beside the channel's own icon, which
        // stays the ordinary video one in marked and unmarked rows alike.
        QCOMPARE(channel->marks.contains(":/pic/status/cloud_sign.png"), marked);
        QCOMPARE(channel->icon, QString(":/pic/tree_node/chn_video.png"));
    }
    // Checked in the rows without a forced failure as well, where a look-up would succeed and
    // leave no other trace.
    QCOMPARE(int(SimControl::CallsOf("DevGetElement").size()), 0);
    QVERIFY(!QPixmap(":/pic/status/cloud_sign.png").isNull());
}

// A failure of the top organisation query ends the build: no nodes, one notice of type 0 with the
// text for code 5023, and no device query after it.
void TstDevicePanelBuild::failingTopListLeavesTreeEmpty()
{
    // Created ahead of the panel, since the failure is reported by the build in the panel's
    // constructor.
    Notices notices;
    SimControl::ForceResult("OrgGetOrgList", 5023, 1);
    DevicePanel panel;
    notices.Settle();
    QCOMPARE(Dump(&panel), QStringList());
    QCOMPARE(notices.types, QList<int>({0}));
    QCOMPARE(notices.texts, QStringList({"Request timed out."}));
    QCOMPARE(int(SimControl::CallsOf("OrgGetDevList").size()), 0);
}

void TstDevicePanelBuild::failingChannelKindIsReportedAlone()
{
    // Device 1 has channels 1 and 2 as video and 3 as alarm input, because numbers run on across
    // the kinds in the order listed.
    QVERIFY(LoadSite(*m_dir, R"({"orgs": [{"id": 100, "name": "Site"}],
        "devices": [{"id": 1, "org": 100, "name": "NVR", "type": 1,
                     "channels": [{"kind": 0, "count": 2}, {"kind": 2, "count": 1}]},
                    {"id": 2, "org": 100, "name": "NVR2", "type": 1, "channels": [{"kind": 0, "count": 1}]}]})"));
    Notices notices;
    // The first device's video kind fails; its alarm input and the second device stay.
    SimControl::ForceResult("DevGetChannelList", 1, 1);
    DevicePanel panel;
    notices.Settle();
    // The NVR-CH01 shown here is the alarm input, not the first video channel, which is why the
    // next line looks the node up by its id and type. The two video channels that could not be
    // read are left out of the total as well, giving 1/1 and not 1/3.
    QCOMPARE(Dump(&panel), QStringList({"Site(2/2)", "  NVR(1/1)", "    NVR-CH01", "  NVR2(1/1)", "    NVR2-CH01"}));
    QVERIFY(Node(&panel, MakeChnId(1, 3), TREE_NODE_CHN_ALARM_IN));
    QCOMPARE(notices.types, QList<int>({0}));
    QCOMPARE(notices.texts, QStringList({"Failed."}));
}

// The site texts take the device's state as %1 and the list of channel states as %2, so one text
// serves both the rows that start offline and those that go offline later.
void TstDevicePanelBuild::offlineDeviceDrawsItsChannelsOffline_data()
{
    QTest::addColumn<QByteArray>("site");
    QTest::addColumn<qlonglong>("goesOffline"); // a device set offline while shown; 0 none
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<QList<int>>("states"); // of the channel nodes, in tree order

    const QString camera = QStringLiteral(R"({"orgs": [{"id": 100, "name": "Site"}],
        "devices": [{"id": 3, "org": 100, "name": "Cam", "type": 2, "status": %1,
                     "channels": [{"kind": 0, "count": 1, "statuses": [%2]}]}]})");
    const QString recorder = QStringLiteral(R"({"orgs": [{"id": 100, "name": "Site"}],
        "devices": [{"id": 1, "org": 100, "name": "NVR", "type": 1, "status": %1,
                     "channels": [{"kind": 0, "count": 2, "statuses": [%2]}]}]})");
    // This camera has no node of its own, so its channel is the one place where the device's state
    // can be seen. The stored 2014 would count as online; the device's 2005 replaces it.
    QTest::newRow("one-channel camera stored offline, its channel online")
        << camera.arg(2005).arg(2014).toUtf8() << 0LL << QStringList{"Site(0/1)", "  Cam-CH01"}
        << QList<int>{2005};
    QTest::newRow("one-channel camera going offline")
        << camera.arg(0).arg(2014).toUtf8() << 3LL << QStringList{"Site(0/1)", "  Cam-CH01"} << QList<int>{2005};
    // Both stored channel states, 0 and 2014, are online ones, so 0/2 can come from nothing but
    // the device's state.
    QTest::newRow("recorder stored offline")
        << recorder.arg(2005).arg("0, 2014").toUtf8() << 0LL
        << QStringList{"Site(0/2)", "  NVR(0/2)", "    NVR-CH01", "    NVR-CH02"} << QList<int>{2005, 2005};
    QTest::newRow("recorder going offline")
        << recorder.arg(0).arg("0, 2014").toUtf8() << 1LL
        << QStringList{"Site(0/2)", "  NVR(0/2)", "    NVR-CH01", "    NVR-CH02"} << QList<int>{2005, 2005};
    // The counterpart: with the device at 0 nothing is replaced, and 2014 and 2009 give one online
    // out of two.
    QTest::newRow("online device: channels keep their own states")
        << recorder.arg(0).arg("2014, 2009").toUtf8() << 0LL
        << QStringList{"Site(1/2)", "  NVR(1/2)", "    NVR-CH01", "    NVR-CH02"} << QList<int>{2014, 2009};
    // A channel that is already offline keeps its 2009; the device's 2005 takes the place of
    // online states, not of another offline one.
    QTest::newRow("offline device: an offline channel keeps its reason")
        << camera.arg(2005).arg(2009).toUtf8() << 0LL << QStringList{"Site(0/1)", "  Cam-CH01"} << QList<int>{2009};
}

// A channel of an offline device is drawn and counted offline, whatever state the store
// still holds for the channel.
void TstDevicePanelBuild::offlineDeviceDrawsItsChannelsOffline()
{
    QFETCH(QByteArray, site);
    QFETCH(qlonglong, goesOffline);
    QFETCH(QStringList, tree);
    QFETCH(QList<int>, states);
    QVERIFY(LoadSite(*m_dir, site));
    DevicePanel panel;
    panel.show();
    // Lets the rebuild asked for by the show get going before the wait for its end. The change
    // below then reaches a settled panel as an event, and is not simply picked up by that rebuild.
    RunTimersDueWithin(50);
    QTRY_VERIFY_WITH_TIMEOUT(!panel.IsRebuilding(), kServiceWaitMs);
    if (goesOffline) {
        QVERIFY(SimControl::SetDeviceStatus(goesOffline, 2005));
        QVERIFY(SimControl::FlushEvents());
        // The rows change some time after the event, so this polls; the plain comparison below
        // serves the rows without an event.
        QTRY_COMPARE_WITH_TIMEOUT(Dump(&panel), tree, kServiceWaitMs);
    }
    QCOMPARE(Dump(&panel), tree);
    QList<TreeItem*> all;
    Model(&panel)->GetAllChildren(nullptr, all);
    QList<int> shown;
    for (const TreeItem* node : qAsConst(all)) {
        // Organisation and device nodes are in the list too. Skipping them leaves the video
        // channels in tree order, as the states column lists them.
        if (node->bean.nodeType != TREE_NODE_CHN_VIDEO)
            continue;
        shown << node->bean.status;
        // Icon and state must agree under the panel's own online rule: a node at 2014 has the
        // normal icon, one at 2005 or 2009 the offline one.
        QCOMPARE(node->icon.endsWith(QLatin1String("_offline.png")), !DevicePanel::IsOnline(node->bean.status));
    }
    QCOMPARE(shown, states);
}

HALVERN_TEST_MAIN(TstDevicePanelBuild)
#include "tst_device_panel_build.moc"
} // namespace tst_device_panel_build
