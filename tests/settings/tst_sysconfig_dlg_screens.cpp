// The client configuration dialog on its video, alarm and e-mail pages, on a real X
// server with the shipped style sheet.
#include <QDir>
#include <QTreeWidget>
#include <QtTest>

#include "custom_check.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "sys_config_alarm.h"
#include "sys_config_dlg.h"
#include "sys_config_mail.h"
#include "sysconfig_fixture.h"
#include "test_main.h"
#include "test_site.h"
#include "ui_sys_config_alarm.h"
#include "ui_sys_config_dlg.h"
#include "ui_sys_config_mail.h"

namespace tst_sysconfig_dlg_screens {

// Each data row builds its own dialog, opens it on one page, grabs it as a picture and then checks
// the picture and the widgets behind it. The mail and alarm settings are stored once in
// initTestCase, before any dialog exists, so the rows only read them and can run in any order.
class TstSysConfigDlgScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void dialog_data();
    void dialog();

private:
    // Shared by all rows. It stays null when an earlier check in initTestCase fails, and deleting
    // null in cleanupTestCase does nothing.
    TestSite* m_site = nullptr;
};

namespace {

// Returns the source text when no translation is installed, so the expected words follow the
// language the dialog is shown in.
QString T(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

} // namespace

void TstSysConfigDlgScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    CEmailParam mail;
    mail.strServer = "smtp.example.com";
    mail.strSender = "vms@example.com";
    mail.strRecipient1 = "guard@example.com";
    SysConfigFixture::Store(SYS_CFG_EMAIL, mail);
    CAlarmParam alarm;
    alarm.strMotionSound = "/opt/snd/motion.wav";
    SysConfigFixture::Store(SYS_CFG_ALARM, alarm);
}

void TstSysConfigDlgScreens::cleanupTestCase()
{
    // The flush has to come before the delete, while the site still exists.
    SimControl::FlushEvents(kServiceWaitMs);
    delete m_site;
}

void TstSysConfigDlgScreens::dialog_data()
{
    // The page number is the index in the stacked widget: the dialog is opened with it and
    // currentIndex() must return it.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("file");
    QTest::newRow("video") << 0 << QStringLiteral("sysconfig_dlg_video");
    QTest::newRow("alarm") << 4 << QStringLiteral("sysconfig_dlg_alarm");
    QTest::newRow("email") << 8 << QStringLiteral("sysconfig_dlg_email");
}

void TstSysConfigDlgScreens::dialog()
{
    QFETCH(int, page);
    QFETCH(QString, file);
    SysConfigDlg dlg(page);
    dlg.show();
    QVERIFY(WaitPainted(&dlg));
    const QImage shot = ShootScreen(&dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), file);
    QVERIFY(HasContent(shot));
    QStringList texts{T("SysConfigDlg", "Client Configuration"), T("SysConfigDlg", "Audio & Video"),
        T("SysConfigDlg", "Maintenance"), T("SysConfigDlg", "Email"), T("SysConfigDlg", "OK"),
        T("SysConfigDlg", "Apply")};
    if (page == 4)
        texts << T("SysConfigAlarm", "Enable Alarm Sound") << T("SysConfigAlarm", "Stop Playback After(s)")
              << T("SysConfigAlarm", "Repeat Times");
    if (page == 8)
        texts << T("SysConfigMail", "SMTP Server") << T("SysConfigMail", "Enable Server Authentication")
              << T("SysConfigMail", "Send Test Email");
    // Comparing with an empty string instead of testing a flag makes a failure print the string
    // that came back.
    QCOMPARE(MissingText(shot, &dlg, texts), QString());
    QCOMPARE(FirstBlankButton(&dlg), QString());
    // The tree's unselected items carry the delegate's fill.
    QTreeWidget* tree = dlg.Form()->oTreeWidget;
    // The rectangle is in viewport coordinates, so the viewport is passed along with the point. An
    // item at x 0, y 30 and 150 wide has right() 149 and is sampled at (147, 32).
    const QRect item = tree->visualItemRect(tree->topLevelItem(1));
    QCOMPARE(ShotColour(shot, &dlg, tree->viewport(), QPoint(item.right() - 2, item.top() + 2)), QColor("#252F3F"));
    QCOMPARE(dlg.Form()->oStackedWidget->currentIndex(), page);
    if (page == 4) {
        auto* alarm = qobject_cast<SysConfigAlarm*>(dlg.PageAt(4));
        QVERIFY(alarm->Form()->audioMotionDecFileName->text().endsWith(QStringLiteral("motion.wav")));
        // isVisible() is also false under a hidden parent, so this check means something only
        // because the dialog is shown with this page current.
        QVERIFY(!alarm->Form()->oVmsPart->isVisible());
        QVERIFY(!alarm->Form()->MotionDecbtnTest->icon().isNull());
        // The form's size, wider only where a sound file's path needs it in the font.
        QCOMPARE(dlg.size(), QSize(qMax(682, dlg.minimumSizeHint().width()), 492));
    }
    if (page == 8) {
        auto* mail = qobject_cast<SysConfigMail*>(dlg.PageAt(8));
        QCOMPARE(mail->Form()->SMTPSvr->text(), QStringLiteral("smtp.example.com"));
        // initTestCase fills in only the server, the sender and one recipient. With the login
        // fields left at their defaults, the user name must be disabled.
        QVERIFY(!mail->Form()->Username->isEnabled());
    }
}

HALVERN_TEST_MAIN(TstSysConfigDlgScreens)
#include "tst_sysconfig_dlg_screens.moc"
} // namespace tst_sysconfig_dlg_screens
