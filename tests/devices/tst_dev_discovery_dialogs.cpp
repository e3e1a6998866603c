// The discovery dialogs: the credential prompt, the network-address dialog's checks in
// order, and the discovery configuration's checks, loading, mirroring and saving.
#include <QRadioButton>
#include <QtTest>

#include "dev_add_encode_info.h"
#include "dev_fixture.h"
#include "dev_modify_ip_address_dlg.h"
#include "dev_search_config.h"
#include "ip_address.h"
#include "notices.h"
#include "test_main.h"

namespace tst_dev_discovery_dialogs {

using namespace DevFixture;

namespace {

// Works the discovery dialogs through their named widgets, then checks the dialog result, the
// notices raised and the settings stored. Every test and data row gets its own site and notice
// recorder from init, and cleanup removes them again. The configuration tests write a settings
// group first, open the dialog in a mode, press a button and read the stored keys back. Mode 0
// works on "DevSearch" and mode 1 on "DevDcSearch". Raw file bytes, empty if the file can't be
// opened, show whether a cancelled dialog wrote anything.
QByteArray FileBytes()
{
    QFile f(DataConfigIni::Path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives null if the dialog has no such child, and callers use the result unchecked, so the name
// must match the dialog's object name exactly.
IpAddress* Ip(QWidget* dlg, const char* name)
{
    return dlg->findChild<IpAddress*>(QLatin1String(name));
}

// Fills all four keys of one group. Call it before the dialog is created, so that the values are
// there when it loads.
void WriteGroup(const QString& group, bool autoOn, bool section, const QString& start, const QString& end)
{
    DataConfigIni::Write(group, {{"EnableAuto", autoOn}, {"EnableSection", section}, {"StartAddress", start},
                                    {"EndAddress", end}});
}

} // namespace

class TstDevDiscoveryDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void credentialPrompt();
    void addressChecks_data();
    void addressChecks();
    void configRangeChecks_data();
    void configRangeChecks();
    void configAutoSavesAsShown();
    void configLoading();
    void configMirrorsParts();
    void configModeOneAndCancel();

private:
    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
};

// Qt Test runs this before each test function and again before each data row, so nothing in m_site
// or m_notices carries over.
void TstDevDiscoveryDialogs::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    m_notices = new Notices;
}

void TstDevDiscoveryDialogs::cleanup()
{
    // Reverse order of creation: the recorder goes while the site still exists.
    delete m_notices;
    delete m_site;
}

void TstDevDiscoveryDialogs::credentialPrompt()
{
    Dev_AddEncodeInfo dlg(nullptr);
    QCOMPARE(dlg.windowTitle(), QString("Device Info"));
    dlg.show();
    // The user name is left empty on purpose: OK must raise one notice and keep the dialog open,
    // so the same dialog can be corrected and accepted below.
    Type(&dlg, "oPasswordEdit", "pw");
    Button(&dlg, "OK")->click();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"The username cannot be empty."});
    QCOMPARE(m_notices->types, QList<int>{1});
    QVERIFY(dlg.isVisible());
    Type(&dlg, "oUserEdit", "admin");
    // Clears the password again to show that only the user name is required.
    Type(&dlg, "oPasswordEdit", "");
    Button(&dlg, "OK")->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.GetUserName(), QString("admin"));
    QCOMPARE(dlg.GetPassword(), QString());
}

void TstDevDiscoveryDialogs::addressChecks_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("notice");

    // Every field is wrong here, yet only the IP notice is expected, which pins the IP check as
    // the first one. The "mask" row does the same for the mask, ahead of gateway and user name.
    QTest::newRow("ip first") << "127.0.0.1" << "255.0.255.0" << "0.0.0.0" << "" << "Please enter a valid host IP.";
    QTest::newRow("ip last 255") << "10.0.0.255" << "255.0.0.0" << "10.0.0.1" << "a" << "Please enter a valid host IP.";
    QTest::newRow("ip 224") << "224.0.0.1" << "255.0.0.0" << "10.0.0.1" << "a" << "Please enter a valid host IP.";
    QTest::newRow("mask") << "10.0.0.1" << "255.0.255.0" << "0.0.0.0" << "" << "Please enter a valid subnet mask address.";
    QTest::newRow("proposed gateway") << "10.0.0.1" << "255.0.0.0" << "0.0.0.0" << "a"
                                      << "The default gateway should be a valid host IP.";
    // Also fixes the upper limits: 223 passes as a first part while 224 fails above, and a mask of
    // all ones passes. The gateway lies outside the host's network and still raises no notice.
    QTest::newRow("user") << "223.255.255.254" << "255.255.255.255" << "10.0.0.1" << ""
                          << "The username cannot be empty.";
    QTest::newRow("empty mask") << "10.0.0.1" << "" << "10.0.0.254" << "a"
                                << "Please enter a valid subnet mask address.";
    QTest::newRow("accepted") << "10.0.0.1" << "255.255.255.0" << "10.0.0.254" << "a" << "";
    // Zeros that were entered count as a mask, unlike the empty mask two rows up.
    QTest::newRow("all-zero mask typed") << "10.0.0.1" << "0.0.0.0" << "10.0.0.254" << "a" << "";
}

void TstDevDiscoveryDialogs::addressChecks()
{
    QFETCH(QString, ip);
    QFETCH(QString, mask);
    QFETCH(QString, gateway);
    QFETCH(QString, user);
    QFETCH(QString, notice);

    DevModifyIpAddressDlg dlg(nullptr);
    dlg.show();
    dlg.SetAddress(ip, mask, gateway);
    Type(&dlg, "UserNameEdit", user);
    // Empty in every row, including the accepted ones, so a password is never demanded.
    Type(&dlg, "passwordEdit", "");
    Button(&dlg, "OK")->click();
    // An empty notice column marks a row that must be accepted, with all values handed back
    // unchanged.
    if (notice.isEmpty()) {
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.GetIpAddress(), ip);
        QCOMPARE(dlg.GetSubnetMask(), mask);
        QCOMPARE(dlg.GetGateway(), gateway);
        QCOMPARE(dlg.GetUserName(), user);
        return;
    }
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{notice});
    // This dialog's notices have type 0, while the credential and configuration dialogs use type
    // 1.
    QCOMPARE(m_notices->types, QList<int>{0});
    QVERIFY(dlg.isVisible());
}

void TstDevDiscoveryDialogs::configRangeChecks_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("notice");

    // Equal ends are accepted despite the wording of the notice in the next row; only a start
    // above the end, such as 30 against 20, is refused.
    QTest::newRow("equal") << "192.168.1.20" << "192.168.1.20" << "";
    QTest::newRow("end below start") << "192.168.1.30" << "192.168.1.20" << "Start IP should be less than end IP.";
    QTest::newRow("first part 0") << "0.168.1.1" << "0.168.1.9" << "Invalid IP.";
    // Splits into "192", "168", "1" and an empty fourth part, which must not stop the save.
    QTest::newRow("empty fourth part") << "192.168.1." << "192.168.1.9" << "";
}

void TstDevDiscoveryDialogs::configRangeChecks()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, notice);

    DevSearchConfig dlg(nullptr);
    dlg.SetMode(0);
    dlg.show();
    dlg.findChild<QRadioButton*>("EnableSection")->click();
    QVERIFY(Ip(&dlg, "oStartAddress")->isEnabled());
    // Each editor copies its first three parts to the other, so every row keeps both ends in one
    // segment; otherwise filling the start would change the end set here.
    Ip(&dlg, "oEndAddress")->SetText(end);
    const QStringList parts = start.split('.');
    // Written part by part so that an empty part reaches the editor as such; value(i) also gives
    // an empty string if a part is absent.
    for (int i = 0; i < 4; ++i)
        Ip(&dlg, "oStartAddress")->SetPartText(parts.value(i), i);
    Button(&dlg, "OK")->click();
    if (notice.isEmpty()) {
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(Stored("DevSearch", "EnableSection"), QString("true"));
        QCOMPARE(Stored("DevSearch", "EnableAuto"), QString("false"));
        QCOMPARE(Stored("DevSearch", "EndAddress"), end);
        // Splitting "192.168.1." would yield an empty element, so this proves that the stored
        // start has four filled parts.
        QVERIFY(!Stored("DevSearch", "StartAddress").split('.').contains(QString()));
        return;
    }
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{notice});
    QCOMPARE(m_notices->types, QList<int>{1});
    // A refused range must save nothing. The check needs a site that starts without a settings
    // file.
    QVERIFY(!QFile::exists(DataConfigIni::Path()));
}

void TstDevDiscoveryDialogs::configAutoSavesAsShown()
{
    DevSearchConfig dlg(nullptr);
    dlg.SetMode(0);
    dlg.show();
    dlg.findChild<QRadioButton*>("EnableAuto")->click();
    QVERIFY(!Ip(&dlg, "oStartAddress")->isEnabled());
    Button(&dlg, "OK")->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(Stored("DevSearch", "EnableAuto"), QString("true"));
    QCOMPARE(Stored("DevSearch", "EnableSection"), QString("false"));
    QCOMPARE(Stored("DevSearch", "StartAddress"), QString("0.0.0.0"));
    QCOMPARE(Stored("DevSearch", "EndAddress"), QString("0.0.0.0"));
}

void TstDevDiscoveryDialogs::configLoading()
{
    // Both flags true: "IP Segment" is applied last and wins.
    WriteGroup("DevSearch", true, true, "10.1.1.5", "10.1.1.9");
    {
        DevSearchConfig dlg(nullptr);
        dlg.SetMode(0);
        QVERIFY(dlg.findChild<QRadioButton*>("EnableSection")->isChecked());
        QVERIFY(!dlg.findChild<QRadioButton*>("EnableAuto")->isChecked());
        QVERIFY(Ip(&dlg, "oStartAddress")->isEnabled());
    }
    // Mode 1 with both flags false keeps the choice loaded from "DevSearch".
    WriteGroup("DevSearch", true, false, "10.1.1.5", "10.1.1.9");
    WriteGroup("DevDcSearch", false, false, "10.2.2.1", "10.2.2.8");
    {
        DevSearchConfig dlg(nullptr);
        dlg.SetMode(1);
        QVERIFY(dlg.findChild<QRadioButton*>("EnableAuto")->isChecked());
    }
    // Mode 0 with both false: no choice; OK checks the range and saves both false.
    WriteGroup("DevSearch", false, false, "10.1.1.5", "10.1.1.9");
    {
        DevSearchConfig dlg(nullptr);
        dlg.SetMode(0);
        dlg.show();
        QVERIFY(!dlg.findChild<QRadioButton*>("EnableAuto")->isChecked());
        QVERIFY(!dlg.findChild<QRadioButton*>("EnableSection")->isChecked());
        Button(&dlg, "OK")->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(Stored("DevSearch", "EnableAuto"), QString("false"));
        QCOMPARE(Stored("DevSearch", "EnableSection"), QString("false"));
    }
    // A hand-edited group in two segments: the start moves into the end's segment.
    WriteGroup("DevSearch", false, true, "10.1.1.5", "172.16.3.9");
    {
        DevSearchConfig dlg(nullptr);
        dlg.SetMode(0);
        // The end's 172.16.3 replaces the start's 10.1.1, while the start's own last part, 5, is
        // kept.
        QCOMPARE(Ip(&dlg, "oStartAddress")->GetText(), QString("172.16.3.5"));
        QCOMPARE(Ip(&dlg, "oEndAddress")->GetText(), QString("172.16.3.9"));
    }
    // Not a complete address: the editor stays empty.
    WriteGroup("DevSearch", false, true, "10.1.1", "junk");
    {
        DevSearchConfig dlg(nullptr);
        dlg.SetMode(0);
        // GetText gives zeros for an empty editor, so "junk" has left nothing behind.
        QCOMPARE(Ip(&dlg, "oEndAddress")->GetText(), QString("0.0.0.0"));
    }
}

void TstDevDiscoveryDialogs::configMirrorsParts()
{
    DevSearchConfig dlg(nullptr);
    dlg.SetMode(0);
    dlg.show();
    dlg.findChild<QRadioButton*>("EnableSection")->click();
    Ip(&dlg, "oStartAddress")->SetText("192.168.1.10");
    // Only the first three parts are mirrored; the end's fourth is still empty and reads as 0.
    QCOMPARE(Ip(&dlg, "oEndAddress")->GetText(), QString("192.168.1.0"));
    // Parts count from 0, so index 2 is the third one, and a single changed part is mirrored too.
    Ip(&dlg, "oStartAddress")->SetPartText("7", 2);
    QCOMPARE(Ip(&dlg, "oEndAddress")->GetText(), QString("192.168.7.0"));
    // A fourth part stays on its own side: the start keeps its 10.
    Ip(&dlg, "oEndAddress")->SetPartText("99", 3);
    QCOMPARE(Ip(&dlg, "oStartAddress")->GetText(), QString("192.168.7.10"));
}

void TstDevDiscoveryDialogs::configModeOneAndCancel()
{
    WriteGroup("DevSearch", true, false, "10.1.1.5", "10.1.1.9");
    WriteGroup("DevDcSearch", true, false, "10.2.2.1", "10.2.2.8");
    // Taken after both groups are written and before any dialog opens, as the reference for
    // Cancel.
    const QByteArray before = FileBytes();
    {
        DevSearchConfig dlg(nullptr);
        dlg.SetMode(1);
        dlg.show();
        // Changes both the choice and an address, so that Cancel has something to discard.
        dlg.findChild<QRadioButton*>("EnableSection")->click();
        Ip(&dlg, "oStartAddress")->SetText("10.9.9.1");
        Button(&dlg, "Cancel")->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }
    QCOMPARE(FileBytes(), before);
    {
        DevSearchConfig dlg(nullptr);
        dlg.SetMode(1);
        dlg.show();
        dlg.findChild<QRadioButton*>("EnableSection")->click();
        Button(&dlg, "OK")->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
    QCOMPARE(Stored("DevDcSearch", "EnableSection"), QString("true"));
    // Saving in mode 1 must leave the other group alone, so "DevSearch" still holds the values
    // written at the top.
    QCOMPARE(Stored("DevSearch", "EnableSection"), QString("false"));
    QCOMPARE(Stored("DevSearch", "StartAddress"), QString("10.1.1.5"));
}

HALVERN_TEST_MAIN(TstDevDiscoveryDialogs)
#include "tst_dev_discovery_dialogs.moc"
} // namespace tst_dev_discovery_dialogs
