// The vehicle realtime tab with four playing panes, passings under "Snapshots", alarms in
// the table and the selected alarm's scene, on a real X server with the shipped style
// sheet, kept as a PNG for people to look at.
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QtTest>

#include "custom_vehicle_list_widget_item.h"
#include "live_video_manager.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "svc_common_util.h"
#include "settle_pictures.h"
#include "test_main.h"
#include "test_site.h"
#include "ui_vehicle_live_form.h"
#include "vehicle_live_form.h"
#include "vehicle_sim_fixture.h"
#include "video_on_screen.h"
#include "video_play.h"
#include "video_types.h"

namespace tst_vehicle_live_screens {

namespace {

const int kNow = 1797500000;  // 2026-12-17 09:33:20 UTC

}  // namespace

class TstVehicleLiveScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fourPanesPassingsAndAlarms();

private:
    TestSite* m_site = nullptr;
};

void TstVehicleLiveScreens::initTestCase()
{
    qputenv("TZ", "UTC");
    RegisterVideoTypes();
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    UseSmallMediaClips();
    SimControl::Freeze(true);
    SimControl::SetNow(kNow);
    QCOMPARE(m_site->Login(), 0);
}

void TstVehicleLiveScreens::cleanupTestCase()
{
    CServiceManager::GetInstance()->SmartSubscribeClear();
    delete m_site;
}

void TstVehicleLiveScreens::fourPanesPassingsAndAlarms()
{
    QVERIFY(SetTasks({{1, 1, kNow - 86400, kNow + 86400, 2, QString::fromUtf8("\xe7\xb2\xa4" "B52K07"), QByteArray()}}));
    VehicleLiveForm form;
    form.resize(1500, 900);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QList<CHN_ID> channels;
    for (int n = 1; n <= 4; ++n)
        channels << MakeChnId(10, n);
    std::list<CHN_ID> group(channels.begin(), channels.end());
    emit form.ui->oGroup->play_group(group);
    QTRY_COMPARE_WITH_TIMEOUT(form.SubscribedChannels().size(), 4, kServiceWaitMs);
    const QVector<VideoPlay*> panes = form.ui->oVideoPlay->GetPanes();
    for (int i = 0; i < 4; ++i)
        QTRY_COMPARE_WITH_TIMEOUT(panes.at(i)->GetPlayState().nPlayType, int(VIDEO_PLAY_LIVE), kServiceWaitMs);
    const QString seen = VideoOnScreen(panes.at(0), kServiceWaitMs);
    QVERIFY2(seen.isEmpty(), qPrintable(seen));
    // Passings and alarms of the four lanes, a minute apart on the site's clock.
    for (int i = 0; i < 8; ++i) {
        SimControl::SetNow(kNow + i * 60);
        QVERIFY(SimControl::InjectVehicle(channels.at(i % 4), true, i % 2 == 1) > 0);
    }
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(form.ui->listWidget->count(), 8, kServiceWaitMs);
    QCOMPARE(form.ShownAlarms().size(), 4);
    // The burst's last table refresh has run: four rows show.
    QTRY_COMPARE_WITH_TIMEOUT(form.ui->tableViewAlarm->verticalHeader()->count(), 4, kServiceWaitMs);
    RunTimersDueWithin(150);
    form.ui->tableViewAlarm->selectRow(0);
    // The plates are decoded on a worker once painted.
    form.ui->tableViewAlarm->viewport()->repaint();
    SettlePictures();
    QVERIFY(WaitPainted(&form));
    const QImage shot = ShootScreen(&form, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("vehicle_live_form"));
    QVERIFY(HasContent(shot));
    QCOMPARE(FirstBlankButton(&form), QString());
    // The newest passing's framed plate is drawn in the list, and the preview shows the
    // selected alarm's scene 196 pixels high.
    QListWidget* list = form.ui->listWidget;
    const QRect icon = list->visualItemRect(list->item(0));
    QVERIFY(list->viewport()->rect().intersects(icon));
    const QRect global(list->viewport()->mapToGlobal(icon.topLeft()), icon.size());
    QVERIFY(HasContent(shot.copy(ShotRect(shot, &form, global))));
    QCOMPARE(form.ui->widgetPic->pixmap(Qt::ReturnByValue).height(), 196);
    const QRect preview(form.ui->widgetPic->mapToGlobal(QPoint(0, 0)), form.ui->widgetPic->size());
    QVERIFY(HasContent(shot.copy(ShotRect(shot, &form, preview))));
    QVERIFY(form.ui->tableViewAlarm->isVisible());
}

HALVERN_TEST_MAIN(TstVehicleLiveScreens)
#include "tst_vehicle_live_screens.moc"
} // namespace tst_vehicle_live_screens
