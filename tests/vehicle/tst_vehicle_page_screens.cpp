// The vehicle page after login on a real X server with the shipped style sheet: the
// realtime tab with a playing demo channel and live records, an alarm-record search with
// its detail panel, the task list with the task dialog open, and the page host program
// started on its own. The pictures are kept.
#include <QApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app_startup.h"
#include "live_video_manager.h"
#include "next_dialog.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "svc_common_util.h"
#include "settle_pictures.h"
#include "test_main.h"
#include "test_site.h"
#include "ui_vehicle_form.h"
#include "ui_vehicle_live_form.h"
#include "ui_vehicle_record_alarm_detail.h"
#include "vehicle_config_dlg.h"
#include "vehicle_config_form.h"
#include "vehicle_form.h"
#include "vehicle_live_form.h"
#include "vehicle_record_alarm.h"
#include "vehicle_record_alarm_detail.h"
#include "vehicle_record_passing.h"
#include "video_on_screen.h"
#include "video_play.h"
#include "video_types.h"

namespace tst_vehicle_page_screens {

namespace {

// The folder comes from a build definition; initTestCase() creates it before the first picture is
// saved.
const QString kShotDir = QStringLiteral(HALVERN_SCREENSHOT_DIR);

// translate() returns the source text when no translation is loaded, so the same checks work in
// English and in a translated run.
QString Tr(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

QStringList TabCaptions()
{
    return {Tr("VehicleForm", "Realtime Monitoring"), Tr("VehicleForm", "Pass-Thru Records"),
        Tr("VehicleForm", "Vehicle Monitoring"), Tr("VehicleForm", "Alarm Records")};
}

} // namespace

// The tests share one site and one page and run in the order declared. hostProgram() closes and
// hides the page, so it has to stay last.
class TstVehiclePageScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void realtimeTab();
    void alarmRecordSearch();
    void taskListWithDialog();
    void hostProgram();

private:
    // Members are destroyed in reverse order, so the page goes before the site it uses even if
    // cleanupTestCase() did not reset them.
    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<VehicleForm> m_page;
};

void TstVehiclePageScreens::initTestCase()
{
    RegisterVideoTypes();
    // Applied before the page is built, so the pictures show the widgets in the shipped style.
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(kShotDir));
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    UseSmallMediaClips();
    QCOMPARE(m_site->Login(), 0);
    m_page.reset(new VehicleForm);
    QCOMPARE(m_page->PageNumber(), TAB_PAGE_COUNT);
    m_page->resize(1500, 860);
    m_page->move(10, 10);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    m_page->InitPage();
    QCOMPARE(m_page->Form()->tabWidget->count(), 4);
}

void TstVehiclePageScreens::cleanupTestCase()
{
    // The page is null when initTestCase() stopped before creating it.
    if (m_page)
        m_page->OnPageClose();
    m_page.reset();
    // Runs between the two resets: the page no longer listens, and the site is still there for the
    // events in its queue.
    SimControl::FlushEvents(kServiceWaitMs);
    m_site.reset();
}

void TstVehiclePageScreens::realtimeTab()
{
    VehicleForm& page = *m_page;
    page.Form()->tabWidget->setCurrentWidget(page.LiveForm());
    Ui::VehicleLiveForm* live = page.LiveForm()->ui;
    const CHN_ID lane = MakeChnId(10, 1);
    std::list<CHN_ID> group{lane};
    emit live->oGroup->play_group(group);
    QTRY_COMPARE_WITH_TIMEOUT(page.LiveForm()->SubscribedChannels().size(), 1, kServiceWaitMs);
    VideoPlay* pane = live->oVideoPlay->GetPanes().at(0);
    QTRY_COMPARE_WITH_TIMEOUT(pane->GetPlayState().nPlayType, int(VIDEO_PLAY_LIVE), kServiceWaitMs);
    // Returns an empty string once video is visible in the pane, otherwise a text that is printed
    // with the failure.
    const QString seen = VideoOnScreen(pane, kServiceWaitMs);
    QVERIFY2(seen.isEmpty(), qPrintable(seen));
    // Two passings and an alarm of the playing lane.
    for (int i = 0; i < 3; ++i)
        QVERIFY(SimControl::InjectVehicle(lane, true, i == 2) > 0);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // All three vehicles enter the live list, but only the one injected with i == 2 is an alarm,
    // so the alarm table gets one row.
    QTRY_COMPARE_WITH_TIMEOUT(live->listWidget->count(), 3, kServiceWaitMs);
    QCOMPARE(page.LiveForm()->ShownAlarms().size(), 1);
    // The selected alarm supplies the scene for the preview area, which is cut out of the picture
    // at the end.
    live->tableViewAlarm->selectRow(0);
    SettlePictures();
    QVERIFY(WaitPainted(&page));
    const QImage shot = ShootScreen(&page, kShotDir, QStringLiteral("vehicle_page_realtime"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &page, TabCaptions()), QString());
    QCOMPARE(FirstBlankButton(&page), QString());
    // The playing pane and the alarm's scene are drawn in the page's picture.
    const QRect paneArea(pane->mapToGlobal(QPoint(0, 0)), pane->size());
    // More than two colours rules out a pane that shows only a plain background with text in one
    // colour.
    QVERIFY(ShotColours(shot, &page, paneArea) > 2);
    const QRect preview(live->widgetPic->mapToGlobal(QPoint(0, 0)), live->widgetPic->size());
    // The preview's screen rectangle is converted to the picture's own pixels before the cut.
    QVERIFY(HasContent(shot.copy(ShotRect(shot, &page, preview))));
}

void TstVehiclePageScreens::alarmRecordSearch()
{
    VehicleForm& page = *m_page;
    QTabWidget* tabs = page.Form()->tabWidget;
    VehicleRecordAlarm* records = page.AlarmForm();
    tabs->setCurrentWidget(records);
    int now = 0;
    // The clock is not frozen in this program, so the search range is built from the current time
    // and not from a constant.
    CCommonUtil::GetCurTime(now);
    records->findChild<QDateTimeEdit*>(QStringLiteral("oStartTimeEdit"))
        ->setDateTime(QDateTime::fromSecsSinceEpoch(now - 60 * 86400));
    // Only the date changes, to tomorrow; the edit keeps its time of day. Today's records are
    // therefore inside the range whatever that time is.
    records->findChild<QDateTimeEdit*>(QStringLiteral("oEndTimeEdit"))
        ->setDate(QDateTime::fromSecsSinceEpoch(now).date().addDays(1));
    // Going to the first page runs the search, and the table is filled when click() returns.
    records->findChild<QPushButton*>(QStringLiteral("btnFirst"))->click();
    auto* table = records->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    QVERIFY(table->rowCount() > 0);
    // selectRow() emits no cellClicked, so the signal that a mouse click would cause is emitted by
    // hand.
    emit table->cellClicked(0, 1);
    table->selectRow(0);
    auto* detail = records->findChild<VehicleRecordAlarmDetail*>();
    QVERIFY(detail && detail->isVisible());
    Ui::VehicleRecordAlarmDetail* panel = detail->Form();
    // Column 1 of the clicked row and the panel must agree, which shows that the panel belongs to
    // that row.
    QCOMPARE(panel->oNum->text(), table->item(0, 1)->text());
    SettlePictures();
    QVERIFY(WaitPainted(&page));
    const QImage shot = ShootScreen(&page, kShotDir, QStringLiteral("vehicle_page_alarm_records"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &page, {Tr("VehicleForm", "Alarm Records"), table->item(0, 1)->text()}), QString());
    QCOMPARE(FirstBlankButton(&page), QString());
    QVERIFY(ShotShowsWidget(shot, &page, panel->labelPic));
}

void TstVehiclePageScreens::taskListWithDialog()
{
    VehicleForm& page = *m_page;
    page.Form()->tabWidget->setCurrentWidget(page.ConfigForm());
    auto* table = page.ConfigForm()->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    QTRY_VERIFY_WITH_TIMEOUT(table->rowCount() > 0, kServiceWaitMs);
    const QString name = table->item(0, 1)->text();
    // Found by object name, because tool tips and captions change with the language of the run.
    QPushButton* edit = table->cellWidget(0, 8)->findChild<QPushButton*>(QStringLiteral("ScenebtnEdit"));
    QVERIFY(edit);
    QImage shot;
    QStringList cut;
    // Starts with a value that fails the check below, so a dialog that was never painted is not
    // taken for one with no text missing.
    QString missing = QStringLiteral("<not shot>");
    QString blank;
    QString dialogName;
    // Runs while edit->click() is still waiting inside the dialog. The results are only collected
    // here and compared afterwards, because a failed check in the lambda would leave just the
    // lambda.
    OnNextDialog([&](QDialog* dialog) {
        // Centres the dialog over the page: with a page 1500 wide and a dialog 500 wide, x is 750
        // - 250 = 500.
        dialog->move(page.mapToGlobal(QPoint(page.width() / 2 - dialog->width() / 2, 60)));
        dialogName = dialog->findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->text();
        if (WaitPainted(dialog) && WaitPainted(&page)) {
            cut = CutTexts(dialog);
            blank = FirstBlankButton(dialog);
            shot = ShootScreen(&page, kShotDir, QStringLiteral("vehicle_page_task_dialog"), dialog->frameGeometry());
            missing = MissingText(shot, &page, {Tr("VehicleForm", "Vehicle Monitoring"), name});
        }
        // Without this the dialog would stay open and click() would not return.
        dialog->reject();
    });
    edit->click();
    // True only if the dialog came up and used the waiter.
    QVERIFY(DisarmNextDialogs());
    QVERIFY(HasContent(shot));
    QCOMPARE(dialogName, name);
    QCOMPARE(missing, QString());
    QCOMPARE(cut, QStringList());
    QCOMPARE(blank, QString());
    QCOMPARE(FirstBlankButton(&page), QString());
}

void TstVehiclePageScreens::hostProgram()
{
    // The whole screen is grabbed below, so this test's own page must be out of the picture.
    m_page->OnPageClose();
    m_page->hide();
    QTemporaryDir home;
    const QProcessEnvironment env = ProgramEnvironment(home.path(), QStringLiteral("xcb"));
    // Prepared before the start and in the folder the program's environment names, so the program
    // gets past the login without a user.
    QVERIFY(PrepareAutoLogin(env.value(QStringLiteral("SVCSIM_HOME"))));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProgram(QStringLiteral(HALVERN_VEHICLE_HOST_PATH));
    QByteArray output;
    // The quotes are part of the searched text. The program's output is kept as the failure
    // message.
    QVERIFY2(StartUntilWindow(program, QStringLiteral("\"Vehicle Page\""), &output), output.constData());
    QCOMPARE(program.state(), QProcess::Running);
    QImage screen;
    // A window can exist before it has painted, so the screen is grabbed again until it shows
    // something or the time is up.
    QVERIFY(QTest::qWaitFor(
        [&screen] {
            screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            return HasContent(screen);
        },
        kServiceWaitMs));
    // A language of "DE" gives vehicle_page_program_de.png; with no language set the name has no
    // suffix.
    const QString suffix = ShotLanguage().isEmpty() ? QString() : QLatin1Char('_') + ShotLanguage().toLower();
    QVERIFY(screen.save(kShotDir + QStringLiteral("/vehicle_page_program%1.png").arg(suffix)));
    program.kill();
    // Waiting for the end keeps the QProcess from being destroyed while its program still runs.
    QVERIFY(program.waitForFinished(kServiceWaitMs));
}

HALVERN_TEST_MAIN(TstVehiclePageScreens)
#include "tst_vehicle_page_screens.moc"
} // namespace tst_vehicle_page_screens
