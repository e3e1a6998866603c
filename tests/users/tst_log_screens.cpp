// The operation log page after an "admin" login and "Log Details", on a real X server
// with the shipped style sheet.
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
#include "table_view_ex.h"
#include "test_site.h"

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
    // The program's font, as its start-up chooses it.
    QApplication::setFont(AppStartup::ChooseFont(ShotLanguage()));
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

void TstLogScreens::page()
{
    LogForm page;
    page.resize(1280, 760);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.Model()->rowCount(), 20);
    Shoot(&page, "log_page",
        {QCoreApplication::translate("LogModel", "Log Time"), QCoreApplication::translate("LogModel", "Log Description"),
            QCoreApplication::translate("LogForm", "Query"), QCoreApplication::translate("LogForm", "Export"),
            page.Model()->index(0, 1).data().toString(), "/13"});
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

QTEST_MAIN(TstLogScreens)
#include "tst_log_screens.moc"
