// Favourites folders of the simulated site: what each change stores and the events it raises.
#include <QMutex>
#include <QtTest>

#include "favourites_fixture.h"
#include "svc_events.h"
#include "test_main.h"

namespace tst_favourites_site {

using namespace PanelFixture;
using namespace FavouritesFixture;

namespace {

// Registered for exactly as long as the object lives. The mutex lets Update run on another thread
// than the test that reads the list.
class EventLog : public IObserver<CEventBean>
{
public:
    EventLog() { CServiceManager::GetInstance()->AttachServiceEvent(this, SvcEvent::Devices::kGroup); }
    ~EventLog() override { CServiceManager::GetInstance()->DetachServiceEvent(this, SvcEvent::Devices::kGroup); }
    void Update(CEventBean* event) override
    {
        QMutexLocker lock(&m_mutex);
        // Only the type number is kept, so the log does not depend on how long the event object
        // lives.
        m_types << event->nType;
    }
    QList<int> Types()
    {
        // Flushed before the lock is taken: Update locks the same non-recursive mutex, so events
        // delivered while it was held here would block.
        SimControl::FlushEvents();
        QMutexLocker lock(&m_mutex);
        return m_types;
    }

private:
    QMutex m_mutex;
    QList<int> m_types;
};

// A failing call gives the list {-1}, which keeps a folder that cannot be read apart from an empty
// one. changes() prints the first as "-" and the second as 0.
QList<CHN_ID> Channels(ORG_ID folder)
{
    std::list<CChannelBean> list;
    QList<CHN_ID> out;
    if (CServiceManager::GetInstance()->DevGetLogicChannelList(folder, 0, 0, list) != 0)
        return {-1};
    for (const CChannelBean& c : list)
        out << c.lId;
    return out;
}

// The result code is not looked at, so a failing call and a folder without sub-folders both show
// up as whatever the list holds, normally nothing.
QList<ORG_ID> SubFolders(ORG_ID folder)
{
    std::list<COrgBean> list;
    QList<ORG_ID> out;
    CServiceManager::GetInstance()->OrgGetSubOrgList(folder, list, 3);
    for (const COrgBean& o : list)
        out << o.lId;
    return out;
}

}  // namespace

class TstFavouritesSite : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void changes_data();
    void changes();
    void demoSite();
    void bigIds();

private:
    TestSite* m_site = nullptr;
    QTemporaryDir* m_dir = nullptr;
};

// Qt Test runs this before each data row as well as each test function, so no row sees the changes
// of another.
void TstFavouritesSite::init()
{
    m_site = new TestSite;
    m_dir = new QTemporaryDir;
    QVERIFY(m_site->IsValid());
    // A logical group shares Gate-CH03 with the favourites.
    QByteArray json = Site();
    // The group is put in front of the "favouritesRoot" key, and the replacement ends with that
    // key so the rest of the JSON still fits. changes() later reads the group as folder 5.
    json.replace("\"favouritesRoot\"", R"("logicGroups": [{"id": 5, "name": "G", "channels": [[1, 3]]}], "favouritesRoot")");
    QVERIFY(LoadSite(*m_dir, json));
}

void TstFavouritesSite::cleanup()
{
    delete m_dir;
    delete m_site;
}

void TstFavouritesSite::changes_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("result");
    // In "201:2 202:- 203:- | 201 | ", the first part gives the channel count per folder, with "-"
    // for one that cannot be read. Folder 204 is listed only if it can be read. An empty last part
    // means 202 has no sub-folders.
    QTest::addColumn<QString>("after");  // folders as "id:channels" and sub-folders of 200 and 202

    QTest::newRow("add a folder") << "add 202" << 0 << "201:2 202:2 203:1 204:0 | 201,202 | 203,204";
    // The -5 is only a marker: a negative argument makes changes() use a channel id as the parent.
    QTest::newRow("add below a channel") << "add -5" << 8 << "201:2 202:2 203:1 | 201,202 | 203";
    QTest::newRow("rename") << "rename 201" << 0 << "201:2 202:2 203:1 | 201,202 | 203";
    // Folder 203 lies below 202 and goes with it, so both read as "-" while 201 keeps its two
    // channels.
    QTest::newRow("delete with channels and sub-folders")
        << "delete 202" << 0 << "201:2 202:- 203:- | 201 | ";
    // Folder 201 could be deleted by itself, but the root 200 in the same batch makes the whole
    // call fail and 201 stays.
    QTest::newRow("delete with the root: nothing goes") << "delete 201,200" << 2
                                                       << "201:2 202:2 203:1 | 201,202 | 203";
    QTest::newRow("delete with an unknown folder: nothing goes")
        << "delete 201,999" << 8 << "201:2 202:2 203:1 | 201,202 | 203";
    // The list names one channel that 201 already holds and another one twice, so the count goes
    // from 2 to 3 and not to 5.
    QTest::newRow("add channels once per folder") << "chns 201" << 0 << "201:3 202:2 203:1 | 201,202 | 203";
    // 999 is not a folder here. It swaps the last channel of the list for an unknown one, still
    // aimed at 201, and the valid new channel before it must not be stored either.
    QTest::newRow("add an unknown channel: nothing goes") << "chns 999" << 8
                                                          << "201:2 202:2 203:1 | 201,202 | 203";
    QTest::newRow("remove channels") << "unchn 201" << 0 << "201:1 202:2 203:1 | 201,202 | 203";
    // The channel is in 201 and 202, so each drops from 2 to 1, while 203 does not hold it and
    // keeps its one.
    QTest::newRow("remove one everywhere") << "one" << 0 << "201:1 202:1 203:1 | 201,202 | 203";
}

void TstFavouritesSite::changes()
{
    QFETCH(QString, change);
    QFETCH(int, result);
    QFETCH(QString, after);

    // Gate-CH03 is also in Doors; Doors loses Gate-CH01.
    std::list<CHN_ID> extra{Chn(1, 3)};
    // One channel in and one out leaves 201 at two channels, the starting count the rows expect.
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->AvAddChnsByOrg(201, extra), 0);
    std::list<CHN_ID> back{Chn(1, 1)};
    QCOMPARE(svc->AvDelChnsByOrg(201, back), 0);
    // Delivers the events of the two preparing changes before the log attaches. Otherwise they
    // would be counted as events of the change under test.
    SimControl::FlushEvents();
    EventLog events;

    // "delete 201,200" splits into "delete" and "201,200". The row "one" has no blank, so its
    // argument is empty and it ends in the last branch.
    const QString verb = change.section(QLatin1Char(' '), 0, 0);
    const QString arg = change.section(QLatin1Char(' '), 1);
    // No row expects -1, so a branch that fails to set the code cannot pass.
    int rc = -1;
    if (verb == QLatin1String("add")) {
        COrgBean org;
        org.strName = "New";
        org.lParentId = arg.toLongLong() < 0 ? Chn(1, 1) : arg.toLongLong();
        org.nKind = 3;
        rc = svc->AddOrgInfo(org);
        // AddOrgInfo writes the new id back into the bean. 203 is the highest id of the loaded
        // site, so the next is 204.
        if (rc == 0)
            QCOMPARE(org.lId, ORG_ID(204));
    } else if (verb == QLatin1String("rename")) {
        COrgBean org;
        QCOMPARE(svc->OrgGetLogicOrgBean(arg.toLongLong(), org), 0);
        // A quote and SQL text in the name must be stored as plain text; the record read back is
        // compared with it character by character.
        org.strName = "Front'; DROP TABLE logic_orgs; --";
        rc = svc->ModifyOrgInfo(org);
        COrgBean stored;
        QCOMPARE(svc->OrgGetLogicOrgBean(arg.toLongLong(), stored), 0);
        QCOMPARE(stored.strName, org.strName);
    } else if (verb == QLatin1String("delete")) {
        std::list<ORG_ID> ids;
        for (const QString& id : arg.split(QLatin1Char(',')))
            ids.push_back(id.toLongLong());
        rc = svc->BatchDeleteOrgInfo(ids);
    } else if (verb == QLatin1String("chns")) {
        std::list<CHN_ID> ids{Chn(1, 3), Chn(1, 1), arg == QLatin1String("999") ? Chn(9, 9) : Chn(1, 1)};
        rc = svc->AvAddChnsByOrg(201, ids);
    } else if (verb == QLatin1String("unchn")) {
        std::list<CHN_ID> ids{Chn(1, 2)};
        rc = svc->AvDelChnsByOrg(201, ids);
    } else {
        // Takes no folder: the channel leaves all favourites folders at once.
        rc = svc->AvDelOneChn(Chn(1, 3));
    }
    QCOMPARE(rc, result);

    QStringList folders;
    for (ORG_ID id : {201, 202, 203, 204}) {
        const QList<CHN_ID> chns = Channels(id);
        // 204 exists only after a successful add, so its absence is left out instead of printed as
        // "-". This keeps it out of the expected text of the other rows.
        if (id == 204 && chns == QList<CHN_ID>{-1})
            continue;
        folders << QStringLiteral("%1:%2").arg(id).arg(chns == QList<CHN_ID>{-1} ? QStringLiteral("-")
                                                                                  : QString::number(chns.size()));
    }
    auto join = [](const QList<ORG_ID>& ids) {
        QStringList out;
        for (ORG_ID id : ids)
            out << QString::number(id);
        return out.join(QLatin1Char(','));
    };
    QCOMPARE(QStringLiteral("%1 | %2 | %3").arg(folders.join(QLatin1Char(' ')), join(SubFolders(200)),
                                                 join(SubFolders(202))),
             after);
    // Logical group 5 shares a channel with the favourites and must keep it after every change,
    // also after the removal from all folders.
    QCOMPARE(Channels(5).size(), 1);
    // A successful change raises exactly these two events in this order, and a refused one raises
    // none. Types() flushes first, so late events are counted too.
    QCOMPARE(events.Types(), result == 0 ? (QList<int>{SvcEvent::Devices::kGroupsChanged, SvcEvent::Devices::kChanged}) : QList<int>());
}

// ResetSite replaces the site that init loaded, so the root id is asked for and not assumed to be
// 200.
void TstFavouritesSite::demoSite()
{
    // The demo site: two folders of three to five channels below the root, one nested.
    QVERIFY(SimControl::ResetSite());
    ORG_ID root = -1;
    QCOMPARE(CServiceManager::GetInstance()->GetCollectRoot(root), 0);
    const QList<ORG_ID> top = SubFolders(root);
    QCOMPARE(top.size(), 2);
    int nested = 0;
    for (ORG_ID folder : top) {
        QVERIFY(Channels(folder).size() >= 3 && Channels(folder).size() <= 5);
        // Sums the sub-folders of both top folders, so it does not matter which of them holds the
        // nested one.
        nested += SubFolders(folder).size();
    }
    QCOMPARE(nested, 1);
}

void TstFavouritesSite::bigIds()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // New ids now start at 2^31 = 2147483648, one above the largest signed 32-bit value, so an id
    // cut to 32 bits on the way would no longer match.
    SimControl::SetBigIds(true);
    COrgBean org;
    org.strName = "Big";
    org.lParentId = 200;
    org.nKind = 3;
    QCOMPARE(svc->AddOrgInfo(org), 0);
    // The cast comes before the shift, because 1 << 31 does not fit in a plain int.
    QCOMPARE(org.lId, ORG_ID(1) << 31);
    const ORG_ID first = org.lId;
    // The bean still carries the id from the first call, yet a new one must be issued.
    QCOMPARE(svc->AddOrgInfo(org), 0);
    QCOMPARE(org.lId, first + 1);
    // Deleting by the large id must remove that folder only; its neighbour first + 1 stays in the
    // list.
    std::list<ORG_ID> ids{first};
    QCOMPARE(svc->BatchDeleteOrgInfo(ids), 0);
    QCOMPARE(SubFolders(200), (QList<ORG_ID>{201, 202, first + 1}));
    // A fresh site issues small ids again.
    QVERIFY(LoadSite(*m_dir, Site()));
    // The bean holds a large id at this point, so 204 shows that the number comes from the fresh
    // site.
    QCOMPARE(svc->AddOrgInfo(org), 0);
    QCOMPARE(org.lId, ORG_ID(204));
}

HALVERN_TEST_MAIN(TstFavouritesSite)
#include "tst_favourites_site.moc"
} // namespace tst_favourites_site
