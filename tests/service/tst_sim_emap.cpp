// The stand-in's e-map: the demo maps and pictures, the two forms of the element read
// failed apart, and saved views that survive a restart without raising events.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QtTest>
#include <atomic>

#include "svc_common_util.h"
#include "test_site.h"

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

class CountingObserver : public IObserver<CEventBean>
{
public:
    void Update(CEventBean&) override { ++count; }
    std::atomic<int> count{0};
};

} // namespace

class TstSimEmap : public QObject
{
    Q_OBJECT
private slots:
    void demoMaps();
    void demoPictures();
    void formsFailApart();
    void savedViewSurvivesRestart();
};

// One top-level "Campus"; zones down to layer 5; the spots the demo places.
void TstSimEmap::demoMaps()
{
    TestSite site;
    QVERIFY(site.IsValid());
    std::list<CEmapPointBean> top;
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
        if (e.nKind == 0)
            spots.insert(e.lLinkId);
        else
            zones << QString::fromStdString(e.strName);
        if (e.strDevKey == "CLD-9")
            QCOMPARE(QString::fromStdString(e.strCloudUser), QString("demo@cloud"));
    }
    QCOMPARE(zones, QStringList({"Building A", "Depot"}));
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
        QCOMPARE(zone.nLayer, deepest + 1);
        deepest = zone.nLayer;
        id = 0;
        for (const CEmapPointBean& e : zone.lstElem)
            if (e.nKind != 0)
                id = e.lId;
    }
    QCOMPARE(deepest, 5);

    // A spot is no map.
    CEmapBean notMap;
    QCOMPARE(Svc()->EmapGetElement(20, notMap), 8);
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
        QCOMPARE(QFileInfo(path).absolutePath(),
            QFileInfo(QString::fromStdString(CCommonUtil::GetPicTempDir() + "x")).absolutePath());
        QVERIFY(!QImage(path).isNull());
        QVERIFY(QString::fromStdString(pic.strFileName) != "temp.jpg");
        files.insert(QString::fromStdString(pic.strFileName));
    }
    QCOMPARE(files.size(), 3);
    CEmapPic none;
    QCOMPARE(Svc()->PicGetElement(99, none), 8);
}

void TstSimEmap::formsFailApart()
{
    TestSite site;
    QVERIFY(site.IsValid());
    SimControl::ForceResult("EmapGetElement@map", 1000);
    CEmapPointBean element;
    QCOMPARE(Svc()->EmapGetElement(1, element), 0);
    CEmapBean map;
    QCOMPARE(Svc()->EmapGetElement(1, map), 1000);
    SimControl::ClearForced();
    SimControl::ForceResult("EmapGetElement", 1000);
    QCOMPARE(Svc()->EmapGetElement(1, map), 0);
    QCOMPARE(Svc()->EmapGetElement(1, element), 1000);
    QCOMPARE(int(SimControl::CallsOf("EmapGetElement@map").size()), 2);
}

void TstSimEmap::savedViewSurvivesRestart()
{
    TestSite site;
    QVERIFY(site.IsValid());
    CountingObserver observer;
    QCOMPARE(Svc()->AttachServiceEvent(&observer, 9), 0);
    QCOMPARE(Svc()->EmapModifyMapPos(2, 120, 45, 431), 0);
    QCOMPARE(Svc()->EmapModifyMapPos(20, 1, 1, 400), 8); // a spot has no view
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(observer.count.load(), 0);
    QCOMPARE(Svc()->DetachServiceEvent(&observer, 9), 0);

    CServiceManager::DelInstance();
    QCOMPARE(Svc()->StartupService(), 0);
    CEmapBean map;
    QCOMPARE(Svc()->EmapGetElement(2, map), 0);
    QCOMPARE(map.nHScroll, 120);
    QCOMPARE(map.nVScroll, 45);
    QCOMPARE(map.nZoom, 431);
}

QTEST_GUILESS_MAIN(TstSimEmap)
#include "tst_sim_emap.moc"
