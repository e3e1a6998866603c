// Context menus of the live channel tree: stream entries, camera and group renames, and
// the device-management right that renames need.
#include <QMutex>
#include <QtTest>

#include "live_fixture.h"
#include "live_video_chn_panel.h"
#include "svc_events.h"
#include "test_main.h"
#include "txt_err_code.h"

namespace tst_live_chn_menu {

using namespace PanelFixture;
using namespace LiveFixture;

namespace {

const CHN_ID kGate = MakeChnId(3, 1);
const QPoint kPos(200, 200);

// An empty string means the group could not be read, which keeps a failed lookup apart from a
// stored name.
QString GroupName(long long id)
{
    CGroupBean group;
    if (CServiceManager::GetInstance()->GroupGetElement(id, group) != 0)
        return QString();
    return QString::fromStdString(group.strName);
}

QString ChannelName(CHN_ID id)
{
    CChannelBean chn;
    CServiceManager::GetInstance()->GetChnInfo(id, chn);
    return QString::fromStdString(chn.strName);
}

// Group 0 events of the stand-in by type.
class DeviceEvents : public IObserver<CEventBean>
{
public:
    DeviceEvents() { CServiceManager::GetInstance()->AttachServiceEvent(this, SvcEvent::Devices::kGroup); }
    ~DeviceEvents() override { CServiceManager::GetInstance()->DetachServiceEvent(this, SvcEvent::Devices::kGroup); }
    void Update(CEventBean& event) override
    {
        QMutexLocker lock(&m_mutex);
        m_types << event.nType;
    }
    // The flush runs before the lock is taken, because Update needs the same mutex to deliver what
    // is being waited for. The list is never cleared, so each call returns all types since
    // construction.
    QList<int> Settled()
    {
        SimControl::FlushEvents(kServiceWaitMs);
        QMutexLocker lock(&m_mutex);
        return m_types;
    }

private:
    QMutex m_mutex;
    QList<int> m_types;
};

}  // namespace

// The panel is built after the login and deleted before the site, since it works on the site's
// service throughout its life.
class TstLiveChnMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<CHN_ID>("CHN_ID"); }
    void init();
    void cleanup();

    void channelMenuOffersItsStreams_data();
    void channelMenuOffersItsStreams();
    void noMenu_data();
    void noMenu();
    void renameCamera();
    void renameGroup_data();
    void renameGroup();
    void withoutDeviceRightNoRename();
    void cameraGroupsOfTheSite();

private:
    // Opens the menu through the panel's own right-click slot. The entries come back as QPointers,
    // which turn null if an action is deleted along with its menu.
    QList<QPointer<QAction>> Menu(qlonglong id, TREE_NODE_TYPE_E type)
    {
        return RunMenu([this, id, type]() { m_panel->onTreeItemRightClicked(QVariant(id), type, kPos); });
    }
    // Takes the last entry, which is Rename as long as the right to rename is held; without it a
    // camera's last entry is a stream. Returns null when no menu opened.
    QAction* Rename(qlonglong id, TREE_NODE_TYPE_E type)
    {
        const QList<QPointer<QAction>> actions = Menu(id, type);
        return actions.isEmpty() ? nullptr : actions.last().data();
    }

    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
    LiveVideoChnPanel* m_panel = nullptr;
};

void TstLiveChnMenu::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_notices = new Notices;
    m_panel = new LiveVideoChnPanel;
}

void TstLiveChnMenu::cleanup()
{
    // Drops forced results first, so one that a test did not use up can't fail a call in the next
    // test.
    SimControl::ClearForced();
    delete m_panel;
    m_panel = nullptr;
    delete m_notices;
    delete m_site;
}

void TstLiveChnMenu::channelMenuOffersItsStreams_data()
{
    QTest::addColumn<qlonglong>("chn");
    QTest::addColumn<QStringList>("entries");
    // The entries stand in stream order with Rename last, so an entry's position is also its
    // stream number: Main 0, Sub 1, Third 2.
    QTest::newRow("three streams") << qlonglong(MakeChnId(1, 1)) << QStringList{"Main", "Sub", "Third", "Rename"};
    QTest::newRow("one stream") << qlonglong(MakeChnId(1, 4)) << QStringList{"Main", "Rename"};
    QTest::newRow("two streams, status 2014") << qlonglong(MakeChnId(1, 14)) << QStringList{"Main", "Sub", "Rename"};
}

void TstLiveChnMenu::channelMenuOffersItsStreams()
{
    QFETCH(qlonglong, chn);
    QFETCH(QStringList, entries);
    QList<QPointer<QAction>> actions = Menu(chn, TREE_NODE_CHN_VIDEO);
    QCOMPARE(Texts(actions), entries);

    // Each stream entry plays the channel with its stream, after any other menu.
    QSignalSpy streams(m_panel, &LiveVideoChnPanel::play_stream);
    // Leaves out the last entry, Rename, which would open a dialog.
    for (int stream = 0; stream < actions.size() - 1; ++stream) {
        // Opens the menu of another channel in between. If the panel kept the channel of an
        // earlier menu, the entry triggered below would play the wrong one.
        Menu(MakeChnId(1, 2), TREE_NODE_CHN_VIDEO);
        actions = Menu(chn, TREE_NODE_CHN_VIDEO);
        actions[stream]->trigger();
    }
    // One signal for each stream entry: the three-stream row has four entries and gives three
    // signals.
    QCOMPARE(streams.count(), entries.size() - 1);
    for (int stream = 0; stream < streams.count(); ++stream) {
        QCOMPARE(streams[stream][0].value<CHN_ID>(), chn);
        QCOMPARE(streams[stream][1].toInt(), stream);
    }
}

void TstLiveChnMenu::noMenu_data()
{
    QTest::addColumn<qlonglong>("id");
    QTest::addColumn<int>("type");
    // Names an operation that is made to fail; empty means nothing is forced.
    QTest::addColumn<QString>("forced");
    QTest::newRow("offline channel") << qlonglong(MakeChnId(1, 16)) << int(TREE_NODE_CHN_VIDEO) << "";
    QTest::newRow("record read fails") << qlonglong(kGate) << int(TREE_NODE_CHN_VIDEO) << "GetChnInfo";
    // The id is read according to the type: 1 is the default group here and a recorder in the
    // device row below.
    QTest::newRow("default group") << qlonglong(1) << int(TREE_NODE_DEV_GROUP) << "";
    QTest::newRow("group 0") << qlonglong(0) << int(TREE_NODE_DEV_GROUP) << "";
    QTest::newRow("device") << qlonglong(1) << int(TREE_NODE_DEVICE) << "";
}

void TstLiveChnMenu::noMenu()
{
    QFETCH(qlonglong, id);
    QFETCH(int, type);
    QFETCH(QString, forced);
    if (!forced.isEmpty())
        SimControl::ForceResult(forced.toStdString(), 8);
    QVERIFY(Menu(id, TREE_NODE_TYPE_E(type)).isEmpty());
    // The counter-check: an ordinary group does open a menu, so the empty result above is the
    // panel's decision and not a menu that was missed.
    QVERIFY(!Menu(2, TREE_NODE_DEV_GROUP).isEmpty());
}

void TstLiveChnMenu::renameCamera()
{
    QAction* rename = Rename(kGate, TREE_NODE_CHN_VIDEO);
    QVERIFY(rename);
    QCOMPARE(rename->text(), QString("Rename"));
    DialogAnswer answer;
    // Set up before the trigger, because the dialog has already been answered when trigger
    // returns.
    AnswerNameDialog(&answer, QStringLiteral("Front Gate"));
    SimControl::ClearCalls();
    rename->trigger();
    QVERIFY(answer.seen);
    QCOMPARE(answer.title, QString("Camera Info"));
    // The dialog opens with the current name filled in, read before the rename is stored.
    QCOMPARE(answer.name, QString("IPC-Gate-CH01"));
    const auto calls = SimControl::CallsOf("GroupSetCamera");
    QCOMPARE(int(calls.size()), 1);
    // The recorded arguments are one comma-separated text; the first field is the channel id.
    QCOMPARE(QString::fromStdString(calls[0].args).section(',', 0, 0), QString::number(kGate));
    QCOMPARE(calls[0].result, 0);
    QCOMPARE(ChannelName(kGate), QString("Front Gate"));
    // Waits for notices before looking, since one that arrives late would otherwise be missed and
    // the empty list would prove nothing.
    m_notices->Settle();
    QVERIFY(m_notices->texts.isEmpty());

    // A refused rename shows why.
    rename = Rename(kGate, TREE_NODE_CHN_VIDEO);
    SimControl::ForceResult("GroupSetCamera", 2026);
    AnswerNameDialog(&answer, QStringLiteral("Back Gate"));
    rename->trigger();
    m_notices->Settle();
    QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(2026)});
    // Still the name from the first rename: the refused one changed nothing.
    QCOMPARE(ChannelName(kGate), QString("Front Gate"));
}

void TstLiveChnMenu::renameGroup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("reachesLibrary");
    QTest::addColumn<int>("refusal");  // 0: stored
    QTest::newRow("new name") << "Gate North" << true << 0;
    // The panel itself turns down the default group's name, in whatever case, without calling the
    // library. Another group's name goes to the library, which refuses it; the user sees error
    // 2033 either way.
    QTest::newRow("default group's name") << "Default Group" << false << 2033;
    QTest::newRow("in other case") << "dEFAULT gROUP" << false << 2033;
    QTest::newRow("another group's name") << "Empty" << true << 2033;
}

void TstLiveChnMenu::renameGroup()
{
    QFETCH(QString, name);
    QFETCH(bool, reachesLibrary);
    QFETCH(int, refusal);
    QAction* rename = Rename(2, TREE_NODE_DEV_GROUP);
    QVERIFY(rename);
    QCOMPARE(Texts(Menu(2, TREE_NODE_DEV_GROUP)), QStringList{"Rename"});
    DialogAnswer answer;
    AnswerNameDialog(&answer, name);
    SimControl::ClearCalls();
    rename->trigger();
    QVERIFY(answer.seen);
    QCOMPARE(answer.title, QString("Group Info"));
    QCOMPARE(answer.name, QString("Gate"));
    // Tells who refused: no call means the panel stopped the name, one call means the library
    // decided.
    QCOMPARE(int(SimControl::CallsOf("GroupModifyElement").size()), reachesLibrary ? 1 : 0);
    m_notices->Settle();
    if (refusal == 0) {
        QVERIFY(m_notices->texts.isEmpty());
        QCOMPARE(GroupName(2), name);
    } else {
        QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(refusal)});
        QCOMPARE(m_notices->types, QList<int>{0});
        QCOMPARE(GroupName(2), QString("Gate"));
    }
}

void TstLiveChnMenu::withoutDeviceRightNoRename()
{
    SimControl::Grant(28, false);
    // Only Rename disappears. The group menu has no other entry, so without the right it does not
    // open at all.
    QCOMPARE(Texts(Menu(MakeChnId(1, 1), TREE_NODE_CHN_VIDEO)), (QStringList{"Main", "Sub", "Third"}));
    QVERIFY(Menu(2, TREE_NODE_DEV_GROUP).isEmpty());

    // The library refuses the writes all the same.
    CServiceManager* svc = CServiceManager::GetInstance();
    CGroupBean group;
    // Reading works without the right; only the writes below return 2026.
    QCOMPARE(svc->GroupGetElement(2, group), 0);
    group.strName = "Elsewhere";
    QCOMPARE(svc->GroupModifyElement(group), 2026);
    CDeviceBean camera;
    QCOMPARE(svc->DevGetElement(kGate, camera), 0);
    camera.strName = "Elsewhere";
    QCOMPARE(svc->GroupSetCamera(kGate, camera), 2026);
    QCOMPARE(GroupName(2), QString("Gate"));
    QCOMPARE(ChannelName(kGate), QString("IPC-Gate-CH01"));
}

void TstLiveChnMenu::cameraGroupsOfTheSite()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CGroupBean> groups;
    QCOMPARE(svc->GroupQueryElement(groups, 0), 0);
    QStringList seen;
    for (const CGroupBean& g : groups) {
        // Each group becomes one text, id and name followed by its cameras and its channels. A
        // camera id splits into its upper and lower 32 bits, so (1 << 32) + 3 prints as 1:3; a
        // channel prints as device.number.
        QStringList cameras;
        for (const CCameraBean& c : g.lstCamera)
            cameras << QString("%1:%2").arg(c.lId >> 32).arg(c.lId & 0xFFFFFFFF);
        QStringList channels;
        for (CHN_ID c : g.lstChannel)
            channels << QString("%1.%2").arg(ChnToDevId(c)).arg(ChnNumber(c));
        seen << QString("%1 %2 [%3] [%4]")
                    .arg(g.lId)
                    .arg(QString::fromStdString(g.strName), cameras.join(','), channels.join(','));
    }
    // Membership is not exclusive: channel 3.1 is in groups 1 and 2. An empty group is listed too.
    QCOMPARE(seen, (QStringList{"1 Default Group [1:3,1:4] [3.1,4.1]", "2 Gate [2:3,2:5,2:7] [3.1,5.1,7.1]",
                                "3 Empty [] []"}));
    CGroupBean kept;
    kept.strName = "kept";
    // A failed lookup leaves the caller's bean as it was, shown by the name set beforehand.
    QCOMPARE(svc->GroupGetElement(99, kept), 8);
    QCOMPARE(kept.strName, std::string("kept"));

    // Changes reach the trees as 35 and 36; a refused one raises nothing.
    DeviceEvents events;
    CGroupBean gate;
    QCOMPARE(svc->GroupGetElement(2, gate), 0);
    QCOMPARE(int(gate.lstChannel.size()), 3);
    gate.strName = "Empty";
    // Empty is the name of group 3, so the change is refused as a duplicate.
    QCOMPARE(svc->GroupModifyElement(gate), 2033);
    QVERIFY(events.Settled().isEmpty());
    gate.strName = "Gate West";
    QCOMPARE(svc->GroupModifyElement(gate), 0);
    // A single stored rename raises both events, in this order.
    QCOMPARE(events.Settled(), (QList<int>{SvcEvent::Devices::kChanged, SvcEvent::Devices::kGroupsChanged}));
}

HALVERN_TEST_MAIN(TstLiveChnMenu)
#include "tst_live_chn_menu.moc"
} // namespace tst_live_chn_menu
