// What is particular to the video, start-up, log, serial port and audio pages.
#include <QCheckBox>
#include <QLabel>
#include <QtTest>

#include "custom_check.h"
#include "custom_edit.h"
#include "notices.h"
#include "sys_config_audio.h"
#include "sys_config_log.h"
#include "sys_config_serial.h"
#include "sys_config_start.h"
#include "sys_config_video.h"
#include "sysconfig_fixture.h"
#include "test_main.h"
#include "ui_sys_config_audio.h"
#include "ui_sys_config_log.h"
#include "ui_sys_config_serial.h"
#include "ui_sys_config_start.h"
#include "ui_sys_config_video.h"

namespace tst_sysconfig_pages {

using namespace SysConfigFixture;

namespace {

// The click goes to the check box inside the CustomCheck, so the page sees the same signals as
// from an operator's click. The control must contain a QCheckBox, because the result of findChild
// is used without a null test.
void Click(CustomCheck* check)
{
    check->findChild<QCheckBox*>()->click();
}

QString Label(const CustomCheck* check)
{
    return check->findChild<QLabel*>()->text();
}

} // namespace

// A page reads its record while it is being constructed, so a test stores the record first, then
// builds the page, then compares the widgets or what SaveParam put back. Each test makes its own
// TestSite before anything else, so records stored by one test do not serve as input to the next.
class TstSysConfigPages : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void videoLists();
    void videoProcessModeWithoutItem();
    void videoGpuModeAtEveryLoad();
    void videoGpuModeFailureOnlyLogged();
    void startupTextsAndHiddenControls();
    void startupCheckNeedsUserName();
    void startupClientFlagOtherThanOne();
    void startupPasswordEmptiedAfterDefault();
    void startupLongValuesWrittenBackWhole();
    void startupLoginFieldsPassThrough();
    void logLists();
    void serialNoneDisablesSettings();
    void serialStoredPort();
    void audioAacOnlyInChinese();
    void audioRateFollowsCompression();
};

void TstSysConfigPages::cleanup()
{
    // Forced results and prepared answers are static state, outside any single test. Qt runs this
    // slot after a failed test too, so a forced result that was never used up cannot reach the
    // next test.
    SimControl::ClearForced();
    MyMessagBox::ClearTestAnswers();
}

void TstSysConfigPages::videoLists()
{
    TestSite site;
    SysConfigVideo page;
    page.show();
    auto* ui = page.Form();
    QCOMPARE(Items(ui->cbxProcess), (QStringList{"Short Delay=0", "Fluent=1", "Ultra-low Delay=3"}));
    QCOMPARE(Items(ui->cbxDisplay), (QStringList{"High Quality=0", "Normal Quality=1", "Auto=2"}));
    QCOMPARE(Items(ui->cbxProto), (QStringList{"UDP=0", "TCP=1"}));
    QCOMPARE(Items(ui->cbxPolicy), (QStringList{"Forwarding First=0", "Direct Connection First=1"}));
    QCOMPARE(Label(ui->cbxPTZ), QStringLiteral("Enable Short PTZ Control"));
    QVERIFY(ui->cbxProto->isVisible());
    QVERIFY(ui->cbxPTZ->isVisible());
    // isVisible() is also false while the page itself is hidden. The check means something only
    // after show(), which the two visible controls tested just before confirm.
    const auto stayHidden = [ui] {
        return !ui->label_5->isVisible() && !ui->cbxPolicy->isVisible() && !ui->cbxIVA->isVisible()
            && !ui->cbxGPU->isVisible();
    };
    QVERIFY(stayHidden());
    // The page is already built, so this changes the store behind its back. The hidden controls
    // get non-zero values here, and the reset that follows must not bring any of them into view.
    Store(SYS_CFG_VIDEO, CVideoParam{1, 1, 1, 1, 1, 1, 1});
    ClickDefault(&page, 1);
    QCOMPARE(CallCount("ResetSysConfig", "0"), 1);
    QVERIFY(stayHidden());
}

// A mode no item carries: no current item, and the next save writes 0.
void TstSysConfigPages::videoProcessModeWithoutItem()
{
    TestSite site;
    // The first field is the processing mode and the last the policy. The lists carry 0, 1, 3 and
    // 0, 1, so 2 and 5 match no item and both boxes end at index -1. The save then turns
    // {2,1,1,0,0,1,5} into {0,1,1,0,0,1,0}, although the operator touched nothing.
    Store(SYS_CFG_VIDEO, CVideoParam{2, 1, 1, 0, 0, 1, 5});
    SysConfigVideo page;
    QCOMPARE(page.Form()->cbxProcess->currentIndex(), -1);
    QCOMPARE(page.Form()->cbxPolicy->currentIndex(), -1);
    // Calls made while the page was loading are dropped, so the count below belongs to the save
    // alone.
    SimControl::ClearCalls();
    QCOMPARE(page.SaveParam(), 0);
    QCOMPARE(CallCount("SetSysConfig", "0"), 1);
    QVERIFY(Stored<CVideoParam>(SYS_CFG_VIDEO) == (CVideoParam{0, 1, 1, 0, 0, 1, 0}));
}

void TstSysConfigPages::videoGpuModeAtEveryLoad()
{
    TestSite site;
    Store(SYS_CFG_VIDEO, CVideoParam{0, 0, 0, 1, 0, 0, 0});
    // Cleared before the page exists, because the SetGpuMode call to be counted happens in the
    // constructor.
    SimControl::ClearCalls();
    SysConfigVideo page;
    page.show();
    // The first count takes the call with any argument, the second with argument 1. Both being 1
    // means there was no further call with another mode.
    QCOMPARE(CallCount("SetGpuMode"), 1);
    QCOMPARE(CallCount("SetGpuMode", "1"), 1);
    QVERIFY(page.Form()->cbxGPU->IsChecked());
    QVERIFY(!page.Form()->cbxGPU->isVisible());

    // A reset that leaves the store as it is still loads the page again.
    SimControl::ForceResult("ResetSysConfig", 0, 1);
    // The calls were not cleared since the page was built, so the reload raises the count from 1
    // to 2.
    ClickDefault(&page, 1);
    QCOMPARE(CallCount("SetGpuMode", "1"), 2);

    // Without a change the save would write nothing, and the stored record would prove nothing.
    // Choosing TCP forces a write, which shows that the hidden GPU box gives back its 1.
    Pick(page.Form()->cbxProto, 1);
    QCOMPARE(page.SaveParam(), 0);
    QVERIFY(Stored<CVideoParam>(SYS_CFG_VIDEO) == (CVideoParam{0, 0, 1, 1, 0, 0, 0}));

    // Any other mode: no call, and the mode goes back as stored.
    Store(SYS_CFG_VIDEO, CVideoParam{0, 0, 0, 2, 0, 0, 0});
    SysConfigVideo other;
    // Still the 2 calls of the first page, so loading mode 2 added none.
    QCOMPARE(CallCount("SetGpuMode"), 2);
    QVERIFY(!other.Form()->cbxGPU->IsChecked());
    // The GPU box is unchecked here, yet the save must not turn the stored 2 into 0. The changed
    // display mode makes sure that a write takes place.
    Pick(other.Form()->cbxDisplay, 2);
    QCOMPARE(other.SaveParam(), 0);
    QVERIFY(Stored<CVideoParam>(SYS_CFG_VIDEO) == (CVideoParam{0, 2, 0, 2, 0, 0, 0}));
}

void TstSysConfigPages::videoGpuModeFailureOnlyLogged()
{
    TestSite site;
    Notices notices;
    Store(SYS_CFG_VIDEO, CVideoParam{1, 0, 1, 1, 0, 1, 0});
    // The last argument limits the forced result to one call, the one made while the page loads.
    SimControl::ForceResult("SetGpuMode", 2026, 1);
    SysConfigVideo page;
    QVERIFY(TestSite::Logged(1, QStringLiteral("SetGpuMode failed(lRet:2026)")));
    // These fields come from the same record as the failed mode. They must be filled in even
    // though SetGpuMode returned an error.
    QCOMPARE(page.Form()->cbxProcess->currentData().toInt(), 1);
    QCOMPARE(page.Form()->cbxProto->currentData().toInt(), 1);
    QVERIFY(page.Form()->cbxPTZ->IsChecked());
    // Timers already due are run first, so a notice that was merely queued would be in the list by
    // now.
    RunTimersDueWithin(0);
    QCOMPARE(notices.texts, QStringList());
    SimControl::ClearCalls();
    // The failed call must not change the mode the page holds. If it did, the record would differ
    // from the stored one and this save would write it.
    QCOMPARE(page.SaveParam(), 0);
    QCOMPARE(int(SimControl::Calls().size()), 0);
}

void TstSysConfigPages::startupTextsAndHiddenControls()
{
    TestSite site;
    SysConfigStart page;
    page.show();
    auto* ui = page.Form();
    QCOMPARE(Label(ui->EnableAutoLogin), QStringLiteral("Enable Auto Login to Demo VMS"));
    QCOMPARE(Label(ui->EnableAutoLoginSys), QStringLiteral("Enable Auto Login to Windows"));
    QVERIFY(ui->EnableAutoLogin->isVisible());
    QVERIFY(!ui->EnableAutoLoginSys->isVisible());
    QVERIFY(!ui->frameWinSysInfo->isVisible());
    // The limits count characters, not bytes. The test with long values below relies on both
    // numbers.
    QCOMPARE(ui->userNameEdit->maxLength(), 32);
    QCOMPARE(ui->passWordEdit->maxLength(), 127);
    QCOMPARE(ui->passWordEdit->echoMode(), QLineEdit::Password);
}

void TstSysConfigPages::startupCheckNeedsUserName()
{
    TestSite site;
    Notices notices;
    CStartupParam p = Stored<CStartupParam>(SYS_CFG_STARTUP);
    // The user name is left as the fresh store has it, empty. The check box for this flag is
    // hidden on the page, but CheckParam still takes it into account.
    p.nOsAutoLogin = 1;
    Store(SYS_CFG_STARTUP, p);
    SysConfigStart page;
    QVERIFY(!page.CheckParam());
    // The notice does not have to be there when CheckParam returns, so the test waits for one
    // before reading the texts.
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"Please enter the username."});
    QCOMPARE(notices.types, QList<int>{1});

    p.strOsUser = "operator";
    Store(SYS_CFG_STARTUP, p);
    SysConfigStart named;
    QVERIFY(named.CheckParam());
    // With the Windows login off, an empty user name is accepted. The name matters to the check
    // only while the flag is on.
    p.nOsAutoLogin = 0;
    p.strOsUser.clear();
    Store(SYS_CFG_STARTUP, p);
    SysConfigStart off;
    QVERIFY(off.CheckParam());
    // Due timers get their chance to add a notice, so a size of 1 shows that neither accepted page
    // raised one.
    RunTimersDueWithin(0);
    QCOMPARE(notices.texts.size(), 1);
}

void TstSysConfigPages::startupClientFlagOtherThanOne()
{
    TestSite site;
    CStartupParam p = Stored<CStartupParam>(SYS_CFG_STARTUP);
    // Only 1 counts as on for this flag. A stored 2 shows as unchecked and is saved as 0, unlike
    // the GPU mode on the video page, where a 2 goes back as stored.
    p.nAutoLogin = 2;
    Store(SYS_CFG_STARTUP, p);
    SysConfigStart page;
    QVERIFY(!page.Form()->EnableAutoLogin->IsChecked());
    QCOMPARE(page.SaveParam(), 0);
    QCOMPARE(Stored<CStartupParam>(SYS_CFG_STARTUP).nAutoLogin, 0);
}

void TstSysConfigPages::startupPasswordEmptiedAfterDefault()
{
    TestSite site;
    Notices notices;
    CStartupParam p = Stored<CStartupParam>(SYS_CFG_STARTUP);
    p.nAutoLogin = 1;
    p.strOsUser = "os-user";
    p.strOsPassword = "os-secret";
    Store(SYS_CFG_STARTUP, p);
    SysConfigStart page;
    // An ordinary load does show the stored password. The empty field after the reset is therefore
    // the work of the reset and not of loading.
    QCOMPARE(page.Form()->passWordEdit->text(), QStringLiteral("os-secret"));
    // The reset answers success and leaves the store as it is, password included.
    SimControl::ForceResult("ResetSysConfig", 0, 1);
    ClickDefault(&page, 1);
    // The user name is still in the store and is shown again, so the password next to it was
    // emptied by the page, not by the store.
    QCOMPARE(page.Form()->userNameEdit->text(), QStringLiteral("os-user"));
    QCOMPARE(page.Form()->passWordEdit->text(), QString());
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"Client configurations saved successfully."});
    // So the next save writes the emptied password.
    QCOMPARE(page.SaveParam(), 0);
    const CStartupParam back = Stored<CStartupParam>(SYS_CFG_STARTUP);
    QCOMPARE(back.strOsPassword, std::string());
    QCOMPARE(back.strOsUser, std::string("os-user"));
}

// Values longer than the edits hold go back whole unless the operator edits them.
void TstSysConfigPages::startupLongValuesWrittenBackWhole()
{
    TestSite site;
    // The name has 20 + 1 + 19 = 40 characters but 41 bytes, as the one in the middle takes two
    // bytes in UTF-8. The edit shows 32 characters: the 20 n, the accented letter and 11 m. A cut
    // counted in bytes would end one letter earlier.
    const std::string longName = std::string(20, 'n') + "\xc3\xa9" + std::string(19, 'm');
    // Three characters more than the 127 the password edit accepts.
    const std::string longPassword(130, 'p');
    CStartupParam p = Stored<CStartupParam>(SYS_CFG_STARTUP);
    p.nSavePassword = 1;
    p.strOsUser = longName;
    p.strOsPassword = longPassword;
    Store(SYS_CFG_STARTUP, p);
    SysConfigStart page;
    QCOMPARE(page.Form()->userNameEdit->text(), QString::fromStdString(longName).left(32));
    QCOMPARE(page.Form()->passWordEdit->text().size(), 127);

    // Changing another field makes the save write the record. Without it nothing would be written,
    // and the long values would survive without being tested.
    Click(page.Form()->EnableAutoLogin);
    QCOMPARE(page.SaveParam(), 0);
    CStartupParam back = Stored<CStartupParam>(SYS_CFG_STARTUP);
    QCOMPARE(back.nAutoLogin, 1);
    QCOMPARE(back.strOsUser, longName);
    QCOMPARE(back.strOsPassword, longPassword);

    // setText() does not emit textEdited, so the page has to notice the change in another way.
    // Only the name was touched: it is written as the new text, while the password keeps its 130
    // characters.
    page.Form()->userNameEdit->setText(QStringLiteral("short"));
    QCOMPARE(page.SaveParam(), 0);
    back = Stored<CStartupParam>(SYS_CFG_STARTUP);
    QCOMPARE(back.strOsUser, std::string("short"));
    QCOMPARE(back.strOsPassword, longPassword);
}

void TstSysConfigPages::startupLoginFieldsPassThrough()
{
    TestSite site;
    CStartupParam p;
    // None of the fields set here is edited on this page. They get recognisable values, so a save
    // that rebuilt the record from the widgets alone would lose them.
    p.nSavePassword = 1;
    p.strServerAddr = "10.1.2.3";
    p.nPort = 9100;
    p.strUserName = "op-live";
    p.strPassword = "login-secret";
    p.nLoginType = 1;
    p.nServiceArea = 2;
    p.strCloudUser = "cloud@example.org";
    p.strCloudPassword = "cloud-secret";
    p.strLastCloudDevId = "CLOUD-7";
    Store(SYS_CFG_STARTUP, p);
    SysConfigStart page;
    Click(page.Form()->EnableAutoLogin);
    QCOMPARE(page.SaveParam(), 0);
    // The whole record is compared, with the clicked flag as the one allowed difference. Any other
    // field that the save alters makes the test fail.
    CStartupParam expected = p;
    expected.nAutoLogin = 1;
    QVERIFY(Stored<CStartupParam>(SYS_CFG_STARTUP) == expected);
}

void TstSysConfigPages::logLists()
{
    TestSite site;
    // The first field is the operation log, the second the alarm log. No item carries 7, so that
    // box has no current item and the save writes 0, which means 10 Days. The 2 is found as 60
    // Days and stays.
    Store(SYS_CFG_LOG, CLogParam{7, 2});
    SysConfigLog page;
    const QStringList items{"10 Days=0", "30 Days=1", "60 Days=2", "Permanent=3"};
    QCOMPARE(Items(page.Form()->oOpLog), items);
    QCOMPARE(Items(page.Form()->oAlarmLog), items);
    QCOMPARE(page.Form()->oOpLog->currentIndex(), -1);
    QCOMPARE(page.Form()->oAlarmLog->currentText(), QStringLiteral("60 Days"));
    QCOMPARE(page.SaveParam(), 0);
    QVERIFY(Stored<CLogParam>(SYS_CFG_LOG) == (CLogParam{0, 2}));
    Pick(page.Form()->oAlarmLog, 3);
    QCOMPARE(page.SaveParam(), 0);
    QVERIFY(Stored<CLogParam>(SYS_CFG_LOG) == (CLogParam{0, 3}));
}

void TstSysConfigPages::serialNoneDisablesSettings()
{
    TestSite site;
    // The fields are port, baud rate, data bits and protocol. Port 1 is COM2, because the item
    // data starts at -1 for None and so runs one behind the index.
    Store(SYS_CFG_COMM, CCommParam{1, 2400, 7, 1});
    SysConfigSerial page;
    auto* ui = page.Form();
    QCOMPARE(Items(ui->oPort), (QStringList{"None=-1", "COM1=0", "COM2=1", "COM3=2"}));
    QCOMPARE(Items(ui->oBaud), (QStringList{"1200=1200", "2400=2400", "4800=4800", "9600=9600", "19200=19200"}));
    QCOMPARE(Items(ui->oDatabit), (QStringList{"5=5", "6=6", "7=7", "8=8"}));
    QCOMPARE(Items(ui->oProtocol), (QStringList{"Pelco-P=0", "LC-K=1"}));
    QVERIFY(!ui->oPort->isEditable());
    const auto enabled = [ui] {
        return QList<bool>{ui->oBaud->isEnabled(), ui->oDatabit->isEnabled(), ui->oProtocol->isEnabled()};
    };
    QCOMPARE(enabled(), (QList<bool>{true, true, true}));

    // Pick takes an index, so 0 is None with data -1, and the 1 further down is COM1 with data 0.
    Pick(ui->oPort, 0);
    QCOMPARE(enabled(), (QList<bool>{false, false, false}));
    // The boxes are disabled but not emptied. Their values are saved along with port -1, so they
    // are still there when a port is chosen again.
    QCOMPARE(ui->oBaud->currentText(), QStringLiteral("2400"));
    QCOMPARE(ui->oDatabit->currentText(), QStringLiteral("7"));
    QCOMPARE(ui->oProtocol->currentText(), QStringLiteral("LC-K"));
    QCOMPARE(page.SaveParam(), 0);
    QVERIFY(Stored<CCommParam>(SYS_CFG_COMM) == (CCommParam{-1, 2400, 7, 1}));

    Pick(ui->oPort, 1);
    QCOMPARE(enabled(), (QList<bool>{true, true, true}));
}

void TstSysConfigPages::serialStoredPort()
{
    TestSite site;
    // Here the boxes must be disabled by the load itself, as nobody picks a port. The second page
    // covers the opposite case with port 2.
    Store(SYS_CFG_COMM, CCommParam{-1, 19200, 5, 0});
    SysConfigSerial none;
    QCOMPARE(none.Form()->oPort->currentText(), QStringLiteral("None"));
    QVERIFY(!none.Form()->oBaud->isEnabled());
    QCOMPARE(none.Form()->oBaud->currentText(), QStringLiteral("19200"));
    Store(SYS_CFG_COMM, CCommParam{2, 19200, 5, 0});
    SysConfigSerial com3;
    QCOMPARE(com3.Form()->oPort->currentText(), QStringLiteral("COM3"));
    QVERIFY(com3.Form()->oBaud->isEnabled());
    QVERIFY(com3.Form()->oProtocol->isEnabled());
}

void TstSysConfigPages::audioAacOnlyInChinese()
{
    TestSite site;
    // Compression 6 is AAC-LC and rate 1 is 16 kHz. The first page has no item for 6, so its rate
    // falls back to 8 and is locked. That page is not saved, so the second one still finds {6, 1}.
    Store(SYS_CFG_AUDIO, CAudioParam{6, 1});
    {
        SysConfigAudio eng;
        auto* ui = eng.Form();
        QCOMPARE(Items(ui->oEncode), (QStringList{"G.711U=2", "G.711A=1"}));
        QCOMPARE(Items(ui->oSample), (QStringList{"8=0", "16=1"}));
        QCOMPARE(ui->oEncode->currentIndex(), -1);
        QCOMPARE(ui->oSample->currentText(), QStringLiteral("8"));
        QVERIFY(!ui->oSample->isEnabled());
    }
    // The list of compressions is built with the page, so the language must be stored before the
    // page is constructed.
    Store(SYS_CFG_LANGUAGE, std::string("Chs"));
    SysConfigAudio chs;
    auto* ui = chs.Form();
    QCOMPARE(Items(ui->oEncode), (QStringList{"G.711U=2", "G.711A=1", "AAC-LC=6"}));
    QCOMPARE(ui->oEncode->currentText(), QStringLiteral("AAC-LC"));
    QCOMPARE(ui->oSample->currentText(), QStringLiteral("16"));
    QVERIFY(ui->oSample->isEnabled());
}

void TstSysConfigPages::audioRateFollowsCompression()
{
    TestSite site;
    Store(SYS_CFG_LANGUAGE, std::string("Chs"));
    Store(SYS_CFG_AUDIO, CAudioParam{6, 1});
    SysConfigAudio page;
    auto* ui = page.Form();
    // Index 1 is G.711A. It forces the rate from 16 to 8 and locks the box.
    Pick(ui->oEncode, 1);
    QCOMPARE(ui->oSample->currentText(), QStringLiteral("8"));
    QVERIFY(!ui->oSample->isEnabled());
    // AAC-LC unlocks the rate but does not bring back the earlier 16. The operator has to choose
    // it again, as the next step does.
    Pick(ui->oEncode, 2);
    QVERIFY(ui->oSample->isEnabled());
    QCOMPARE(ui->oSample->currentText(), QStringLiteral("8"));
    Pick(ui->oSample, 1);
    // Back to G.711U, and the 16 just picked is replaced by 8. The save writes {2, 0}, because
    // index 0 of the compression list carries the data 2.
    Pick(ui->oEncode, 0);
    QCOMPARE(ui->oSample->currentText(), QStringLiteral("8"));
    QCOMPARE(page.SaveParam(), 0);
    QVERIFY(Stored<CAudioParam>(SYS_CFG_AUDIO) == (CAudioParam{2, 0}));
}

HALVERN_TEST_MAIN(TstSysConfigPages)
#include "tst_sysconfig_pages.moc"
} // namespace tst_sysconfig_pages
