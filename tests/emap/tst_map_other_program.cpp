// The e-map page while a second program on the same data folder adds and renames a zone
// of the shown map, or raises and clears an alarm of a spot's channel: the map tree, the
// canvas and the spot's alarm mark follow without a reload by hand, the shown map stays
// shown and the tree's chosen node stays chosen.
#include <QtTest>

#include "emap_fixture.h"
#include "map_form.h"
#include "map_graphics_item.h"
#include "map_relation.h"
#include "other_program.h"
#include "test_main.h"
#include "tree_model.h"
#include "video_types.h"

namespace tst_map_other_program {

namespace {

const long long kMap = 1;
const long long kZone = 2;
const long long kZonePic = 2;
const long long kSpot = 30;

const QByteArray kUsers = R"("site": {"addresses": ["127.0.0.1"], "port": 8000, "name": "Map Site"},
    "users": [{"id": 1, "name": "admin", "level": 0, "rights": [0, 1],
               "pwhash": "$argon2id$v=19$m=65536,t=2,p=1$5/KrFdrsCITHHbrAsW2Dyw$rsM8+oDwEGxTXROatPq8wV+ka9XNvhhuRDmwUClaC6Y"}])";

// A recorder whose first channel spot kSpot places on the site map.
const QByteArray kRecorder = R"("orgs": [{"id": 100, "name": "Site"}],
    "devices": [{"id": 1, "org": 100, "name": "NVR", "type": 1, "status": 0,
                 "channels": [{"kind": 0, "count": 1, "cap": 14343, "streams": [3]}]}])";
const QByteArray kSpotJson = R"({"id": 30, "parent": 1, "name": "Cam 1", "spot": true, "chn": [1, 1], "x": -60, "y": -40})";

CServiceManager* Svc() { return CServiceManager::GetInstance(); }

// "add <name>" (a zone of the site map), "rename <id> <name>", "alarm" or "clear".
OtherProgram::Commands Commands()
{
    return {
        {"add", 1, [](const OtherProgram::Words& words) {
             CEmapPointBean zone;
             zone.lParentId = kMap;
             zone.nKind = 1;
             zone.lLinkId = kZonePic;
             zone.nX = 200;
             zone.nY = 100;
             zone.strName = words.Text(0);
             const int result = Svc()->EmapAddElement(zone);
             return OtherProgram::Answer(result, zone.lId);
         }},
        {"rename", 2, [](const OtherProgram::Words& words) {
             CEmapPointBean zone;
             int result = Svc()->EmapGetElement(words.Id(0), zone);
             zone.strName = words.Text(1);
             if (result == 0)
                 result = Svc()->EmapModifyElement(zone);
             return OtherProgram::Answer(result);
         }},
        // An emergency alarm of the spot's channel; the spot's alarms cleared.
        {"alarm", 0, [](const OtherProgram::Words&) {
             return OtherProgram::Answer(Svc()->AlarmTriggerEmergency(MakeChnId(1, 1)));
         }},
        {"clear", 0, [](const OtherProgram::Words&) { return OtherProgram::Answer(Svc()->EmapClearAlarm(kSpot)); }},
    };
}

void AddNames(const QAbstractItemModel* model, const QModelIndex& parent, QStringList& names)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        names << index.data().toString();
        AddNames(model, index, names);
    }
}

// The map tree's names, sorted.
QStringList TreeNames(MapForm& page)
{
    QStringList names;
    AddNames(page.Relation()->Model(), QModelIndex(), names);
    names.sort();
    return names;
}

QStringList CanvasNames(MapForm& page)
{
    QStringList names;
    for (const MapGraphicsItem* item : page.Canvas()->Items())
        names << QString::fromStdString(item->Element().strName);
    names.sort();
    return names;
}

} // namespace

class TstMapOtherProgram : public QObject
{
    Q_OBJECT
private slots:
    void zoneFollowsTheOtherProgram();
    void treeSelectionKeptAcrossZoneAdded();
    void alarmMarkFollowsTheOtherProgram();
};

void TstMapOtherProgram::zoneFollowsTheOtherProgram()
{
    RegisterVideoTypes();
    TestSite site;
    QVERIFY(site.IsValid());
    QVERIFY(LoadEmapSite(site, PicJson(1, 1600, 1000) + "," + PicJson(kZonePic, 200, 150),
        MapJson(kMap, 1) + "," + MapJson(kZone, kZonePic, kMap), kUsers));
    QCOMPARE(site.Login(), 0);
    MapForm page;
    page.resize(1118, 551);
    SettlePictures();
    QCOMPARE(page.Canvas()->CurrentMap().lId, kMap);
    QTRY_COMPARE_WITH_TIMEOUT(TreeNames(page), (QStringList{"Map 1", "Map 2"}), kServiceWaitMs);
    QCOMPARE(CanvasNames(page), QStringList{"Map 2"});

    OtherProgram other(site.Path());
    QVERIFY(other.Ready());
    const long long added = other.Make("add Hall");
    QVERIFY(added > 0);
    QTRY_COMPARE_WITH_TIMEOUT(TreeNames(page), (QStringList{"Hall", "Map 1", "Map 2"}), kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(CanvasNames(page), (QStringList{"Hall", "Map 2"}), kServiceWaitMs);
    QCOMPARE(other.Make("rename " + QByteArray::number(added) + " Lobby"), 0LL);
    QTRY_COMPARE_WITH_TIMEOUT(TreeNames(page), (QStringList{"Lobby", "Map 1", "Map 2"}), kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(CanvasNames(page), (QStringList{"Lobby", "Map 2"}), kServiceWaitMs);
    QCOMPARE(page.Canvas()->CurrentMap().lId, kMap);
    // A line naming no command, or too few words, is refused and changes nothing.
    const QByteArray id = QByteArray::number(added);
    for (const QByteArray& line : {"move " + id + " Porch", "rename " + id, QByteArray("add")})
        QCOMPARE(other.Make(line), -1LL);
    CEmapPointBean zone;
    QCOMPARE(Svc()->EmapGetElement(added, zone), 0);
    QCOMPARE(QString::fromStdString(zone.strName), QStringLiteral("Lobby"));
}

// A zone the other program adds rebuilds the map tree: the node the operator chose stays
// the current one.
void TstMapOtherProgram::treeSelectionKeptAcrossZoneAdded()
{
    RegisterVideoTypes();
    TestSite site;
    QVERIFY(site.IsValid());
    QVERIFY(LoadEmapSite(site, PicJson(1, 1600, 1000) + "," + PicJson(kZonePic, 200, 150),
        MapJson(kMap, 1) + "," + MapJson(kZone, kZonePic, kMap), kUsers));
    QCOMPARE(site.Login(), 0);
    MapForm page;
    page.resize(1118, 551);
    SettlePictures();
    QTRY_COMPARE_WITH_TIMEOUT(TreeNames(page), (QStringList{"Map 1", "Map 2"}), kServiceWaitMs);
    TreeModel* model = page.Relation()->Model();
    QTreeView* view = page.Relation()->findChild<QTreeView*>();
    QVERIFY(view);
    view->setCurrentIndex(model->FindIndex(QVariant(qlonglong(kZone)), TREE_NODE_ANY));
    QCOMPARE(view->currentIndex().data().toString(), QStringLiteral("Map 2"));

    OtherProgram other(site.Path());
    QVERIFY(other.Ready());
    QVERIFY(other.Make("add Hall") > 0);
    QTRY_COMPARE_WITH_TIMEOUT(TreeNames(page), (QStringList{"Hall", "Map 1", "Map 2"}), kServiceWaitMs);
    QCOMPARE(view->currentIndex().data().toString(), QStringLiteral("Map 2"));
    QVERIFY(view->selectionModel()->isSelected(view->currentIndex()));
}

// An alarm raised in the other program marks the spot of its channel here, and its
// clearing there takes the mark away here.
void TstMapOtherProgram::alarmMarkFollowsTheOtherProgram()
{
    RegisterVideoTypes();
    TestSite site;
    QVERIFY(site.IsValid());
    QVERIFY(LoadEmapSite(site, PicJson(1, 1600, 1000), MapJson(kMap, 1) + "," + kSpotJson, kUsers + "," + kRecorder));
    QCOMPARE(site.Login(), 0);
    MapForm page;
    page.resize(1118, 551);
    SettlePictures();
    page.Canvas()->SetReviewMode(true);
    QTRY_VERIFY_WITH_TIMEOUT(ItemOf(*page.Canvas(), kSpot), kServiceWaitMs);
    QVERIFY(!ItemOf(*page.Canvas(), kSpot)->AlarmFlag());

    OtherProgram other(site.Path());
    QVERIFY(other.Ready());
    QCOMPARE(other.Make("alarm"), 0LL);
    QTRY_VERIFY_WITH_TIMEOUT(ItemOf(*page.Canvas(), kSpot) && ItemOf(*page.Canvas(), kSpot)->AlarmFlag(),
                             kServiceWaitMs);
    QCOMPARE(other.Make("clear"), 0LL);
    QTRY_VERIFY_WITH_TIMEOUT(ItemOf(*page.Canvas(), kSpot) && !ItemOf(*page.Canvas(), kSpot)->AlarmFlag(),
                             kServiceWaitMs);
    QCOMPARE(page.Canvas()->CurrentMap().lId, kMap);
}

static int RunMapOtherProgram(int argc, char** argv)
{
    return OtherProgram::Main<TstMapOtherProgram>(argc, argv, OtherProgram::Table(Commands()));
}

HALVERN_TEST_RUN(RunMapOtherProgram)

#include "tst_map_other_program.moc"
} // namespace tst_map_other_program
