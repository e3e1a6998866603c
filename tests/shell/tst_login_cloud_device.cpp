// The cloud-device list on the demo cloud account: rows, choosing, OK, closing, the
// start-up settings a device login writes, and the network check.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "cloud_dev_list_item.h"
#include "dialog_title.h"
#include "login_cloud_device.h"
#include "login_dlg.h"
#include "message_box_text.h"
#include "my_messag_box.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_login_cloud_device {

namespace {

// The icon is drawn at one fixed size and in its normal mode, so pictures from a row, a button and
// a resource file compare pixel by pixel, even when the button is disabled.
QImage IconImage(const QIcon& icon) { return icon.pixmap(30, 19).toImage(); }

QImage FileImage(const char* path) { return IconImage(QIcon(QString::fromLatin1(path))); }

// Reads the stored settings anew on each call, so a check sees what is stored at that moment and
// not an earlier copy.
CStartupParam Startup()
{
    CStartupParam startup;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_STARTUP, &startup);
    return startup;
}

// Drives one list dialog the way an operator would. The dialog has no parent and is destroyed with
// this object at the end of its scope, which closedWhileDetecting relies on. The child widgets are
// found by object name on each call.
struct List {
    LoginCloudDevice dlg{nullptr};
    QListWidget* list() { return dlg.findChild<QListWidget*>("cloudDevList"); }
    QPushButton* ok() { return dlg.findChild<QPushButton*>("btnOk"); }
    QPushButton* probe() { return dlg.findChild<QPushButton*>("delect"); }
    QLabel* mess() { return dlg.findChild<QLabel*>("label_mess"); }
    // The text must match in full; gives null when no row has it, and the first row when several
    // do.
    QListWidgetItem* row(const QString& text)
    {
        const auto found = list()->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    void click(const QString& text)
    {
        QListWidgetItem* item = row(text);
        QVERIFY2(item, qPrintable(text));
        // Item views take mouse input on their viewport, and visualItemRect() is in viewport
        // coordinates, so the event goes there and not to the list widget itself.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(item).center());
    }
    void doubleClick(const QString& text)
    {
        QListWidgetItem* item = row(text);
        QVERIFY2(item, qPrintable(text));
        // The point is taken once, before the first click, so both events land on the same spot
        // without using the item again.
        const QPoint at = list()->visualItemRect(item).center();
        // A double click as the window system delivers it: a click, then the double click.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, at);
    }
    // Opens the list as the login dialog does and shows it.
    void open(const QString& account = QStringLiteral("demo@cloud"))
    {
        // Account and area are set before the dialog shows. The tests count on each open()
        // querying the devices afresh: choiceSurvivesCancel finds fewer rows at its second
        // opening.
        dlg.SetCloudAccount(account);
        dlg.SetServiceArea(1);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    }
};

}  // namespace

// Qt Test runs init() and cleanup() around each test and each of its data rows, so a forced
// result, login or setting is made on a site built for that run alone.
class TstLoginCloudDevice : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rows();
    void queryFailure_data();
    void queryFailure();
    void onlyOnlineRowsAreChosen_data();
    void onlyOnlineRowsAreChosen();
    void doubleClickLogsInAtOnce();
    void failedLoginKeepsSettings_data();
    void failedLoginKeepsSettings();
    void closingGivesMinusOne_data();
    void closingGivesMinusOne();
    void choiceSurvivesCancel();
    void natTypeTexts_data();
    void natTypeTexts();
    void natButtonWhileDetecting();
    void closedWhileDetecting();
    void placement();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstLoginCloudDevice::init()
{
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
    // The device list belongs to a cloud session, so the account is logged in before a test opens
    // the list. Area 1 and the account are the ones open() passes to the dialog.
    QCOMPARE(CServiceManager::GetInstance()->SessionLoginCloud(1, "demo@cloud", kDemoPassword), 0);
    MyMessagBox::ClearTestAnswers();
    // Answers queued ahead let the message boxes of a test close without an operator. The queue is
    // emptied first so that none left from elsewhere are added to these four.
    for (int i = 0; i < 4; ++i)
        MyMessagBox::QueueTestAnswer(1);
    // Done last, so a text found by MessageText() comes from the test itself; the "no devices" row
    // of queryFailure expects it to be still empty.
    ClearMessage();
}

void TstLoginCloudDevice::cleanup()
{
    // A test seldom uses up the four queued answers, so the rest are dropped before the site goes.
    MyMessagBox::ClearTestAnswers();
    m_site.reset();
}

// The header row carries the account and no flags; online rows can be chosen, the
// offline one shows its icon and cannot.
void TstLoginCloudDevice::rows()
{
    List l;
    l.open();
    QCOMPARE(l.dlg.findChild<DialogTitle*>()->GetTitle(), QString("Select Device"));
    QCOMPARE(l.dlg.findChild<QLabel*>("label")->text(), QString("Please select one VMS device."));
    QCOMPARE(l.probe()->text(), QString("Network Detect"));
    QVERIFY(l.mess()->isHidden());
    QCOMPARE(l.list()->count(), 4);

    QListWidgetItem* header = l.list()->item(0);
    QCOMPARE(header->text(), QString("Cloud Account  demo@cloud"));
    QCOMPARE(header->flags(), Qt::ItemFlags(Qt::NoItemFlags));
    QCOMPARE(header->sizeHint(), QSize(100, 30));
    QVERIFY(!static_cast<CloudDevListItem*>(header)->IsSelectable());

    const QStringList names{"Demo Site", "Cloud-NVR", "Shop NVR"};
    for (int i = 0; i < names.size(); ++i) {
        // Row 0 is the header, so device i is in row i + 1: "Demo Site" and "Cloud-NVR" in rows 1
        // and 2 are online, "Shop NVR" in row 3 is not.
        auto* item = static_cast<CloudDevListItem*>(l.list()->item(i + 1));
        QCOMPARE(item->text(), names.at(i));
        const bool online = i < 2;
        QCOMPARE(item->IsSelectable(), online);
        // The whole flag set is compared, so a default flag of QListWidgetItem left on, such as
        // dragging, fails here too.
        QCOMPARE(item->flags(), online ? Qt::ItemFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled) : Qt::ItemFlags());
        QCOMPARE(IconImage(item->icon()),
                 FileImage(online ? ":/pic/tree_node/vms_online.png" : ":/pic/tree_node/vms_offline.png"));
        QCOMPARE(item->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
    }
    // Were both pictures equal, for instance both missing from the resources, the icon checks
    // above would pass without telling online from offline.
    QVERIFY(FileImage(":/pic/tree_node/vms_online.png") != FileImage(":/pic/tree_node/vms_offline.png"));
}

void TstLoginCloudDevice::queryFailure_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("timeout") << 5023 << "Request timed out.";
    QTest::newRow("no devices") << 0 << QString();
}

// A failing query shows its code's text; either way the header row stays, and OK finds
// nothing chosen.
void TstLoginCloudDevice::queryFailure()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    // Forced before open(), because the query runs while the list opens. A code of 0 makes the
    // query succeed with no devices, so no message is expected.
    SimControl::ForceResult("SessiongGetCloudDeviceInfo", code);
    List l;
    l.open();
    QCOMPARE(MessageText(), message);
    QCOMPARE(l.list()->count(), 1);
    QCOMPARE(l.list()->item(0)->text(), QString("Cloud Account  demo@cloud"));
    l.ok()->click();
    QCOMPARE(MessageText(), QString("Please select one device."));
    QVERIFY(l.dlg.isVisible());
}

void TstLoginCloudDevice::onlyOnlineRowsAreChosen_data()
{
    QTest::addColumn<QString>("row");
    QTest::newRow("header row") << "Cloud Account  demo@cloud";
    QTest::newRow("offline device") << "Shop NVR";
}

void TstLoginCloudDevice::onlyOnlineRowsAreChosen()
{
    QFETCH(QString, row);
    List l;
    l.open();
    l.click(row);
    l.ok()->click();
    QCOMPARE(MessageText(), QString("Please select one device."));
    QVERIFY(l.dlg.isVisible());
    QVERIFY(SimControl::CallsOf("SessionLoginCloudDev").empty());
    // OK with nothing chosen must leave the current session alone; an OK with a chosen device ends
    // it before the device login, as failedLoginKeepsSettings shows.
    QVERIFY(SimControl::CallsOf("SessionLogout").empty());
}

void TstLoginCloudDevice::doubleClickLogsInAtOnce()
{
    List l;
    l.open();
    l.doubleClick("Cloud-NVR");
    QVERIFY(!l.dlg.isVisible());
    // The result is the device login's code, so 0 means success here, although QDialog itself uses
    // 0 for a rejected dialog.
    QCOMPARE(l.dlg.result(), 0);
    const auto logins = SimControl::CallsOf("SessionLoginCloudDev");
    QCOMPARE(int(logins.size()), 1);
    QCOMPARE(logins[0].args, std::string("id=CLD-9"));
    QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 1);
    // A successful login stores the device's id and the user name "admin" in the start-up
    // settings; failedLoginKeepsSettings checks that a failed one stores neither.
    QCOMPARE(Startup().strLastCloudDevId, std::string("CLD-9"));
    QCOMPARE(Startup().strUserName, std::string("admin"));
    QVERIFY(!l.list()->currentItem());

    // Every OK needs a fresh click.
    l.open();
    l.ok()->click();
    QCOMPARE(MessageText(), QString("Please select one device."));
}

void TstLoginCloudDevice::failedLoginKeepsSettings_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("device unreachable") << 2005;
    QTest::newRow("refused") << 5092;
}

void TstLoginCloudDevice::failedLoginKeepsSettings()
{
    QFETCH(int, code);
    // Both values differ from the "admin" and "CLD-9" that a successful login to Cloud-NVR would
    // write, so any write by the failed login shows up in the comparison.
    CStartupParam before = Startup();
    before.strUserName = "op-live";
    before.strLastCloudDevId = "CLD-SITE-01";
    CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_STARTUP, &before);
    // Gives the dialog a session to end. Without it, the login status of 0 checked below would
    // prove nothing.
    QCOMPARE(m_site->Login(), 0);
    SimControl::ForceResult("SessionLoginCloudDev", code, 1);
    List l;
    l.open();
    l.click("Cloud-NVR");
    l.ok()->click();
    QVERIFY(!l.dlg.isVisible());
    // The list closes on a failure as well and hands the code on, for example 2005 for the
    // unreachable device.
    QCOMPARE(l.dlg.result(), code);
    // The previous login has been ended before the device login.
    QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 0);
    QCOMPARE(Startup(), before);

    // Opened again after the failure: OK without a fresh click chooses nothing.
    l.open();
    l.ok()->click();
    QCOMPARE(MessageText(), QString("Please select one device."));
    // Still the one call from the first OK: the second OK stopped at the message and tried no
    // login.
    QCOMPARE(int(SimControl::CallsOf("SessionLoginCloudDev").size()), 1);
}

void TstLoginCloudDevice::closingGivesMinusOne_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("close button") << "button";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("window close") << "close";
}

void TstLoginCloudDevice::closingGivesMinusOne()
{
    QFETCH(QString, how);
    List l;
    l.dlg.SetCloudAccount("demo@cloud");
    // Must be queued before exec(), which returns only once the dialog is closed; the timer fires
    // inside exec()'s own event loop.
    QTimer::singleShot(0, &l.dlg, [&] {
        if (how == "button")
            l.dlg.findChild<QPushButton*>("FrameClose")->click();
        else if (how == "escape")
            QTest::keyClick(&l.dlg, Qt::Key_Escape);
        else
            l.dlg.close();
    });
    // Each way of closing must give -1 and not QDialog's usual 0, which the caller would take for
    // a successful login.
    QCOMPARE(l.dlg.exec(), -1);
    QVERIFY(!l.dlg.isVisible());
    QVERIFY(SimControl::CallsOf("SessionLogout").empty());
}

// A device clicked in an opening closed without OK stays chosen, even when the next
// list no longer shows it.
void TstLoginCloudDevice::choiceSurvivesCancel()
{
    List l;
    l.open();
    l.click("Demo Site");
    l.dlg.findChild<QPushButton*>("FrameClose")->click();
    QCOMPARE(l.dlg.result(), -1);

    // The second opening gets no devices, so only the header row is left and the id logged in
    // below can only come from the click in the first opening.
    SimControl::ForceResult("SessiongGetCloudDeviceInfo", 0);
    l.open();
    QCOMPARE(l.list()->count(), 1);
    l.ok()->click();
    QCOMPARE(l.dlg.result(), 0);
    const auto logins = SimControl::CallsOf("SessionLoginCloudDev");
    QCOMPARE(int(logins.size()), 1);
    QCOMPARE(logins[0].args, std::string("id=CLD-SITE-01"));
}

void TstLoginCloudDevice::natTypeTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("forced");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << 0 << "NAT Type: Unidentified";
    QTest::newRow("1") << 1 << 0 << "Failed";
    QTest::newRow("2") << 2 << 0 << "NAT Type: No NAT, public IP, no firewall";
    QTest::newRow("3") << 3 << 0 << "NAT Type: UDP blocked";
    QTest::newRow("4") << 4 << 0 << "NAT Type: Full cone NAT";
    QTest::newRow("5") << 5 << 0 << "NAT Type: Restricted cone NAT";
    QTest::newRow("6") << 6 << 0 << "NAT Type: Port restricted cone NAT";
    QTest::newRow("7") << 7 << 0 << "NAT Type: Symmetric NAT";
    QTest::newRow("8") << 8 << 0 << "NAT Type: No NAT, public IP, symmetric UDP firewall";
    // Type 4 alone would read "Full cone NAT"; the failing call's code takes precedence over the
    // type.
    QTest::newRow("call failed") << 4 << 5023 << "Failed";
    // A type outside 0 to 8 has no text of its own, so the label keeps the waiting text set when
    // the detection began.
    QTest::newRow("no type (-1)") << -1 << 0 << "Detecting... Please wait.";
    QTest::newRow("above the table") << 9 << 0 << "Detecting... Please wait.";
}

void TstLoginCloudDevice::natTypeTexts()
{
    QFETCH(int, type);
    QFETCH(int, forced);
    QFETCH(QString, text);
    SimControl::SetNatType(type);
    if (forced)
        SimControl::ForceResult("GetNatType", forced);
    List l;
    l.open();
    // open() has set area 1; changing it afterwards and finding area=0 in the call shows that the
    // probe uses the area current at the click.
    l.dlg.SetServiceArea(0);
    l.probe()->click();
    // The button becomes usable again when the detection ends, so the result is read only after
    // that.
    QTRY_VERIFY_WITH_TIMEOUT(l.probe()->isEnabled(), kServiceWaitMs);
    QCOMPARE(l.mess()->text(), text);
    QVERIFY(l.mess()->isVisible());
    const auto calls = SimControl::CallsOf("GetNatType");
    QCOMPARE(int(calls.size()), 1);
    QCOMPARE(calls[0].args, std::string("area=0"));
    // The call must run off the GUI thread, or the window would freeze for as long as the
    // detection takes.
    QVERIFY(calls[0].thread != static_cast<void*>(QThread::currentThreadId()));
    // Puts back type 4, whose text "Full cone NAT" natButtonWhileDetecting and
    // closedWhileDetecting expect.
    SimControl::SetNatType(4);
}

// The button is disabled with its disabled picture while the thread runs, and usable
// with its own picture again afterwards; the result stays shown until the list closes.
void TstLoginCloudDevice::natButtonWhileDetecting()
{
    // Slows the call so that the thread is still running when the disabled button and the waiting
    // text are checked right after the click.
    SimControl::SetLatency("GetNatType", 400);
    List l;
    l.open();
    l.probe()->click();
    QVERIFY(!l.probe()->isEnabled());
    QCOMPARE(l.mess()->text(), QString("Detecting... Please wait."));
    QCOMPARE(IconImage(l.probe()->icon()), FileImage(":/pic/button/probe_disable.png"));
    QTRY_VERIFY_WITH_TIMEOUT(l.probe()->isEnabled(), kServiceWaitMs);
    QCOMPARE(IconImage(l.probe()->icon()), FileImage(":/pic/button/probe_enable.png"));
    QCOMPARE(l.mess()->text(), QString("NAT Type: Full cone NAT"));

    // A second detection shows that the button really works again, and that each click makes
    // exactly one call.
    l.probe()->click();
    QTRY_VERIFY_WITH_TIMEOUT(l.probe()->isEnabled(), kServiceWaitMs);
    QCOMPARE(int(SimControl::CallsOf("GetNatType").size()), 2);
    l.dlg.findChild<QPushButton*>("FrameClose")->click();
    QVERIFY(l.mess()->isHidden());
}

// The list closed or destroyed while the thread runs: the thread object goes only after
// its run returned (the sanitizer build catches a thread freed too early).
void TstLoginCloudDevice::closedWhileDetecting()
{
    SimControl::SetLatency("GetNatType", 300);
    {
        List l;
        l.open();
        l.probe()->click();
        l.dlg.findChild<QPushButton*>("FrameClose")->click();
        // The dialog is hidden but alive, so the end of the run still reaches it, enables the
        // button and sets the text.
        QTRY_VERIFY_WITH_TIMEOUT(l.probe()->isEnabled(), kServiceWaitMs);
        QCOMPARE(l.mess()->text(), QString("NAT Type: Full cone NAT"));
    }
    {
        List l;
        l.open();
        // The scope ends right after the click, so the dialog is destroyed with the detection just
        // started.
        l.probe()->click();
    }
    QCOMPARE(int(SimControl::CallsOf("GetNatType").size()), 2);
}

void TstLoginCloudDevice::placement()
{
    QCOMPARE(LoginCloudDevice::PlaceBesideLogin(QPoint(400, 200)), QPoint(500, 200));
    // The list goes 100 to the right of the login dialog at the same height, and a negative x is
    // not clamped first: -60 gives 40.
    QCOMPARE(LoginCloudDevice::PlaceBesideLogin(QPoint(-60, 0)), QPoint(40, 0));
    // The login dialog is moved before the list is built and shown, so the list must follow its
    // current position: 130 + 100 = 230.
    LoginDlg::GetInstance()->move(130, 90);
    List l;
    l.open();
    QCOMPARE(l.dlg.pos(), QPoint(230, 90));
}

HALVERN_TEST_MAIN(TstLoginCloudDevice)
#include "tst_login_cloud_device.moc"
} // namespace tst_login_cloud_device
