// The cloud-device list with the shipped style sheet under Xvfb: its rows, and the
// network check while detecting and with its answer. The PNGs stay under artifacts/.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "login_cloud_device.h"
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
};

void TstLoginCloudScreens::initTestCase() { QVERIFY(ApplyShippedStyleSheet()); }

void TstLoginCloudScreens::deviceList()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(CServiceManager::GetInstance()->SessionLoginCloud(1, "demo@cloud", kDemoPassword), 0);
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
    QTRY_VERIFY_WITH_TIMEOUT(probe->isEnabled(), kServiceWaitMs);
    QTest::qWait(100);
    QVERIFY(HasContent(ShootScreen(&dlg, HALVERN_ARTIFACTS_DIR, "cloud_device_list_nat")));
    QCOMPARE(dlg.findChild<QLabel*>("label_mess")->text(), QCoreApplication::translate("LoginCloudDevice", "NAT Type: Port restricted cone NAT"));
    SimControl::SetNatType(4);
}

HALVERN_TEST_MAIN(TstLoginCloudScreens)
#include "tst_login_cloud_screens.moc"
} // namespace tst_login_cloud_screens
