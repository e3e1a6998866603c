// The stand-in's e-map: the demo maps and pictures, the two forms of the element read
// failed apart, and saved views that survive a restart without raising events.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMutex>
#include <QtTest>
#include <atomic>

#include "svc_common_util.h"
#include "svc_events.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_emap {

namespace {

// Fetched anew on each use, so that no test keeps a pointer across RestartService().
CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

class CountingObserver : public IObserver<CEventBean>
{
public:
    void Update(CEventBean&) override { ++count; }
    // Atomic, because events may be delivered on another thread than the one that reads the count.
    std::atomic<int> count{0};
};

// An e-map event as "type:w1".
QString Told(int type, long long w1)
{
    // Type 53 with w1 = 1 reads "53:1". As text, a whole sequence of events can be compared in one
    // check, and a failure shows what came instead.
    return QStringLiteral("%1:%2").arg(type).arg(w1);
}

// The e-map events as Told gives them, in order.
class RecordingObserver : public IObserver<CEventBean>
{
public:
    void Update(CEventBean& e) override
    {
        // Update() may run on the service's thread while the test reads the list through Seen().
        QMutexLocker lock(&mutex);
        seen << Told(e.nType, e.w1);
    }
    QStringList Seen()
    {
        QMutexLocker lock(&mutex);
        return seen;
    }
    QMutex mutex;
    QStringList seen;
};

} // namespace

// Each test function builds its own TestSite and so starts from the demo data. The ids used below,
// such as map 1, zone 2 and spot 20, are those of that data.
class TstSimEmap : public QObject
{
    Q_OBJECT
private slots:
    void demoMaps();
    void demoPictures();
    void formsFailApart();
    void savedViewSurvivesRestart();
    void modifyElement_data();
    void modifyElement();
    void modifiedElementSurvivesRestart();
    void relatedAlarms();
    void clearAlarmAndGrant();
};

// One top-level "Campus"; zones down to layer 5; the spots the demo places, found by channel.
void TstSimEmap::demoMaps()
{
    TestSite site;
    QVERIFY(site.IsValid());
    std::list<CEmapPointBean> top;
    // Parent 0 asks for the maps that have no parent.
    QCOMPARE(Svc()->EmapGetHotZone(0, top), 0);
    QCOMPARE(int(top.size()), 1);
    QCOMPARE(QString::fromStdString(top.front().strName), QString("Campus"));

    CEmapBean campus;
    QCOMPARE(Svc()->EmapGetElement(top.front().lId, campus), 0);
    QCOMPARE(campus.nZoom, 400);
    QCOMPARE(campus.nHScroll, 0);
    QCOMPARE(campus.nVScroll, 0);
    QSet<CHN_ID> spots;
    QStringList zones;
    for (const CEmapPointBean& e : campus.lstElem) {
        // Kind 0 is a spot, which is linked to a channel; other kinds are zones, which are maps of
        // their own.
        if (e.nKind == 0)
            spots.insert(e.lLinkId);
        else
            zones << QString::fromStdString(e.strName);
        if (e.strDevKey == "CLD-9")
            QCOMPARE(QString::fromStdString(e.strCloudUser), QString("demo@cloud"));
    }
    QCOMPARE(zones, QStringList({"Building A", "Depot"}));
    // The check asks that these channels are among the spots. Further spots on the map do not fail
    // it.
    for (CHN_ID chn : {MakeChnId(1, 1), MakeChnId(1, 2), MakeChnId(1, 3), MakeChnId(1, 4), MakeChnId(3, 1),
             MakeChnId(14, 1), MakeChnId(1, 19), MakeChnId(9, 1)})
        QVERIFY2(spots.contains(chn), qPrintable(QString::number(chn)));

    // Down the chain from Building A, each zone one layer below its parent.
    long long id = 0;
    for (const CEmapPointBean& e : campus.lstElem)
        if (e.strName == "Building A")
            id = e.lId;
    int deepest = 0;
    while (id) {
        CEmapBean zone;
        QCOMPARE(Svc()->EmapGetElement(id, zone), 0);
        // The first zone must be layer 1, the next 2 and so on. This also ends the test if a zone
        // led back to one above it, since its layer would not fit.
        QCOMPARE(zone.nLayer, deepest + 1);
        deepest = zone.nLayer;
        // Reset before the search, so that a zone without a zone inside ends the loop.
        id = 0;
        for (const CEmapPointBean& e : zone.lstElem)
            if (e.nKind != 0)
                id = e.lId;
    }
    QCOMPARE(deepest, 5);

    // A spot is no map.
    CEmapBean notMap;
    // Id 20 exists, but as a spot. Reading it in the map form gives 8, the same as for an unknown
    // id.
    QCOMPARE(Svc()->EmapGetElement(20, notMap), 8);

    // The spot placing a channel; 8 for a channel on no map.
    CEmapPointBean spot;
    QCOMPARE(Svc()->EmapGetRelatedPoint(MakeChnId(3, 1), spot), 0);
    QCOMPARE(spot.lId, 24LL);
    QCOMPARE(spot.lParentId, campus.lId);
    // Channel 2 of the same device has no spot, unlike channel 1 above.
    QCOMPARE(Svc()->EmapGetRelatedPoint(MakeChnId(3, 2), spot), 8);
}

// Three pictures drawn into the picture folder under names of the library's own.
void TstSimEmap::demoPictures()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QSet<QString> files;
    for (long long id : {1, 2, 3}) {
        CEmapPic pic;
        QCOMPARE(Svc()->PicGetElement(id, pic), 0);
        const QString path = QString::fromStdString(pic.strPath);
        // The added "x" stands for a file in the folder, so absolutePath() cuts it off again and
        // both sides are compared in the same form, without a trailing separator.
        QCOMPARE(QFileInfo(path).absolutePath(),
            QFileInfo(QString::fromStdString(CCommonUtil::GetPicTempDir() + "x")).absolutePath());
        // A null image would mean that the file is missing or cannot be decoded.
        QVERIFY(!QImage(path).isNull());
        QVERIFY(QString::fromStdString(pic.strFileName) != "temp.jpg");
        files.insert(QString::fromStdString(pic.strFileName));
    }
    // A set drops duplicates, so a size of 3 means that no two pictures share a file name.
    QCOMPARE(files.size(), 3);
    CEmapPic none;
    QCOMPARE(Svc()->PicGetElement(99, none), 8);
}

// EmapGetElement() has two forms, chosen by the type of the bean. A forced result for
// "EmapGetElement@map" hits the one for CEmapBean, the plain name the one for CEmapPointBean.
void TstSimEmap::formsFailApart()
{
    TestSite site;
    QVERIFY(site.IsValid());
    SimControl::ForceResult("EmapGetElement@map", 1000);
    CEmapPointBean element;
    QCOMPARE(Svc()->EmapGetElement(1, element), 0);
    CEmapBean map;
    QCOMPARE(Svc()->EmapGetElement(1, map), 1000);
    // Without this the first forced result would stay and both forms would fail in the second
    // half.
    SimControl::ClearForced();
    SimControl::ForceResult("EmapGetElement", 1000);
    QCOMPARE(Svc()->EmapGetElement(1, map), 0);
    QCOMPARE(Svc()->EmapGetElement(1, element), 1000);
    // Both reads of the map form count, the one with the forced failure as well as the one that
    // succeeded.
    QCOMPARE(int(SimControl::CallsOf("EmapGetElement@map").size()), 2);
}

void TstSimEmap::savedViewSurvivesRestart()
{
    TestSite site;
    QVERIFY(site.IsValid());
    CountingObserver observer;
    QCOMPARE(Svc()->AttachServiceEvent(&observer, SvcEvent::Emap::kGroup), 0);
    // The arguments after the id are horizontal scroll, vertical scroll and zoom, as the reads
    // after the restart show.
    QCOMPARE(Svc()->EmapModifyMapPos(2, 120, 45, 431), 0);
    QCOMPARE(Svc()->EmapModifyMapPos(20, 1, 1, 400), 8); // a spot has no view
    // Events are delivered later, so a count of 0 means something after the flush and not before
    // it.
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(observer.count.load(), 0);
    QCOMPARE(Svc()->DetachServiceEvent(&observer, SvcEvent::Emap::kGroup), 0);

    QCOMPARE(RestartService(), 0);
    CEmapBean map;
    QCOMPARE(Svc()->EmapGetElement(2, map), 0);
    QCOMPARE(map.nHScroll, 120);
    QCOMPARE(map.nVScroll, 45);
    QCOMPARE(map.nZoom, 431);
}

// Names clash within one parent and one kind only; each write raises 9/53 for the map it shows on.
void TstSimEmap::modifyElement_data()
{
    QTest::addColumn<long long>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("spot renamed") << 20LL << "Gate" << 0 << QStringList({Told(SvcEvent::Emap::kChanged, 1)});
    QTest::newRow("spot keeps its name") << 20LL << "NVR-A-CH01" << 0 << QStringList({Told(SvcEvent::Emap::kChanged, 1)});
    // A taken name is refused with 2029 for a spot and with 2030 for a zone.
    QTest::newRow("spot name taken") << 20LL << "NVR-A-CH02" << 2029 << QStringList();
    QTest::newRow("spot named as a zone") << 20LL << "Depot" << 0 << QStringList({Told(SvcEvent::Emap::kChanged, 1)});
    QTest::newRow("zone name taken") << 2LL << "Depot" << 2030 << QStringList();
    // A zone shows as an element on its parent, map 1, and is itself map 2, so a rename tells
    // both. The top-level map in the next row has no parent and raises one event.
    QTest::newRow("zone renamed") << 2LL << "Block A" << 0 << QStringList({Told(SvcEvent::Emap::kChanged, 1), Told(SvcEvent::Emap::kChanged, 2)});
    QTest::newRow("top-level map renamed") << 1LL << "Site" << 0 << QStringList({Told(SvcEvent::Emap::kChanged, 1)});
    QTest::newRow("empty name") << 20LL << "" << 2 << QStringList();
    QTest::newRow("unknown element") << 99LL << "X" << 8 << QStringList();
}

void TstSimEmap::modifyElement()
{
    QFETCH(long long, id);
    QFETCH(QString, name);
    QFETCH(int, result);
    QFETCH(QStringList, events);
    TestSite site;
    QVERIFY(site.IsValid());
    CEmapPointBean before;
    // The result is left unchecked because the row with the unknown element gets nothing here; its
    // bean then keeps the default values.
    Svc()->EmapGetElement(id, before);
    RecordingObserver observer;
    QCOMPARE(Svc()->AttachServiceEvent(&observer, SvcEvent::Emap::kGroup), 0);
    CEmapPointBean changed = before;
    // For the unknown element the read above filled in no id, so it is set by hand.
    changed.lId = id;
    changed.strName = name.toStdString();
    // Position and colour change along with the name. A refused name must then leave these two
    // untouched as well.
    changed.nX += 7;
    changed.nColor = 4;
    QCOMPARE(Svc()->EmapModifyElement(changed), result);
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(observer.Seen(), events);
    QCOMPARE(Svc()->DetachServiceEvent(&observer, SvcEvent::Emap::kGroup), 0);

    CEmapPointBean after;
    if (result == 8) {
        QCOMPARE(Svc()->EmapGetElement(id, after), 8);
        return;
    }
    QCOMPARE(Svc()->EmapGetElement(id, after), 0);
    // After a refusal the element must read as it did before the call, with no part of the change
    // stored.
    const CEmapPointBean& expected = result == 0 ? changed : before;
    QCOMPARE(after.strName, expected.strName);
    QCOMPARE(after.nX, expected.nX);
    QCOMPARE(after.nColor, expected.nColor);
    // Parent and kind were not changed in the bean, and a write must not lose them.
    QCOMPARE(after.lParentId, before.lParentId);
    QCOMPARE(after.nKind, before.nKind);
}

void TstSimEmap::modifiedElementSurvivesRestart()
{
    TestSite site;
    QVERIFY(site.IsValid());
    CEmapPointBean spot;
    // Element 27 is the cloud spot, which has a device key and a cloud user that the write must
    // carry along.
    QCOMPARE(Svc()->EmapGetElement(27, spot), 0);
    // A negative position has to come back with its sign.
    spot.nX = -11;
    spot.nY = 12;
    spot.nColor = 6;
    spot.strName = "Cloud spot";
    QCOMPARE(Svc()->EmapModifyElement(spot), 0);
    QCOMPARE(RestartService(), 0);
    CEmapPointBean stored;
    QCOMPARE(Svc()->EmapGetElement(27, stored), 0);
    QCOMPARE(stored.nX, -11);
    QCOMPARE(stored.nY, 12);
    QCOMPARE(stored.nColor, 6);
    QCOMPARE(stored.strName, std::string("Cloud spot"));
    // These fields and the channel were not edited, so they show that storing the element keeps
    // what the caller left alone.
    QCOMPARE(stored.strDevKey, std::string("CLD-9"));
    QCOMPARE(stored.strCloudUser, std::string("demo@cloud"));
    QCOMPARE(stored.lLinkId, MakeChnId(9, 1));
}

// An alarm raised on a placed channel marks its spot and raises 9/54 after the alarm itself;
// other channels, zones and alarms gone from the store list nothing.
void TstSimEmap::relatedAlarms()
{
    TestSite site;
    QVERIFY(site.IsValid());
    std::list<long long> ids;
    QCOMPARE(Svc()->EmapGetRelatedAlarm(20, ids), 0);
    QVERIFY(ids.empty());

    RecordingObserver observer;
    QCOMPARE(Svc()->AttachServiceEvent(&observer, SvcEvent::Emap::kGroup), 0);
    CAlarmBean alarm;
    alarm.nType = 1;
    // An alarm on a channel without a spot must raise no event of this group.
    alarm.lSrcId = MakeChnId(1, 5); // not placed
    SimControl::RaiseAlarm(alarm);
    QVERIFY(SimControl::FlushEvents());
    QVERIFY(observer.Seen().isEmpty());

    alarm.lSrcId = MakeChnId(1, 1);
    // 2147483653, just past what a signed 32-bit number can hold, so an id cut short anywhere on
    // the way would be noticed.
    alarm.lAlarmId = (1LL << 31) + 5;
    SimControl::RaiseAlarm(alarm);
    // With id 0 the stored alarm gets an id from the service. The test reads it back from the list
    // below instead of expecting a certain number.
    alarm.lAlarmId = 0;
    SimControl::RaiseAlarm(alarm);
    QVERIFY(SimControl::FlushEvents());
    // One event for each alarm, even though both belong to the same spot.
    QCOMPARE(observer.Seen(), QStringList({Told(SvcEvent::Emap::kAlarm, 0), Told(SvcEvent::Emap::kAlarm, 0)}));
    QCOMPARE(Svc()->DetachServiceEvent(&observer, SvcEvent::Emap::kGroup), 0);

    QCOMPARE(Svc()->EmapGetRelatedAlarm(20, ids), 0);
    QCOMPARE(int(ids.size()), 2);
    QCOMPARE(ids.front(), (1LL << 31) + 5);
    CAlarmBean second;
    QVERIFY(SimControl::StoredAlarm(ids.back(), second));
    QCOMPARE(second.lSrcId, MakeChnId(1, 1));
    // The list still holds two ids from the call before. It must come back empty, so the call
    // replaces its contents and does not add to them.
    QCOMPARE(Svc()->EmapGetRelatedAlarm(21, ids), 0);
    QVERIFY(ids.empty());
    QCOMPARE(Svc()->EmapGetRelatedAlarm(1, ids), 0);
    QVERIFY(ids.empty());

    // The spot's list follows the store: with the alarms gone there, nothing is left to clear on
    // the map.
    SimControl::ClearAlarms();
    QCOMPARE(Svc()->EmapGetRelatedAlarm(20, ids), 0);
    QVERIFY(ids.empty());
}

// Clearing a spot takes its channel's alarms off every spot of it with one 54; a spot
// without alarms clears quietly, an unknown one is 8. One alarm reads by id (8 when gone).
// A rights change of the session raises 9/58, a repeat nothing.
void TstSimEmap::clearAlarmAndGrant()
{
    TestSite site;
    QVERIFY(site.IsValid());
    // The rights changed at the end of this test are those of a session, so it needs a login.
    QCOMPARE(site.Login(), 0);
    CAlarmBean alarm;
    alarm.nType = 1;
    alarm.lSrcId = MakeChnId(1, 1);
    alarm.lAlarmId = (1LL << 31) + 7;
    alarm.strTime = "2026-12-15 10:00:00";
    SimControl::RaiseAlarm(alarm);
    QVERIFY(SimControl::FlushEvents());
    CAlarmBean read;
    QCOMPARE(Svc()->AlarmGetElement((1LL << 31) + 7, read), 0);
    QCOMPARE(read.lSrcId, MakeChnId(1, 1));
    QCOMPARE(read.strTime, std::string("2026-12-15 10:00:00"));
    // The neighbouring id was not raised and gives 8.
    QCOMPARE(Svc()->AlarmGetElement((1LL << 31) + 8, read), 8);

    RecordingObserver observer;
    // Attached after the alarm's own events have been flushed, so the first 54 seen below comes
    // from the clearing.
    QCOMPARE(Svc()->AttachServiceEvent(&observer, SvcEvent::Emap::kGroup), 0);
    QCOMPARE(Svc()->EmapClearAlarm(20), 0);
    // The second call finds no alarm left. It still returns 0 but adds no event.
    QCOMPARE(Svc()->EmapClearAlarm(20), 0);
    // An id beyond 32 bits that is no element. Cut to 32 bits it would be 0.
    QCOMPARE(Svc()->EmapClearAlarm(1LL << 40), 8);
    std::list<long long> ids;
    QCOMPARE(Svc()->EmapGetRelatedAlarm(20, ids), 0);
    QVERIFY(ids.empty());

    // Taken away, taken away again, given back: the call in the middle changes nothing, so two
    // events are expected from the three calls.
    SimControl::Grant(4, false);
    SimControl::Grant(4, false);
    SimControl::Grant(4, true);
    QVERIFY(SimControl::FlushEvents());
    // One event from the clearing, then two from the rights. The list also shows that the failed
    // clear of the unknown spot told nobody.
    QCOMPARE(observer.Seen(), QStringList({Told(SvcEvent::Emap::kAlarm, 0), Told(SvcEvent::Emap::kRightsChanged, 0), Told(SvcEvent::Emap::kRightsChanged, 0)}));
    QCOMPARE(Svc()->DetachServiceEvent(&observer, SvcEvent::Emap::kGroup), 0);
}

HALVERN_TEST_GUILESS_MAIN(TstSimEmap)
#include "tst_sim_emap.moc"
} // namespace tst_sim_emap
