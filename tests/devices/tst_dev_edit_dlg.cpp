// The edit-encoding-device dialog: its checks in order, the dynamic-DNS form, port
// clamping, batch mode and the credentials it remembers.
#include <QLabel>
#include <QtTest>

#include "dev_encode_manage_edit_dlg.h"
#include "dev_fixture.h"
#include "notices.h"
#include "test_main.h"

namespace tst_dev_edit_dlg {

using namespace DevFixture;

namespace {

// A bean whose values pass the checks OK makes, as the rows that end accepted show. A test that
// changes one field can therefore blame the outcome on that field. Address type 2 brings up the
// dynamic-DNS form, see dynamicDnsForm().
CDeviceBean Device(int addrType = 1)
{
    CDeviceBean dev;
    dev.lId = 3;
    dev.strName = "IPC-Gate";
    dev.strAddress = "192.168.1.21";
    dev.nPort = 8000;
    dev.strUser = "admin";
    dev.strPassword = "old";
    dev.nAddrType = addrType;
    return dev;
}

} // namespace

class TstDevEditDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void checksInOrder_data();
    void checksInOrder();
    void singleModeStoresUserAndPassword();
    void batchMode();
    void dynamicDnsForm();
    void portClampedWhenEditingEnds_data();
    void portClampedWhenEditingEnds();
    void longNameCut();
    void cancelStoresNothing();

private:
    // Both are made anew for each data row, so credentials that an accepted row stored are not
    // there for the next one; the check in checksInOrder() that no settings file exists relies on
    // this.
    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
};

void TstDevEditDlg::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    m_notices = new Notices;
}

void TstDevEditDlg::cleanup()
{
    // Reverse order of init(): the notices go while the site still exists.
    delete m_notices;
    delete m_site;
}

// In the type column -1 means that OK is accepted; 0 or 1 is the type of the one notice expected.
// The two address complaints come as 0, the other refusals as 1.
void TstDevEditDlg::checksInOrder_data()
{
    QTest::addColumn<bool>("batch");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("notice");

    // U+00E9 takes two bytes in UTF-8, so 63 of them make 126 bytes. That row passing while 64
    // plain letters are refused shows that the limit counts characters, not bytes.
    const QString n63(63, QChar(0x00E9));
    QTest::newRow("empty name") << false << "devNameEdit"
                                << "" << 1 << "The device name cannot be empty.";
    QTest::newRow("64 characters") << false << "devNameEdit" << QString(64, 'n') << 1 << "The device name too long.";
    QTest::newRow("63 two-byte characters pass") << false << "devNameEdit" << n63 << -1 << "";
    QTest::newRow("empty address") << false << "ipWidget"
                                   << "" << 0 << "The IP/domain cannot be empty.";
    // Four numeric parts with one out of range must not slip through as a domain name, although
    // the same field also takes domains.
    QTest::newRow("impossible address") << false << "ipWidget" << "999.1.1.1" << 0 << "Invalid IP.";
    QTest::newRow("address with a blank") << false << "ipWidget" << "cam 1.example.com" << 0 << "Invalid IP.";
    QTest::newRow("domain passes") << false << "ipWidget" << "nvr-a.example.com" << -1 << "";
    QTest::newRow("empty user") << false << "userNameEdit"
                                << "" << 1 << "Please enter the username.";
    QTest::newRow("empty port") << false << "portEdit"
                                << "" << 1 << "The port must be from 1 to 65535.";
    QTest::newRow("empty password passes") << false << "passWordEdit"
                                           << "" << -1 << "";
    // A batch edit has no name or port of its own, so leaving these empty must not stop OK; the
    // user name is still required.
    QTest::newRow("batch: empty name passes") << true << "devNameEdit"
                                              << "" << -1 << "";
    QTest::newRow("batch: empty user") << true << "userNameEdit"
                                       << "" << 1 << "Please enter the username.";
    QTest::newRow("batch: empty port passes") << true << "portEdit"
                                              << "" << -1 << "";
}

void TstDevEditDlg::checksInOrder()
{
    QFETCH(bool, batch);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(int, type);
    QFETCH(QString, notice);

    CDeviceBean dev = Device();
    DevEncodeManageEditDlg dlg(dev, nullptr, batch);
    dlg.show();
    Type(&dlg, field.toLatin1().constData(), value);
    // With two fields wrong, the single notice tells which check runs first. For "empty name" both
    // name and port are empty, and only the name may be complained about. Rows that expect
    // acceptance keep the valid port 8000, and the user rows do not pin their order against the
    // port.
    if (field != "userNameEdit" && field != "portEdit" && type >= 0)
        Type(&dlg, "portEdit", ""); // refused only after the field under test
    Button(&dlg, "OK")->click();
    if (type < 0) {
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        return;
    }
    m_notices->Settle(1);
    // The whole lists are compared, so a second notice for the emptied port would fail the row as
    // well.
    QCOMPARE(m_notices->texts, QStringList{notice});
    QCOMPARE(m_notices->types, QList<int>{type});
    // A refused OK leaves the dialog open for correction and must not have saved the credentials
    // already.
    QVERIFY(dlg.isVisible());
    QVERIFY(!QFile::exists(DataConfigIni::Path()));
}

void TstDevEditDlg::singleModeStoresUserAndPassword()
{
    // The batch pair lives in the same group under other keys. It is planted here so that the end
    // of the test can show the single edit left it alone.
    QVERIFY(DataConfigIni::Write("EncoderUserInfo", {{"BatchUser", "b"}, {"BatchPassword", "bp"}}));
    CDeviceBean dev = Device();
    DevEncodeManageEditDlg dlg(dev, nullptr, false);
    dlg.show();
    Type(&dlg, "devNameEdit", "Gate 2");
    Type(&dlg, "ipWidget", "gate.example");
    Type(&dlg, "portEdit", "");
    Type(&dlg, "portEdit", "81");
    Type(&dlg, "userNameEdit", "op");
    Type(&dlg, "passWordEdit", QString::fromUtf8("Pä55"));
    Button(&dlg, "OK")->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // Starts with the old values, so each comparison below fails if GetDeviceInfo() leaves its
    // field unwritten.
    CDeviceBean out = Device();
    dlg.GetDeviceInfo(out);
    QCOMPARE(out.strName, std::string("Gate 2"));
    QCOMPARE(out.strAddress, std::string("gate.example"));
    QCOMPARE(out.nPort, 81);
    QCOMPARE(out.strUser, std::string("op"));
    // The letter outside ASCII checks the conversion both ways: typed as a QString, it must come
    // out as the same UTF-8 bytes, and again after the round trip through the settings file.
    QCOMPARE(out.strPassword, std::string("Pä55"));
    QCOMPARE(Stored("EncoderUserInfo", "User"), QString("op"));
    QCOMPARE(DataConfigIni::ReadPassword("EncoderUserInfo", "Password"), QString::fromUtf8("Pä55"));
    QCOMPARE(Stored("EncoderUserInfo", "BatchUser"), QString("b"));
    QCOMPARE(Stored("EncoderUserInfo", "BatchPassword"), QString("bp"));
    QVERIFY(OwnerOnly());
}

void TstDevEditDlg::batchMode()
{
    // The single-edit pair and the decoder group are the neighbours that a batch save could
    // overwrite by mistake; both are compared at the end.
    QVERIFY(DataConfigIni::Write("EncoderUserInfo", {{"User", "u"}, {"Password", "p"}}));
    QVERIFY(DataConfigIni::Write("DecoderUserInfo", {{"User", "d"}}));
    CDeviceBean dev;
    DevEncodeManageEditDlg dlg(dev, nullptr, true);
    dlg.show();
    // isHidden() reads the widget's own hidden state, so it tells a field hidden on purpose from
    // one that is merely not on screen.
    QVERIFY(dlg.findChild<QLineEdit*>("devNameEdit")->isHidden());
    QVERIFY(dlg.findChild<QLineEdit*>("ipWidget")->isHidden());
    QVERIFY(dlg.findChild<QLineEdit*>("portEdit")->isHidden());
    Type(&dlg, "userNameEdit", "batch");
    Type(&dlg, "passWordEdit", "");
    Button(&dlg, "OK")->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // GetDeviceInfo() in batch mode fills in only user and password. Name, address and port keep
    // what the caller put there, which lets one dialog serve several devices.
    CDeviceBean out = Device();
    dlg.GetDeviceInfo(out);
    QCOMPARE(out.strName, std::string("IPC-Gate"));
    QCOMPARE(out.strAddress, std::string("192.168.1.21"));
    QCOMPARE(out.nPort, 8000);
    QCOMPARE(out.strUser, std::string("batch"));
    QCOMPARE(out.strPassword, std::string());
    QCOMPARE(Stored("EncoderUserInfo", "BatchUser"), QString("batch"));
    // Even an empty password is stored as some non-empty text, and ReadPassword() turns that back
    // into an empty string. Comparing the raw entry with the typed password would therefore fail.
    QVERIFY(!Stored("EncoderUserInfo", "BatchPassword").isEmpty());
    QCOMPARE(DataConfigIni::ReadPassword("EncoderUserInfo", "BatchPassword"), QString());
    QCOMPARE(Stored("EncoderUserInfo", "User"), QString("u"));
    QCOMPARE(Stored("EncoderUserInfo", "Password"), QString("p"));
    QCOMPARE(Stored("DecoderUserInfo", "User"), QString("d"));
}

void TstDevEditDlg::dynamicDnsForm()
{
    CDeviceBean dev = Device(2);
    DevEncodeManageEditDlg dlg(dev, nullptr, false);
    dlg.show();
    QCOMPARE(dlg.findChild<QLabel*>("lblAddr")->text(), QString("Domain"));
    QVERIFY(dlg.findChild<QLabel*>("lblPort")->isHidden());
    QVERIFY(dlg.findChild<QLineEdit*>("portEdit")->isHidden());
    Button(&dlg, "OK")->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // Not taken from Device(), so the test itself does not plant the 8000 expected below: the
    // hidden port field still hands back the port the dialog was opened with.
    CDeviceBean out;
    dlg.GetDeviceInfo(out);
    QCOMPARE(out.nPort, 8000);
    CDeviceBean ip = Device(1);
    DevEncodeManageEditDlg other(ip, nullptr, false);
    QCOMPARE(other.findChild<QLabel*>("lblAddr")->text(), QString("IP/Domain"));
}

// Values outside 1 to 65535 go to the nearer end. An empty port is not clamped; OK refuses it in
// checksInOrder().
void TstDevEditDlg::portClampedWhenEditingEnds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    QTest::newRow("0") << "0"
                       << "1";
    QTest::newRow("above") << "99999"
                           << "65535";
    QTest::newRow("inside") << "554"
                            << "554";
}

void TstDevEditDlg::portClampedWhenEditingEnds()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);

    CDeviceBean dev = Device();
    DevEncodeManageEditDlg dlg(dev, nullptr, false);
    dlg.show();
    auto* port = dlg.findChild<QLineEdit*>("portEdit");
    port->setFocus();
    port->clear();
    // Real key events are needed: Return makes QLineEdit end the editing, which setting the text
    // from code does not do.
    QTest::keyClicks(port, typed);
    QTest::keyClick(port, Qt::Key_Return);
    QCOMPARE(port->text(), kept);
}

void TstDevEditDlg::longNameCut()
{
    CDeviceBean dev = Device();
    dev.strName = std::string(70, 'x');
    DevEncodeManageEditDlg dlg(dev, nullptr, false);
    // The dialog is never shown here, so the cut from 70 to 64 characters must happen while the
    // constructor fills the field.
    QCOMPARE(dlg.findChild<QLineEdit*>("devNameEdit")->text(), QString(64, 'x'));
}

void TstDevEditDlg::cancelStoresNothing()
{
    CDeviceBean dev = Device();
    DevEncodeManageEditDlg dlg(dev, nullptr, false);
    dlg.show();
    Type(&dlg, "userNameEdit", "other");
    Button(&dlg, "Cancel")->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    // The file does not exist when a test starts, so its absence shows that neither the typing nor
    // Cancel wrote the changed user name.
    QVERIFY(!QFile::exists(DataConfigIni::Path()));
    CDeviceBean out = Device();
    QCOMPARE(out.strUser, std::string("admin"));
}

HALVERN_TEST_MAIN(TstDevEditDlg)
#include "tst_dev_edit_dlg.moc"
} // namespace tst_dev_edit_dlg
