// Screenshots under a real X server with the shipped style sheet: the home page, and
// the alarm pop-up window on "Latest Alarm" (with alarms) and on "Message". The
// pictures are kept in the build tree's artifacts folder.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTableView>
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

    // Notices that reached the history while it was hidden, one with a file on its own line.
    QWidget main;
    PopInfo* notices = PopInfo::GetInstance();
    notices->SetMainFrame(&main, 1920);
    notices->ShowMsg(PopMsg(0, QStringLiteral("Failed to connect to server.")));
    notices->ShowMsg(PopMsg(1, QStringLiteral("Operation succeeded.")));
    notices->ShowMsg(SavedFileNotice(QStringLiteral("Logs exported successfully."), QStringLiteral("/tmp/Log File.csv")));
    notices->ShowMsg(PopMsg(1, QStringLiteral("Central recording stopped.")));
    notices->on_btnClose_clicked();
    pop.ShowPage(1);
    QVERIFY(HasContent(ShootScreen(&pop, HALVERN_ARTIFACTS_DIR, "alarm_popup_message")));
    // Each row as high as its lines: three notices in view, not one.
    auto* view = pop.findChild<QTableView*>(QStringLiteral("tableView"));
    QCOMPARE(view->model()->rowCount(), 4);
    const int line = view->fontMetrics().lineSpacing();
    for (int row = 0; row < 4; ++row) {
        const int lines = view->model()->index(row, 2).data().toString().count(QLatin1Char('\n')) + 1;
        QVERIFY2(view->rowHeight(row) >= lines * line && view->rowHeight(row) < (lines + 1) * line + 12,
            qPrintable(QString("row %1: %2 px for %3 line(s)").arg(row).arg(view->rowHeight(row)).arg(lines)));
    }
    QVERIFY(view->rowViewportPosition(2) + view->rowHeight(2) <= view->viewport()->height());
}

HALVERN_TEST_MAIN(TstAlarmPopScreens)
#include "tst_alarm_pop_screens.moc"
} // namespace tst_alarm_pop_screens
