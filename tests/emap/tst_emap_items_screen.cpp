// Map items on a real X server with the shipped style sheet: "Hot Spot Info", and the
// demo's "Campus" in review mode with its zones and spots of each kind, a selected spot,
// a blinking spot and a live window playing decoded video, kept as PNGs.
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include "emap_screen_fixture.h"
#include "map_graphics_item.h"
#include "map_point_edit.h"
#include "map_preview_panel.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "video_types.h"

namespace tst_emap_items_screen {

class TstEmapItemsScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { UseSmallMediaClips(); }
    void hotSpotInfo();
    void campus();
};

void TstEmapItemsScreen::initTestCase()
{
    RegisterVideoTypes();
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
}

void TstEmapItemsScreen::hotSpotInfo()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    CEmapPointBean spot;
    QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(22, spot), 0);
    QWidget parent;
    MapPointEdit dlg(spot, &parent);
    dlg.show();
    QVERIFY(WaitPainted(&dlg));
    const QImage shot = ShootScreen(&dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("emap_hot_spot_info"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &dlg, {QString::fromStdString(spot.strName), "Red"}), QString());
    QCOMPARE(FirstBlankButton(&dlg), QString());
    QCOMPARE(dlg.findChild<QComboBox*>("cbxColor")->currentText(), QCoreApplication::translate("MapPointEdit", "Red"));
}

void TstEmapItemsScreen::campus()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    {
        QSettings ini(QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + "config.ini", QSettings::IniFormat);
        ini.setValue("DevCloudUser/User", "demo@cloud");
    }
    QVERIFY(RaiseChannelAlarm(MakeChnId(1, 2)));

    MapWidget canvas;
    canvas.resize(1280, 800);
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    QVERIFY(canvas.LoadRootMap());
    QVERIFY(SettlePictures());
    canvas.findChild<QPushButton*>("MapReset")->click();
    canvas.PreviewPanel()->SetExpanded(false);
    canvas.SetReviewMode(true);
    QCOMPARE(canvas.Items().size(), 10);
    for (MapGraphicsItem* item : canvas.Items())
        QVERIFY2(item->isVisible(), item->Element().strName.c_str());

    MapGraphicsItem* blinking = ItemNamed(canvas, "NVR-A-CH02");
    QVERIFY2(blinking, "no spot NVR-A-CH02");
    QVERIFY(blinking->BlinkTimer()->isActive());
    MapGraphicsItem* gate = ItemNamed(canvas, "IPC-Gate-CH01");
    QVERIFY2(gate, "no spot IPC-Gate-CH01");
    gate->setSelected(true);

    connect(&canvas, &MapWidget::openVideo, &canvas, [](WidgetForm* wdt, QPoint at) {
        wdt->resize(320, 240);
        wdt->move(at + QPoint(30, -20));
        wdt->show();
    });
    MapGraphicsItem* live = ItemNamed(canvas, "NVR-A-CH03");
    QVERIFY2(live, "no spot NVR-A-CH03");
    live->preview();
    WidgetForm* wdt = live->LiveWindow();
    QVERIFY(wdt);
    QVERIFY(ShowsVideo(wdt));
    // The shot falls inside one lit phase of the dot (600 ms).
    QTRY_VERIFY_WITH_TIMEOUT(!blinking->DotShown(), kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(blinking->DotShown(), kServiceWaitMs);
    QVERIFY(WaitPainted(&canvas));

    const QImage shot = ShootScreen(
        &canvas, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("emap_items"), wdt->frameGeometry());
    QVERIFY(HasContent(shot));
    // Each item is drawn where the canvas places it (the shot starts at the canvas unless the
    // live window reaches further up or left).
    const QRect area = QRect(canvas.mapToGlobal(QPoint(0, 0)), canvas.size()).united(wdt->frameGeometry());
    for (MapGraphicsItem* item : canvas.Items()) {
        const QRect place = canvas.mapFromScene(item->sceneBoundingRect()).boundingRect();
        const QRect global(canvas.viewport()->mapToGlobal(place.topLeft()), place.size());
        if (global.intersects(wdt->frameGeometry()))
            continue;
        const QImage drawn = shot.copy(global.translated(-area.topLeft()));
        QVERIFY2(HasContent(drawn), item->Element().strName.c_str());
    }
}

HALVERN_TEST_MAIN(TstEmapItemsScreen)
#include "tst_emap_items_screen.moc"
} // namespace tst_emap_items_screen
