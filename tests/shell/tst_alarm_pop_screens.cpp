// Screenshots under a real X server with the shipped style sheet: the home page, and
// the alarm pop-up window on "Latest Alarm" (with alarms) and on "Message". The
// pictures are kept in the build tree's artifacts folder.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QtTest>

#include "custom_form.h"
#include "frame_pop.h"
#include "pop_alarm_list.h"
#include "pop_info.h"
#include "screen_shot.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_alarm_pop_screens {

class TstAlarmPopScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void homePage();
    void alarmPopUp();

private:
    TestSite* m_site = nullptr;
};

void TstAlarmPopScreens::initTestCase()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    QVERIFY(ApplyShippedStyleSheet());
}

void TstAlarmPopScreens::cleanupTestCase()
{
    PopInfo::ReleaseInstance();
    delete m_site;
}

void TstAlarmPopScreens::homePage()
{
    CustomForm form(nullptr);
    form.setWindowFlags(Qt::FramelessWindowHint);
    form.LoadBtnConfig();
    form.InitPage();
    form.setGeometry(20, 20, 1300, 760);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(HasContent(ShootScreen(&form, HALVERN_ARTIFACTS_DIR, "home_page")));
}

void TstAlarmPopScreens::alarmPopUp()
{
    FramePop pop(nullptr);
    const char* names[] = {"IPC-Gate", "IPC-Yard", "NVR-A"};
    for (int i = 0; i < 4; ++i) {
        CAlarmBean a;
        a.lAlarmId = i + 1;
        a.nLevel = i;
        a.nType = ALARM_TYPE_MOTION_START;
        a.strSrcName = names[i % 3];
        a.strTime = QDateTime::currentDateTime().addSecs(-60 * (4 - i)).toString("yyyy-MM-dd hh:mm:ss").toStdString();
        pop.AlarmList()->OnAlarmReport(new CAlarmBean(a));
    }
    pop.move(20, 600);
    pop.ShowPage(0);
    QVERIFY(QTest::qWaitForWindowExposed(&pop));
    QVERIFY(HasContent(ShootScreen(&pop, HALVERN_ARTIFACTS_DIR, "alarm_popup_latest")));

    QWidget main;
    PopInfo::GetInstance()->SetMainFrame(&main, 1920);
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, QStringLiteral("Failed to connect to server.")));
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, QStringLiteral("Operation succeeded.")));
    PopInfo::GetInstance()->hide();
    pop.ShowPage(1);
    QVERIFY(HasContent(ShootScreen(&pop, HALVERN_ARTIFACTS_DIR, "alarm_popup_message")));
}

HALVERN_TEST_MAIN(TstAlarmPopScreens)
#include "tst_alarm_pop_screens.moc"
} // namespace tst_alarm_pop_screens
