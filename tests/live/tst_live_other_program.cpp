// The live page's device tree and views panel while a second program on the same data
// folder changes the site: each change shows without a reload by hand, and the operator's
// current node stays.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <algorithm>
#include <set>

#include "live_fixture.h"
#include "collect_panel.h"
#include "live_video_chn_panel.h"
#include "other_program.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "video_play.h"
#include "video_playback_mgr.h"
#include "view_panel.h"

namespace tst_live_other_program {

using namespace PanelFixture;

namespace {

const DEV_ID kDomeR = 6; // a one-channel camera of "Depot"
const qint64 kFrontDoor = 6; // a custom view

CServiceManager* Svc() { return CServiceManager::GetInstance(); }

const DEV_ID kIpcHall = 5;   // another camera of "Depot"
const DEV_ID kCloudNvr = 9;  // a cloud device under local management
const DEV_ID kNvrA = 1;
const int kPlaybackRight = 1;  // remote playback, a right per channel

// One change named by a line: "camera <name>", "offline <device>", "view <name>",
// "rename-view <id> <name>", "delete-view <id>", "narrow-op-live", "widen-op-live",
// "password <user>", "playback-only <user> <channel>".
OtherProgram::Commands Commands()
{
    using Words = OtherProgram::Words;
    return {
        {"camera", 1, [](const Words& words) { return OtherProgram::AddCamera(words.Text(0)); }},
        {"offline", 1, [](const Words& words) {
             return OtherProgram::Answer(SimControl::SetDeviceStatus(words.Id(0), 2005) ? 0 : -1);
         }},
        {"view", 1, [](const Words& words) {
             CViewBean view;
             view.strName = words.Text(0);
             const int rc = Svc()->ViewAddElement(view);
             return OtherProgram::Answer(rc, view.lId);
         }},
        {"rename-view", 2, [](const Words& words) {
             CViewBean view;
             int rc = Svc()->ViewGetElement(words.Id(0), view);
             view.strName = words.Text(1);
             if (rc == 0)
                 rc = Svc()->ViewModifyElement(view);
             return OtherProgram::Answer(rc);
         }},
        {"delete-view", 1, [](const Words& words) {
             std::list<CBatchTaskResult> views{CBatchTaskResult(words.Id(0), 0)};
             return OtherProgram::Answer(Svc()->ViewDelElements(views));
         }},
        {"narrow-op-live", 0, [](const Words&) { return OtherProgram::Answer(SetOpLiveLiveView(false)); }},
        {"widen-op-live", 0, [](const Words&) { return OtherProgram::Answer(SetOpLiveLiveView(true)); }},
        {"password", 1, [](const Words& words) {
             std::list<CUserBean> users;
             Svc()->UserQueryElement(users);
             for (CUserBean& user : users) {
                 if (user.strName != words.Text(0))
                     continue;
                 CCommonUtil::Encrypt("Other#Pass1", user.strPassword);
                 return OtherProgram::Answer(Svc()->UserModifyElement(user));
             }
             return OtherProgram::Answer(-1);
         }},
        {"playback-only", 2, [](const Words& words) {
             std::list<CUserBean> users;
             Svc()->UserQueryElement(users);
             for (CUserBean& user : users) {
                 if (user.strName != words.Word(0).toStdString())
                     continue;
                 user.mapResRight[kPlaybackRight].nRight = kPlaybackRight;
                 user.mapResRight[kPlaybackRight].lstIds = {words.Id(1)};
                 return OtherProgram::Answer(Svc()->UserModifyElement(user));
             }
             return OtherProgram::Answer(-1);
         }},
    };
}

QStringList CustomViews(ViewPanel& panel)
{
    TreeModel* model = Model(&panel);
    const QModelIndex group = model->FindIndex(QVariant(qlonglong(-2)), TREE_NODE_ANY);
    QStringList names;
    for (int row = 0; row < model->rowCount(group); ++row)
        names << model->index(row, 0, group).data().toString();
    return names;
}

// The live view and playback entries of the operation log ("<code> <user> <channel>": 42
// and 45 starts, 44 and 46 stops; a playback's times left out), oldest first, read as
// another program would.
QStringList PlayEntries(const QString& store)
{
    QStringList entries;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("play_log"));
        db.setDatabaseName(store);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=10000"));
        QSqlQuery q(db);
        if (db.open() && q.exec(QStringLiteral("SELECT code, user, p1 FROM op_log WHERE code IN (42, 44, 45, 46) ORDER BY id")))
            while (q.next())
                entries << QStringList{q.value(0).toString(), q.value(1).toString(),
                    q.value(2).toString().section(QLatin1Char('/'), 0, 0)}.join(' ');
    }
    QSqlDatabase::removeDatabase(QStringLiteral("play_log"));
    return entries;
}

} // namespace

class TstLiveOtherProgram : public QObject
{
    Q_OBJECT
private slots:
    void treeFollowsTheOtherProgram();
    void viewsFollowTheOtherProgram();
    void treeFollowsRightsChangedElsewhere();
    void paneEndedElsewhereLogsItsStop_data();
    void paneEndedElsewhereLogsItsStop();
};

// A camera added and a one-channel camera taken offline in the other program: the tree
// shows both, the offline camera's channel drawn offline; the current channel stays.
void TstLiveOtherProgram::treeFollowsTheOtherProgram()
{
    TestSite site;
    QVERIFY(site.IsValid());
    LiveVideoChnPanel panel;
    panel.show();
    SettleRefresh(&panel, 50); // the show's rebuild
    const CHN_ID current = MakeChnId(1, 3);
    View(&panel)->setCurrentIndex(IndexOf(&panel, current, TREE_NODE_CHN_VIDEO));
    const CHN_ID dome = MakeChnId(kDomeR, 1);
    QVERIFY(Node(&panel, dome, TREE_NODE_CHN_VIDEO));
    QVERIFY(DevicePanel::IsOnline(Node(&panel, dome, TREE_NODE_CHN_VIDEO)->bean.status));

    OtherProgram other(site.Path());
    QVERIFY(other.Ready());
    const long long porch = other.Make("camera IPC-Porch");
    QVERIFY(porch > 0);
    QCOMPARE(other.Make("offline " + QByteArray::number(kDomeR)), 0LL);
    QTRY_VERIFY_WITH_TIMEOUT(Node(&panel, MakeChnId(porch, 1), TREE_NODE_CHN_VIDEO), kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(Node(&panel, dome, TREE_NODE_CHN_VIDEO)
            && !DevicePanel::IsOnline(Node(&panel, dome, TREE_NODE_CHN_VIDEO)->bean.status),
        kServiceWaitMs);
    QVERIFY(Node(&panel, dome, TREE_NODE_CHN_VIDEO)->icon.endsWith(QLatin1String("_offline.png")));
    QTRY_VERIFY_WITH_TIMEOUT(!panel.IsRebuilding(), kServiceWaitMs);
    QCOMPARE(panel.GetCurrentId(TREE_NODE_CHN_VIDEO), current);
}

// Views added, renamed and deleted in the other program: the panel lists them as they are,
// and the operator's current view stays current.
void TstLiveOtherProgram::viewsFollowTheOtherProgram()
{
    TestSite site;
    QVERIFY(site.IsValid());
    ViewPanel panel;
    panel.show();
    View(&panel)->setCurrentIndex(Model(&panel)->FindIndex(QVariant(qlonglong(kFrontDoor)), TREE_NODE_ANY));
    QCOMPARE(panel.GetCurrentViewId(), kFrontDoor);
    QCOMPARE(CustomViews(panel), QStringList({"Front Door", "Whole Site"}));

    OtherProgram other(site.Path());
    QVERIFY(other.Ready());
    const long long crossing = other.Make("view Crossing");
    QVERIFY(crossing > 0);
    QTRY_COMPARE_WITH_TIMEOUT(CustomViews(panel), QStringList({"Front Door", "Whole Site", "Crossing"}), kServiceWaitMs);
    QCOMPARE(other.Make("rename-view " + QByteArray::number(kFrontDoor) + " Front Gate"), 0LL);
    QTRY_COMPARE_WITH_TIMEOUT(CustomViews(panel), QStringList({"Front Gate", "Whole Site", "Crossing"}), kServiceWaitMs);
    QCOMPARE(other.Make("delete-view " + QByteArray::number(crossing)), 0LL);
    QTRY_COMPARE_WITH_TIMEOUT(CustomViews(panel), QStringList({"Front Gate", "Whole Site"}), kServiceWaitMs);
    QCOMPARE(panel.GetCurrentViewId(), kFrontDoor);
}

// The tree holds Depot, its cameras and the cloud device's exactly when seen; the
// recorder's cameras always.
bool TreeShows(DevicePanel* panel, long long depot, bool depotSeen, bool cloudSeen)
{
    bool ok = Node(panel, MakeChnId(kNvrA, 1), TREE_NODE_CHN_VIDEO) != nullptr;
    ok = ok && (Node(panel, depot, TREE_NODE_ORG) != nullptr) == depotSeen;
    for (DEV_ID device : {kDomeR, kIpcHall})
        ok = ok && (Node(panel, MakeChnId(device, 1), TREE_NODE_CHN_VIDEO) != nullptr) == depotSeen;
    return ok && (Node(panel, MakeChnId(kCloudNvr, 1), TREE_NODE_CHN_VIDEO) != nullptr) == cloudSeen;
}

// op-live's live right on Depot withdrawn and given back in the other program, as "User
// Info" saves it: the open tree follows at once, and a new login's tree is the same.
void TstLiveOtherProgram::treeFollowsRightsChangedElsewhere()
{
    TestSite site;
    QVERIFY(site.IsValid());
    long long depot = -1;
    std::list<COrgBean> orgs;
    QCOMPARE(Svc()->OrgGetOrgList(0, orgs), 0);
    for (const COrgBean& top : orgs) {
        std::list<COrgBean> below;
        Svc()->OrgGetOrgList(top.lId, below);
        for (const COrgBean& org : below)
            if (org.strName == "Depot")
                depot = org.lId;
    }
    QVERIFY(depot > 0);
    QCOMPARE(site.Login("op-live", kDemoPassword), 0);
    LiveVideoChnPanel panel;
    panel.show();
    SettleRefresh(&panel, 50);
    QTRY_VERIFY_WITH_TIMEOUT(TreeShows(&panel, depot, true, true), kServiceWaitMs);
    // "Entrances and Gates" holds cameras of the recorder and of Depot.
    CollectPanel favourites;
    favourites.InitTree(false, false, false);
    favourites.show();
    const auto favouritesShow = [&favourites](bool depotSeen) {
        return Node(&favourites, MakeChnId(kNvrA, 1), TREE_NODE_CHN_VIDEO)
            && (Node(&favourites, MakeChnId(kIpcHall, 1), TREE_NODE_CHN_VIDEO) != nullptr) == depotSeen;
    };
    QTRY_VERIFY_WITH_TIMEOUT(favouritesShow(true), kServiceWaitMs);

    OtherProgram other(site.Path());
    QVERIFY(other.Ready());
    QCOMPARE(other.Make("narrow-op-live"), 0LL);
    QTRY_VERIFY_WITH_TIMEOUT(TreeShows(&panel, depot, false, false), kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(favouritesShow(false), kServiceWaitMs);
    CChannelBean hall;
    QCOMPARE(Svc()->GetChnInfo(MakeChnId(kIpcHall, 1), hall), 0);
    QCOMPARE(hall.uRights & 0x1, 0u);

    QCOMPARE(site.Login("op-live", kDemoPassword), 0);
    LiveVideoChnPanel again;
    again.show();
    SettleRefresh(&again, 50);
    QTRY_VERIFY_WITH_TIMEOUT(!again.IsRebuilding() && TreeShows(&again, depot, false, false), kServiceWaitMs);

    QCOMPARE(other.Make("widen-op-live"), 0LL);
    QTRY_VERIFY_WITH_TIMEOUT(TreeShows(&again, depot, true, false), kServiceWaitMs);
}

void TstLiveOtherProgram::paneEndedElsewhereLogsItsStop_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<QByteArray>("change");
    const QByteArray nvr = QByteArray::number(MakeChnId(kNvrA, 1));
    QTest::newRow("live view, its right withdrawn elsewhere") << true << QByteArray("narrow-op-live");
    QTest::newRow("live view, a password set elsewhere") << true << QByteArray("password op-live");
    QTest::newRow("playback, its right withdrawn elsewhere") << false << ("playback-only op-play " + nvr);
    QTest::newRow("playback, a password set elsewhere") << false << QByteArray("password op-play");
}

// op-live watches the hall camera (Depot's), or op-play plays back its recording of
// yesterday, when the other program takes the right away or sets a new password: the
// pane's end is logged as its stop, under the user who started it.
void TstLiveOtherProgram::paneEndedElsewhereLogsItsStop()
{
    QFETCH(bool, live);
    QFETCH(QByteArray, change);
    TestSite site;
    QVERIFY(site.IsValid());
    const QString user = live ? QStringLiteral("op-live") : QStringLiteral("op-play");
    QCOMPARE(site.Login(user.toStdString(), kDemoPassword), 0);
    const CHN_ID hall = MakeChnId(kIpcHall, 1);
    CChannelBean channel;
    QCOMPARE(Svc()->GetChnInfo(hall, channel), 0);
    const QString name = QString::fromStdString(channel.strName);
    const int before = PlayEntries(SimControl::StorePath()).size();
    VideoPlay pane(live, 0, 0);
    pane.resize(320, 240);
    pane.show();
    const auto type = [&pane] {
        pane.RefreshPlayStatus();
        return pane.GetPlayState().nPlayType;
    };
    const int playing = live ? int(VIDEO_PLAY_LIVE) : int(VIDEO_PLAY_RECORD_INSTANT);
    if (live) {
        pane.PlayLive(hall, 1);
    } else {
        VideoPlaybackMgr* mgr = pane.GetPlaybackMgr();
        bool found = false;
        connect(mgr, qOverload<QDate&, QMap<RECORD_SRC_E, RECORD_LIST>*, int>(&VideoPlaybackMgr::refresh_record), this,
            [&found](QDate&, QMap<RECORD_SRC_E, RECORD_LIST>*, int) { found = true; });
        const QDate yesterday = QDate::currentDate().addDays(-1);
        mgr->SearchRecord(hall, 7, RECORD_TYPE_ALL, yesterday);
        QTRY_VERIFY_WITH_TIMEOUT(found, kServiceWaitMs);
        uint src = 0;
        mgr->GetPlaySrc(yesterday, src);
        mgr->PlayAtTime(N_TIME_T(QDateTime(yesterday, QTime(12, 0)).toSecsSinceEpoch()), src, PLAY_SPEED_NORMAL);
    }
    QTRY_COMPARE_WITH_TIMEOUT(type(), playing, kServiceWaitMs);

    OtherProgram other(site.Path());
    QVERIFY(other.Ready());
    QCOMPARE(other.Make(change), 0LL);
    QTRY_VERIFY_WITH_TIMEOUT(type() != playing, kServiceWaitMs);
    const QString start = live ? QStringLiteral("42 ") : QStringLiteral("45 ");
    const QString stop = live ? QStringLiteral("44 ") : QStringLiteral("46 ");
    const QStringList logged{start + user + ' ' + name, stop + user + ' ' + name};
    QCOMPARE(PlayEntries(SimControl::StorePath()).mid(before), logged);
    // The pane's own stop afterwards logs no second end.
    pane.StopPlay();
    SimControl::FlushEvents();
    QCOMPARE(PlayEntries(SimControl::StorePath()).mid(before), logged);
}

static int RunLiveOtherProgram(int argc, char** argv)
{
    return OtherProgram::Main<TstLiveOtherProgram>(argc, argv, OtherProgram::Table(Commands()));
}

HALVERN_TEST_RUN(RunLiveOtherProgram)

#include "tst_live_other_program.moc"
} // namespace tst_live_other_program
