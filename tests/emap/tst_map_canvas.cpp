// The map canvas on the stand-in: loading maps and their pictures, the fit level, zoom
// and the saved view of each map, the overlays, and drags over the canvas.
#include <QDragMoveEvent>
#include <QMimeData>
#include <QPixmapCache>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QWheelEvent>
#include <QtTest>
#include <atomic>

#include "emap_fixture.h"
#include "heavy_pictures.h"
#include "map_graphics_item.h"
#include "map_preview_panel.h"
#include "notices.h"
#include "svc_events.h"
#include "test_main.h"

namespace tst_map_canvas {

namespace {

const long long kBig = 1LL << 32;

class CountingObserver : public IObserver<CEventBean>
{
public:
    void Update(CEventBean&) override { ++count; }
    std::atomic<int> count{0};
};

} // namespace

class TstMapCanvas : public QObject
{
    Q_OBJECT
private slots:
    void fitLevel_data();
    void fitLevel();
    void pictureFailures();
    void largeMapShownWhenReady();
    void mapDecodedSmallerKeepsItsSize();
    void unreadableRecords_data();
    void unreadableRecords();
    void rootMap();
    void reloadAndSharedPicture();
    void wideIds();
    void zoom_data();
    void zoom();
    void savedViews();
    void nothingSavedWithoutMap();
    void controls();
    void dragStaysAccepted();
    void spotsKeepTheirPictures();
};

// The load's fit level searches from 0, Reset's from 1; the slider stops at 300.
void TstMapCanvas::fitLevel_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("loadFit");
    QTest::addColumn<int>("resetLevel");
    QTest::newRow("smaller") << 300 << 200 << 400 << 399;
    QTest::newRow("canvas size") << 600 << 400 << 400 << 399;
    QTest::newRow("twice as wide") << 1200 << 400 << 364 << 364;
    QTest::newRow("tall") << 300 << 1000 << 353 << 353;
    QTest::newRow("beyond the lowest level") << 5000 << 100 << 292 << 300;
}

void TstMapCanvas::fitLevel()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, loadFit);
    QFETCH(int, resetLevel);
    TestSite site;
    QVERIFY(LoadEmapSite(site, PicJson(1, w, h), MapJson(1, 1)));
    MapWidget canvas;
    QVERIFY(ShowCanvas(canvas));

    QVERIFY(canvas.LoadMap(1, false));

    SettlePictures();
    QCOMPARE(canvas.FitLevel(), loadFit);
    const double shrink = std::pow(1.02, 400 - loadFit);
    QCOMPARE(canvas.FittedSize(), QSizeF(w / shrink, h / shrink));
    QCOMPARE(canvas.ZoomSlider()->value(), 400);

    QVERIFY(QMetaObject::invokeMethod(&canvas, "OnReset"));
    QCOMPARE(canvas.ZoomSlider()->value(), resetLevel);
    QCOMPARE(canvas.ZoomLevel(), double(resetLevel));
    // The view shows the picture at 1.02^(level - 400).
    QVERIFY(qAbs(canvas.transform().m11() / std::pow(1.02, resetLevel - 400) - 1) < 1e-4);
    QCOMPARE(canvas.sceneRect(), QRectF(-w / 2.0, -h / 2.0, w, h));

    // A load with reset ends where Reset does.
    MapWidget again;
    QVERIFY(ShowCanvas(again));
    QVERIFY(again.LoadMap(1, true));
    SettlePictures();
    QCOMPARE(again.ZoomSlider()->value(), resetLevel);
}

// A missing file keeps the shown picture; an undecodable one tells the operator.
void TstMapCanvas::pictureFailures()
{
    TestSite site;
    QVERIFY(LoadEmapSite(site, PicJson(1, 300, 200) + "," + PicJson(2, 500, 300) + "," + PicJson(3, 700, 300),
        MapJson(1, 1) + "," + MapJson(2, 2, 1) + "," + MapJson(3, 3, 1)));
    Notices notices;
    MapWidget canvas;
    QVERIFY(ShowCanvas(canvas));
    QVERIFY(canvas.LoadMap(1, true));
    SettlePictures();
    QList<long long> current;
    connect(&canvas, &MapWidget::current_map, this, [&](CEmapBean& map) { current << map.lId; });

    const QString missing = PicPath(2);
    QVERIFY(QFile::remove(missing));
    QVERIFY(!canvas.LoadMap(2, false));
    QVERIFY(TestSite::Logged(
        4, QStringLiteral("Emap pic [Pic 2][2] not exist (fileName: emap_pic_2.png, LocalFileName: %1)").arg(missing)));
    QCOMPARE(canvas.Picture().size(), QSize(300, 200));
    QCOMPARE(canvas.CurrentMap().lId, 1LL);
    QCOMPARE(current.count(), 0);

    const QString broken = PicPath(3);
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not a picture");
    file.close();
    QVERIFY(!canvas.LoadMap(3, false));
    QVERIFY(TestSite::Logged(4, QStringLiteral("Load emap pic [Pic 3][3] failed (path: %1)").arg(broken)));
    QCOMPARE(current, QList<long long>({1}));
    notices.Settle(1);
    QCOMPARE(notices.types, QList<int>({0}));
    QCOMPARE(notices.texts, QStringList({"The file is not a whole picture the client can read."}));
    QCOMPARE(canvas.Picture().size(), QSize(300, 200));
    QCOMPARE(canvas.CurrentMap().lId, 1LL);

    // A stored picture larger than the canvas shows is refused from its header.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(PngHeaderOnly(30000, 30000));
    file.close();
    QVERIFY(!canvas.LoadMap(3, false));
    notices.Settle(2);
    QCOMPARE(notices.wholeTexts.last(),
        QStringLiteral("The picture is too large (30000 x 30000 pixels); at most 8000 x 8000 pixels and 12.5 million pixels."));
    QCOMPARE(canvas.Picture().size(), QSize(300, 200));
}

// A map costly to decode is decoded on a worker: the shown map stays until it is ready,
// a later load wins over it, and a canvas gone meanwhile is given nothing.
void TstMapCanvas::largeMapShownWhenReady()
{
    TestSite site;
    QVERIFY(LoadEmapSite(site, PicJson(1, 300, 200) + "," + PicJson(2, 500, 300) + "," + PicJson(3, 700, 300),
        MapJson(1, 1) + "," + MapJson(2, 2, 1) + "," + MapJson(3, 3, 2)));
    const QByteArray large = heavy_pictures::HeavyPng(3000, 2500, 8, false);
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    };
    QVERIFY(write(PicPath(2), large));
    QVERIFY(write(PicPath(3), large.left(large.size() - 40)));
    Notices notices;
    MapWidget canvas;
    QVERIFY(ShowCanvas(canvas));
    QVERIFY(canvas.LoadMap(1, true));
    SettlePictures();
    QList<bool> shown;
    QVERIFY(canvas.LoadMap(2, false, [&shown](bool ok) { shown << ok; }));
    QVERIFY(shown.isEmpty());
    QCOMPARE(canvas.CurrentMap().lId, 1LL);
    QCOMPARE(canvas.Picture().size(), QSize(300, 200));
    QTRY_COMPARE_WITH_TIMEOUT(shown, QList<bool>({true}), kServiceWaitMs);
    QCOMPARE(canvas.CurrentMap().lId, 2LL);
    QCOMPARE(canvas.Picture().size(), QSize(3000, 2500));
    QCOMPARE(canvas.sceneRect(), QRectF(-1500, -1250, 3000, 2500));

    // Cut off: refused at once, before anything is decoded; the shown map stays.
    QVERIFY(!canvas.LoadMap(3, false, [&shown](bool ok) { shown << ok; }));
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.last(), false);
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList({"The file is not a whole picture the client can read."}));
    QCOMPARE(canvas.CurrentMap().lId, 2LL);

    // A zone looked for while its map loads is found once the map shows.
    QVERIFY(canvas.LoadMap(1, false));
    QVERIFY(QMetaObject::invokeMethod(&canvas, "goToSelfMap", Q_ARG(COMMON_ID, 2)));
    canvas.FindItem(3);
    QCOMPARE(canvas.CurrentMap().lId, 1LL);
    QTRY_COMPARE_WITH_TIMEOUT(canvas.CurrentMap().lId, 2LL, kServiceWaitMs);
    QCOMPARE(canvas.Items().size(), 1);
    QVERIFY(canvas.Items().first()->isSelected());
    QCOMPARE(notices.texts.size(), 1);

    // Map 1 asked for after the large one: the large one is never shown.
    QVERIFY(canvas.LoadMap(1, false));
    SettlePictures();
    QVERIFY(canvas.LoadMap(2, false, [&shown](bool ok) { shown << ok; }));
    QVERIFY(canvas.LoadMap(1, false));
    SettlePictures();
    QCOMPARE(canvas.CurrentMap().lId, 1LL);
    QVERIFY(SettlePictures());
    QCOMPARE(canvas.CurrentMap().lId, 1LL);
    QCOMPARE(canvas.Picture().size(), QSize(300, 200));
    QCOMPARE(shown.size(), 2);

    auto* gone = new MapWidget;
    QVERIFY(gone->LoadMap(2, false, [&shown](bool ok) { shown << ok; }));
    delete gone;
    QVERIFY(SettlePictures());
    QCOMPARE(shown.size(), 2);
}

// A map too large to decode whole (an 8000 x 8000 JPEG, decoded at a quarter) keeps its
// own size as the scene, where its spots lie, and is drawn over the whole of it.
void TstMapCanvas::mapDecodedSmallerKeepsItsSize()
{
    TestSite site;
    QVERIFY(LoadEmapSite(site, PicJson(1, 300, 200), MapJson(1, 1)));
    QFile file(PicPath(1));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray plan = heavy_pictures::FlatJpeg(8000, 8000, 3, false);
    QCOMPARE(file.write(plan), qint64(plan.size()));
    file.close();
    MapWidget canvas;
    QVERIFY(ShowCanvas(canvas));
    QList<bool> shown;
    QVERIFY(canvas.LoadMap(1, true, [&shown](bool ok) { shown << ok; }));
    QTRY_COMPARE_WITH_TIMEOUT(shown, QList<bool>({true}), kServiceWaitMs);
    QVERIFY(SettlePictures());
    QCOMPARE(canvas.Picture().size(), QSize(2000, 2000));
    QCOMPARE(canvas.PictureSize(), QSize(8000, 8000));
    QCOMPARE(canvas.sceneRect(), QRectF(-4000, -4000, 8000, 8000));
    // Near the picture's bottom right corner: the picture, not the canvas's colour.
    canvas.centerOn(3500, 3500);
    const QImage painted = canvas.viewport()->grab().toImage();
    const QPoint corner = canvas.mapFromScene(QPointF(3500, 3500));
    QVERIFY(painted.rect().contains(corner));
    QCOMPARE(QColor(painted.pixel(corner)), QColor(0x80, 0x80, 0x80));
}

void TstMapCanvas::unreadableRecords_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("element") << "EmapGetElement" << false;
    QTest::newRow("picture") << "PicGetElement" << false;
    QTest::newRow("full map") << "EmapGetElement@map" << true;
}

// Element or picture record unread: nothing changes. Full map unread: an empty canvas,
// and the load says it failed.
void TstMapCanvas::unreadableRecords()
{
    QFETCH(QString, operation);
    QFETCH(bool, cleared);
    TestSite site;
    QVERIFY(
        LoadEmapSite(site, PicJson(1, 300, 200) + "," + PicJson(2, 500, 300), MapJson(1, 1) + "," + MapJson(2, 2, 1)));
    MapWidget canvas;
    QVERIFY(ShowCanvas(canvas));
    QVERIFY(canvas.LoadMap(1, true));
    SettlePictures();
    QList<long long> current;
    connect(&canvas, &MapWidget::current_map, this, [&](CEmapBean& map) { current << map.lId; });
    QSignalSpy buttons(&canvas, &MapWidget::setBtnVisible);

    SimControl::ForceResult(operation.toStdString(), 8, 1);
    QVERIFY(!canvas.LoadMap(2, false));
    QVERIFY(current.isEmpty());
    if (cleared) {
        QCOMPARE(canvas.CurrentMap().lId, -1LL);
        QCOMPARE(buttons.last().at(0).toBool(), false);
        QVERIFY(canvas.PreviewPanel()->isHidden());
    } else {
        QCOMPARE(canvas.CurrentMap().lId, 1LL);
        QCOMPARE(canvas.Picture().size(), QSize(300, 200));
        QCOMPARE(buttons.count(), 0);
    }
}

void TstMapCanvas::rootMap()
{
    {
        // The first top-level map is the demo's "Campus".
        TestSite site;
        QVERIFY(site.IsValid());
        MapWidget canvas;
        QVERIFY(ShowCanvas(canvas));
        QSignalSpy root(&canvas, &MapWidget::root_map_exist);
        QVERIFY(canvas.LoadRootMap());
        SettlePictures();
        QCOMPARE(root.count(), 1);
        QCOMPARE(root.at(0).at(0).toBool(), true);
        QCOMPARE(QString::fromStdString(canvas.CurrentMap().strName), QString("Campus"));
    }
    {
        // A first map of id -1 is refused; the shown map stays.
        TestSite site;
        QVERIFY(LoadEmapSite(site, PicJson(1, 300, 200), MapJson(-1, 1) + "," + MapJson(5, 1)));
        MapWidget canvas;
        QVERIFY(ShowCanvas(canvas));
        QVERIFY(canvas.LoadMap(5, true));
        SettlePictures();
        QSignalSpy root(&canvas, &MapWidget::root_map_exist);
        QVERIFY(!canvas.LoadRootMap());
        QVERIFY(TestSite::Logged(3, "Invalid main map"));
        QCOMPARE(root.count(), 0);
        QCOMPARE(canvas.CurrentMap().lId, 5LL);
    }
    {
        // No top-level map: an empty canvas.
        TestSite site;
        QVERIFY(LoadEmapSite(site, PicJson(1, 300, 200), ""));
        MapWidget canvas;
        QVERIFY(ShowCanvas(canvas));
        QSignalSpy root(&canvas, &MapWidget::root_map_exist);
        QSignalSpy buttons(&canvas, &MapWidget::setBtnVisible);
        QVERIFY(!canvas.LoadRootMap());
        QCOMPARE(root.count(), 1);
        QCOMPARE(root.at(0).at(0).toBool(), false);
        QCOMPARE(buttons.count(), 1);
        QCOMPARE(buttons.at(0).at(0).toBool(), false);
        QCOMPARE(canvas.CurrentMap().lId, -1LL);
    }
}

// The shown map again: no file read, the record and the thumbnail anew. Another map on
// the same picture reads the file.
void TstMapCanvas::reloadAndSharedPicture()
{
    TestSite site;
    QVERIFY(LoadEmapSite(site, PicJson(1, 300, 200), MapJson(1, 1) + "," + MapJson(2, 1, 1)));
    MapWidget canvas;
    QVERIFY(ShowCanvas(canvas));
    QVERIFY(canvas.LoadMap(1, true));
    SettlePictures();
    QVERIFY(QFile::remove(PicPath(1)));
    QVERIFY(QFile::remove(ThumbPath()));
    // The reset view is saved first, so that the write below is the newest.
    RunTimersDueWithin(MapWidget::kViewSaveDelayMs);
    SimControl::ClearCalls();
    QVERIFY(CServiceManager::GetInstance()->EmapModifyMapPos(1, 0, 0, 420) == 0);

    QVERIFY(canvas.LoadMap(1, false));

    SettlePictures();
    QCOMPARE(CallArgs("EmapGetElement@map"), QStringList({"1"}));
    QCOMPARE(canvas.CurrentMap().nZoom, 420);
    QCOMPARE(QImage(ThumbPath()).size(), QSize(280, 186));

    QVERIFY(!canvas.LoadMap(2, false));
    QVERIFY(TestSite::Logged(4,
        QStringLiteral("Emap pic [Pic 1][1] not exist (fileName: emap_pic_1.png, "
                       "LocalFileName: %1)")
            .arg(PicPath(1))));
}

// Ids beyond 32 bits load as themselves, also two alike in their low 32 bits.
void TstMapCanvas::wideIds()
{
    TestSite site;
    QVERIFY(LoadEmapSite(site,
        PicJson(7, 300, 200) + "," + PicJson(kBig + 7, 500, 250) + "," + PicJson(2147483653LL, 400, 400),
        MapJson(5, 7) + "," + MapJson(kBig + 5, kBig + 7, 5) + "," + MapJson(2147483649LL, 2147483653LL, 5)));
    MapWidget canvas;
    QVERIFY(ShowCanvas(canvas));
    QVERIFY(canvas.LoadMap(5, true));
    SettlePictures();
    QCOMPARE(canvas.Picture().size(), QSize(300, 200));
    QVERIFY(canvas.LoadMap(kBig + 5, true));
    SettlePictures();
    QCOMPARE(canvas.CurrentMap().lId, kBig + 5);
    QCOMPARE(canvas.CurrentMap().lLinkId, kBig + 7);
    QCOMPARE(canvas.Picture().size(), QSize(500, 250));
    QVERIFY(canvas.LoadMap(2147483649LL, true));
    SettlePictures();
    QCOMPARE(canvas.CurrentMap().lId, 2147483649LL);
    QCOMPARE(canvas.Picture().size(), QSize(400, 400));
}

void TstMapCanvas::zoom_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("expected");
    QTest::newRow("wheel in") << 400 << "wheel 120" << 412;
    QTest::newRow("wheel out") << 400 << "wheel -120" << 388;
    QTest::newRow("wheel too small") << 420 << "wheel 9" << 420;
    QTest::newRow("wheel at the top") << 445 << "wheel 120" << 450;
    QTest::newRow("zoom in") << 400 << "in" << 440;
    QTest::newRow("zoom in at the top") << 430 << "in" << 450;
    QTest::newRow("zoom out") << 400 << "out" << 360;
    QTest::newRow("zoom out at the bottom") << 320 << "out" << 300;
}

// A level change is saved with the map's three values once the view is still; the
// wheel never scrolls.
void TstMapCanvas::zoom()
{
    QFETCH(int, start);
    QFETCH(QString, action);
    QFETCH(int, expected);
    TestSite site;
    QVERIFY(site.IsValid());
    MapWidget canvas;
    QVERIFY(ShowCanvas(canvas));
    QVERIFY(canvas.LoadRootMap());
    SettlePictures();
    canvas.ZoomSlider()->setValue(start);
    canvas.verticalScrollBar()->setValue(canvas.verticalScrollBar()->maximum() / 2);
    const int h = canvas.horizontalScrollBar()->value();
    const int v = canvas.verticalScrollBar()->value();
    RunTimersDueWithin(MapWidget::kViewSaveDelayMs);
    SimControl::ClearCalls();

    if (action.startsWith("wheel")) {
        const int delta = action.section(' ', 1).toInt();
        QWheelEvent wheel(QPointF(300, 200), canvas.mapToGlobal(QPoint(300, 200)), QPoint(), QPoint(0, delta),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas.viewport(), &wheel);
        QVERIFY(wheel.isAccepted());
    } else {
        auto* button = canvas.findChild<QPushButton*>(action == "in" ? "MapZoomIn" : "MapZoomOut");
        QVERIFY(button);
        button->click();
    }
    QCOMPARE(canvas.ZoomSlider()->value(), expected);
    QCOMPARE(canvas.ZoomLevel(), double(expected));
    QVERIFY(CallArgs("EmapModifyMapPos").isEmpty());
    RunTimersDueWithin(MapWidget::kViewSaveDelayMs);
    const QStringList saved = CallArgs("EmapModifyMapPos");
    if (expected == start) {
        QVERIFY(saved.isEmpty());
        QCOMPARE(canvas.verticalScrollBar()->value(), v);
        QCOMPARE(canvas.horizontalScrollBar()->value(), h);
        return;
    }
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.last(),
        QStringLiteral("%1,%2,%3,%4")
            .arg(canvas.CurrentMap().lId)
            .arg(canvas.horizontalScrollBar()->value())
            .arg(canvas.verticalScrollBar()->value())
            .arg(expected));
}

// A burst of zoom and scroll changes is saved once, when the view is still; a map opened
// again comes back at its zoom and scroll, and restoring it saves nothing; no event
// reaches an observer.
void TstMapCanvas::savedViews()
{
    TestSite site;
    QVERIFY(site.IsValid());
    CountingObserver observer;
    QCOMPARE(CServiceManager::GetInstance()->AttachServiceEvent(&observer, SvcEvent::Emap::kGroup), 0);
    MapWidget canvas;
    QVERIFY(ShowCanvas(canvas));
    QVERIFY(canvas.LoadRootMap());
    SettlePictures();
    const long long campus = canvas.CurrentMap().lId;
    QScrollBar* hBar = canvas.horizontalScrollBar();
    QScrollBar* vBar = canvas.verticalScrollBar();

    // Each save carries what the view shows.
    auto shown = [&](int zoom) {
        return QStringLiteral("%1,%2,%3,%4").arg(campus).arg(hBar->value()).arg(vBar->value()).arg(zoom);
    };
    SimControl::ClearCalls();
    for (int level = 401; level <= 430; ++level)
        canvas.ZoomSlider()->setValue(level);
    hBar->setValue(hBar->maximum() / 3);
    vBar->setValue(vBar->maximum() / 2);
    QVERIFY(CallArgs("EmapModifyMapPos").isEmpty());
    RunTimersDueWithin(MapWidget::kViewSaveDelayMs);
    QCOMPARE(CallArgs("EmapModifyMapPos"), QStringList({shown(430)}));
    const int h = hBar->value();
    const int v = vBar->value();
    QVERIFY(h > 0 && v > 0);

    QVERIFY(QMetaObject::invokeMethod(&canvas, "goToSelfMap", Q_ARG(COMMON_ID, 2)));
    SettlePictures();
    QCOMPARE(canvas.CurrentMap().lId, 2LL);
    SimControl::ClearCalls();
    QVERIFY(QMetaObject::invokeMethod(&canvas, "goToSelfMap", Q_ARG(COMMON_ID, campus)));
    SettlePictures();
    QCOMPARE(canvas.CurrentMap().lId, campus);
    QCOMPARE(canvas.ZoomSlider()->value(), 430);
    QCOMPARE(hBar->value(), h);
    QCOMPARE(vBar->value(), v);
    RunTimersDueWithin(MapWidget::kViewSaveDelayMs);
    QVERIFY(CallArgs("EmapModifyMapPos").isEmpty());

    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(observer.count.load(), 0);
    QCOMPARE(CServiceManager::GetInstance()->DetachServiceEvent(&observer, SvcEvent::Emap::kGroup), 0);
}

// With no map shown neither zoom nor scroll is saved; a horizontal change is logged.
void TstMapCanvas::nothingSavedWithoutMap()
{
    TestSite site;
    QVERIFY(site.IsValid());
    MapWidget canvas;
    QVERIFY(ShowCanvas(canvas));
    QVERIFY(canvas.LoadRootMap());
    SettlePictures();
    canvas.ZoomSlider()->setValue(450);
    canvas.ClearMap();
    SimControl::ClearCalls();
    canvas.ZoomSlider()->setValue(440);
    QScrollBar* hBar = canvas.horizontalScrollBar();
    QVERIFY(hBar->maximum() > hBar->minimum());
    hBar->setValue(hBar->value() == hBar->maximum() ? hBar->minimum() : hBar->maximum());
    QVERIFY(TestSite::Logged(3, "Invalid hot point []"));
    QVERIFY(CallArgs("EmapModifyMapPos").isEmpty());
}

// The overlays by map and mode, and where resizing puts them.
void TstMapCanvas::controls()
{
    TestSite site;
    QVERIFY(site.IsValid());
    MapWidget canvas;
    QVERIFY(ShowCanvas(canvas));
    auto* add = canvas.findChild<QPushButton*>("MapAdd");
    auto* zoomPanel = canvas.findChild<QWidget*>("PanelBackgroud1");
    QVERIFY(add && zoomPanel);
    QCOMPARE(add->text(), QString("Add Map"));
    QCOMPARE(canvas.findChild<QPushButton*>("MapReset")->toolTip(), QString("Reset"));
    QCOMPARE(canvas.findChild<QPushButton*>("MapZoomIn")->toolTip(), QString("Zoom In"));
    QCOMPARE(canvas.findChild<QPushButton*>("MapZoomOut")->toolTip(), QString("Zoom Out"));
    QVERIFY(add->isVisible());
    QVERIFY(zoomPanel->isHidden());
    QVERIFY(canvas.PreviewPanel()->isHidden());

    QSignalSpy buttons(&canvas, &MapWidget::setBtnVisible);
    QVERIFY(canvas.LoadRootMap());
    SettlePictures();
    QVERIFY(add->isHidden());
    QVERIFY(zoomPanel->isVisible());
    QVERIFY(canvas.PreviewPanel()->isVisible());
    QCOMPARE(buttons.last().at(0).toBool(), true);

    canvas.ShowMapControls(false);
    QVERIFY(add->isVisible());
    QVERIFY(zoomPanel->isHidden());
    QVERIFY(canvas.PreviewPanel()->isHidden());
    QCOMPARE(buttons.last().at(0).toBool(), false);
    canvas.SetReviewMode(true);
    canvas.ShowMapControls(false);
    QVERIFY(add->isHidden());
    canvas.ClearMap();
    QVERIFY(add->isHidden());
    canvas.SetReviewMode(false);
    canvas.ShowMapControls(true);
    QVERIFY(add->isHidden());
    QVERIFY(zoomPanel->isVisible());
    QCOMPARE(buttons.last().at(0).toBool(), true);

    // A press raises the overlays above anything laid over the canvas since.
    auto* cover = new QWidget(&canvas);
    QTest::mousePress(canvas.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    QTest::mouseRelease(canvas.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    const QObjectList stack = canvas.children();
    for (QObject* overlay :
        {static_cast<QObject*>(add), static_cast<QObject*>(zoomPanel), static_cast<QObject*>(canvas.PreviewPanel())})
        QVERIFY(stack.indexOf(overlay) > stack.indexOf(cover));

    canvas.resize(900, 560);
    QTRY_COMPARE_WITH_TIMEOUT(canvas.width(), 900, kServiceWaitMs);
    QCOMPARE(canvas.PreviewPanel()->geometry().bottomRight(), QPoint(899, 559));
    QCOMPARE(add->size(), add->sizeHint());
    QCOMPARE(add->pos(), QPoint(450 - add->width() / 2, (560 - add->height()) / 2));
    QCOMPARE(zoomPanel->pos(), QPoint(0, 40));
}

// A drag held over the canvas, also outside the picture, stays accepted.
void TstMapCanvas::dragStaysAccepted()
{
    TestSite site;
    QVERIFY(LoadEmapSite(site, PicJson(1, 200, 100), MapJson(1, 1)));
    MapWidget canvas;
    canvas.setAcceptDrops(true);
    QVERIFY(ShowCanvas(canvas));
    QVERIFY(canvas.LoadMap(1, false));
    SettlePictures();
    QMimeData mime;
    mime.setProperty("type", 1002);
    QDragEnterEvent enter(QPoint(300, 200), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas.viewport(), &enter);
    QVERIFY(enter.isAccepted());
    for (const QPoint& at : {QPoint(300, 200), QPoint(10, 10), QPoint(590, 390)}) {
        QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas.viewport(), &move);
        QVERIFY2(move.isAccepted(), qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
    }
}

// Spots are drawn at one size at every zoom: each keeps its painted picture, and the
// picture cache grows to hold those of the map (pictures pushed out of it would be painted
// again at every zoom step).
void TstMapCanvas::spotsKeepTheirPictures()
{
    TestSite site;
    QByteArray elements = MapJson(1, 1);
    for (int i = 0; i < 40; ++i)
        elements += QStringLiteral(R"(, {"id": %1, "parent": 1, "name": "Spot with a longer name %1", "spot": true,)"
                                   R"( "x": %2, "y": %3})")
                        .arg(100 + i)
                        .arg(-900 + (i % 8) * 220)
                        .arg(-600 + (i / 8) * 250)
                        .toUtf8();
    QVERIFY(LoadEmapSite(site, PicJson(1, 2000, 1500), elements));
    QPixmapCache::setCacheLimit(10 * 1024);
    MapWidget canvas;
    QVERIFY(ShowCanvas(canvas));
    QVERIFY(canvas.LoadRootMap());
    SettlePictures();
    QCOMPARE(canvas.Items().size(), 40);
    qreal bytes = 0;
    for (MapGraphicsItem* item : canvas.Items()) {
        QCOMPARE(item->cacheMode(), QGraphicsItem::DeviceCoordinateCache);
        bytes += item->boundingRect().width() * item->boundingRect().height() * 4;
    }
    QVERIFY(QPixmapCache::cacheLimit() >= 10 * 1024 + int(bytes / 1024));
}

HALVERN_TEST_MAIN(TstMapCanvas)
#include "tst_map_canvas.moc"
} // namespace tst_map_canvas
