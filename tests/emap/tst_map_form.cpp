// The e-map page on the stand-in: modes from the user's rights, the page without any
// map, filters and toolbars, live windows and page close, locating a channel, and the
// library events it turns into refreshes.
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QWheelEvent>
#include <QtTest>
#include <memory>

#include "client_codes.h"
#include "custom_check.h"
#include "emap_fixture.h"
#include "map_alarm_dlg.h"
#include "map_form.h"
#include "map_graphics_item.h"
#include "map_playback_dlg.h"
#include "map_relation.h"
#include "map_tree_wdt.h"
#include "notices.h"
#include "svc_events.h"
#include "test_main.h"
#include "video_types.h"
#include "widget_form.h"

namespace tst_map_form {

namespace {

const long long kBig = 1LL << 32;
const long long kMap = kBig + 1; // 1600 x 1000
const long long kZone = kBig + 2; // 200 x 150, a zone of kMap
const long long kCam = kBig + 10; // NVR channel 1 on kMap
const long long kZoneCam = kBig + 11; // NVR channel 2 on kZone
const long long kAlarmIn = kBig + 12; // the NVR's alarm input on kMap

const QByteArray kUsersAndDevices = R"("site": {"addresses": ["127.0.0.1"], "port": 8000, "name": "Map Site"},
    "users": [{"id": 1, "name": "admin", "level": 0, "rights": [0, 1],
               "pwhash": "$argon2id$v=19$m=65536,t=2,p=1$5/KrFdrsCITHHbrAsW2Dyw$rsM8+oDwEGxTXROatPq8wV+ka9XNvhhuRDmwUClaC6Y"}],
    "orgs": [{"id": 100, "name": "Site"}],
    "devices": [{"id": 1, "org": 100, "name": "NVR", "type": 1, "status": 0,
       "channels": [{"kind": 0, "count": 3, "cap": 14343, "streams": [3]}, {"kind": 2, "count": 1, "cap": 64}]}])";

QByteArray Elements()
{
    const QString text = QStringLiteral(
        R"({"id": %1, "parent": 0, "name": "Site map", "pic": 1, "view": [0, 0, 400]},
           {"id": %2, "parent": %1, "name": "Store", "pic": 2, "x": -500, "y": -300, "view": [0, 0, 400]},
           {"id": %3, "parent": %1, "name": "Cam", "spot": true, "chn": [1, 1], "x": 300, "y": 200},
           {"id": %4, "parent": %2, "name": "Store cam", "spot": true, "chn": [1, 2], "x": 20, "y": 10},
           {"id": %5, "parent": %1, "name": "Alarm in", "spot": true, "chn": [1, 4], "x": -100, "y": 50})");
    return text.arg(kMap).arg(kZone).arg(kCam).arg(kZoneCam).arg(kAlarmIn).toUtf8();
}

// The raised events reach the observers; their queued copies are handled here, all at
// once, so that a burst starts one timer.
bool Deliver()
{
    if (!SimControl::FlushEvents())
        return false;
    QCoreApplication::sendPostedEvents();
    return true;
}

// Rebuilds of the map tree read the top-level maps.
int TopLevelReads()
{
    return CallArgs("EmapGetHotZone").count(QStringLiteral("0"));
}

void Raise(int group, int type, int times, long long w1 = 0, long long w2 = 0)
{
    for (int i = 0; i < times; ++i)
        SimControl::RaiseEvent(group, type, w1, w2);
}

} // namespace

class TstMapForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rights_data();
    void rights();
    void noRootMap_data();
    void noRootMap();
    void filtersAndWindows();
    void liveWindowInsideScreen_data();
    void liveWindowInsideScreen();
    void locate_data();
    void locate();
    void locateTurnsFilterOn();
    void serviceEventFilter();
    void bursts_data();
    void bursts();
    void mapChanged();
    void alarmBurst();
    void viewKeptOnPageSwitchAndClose();

private:
    bool Open(bool show = true);
    MapForm& Page() { return *m_page; }
    QWidget* Panel(const char* name) { return m_page->findChild<QWidget*>(QLatin1String(name)); }
    // The mode buttons, the resource tree, the picture button and both toolbars.
    void CheckMode(bool review, bool hasMap);

    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<MapForm> m_page;
};

void TstMapForm::initTestCase()
{
    RegisterVideoTypes();
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    qRegisterMetaType<WidgetForm*>();
}

void TstMapForm::init()
{
    UseSmallMediaClips();
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    const char* test = QTest::currentTestFunction();
    const bool empty = qstrcmp(test, "noRootMap") == 0;
    QVERIFY(LoadEmapSite(*m_site, PicJson(1, 1600, 1000) + "," + PicJson(2, 200, 150),
        empty ? QByteArray() : Elements(), kUsersAndDevices));
    QCOMPARE(m_site->Login(), 0);
}

void TstMapForm::cleanup()
{
    m_page.reset();
    SimControl::FlushEvents();
    m_site.reset();
}

bool TstMapForm::Open(bool show)
{
    m_page.reset(new MapForm);
    m_page->resize(1118, 551);
    SettlePictures();
    if (!show)
        return true;
    m_page->show();
    return QTest::qWaitForWindowExposed(m_page.get());
}

void TstMapForm::CheckMode(bool review, bool hasMap)
{
    QCOMPARE(Page().ReviewMode(), review);
    QCOMPARE(Page().ReviewButton()->isChecked(), review);
    QCOMPARE(Page().EditButton()->isChecked(), !review);
    QCOMPARE(Page().Canvas()->ReviewMode(), review);
    QCOMPARE(Page().Resources()->isHidden(), review);
    QCOMPARE(Panel("oPic")->isHidden(), review);
    QCOMPARE(Panel("previewPanel")->isHidden(), !(review && hasMap));
    QCOMPARE(Panel("editPanel")->isHidden(), !(!review && hasMap));
    QCOMPARE(Page().ReviewButton()->isEnabled(), hasMap);
    QCOMPARE(Page().EditButton()->isEnabled(), hasMap);
}

// Rights 3 (edit) and 4 (review) decide the mode buttons and the mode; with neither the
// page keeps its mode. Each change of the rights raises 9/58, which reads them again.
void TstMapForm::rights_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("review");
    QTest::addColumn<bool>("wasReview");
    QTest::addColumn<bool>("endsReview");
    QTest::newRow("edit only") << true << false << true << false;
    QTest::newRow("review only") << false << true << false << true;
    QTest::newRow("both") << true << true << false << true;
    QTest::newRow("neither, was edit") << false << false << false << false;
    QTest::newRow("neither, was review") << false << false << true << true;
}

void TstMapForm::rights()
{
    QFETCH(bool, edit);
    QFETCH(bool, review);
    QFETCH(bool, wasReview);
    QFETCH(bool, endsReview);
    QVERIFY(Open());
    CheckMode(true, true);
    (wasReview ? Page().ReviewButton() : Page().EditButton())->click();
    CheckMode(wasReview, true);

    SimControl::Grant(3, false);
    SimControl::Grant(4, false);
    SimControl::Grant(3, edit);
    SimControl::Grant(4, review);
    QVERIFY(Deliver());
    QCOMPARE(Page().ReviewButton()->isHidden(), !review);
    QCOMPARE(Page().EditButton()->isHidden(), !edit);
    SettlePictures();
    CheckMode(endsReview, true);
    QCOMPARE(Page().Canvas()->CurrentMap().lId, kMap);
}

// Without a top-level map the mode buttons are disabled and an editor sits in edit mode;
// the first map added enables them and shows the toolbar of the mode.
void TstMapForm::noRootMap_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("endsReview");
    QTest::newRow("editor") << true << false;
    QTest::newRow("reviewer") << false << true;
}

void TstMapForm::noRootMap()
{
    QFETCH(bool, edit);
    QFETCH(bool, endsReview);
    if (!edit)
        SimControl::Grant(3, false);
    QVERIFY(Deliver());
    QVERIFY(Open());
    CheckMode(endsReview, false);
    QCOMPARE(Page().Canvas()->acceptDrops(), edit);

    CEmapPointBean map;
    map.strName = "First";
    map.nKind = 1;
    map.lLinkId = 1;
    // Added by an editor; the reviewer's page follows.
    if (!edit)
        SimControl::Grant(3, true);
    QCOMPARE(CServiceManager::GetInstance()->EmapAddElement(map), 0);
    if (!edit)
        SimControl::Grant(3, false);
    QVERIFY(Deliver());
    SettlePictures();
    QCOMPARE(Page().Canvas()->CurrentMap().lId, map.lId);
    CheckMode(endsReview, true);
}

// Only "Video" of the filters shows and all start checked; "Close All" follows the live
// windows; entering edit mode closes the alarm text window; page close closes the live
// and playback windows and keeps the mode and the map.
void TstMapForm::filtersAndWindows()
{
    QCOMPARE(MapForm::LiveWindowPos(QPoint(100, 200)), QPoint(130, 180));
    QVERIFY(Open());
    auto* video = Page().findChild<CustomCheck*>("cbVideo");
    auto* alarm = Page().findChild<CustomCheck*>("cbAlarm");
    auto* door = Page().findChild<CustomCheck*>("cbDoor");
    QVERIFY(!video->isHidden());
    QVERIFY(alarm->isHidden());
    QVERIFY(door->isHidden());
    QVERIFY(video->IsChecked() && alarm->IsChecked() && door->IsChecked());

    MapWidget* canvas = Page().Canvas();
    auto* closeAll = Page().findChild<QPushButton*>("btnClearSel");
    QVERIFY(!closeAll->isEnabled());
    QSignalSpy placed(canvas, &MapWidget::openVideo);
    MapGraphicsItem* spot = ItemOf(*canvas, kCam);
    spot->preview();
    WidgetForm* live = spot->LiveWindow();
    QVERIFY(live);
    QVERIFY(live->isVisible());
    QCOMPARE(placed.count(), 1);
    QCOMPARE(live->pos(), MapForm::LiveWindowPos(placed.at(0).at(1).toPoint()));
    QVERIFY(closeAll->isEnabled());

    canvas->playbackVideo(MakeChnId(1, 1));
    auto* playback = canvas->findChild<MapPlaybackDlg*>();
    QVERIFY(playback->isVisible());
    Page().OnPageClose();
    QVERIFY(!live->isVisible());
    QCOMPARE(canvas->GetLiveWdtCount(), 0);
    QVERIFY(!closeAll->isEnabled());
    QVERIFY(playback->isHidden());
    CheckMode(true, true);
    QCOMPARE(canvas->CurrentMap().lId, kMap);

    auto* alarmDlg = canvas->findChild<MapAlarmDlg*>();
    canvas->showAlarmDlg(kCam);
    QVERIFY(alarmDlg->isVisible());
    Page().ReviewButton()->click();
    QVERIFY(alarmDlg->isVisible());
    Page().EditButton()->click();
    QVERIFY(alarmDlg->isHidden());
    CheckMode(false, true);
    Page().OnPageClose();
    CheckMode(false, true);
}

void TstMapForm::liveWindowInsideScreen_data()
{
    // Where the spot lies on the 1920 x 1080 screen, and where its 405 x 305 window goes:
    // 30 px right of and 20 px above it, as far as the screen lets it.
    QTest::addColumn<QPoint>("spot");
    QTest::addColumn<QPoint>("window");
    QTest::newRow("middle") << QPoint(900, 500) << QPoint(930, 480);
    QTest::newRow("lower edge") << QPoint(900, 1070) << QPoint(930, 775);
    QTest::newRow("upper edge") << QPoint(900, 5) << QPoint(930, 0);
    QTest::newRow("left edge") << QPoint(3, 500) << QPoint(33, 480);
    QTest::newRow("right edge") << QPoint(1915, 500) << QPoint(1515, 480);
    QTest::newRow("lower right corner") << QPoint(1915, 1075) << QPoint(1515, 775);
}

// The live window of a spot lies wholly inside the screen, wherever the spot is.
void TstMapForm::liveWindowInsideScreen()
{
    QFETCH(QPoint, spot);
    QFETCH(QPoint, window);
    QVERIFY(Open());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(screen, QRect(0, 0, 1920, 1080));
    MapWidget* canvas = Page().Canvas();
    QSignalSpy placed(canvas, &MapWidget::openVideo);
    MapGraphicsItem* item = ItemOf(*canvas, kCam);
    item->preview();
    QCOMPARE(placed.count(), 1);
    const QPoint was = placed.takeFirst().at(1).toPoint();
    Page().OnPageClose();
    // The page moved so that the spot lies there.
    const QPoint page = Page().pos() + spot - was;
    Page().move(page);
    QTRY_COMPARE_WITH_TIMEOUT(Page().pos(), page, kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(Page().mapToGlobal(QPoint(0, 0)), Page().geometry().topLeft(), kServiceWaitMs);
    item->preview();
    QCOMPARE(placed.count(), 1);
    QCOMPARE(placed.at(0).at(1).toPoint(), spot);
    WidgetForm* live = item->LiveWindow();
    QVERIFY(live && live->isVisible());
    QCOMPARE(live->frameGeometry(), QRect(window, QSize(405, 305)));
    QVERIFY(screen.contains(live->frameGeometry()));
}

// A channel on no map gives false and the notice; a placed one shows its map with the
// spot selected (also while the page is hidden), in the middle of the canvas when the
// picture is larger than the canvas and without scrolling when it is smaller.
void TstMapForm::locate_data()
{
    QTest::addColumn<CHN_ID>("chn");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<long long>("map");
    QTest::addColumn<long long>("spot");
    QTest::newRow("on no map") << MakeChnId(1, 3) << true << kMap << 0LL;
    QTest::newRow("larger picture") << MakeChnId(1, 1) << true << kMap << kCam;
    QTest::newRow("smaller picture") << MakeChnId(1, 2) << true << kZone << kZoneCam;
    QTest::newRow("page hidden") << MakeChnId(1, 2) << false << kZone << kZoneCam;
}

void TstMapForm::locate()
{
    QFETCH(CHN_ID, chn);
    QFETCH(bool, shown);
    QFETCH(long long, map);
    QFETCH(long long, spot);
    Notices notices;
    QVERIFY(Open(shown));
    MapWidget* canvas = Page().Canvas();
    QCOMPARE(canvas->CurrentMap().lId, kMap);
    // The first map opens fitted; at the natural size it is larger than the canvas.
    canvas->ZoomSlider()->setValue(400);
    QSignalSpy selMap(&Page(), &MapForm::sel_map);
    QSignalSpy findPoint(&Page(), &MapForm::find_point);

    QCOMPARE(Page().LocateChnOnMap(chn), spot != 0);
    SettlePictures();
    QCOMPARE(canvas->CurrentMap().lId, map);
    if (spot == 0) {
        notices.Settle(1);
        QCOMPARE(notices.texts, QStringList{"The channel is not added on any map."});
        QCOMPARE(notices.types, QList<int>{1});
        QCOMPARE(selMap.count() + findPoint.count(), 0);
        return;
    }
    QCOMPARE(selMap.at(0).at(0).value<COMMON_ID>(), map);
    QCOMPARE(findPoint.at(0).at(0).value<COMMON_ID>(), spot);
    MapGraphicsItem* item = ItemOf(*canvas, spot);
    QVERIFY(item->isSelected());
    QCOMPARE(canvas->scene()->selectedItems().size(), 1);
    if (!shown)
        return;
    QScrollBar* h = canvas->horizontalScrollBar();
    QScrollBar* v = canvas->verticalScrollBar();
    if (map == kZone) {
        QCOMPARE(h->value(), canvas->CurrentMap().nHScroll);
        QCOMPARE(v->value(), canvas->CurrentMap().nVScroll);
        return;
    }
    const QPoint at = canvas->mapFromScene(QPointF(item->Element().nX, item->Element().nY));
    const QPoint middle(canvas->width() / 2, canvas->height() / 2);
    QVERIFY2((at - middle).manhattanLength() <= 30,
        qPrintable(QStringLiteral("spot at %1,%2 canvas %3x%4 zoom %5 h %6/%7 v %8/%9")
                       .arg(at.x())
                       .arg(at.y())
                       .arg(canvas->width())
                       .arg(canvas->height())
                       .arg(canvas->ZoomLevel())
                       .arg(h->value())
                       .arg(h->maximum())
                       .arg(v->value())
                       .arg(v->maximum())));
}

// A video spot hidden by the filter is shown again and the page's box follows.
void TstMapForm::locateTurnsFilterOn()
{
    QVERIFY(Open());
    auto* video = Page().findChild<CustomCheck*>("cbVideo");
    video->findChild<QCheckBox*>()->click();
    QVERIFY(!video->IsChecked());
    QVERIFY(!ItemOf(*Page().Canvas(), kCam)->isVisible());
    QVERIFY(Page().LocateChnOnMap(MakeChnId(1, 1)));
    QVERIFY(video->IsChecked());
    // Showing the map built its items anew.
    MapGraphicsItem* item = ItemOf(*Page().Canvas(), kCam);
    QVERIFY(item->isVisible());
    QVERIFY(item->isSelected());
}

// 35 passes only while the page shows; 53, 54 and 58 always; showing the page refreshes
// the channel states and the tree once. Copies still queued when the page goes are freed.
void TstMapForm::serviceEventFilter()
{
    QVERIFY(Open(false));
    QSignalSpy reported(&Page(), &MapForm::report_event);
    Raise(SvcEvent::Emap::kGroup, SvcEvent::Emap::kRightsChanged, 1);
    Raise(SvcEvent::Emap::kGroup, SvcEvent::Emap::kChanged, 1, kBig + 99, 0);
    Raise(SvcEvent::Emap::kGroup, SvcEvent::Emap::kAlarm, 1);
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(reported.count(), 3);
    QVERIFY(Deliver());
    // The rebuild 53 asked for.
    QVERIFY(Page().Relation()->IsRefreshPending());
    QTRY_VERIFY_WITH_TIMEOUT(!Page().Relation()->IsRefreshPending(), kServiceWaitMs);

    // Shown once, so that the spots have read their channels.
    Page().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Page()));
    QTRY_VERIFY_WITH_TIMEOUT(!Page().Relation()->IsRefreshPending(), kServiceWaitMs);
    Page().hide();
    QCOMPARE(reported.count(), 3);
    MapGraphicsItem* cam = ItemOf(*Page().Canvas(), kCam);
    const QImage online = cam->Icon().toImage();
    QVERIFY(SimControl::SetChannelStatus(MakeChnId(1, 1), 2005));
    Raise(SvcEvent::Devices::kGroup, SvcEvent::Devices::kChanged, 2);
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(reported.count(), 3);

    SimControl::ClearCalls();
    Page().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Page()));
    QVERIFY(Page().Relation()->IsRefreshPending());
    QTRY_VERIFY_WITH_TIMEOUT(cam->Icon().toImage() != online, kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!Page().Relation()->IsRefreshPending(), kServiceWaitMs);
    QCOMPARE(TopLevelReads(), 1);

    Page().hide();
    Raise(SvcEvent::Devices::kGroup, SvcEvent::Devices::kChanged, 1);
    Raise(SvcEvent::Emap::kGroup, SvcEvent::Emap::kAlarm, 2);
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(reported.count(), 5);
    m_page.reset();
}

// A burst of 35 or 53 rebuilds the tree once.
void TstMapForm::bursts_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("type");
    QTest::newRow("device states") << SvcEvent::Devices::kGroup << SvcEvent::Devices::kChanged;
    QTest::newRow("map changed") << SvcEvent::Emap::kGroup << SvcEvent::Emap::kChanged;
}

void TstMapForm::bursts()
{
    QFETCH(int, group);
    QFETCH(int, type);
    QVERIFY(Open());
    MapRelation* tree = Page().Relation();
    // The rebuild the show asked for.
    QTRY_VERIFY_WITH_TIMEOUT(!tree->IsRefreshPending(), kServiceWaitMs);
    SimControl::ClearCalls();
    Raise(group, type, 4, kZone, 0);
    QVERIFY(Deliver());
    QVERIFY(tree->IsRefreshPending());
    QTRY_VERIFY_WITH_TIMEOUT(!tree->IsRefreshPending(), kServiceWaitMs);
    QCOMPARE(TopLevelReads(), 1);
}

// 9/53 hands the canvas its whole 64-bit map id and its flag: the shown map reloads, a
// map of the same low 32 bits does not, another map with the flag set is shown.
void TstMapForm::mapChanged()
{
    QVERIFY(Open());
    MapWidget* canvas = Page().Canvas();
    int loads = 0;
    connect(canvas, &MapWidget::current_map, canvas, [&loads](CEmapBean&) { ++loads; });
    Raise(SvcEvent::Emap::kGroup, SvcEvent::Emap::kChanged, 1, kMap & 0xffffffff, 0);
    QVERIFY(Deliver());
    QCOMPARE(loads, 0);
    Raise(SvcEvent::Emap::kGroup, SvcEvent::Emap::kChanged, 1, kMap, 0);
    QVERIFY(Deliver());
    QCOMPARE(loads, 1);
    QCOMPARE(canvas->CurrentMap().lId, kMap);
    Raise(SvcEvent::Emap::kGroup, SvcEvent::Emap::kChanged, 1, kZone, 0);
    QVERIFY(Deliver());
    QCOMPARE(loads, 1);
    Raise(SvcEvent::Emap::kGroup, SvcEvent::Emap::kChanged, 1, kZone, 1);
    QVERIFY(Deliver());
    QCOMPARE(canvas->CurrentMap().lId, kZone);
}

// A burst of 9/54 asks for the spots' alarms once, 500 ms after the first event; in edit
// mode the refresh asks nothing.
void TstMapForm::alarmBurst()
{
    QVERIFY(Open());
    // The zone is asked too.
    const int items = Page().Canvas()->Items().size();
    QCOMPARE(items, 3);
    SimControl::ClearCalls();
    QElapsedTimer clock;
    clock.start();
    Raise(SvcEvent::Emap::kGroup, SvcEvent::Emap::kAlarm, 3);
    QVERIFY(Deliver());
    QTRY_COMPARE_WITH_TIMEOUT(int(SimControl::CallsOf("EmapGetRelatedAlarm").size()), items, kServiceWaitMs);
    QVERIFY(clock.elapsed() >= 500);
    Raise(SvcEvent::Emap::kGroup, SvcEvent::Emap::kAlarm, 1);
    QVERIFY(Deliver());
    QTRY_COMPARE_WITH_TIMEOUT(int(SimControl::CallsOf("EmapGetRelatedAlarm").size()), 2 * items, kServiceWaitMs);

    Page().EditButton()->click();
    SimControl::ClearCalls();
    Page().Canvas()->OnRefreshAlarm();
    QVERIFY(SimControl::CallsOf("EmapGetRelatedAlarm").empty());
}

// The view an operator zoomed and scrolled to reaches the store when the page is switched
// away from and when the page goes with the main window, without waiting for the view to
// be still.
void TstMapForm::viewKeptOnPageSwitchAndClose()
{
    QVERIFY(Open());
    MapWidget* canvas = Page().Canvas();
    QCOMPARE(canvas->CurrentMap().lId, kMap);
    QScrollBar* hBar = canvas->horizontalScrollBar();
    QScrollBar* vBar = canvas->verticalScrollBar();
    auto stored = [] {
        CEmapBean map;
        CServiceManager::GetInstance()->EmapGetElement(kMap, map);
        return QStringLiteral("%1,%2,%3").arg(map.nHScroll).arg(map.nVScroll).arg(map.nZoom);
    };
    auto shown = [&] {
        return QStringLiteral("%1,%2,%3").arg(hBar->value()).arg(vBar->value()).arg(canvas->ZoomSlider()->value());
    };
    RunTimersDueWithin(MapWidget::kViewSaveDelayMs);
    for (int i = 0; i < 3; ++i) {
        QWheelEvent wheel(QPointF(300, 200), canvas->mapToGlobal(QPoint(300, 200)), QPoint(), QPoint(0, 120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas->viewport(), &wheel);
    }
    hBar->setValue(hBar->maximum() / 2);
    const QString zoomedIn = shown();
    QVERIFY(stored() != zoomedIn);
    Page().hide();
    QCOMPARE(stored(), zoomedIn);

    Page().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Page()));
    canvas->findChild<QPushButton*>("MapZoomOut")->click();
    vBar->setValue(vBar->maximum() / 3);
    const QString zoomedOut = shown();
    QVERIFY(stored() != zoomedOut);
    m_page.reset();
    QCOMPARE(stored(), zoomedOut);

    // Hidden all along, as after a login: the fitted view of the load goes with the page.
    QVERIFY(Open(false));
    canvas = Page().Canvas();
    QCOMPARE(canvas->CurrentMap().lId, kMap);
    hBar = canvas->horizontalScrollBar();
    vBar = canvas->verticalScrollBar();
    canvas->ZoomSlider()->setValue(canvas->ZoomSlider()->value() - 5);
    const QString hidden = shown();
    QVERIFY(stored() != hidden);
    m_page.reset();
    QCOMPARE(stored(), hidden);
}

HALVERN_TEST_MAIN(TstMapForm)
#include "tst_map_form.moc"
} // namespace tst_map_form
