// The cloud-device list with the shipped style sheet under Xvfb: its rows, and the
// network check while detecting and with its answer; the login dialog with the message
// of a locked account and of a forced re-login. The PNGs stay under artifacts/.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "login_cloud_device.h"
#include "login_dlg.h"
#include "my_messag_box.h"
#include "screen_shot.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_login_cloud_screens {

class TstLoginCloudScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void deviceList();
    void lockedAndForcedRelogin();
};

void TstLoginCloudScreens::initTestCase() { QVERIFY(ApplyShippedStyleSheet()); }

void TstLoginCloudScreens::deviceList()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(CServiceManager::GetInstance()->SessionLoginCloud(1, "demo@cloud", kDemoPassword), 0);
    // The delay keeps the check running past the shot taken 100 ms after the click; an instant
    // answer would leave nothing of the detecting state to show.
    SimControl::SetLatency("GetNatType", 1000);
    SimControl::SetNatType(6);
    LoginCloudDevice dlg(nullptr);
    dlg.SetCloudAccount("demo@cloud");
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QVERIFY(HasContent(ShootScreen(&dlg, HALVERN_ARTIFACTS_DIR, "cloud_device_list")));

    auto* probe = dlg.findChild<QPushButton*>("delect");
    probe->click();
    QTest::qWait(100);
    QVERIFY(HasContent(ShootScreen(&dlg, HALVERN_ARTIFACTS_DIR, "cloud_device_list_detecting")));
    // The button is disabled while the check runs, so its being enabled again marks the end. The
    // macro handles events while it waits, which lets the answer reach the dialog.
    QTRY_VERIFY_WITH_TIMEOUT(probe->isEnabled(), kServiceWaitMs);
    QTest::qWait(100);
    QVERIFY(HasContent(ShootScreen(&dlg, HALVERN_ARTIFACTS_DIR, "cloud_device_list_nat")));
    QCOMPARE(dlg.findChild<QLabel*>("label_mess")->text(), QCoreApplication::translate("LoginCloudDevice", "NAT Type: Port restricted cone NAT"));
    SimControl::SetNatType(4);
}

// The message over the dialog, shot while it waits for the operator, then confirmed.
void ShootMessageOver(QWidget* dialog, const QString& name, const QString& text, bool* done)
{
    auto* poll = new QTimer(dialog);
    // A check that fails in here returns from the lambda alone. done then stays false, and the
    // caller fails on it. The flag is written through a pointer, so it must outlive the wait.
    QObject::connect(poll, &QTimer::timeout, [poll, dialog, name, text, done] {
        MyMessagBox* box = MyMessagBox::GetInstance();
        if (!box->isVisible())
            return;
        // Stopped before the exposure wait below, which handles events: a running timer would
        // enter this handler again from inside it.
        poll->stop();
        poll->deleteLater();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QCOMPARE(box->findChild<QLabel*>("Poplabel")->text(), text);
        QVERIFY(HasContent(ShootScreen(dialog, HALVERN_ARTIFACTS_DIR, name, box->frameGeometry())));
        box->findChild<QPushButton*>("btnOk")->click();
        *done = true;
    });
    poll->start(10);
}

void TstLoginCloudScreens::lockedAndForcedRelogin()
{
    TestSite site;
    QVERIFY(site.IsValid());
    site.Logout();
    SimControl::SetPasswordCheckCacheForTest(true);
    // The fifth wrong password locks the account, so the right one typed below must still be
    // answered with the lock message.
    for (int i = 0; i < 5; ++i)
        site.Login("manager1", "wrong");
    // With no answer queued the box really opens and waits for a click, which the poll in
    // ShootMessageOver() relies on.
    MyMessagBox::ClearTestAnswers();
    LoginDlg* login = LoginDlg::GetInstance();
    login->findChild<QLineEdit*>("lineEdit_UserName")->setText("manager1");
    login->findChild<QLineEdit*>("lineEdit_Pwd")->setText(kDemoPassword);
    login->show();
    QVERIFY(QTest::qWaitForWindowExposed(login));
    const QString locked = QCoreApplication::translate("TxtErrCode", "User has been locked.");
    bool shot = false;
    // Armed before the click, so the poll is already running when the box holds up the code that
    // opened it.
    ShootMessageOver(login, "login_user_locked", locked, &shot);
    login->findChild<QPushButton*>("btnLogin")->click();
    QTRY_VERIFY_WITH_TIMEOUT(shot, kServiceWaitMs);

    QCOMPARE(site.Login(), 0);
    const QString forced
        = QCoreApplication::translate("LoginDlg", "User information changed. Please log in again.");
    shot = false;
    ShootMessageOver(login, "login_forced_relogin", forced, &shot);
    login->ShowLoginDlg(LoginDlg::ModeRelogin, 1);
    // No wait is needed here: the call above returns after the message has been confirmed, and the
    // poll has set the flag by then.
    QVERIFY(shot);
    // Hidden in the start-up mode, so hiding it neither restores nor quits.
    login->InitDialog(LoginDlg::ModeStartup);
    login->hide();
}

HALVERN_TEST_MAIN(TstLoginCloudScreens)
#include "tst_login_cloud_screens.moc"
} // namespace tst_login_cloud_screens
