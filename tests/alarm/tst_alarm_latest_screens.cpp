// The latest alarm list with alarms of every level, the acknowledge dialog, and the link
// panel with three snapshot pictures and one cell full screen, on a real X server with
// the shipped style sheet; the pictures are kept.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QStyleFactory>
#include <QTextEdit>
#include <QtTest>

#include "alarm_record_confirm_dlg.h"
#include "alarm_record_latest.h"
#include "alarm_record_link_action.h"
#include "alarm_record_link_picture.h"
#include "alarm_record_link_picture_panel.h"
#include "alarm_record_model_ex.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_alarm_latest_screens {

namespace {

const QString kDir = QStringLiteral(HALVERN_SCREENSHOT_DIR);

} // namespace

// init builds and logs in a TestSite before each test slot and cleanup takes it down afterwards,
// so the slots do not share a site as they would with one made in initTestCase. Only the style,
// the style sheet and the picture folder are set up once.
class TstAlarmLatestScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void latestList();
    void acknowledgeDialog();
    void linkPanel();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstAlarmLatestScreens::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(kDir));
}

void TstAlarmLatestScreens::init()
{
    UseSmallMediaClips();
    // reset constructs the new site before it deletes an old one; cleanup empties the pointer
    // after each slot so that two sites do not overlap here.
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstAlarmLatestScreens::cleanup()
{
    // Events are flushed while the site still exists; after the reset there would be no site
    // behind them.
    SimControl::FlushEvents();
    m_site.reset();
}

void TstAlarmLatestScreens::latestList()
{
    AlarmRecordLatest tab;
    tab.resize(1000, 520);
    tab.move(20, 20);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    tab.ResetPage();
    const int types[] = {ALARM_TYPE_MOTION_START, ALARM_TYPE_VIDEO_LOST_START, ALARM_TYPE_INPUT_START,
        ALARM_TYPE_CROSS_LINE, ALARM_TYPE_DEVICE_OFFLINE};
    const char* sources[] = {"Gate-CH01", "NVR-A-CH03", "Yard-CH02", "Dome-R-CH01", "NVR-A"};
    // Ten alarms run twice through the five types, sources and levels 0 to 4: i = 7 gives index 2,
    // an input alarm of level 2 from Yard-CH02.
    for (int i = 0; i < 10; ++i) {
        CAlarmBean alarm;
        // The ids start at 4294967296, so they do not fit in 32 bits; cut to 32 bits they would
        // become 0 to 9. The LL suffix is needed because an int cannot be shifted by 32.
        alarm.lAlarmId = (1LL << 32) + i;
        alarm.nType = types[i % 5];
        alarm.nLevel = i % 5;
        // The device offline alarms, i = 4 and 9, carry source id 1; the others share one id above
        // 32 bits, whatever their source name says.
        alarm.lSrcId = i % 5 == 4 ? 1 : (3LL << 32) | 1;
        alarm.strSrcName = sources[i % 5];
        // The alarms are 97 seconds apart, so the times run from 09:00:00 to 09:14:33 and no two
        // are equal.
        alarm.strTime
            = QDateTime(QDate(2026, 3, 4), QTime(9, 0)).addSecs(i * 97).toString("yyyy-MM-dd hh:mm:ss").toStdString();
        SimControl::RaiseAlarm(alarm);
    }
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // The pending list and the table model are waited for separately, since one may reach ten
    // before the other.
    QTRY_COMPARE_WITH_TIMEOUT(tab.PendingAlarms().size(), 10, kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(tab.Model()->rowCount(), 10, kServiceWaitMs);
    // Ticked only once all ten rows are in, so no later insertion can move the ticked row.
    tab.Model()->setData(tab.Model()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    QVERIFY(WaitPainted(&tab));
    const QImage shot = ShootScreen(&tab, kDir, QStringLiteral("alarm_latest_list"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &tab, {"Gate-CH01", "Yard-CH02"}), QString());
    QCOMPARE(FirstBlankButton(&tab), QString());
}

// Neither button is pressed: the ids and the remark only fill the dialog for the picture, and
// nothing is acknowledged.
void TstAlarmLatestScreens::acknowledgeDialog()
{
    AlarmRecordConfirmDlg dlg(nullptr);
    std::list<long long> ids{1, 2};
    dlg.SetAlarmIds(ids);
    dlg.move(40, 40);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.findChild<QTextEdit*>("descriptionEdit")->setPlainText("Checked the gate camera on site.");
    QVERIFY(WaitPainted(&dlg));
    const QImage shot = ShootScreen(&dlg, kDir, QStringLiteral("alarm_acknowledge_dialog"));
    QVERIFY(HasContent(shot));
    QVERIFY(ShotShowsWidget(shot, &dlg, dlg.findChild<QTextEdit*>("descriptionEdit")->viewport()));
    QCOMPARE(MissingText(shot, &dlg, {"OK", "Cancel"}), QString());
    QCOMPARE(FirstBlankButton(&dlg), QString());
}

void TstAlarmLatestScreens::linkPanel()
{
    const long long source = (3LL << 32) | 1;
    // The source, time and type given here must be the same three values as in the signal below,
    // because the pictures are looked up for that alarm.
    SimControl::SetAlarmSnapshots(source, 1767225600, ALARM_TYPE_MOTION_START, {"u://a", "u://b", "u://c", "u://d"});
    AlarmRecordLinkAction panel;
    panel.resize(350, 572);
    panel.move(20, 20);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // The test emits the panel's own signal in place of the caller. The pictures are counted on
    // the next lines without a wait, so the connected code must have run before emit returns.
    emit panel.openPictureSignal(source, 1767225600, ALARM_TYPE_MOTION_START);
    AlarmRecordLinkPicture* view = panel.PictureTab();
    QCOMPARE(view->Pictures().size(), 4);
    view->SetSelWin(1);
    QVERIFY(WaitPainted(&panel));
    QImage shot = ShootScreen(&panel, kDir, QStringLiteral("alarm_link_pictures"));
    QVERIFY(HasContent(shot));
    // The expected caption goes through the same translation context, so the check does not depend
    // on the language; here it becomes "Total 4 image(s)" when untranslated.
    QCOMPARE(MissingText(shot, &panel, {QCoreApplication::translate("AlarmRecordLinkPicture", "Total %1 image(s)").arg(4)}), QString());
    // Four pictures are loaded, but only cells 0 to 2 are looked for in the picture.
    for (int i = 0; i < 3; ++i)
        QVERIFY(ShotShowsWidget(shot, &panel, view->Cell(i)));

    AlarmRecordLinkPicturePanel* cell = view->Cell(1);
    // OnFullScreen is a toggle: this call turns the cell into a full screen window, and the second
    // call below puts it back.
    cell->OnFullScreen();
    QTRY_VERIFY_WITH_TIMEOUT(cell->isFullScreen(), kServiceWaitMs);
    cell->OnZoomInPicture();
    QVERIFY(WaitPainted(cell));
    shot = ShootScreen(cell, kDir, QStringLiteral("alarm_link_picture_full_screen"));
    QVERIFY(HasContent(shot));
    QCOMPARE(FirstBlankButton(cell), QString());
    cell->OnFullScreen();
    // Waiting for the cell to stop being a window, not just to leave full screen, shows that it is
    // embedded in its parent again before the panel is destroyed.
    QTRY_VERIFY_WITH_TIMEOUT(!cell->isWindow(), kServiceWaitMs);
}

HALVERN_TEST_MAIN(TstAlarmLatestScreens)
#include "tst_alarm_latest_screens.moc"
} // namespace tst_alarm_latest_screens
