// The e-map page on a real X server with the shipped style sheet, kept as PNGs: the demo's
// "Campus" in review mode with a blinking spot, its alarm text window and a live window
// playing decoded video; the page in edit mode; the spot chooser and the playback window.
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include "emap_screen_fixture.h"
#include "map_alarm_dlg.h"
#include "map_form.h"
#include "map_graphics_item.h"
#include "map_playback_dlg.h"
#include "map_sel_list.h"
#include "screen_shot.h"
#include "video_types.h"

namespace {

QString Dir()
{
    return QStringLiteral(HALVERN_SCREENSHOT_DIR);
}

} // namespace

class TstEmapPageScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup() { m_site.reset(); }
    void review();
    void edit();
    void chooserAndPlayback();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstEmapPageScreen::initTestCase()
{
    RegisterVideoTypes();
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(Dir()));
}

void TstEmapPageScreen::init()
{
    UseSmallMediaClips();
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    QSettings ini(QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + "config.ini", QSettings::IniFormat);
    ini.setValue("DevCloudUser/User", "demo@cloud");
}

void TstEmapPageScreen::review()
{
    QVERIFY(RaiseChannelAlarm(MakeChnId(1, 2)));
    MapForm page;
    page.resize(1280, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    MapWidget* canvas = page.Canvas();
    QVERIFY(page.ReviewMode());
    canvas->findChild<QPushButton*>("MapReset")->click();
    MapGraphicsItem* blinking = ItemNamed(*canvas, "NVR-A-CH02");
    QTRY_VERIFY_WITH_TIMEOUT(blinking->BlinkTimer()->isActive(), kServiceWaitMs);

    MapGraphicsItem* live = ItemNamed(*canvas, "NVR-A-CH03");
    live->preview();
    WidgetForm* wdt = live->LiveWindow();
    QVERIFY(wdt);
    wdt->resize(320, 240);
    QVERIFY(ShowsVideo(wdt));

    auto* alarmDlg = canvas->findChild<MapAlarmDlg*>();
    QCursor::setPos(canvas->mapToGlobal(canvas->mapFromScene(blinking->pos())) + QPoint(120, 140));
    canvas->showAlarmDlg(blinking->Element().lId);
    QVERIFY(QTest::qWaitForWindowExposed(alarmDlg));
    QTRY_VERIFY_WITH_TIMEOUT(!blinking->DotShown(), kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(blinking->DotShown(), kServiceWaitMs);
    QTest::qWait(100);
    const QRect extra = wdt->frameGeometry().united(alarmDlg->frameGeometry());
    QVERIFY(HasContent(ShootScreen(&page, Dir(), QStringLiteral("emap_page_review"), extra)));
}

void TstEmapPageScreen::edit()
{
    MapForm page;
    page.resize(1280, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.EditButton()->click();
    QVERIFY(!page.ReviewMode());
    page.Canvas()->findChild<QPushButton*>("MapReset")->click();
    ItemNamed(*page.Canvas(), "IPC-Gate-CH01")->setSelected(true);
    // The resource tree fills in its own time.
    QTest::qWait(600);
    QVERIFY(HasContent(ShootScreen(&page, Dir(), QStringLiteral("emap_page_edit"))));
}

void TstEmapPageScreen::chooserAndPlayback()
{
    QList<CEmapPointBean> spots;
    for (long long id : {20, 21, 22, 24}) {
        CEmapPointBean spot;
        QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(id, spot), 0);
        spots << spot;
    }
    QWidget parent;
    MapSelList chooser(spots, &parent);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    QTest::qWait(200);
    QVERIFY(HasContent(ShootScreen(&chooser, Dir(), QStringLiteral("emap_chooser"))));
    chooser.hide();

    MapPlaybackDlg playback(&parent);
    playback.resize(1100, 700);
    playback.SetChannels({MakeChnId(1, 1)});
    playback.show();
    QVERIFY(QTest::qWaitForWindowExposed(&playback));
    QTest::qWait(400);
    QVERIFY(HasContent(ShootScreen(&playback, Dir(), QStringLiteral("emap_playback"))));
    playback.ClosePlayback();
}

QTEST_MAIN(TstEmapPageScreen)
#include "tst_emap_page_screen.moc"
