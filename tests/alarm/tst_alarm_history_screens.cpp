// The alarm records page on its "History" tab after a search of every demo alarm, the
// alarm details and the sub-type dialog, on a real X server with the shipped style
// sheet; the pictures are kept.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest>

#include "alarm_history_model_ex.h"
#include "alarm_record_form.h"
#include "alarm_record_history.h"
#include "alarm_record_history_detail_info_dlg.h"
#include "alarm_sub_type.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "test_site.h"
#include "tree_model.h"

namespace tst_alarm_history_screens {

namespace {
const QString kShotDir = QStringLiteral(HALVERN_SCREENSHOT_DIR);
} // namespace

class TstAlarmHistoryScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void historyTab();
    void detailDialog();
    void subTypeDialog();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstAlarmHistoryScreens::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(kShotDir));
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstAlarmHistoryScreens::historyTab()
{
    AlarmRecordForm form(nullptr);
    form.resize(1200, 700);
    form.move(10, 10);
    form.InitPage();
    form.SetCurrentTab(1);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.History()->queryBtn_slot();
    QCOMPARE(form.History()->Records().size(), 20);
    form.History()->Model()->setData(form.History()->Model()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    QVERIFY(WaitPainted(&form));
    const QImage shot = ShootScreen(&form, kShotDir, QStringLiteral("alarm_history_tab"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &form, {"Search", "Alarm Time", "Not Acknowledged"}), QString());
    QCOMPARE(FirstBlankButton(&form), QString());
}

void TstAlarmHistoryScreens::detailDialog()
{
    CAlarmBean alarm;
    alarm.lAlarmId = 9;
    alarm.nType = ALARM_TYPE_MOTION_START;
    alarm.nLevel = 3;
    alarm.strSrcName = "NVR-A:Gate-CH01";
    alarm.strTime = "2026-03-04 05:06:07";
    alarm.nAck = 1;
    alarm.strAckUser = "admin";
    alarm.strAckTime = "2026-03-04 06:00:00";
    alarm.strRemarks = "Checked on site, a delivery van.";
    ALarmRecordHistoryDetailInfoDlg dlg(alarm, nullptr);
    dlg.move(10, 10);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QVERIFY(WaitPainted(&dlg));
    const QImage shot = ShootScreen(&dlg, kShotDir, QStringLiteral("alarm_history_details"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &dlg, {"admin", "2026-03-04 05:06:07"}), QString());
    QCOMPARE(FirstBlankButton(&dlg), QString());
}

void TstAlarmHistoryScreens::subTypeDialog()
{
    AlarmSubType dlg(nullptr);
    dlg.SetSelected({100102});
    dlg.Tree()->setData(
        dlg.Tree()->FindIndex(qlonglong(100401), TREE_NODE_ALARM_TYPE), Qt::Checked, Qt::CheckStateRole);
    dlg.move(10, 10);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QVERIFY(WaitPainted(&dlg));
    const QImage shot = ShootScreen(&dlg, kShotDir, QStringLiteral("alarm_history_sub_type"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &dlg, {"OK"}), QString());
    QVERIFY(ShotShowsWidget(shot, &dlg, dlg.findChild<QAbstractItemView*>()->viewport()));
    QCOMPARE(FirstBlankButton(&dlg), QString());
}

HALVERN_TEST_MAIN(TstAlarmHistoryScreens)
#include "tst_alarm_history_screens.moc"
} // namespace tst_alarm_history_screens
