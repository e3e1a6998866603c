// The vehicle alarm record page after a search with a record in its panel, and the
// passing record page, over the demo site's records, with the shipped style sheet.
#include <QDir>
#include <QtTest>

#include "screen_shot.h"
#include "svc_common_util.h"
#include "settle_pictures.h"
#include "test_main.h"
#include "test_site.h"
#include "ui_vehicle_record_alarm_detail.h"
#include "ui_vehicle_record_passing_detail.h"
#include "vehicle_record_alarm.h"
#include "vehicle_record_alarm_detail.h"
#include "vehicle_record_passing.h"
#include "vehicle_record_passing_detail.h"
#include "vehicle_records_fixture.h"

namespace tst_vehicle_record_screens {

using namespace VehicleRecordsFixture;

// Drives two record pages through their own widgets, then checks both the widget state and a saved
// screenshot. One logged-in site, created before the first test and deleted after the last, serves
// both tests. Each test shows its page, runs the shared search, picks the first row and lets
// pictures settle before taking the shot.
class TstVehicleRecordScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_site; }
    void alarmPage();
    void passingPage();

private:
    // Every demo record of the last 60 days.
    static void SearchAll(VehicleRecordPage& page);

    // Stays null if initTestCase fails before creating the site; the delete in cleanupTestCase
    // then does nothing.
    TestSite* m_site = nullptr;
};

void TstVehicleRecordScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstVehicleRecordScreens::SearchAll(VehicleRecordPage& page)
{
    PageWidgets w(&page);
    int now = 0;
    CCommonUtil::GetCurTime(now);
    w.start->setDateTime(QDateTime::fromSecsSinceEpoch(now - 60 * 86400));
    // setDate leaves the edit's time of day as it was, so tomorrow's date keeps the end after now
    // even if that time is 00:00.
    w.end->setDate(QDateTime::fromSecsSinceEpoch(now).date().addDays(1));
    w.search->click();
}

void TstVehicleRecordScreens::alarmPage()
{
    VehicleRecordAlarm page;
    page.resize(1600, 860);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    SearchAll(page);
    PageWidgets w(&page);
    QCOMPARE(w.table->rowCount(), 20);
    const int row = 0;
    // Emitting the signal runs the page's click handling without a mouse event, but does not
    // itself highlight the row, hence selectRow.
    w.table->cellClicked(row, 1);
    w.table->selectRow(row);
    // The cast is unchecked: it holds only while this page's detail widget is a
    // VehicleRecordAlarmDetail.
    Ui::VehicleRecordAlarmDetail* panel = static_cast<VehicleRecordAlarmDetail*>(w.detail)->Form();
    QCOMPARE(panel->oNum->text(), w.table->item(row, 1)->text());
    SettlePictures();
    const QImage shot = ShootScreen(&page, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("vehicle_record_alarm"));
    QVERIFY(HasContent(shot));
    // Comparing with an empty string, not a bool, makes a failure print what was returned.
    QCOMPARE(FirstBlankButton(&page), QString());
    QVERIFY(panel->labelPic->isVisible());
    QCOMPARE(panel->labelPic->pixmap(Qt::ReturnByValue).width(), 260);
    QVERIFY(panel->frameConPic->isVisible());
    QCOMPARE(panel->oConPic->pixmap(Qt::ReturnByValue).width(), 160);
    // The trailing space matters: without it "1 - 200" would match too.
    QVERIFY(w.total->text().startsWith(QStringLiteral("1 - 20 ")));
    QVERIFY(w.total->text().contains(QString::number(page.Total())));
}

void TstVehicleRecordScreens::passingPage()
{
    VehicleRecordPassing page;
    page.resize(1600, 860);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    SearchAll(page);
    PageWidgets w(&page);
    QCOMPARE(w.table->rowCount(), 20);
    w.table->cellClicked(0, 1);
    w.table->selectRow(0);
    QVERIFY(w.detailFrame->isVisible());
    SettlePictures();
    const QImage shot = ShootScreen(&page, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("vehicle_record_passing"));
    QVERIFY(HasContent(shot));
    QCOMPARE(FirstBlankButton(&page), QString());
    QCOMPARE(static_cast<VehicleRecordPassingDetail*>(w.detail)->Form()->oNum->text(), w.table->item(0, 1)->text());
    // The 20 rows are the first page, so next needs further records and prev has nothing to go
    // back to.
    QVERIFY(w.next->isEnabled());
    QVERIFY(!w.prev->isEnabled());
}

HALVERN_TEST_MAIN(TstVehicleRecordScreens)
#include "tst_vehicle_record_screens.moc"
} // namespace tst_vehicle_record_screens
