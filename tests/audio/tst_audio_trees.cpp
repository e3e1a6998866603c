// The audio channel trees over a small site of the stand-in: which devices and channels
// they list and how, double-clicks with their log lines, the talk mark, the broadcast
// tree's own tick signal, a failing channel list, and drops on the device picture.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "../trees/panel_fixture.h"
#include "audio_fixture.h"
#include "broadcast_panel.h"
#include "intercom_device.h"
#include "intercom_panel.h"
#include "test_main.h"
#include "txt_err_code.h"
#include "video_types.h"

namespace tst_audio_trees {

using namespace PanelFixture;
using AudioFixture::Calls;

namespace {

// Audio channels on devices of every class: only classes 0, 4 and 5 may show. "Enc0"
// has recorder audio for talk and broadcast, one channel offline; "Four" talk only;
// "Five" camera audio.
const char* const kSite = R"({"orgs": [{"id": 100, "name": "Site"}],
    "devices": [
        {"id": 1, "org": 100, "name": "Enc0", "category": 0, "type": 1,
         "channels": [{"kind": 0, "count": 1}, {"kind": 4, "count": 2, "cap": 48, "statuses": [0, 2005]}]},
        {"id": 2, "org": 100, "name": "Dec1", "category": 1, "type": 1, "channels": [{"kind": 4, "count": 1, "cap": 48}]},
        {"id": 3, "org": 100, "name": "Host3", "category": 3, "type": 1, "channels": [{"kind": 4, "count": 1, "cap": 48}]},
        {"id": 4, "org": 100, "name": "Four", "category": 4, "type": 1, "channels": [{"kind": 4, "count": 1, "cap": 16}]},
        {"id": 5, "org": 100, "name": "Five", "category": 5, "type": 2,
         "channels": [{"kind": 4, "count": 1, "cap": 48, "audioSrc": 1}]}]})";

// Channel numbers run on across the kinds of a device: the one video channel of "Enc0" takes
// number 1, so its two audio channels are 2 and 3, and the second status, 2005, belongs to 3.
const CHN_ID kEncAudio = MakeChnId(1, 2);
const CHN_ID kEncOffline = MakeChnId(1, 3);
const CHN_ID kFiveAudio = MakeChnId(5, 1);
const char* const kTalkMark = ":/pic/status/intercom_sign.png";

// Makes the double-click handler public, so that a test can call it with any index, even an
// invalid one.
class OpenIntercomPanel : public IntercomPanel
{
public:
    // This body runs before the IntercomPanel part is destroyed, so rebuilding is stopped while
    // the panel is still whole.
    ~OpenIntercomPanel() override { StopRebuilds(); }
    using IntercomPanel::onTreeItemDoubleClicked;
};

// Devices whose first audio channel the tree shows (a camera with one channel shows
// the channel without its device node).
QList<qlonglong> ShownDevices(QWidget* panel)
{
    QList<qlonglong> ids;
    for (int dev = 1; dev <= 5; ++dev) {
        // Audio starts at number 2 on device 1, behind its video channel, and at 1 on the others.
        const qlonglong chn = MakeChnId(dev, dev == 1 ? 2 : 1);
        if (IndexOf(panel, chn, TREE_NODE_CHN_AUDIO_NVR).isValid()
            || IndexOf(panel, chn, TREE_NODE_CHN_AUDIO_CAM).isValid())
            ids << dev;
    }
    return ids;
}

} // namespace

class TstAudioTrees : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RegisterVideoTypes(); }
    void init();
    void cleanup();
    void listsAudioOfEncoders_data();
    void listsAudioOfEncoders();
    void doubleClick_data();
    void doubleClick();
    void talkMarkFollowsTalk();
    void broadcastTicks();
    void failingListGoesOn();
    void devicePictureDrops_data();
    void devicePictureDrops();

private:
    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstAudioTrees::init()
{
    m_site.reset(new TestSite);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_site->IsValid());
    QVERIFY(LoadSite(*m_dir, kSite));
    // Calls made while the site was loaded must not count in a test.
    SimControl::ClearCalls();
}

void TstAudioTrees::cleanup()
{
    // A failed check leaves its test function at once, so forced results are cleared here, where
    // it happens in any case.
    SimControl::ClearForced();
    m_dir.reset();
    m_site.reset();
}

void TstAudioTrees::listsAudioOfEncoders_data()
{
    QTest::addColumn<bool>("broadcast");
    QTest::addColumn<QList<qlonglong>>("devices");
    QTest::addColumn<QString>("listArgs");
    // The last number is the capability mask. 131088 contains 16 and 32 does not, so "Four" with
    // cap 16 is listed here and missing in the next row; the cap 48 of the others is 32 + 16 and
    // fits both.
    QTest::newRow("two-way audio tree") << false << QList<qlonglong>{1, 4, 5} << QString("1,4,131088");
    QTest::newRow("broadcast tree") << true << QList<qlonglong>{1, 5} << QString("1,4,32");
}

void TstAudioTrees::listsAudioOfEncoders()
{
    QFETCH(bool, broadcast);
    QFETCH(QList<qlonglong>, devices);
    QFETCH(QString, listArgs);
    // Both branches need a cast to QWidget*, because the conditional operator wants one common
    // type. Deleting through it is fine, as QObject's destructor is virtual.
    std::unique_ptr<QWidget> panel(
        broadcast ? static_cast<QWidget*>(new BroadcastPanel) : static_cast<QWidget*>(new IntercomPanel));
    QCOMPARE(ShownDevices(panel.get()), devices);
    SimControl::ClearCalls();
    static_cast<DevicePanel*>(panel.get())->ReloadTree();
    // Audio channels (kind 4) with the tree's mask, for every device listed.
    bool asked = false;
    for (const SimControl::Call& call : SimControl::CallsOf("DevGetChannelList")) {
        const QString args = QString::fromStdString(call.args);
        // The full text, beginning with device 1, must occur at least once.
        asked |= args == listArgs;
        // mid(1) cuts off the device id: "1,4,32" becomes ",4,32", which calls for any other
        // device must end with too. Calls for other kinds are passed over.
        if (args.contains(",4,"))
            QVERIFY2(args.endsWith(listArgs.mid(1)), call.args.c_str());
    }
    QVERIFY(asked);
    QCOMPARE(Node(panel.get(), kEncAudio, TREE_NODE_CHN_AUDIO_NVR)->bean.nodeType, int(TREE_NODE_CHN_AUDIO_NVR));
    QVERIFY(IndexOf(panel.get(), kFiveAudio, TREE_NODE_CHN_AUDIO_CAM).isValid());
}

void TstAudioTrees::doubleClick_data()
{
    QTest::addColumn<int>("target"); // 0 online audio, 1 offline audio, 2 device, 3 invalid index
    QTest::addColumn<int>("starts");
    QTest::addColumn<QString>("log");
    QTest::newRow("online audio channel") << 0 << 1 << QString();
    // The placeholder takes the channel's name, which is known only once the site is loaded.
    QTest::newRow("offline audio channel") << 1 << 0 << "L2 Node [%1] status is offline ";
    QTest::newRow("device node") << 2 << 0 << QString();
    QTest::newRow("invalid index") << 3 << 0 << "L3 Invalid index";
}

void TstAudioTrees::doubleClick()
{
    QFETCH(int, target);
    QFETCH(int, starts);
    QFETCH(QString, log);
    OpenIntercomPanel panel;
    QSignalSpy played(&panel, &IntercomPanel::play_audio);
    QModelIndex index;
    if (target == 0)
        index = IndexOf(&panel, kEncAudio, TREE_NODE_CHN_AUDIO_NVR);
    else if (target == 1)
        index = IndexOf(&panel, kEncOffline, TREE_NODE_CHN_AUDIO_NVR);
    else if (target == 2)
        index = IndexOf(&panel, 1, TREE_NODE_DEVICE);
    // For target 3 the index keeps its default value and is invalid. For the others this makes
    // sure that the node was found, so that the handler is not tested with a wrong index.
    QCOMPARE(index.isValid(), target != 3);
    // Clears what building the panel may have logged; the lines compared below then come from the
    // double-click alone.
    SimControl::ClearLog();
    panel.onTreeItemDoubleClicked(index);
    QCOMPARE(played.count(), starts);
    if (starts)
        QCOMPARE(played.at(0).at(0).value<CHN_ID>(), kEncAudio);
    const QStringList lines = SimControl::LogLines();
    if (log.isEmpty())
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join('|')));
    else
        QCOMPARE(lines, QStringList{log.arg(QString::fromStdString(AudioFixture::ChnName(kEncOffline)))});
}

void TstAudioTrees::talkMarkFollowsTalk()
{
    IntercomPanel panel;
    panel.show();
    QVERIFY(Node(&panel, kEncAudio, TREE_NODE_CHN_AUDIO_NVR)->marks.isEmpty());
    QCOMPARE(AudioFixture::Svc()->AvStartIntercom(kEncAudio), 0);
    // The voice state arrives from another thread, so the mark appears some time after the call
    // returned 0.
    QTRY_VERIFY_WITH_TIMEOUT(
        Node(&panel, kEncAudio, TREE_NODE_CHN_AUDIO_NVR)->marks.contains(kTalkMark), kServiceWaitMs);
    // The mark belongs to the talking channel only. Its appearance above shows that the state has
    // arrived, so this needs no wait.
    QVERIFY(!Node(&panel, kFiveAudio, TREE_NODE_CHN_AUDIO_CAM)->marks.contains(kTalkMark));
    QCOMPARE(AudioFixture::Svc()->AvStopIntercom(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(
        !Node(&panel, kEncAudio, TREE_NODE_CHN_AUDIO_NVR)->marks.contains(kTalkMark), kServiceWaitMs);
}

void TstAudioTrees::broadcastTicks()
{
    BroadcastPanel panel;
    QSignalSpy own(&panel, &BroadcastPanel::sel_changed);
    const QModelIndex index = IndexOf(&panel, kEncAudio, TREE_NODE_CHN_AUDIO_NVR);
    // Ticking through the model counts as a user's tick: one signal for ticking, one for
    // unticking.
    QVERIFY(Model(&panel)->setData(index, Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(own.count(), 1);
    QVERIFY(Model(&panel)->setData(index, Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(own.count(), 2);
    QList<qlonglong> ids{kEncAudio, kFiveAudio};
    // Ticks set by the program stay silent, so the count remains 2, although both channels are
    // ticked afterwards.
    panel.SetCheckItems(ids, TREE_NODE_CHN_AUDIO_NVR | TREE_NODE_CHN_AUDIO_CAM, true);
    QCOMPARE(own.count(), 2);
    QList<CHN_ID> ticked;
    QVERIFY(panel.GetSelectChannels(ticked, false));
    QCOMPARE(ticked.size(), 2);
}

void TstAudioTrees::failingListGoesOn()
{
    Notices notices;
    IntercomPanel panel;
    // One failure is forced, and the reload spends it on device 1, the first in the site.
    SimControl::ForceResult("DevGetChannelList", SVC_ERR_FAILED, 1);
    panel.ReloadTree();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(SVC_ERR_FAILED)});
    // Device 1 lost its channels, but the devices after it were still asked and listed.
    QCOMPARE(ShownDevices(&panel), (QList<qlonglong>{4, 5}));
}

void TstAudioTrees::devicePictureDrops_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<bool>("accepted");
    // Both values have to fit: 1002 with node type 1024 or 2048 is taken, while 1002 with 8, or
    // 1001 with 1024, is not.
    QTest::newRow("recorder audio node") << 1002 << 1024 << true;
    QTest::newRow("camera audio node") << 1002 << 2048 << true;
    QTest::newRow("video channel node") << 1002 << 8 << false;
    QTest::newRow("a pane") << 1001 << 1024 << false;
    QTest::newRow("checked channels") << 1004 << 2048 << false;
}

void TstAudioTrees::devicePictureDrops()
{
    QFETCH(int, type);
    QFETCH(int, nodeType);
    QFETCH(bool, accepted);
    IntercomDevice picture;
    QSignalSpy played(&picture, &IntercomDevice::play_audio);
    // An id beyond 32 bits: the channel number lives in the upper half.
    const qlonglong id = MakeChnId(7, 3);
    QMimeData data;
    data.setProperty("type", type);
    data.setProperty("lNodeType", nodeType);
    // Stored as a 64-bit value; reading it as int would lose the channel number.
    data.setProperty("id", id);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&picture, &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    // Sent directly, so the drop arrives even when the enter event was refused. The drop handler
    // has to check the data itself, or the refused rows would start playing.
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&picture, &drop);
    QCOMPARE(played.count(), accepted ? 1 : 0);
    if (accepted)
        QCOMPARE(played.at(0).at(0).value<CHN_ID>(), CHN_ID(id));
}

HALVERN_TEST_MAIN(TstAudioTrees)
#include "tst_audio_trees.moc"
} // namespace tst_audio_trees
