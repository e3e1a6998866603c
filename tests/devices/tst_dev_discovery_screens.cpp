// The discovery panel with results and its three dialogs on a real X server with the
// shipped style sheet, kept as PNGs for people to look at.
#include <QDir>
#include <QRadioButton>
#include <QThreadPool>
#include <QtTest>

#include "dev_add_encode_info.h"
#include "dev_fixture.h"
#include "dev_modify_ip_address_dlg.h"
#include "dev_search_config.h"
#include "dev_search_form.h"
#include "ip_address.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "table_view_ex.h"
#include "test_main.h"

namespace tst_dev_discovery_screens {

using namespace DevFixture;

namespace {

// A shot of w once painted; it shows texts and no blank button.
void Shoot(QWidget* w, const char* name, const QStringList& texts)
{
    // The caller need not show the widget first. A check that fails below ends only this helper,
    // not the test that called it.
    w->show();
    QVERIFY(WaitPainted(w));
    const QImage shot = ShootScreen(w, QStringLiteral(HALVERN_SCREENSHOT_DIR), QLatin1String(name));
    QVERIFY(HasContent(shot));
    // The helper returns the text it could not find, so an empty string means success and a
    // failure names the culprit.
    QCOMPARE(MissingText(shot, w, texts), QString());
    QCOMPARE(FirstBlankButton(w), QString());
}

} // namespace

class TstDevDiscoveryScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void panel();
    void dialogs();

private:
    // One logged-in site serves both tests; it is owned by this class and deleted last in
    // cleanupTestCase.
    TestSite* m_site = nullptr;
};

void TstDevDiscoveryScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstDevDiscoveryScreens::cleanupTestCase()
{
    // Background work has to finish before its leftover events are flushed, and both must be done
    // before the site is deleted.
    QThreadPool::globalInstance()->waitForDone(kServiceWaitMs);
    SimControl::FlushEvents(kServiceWaitMs);
    delete m_site;
}

void TstDevDiscoveryScreens::panel()
{
    DevSearchForm panel(nullptr);
    panel.SetMode(0);
    panel.SetCycleInterval(3600000);
    panel.InitPermission();
    panel.resize(1000, 360);
    panel.show();
    // Search work runs on pool threads, so they are waited for first and their events delivered
    // afterwards; counting rows earlier could find the table still unfilled.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(kServiceWaitMs));
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // Queued signal calls travel as MetaCall events. A null receiver delivers those waiting for
    // every object of this thread, without a running event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QAbstractItemModel* model = panel.findChild<TableViewEx*>("oOnlineEnctableView")->model();
    // An exact count: the test sets no discovery network of its own, so a change to the simulated
    // devices it starts with must be matched here.
    QCOMPARE(model->rowCount(), 8);
    model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    // With an empty list no text is required, but the shot must still have content and no blank
    // button.
    Shoot(&panel, "dev_discovery_panel", {});
}

void TstDevDiscoveryScreens::dialogs()
{
    {
        Dev_AddEncodeInfo dlg(nullptr);
        // Fields are filled while the dialog is hidden; Shoot shows it afterwards, so the first
        // painting already has the values.
        Type(&dlg, "oUserEdit", "admin");
        Type(&dlg, "oPasswordEdit", "secret");
        Shoot(&dlg, "dev_discovery_credentials", {"admin", "OK"});
    }
    {
        DevModifyIpAddressDlg dlg(nullptr);
        dlg.SetAddress("192.168.0.10", "255.255.255.0", "192.168.0.1");
        Type(&dlg, "UserNameEdit", "admin");
        Type(&dlg, "passwordEdit", "secret");
        Shoot(&dlg, "dev_discovery_network_address", {"Subnet Mask", "admin", "OK"});
    }
    {
        // Stored before the dialog is built, so that it opens with the segment choice and both
        // addresses loaded. They share 192.168.0, so mirroring between the editors changes
        // neither.
        DataConfigIni::Write("DevSearch", {{"EnableAuto", false}, {"EnableSection", true},
                                              {"StartAddress", "192.168.0.1"}, {"EndAddress", "192.168.0.254"}});
        DevSearchConfig dlg(nullptr);
        // Mode 0 is the one that reads the "DevSearch" group written above.
        dlg.SetMode(0);
        Shoot(&dlg, "dev_discovery_config", {"OK"});
    }
}

HALVERN_TEST_MAIN(TstDevDiscoveryScreens)
#include "tst_dev_discovery_screens.moc"
} // namespace tst_dev_discovery_screens
