// The operation log page after an "admin" login and "Log Details", on a real X server
// with the shipped style sheet.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTextEdit>
#include <QtTest>

#include "app_startup.h"
#include "log_detail_info_dlg.h"
#include "log_form.h"
#include "log_model.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "svc_common_util.h"
#include "table_view_ex.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_log_screens {

class TstLogScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void page();
    void details();

private:
    TestSite* m_site = nullptr;
};

namespace {

void Shoot(QWidget* w, const char* name, const QStringList& texts)
{
    QVERIFY(WaitPainted(w));
    const QImage shot = ShootScreen(w, QStringLiteral(HALVERN_SCREENSHOT_DIR), QLatin1String(name));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, w, texts), QString());
    QCOMPARE(FirstBlankButton(w), QString());
}

} // namespace

void TstLogScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstLogScreens::cleanupTestCase()
{
    SimControl::FlushEvents(kServiceWaitMs);
    delete m_site;
}

// What an operator did today is on the page's first rows: a refused login, a schedule
// saved, an account added and deleted, a refused settings reset.
void TstLogScreens::page()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(m_site->Login("op-none", "Wrong#1"), int(SVC_ERR_AUTH_FAILED));
    QCOMPARE(m_site->Login(), 0);
    const CHN_ID channel = MakeChnId(1, 2);
    CLocalRecordPlanBean plan;
    QCOMPARE(svc->CameraGetLocalRecordPlan(channel, plan), 0);
    QCOMPARE(svc->CameraSetLocalRecordPlan(channel, plan), 0);
    CUserBean user;
    user.strName = "op-new";
    user.nLevel = 2;
    CCommonUtil::Encrypt("New#Pass1", user.strPassword);
    QCOMPARE(svc->UserAddElement(user), 0);
    std::list<long long> ids{user.lId};
    QCOMPARE(svc->UserDelElements(ids), 0);
    QCOMPARE(m_site->Login("op-live", kDemoPassword), 0);
    QVERIFY(svc->ResetSysConfig(SYS_CFG_EMAIL) != 0);
    QCOMPARE(m_site->Login(), 0);

    LogForm page;
    page.resize(1280, 760);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.Model()->rowCount(), 20);
    Shoot(&page, "log_page",
        {QCoreApplication::translate("LogModel", "Log Time"), QCoreApplication::translate("LogModel", "Log Description"),
            QCoreApplication::translate("LogForm", "Query"), QCoreApplication::translate("LogForm", "Export"),
            page.Model()->index(0, 1).data().toString(), "/13"});
    // Newest first: admin's login, op-live's refused reset, op-live's login, the user
    // deleted and added, the schedule, admin's login, op-none's refused login.
    const auto text = [&page](int row) { return page.Model()->index(row, 2).data().toString(); };
    QCOMPARE(page.Model()->index(1, 1).data().toString(), QStringLiteral("op-live"));
    QVERIFY2(text(1).contains(QStringLiteral("(5070)")), qPrintable(text(1)));
    QVERIFY2(text(3).contains(QStringLiteral("op-new")), qPrintable(text(3)));
    QVERIFY2(text(5).contains(QStringLiteral("NVR-A-CH02")), qPrintable(text(5)));
    QCOMPARE(page.Model()->index(7, 1).data().toString(), QStringLiteral("op-none"));

    // Each filter list, open, shows every entry whole; so does the box with its longest.
    for (const char* name : {"cbxOper", "cbxSubject", "cbxResult"}) {
        auto* combo = page.findChild<QComboBox*>(QLatin1String(name));
        combo->setEnabled(true);
        for (int i = 0; i < combo->count(); ++i) {
            combo->setCurrentIndex(i);
            QCOMPARE(CutTexts(combo).join(QLatin1Char('\n')), QString());
        }
        combo->showPopup();
        QTRY_VERIFY(combo->view()->isVisible());
        QCOMPARE(CutTexts(&page).join(QLatin1Char('\n')), QString());
        combo->hidePopup();
        QTRY_VERIFY(!combo->view()->isVisible());
    }
}

void TstLogScreens::details()
{
    LogForm page;
    LogDetailInfoDlg dlg;
    dlg.SetInfo(page.Model()->index(0, 0).data().toString(), page.Model()->index(0, 1).data().toString(),
        page.Model()->index(0, 2).data().toString());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(dlg.size(), QSize(412, 300));
    Shoot(&dlg, "log_details",
        {QCoreApplication::translate("LogDetailInfoDlg", "Log Details"),
            QCoreApplication::translate("LogDetailInfoDlg", "Description"), page.Model()->index(0, 1).data().toString()});
}

HALVERN_TEST_MAIN(TstLogScreens)
#include "tst_log_screens.moc"
} // namespace tst_log_screens
