// The add-encoding-device dialog against the stand-in: remembered credentials, its
// checks in order, the three modes, keys, the limits and range adds, and groups.
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include "dev_encode_info.h"
#include "dev_fixture.h"
#include "dev_select_group_dlg.h"
#include "ip_address.h"
#include "notices.h"
#include "svc_settings.h"
#include "test_main.h"
#include "tree_model.h"
#include "tree_view_ex.h"
#include "txt_err_code.h"

namespace tst_dev_encode_info {

using namespace DevFixture;

namespace {

// Drives a real DevEncodeInfo dialog through its widgets and compares what comes out at three
// places: the recorded DevAddElement calls, the notices, and the settings file. init() gives every
// test its own site, login and notice catcher and then clears the recorded calls, so a call list
// holds what the test itself caused. Fill() brings the dialog to a state that passes its checks; a
// test then changes the input it is about and presses a button. Single adds are checked straight
// after the click, while range adds may finish later, so those tests wait for the dialog to hide.
const char* const kAddText = "Add";

// A shown dialog in a mode ("single", "segment", "ddns") with valid entries.
void Fill(DevEncodeInfo& dlg, const QString& mode)
{
    // Shown before anything else, because the tests read isVisible() to learn whether the dialog
    // closed, and a dialog that was never shown would look closed.
    dlg.show();
    // Any mode text other than "segment" and "ddns" selects the single mode, so a new caller has
    // to spell the mode exactly.
    QRadioButton* radio = dlg.findChild<QRadioButton*>(mode == "segment" ? "oMultiple"
            : mode == "ddns"                                             ? "oDdns"
                                                                         : "oSingle");
    // The mode is chosen before the fields are typed, so whatever the switch does to the fields is
    // overwritten below. The port is not typed here: the 80 in the expected calls of keys() and
    // rangeLimits() is what the dialog offers by itself.
    radio->click();
    Type(&dlg, "oDevNameEdit", "Cam");
    Type(&dlg, "oDevAddr", "10.3.0.9");
    // These ends make a range of two addresses in all modes. failedRangeIsReported() and
    // addToBigGroup() count on that two, so a wider range here changes their expected results.
    dlg.findChild<IpAddress*>("oIpStart")->SetText("10.3.1.1");
    dlg.findChild<IpAddress*>("oIpEnd")->SetText("10.3.1.2");
    Type(&dlg, "oUserEdit", "admin");
    Type(&dlg, "oPasswordEdit", "pw");
}

// Replaces both ends and leaves the mode, name, user and password from Fill() as they are.
void SetRange(DevEncodeInfo& dlg, const QString& start, const QString& end)
{
    dlg.findChild<IpAddress*>("oIpStart")->SetText(start);
    dlg.findChild<IpAddress*>("oIpEnd")->SetText(end);
}

// Notices are cut to their width: the shown text is a start of the full one.
bool ShowsUpTo(const QString& shown, int free)
{
    // The number goes in before the comparison, so a full notice with another count of free places
    // does not match.
    const QString full
        = QStringLiteral("Up to 64 devices are allowed and %1 more can be added. Please set the IP segment again.")
              .arg(free);
    // A cut notice must end with the ellipsis character. That one character is dropped and the
    // rest must be a prefix: "Up to 64 dev…" is compared as "Up to 64 dev". Text cut without an
    // ellipsis is a mismatch.
    return shown == full || (shown.endsWith(QChar(0x2026)) && full.startsWith(shown.chopped(1)));
}

} // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around every test and every
// data row. A slot ending in _data supplies the rows for the slot of the same name, so the two
// must be renamed together.
class TstDevEncodeInfo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void credentialsRemembered_data();
    void credentialsRemembered();
    void refusedAddStillSavesCredentials();
    void handEditedPasswordShowsEmpty();
    void checksInOrder_data();
    void checksInOrder();
    void ddnsModeLabelAndHiddenPort();
    void keys();
    void rangeLimits();
    void fullSystem();
    void failedRangeIsReported();
    void addToBigGroup();
    void cancelledGroupAddsNothing();

private:
    // Owned by the test object, but made and deleted around each test, so no stored file or device
    // carries over.
    TestSite* m_site = nullptr;
    // Collects the notices of one test in order; its lists grow until cleanup(), so later checks
    // in a test see the earlier notices too.
    Notices* m_notices = nullptr;
};

// The site has to exist before the login, and the calls are cleared last so that nothing from the
// login counts as a call of the test.
void TstDevEncodeInfo::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_notices = new Notices;
    SimControl::ClearCalls();
}

void TstDevEncodeInfo::cleanup()
{
    // Deleted in the reverse order of init(). The dialogs are locals of the tests and are already
    // gone by now.
    delete m_notices;
    delete m_site;
}

void TstDevEncodeInfo::credentialsRemembered_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");

    QTest::newRow("ascii") << "admin"
                           << "Cam#2026pass";
    // Decoded from UTF-8 explicitly, to show that characters outside ASCII survive being sealed,
    // stored and read back.
    QTest::newRow("non-ascii password") << "op.1" << QString::fromUtf8("密码Ü-ß");
    // An empty password is accepted, and what is stored for it must still be non-empty text.
    QTest::newRow("empty password") << "root"
                                    << "";
}

// One dialog saves the entries, the file is examined, and a second dialog must then show the same
// entries.
void TstDevEncodeInfo::credentialsRemembered()
{
    QFETCH(QString, user);
    QFETCH(QString, password);

    // No settings file exists at the start, so the encoder entries found later were written by
    // this add.
    QVERIFY(!QFile::exists(DataConfigIni::Path()));
    // Another section with the same key names. The dialog must not show these values, and saving
    // its own must not overwrite them; both are checked below.
    QVERIFY(DataConfigIni::Write("DecoderUserInfo", {{"User", "dec"}, {"Password", "kept"}}));
    {
        // The block destroys the first dialog before the file is read and the next dialog is
        // built, so the second one cannot take its values from the first.
        DevEncodeInfo dlg(nullptr);
        QCOMPARE(dlg.findChild<QLineEdit*>("oUserEdit")->text(), QString());
        QCOMPARE(dlg.findChild<QLineEdit*>("oPasswordEdit")->text(), QString());
        Fill(dlg, "single");
        Type(&dlg, "oUserEdit", user);
        Type(&dlg, "oPasswordEdit", password);
        Button(&dlg, kAddText)->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
    QCOMPARE(Stored("EncoderUserInfo", "User"), user);
    // The raw stored text must differ from the password, while ReadPassword() has to turn it back
    // into exactly what was typed.
    const QString sealed = Stored("EncoderUserInfo", "Password");
    QVERIFY(!sealed.isEmpty());
    QVERIFY(sealed != password);
    QCOMPARE(DataConfigIni::ReadPassword("EncoderUserInfo", "Password"), password);
    QCOMPARE(Stored("DecoderUserInfo", "User"), QString("dec"));
    QCOMPARE(Stored("DecoderUserInfo", "Password"), QString("kept"));
    QVERIFY(OwnerOnly());
    DevEncodeInfo next(nullptr);
    QCOMPARE(next.findChild<QLineEdit*>("oUserEdit")->text(), user);
    QCOMPARE(next.findChild<QLineEdit*>("oPasswordEdit")->text(), password);
    // An empty password is left out because every string contains the empty string, so the search
    // would fail on the first log line.
    if (!password.isEmpty())
        for (const QString& line : SimControl::LogLines())
            QVERIFY2(!line.contains(password), qPrintable(line));
}

void TstDevEncodeInfo::refusedAddStillSavesCredentials()
{
    // This second login replaces the one from init() with a user whose adds are refused with code
    // 2026.
    QCOMPARE(m_site->Login("op-none", kDemoPassword), 0);
    DevEncodeInfo dlg(nullptr);
    Fill(dlg, "single");
    Button(&dlg, kAddText)->click();
    m_notices->Settle(1);
    // Type 0 goes with an add that was tried and failed, here and in failedRangeIsReported(); the
    // refusals before an add give type 1.
    QCOMPARE(m_notices->types, QList<int>{0});
    QCOMPARE(m_notices->texts.first(), TxtErrCode::GetInstance()->GetErrorText(2026));
    // A refused add still closes the dialog as accepted and keeps the credentials, unlike a failed
    // input check, which leaves it open and writes nothing.
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(!dlg.isVisible());
    QCOMPARE(Stored("EncoderUserInfo", "User"), QString("admin"));
    QCOMPARE(DataConfigIni::ReadPassword("EncoderUserInfo", "Password"), QString("pw"));
}

void TstDevEncodeInfo::handEditedPasswordShowsEmpty()
{
    // The password is written as plain text, not in the sealed form. The user must still be shown,
    // and the unreadable password becomes an empty field.
    QVERIFY(DataConfigIni::Write("EncoderUserInfo", {{"User", "hand"}, {"Password", "plain-text"}}));
    DevEncodeInfo dlg(nullptr);
    QCOMPARE(dlg.findChild<QLineEdit*>("oUserEdit")->text(), QString("hand"));
    QCOMPARE(dlg.findChild<QLineEdit*>("oPasswordEdit")->text(), QString());
}

void TstDevEncodeInfo::checksInOrder_data()
{
    QTest::addColumn<QString>("mode");
    // Either the object name of a line edit, or "start" or "end" for the two address widgets,
    // which are filled by another call.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("notice");

    QTest::newRow("empty name") << "single"
                                << "oDevNameEdit"
                                << ""
                                << "The device name cannot be empty.";
    QTest::newRow("empty name, dynamic DNS") << "ddns"
                                             << "oDevNameEdit"
                                             << ""
                                             << "The device name cannot be empty.";
    QTest::newRow("empty address") << "single"
                                   << "oDevAddr"
                                   << ""
                                   << "The IP/domain cannot be empty.";
    QTest::newRow("empty domain") << "ddns"
                                  << "oDevAddr"
                                  << ""
                                  << "The IP/domain cannot be empty.";
    // Four numeric parts with one above 255 must not slip through as a domain name.
    QTest::newRow("impossible address") << "single"
                                        << "oDevAddr"
                                        << "999.1.1.1"
                                        << "Invalid IP.";
    // Two dots in a row leave an empty label. The notice speaks of an IP although this mode asks
    // for a domain.
    QTest::newRow("broken domain, dynamic DNS") << "ddns"
                                                << "oDevAddr"
                                                << "cam..example.com"
                                                << "Invalid IP.";
    QTest::newRow("loopback start") << "segment"
                                    << "start"
                                    << "127.0.0.1"
                                    << "Start IP is not a valid host address.";
    QTest::newRow("start .0") << "segment"
                              << "start"
                              << "10.3.1.0"
                              << "Start IP is not a valid host address.";
    QTest::newRow("end .255") << "segment"
                              << "end"
                              << "10.3.1.255"
                              << "End IP is not a valid host address.";
    QTest::newRow("class E end") << "segment"
                                 << "end"
                                 << "224.1.1.1"
                                 << "End IP is not a valid host address.";
    QTest::newRow("start after end") << "segment"
                                     << "start"
                                     << "10.3.1.9"
                                     << "Start IP should be less than end IP.";
    QTest::newRow("empty user") << "single"
                                << "oUserEdit"
                                << ""
                                << "Please enter the username.";
    QTest::newRow("empty user, segment") << "segment"
                                         << "oUserEdit"
                                         << ""
                                         << "Please enter the username.";
    QTest::newRow("empty port") << "single"
                                << "oPortEdit"
                                << ""
                                << "The port must be from 1 to 65535.";
    QTest::newRow("empty port, segment") << "segment"
                                         << "oPortEdit"
                                         << ""
                                         << "The port must be from 1 to 65535.";
    // The port field is hidden in this mode but still checked, because its value goes into the add
    // call.
    QTest::newRow("empty hidden port, dynamic DNS") << "ddns"
                                                    << "oPortEdit"
                                                    << ""
                                                    << "The port must be from 1 to 65535.";
}

void TstDevEncodeInfo::checksInOrder()
{
    QFETCH(QString, mode);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, notice);

    DevEncodeInfo dlg(nullptr);
    Fill(dlg, mode);
    // A later check's fault must not be the one reported.
    Type(&dlg, "oPortEdit", field == "oPortEdit" ? value : "80");
    // "start" and "end" are not object names, so they are mapped to their widgets here; any other
    // value is looked up as a line edit.
    if (field == "start")
        dlg.findChild<IpAddress*>("oIpStart")->SetText(value);
    else if (field == "end")
        dlg.findChild<IpAddress*>("oIpEnd")->SetText(value);
    else
        Type(&dlg, field.toLatin1().constData(), value);
    // With the port empty as well, two inputs are wrong at once. In the "empty address" row the
    // address notice must win, which proves that its check comes first. In the user rows the port
    // stays 80, so they say nothing about the order of user and port.
    if (field != "oUserEdit" && field != "oPortEdit")
        Type(&dlg, "oPortEdit", ""); // refused only after the field under test
    Button(&dlg, kAddText)->click();
    m_notices->Settle(1);
    QCOMPARE(m_notices->types, QList<int>{1});
    // Comparing the whole list also proves that checking stops at the first fault: a second notice
    // would make it longer.
    QCOMPARE(m_notices->texts, QStringList{notice});
    QVERIFY(dlg.isVisible());
    // Refused input must leave no trace: no call goes out and the credentials are not saved.
    QVERIFY(SimControl::CallsOf("DevAddElement").empty());
    QVERIFY(!QFile::exists(DataConfigIni::Path()));
}

void TstDevEncodeInfo::ddnsModeLabelAndHiddenPort()
{
    {
        DevEncodeInfo dlg(nullptr);
        QCOMPARE(dlg.findChild<QRadioButton*>("oDdns")->text(), QString("Pellora"));
    }
    // Set before the second dialog is built, which must then show this label in place of the
    // built-in one.
    CCustomizedInfo info;
    info.strDdnsLabel = "DynLink";
    SimControl::SetCustomisedInfo(info);
    DevEncodeInfo dlg(nullptr);
    QCOMPARE(dlg.findChild<QRadioButton*>("oDdns")->text(), QString("DynLink"));
    Fill(dlg, "single");
    // Typed in single mode, then the mode is switched. The hidden field keeps its value, and 8081
    // appears in the call below.
    Type(&dlg, "oPortEdit", "8081");
    dlg.findChild<QRadioButton*>("oDdns")->click();
    QVERIFY(dlg.findChild<QLineEdit*>("oPortEdit")->isHidden());
    QCOMPARE(dlg.findChild<QLabel*>("lblAddr")->text(), QString("Domain"));
    Type(&dlg, "oDevAddr", "cam.dyn.example");
    Button(&dlg, kAddText)->click();
    // The eighth value tells the modes apart: 2 here, 1 for the single and range adds. The
    // password does not appear in the recorded line.
    QCOMPARE(CallArgs("DevAddElement"), QStringList{"-1,Cam,cam.dyn.example,8081,admin,0,-1,2,-1"});
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

void TstDevEncodeInfo::keys()
{
    DevEncodeInfo dlg(nullptr);
    Fill(dlg, "single");
    // By default a QDialog presses its default button on Return and closes on Escape. This dialog
    // must do neither, so a stray key can't add a device or lose the entries.
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        QTest::keyClick(&dlg, Qt::Key(key));
        QVERIFY(dlg.isVisible());
    }
    QVERIFY(SimControl::CallsOf("DevAddElement").empty());
    // Enter on the keypad is a different key from Return in Qt, and this one does start the add.
    QTest::keyClick(&dlg, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(CallArgs("DevAddElement"), QStringList{"-1,Cam,10.3.0.9,80,admin,0,-1,1,-1"});
    QVERIFY(!dlg.isVisible());
}

void TstDevEncodeInfo::rangeLimits()
{
    // Leaves 4 places below the limit of 64. The calls are cleared next, so the list compared at
    // the end holds the dialog's adds alone.
    QVERIFY(FillEncoders(60));
    SimControl::ClearCalls();
    DevEncodeInfo dlg(nullptr);
    Fill(dlg, "segment");
    // A range needs no name, since its devices take their addresses as names.
    Type(&dlg, "oDevNameEdit", "");
    // Five addresses for four places. The range is refused as a whole: the count stays 60 instead
    // of rising to 64.
    SetRange(dlg, "10.4.0.1", "10.4.0.5");
    Button(&dlg, kAddText)->click();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts.size(), 1);
    QVERIFY2(ShowsUpTo(m_notices->texts.first(), 4), qPrintable(m_notices->texts.first()));
    QCOMPARE(m_notices->types, QList<int>{1});
    QVERIFY(dlg.isVisible());
    QCOMPARE(Encoders(), 60);

    SetRange(dlg, "10.4.0.254", "10.4.1.1"); // crosses a byte: 4 addresses
    Button(&dlg, kAddText)->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.isVisible(), kServiceWaitMs);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(Encoders(), 64);
    // One call per address in ascending order, with the address in both the name and the address
    // place.
    QCOMPARE(CallArgs("DevAddElement"),
        (QStringList{"-1,10.4.0.254,10.4.0.254,80,admin,0,-1,1,-1", "-1,10.4.0.255,10.4.0.255,80,admin,0,-1,1,-1",
            "-1,10.4.1.0,10.4.1.0,80,admin,0,-1,1,-1", "-1,10.4.1.1,10.4.1.1,80,admin,0,-1,1,-1"}));
    QCOMPARE(m_notices->types.size(), 1); // nothing failed, nothing more to say
}

void TstDevEncodeInfo::fullSystem()
{
    {
        // A range whose start equals its end is valid and adds one device. The name "Cam" from
        // Fill() is not used for it.
        DevEncodeInfo one(nullptr);
        Fill(one, "segment");
        SetRange(one, "10.5.0.7", "10.5.0.7");
        Button(&one, kAddText)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!one.isVisible(), kServiceWaitMs);
        QCOMPARE(CallArgs("DevAddElement"), QStringList{"-1,10.5.0.7,10.5.0.7,80,admin,0,-1,1,-1"});
    }
    // The device added above counts towards the limit too: the total at the end of the test is 64.
    QVERIFY(FillEncoders(64));
    SimControl::ClearCalls();
    DevEncodeInfo segment(nullptr);
    Fill(segment, "segment");
    Button(&segment, kAddText)->click();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts.size(), 1);
    QVERIFY2(ShowsUpTo(m_notices->texts.first(), 0), qPrintable(m_notices->texts.first()));
    QVERIFY(segment.isVisible());

    // At the limit a single add closes its dialog, whereas the range dialog above stays open so
    // that the range can be changed. Both refuse before any add call is made.
    DevEncodeInfo single(nullptr);
    Fill(single, "single");
    Button(&single, kAddText)->click();
    // The count is 2 because the notice of the range dialog is still in the list.
    m_notices->Settle(2);
    QCOMPARE(m_notices->texts.last(), QString("The number of encoding devices reached the upper limit."));
    QCOMPARE(m_notices->types, (QList<int>{1, 1}));
    QVERIFY(!single.isVisible());
    QVERIFY(SimControl::CallsOf("DevAddElement").empty());
    QCOMPARE(Encoders(), 64);
}

void TstDevEncodeInfo::failedRangeIsReported()
{
    // Forced before the click, so both addresses of the range fail.
    SimControl::ForceResult("DevAddElement", 5);
    DevEncodeInfo dlg(nullptr);
    Fill(dlg, "segment");
    Button(&dlg, kAddText)->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.isVisible(), kServiceWaitMs);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    m_notices->Settle(1);
    // One summary for the whole range instead of one notice per address, and the dialog closes
    // even though nothing was added.
    QCOMPARE(m_notices->texts, QStringList{"Result: 0 succeeded, 2 failed."});
    QCOMPARE(m_notices->types, QList<int>{0});
}

void TstDevEncodeInfo::addToBigGroup()
{
    // Must come before the group is made, so that its id no longer fits a signed 32-bit integer.
    // An id cut to 32 bits on its way through the dialogs would miss the group.
    SimControl::SetBigIds(true);
    CGroupBean group;
    group.strName = "High";
    QCOMPARE(CServiceManager::GetInstance()->GroupAddElement(group), 0);
    QVERIFY(group.lId >= (1LL << 31));
    DevEncodeInfo dlg(nullptr);
    Fill(dlg, "segment");
    // Set up before the click, because a modal dialog holds the click until it is closed. The
    // captured group outlives that.
    WhenModal<DevSelectGroupDlg>([&group](DevSelectGroupDlg* select) {
        auto* tree = select->findChild<TreeViewEx*>("oGroupTree");
        // Wrapped as a 64-bit value so that the lookup in the tree compares the full id.
        static_cast<TreeModel*>(tree->model())->SelectItem(QVariant(qlonglong(group.lId)), TREE_NODE_ANY);
        Button(select, "OK")->click();
    });
    Button(&dlg, "Add to Group...")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.isVisible(), kServiceWaitMs);
    // Read into a fresh bean, so the two cameras, one per address of the range, come from the
    // service and not from the local copy.
    CGroupBean read;
    QCOMPARE(CServiceManager::GetInstance()->GroupGetElement(group.lId, read), 0);
    QCOMPARE(int(read.lstCamera.size()), 2);
}

void TstDevEncodeInfo::cancelledGroupAddsNothing()
{
    DevEncodeInfo dlg(nullptr);
    Fill(dlg, "single");
    // Cancelling the choice of group returns to the open dialog. The missing settings file shows
    // that credentials are not saved before a group is chosen.
    WhenModal<DevSelectGroupDlg>([](DevSelectGroupDlg* select) { Button(select, "Cancel")->click(); });
    Button(&dlg, "Add to Group...")->click();
    QVERIFY(dlg.isVisible());
    QVERIFY(SimControl::CallsOf("DevAddElement").empty());
    QVERIFY(!QFile::exists(DataConfigIni::Path()));
}

HALVERN_TEST_MAIN(TstDevEncodeInfo)
#include "tst_dev_encode_info.moc"
} // namespace tst_dev_encode_info
