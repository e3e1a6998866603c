// The door tab with "Door-Ctrl" picked and both alarm-host tabs with "Alarm-Host"
// picked, on an X screen with the shipped style sheet; and the page host program started
// there with the alarm-host page. The pictures are kept for people to look at.
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QScreen>
#include <QStyleFactory>
#include <QTabWidget>
#include <QtTest>

#include "access_ctrl_chn_form.h"
#include "access_fixture.h"
#include "alarm_host_chn_form.h"
#include "alarm_host_form.h"
#include "alarm_host_group_form.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"

namespace tst_access_screens {

using namespace AccessFixture;

class TstAccessScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void doorTab();
    void alarmHostTabs();
    void hostProgram();
};

void TstAccessScreens::initTestCase()
{
    // Queued signals look up their argument types by name, so both id types are registered before
    // a form exists; Qt drops a queued call whose type it does not know.
    qRegisterMetaType<CHN_ID>("CHN_ID");
    qRegisterMetaType<DEV_ID>("DEV_ID");
    // Fusion comes with Qt itself, so the pictures do not follow the theme of the desktop the test
    // runs on.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir(QStringLiteral(HALVERN_SCREENSHOT_DIR)).mkpath(QStringLiteral(".")));
}

void TstAccessScreens::doorTab()
{
    // The site is declared before the form and so destroyed after it: the form never outlives the
    // login it works with.
    TestSite site;
    QCOMPARE(site.Login(), 0);
    AccessCtrlChnForm form;
    form.resize(1180, 460);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, kServiceWaitMs));
    Pick(&form, kDoorCtrl);
    QCOMPARE(Table(&form)->rowCount(), 4);
    QVERIFY(WaitPainted(&form));
    const QImage shot = ShootScreen(&form, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("access_doors"));
    QVERIFY(HasContent(shot));
    // Comparing with an empty string instead of testing for emptiness makes a failure print the
    // returned text.
    QCOMPARE(MissingText(shot, &form, {"Door-Ctrl-CH02", "Closed", "Offline", "Open Door"}), QString());
    // The row buttons show their pictures.
    QVERIFY(ShotShowsWidget(shot, &form, RowButton(Table(&form), 0, "Action_Close")));
    QCOMPARE(FirstBlankButton(&form), QString());
}

void TstAccessScreens::alarmHostTabs()
{
    TestSite site;
    QCOMPARE(site.Login(), 0);
    AlarmHostForm page;
    page.resize(1180, 480);
    page.InitPage();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page, kServiceWaitMs));
    auto* tabs = page.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    Pick(page.GroupForm(), kAlarmHost);
    QVERIFY(WaitPainted(&page));
    QImage shot = ShootScreen(&page, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("alarm_host_partition"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &page, {"Partition", "Alarm-Host-CH05", "Armed", "Disarm"}), QString());
    QCOMPARE(FirstBlankButton(&page), QString());

    // The zone tab has to be current before its form is picked and shot, since a tab widget shows
    // one page at a time.
    tabs->setCurrentIndex(1);
    Pick(page.ChnForm(), kAlarmHost);
    QVERIFY(WaitPainted(&page));
    shot = ShootScreen(&page, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("alarm_host_zone"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &page, {"Zone", "Alarm-Host-CH01", "Bypassed", "Unbypassed", "Offline"}), QString());
    QVERIFY(ShotShowsWidget(shot, &page, RowButton(Table(page.ChnForm()), 0, "Action_CancelBypass")));
    QCOMPARE(FirstBlankButton(&page), QString());
}

void TstAccessScreens::hostProgram()
{
    // Declared before the process, so the directory is removed only after the QProcess object is
    // gone, also when a check returns early.
    QTemporaryDir home;
    const QProcessEnvironment env = ProgramEnvironment(home.path(), QStringLiteral("xcb"));
    // A fresh demo site that the program opens itself.
    QVERIFY(PrepareAutoLogin(env.value(QStringLiteral("SVCSIM_HOME"))));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProgram(QStringLiteral(HALVERN_ACCESS_HOST_PATH));
    QByteArray output;
    QVERIFY2(StartUntilWindow(program, QStringLiteral("\"Alarm Host Page\""), &output), output.constData());
    // A window that appeared and vanished with a crash would pass the line above, so the process
    // must also still be running.
    QCOMPARE(program.state(), QProcess::Running);
    // The window is mapped; its first paint may still come: grab until it shows.
    QImage screen;
    // The window belongs to another process, so the whole screen is grabbed. The lambda writes to
    // the outer image, and the grab that passed is the one saved below.
    QVERIFY(QTest::qWaitFor(
        [&screen] {
            screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            return HasContent(screen);
        },
        kServiceWaitMs));
    // A language of "DE" gives "_de" and the file access_host_program_de.png; with no language the
    // name ends without a suffix.
    const QString suffix = ShotLanguage().isEmpty() ? QString() : QLatin1Char('_') + ShotLanguage().toLower();
    QVERIFY(screen.save(QStringLiteral(HALVERN_SCREENSHOT_DIR "/access_host_program%1.png").arg(suffix)));
    // The wait, at most 10 seconds, lets the program end before its home directory is deleted.
    program.kill();
    program.waitForFinished(10000);
}

HALVERN_TEST_MAIN(TstAccessScreens)
#include "tst_access_screens.moc"
} // namespace tst_access_screens
