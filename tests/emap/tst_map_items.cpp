// Hot spots and zones on the map canvas, on the stand-in with its media engine: icons,
// geometry, menus, dragging and saving, colours, the alarm mark, live windows, the
// filter, the cloud account, map events and the channel refresh; review: the rubber band's
// chooser, playback, clearing alarms, the alarm text window and locating.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "emap_fixture.h"
#include "map_alarm_dlg.h"
#include "map_graphics_item.h"
#include "map_playback_dlg.h"
#include "map_sel_list.h"
#include "my_messag_box.h"
#include "notices.h"
#include "playback_form.h"
#include "test_main.h"
#include "txt_err_code.h"
#include "video_on_screen.h"
#include "video_play.h"
#include "video_play_dlg.h"
#include "video_types.h"
#include "widget_form.h"

namespace tst_map_items {

namespace {

// The native video area of a live window's pane.
QWidget* VideoArea(WidgetForm* wdt)
{
    return wdt ? QWidget::find(WId(wdt->GetVideoPlayDlg()->GetPane()->GetPlayWnd())) : nullptr;
}

const long long kBig = 1LL << 32;
const long long kCam1 = kBig + 10;
const long long kCam2 = 10; // what kCam1 cut to 32 bits would name
const long long kCamOff = kBig + 12;
const long long kCam4 = kBig + 14;
const long long kCam5 = kBig + 15;
const long long kAlarmIn = kBig + 16;
const long long kDoor = kBig + 17;
const long long kZonePoint = kBig + 18;
const long long kLost = kBig + 19;
const long long kCloud = kBig + 20;
const long long kOtherCloud = kBig + 21;
const long long kNoDevice = kBig + 22;
const long long kZone = 2;

// The demo's address and admin account, so that the case can log in and play live.
const QByteArray kDevices = R"("site": {"addresses": ["127.0.0.1"], "port": 8000, "name": "Map Site"},
    "users": [{"id": 1, "name": "admin", "level": 0, "rights": [0, 1],
               "pwhash": "$argon2id$v=19$m=65536,t=2,p=1$5/KrFdrsCITHHbrAsW2Dyw$rsM8+oDwEGxTXROatPq8wV+ka9XNvhhuRDmwUClaC6Y"}],
    "orgs": [{"id": 100, "name": "Site"}],
    "devices": [
      {"id": 1, "org": 100, "name": "NVR", "type": 1, "status": 0,
       "channels": [{"kind": 0, "count": 5, "cap": 14343, "streams": [3],
                     "statuses": [0, 0, 2005, 2014, 5095]},
                    {"kind": 2, "count": 1, "cap": 64}]},
      {"id": 2, "org": 100, "name": "Panel", "type": 64, "status": 0,
       "channels": [{"kind": 7, "count": 1}, {"kind": 6, "count": 1}]},
      {"id": 3, "org": 100, "name": "CloudNVR", "type": 36870, "status": 0, "code": "CLD-3",
       "channels": [{"kind": 0, "count": 1, "cap": 14343, "streams": [3]}]}])";

QByteArray Spot(long long id, const char* name, int dev, int num, int x, int y, const QByteArray& more = {})
{
    return QStringLiteral(R"({"id": %1, "parent": 1, "name": "%2", "spot": true, "chn": [%3, %4], "x": %5, "y": %6)")
               .arg(id)
               .arg(QLatin1String(name))
               .arg(dev)
               .arg(num)
               .arg(x)
               .arg(y)
               .toUtf8()
        + more + "}";
}

// Map 1 (400 x 300) with zone 2 and one spot of each kind, in this order.
QByteArray Elements()
{
    return MapJson(1, 1) + "," + R"({"id": 2, "parent": 1, "name": "Zone A", "pic": 2, "x": -120, "y": -80})" + ","
        + Spot(kCam1, "Cam 1", 1, 1, -60, -40) + "," + Spot(kCam2, "Cam 2", 1, 2, -20, -40, R"(, "color": 2)") + ","
        + Spot(kCamOff, "Cam off", 1, 3, 20, -40) + "," + Spot(kCam4, "Cam 4", 1, 4, 60, -40) + ","
        + Spot(kCam5, "Cam 5", 1, 5, 100, -40) + "," + Spot(kAlarmIn, "Alarm in", 1, 6, -60, 20) + ","
        + Spot(kDoor, "Door", 2, 1, -20, 20) + "," + Spot(kZonePoint, "Zone point", 2, 2, 20, 20) + ","
        + Spot(kLost, "Lost", 9, 9, 60, 20) + ","
        + Spot(kCloud, "Cloud", 3, 1, 100, 20, R"(, "devKey": "CLD-3", "cloudUser": "demo@cloud")") + ","
        + Spot(kOtherCloud, "Other cloud", 3, 1, 100, 60, R"(, "devKey": "CLD-3", "cloudUser": "")") + ","
        + Spot(kNoDevice, "No device", 1, 1, -100, 60, R"(, "devKey": "NOPE")");
}

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

QList<long long> Ids(const MapWidget& canvas, bool visibleOnly = false)
{
    QList<long long> ids;
    for (MapGraphicsItem* item : canvas.Items())
        if (!visibleOnly || item->isVisible())
            ids << item->Element().lId;
    return ids;
}

// The viewport point of an item's own point (items keep their pixel size).
QPoint At(MapWidget& canvas, MapGraphicsItem* item, QPoint local = QPoint(8, 8))
{
    return canvas.mapFromScene(item->pos()) + local;
}

void Mouse(MapWidget& canvas, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* vp = canvas.viewport();
    QMouseEvent e(type, at, vp->mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(vp, &e);
}

// Presses at from, moves to to with the left button held, releases there.
void Drag(MapWidget& canvas, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    Mouse(canvas, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
    Mouse(canvas, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton, modifiers);
    Mouse(canvas, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, modifiers);
    Mouse(canvas, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, modifiers);
}

void DoubleClick(MapWidget& canvas, QPoint at)
{
    Mouse(canvas, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(canvas, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    Mouse(canvas, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(canvas, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// Right-clicks at the point; inside runs while the menu that opened is up, before it is
// closed. Returns the menu's entries, a submenu as "title: a, b"; empty when none opened.
// Without released the canvas never sees the button go up, as when the menu took the
// release on screen.
QStringList RightClick(
    MapWidget& canvas, QPoint at, const std::function<void(QMenu*)>& inside = {}, bool released = true)
{
    QStringList entries;
    bool looked = false;
    QTimer::singleShot(0, &canvas, [&] {
        looked = true;
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            QString entry = action->text();
            if (action->menu()) {
                QStringList sub;
                for (QAction* s : action->menu()->actions())
                    sub << s->text();
                entry += ": " + sub.join(", ");
            }
            entries << entry;
        }
        if (inside)
            inside(menu);
        menu->close();
    });
    Mouse(canvas, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    if (released)
        Mouse(canvas, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    if (!QTest::qWaitFor([&] { return looked; }, kServiceWaitMs))
        entries << "(never looked)";
    return entries;
}

std::string WndArg(WidgetForm* wdt)
{
    return "wnd=" + std::to_string(reinterpret_cast<quintptr>(wdt->GetVideoPlayDlg()->GetPane()->GetPlayWnd()));
}

int PlayCalls(WidgetForm* wdt)
{
    int n = 0;
    for (const SimControl::Call& call : SimControl::CallsOf("AvPlayLive"))
        if (call.args.find(WndArg(wdt)) != std::string::npos && call.args.find("stream=1") != std::string::npos)
            ++n;
    return n;
}

} // namespace

class TstMapItems : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void icons_data();
    void icons();
    void geometry();
    void labelsWholeOnTheMap();
    void editMenu();
    void reviewMenus_data();
    void reviewMenus();
    void reviewMenusInTurn();
    void dragClamp_data();
    void dragClamp();
    void releaseSaves();
    void colourChange();
    void doubleClicks();
    void alarmMark();
    void liveWindows();
    void liveWindowLimits();
    void filter();
    void cloudAccount();
    void mapChanged();
    void refreshBurst();
    void connectionsUnique();
    void selectMode();
    void rubberBandLive();
    void rubberBandPlayback();
    void clearAlarms();
    void alarmWindow();
    void findItem();

private:
    // The canvas shown at 600 x 400 on map 1 at zoom 400, in edit mode with every kind
    // offered, or in review mode.
    bool Open(bool review);

    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<MapWidget> m_canvas;
};

void TstMapItems::initTestCase()
{
    RegisterVideoTypes();
    qRegisterMetaType<WidgetForm*>();
}

void TstMapItems::init()
{
    UseSmallMediaClips();
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QVERIFY(LoadEmapSite(*m_site, PicJson(1, 400, 300) + "," + PicJson(2, 200, 150), Elements(), kDevices));
    QCOMPARE(m_site->Login(), 0);
}

void TstMapItems::cleanup()
{
    MyMessagBox::ClearTestAnswers();
    m_canvas.reset();
    SimControl::FlushEvents();
    m_site.reset();
}

bool TstMapItems::Open(bool review)
{
    m_canvas.reset(new MapWidget);
    MapWidget& canvas = *m_canvas;
    if (!ShowCanvas(canvas) || !canvas.LoadRootMap())
        return false;
    canvas.ZoomSlider()->setValue(400);
    if (review) {
        canvas.SetReviewMode(true);
    } else {
        QList<CHN_TYPE_E> kinds{CHN_TYPE_ALARM_IN, CHN_TYPE_ALARM_POINT, CHN_TYPE_DOOR, CHN_TYPE_VIDEO};
        canvas.OnFilterMap(kinds);
    }
    return true;
}

void TstMapItems::icons_data()
{
    QTest::addColumn<long long>("id");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("kind");
    QTest::newRow("video") << kCam1 << ":/pic/tree_node/chn_video.png" << 0;
    QTest::newRow("video offline") << kCamOff << ":/pic/tree_node/chn_video_offline.png" << 0;
    QTest::newRow("video online 2014") << kCam4 << ":/pic/tree_node/chn_video.png" << 0;
    QTest::newRow("alarm input") << kAlarmIn << ":/pic/tree_node/chn_switch.png" << 2;
    QTest::newRow("door") << kDoor << ":/pic/tree_node/chn_da_door.png" << 7;
    QTest::newRow("alarm-host zone") << kZonePoint << ":/pic/tree_node/chn_da_point.png" << 6;
    QTest::newRow("unknown channel") << kLost << ":/pic/minibtn/hot_point.png" << 10;
    QTest::newRow("zone") << kZone << ":/pic/minibtn/hot_area.png" << 10;
    QTest::newRow("cloud device") << kOtherCloud << ":/pic/tree_node/chn_video_cloud.png" << 0;
}

void TstMapItems::icons()
{
    QFETCH(long long, id);
    QFETCH(QString, icon);
    QFETCH(int, kind);
    QVERIFY(Open(false));
    MapGraphicsItem* item = ItemOf(*m_canvas, id);
    QVERIFY(item);
    const QImage expected = QPixmap(icon).toImage();
    QVERIFY(!expected.isNull());
    QCOMPARE(item->Icon().toImage(), expected);
    QCOMPARE(item->IconRect(), expected.rect());
    QCOMPARE(item->ChannelKind(), kind);
}

// Bounds that cover the icon and its name, a hit area of the icon alone, and the same pixel size
// at every zoom.
void TstMapItems::geometry()
{
    QVERIFY(Open(false));
    MapGraphicsItem* zone = ItemOf(*m_canvas, kZone);
    MapGraphicsItem* spot = ItemOf(*m_canvas, kCam1);
    for (MapGraphicsItem* item : {zone, spot}) {
        const QRect icon = item->IconRect();
        const int w = icon.width();
        const int h = icon.height();
        QVERIFY(item->boundingRect().contains(item->LabelRect()));
        const QPainterPath hit = item->shape();
        // What is drawn, the icon and the name line below it, lies inside the bounds.
        QVERIFY(item->boundingRect().contains(QRectF(0, 0, w, h + 20)));
        QCOMPARE(hit.boundingRect(), QRectF(0, 0, w, h));
        QVERIFY(hit.contains(QPointF(w / 2.0, h / 2.0)));
        QVERIFY(!hit.contains(QPointF(0.02, 0.02))); // rounded corner
        QVERIFY(!hit.contains(QPointF(w / 2.0, h + 5))); // the name line
        QVERIFY(item->flags().testFlag(QGraphicsItem::ItemIsMovable));
        QVERIFY(item->flags().testFlag(QGraphicsItem::ItemIsSelectable));
        QVERIFY(item->flags().testFlag(QGraphicsItem::ItemIgnoresTransformations));
    }
    QCOMPARE(spot->pos(), QPointF(-60, -40));
    for (int zoom : {300, 360, 450}) {
        m_canvas->ZoomSlider()->setValue(zoom);
        const QRectF shown = spot->deviceTransform(m_canvas->viewportTransform()).mapRect(spot->boundingRect());
        QVERIFY2(qAbs(shown.width() - spot->boundingRect().width()) < 0.01, qPrintable(QString::number(zoom)));
        QVERIFY(qAbs(shown.height() - spot->boundingRect().height()) < 0.01);
    }
}

// Every name shown whole, wrapped under its icon; at the map's bottom and side edges the
// label moves above the icon and inward, staying on the map.
void TstMapItems::labelsWholeOnTheMap()
{
    QVERIFY(Open(false));
    for (MapGraphicsItem* item : m_canvas->Items())
        QCOMPARE(item->ShownName(), QString::fromUtf8(item->Element().strName.c_str()));
    MapGraphicsItem* spot = ItemOf(*m_canvas, kCam1);
    const qreal zoom = m_canvas->transform().m11();
    const QRectF area = m_canvas->scene()->sceneRect();
    auto onMap = [&](const QRectF& label) {
        const QRectF inScene(spot->pos() + label.topLeft() / zoom, label.size() / zoom);
        return area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inScene);
    };
    const QRect icon = spot->IconRect();
    QVERIFY(spot->LabelRect().top() > icon.height());
    QVERIFY(onMap(spot->LabelRect()));
    spot->setPos(area.left(), area.bottom() - icon.height() / zoom);
    QVERIFY(spot->LabelRect().bottom() < 0);
    QVERIFY(onMap(spot->LabelRect()));
    spot->setPos(area.right() - icon.width() / zoom, area.top());
    QVERIFY(spot->LabelRect().top() > icon.height());
    QVERIFY(onMap(spot->LabelRect()));
    QVERIFY(spot->boundingRect().contains(spot->LabelRect()));
}

void TstMapItems::editMenu()
{
    QVERIFY(Open(false));
    MapGraphicsItem* spot = ItemOf(*m_canvas, kCam2);
    QSignalSpy deleted(spot, &MapGraphicsItem::deleteItemSelf);
    int deletedInsideMenu = -1;
    bool selectedInsideMenu = false;
    // The canvas asks before deleting: No.
    MyMessagBox::QueueTestAnswer(0);
    const QStringList entries = RightClick(*m_canvas, At(*m_canvas, spot), [&](QMenu* menu) {
        selectedInsideMenu = spot->isSelected();
        menu->actions().last()->trigger();
        deletedInsideMenu = deleted.count();
    });
    QCOMPARE(entries, QStringList({"Color: Green, White, Red, Yellow, Blue, Gray, Black", "Delete"}));
    QVERIFY(selectedInsideMenu);
    QVERIFY(spot->isSelected());
    QCOMPARE(deletedInsideMenu, 0);
    QTRY_COMPARE_WITH_TIMEOUT(deleted.count(), 1, kServiceWaitMs);
    QCOMPARE(deleted.at(0).at(0).value<MapGraphicsItem*>(), spot);
    CEmapPointBean kept;
    QCOMPARE(Svc()->EmapGetElement(kCam2, kept), 0);
    // The colour actions are not checkable: the menu marks no colour.
    for (QAction* colour : spot->EditMenu()->actions().first()->menu()->actions())
        QVERIFY(!colour->isCheckable());
}

void TstMapItems::reviewMenus_data()
{
    QTest::addColumn<long long>("id");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("video spot") << kCam1 << QStringList({"Live View", "Playback", "Show Alarm Info", "Clear Alarm"});
    QTest::newRow("alarm-input spot") << kAlarmIn << QStringList({"Show Alarm Info", "Clear Alarm"});
    QTest::newRow("unknown channel") << kLost << QStringList({"Show Alarm Info", "Clear Alarm"});
    QTest::newRow("zone") << kZone << QStringList();
}

void TstMapItems::reviewMenus()
{
    QFETCH(long long, id);
    QFETCH(QStringList, entries);
    QVERIFY(Open(true));
    MapGraphicsItem* item = ItemOf(*m_canvas, id);
    QVERIFY(item->isVisible() || id == kLost);
    item->setVisible(true);
    QCOMPARE(RightClick(*m_canvas, At(*m_canvas, item)), entries);
}

// Right-clicks on one spot after another, each menu used and its release taken by the
// menu: every menu is the one of the spot under the pointer, and acts on that spot.
void TstMapItems::reviewMenusInTurn()
{
    QVERIFY(Open(true));
    MapWidget& canvas = *m_canvas;
    for (long long id : {kCam1, kCam4, kAlarmIn, kCam5, kCam2, kCam1}) {
        MapGraphicsItem* spot = ItemOf(canvas, id);
        QSignalSpy clear(spot, &MapGraphicsItem::clearAlarmSig);
        const bool video = id != kAlarmIn;
        QMenu* shown = nullptr;
        RightClick(
            canvas, At(canvas, spot),
            [&](QMenu* menu) {
                shown = menu;
                for (QAction* action : menu->actions())
                    if (action->text() == (video ? "Live View" : "Clear Alarm"))
                        action->trigger();
            },
            false);
        QVERIFY2(shown == spot->ReviewMenu(), qPrintable(spot->Element().strName.c_str()));
        if (video) {
            QVERIFY(spot->LiveWindow());
        } else {
            QCOMPARE(clear.count(), 1);
            QCOMPARE(clear.at(0).at(0).value<MapGraphicsItem*>(), spot);
        }
    }
    QCOMPARE(canvas.GetLiveWdtCount(), 4);
}

// The cursor rules of a drag of "Cam 1" (16 x 16 at (-60, -40)) on a 400 x 300 map,
// pressed at its icon's middle; the scene spans (-200, -150) to (200, 150).
void TstMapItems::dragClamp_data()
{
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPointF>("expected");
    const int none = Qt::NoModifier;
    QTest::newRow("past right and bottom") << QPointF(260, 200) << none << QPointF(184, 134);
    QTest::newRow("past right and top") << QPointF(260, -200) << none << QPointF(184, -150);
    QTest::newRow("past left and top") << QPointF(-260, -200) << none << QPointF(-200, -150);
    QTest::newRow("past left and bottom") << QPointF(-260, 200) << none << QPointF(-200, 134);
    QTest::newRow("past right") << QPointF(260, 30) << none << QPointF(184, 30);
    QTest::newRow("past top") << QPointF(30, -200) << none << QPointF(30, -150);
    QTest::newRow("past left") << QPointF(-260, 30) << none << QPointF(-200, 30);
    QTest::newRow("past bottom") << QPointF(30, 200) << none << QPointF(30, 134);
    QTest::newRow("inside") << QPointF(30, 60) << none << QPointF(22, 52);
    QTest::newRow("inside, Control held") << QPointF(30, 60) << int(Qt::ControlModifier) << QPointF(22, 52);
    QTest::newRow("Shift held") << QPointF(30, 60) << int(Qt::ShiftModifier) << QPointF(-60, -40);
    QTest::newRow("Shift held past right") << QPointF(260, 30) << int(Qt::ShiftModifier) << QPointF(-60, -40);
}

void TstMapItems::dragClamp()
{
    QFETCH(QPointF, cursor);
    QFETCH(int, modifiers);
    QFETCH(QPointF, expected);
    QVERIFY(Open(false));
    MapGraphicsItem* spot = ItemOf(*m_canvas, kCam1);
    QCOMPARE(spot->IconRect().size(), QSize(16, 16));
    Drag(*m_canvas, At(*m_canvas, spot), m_canvas->mapFromScene(cursor), Qt::KeyboardModifiers(modifiers));
    QVERIFY2(qAbs(spot->pos().x() - expected.x()) < 0.05 && qAbs(spot->pos().y() - expected.y()) < 0.05,
        qPrintable(QStringLiteral("at %1, %2").arg(spot->pos().x()).arg(spot->pos().y())));
    const CEmapPointBean stored = Stored(kCam1);
    QCOMPARE(stored.nX, int(spot->pos().x()));
    QCOMPARE(stored.nY, int(spot->pos().y()));
}

// Every release in edit mode saves the pressed item, moved or not, and every other
// selected item that moved with it; each refusal gives its own notice; review mode
// neither moves nor saves.
void TstMapItems::releaseSaves()
{
    Notices notices;
    QVERIFY(Open(false));
    MapGraphicsItem* cam1 = ItemOf(*m_canvas, kCam1);
    MapGraphicsItem* cam2 = ItemOf(*m_canvas, kCam2);
    MapGraphicsItem* door = ItemOf(*m_canvas, kDoor);

    SimControl::ClearCalls();
    QTest::mouseClick(m_canvas->viewport(), Qt::LeftButton, Qt::NoModifier, At(*m_canvas, cam1));
    QCOMPARE(int(SimControl::CallsOf("EmapModifyElement").size()), 1);
    QVERIFY(SimControl::CallsOf("EmapModifyElement")[0].args.find(std::to_string(kCam1) + ",-60,-40,") == 0);

    cam1->setSelected(true);
    cam2->setSelected(true);
    SimControl::ClearCalls();
    const QPoint from = At(*m_canvas, cam1);
    Drag(*m_canvas, from, from + QPoint(30, 50));
    QVERIFY(qAbs(cam2->pos().x() - 10) < 0.05 && qAbs(cam2->pos().y() - 10) < 0.05);
    QCOMPARE(int(SimControl::CallsOf("EmapModifyElement").size()), 2);
    QCOMPARE(Stored(kCam1).nX, int(cam1->pos().x()));
    QCOMPARE(Stored(kCam2).nX, int(cam2->pos().x()));
    QCOMPARE(Stored(kCam2).nY, int(cam2->pos().y()));
    QCOMPARE(Stored(kDoor).nX, -20); // not selected: not saved
    QCOMPARE(door->pos(), QPointF(-20, 20));
    notices.Settle();
    QVERIFY(notices.texts.isEmpty());

    // Both refused: two notices, and both keep their new places on the canvas.
    SimControl::ForceResult("EmapModifyElement", 2029, 2);
    const QPointF cam2Before = cam2->pos();
    Drag(*m_canvas, At(*m_canvas, cam1), At(*m_canvas, cam1) + QPoint(-20, 10));
    notices.Settle(2);
    QCOMPARE(notices.texts, QStringList({"The hot spot name already exists.", "The hot spot name already exists."}));
    QVERIFY(qAbs(cam2->pos().x() - cam2Before.x() + 20) < 0.01 && qAbs(cam2->pos().y() - cam2Before.y() - 10) < 0.01);
    QVERIFY(Stored(kCam2).nX != int(cam2->pos().x()));

    m_canvas->SetReviewMode(true);
    SimControl::ClearCalls();
    const QPointF cam1Before = cam1->pos();
    Drag(*m_canvas, At(*m_canvas, cam1), At(*m_canvas, cam1) + QPoint(40, 40));
    QCOMPARE(cam1->pos(), cam1Before);
    QCOMPARE(int(SimControl::CallsOf("EmapModifyElement").size()), 0);
}

void TstMapItems::colourChange()
{
    Notices notices;
    QVERIFY(Open(false));
    MapGraphicsItem* spot = ItemOf(*m_canvas, kCam2);
    QList<QAction*> colours = spot->EditMenu()->actions().first()->menu()->actions();
    QCOMPARE(colours.size(), 7);
    colours[4]->trigger();
    QCOMPARE(spot->Element().nColor, 4);
    QCOMPARE(Stored(kCam2).nColor, 4);

    SimControl::ForceResult("EmapModifyElement", 1, 1);
    colours[6]->trigger();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList({"Failed."}));
    QCOMPARE(spot->Element().nColor, 6);
    QCOMPARE(Stored(kCam2).nColor, 4);
    // The next save writes the colour shown.
    QTest::mouseClick(m_canvas->viewport(), Qt::LeftButton, Qt::NoModifier, At(*m_canvas, spot));
    QCOMPARE(Stored(kCam2).nColor, 6);
}

void TstMapItems::doubleClicks()
{
    for (bool review : {false, true}) {
        QVERIFY(Open(review));
        MapGraphicsItem* spot = ItemOf(*m_canvas, kCam1);
        DoubleClick(*m_canvas, At(*m_canvas, spot));
        QCOMPARE(bool(spot->LiveWindow()), review);
        QCOMPARE(m_canvas->CurrentMap().lId, 1LL);
        DoubleClick(*m_canvas, At(*m_canvas, ItemOf(*m_canvas, kZone)));
        QCOMPARE(m_canvas->CurrentMap().lId, kZone);
        QVERIFY(m_canvas->Items().isEmpty()); // map 2 has no elements
    }
}

// The dot blinks at 600 ms in review mode only; entering review mode reads the alarms anew.
void TstMapItems::alarmMark()
{
    QVERIFY(Open(true));
    MapGraphicsItem* spot = ItemOf(*m_canvas, kCam1);
    QVERIFY(!spot->BlinkTimer()->isActive());
    CAlarmBean alarm;
    alarm.nType = 1;
    alarm.lSrcId = MakeChnId(1, 1);
    SimControl::RaiseAlarm(alarm);
    QVERIFY(SimControl::FlushEvents());

    m_canvas->SetReviewMode(true);
    QVERIFY(spot->AlarmFlag());
    QVERIFY(spot->BlinkTimer()->isActive());
    QCOMPARE(spot->BlinkTimer()->interval(), 600);
    QVERIFY(!ItemOf(*m_canvas, kCam2)->BlinkTimer()->isActive());
    QVERIFY(!spot->DotShown());
    spot->ShowHideDot();
    QVERIFY(spot->DotShown());
    spot->ShowHideDot();
    QVERIFY(!spot->DotShown());
    spot->ShowHideDot();

    m_canvas->SetReviewMode(false);
    QVERIFY(!spot->BlinkTimer()->isActive());
    QVERIFY(!spot->DotShown());
    QVERIFY(!spot->AlarmFlag());

    // A rebuild in review mode reads it too.
    m_canvas->SetReviewMode(true);
    m_canvas->OnMapChanged(1, 0);
    spot = ItemOf(*m_canvas, kCam1);
    QVERIFY(spot->BlinkTimer()->isActive());

    spot->SetAlarmState(false);
    QVERIFY(!spot->BlinkTimer()->isActive());
    QVERIFY(!spot->DotShown());
    spot->SetAlarmState(true);
    QVERIFY(spot->BlinkTimer()->isActive());
}

// A live window: its channel on the sub stream, titled with the element's name, placed by
// the canvas at a screen point; hidden and shown with the canvas; closed in edit mode.
void TstMapItems::liveWindows()
{
    QVERIFY(Open(true));
    MapWidget& canvas = *m_canvas;
    QSignalSpy placed(&canvas, &MapWidget::openVideo);
    QSignalSpy closeAll(&canvas, &MapWidget::updateCloseAll);
    connect(&canvas, &MapWidget::openVideo, &canvas, [](WidgetForm* wdt, QPoint at) {
        wdt->move(at + QPoint(30, -20));
        wdt->show();
    });
    MapGraphicsItem* spot = ItemOf(canvas, kCam1);
    SimControl::ClearCalls();
    spot->preview();
    WidgetForm* wdt = spot->LiveWindow();
    QVERIFY(wdt);
    QCOMPARE(wdt->GetTitle(), QStringLiteral("Cam 1"));
    QCOMPARE(wdt->parentWidget(), &canvas);
    QVERIFY(wdt->windowFlags().testFlag(Qt::Tool));
    QVERIFY(wdt->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(wdt->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(placed.count(), 1);
    QCOMPARE(placed.at(0).at(0).value<WidgetForm*>(), wdt);
    const QPoint p = canvas.mapFromScene(spot->pos());
    const QPoint g = canvas.mapToGlobal(canvas.pos());
    QCOMPARE(placed.at(0).at(1).toPoint(), g + p);
    QTRY_COMPARE_WITH_TIMEOUT(PlayCalls(wdt), 1, kServiceWaitMs);
    QVERIFY(SimControl::CallsOf("AvPlayLive")[0].args.find(std::to_string(MakeChnId(1, 1))) != std::string::npos);
    // Played before it was first shown, as the canvas opens it: the video reaches the screen.
    QString seen = VideoOnScreen(VideoArea(wdt), kServiceWaitMs);
    QVERIFY2(seen.isEmpty(), qPrintable(seen));
    QVERIFY(!spot->LiveWindowHidden());
    QCOMPARE(canvas.GetLiveWdtCount(), 1);
    QCOMPARE(closeAll.last().at(0).toBool(), true);

    canvas.hide();
    QVERIFY(!wdt->isVisible());
    QVERIFY(spot->LiveWindowHidden());
    QCOMPARE(canvas.GetLiveWdtCount(), 1);
    canvas.show();
    QVERIFY(wdt->isVisible());
    QVERIFY(!spot->LiveWindowHidden());

    // Its own close button: the window goes, the canvas hears of it.
    QPointer<WidgetForm> guard(wdt);
    wdt->close();
    QVERIFY(!spot->LiveWindow());
    QCOMPARE(closeAll.last().at(0).toBool(), false);
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), kServiceWaitMs);

    spot->preview();
    ItemOf(canvas, kCam2)->preview();
    QCOMPARE(canvas.GetLiveWdtCount(), 2);
    // Both windows show moving video.
    for (long long id : {kCam1, kCam2}) {
        seen = VideoOnScreen(VideoArea(ItemOf(canvas, id)->LiveWindow()), kServiceWaitMs);
        QVERIFY2(seen.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(id).arg(seen)));
    }
    guard = spot->LiveWindow();
    canvas.SetReviewMode(false);
    QCOMPARE(canvas.GetLiveWdtCount(), 0);
    QCOMPARE(closeAll.last().at(0).toBool(), false);
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), kServiceWaitMs);
    canvas.SetReviewMode(true);
    QCOMPARE(canvas.GetLiveWdtCount(), 0);
}

void TstMapItems::liveWindowLimits()
{
    Notices notices;
    QVERIFY(Open(true));
    MapWidget& canvas = *m_canvas;
    for (long long id : {kCam1, kCam2, kCam4, kCam5})
        ItemOf(canvas, id)->preview();
    QCOMPARE(canvas.GetLiveWdtCount(), 4);
    MapGraphicsItem* cloud = ItemOf(canvas, kOtherCloud);
    cloud->preview();
    QVERIFY(!cloud->LiveWindow());
    QCOMPARE(canvas.GetLiveWdtCount(), 4);
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList({"Up to 4 channels of live video are allowed."}));

    // An open spot plays again in its own window.
    MapGraphicsItem* cam1 = ItemOf(canvas, kCam1);
    WidgetForm* wdt = cam1->LiveWindow();
    QTRY_COMPARE_WITH_TIMEOUT(PlayCalls(wdt), 1, kServiceWaitMs);
    cam1->preview();
    QCOMPARE(cam1->LiveWindow(), wdt);
    QTRY_COMPARE_WITH_TIMEOUT(PlayCalls(wdt), 2, kServiceWaitMs);

    // Offline: the notice, and an open window of the spot is destroyed.
    MapGraphicsItem* off = ItemOf(canvas, kCamOff);
    off->preview();
    QVERIFY(!off->LiveWindow());
    QVERIFY(SimControl::SetChannelStatus(MakeChnId(1, 2), 2005));
    ItemOf(canvas, kCam2)->preview();
    QVERIFY(!ItemOf(canvas, kCam2)->LiveWindow());
    QCOMPARE(canvas.GetLiveWdtCount(), 3);
    notices.Settle(3);
    QCOMPARE(notices.texts.mid(1), QStringList({"Camera offline.", "Camera offline."}));

    // With a free place the cloud device's spot opens on the device's own id.
    cloud->preview();
    QVERIFY(cloud->LiveWindow());
    QCOMPARE(cloud->Element().lLinkId, 3LL);
    // Alarm inputs and unknown channels open nothing.
    ItemOf(canvas, kAlarmIn)->preview();
    ItemOf(canvas, kLost)->preview();
    QCOMPARE(canvas.GetLiveWdtCount(), 4);
}

// Element order; the three review flags; the kinds the resource tree offers in edit mode.
void TstMapItems::filter()
{
    QVERIFY(Open(true));
    MapWidget& canvas = *m_canvas;
    const QList<long long> order{
        kZone, kCam1, kCam2, kCamOff, kCam4, kCam5, kAlarmIn, kDoor, kZonePoint, kLost, kOtherCloud, kNoDevice};
    QCOMPARE(Ids(canvas), order);
    const QList<long long> shown{kZone, kCam1, kCam2, kCamOff, kCam4, kCam5, kAlarmIn, kDoor, kZonePoint, kOtherCloud};
    QCOMPARE(Ids(canvas, true), shown);

    canvas.OnVideoFilter(false);
    QCOMPARE(Ids(canvas, true), QList<long long>({kZone, kAlarmIn, kDoor, kZonePoint}));
    canvas.OnAlarmFilter(false);
    QCOMPARE(Ids(canvas, true), QList<long long>({kZone, kDoor}));
    canvas.OnDoorFilter(false);
    QCOMPARE(Ids(canvas, true), QList<long long>({kZone}));
    QVERIFY(canvas.FilterKinds().isEmpty());
    canvas.OnAlarmFilter(true);
    QCOMPARE(canvas.FilterKinds(), QList<CHN_TYPE_E>({CHN_TYPE_ALARM_IN, CHN_TYPE_ALARM_POINT}));
    canvas.OnVideoFilter(true);
    canvas.OnDoorFilter(true);
    QCOMPARE(canvas.FilterKinds(),
        QList<CHN_TYPE_E>({CHN_TYPE_ALARM_IN, CHN_TYPE_ALARM_POINT, CHN_TYPE_DOOR, CHN_TYPE_VIDEO}));

    // Edit mode takes the tree's kinds; review mode the flags again.
    canvas.SetReviewMode(false);
    QList<CHN_TYPE_E> doors{CHN_TYPE_DOOR};
    canvas.OnFilterMap(doors);
    QCOMPARE(Ids(canvas, true), QList<long long>({kZone, kDoor}));
    canvas.SetReviewMode(true);
    QCOMPARE(Ids(canvas, true), shown);
}

// A cloud device's spot appears only under the account "config.ini" names, once the map
// is rebuilt; it is filtered as a video spot; a key naming no device hides its spot.
void TstMapItems::cloudAccount()
{
    QVERIFY(Open(true));
    MapWidget& canvas = *m_canvas;
    QVERIFY(!ItemOf(canvas, kCloud));
    QVERIFY(ItemOf(canvas, kOtherCloud)->isVisible());
    QVERIFY(!ItemOf(canvas, kNoDevice)->isVisible());

    SetCloudUser("demo@cloud");
    QVERIFY(!ItemOf(canvas, kCloud));
    canvas.OnMapChanged(1, 0);
    QVERIFY(ItemOf(canvas, kCloud));
    QVERIFY(ItemOf(canvas, kCloud)->isVisible());
    QVERIFY(!ItemOf(canvas, kOtherCloud));
    QCOMPARE(ItemOf(canvas, kCloud)->Icon().toImage(), QPixmap(":/pic/tree_node/chn_video_cloud.png").toImage());

    canvas.OnVideoFilter(false);
    QVERIFY(!ItemOf(canvas, kCloud)->isVisible());
    QList<CHN_TYPE_E> video{CHN_TYPE_VIDEO};
    canvas.OnFilterMap(video);
    QVERIFY(ItemOf(canvas, kCloud)->isVisible());
}

// Event 53: another map without a flag changes nothing; with one the canvas switches with
// a reset view; the shown map keeps its selection in full ids; map 0 loads the root map.
void TstMapItems::mapChanged()
{
    QVERIFY(Open(true));
    MapWidget& canvas = *m_canvas;
    ItemOf(canvas, kCam1)->setSelected(true);
    ItemOf(canvas, kDoor)->setSelected(true);

    SimControl::ClearCalls();
    canvas.OnMapChanged(kZone, 0);
    QCOMPARE(canvas.CurrentMap().lId, 1LL);
    QCOMPARE(int(SimControl::CallsOf("EmapGetElement@map").size()), 0);
    QVERIFY(ItemOf(canvas, kCam1)->isSelected());

    CEmapPointBean renamed = Stored(kCam5);
    renamed.strName = "Cam five";
    QCOMPARE(Svc()->EmapModifyElement(renamed), 0);
    canvas.OnMapChanged(1, 0);
    QCOMPARE(ItemOf(canvas, kCam5)->Element().strName, std::string("Cam five"));
    QList<long long> selected;
    for (MapGraphicsItem* item : canvas.Items())
        if (item->isSelected())
            selected << item->Element().lId;
    QCOMPARE(selected, QList<long long>({kCam1, kDoor}));

    QCOMPARE(Svc()->EmapModifyMapPos(kZone, 0, 0, 440), 0);
    canvas.OnMapChanged(kZone, 1);
    QCOMPARE(canvas.CurrentMap().lId, kZone);
    // The reset view (the picture fitted, level 399 here) replaces the saved one.
    QCOMPARE(canvas.ZoomSlider()->value(), 399);
    RunTimersDueWithin(MapWidget::kViewSaveDelayMs);
    CEmapBean zone;
    QCOMPARE(Svc()->EmapGetElement(kZone, zone), 0);
    QCOMPARE(zone.nZoom, 399);

    canvas.OnMapChanged(0, 0);
    QCOMPARE(canvas.CurrentMap().lId, 1LL);
    QCOMPARE(canvas.Items().size(), 12);
}

// Thirty requests within the delay give one refresh, which reads every spot's state anew.
void TstMapItems::refreshBurst()
{
    QVERIFY(Open(true));
    MapWidget& canvas = *m_canvas;
    SimControl::ClearCalls();
    canvas.OnRefreshChn();
    const int perRefresh = int(SimControl::CallsOf("GetChnInfo").size());
    QVERIFY(perRefresh >= 10);

    QVERIFY(SimControl::SetChannelStatus(MakeChnId(1, 1), 2005));
    SimControl::ClearCalls();
    for (int i = 0; i < 30; ++i)
        canvas.RefreshChnLater();
    QCOMPARE(int(SimControl::CallsOf("GetChnInfo").size()), 0);
    RunTimersDueWithin(600);
    QCOMPARE(int(SimControl::CallsOf("GetChnInfo").size()), perRefresh);
    QCOMPARE(ItemOf(canvas, kCam1)->Icon().toImage(), QPixmap(":/pic/tree_node/chn_video_offline.png").toImage());
    canvas.RefreshChnLater();
    RunTimersDueWithin(600);
    QCOMPARE(int(SimControl::CallsOf("GetChnInfo").size()), 2 * perRefresh);
}

void TstMapItems::connectionsUnique()
{
    QVERIFY(Open(true));
    MapWidget& canvas = *m_canvas;
    MapGraphicsItem* zone = ItemOf(canvas, kZone);
    MapGraphicsItem* spot = ItemOf(canvas, kCam1);
    canvas.ConnectItem(zone);
    canvas.ConnectItem(spot);
    canvas.ConnectItem(nullptr);
    QSignalSpy closeAll(&canvas, &MapWidget::updateCloseAll);
    QSignalSpy placed(&canvas, &MapWidget::openVideo);
    spot->preview();
    QCOMPARE(placed.count(), 1);
    QCOMPARE(closeAll.count(), 1);
    SimControl::ClearCalls();
    emit zone->backToSlefMap(kZone);
    QCOMPARE(int(SimControl::CallsOf("EmapGetElement@map").size()), 1);
}

void TstMapItems::selectMode()
{
    QVERIFY(Open(true));
    MapWidget& canvas = *m_canvas;
    canvas.OnSelect(true);
    QVERIFY(canvas.SelectMode());
    QCOMPARE(canvas.dragMode(), QGraphicsView::RubberBandDrag);
    QCOMPARE(canvas.cursor().shape(), Qt::ArrowCursor);
    canvas.OnSelect(false);
    QCOMPARE(canvas.dragMode(), QGraphicsView::ScrollHandDrag);
    QCOMPARE(canvas.cursor().shape(), Qt::ClosedHandCursor);
    canvas.OnSelect(true);
    canvas.SetReviewMode(false);
    QCOMPARE(canvas.dragMode(), QGraphicsView::ScrollHandDrag);
    canvas.SetReviewMode(true);
    QCOMPARE(canvas.dragMode(), QGraphicsView::RubberBandDrag);
}

// Runs a rubber band from one viewport point to another in select mode; the chooser that
// opens gets its rows ticked as they are and the button pressed; returns whether it opened.
static bool RubberBand(MapWidget& canvas, QPoint from, QPoint to, const QString& button)
{
    bool opened = false;
    QTimer::singleShot(0, &canvas, [&opened, button] {
        auto* chooser = qobject_cast<MapSelList*>(QApplication::activeModalWidget());
        if (!chooser)
            return;
        opened = true;
        chooser->findChild<QPushButton*>(button)->click();
    });
    canvas.OnSelect(true);
    Drag(canvas, from, to);
    QCoreApplication::processEvents();
    return opened;
}

// With 2 live windows open (one in the band), a band over the 5 video spots of the row
// and "Live View" opens 2 more and gives 3 limit notices; the band ends select mode.
void TstMapItems::rubberBandLive()
{
    Notices notices;
    QVERIFY(Open(true));
    MapWidget& canvas = *m_canvas;
    ItemOf(canvas, kOtherCloud)->preview();
    ItemOf(canvas, kCam5)->preview();
    QCOMPARE(canvas.GetLiveWdtCount(), 2);
    QSignalSpy released(&canvas, &MapWidget::setSelChecked);
    const QPoint from = At(canvas, ItemOf(canvas, kCam1), QPoint(-10, -10));
    const QPoint to = At(canvas, ItemOf(canvas, kCam5), QPoint(30, 30));
    QVERIFY(RubberBand(canvas, from, to, QStringLiteral("btnOk")));
    QCOMPARE(canvas.GetLiveWdtCount(), 4);
    QVERIFY(ItemOf(canvas, kCam1)->LiveWindow());
    QVERIFY(ItemOf(canvas, kCam2)->LiveWindow());
    notices.Settle(3);
    QCOMPARE(notices.texts,
        QStringList({"Up to 4 channels of live video are allowed.", "Up to 4 channels of live video are allowed.",
            "Up to 4 channels of live video are allowed."}));
    QCOMPARE(released.count(), 1);
    QCOMPARE(released.first().first().toBool(), false);
    QVERIFY(!canvas.SelectMode());
    QCOMPARE(canvas.dragMode(), QGraphicsView::ScrollHandDrag);

    // Nothing under the band: no chooser, select mode ends all the same.
    QVERIFY(!RubberBand(canvas, QPoint(5, 390), QPoint(15, 395), QStringLiteral("btnOk")));
    QCOMPARE(released.count(), 2);
    QVERIFY(!canvas.SelectMode());

    // Page close closes every live window.
    canvas.closeAllLiveWdtSlot();
    QCOMPARE(canvas.GetLiveWdtCount(), 0);
}

// "Playback" of alarm inputs and doors only opens nothing; a spot's playback opens the
// window with its channel ticked; closing it resets and hides it.
void TstMapItems::rubberBandPlayback()
{
    QVERIFY(Open(true));
    MapWidget& canvas = *m_canvas;
    auto* playback = canvas.findChild<MapPlaybackDlg*>();
    const QPoint from = At(canvas, ItemOf(canvas, kAlarmIn), QPoint(-10, -10));
    const QPoint to = At(canvas, ItemOf(canvas, kDoor), QPoint(20, 20));
    QVERIFY(RubberBand(canvas, from, to, QStringLiteral("btnStep")));
    QVERIFY(!playback->isVisible());

    canvas.playbackVideo(MakeChnId(1, 2));
    QVERIFY(playback->isVisible());
    QCOMPARE(playback->Page()->GetSelectedChannels(), QList<CHN_ID>{MakeChnId(1, 2)});
    canvas.ClosePlaybackSlot();
    QVERIFY(!playback->isVisible());
}

// Clearing: without an alarmed spot selected, the notice; with one, success and the dot
// stops after the next 9/54; a refused clear shows its text only; a clear without a
// message reaches the library for an unmarked spot too.
void TstMapItems::clearAlarms()
{
    Notices notices;
    QVERIFY(Open(true));
    MapWidget& canvas = *m_canvas;
    MapGraphicsItem* cam = ItemOf(canvas, kCam1);
    canvas.OnClearAlarm();
    notices.Settle(1);
    QCOMPARE(notices.texts.last(), QStringLiteral("Please select the hot spot(s) where an alarm is being reported."));

    CAlarmBean alarm;
    alarm.nType = 1;
    alarm.lSrcId = MakeChnId(1, 1);
    SimControl::RaiseAlarm(alarm);
    QVERIFY(SimControl::FlushEvents());
    canvas.OnRefreshAlarm();
    QVERIFY(cam->AlarmFlag());
    cam->setSelected(true);

    SimControl::SetCallLogging(true);
    SimControl::ForceResult("EmapClearAlarm", 2033, 1);
    canvas.OnClearAlarm();
    notices.Settle(2);
    QCOMPARE(notices.texts.last(), TxtErrCode::GetInstance()->GetErrorText(2033));
    QCOMPARE(notices.types.last(), 0);

    canvas.OnClearAlarm();
    notices.Settle(3);
    QCOMPARE(notices.texts.last(), QStringLiteral("Alarm cleared successfully."));
    QVERIFY(SimControl::FlushEvents());
    canvas.RefreshAlarmLater();
    QTRY_VERIFY_WITH_TIMEOUT(!cam->AlarmFlag(), kServiceWaitMs);

    SimControl::ClearCalls();
    canvas.clearAlarmSlot(ItemOf(canvas, kCam2), false);
    QCOMPARE(CallArgs("EmapClearAlarm"), QStringList{QString::number(kCam2)});
    QCOMPARE(notices.types.size(), 3);
}

// The window opens at the cursor less (20, 20); the press after opening keeps it, the
// next closes it and stops its timer.
void TstMapItems::alarmWindow()
{
    QCOMPARE(MapWidget::AlarmDlgPos(QPoint(300, 200)), QPoint(280, 180));
    QVERIFY(Open(true));
    MapWidget& canvas = *m_canvas;
    auto* dlg = canvas.findChild<MapAlarmDlg*>();
    canvas.showAlarmDlg(kCam1);
    QVERIFY(dlg->isVisible());
    QCOMPARE(dlg->SpotId(), kCam1);
    Mouse(canvas, QEvent::MouseButtonPress, QPoint(5, 390), Qt::LeftButton, Qt::LeftButton);
    Mouse(canvas, QEvent::MouseButtonRelease, QPoint(5, 390), Qt::LeftButton, Qt::NoButton);
    QVERIFY(dlg->isVisible());
    QVERIFY(dlg->IsRefreshing());
    Mouse(canvas, QEvent::MouseButtonPress, QPoint(5, 390), Qt::LeftButton, Qt::LeftButton);
    Mouse(canvas, QEvent::MouseButtonRelease, QPoint(5, 390), Qt::LeftButton, Qt::NoButton);
    QVERIFY(dlg->isHidden());
    QVERIFY(!dlg->IsRefreshing());
}

// Locating: an element not on the map gives the notice; a video spot hidden by the
// filter turns the filter on (the page's box follows) and is selected.
void TstMapItems::findItem()
{
    Notices notices;
    QVERIFY(Open(true));
    MapWidget& canvas = *m_canvas;
    canvas.FindItem(kBig + 999);
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"The channel is not added on any map."});
    QCOMPARE(notices.types, QList<int>{1});

    canvas.OnVideoFilter(false);
    QVERIFY(!ItemOf(canvas, kCam2)->isVisible());
    QSignalSpy videoBox(&canvas, &MapWidget::setVideoCheck);
    canvas.FindItem(kCam2);
    QCOMPARE(videoBox.count(), 1);
    QVERIFY(ItemOf(canvas, kCam2)->isVisible());
    QVERIFY(ItemOf(canvas, kCam2)->isSelected());
    QCOMPARE(canvas.scene()->selectedItems().size(), 1);
}

HALVERN_TEST_MAIN(TstMapItems)
#include "tst_map_items.moc"
} // namespace tst_map_items
