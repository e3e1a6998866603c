// Editing on the map canvas with the stand-in: adding maps and zones, editing,
// deleting with the per-item results, selecting, and drops from the resource tree.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMutex>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QtTest>
#include <memory>

#include "emap_fixture.h"
#include "map_graphics_item.h"
#include "map_picmanage.h"
#include "map_zone_edit.h"
#include "my_messag_box.h"
#include "next_dialog.h"
#include "notices.h"
#include "svc_events.h"
#include "test_main.h"
#include "txt_err_code.h"

namespace tst_map_editing {

namespace {

// Runs a map canvas against an in-process service store and checks both sides: what the canvas
// shows and selects, and what the store holds afterwards. init loads one 400 x 300 map with a zone
// and four spots, Open puts a fresh canvas on it, and the tests then drive the canvas through
// named slots, key presses, synthetic drops and prearranged dialog answers. The canvas does not
// follow store changes by itself here, so tests that need a rebuild hand it the change through
// OnMapChanged. Results are read back with Selected, NewSpots and MapEvents, and cleanup takes
// canvas and store down in that order.
const long long kBig = 1LL << 32;
const long long kSpot1 = 31; // NVR channel 1
const long long kSpot2 = 32; // NVR channel 2
// Channel 1 of device 3. The spot carries the device's key, which is what the duplicate checks for
// cloud devices match on.
const long long kCloudSpot = 33;
const long long kZone = 2;
const long long kHidden = 34; // an alarm input, hidden by the video filter

// Channel numbers run on across kinds: the NVR's alarm inputs are 1.5 and 1.6.
const QByteArray kDevices = R"("orgs": [{"id": 100, "name": "Site"}, {"id": 200, "name": "Cloud"},
             {"id": 300, "name": "Wall"}],
    "devices": [
      {"id": 1, "org": 100, "name": "NVR", "type": 1, "status": 0,
       "channels": [{"kind": 0, "count": 4, "cap": 14343}, {"kind": 2, "count": 2, "cap": 64}]},
      {"id": 3, "org": 200, "name": "CloudNVR", "type": 36870, "status": 0, "code": "CLD-3",
       "channels": [{"kind": 0, "count": 2, "cap": 14343}]},
      {"id": 4, "org": 200, "name": "IPC", "type": 2, "status": 0,
       "channels": [{"kind": 0, "count": 1, "cap": 14343}]},
      {"id": 5, "org": 300, "name": "Encoder", "type": 1, "status": 0,
       "channels": [{"kind": 0, "count": 8, "cap": 14343}]},
      {"id": 6, "org": 200, "name": "CloudCam", "type": 36867, "status": 0, "code": "CLD-6",
       "channels": [{"kind": 0, "count": 1, "cap": 14343}]}],
    "logicRoots": [500],
    "logicGroups": [{"id": 500, "parent": 0, "name": "Watch", "kind": 2, "channels": [[1, 3], [1, 4]]}])";

// Both %1 markers take the id, so spot 31 is named "Spot 31". Extra fields in more must start with
// their own comma, because they are appended as they are just before the closing brace.
QByteArray Spot(long long id, int dev, int num, int x, int y, const QByteArray& more = {})
{
    return QStringLiteral(
               R"({"id": %1, "parent": 1, "name": "Spot %1", "spot": true, "chn": [%2, %3], "x": %4, "y": %5)")
               .arg(id)
               .arg(dev)
               .arg(num)
               .arg(x)
               .arg(y)
               .toUtf8()
        + more + "}";
}

// Map 1 (400 x 300) with zone 2 and spots of NVR channels 1 and 2, the cloud camera and
// the NVR's alarm input.
QByteArray Elements()
{
    // Scene coordinates have their origin at the picture's centre, so x runs from -200 to 200 and
    // y from -150 to 150. Channel 6 of the last spot is the NVR's second alarm input, as four
    // video channels come first.
    return MapJson(1, 1) + "," + R"({"id": 2, "parent": 1, "name": "Zone A", "pic": 1, "x": -120, "y": -80})" + ","
        + Spot(kSpot1, 1, 1, -150, 100) + "," + Spot(kSpot2, 1, 2, -100, 100) + ","
        + Spot(kCloudSpot, 3, 1, 150, 100, R"(, "devKey": "CLD-3", "cloudUser": "demo@cloud")") + ","
        + Spot(kHidden, 1, 6, 0, 120);
}

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Ids come in the order of the canvas's items, not in the order of selection, and comparisons with
// the result depend on that. Hidden items are not left out, so a hidden spot that got selected
// would show up here.
QList<long long> Selected(const MapWidget& canvas)
{
    QList<long long> ids;
    for (MapGraphicsItem* item : canvas.Items())
        if (item->isSelected())
            ids << item->Element().lId;
    return ids;
}

// The spots of map 1 beyond the fixture's, as "channel@x,y key user" in store order.
QStringList NewSpots()
{
    // Reads the store and not the canvas, so a drop is judged by what was really saved.
    std::list<CEmapPointBean> children;
    Svc()->EmapGetHotZone(1, children);
    QStringList out;
    for (const CEmapPointBean& e : children) {
        // Zones have a kind other than 0 and are skipped. Fixture spots are recognised by id and
        // not by channel, so a second spot for a channel already placed would still be listed.
        if (e.nKind != 0 || e.lId == kSpot1 || e.lId == kSpot2 || e.lId == kCloudSpot || e.lId == kHidden)
            continue;
        // A channel id holds the device in its low 32 bits and the channel number above them, so
        // channel 3 of device 1 reads "1.3". Trimming drops the blanks left when key and user are
        // empty.
        out << QStringLiteral("%1.%2@%3,%4 %5 %6")
                   .arg(e.lLinkId & 0xffffffff)
                   .arg(e.lLinkId >> 32)
                   .arg(e.nX)
                   .arg(e.nY)
                   .arg(QString::fromStdString(e.strDevKey))
                   .arg(QString::fromStdString(e.strCloudUser))
                   .trimmed();
    }
    return out;
}

// Collects the library's e-map change events (group 9, type 53) by map id.
class MapEvents : public IObserver<CEventBean>
{
public:
    // The library holds a plain pointer to this observer, so the destructor has to detach it.
    // Events raised before construction are not collected, which is why tests flush the queue
    // first.
    MapEvents() { Svc()->AttachServiceEvent(this, SvcEvent::Emap::kGroup); }
    ~MapEvents() override { Svc()->DetachServiceEvent(this, SvcEvent::Emap::kGroup); }
    void Update(CEventBean& e) override
    {
        // Guards the list so that Update and Take may run on different threads.
        QMutexLocker lock(&m_mutex);
        if (e.nType == SvcEvent::Emap::kChanged)
            m_maps << e.w1;
    }
    QList<long long> Take()
    {
        QMutexLocker lock(&m_mutex);
        QList<long long> maps;
        // Swapping empties the collected list, so a second Take returns only what arrived in
        // between.
        maps.swap(m_maps);
        return maps;
    }

private:
    QMutex m_mutex;
    QList<long long> m_maps;
};

// Sends the enter and drop events straight to the viewport, so no real drag is needed. The drop
// follows even if the enter was not accepted. The mime data lives on the stack, which works
// because sendEvent returns only after the event has been handled.
void Drop(MapWidget& canvas, QPoint at, int nodeType, long long id)
{
    QMimeData mime;
    mime.setProperty("type", 1002);
    mime.setProperty("id", id);
    mime.setProperty("lNodeType", nodeType);
    QDragEnterEvent enter(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas.viewport(), &enter);
    QDropEvent drop(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas.viewport(), &drop);
}

} // namespace

// QtTest calls init and cleanup around each test function and again around each data row, so every
// row starts with a newly loaded store and no canvas. A test builds its canvas itself, mostly
// through Open.
class TstMapEditing : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void storeWrites();
    void addMap();
    void addZone_data();
    void addZone();
    void editChecks_data();
    void editChecks();
    void editOpensDialog();
    void remove_data();
    void remove();
    void selecting();
    void drops_data();
    void drops();

private:
    bool Open();
    // The viewport point over the scene point, and that point as the canvas reads it back.
    QPoint ViewAt(double x, double y) const { return m_canvas->mapFromScene(QPointF(x, y)); }
    QPointF SceneAt(QPoint p) const { return m_canvas->mapToScene(p); }

    // Declared before the canvas, so that even plain member destruction removes the canvas while
    // the site still exists.
    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<MapWidget> m_canvas;
};

void TstMapEditing::init()
{
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    QVERIFY(LoadEmapSite(*m_site, PicJson(1, 400, 300), Elements(), kDevices));
    // Logging starts only after the fixture has been loaded. Tests that count calls still clear
    // the log just before the step they check.
    SimControl::SetCallLogging(true);
    // The same user as on the fixture's cloud spot. It is also the user expected on a cloud
    // camera's spot after a drop.
    SetCloudUser("demo@cloud");
}

void TstMapEditing::cleanup()
{
    // The result is only remembered here and checked at the very end, because a failing QVERIFY2
    // returns at once and would skip the rest of the teardown.
    const bool dialogsCame = DisarmNextDialogs();
    MyMessagBox::ClearTestAnswers();
    m_canvas.reset();
    SimControl::FlushEvents();
    m_site.reset();
    QVERIFY2(dialogsCame, "an awaited dialog never opened");
}

// Gives false when the canvas cannot be shown or the store has no top-level map. The zoom is set
// to a fixed value instead of the one the load left, and the filter lets only video through, so
// the alarm input's spot exists on the canvas but is hidden.
bool TstMapEditing::Open()
{
    m_canvas.reset(new MapWidget);
    if (!ShowCanvas(*m_canvas) || !m_canvas->LoadRootMap())
        return false;
    m_canvas->ZoomSlider()->setValue(400);
    QList<CHN_TYPE_E> kinds{CHN_TYPE_VIDEO};
    m_canvas->OnFilterMap(kinds);
    return true;
}

// The stand-in's writes: ids from 2^31 with big ids, per-item results, subtrees.
void TstMapEditing::storeWrites()
{
    SimControl::SetBigIds(true);
    CEmapPointBean zone;
    zone.nKind = 1;
    zone.lParentId = kZone;
    zone.strName = "Inner";
    zone.lLinkId = 1;
    // The call writes the new id into the bean, which the next lines and the child spot rely on.
    QCOMPARE(Svc()->EmapAddElement(zone), 0);
    QVERIFY(zone.lId >= (1LL << 31));
    CEmapBean inner;
    QCOMPARE(Svc()->EmapGetElement(zone.lId, inner), 0);
    // Layers count from 0: map 1 is on layer 0, Zone A on layer 1 and this zone on layer 2.
    QCOMPARE(inner.nLayer, 2);
    CEmapPointBean spot;
    spot.nKind = 0;
    spot.lParentId = zone.lId;
    spot.strName = "Inner spot";
    spot.lLinkId = MakeChnId(1, 3);
    QCOMPARE(Svc()->EmapAddElement(spot), 0);
    // The same name again under the same parent, and under another.
    QCOMPARE(Svc()->EmapAddElement(zone), 2030);
    zone.lParentId = 1;
    // The name only has to be unique among the children of one parent. The bean has now been used
    // for a second element, so the checks below take the first one's id from inner.
    QCOMPARE(Svc()->EmapAddElement(zone), 0);

    // Clears the events of the adds above, so that the collector sees only those of the deletions.
    QVERIFY(SimControl::FlushEvents());
    MapEvents events;
    // The -1 is a placeholder that the call must overwrite with each item's own result. The second
    // id matches no element and lies above 32 bits.
    std::list<CBatchTaskResult> zones{CBatchTaskResult(kZone, -1), CBatchTaskResult(kBig + 999, -1)};
    // The call as a whole returns 0 although one item fails; the failure shows only in that item's
    // result.
    QCOMPARE(Svc()->EmapDelHotZones(zones), 0);
    QCOMPARE(zones.front().nResult, 0);
    QCOMPARE(zones.back().nResult, 8);
    CEmapPointBean gone;
    // Deleting Zone A also removed the zone inside it and the spot inside that one. This is also
    // why the spot's own deletion below reports 8.
    QCOMPARE(Svc()->EmapGetElement(inner.lId, gone), 8);
    QCOMPARE(Svc()->EmapGetElement(spot.lId, gone), 8);
    std::list<CBatchTaskResult> spots{CBatchTaskResult(kSpot1, -1), CBatchTaskResult(spot.lId, -1)};
    QCOMPARE(Svc()->EmapDelHotPoints(spots), 0);
    QCOMPARE(spots.front().nResult, 0);
    QCOMPARE(spots.back().nResult, 8);
    QVERIFY(SimControl::FlushEvents());
    // One event for each of the two calls, both naming map 1 as the parent of what was deleted.
    // The items that failed add none.
    QCOMPARE(events.Take(), QList<long long>({1, 1}));

    // The cameras of an organisation, of a logical group; the key only for cloud devices.
    std::list<CCameraBean> cameras;
    QCOMPARE(Svc()->GroupGetCameraList(200, cameras, 1), 0);
    // Two channels of device 3 and one each of devices 4 and 6.
    QCOMPARE(int(cameras.size()), 4);
    QCOMPARE(cameras.front().lId, MakeChnId(3, 1));
    QCOMPARE(Svc()->GroupGetCameraList(500, cameras, 1), 0);
    // The same list is passed again and holds 2 entries, not 6, so the call replaces its contents.
    QCOMPARE(int(cameras.size()), 2);
    QCOMPARE(cameras.back().lId, MakeChnId(1, 4));
    QCOMPARE(Svc()->GroupGetCameraList(999, cameras, 1), 8);
    CDeviceBean camera;
    QCOMPARE(Svc()->DevGetElement(MakeChnId(3, 1), camera), 0);
    QCOMPARE(camera.strCameraKey, std::string("CLD-3"));
    QCOMPARE(Svc()->DevGetElement(MakeChnId(4, 1), camera), 0);
    QVERIFY(camera.strCameraKey.empty());
}

// "Add Map" on an empty canvas opens the dialog for a new top-level map.
void TstMapEditing::addMap()
{
    // Replaces the elements loaded by init with none. Open cannot be used here, since it treats a
    // missing top-level map as failure.
    QVERIFY(LoadEmapSite(*m_site, PicJson(1, 400, 300), "", kDevices));
    m_canvas.reset(new MapWidget);
    QVERIFY(ShowCanvas(*m_canvas));
    QVERIFY(!m_canvas->LoadRootMap());
    auto* add = m_canvas->findChild<QPushButton*>("MapAdd");
    QVERIFY(add && add->isVisible());
    QString okText;
    bool colourOff = false;
    // Armed before the click, because the click does not return until the dialog has closed. The
    // handler fills the captured locals, and the checks wait until afterwards.
    OnNextDialog([&](QDialog* dlg) {
        okText = dlg->findChild<QPushButton*>("btnOk")->text();
        colourOff = !dlg->findChild<QWidget*>("cbxColor")->isEnabled();
        dlg->reject();
    });
    SimControl::ClearCalls();
    add->click();
    QCOMPARE(okText, QStringLiteral("Add"));
    QVERIFY(colourOff);
    QVERIFY(SimControl::CallsOf("EmapAddElement").empty());
}

void TstMapEditing::addZone_data()
{
    QTest::addColumn<int>("layer");
    QTest::addColumn<bool>("opens");
    // A zone added on layer 5 lands on layer 6, the seventh counted from 0. One added on layer 6
    // would be the eighth, so it is refused.
    QTest::newRow("layer 5") << 5 << true;
    QTest::newRow("layer 6") << 6 << false;
}

// The zone dialog opens with the canvas centre as position below the layer limit.
void TstMapEditing::addZone()
{
    QFETCH(int, layer);
    QFETCH(bool, opens);
    QByteArray elements = MapJson(1, 1);
    // Builds a chain in which each map is the child of the one before. For layer 5 that gives ids
    // 1 to 6, with map 6 on layer 5.
    for (int i = 2; i <= layer + 1; ++i)
        elements += "," + MapJson(i, 1, i - 1);
    QVERIFY(LoadEmapSite(*m_site, PicJson(1, 400, 300), elements, kDevices));
    QVERIFY(Open());
    // The flag 1 makes the canvas switch to a map other than the one shown; with 0 it would stay
    // on map 1.
    m_canvas->OnMapChanged(layer + 1, 1);
    QCOMPARE(m_canvas->CurrentMap().nLayer, layer);
    const QPointF centre = m_canvas->mapToScene(m_canvas->width() / 2, m_canvas->height() / 2);
    Notices shown;
    if (opens) {
        OnNextDialog([&](QDialog* dlg) {
            dlg->findChild<QLineEdit*>("mapNameEdit")->setText("Deep");
            dlg->findChild<MapPicManage*>("oPicList")->List()->setCurrentRow(0);
            dlg->findChild<QPushButton*>("btnOk")->click();
        });
    }
    // The slot is called by name, and a false result would mean that the canvas has no such slot.
    QVERIFY(QMetaObject::invokeMethod(m_canvas.get(), "onAddArea"));
    shown.Settle(opens ? 0 : 1);
    QCOMPARE(shown.texts, opens ? QStringList() : QStringList({"Up to seven layers of maps are allowed."}));
    std::list<CEmapPointBean> children;
    Svc()->EmapGetHotZone(layer + 1, children);
    QCOMPARE(int(children.size()), opens ? 1 : 0);
    if (opens) {
        // The store keeps whole numbers, so the centre's fraction is cut off the same way before
        // comparing.
        QCOMPARE(children.front().nX, int(centre.x()));
        QCOMPARE(children.front().nY, int(centre.y()));
        // The LL suffix makes both sides long long, as QCOMPARE needs two values of the same type.
        QCOMPARE(children.front().lParentId, layer + 1LL);
    }
}

// Edit and Delete with the given items selected: the notice.
void TstMapEditing::editChecks_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QList<long long>>("selected");
    QTest::addColumn<QString>("notice");
    // Edit needs exactly one item, so both none and two are refused. Delete takes several and
    // refuses only an empty selection.
    QTest::newRow("edit none") << "onEdit" << QList<long long>() << "Please select one hot zone or spot.";
    QTest::newRow("edit two") << "onEdit" << QList<long long>({kZone, kSpot1}) << "Please select one hot zone or spot.";
    QTest::newRow("delete none") << "onDel" << QList<long long>() << "Please select at lease one hot zone or spot.";
}

void TstMapEditing::editChecks()
{
    QFETCH(QString, slot);
    QFETCH(QList<long long>, selected);
    QFETCH(QString, notice);
    QVERIFY(Open());
    for (long long id : selected)
        ItemOf(*m_canvas, id)->setSelected(true);
    Notices shown;
    SimControl::ClearCalls();
    QVERIFY(QMetaObject::invokeMethod(m_canvas.get(), slot.toLatin1().constData()));
    shown.Settle(1);
    QCOMPARE(shown.texts, QStringList({notice}));
    QCOMPARE(shown.types, QList<int>({0}));
    // The notice must come instead of a dialog, not in addition to one.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// Edit opens the zone dialog for a zone and the spot dialog for a spot, with copies:
// a rebuild while the dialog runs does not harm it.
void TstMapEditing::editOpensDialog()
{
    QVERIFY(Open());
    QStringList seen;
    for (long long id : {kZone, kSpot1}) {
        m_canvas->OnClearSel();
        // The items are looked up afresh in each pass, because the rebuild in the dialog handler
        // replaces them and older pointers would dangle.
        for (MapGraphicsItem* item : m_canvas->Items())
            item->setSelected(item->Element().lId == id);
        OnNextDialog([&](QDialog* dlg) {
            // Rebuilds the canvas's items while onEdit is still waiting for the dialog. Pressing
            // OK afterwards must work without the item that the dialog was opened for.
            m_canvas->OnMapChanged(1, 0);
            seen << dlg->windowTitle();
            dlg->findChild<QPushButton*>("btnOk")->click();
        });
        QVERIFY(QMetaObject::invokeMethod(m_canvas.get(), "onEdit"));
    }
    // The zone dialog carries the title "Add Map" when editing as well.
    QCOMPARE(seen, QStringList({"Add Map", "Hot Spot Info"}));
    CEmapPointBean zone;
    QCOMPARE(Svc()->EmapGetElement(kZone, zone), 0);
    // Confirming without a change must write the old name back and not an empty one.
    QCOMPARE(zone.strName, std::string("Zone A"));
}

// Deleting the selection: the answer, a spot already gone, a refused call.
void TstMapEditing::remove_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<QList<long long>>("left");
    // The hidden alarm input is missing here because the test lists only visible items.
    const QList<long long> all({kZone, kSpot1, kSpot2, kCloudSpot});
    QTest::newRow("No") << 0 << "" << QStringList() << all;
    QTest::newRow("Yes") << 1 << "" << QStringList() << QList<long long>({kCloudSpot});
    // The counts cover the spots alone: spot 1 is deleted and spot 2 is already gone. The zone is
    // deleted too but does not appear in the numbers, and a batch without failures gives no
    // notice.
    QTest::newRow("a spot already gone") << 1 << "gone" << QStringList({"Result: 1 succeeded, 1 failed."})
                                         << QList<long long>({kCloudSpot});
    QTest::newRow("zones refused, spots still deleted")
        << 1 << "refused" << QStringList({TxtErrCode::GetInstance()->GetErrorText(2005)})
        << QList<long long>({kZone, kCloudSpot});
}

void TstMapEditing::remove()
{
    QFETCH(int, answer);
    QFETCH(QString, trouble);
    QFETCH(QStringList, notices);
    QFETCH(QList<long long>, left);
    QVERIFY(Open());
    for (long long id : {kZone, kSpot1, kSpot2})
        ItemOf(*m_canvas, id)->setSelected(true);
    // Deletes the spot behind the canvas's back, after it was selected. The flush gets rid of that
    // event before the collector below attaches.
    if (trouble == "gone") {
        std::list<CBatchTaskResult> one{CBatchTaskResult(kSpot2, 0)};
        QCOMPARE(Svc()->EmapDelHotPoints(one), 0);
        QVERIFY(SimControl::FlushEvents());
    } else if (trouble == "refused") {
        SimControl::ForceResult("EmapDelHotZones", 2005);
    }
    MapEvents events;
    Notices shown;
    // Queued before the slot runs, since the confirmation is asked for inside the call.
    MyMessagBox::QueueTestAnswer(answer);
    QVERIFY(QMetaObject::invokeMethod(m_canvas.get(), "onDel"));
    shown.Settle(notices.size());
    QCOMPARE(shown.texts, notices);
    // The items stay until the change event arrives.
    QVERIFY(ItemOf(*m_canvas, kSpot1));
    QVERIFY(SimControl::FlushEvents());
    // Passes the changes on to the canvas by hand. After a "No" there are none, so nothing is
    // rebuilt and all the items remain.
    for (long long map : events.Take())
        m_canvas->OnMapChanged(map, 0);
    QList<long long> ids;
    // The rebuilt items still obey the video filter, so the alarm input's spot stays out of the
    // list.
    for (MapGraphicsItem* item : m_canvas->Items())
        if (item->isVisible())
            ids << item->Element().lId;
    QCOMPARE(ids, left);
}

// Ctrl+A takes the visible items; other keys nothing; the item's own "select one".
void TstMapEditing::selecting()
{
    QVERIFY(Open());
    QVERIFY(!ItemOf(*m_canvas, kHidden)->isVisible());
    // The keys that must do nothing come first, while the selection is empty, so that a wrong
    // match would be noticed. Shift added to Ctrl+A counts as a different key.
    QTest::keyClick(m_canvas.get(), Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(m_canvas.get(), Qt::Key_A);
    QTest::keyClick(m_canvas.get(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(Selected(*m_canvas).isEmpty());
    QTest::keyClick(m_canvas.get(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(Selected(*m_canvas), QList<long long>({kZone, kSpot1, kSpot2, kCloudSpot}));
    MapGraphicsItem* spot2 = ItemOf(*m_canvas, kSpot2);
    // Emits the item's signal directly, without a mouse click. The canvas must then deselect the
    // other three.
    emit spot2->selectOne(spot2);
    QCOMPARE(Selected(*m_canvas), QList<long long>({kSpot2}));
}

// Drops: node type and id, the drop's scene point, forced failures; the spots added as
// "device.channel@x,y key user" with x and y relative to the drop (dx, dy), the notice,
// the items selected after.
void TstMapEditing::drops_data()
{
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<long long>("id");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QString>("force");
    QTest::addColumn<QStringList>("spots");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<QList<long long>>("selected");
    const QString dup = "The channel already exists on the map.";
    // The NVR's sub-devices: video 1 to 4, then its alarm input; 1 and 2 are placed.
    // Placed channels are selected quietly (the hidden 1.6 cannot be) and skipped.
    QTest::newRow("device, left half steps right")
        << 4 << 1LL << QPointF(-100, 20) << "" << QStringList({"1.3@0,0", "1.4@50,0", "1.5@100,0"}) << QStringList()
        << QList<long long>({kSpot1, kSpot2});
    // In the right half the row runs towards the centre in steps of 50: from x 150 the three new
    // spots land near 150, 100 and 50.
    QTest::newRow("device, right half steps left")
        << 4 << 1LL << QPointF(150, 20) << "" << QStringList({"1.3@0,0", "1.4@-50,0", "1.5@-100,0"}) << QStringList()
        << QList<long long>({kSpot1, kSpot2});
    // Every channel of a cloud device with a spot counts as placed (same key).
    QTest::newRow("organisation, cloud key and user")
        << 1 << 200LL << QPointF(120, -40) << "" << QStringList({"4.1@0,0", "6.1@-50,0"}) << QStringList()
        << QList<long long>({kCloudSpot});
    // The group lists channels 3 and 4 of the NVR, neither of which is placed, so both are added
    // and nothing gets selected.
    QTest::newRow("logical group") << 0x100000 << 500LL << QPointF(-100, -100) << ""
                                   << QStringList({"1.3@0,0", "1.4@50,0"}) << QStringList() << QList<long long>();
    // From x -10 the first five spots land near -10, 40, 90, 140 and 190. The sixth would be at
    // 240, past the edge at 200, so it and the last two all go to 100. The offsets here are those
    // before that correction.
    QTest::newRow("row past the edge stacks") << 4 << 5LL << QPointF(-10, 20) << ""
                                              << QStringList({"5.1@0,0", "5.2@50,0", "5.3@100,0", "5.4@150,0",
                                                     "5.5@200,0", "5.6@250,0", "5.7@300,0", "5.8@350,0"})
                                              << QStringList() << QList<long long>();
    // A single channel that is already placed brings the notice, while a dropped device or group
    // skips such channels silently. The existing spot is selected in both cases.
    QTest::newRow("single duplicate") << 8 << MakeChnId(1, 2) << QPointF(10, 10) << "" << QStringList()
                                      << QStringList({dup}) << QList<long long>({kSpot2});
    QTest::newRow("cloud duplicate by key") << 8 << MakeChnId(3, 1) << QPointF(10, 10) << "" << QStringList()
                                            << QStringList({dup}) << QList<long long>({kCloudSpot});
    // Two empty keys must not count as equal, or an ordinary channel could be taken for one
    // already placed.
    QTest::newRow("ordinary channel, empty key") << 8 << MakeChnId(4, 1) << QPointF(10, 10) << ""
                                                 << QStringList({"4.1@0,0"}) << QStringList() << QList<long long>();
    QTest::newRow("alarm input node") << 32 << MakeChnId(1, 5) << QPointF(10, 10) << "" << QStringList({"1.5@0,0"})
                                      << QStringList() << QList<long long>();
    // Other node types are dropped without a spot, a selection or a notice.
    for (int type : {16, 64, 1024, 2048})
        QTest::newRow(qPrintable(QStringLiteral("node type %1 ignored").arg(type)))
            << type << MakeChnId(4, 1) << QPointF(10, 10) << "" << QStringList() << QStringList() << QList<long long>();
    // The right edge at x 200 already counts as outside the picture, and the drop is ignored
    // without a notice.
    QTest::newRow("on the border") << 8 << MakeChnId(4, 1) << QPointF(200, 10) << "" << QStringList() << QStringList()
                                   << QList<long long>();
    // This row and the next two fail a drop at three different calls: listing the device's
    // channels, reading the channel's record and adding the spot. Each leaves the store unchanged
    // and shows the error's text.
    QTest::newRow("list read fails") << 4 << 1LL << QPointF(10, 10) << "GetSubDevList" << QStringList()
                                     << QStringList({TxtErrCode::GetInstance()->GetErrorText(2005)})
                                     << QList<long long>();
    QTest::newRow("record read fails") << 8 << MakeChnId(4, 1) << QPointF(10, 10) << "DevGetElement" << QStringList()
                                       << QStringList({TxtErrCode::GetInstance()->GetErrorText(2005)})
                                       << QList<long long>();
    QTest::newRow("spot refused") << 8 << MakeChnId(4, 1) << QPointF(10, 10) << "EmapAddElement" << QStringList()
                                  << QStringList({TxtErrCode::GetInstance()->GetErrorText(2005)}) << QList<long long>();
}

void TstMapEditing::drops()
{
    QFETCH(int, nodeType);
    QFETCH(long long, id);
    QFETCH(QPointF, at);
    QFETCH(QString, force);
    QFETCH(QStringList, spots);
    QFETCH(QStringList, notices);
    QFETCH(QList<long long>, selected);
    QVERIFY(Open());
    QPoint view = ViewAt(at.x(), at.y());
    // On the border: the first viewport point that reads back at the picture's edge or beyond.
    while (at.x() >= 200 && SceneAt(view).x() < 200)
        view.rx() += 1;
    // Expected positions start from this read-back point and not from the row's value, since
    // rounding to a pixel can shift it by a fraction.
    const QPointF scene = SceneAt(view);
    // Set only after Open, so that the failure cannot hit the loading of the map.
    if (!force.isEmpty())
        SimControl::ForceResult(force.toStdString(), 2005);
    Notices shown;
    Drop(*m_canvas, view, nodeType, id);
    shown.Settle(notices.size());
    QCOMPARE(shown.texts, notices);
    QCOMPARE(Selected(*m_canvas), selected);
    // Expected positions relative to the drop; a row past the edge stacks 100 inside it.
    QStringList expected;
    for (const QString& s : spots) {
        const QString chn = s.section('@', 0, 0);
        const int dx = s.section('@', 1).section(',', 0, 0).toInt();
        const int dy = s.section(',', 1).toInt();
        // The offset is added before the fraction is cut off. Cutting first could be off by one
        // when the row crosses zero, since int() rounds towards zero.
        double x = scene.x() + dx;
        if (x > 200)
            x = 100;
        QString entry = QStringLiteral("%1@%2,%3").arg(chn).arg(int(x)).arg(int(scene.y()) + dy);
        // Device 6 is the only cloud device whose channel gets added in these rows, so only its
        // spot carries a key and a user.
        if (chn.startsWith("6."))
            entry += " CLD-6 demo@cloud";
        expected << entry;
    }
    // Compares the order as well as the contents. When no spots are expected, this also proves
    // that a refused drop left nothing in the store.
    QCOMPARE(NewSpots(), expected);
}

HALVERN_TEST_MAIN(TstMapEditing)
#include "tst_map_editing.moc"
} // namespace tst_map_editing
