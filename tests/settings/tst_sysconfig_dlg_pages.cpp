// The alarm, time synchronisation, e-mail and maintenance pages of the settings dialog.
#include <QCheckBox>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <sys/stat.h>

#include "custom_check.h"
#include "custom_edit.h"
#include "notices.h"
#include "recent_folder.h"
#include "svc_common_util.h"
#include "sys_config_alarm.h"
#include "sys_config_file_dialog.h"
#include "sys_config_mail.h"
#include "sys_config_maintenance.h"
#include "sys_config_service.h"
#include "sys_config_sound.h"
#include "sysconfig_fixture.h"
#include "test_main.h"
#include "txt_err_code.h"
#include "ui_sys_config_alarm.h"
#include "ui_sys_config_mail.h"
#include "ui_sys_config_maintenance.h"
#include "ui_sys_config_service.h"

namespace tst_sysconfig_dlg_pages {

using namespace SysConfigFixture;

namespace {

// Works the alarm, service, e-mail and maintenance pages one by one, without the dialog around
// them. The tests first store a record, build a page that loads it, use the widgets and then
// compare the stored record, the calls and the notices. File choosers, the sound player and the
// answers to questions are replaced, so nothing waits for a user and no sound is played. These
// replacements are shared by the whole process, so they are put back by the Chooser's destructor
// and by cleanup(). The import tests also restart the service, because an imported configuration
// takes effect only then.
void Click(CustomCheck* check) { check->findChild<QCheckBox*>()->click(); }

// Types text into an edit and ends the editing, as leaving the box does.
void Enter(CustomEdit* edit, const QString& text)
{
    edit->setText(text);
    // Setting the text in code does not end the editing, so without this signal the page would not
    // correct the number.
    emit edit->editingFinished();
}

// A notice's text as it is kept: elided to 720 pixels.
QString Shown(const QString& text)
{
    // Uses the application's own font metrics, so the expected text is cut at the same place as
    // the notice on any machine.
    return QApplication::fontMetrics().elidedText(text, Qt::ElideRight, 720);
}

// A failed check returns from this helper alone. The test is marked as failed but goes on without
// the file.
void WriteFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(data), qint64(data.size()));
}

// A file that cannot be opened gives an empty array, just as an empty file does, so the callers
// compare with content that is not empty.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The chooser answers with the next queued path ("" = cancelled), noting the start folder.
struct Chooser {
    Chooser()
    {
        // One function serves both choosers and records what the page asked for. With no answer
        // queued it behaves like a cancelled dialog.
        const auto answer = [this](QWidget*, const QString& caption, const QString& start, const QString& filter) {
            captions << caption;
            starts << start;
            filters << filter;
            return answers.isEmpty() ? QString() : answers.takeFirst();
        };
        SysConfigFileDialog::SetOpenChooser(answer);
        SysConfigFileDialog::SetSaveChooser(answer);
    }
    // The installed functions point to this object and must not outlive it.
    ~Chooser()
    {
        SysConfigFileDialog::SetOpenChooser(nullptr);
        SysConfigFileDialog::SetSaveChooser(nullptr);
    }
    QStringList answers, captions, starts, filters;
};

// The next start of the program, putting an imported configuration into effect first.
// The next start of the program, then the login again.
void RestartTakingImport()
{
    // The order matters: the old instance is stopped and deleted, the import is put in place, and
    // only then does the service start and read its settings.
    Svc()->CleanupService();
    CServiceManager::DelInstance();
    QCOMPARE(Svc()->TakeImportCfgEffect(), 0);
    QCOMPARE(Svc()->StartupService(), 0);
    // The new instance has no session yet, and the tests go on as a logged-in user.
    QVERIFY(SimControl::OpenSession(kSiteAddress, kSitePort, "admin"));
}

// Keeps the last sound switch value it was told. The values are atomic because the test polls them
// while the service may be delivering an event.
class SoundObserver : public IObserver<int>
{
public:
    SoundObserver() { Svc()->AlarmSoundAttachEvent(this); }
    ~SoundObserver() override { Svc()->AlarmSoundDetachEvent(this); }
    void Update(int& on) override
    {
        last = on;
        ++count;
    }
    // Starts at -1, which is neither off nor on, so a wait for 0 cannot succeed before an event
    // has come.
    std::atomic<int> last{-1};
    std::atomic<int> count{0};
};

} // namespace

class TstSysConfigDlgPages : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void alarmSecondsAndRepeat();
    void alarmHiddenGroupKeepsFields();
    void alarmTestButtonsPlayTheirField();
    void alarmBrowseCopies();
    void alarmBrowseCancelledOrFailed();
    void alarmSoundSwitchReachesObservers();
    void serviceAsksEveryTime();
    void serviceIntervalsAndCarriedFields();
    void mailPortAndCheck_data();
    void mailPortAndCheck();
    void mailSendsEachRecipient();
    void mailFailuresAndNothingSaved();
    void mailPasswordNeverInClear();
    void mailStoredFlagsAndUtf8();
    void maintenanceExportAndImport();
    void maintenanceRefusedFiles();
};

void TstSysConfigDlgPages::cleanup()
{
    SimControl::ClearForced();
    MyMessagBox::ClearTestAnswers();
    // A test's player writes into a list on that test's stack, so it must be gone before the next
    // test plays a sound.
    SysConfigSound::SetPlayer(nullptr);
}

// Follows the two second fields and the repeat count from the store into the page and back, with
// values that have to be corrected on the way.
void TstSysConfigDlgPages::alarmSecondsAndRepeat()
{
    TestSite site;
    CAlarmParam stored;
    // There is no button for 7 repeats. The page falls back to one, and saving writes that 1 over
    // the 7.
    stored.nRepeat = 7;
    stored.nPlayBefore = 12;
    stored.nPlayAfter = 34;
    Store(SYS_CFG_ALARM, stored);
    SysConfigAlarm page;
    auto* ui = page.Form();
    QVERIFY(ui->rbtnTimes_1->isChecked());
    QCOMPARE(ui->oAlarmUpT->text(), QStringLiteral("12"));
    QCOMPARE(ui->labelUpRange->text(), QStringLiteral("[0-86400]"));
    QVERIFY(ui->oVmsPart->isHidden());
    // 86400 is the seconds of a day and the upper end of the range; 99999 is cut down to it once
    // the editing ends.
    Enter(ui->oAlarmUpT, QStringLiteral("99999"));
    QCOMPARE(ui->oAlarmUpT->text(), QStringLiteral("86400"));
    // Leading zeros are dropped, so 00070 reads 70.
    Enter(ui->oAlarmDnT, QStringLiteral("00070"));
    QCOMPARE(ui->oAlarmDnT->text(), QStringLiteral("70"));
    QVERIFY(!ui->oAlarmDnT->validator() || ui->oAlarmDnT->hasAcceptableInput());
    // Typed letters are not taken and leave the number as it was.
    QTest::keyClicks(ui->oAlarmDnT, QStringLiteral("ab"));
    QCOMPARE(ui->oAlarmDnT->text(), QStringLiteral("70"));
    QCOMPARE(page.SaveParam(), 0);
    auto saved = Stored<CAlarmParam>(SYS_CFG_ALARM);
    QCOMPARE(saved.nPlayBefore, 86400);
    QCOMPARE(saved.nPlayAfter, 70);
    QCOMPARE(saved.nRepeat, 1);
    // An empty field saves 0; the chosen repeat count goes in.
    ui->oAlarmUpT->clear();
    ui->rbtnTimes_10->click();
    QCOMPARE(page.SaveParam(), 0);
    saved = Stored<CAlarmParam>(SYS_CFG_ALARM);
    // The cleared field was saved without its editing being ended, so the page itself has to turn
    // the empty text into 0.
    QCOMPARE(saved.nPlayBefore, 0);
    QCOMPARE(saved.nRepeat, 10);
    // Nothing changed: nothing written.
    SimControl::ClearCalls();
    QCOMPARE(page.SaveParam(), 0);
    QCOMPARE(CallCount("SetSysConfig"), 0);
}

// The general sound and its mode must go back into the store unharmed when another setting of the
// page is saved.
void TstSysConfigDlgPages::alarmHiddenGroupKeepsFields()
{
    TestSite site;
    CAlarmParam stored;
    stored.strGeneralSound = "/sounds/general.wav";
    stored.nGeneralMode = 1;
    Store(SYS_CFG_ALARM, stored);
    {
        SysConfigAlarm page;
        auto* ui = page.Form();
        QCOMPARE(ui->audioFileName->text(), QStringLiteral("/sounds/general.wav"));
        QVERIFY(ui->rbtnTTS->isChecked());
        // The save needs a difference, or it would write nothing and the carried fields would not
        // be tested.
        Click(ui->EnableSound);
        QCOMPARE(page.SaveParam(), 0);
        const auto saved = Stored<CAlarmParam>(SYS_CFG_ALARM);
        QCOMPARE(saved.strGeneralSound, stored.strGeneralSound);
        QCOMPARE(saved.nGeneralMode, 1);
        QCOMPARE(saved.nSoundEnable, 0);
    }
    // A mode that is neither TTS nor local sound checks nothing and stays stored.
    stored.nGeneralMode = 4;
    Store(SYS_CFG_ALARM, stored);
    SysConfigAlarm page;
    // With mode 4 neither button is checked, so on saving the page cannot derive the mode from the
    // buttons and has to keep the stored number.
    QVERIFY(!page.Form()->rbtnTTS->isChecked() && !page.Form()->rbtnLocalSound->isChecked());
    Click(page.Form()->EnableSound);
    QCOMPARE(page.SaveParam(), 0);
    QCOMPARE(Stored<CAlarmParam>(SYS_CFG_ALARM).nGeneralMode, 4);
}

// Gives each sound field its own path and presses the test buttons in the same order, so a button
// wired to the wrong field shows up in the list.
void TstSysConfigDlgPages::alarmTestButtonsPlayTheirField()
{
    TestSite site;
    CAlarmParam stored;
    stored.strGeneralSound = "/s/general.wav";
    stored.strMotionSound = "/s/motion.wav";
    stored.strTamperSound = "/s/tamper.wav";
    stored.strInputSound = "/s/input.wav";
    stored.strOfflineSound = "/s/offline.wav";
    stored.strOtherSound = "/s/other.wav";
    Store(SYS_CFG_ALARM, stored);
    QStringList played;
    // Collects the paths instead of playing them.
    SysConfigSound::SetPlayer([&played](const QString& path) { played << path; });
    SysConfigAlarm page;
    auto* ui = page.Form();
    for (QPushButton* b : {ui->btnTest, ui->MotionDecbtnTest, ui->MaskDecbtnTest, ui->AlarmInputbtnTest,
             ui->DeviceOffbtnTest, ui->OtherAlarmbtnTest}) {
        QCOMPARE(b->toolTip(), QStringLiteral("Test"));
        b->click();
    }
    QCOMPARE(played, (QStringList{"/s/general.wav", "/s/motion.wav", "/s/tamper.wav", "/s/input.wav",
                          "/s/offline.wav", "/s/other.wav"}));
    // The test buttons share one object name, although each has its own member in the form.
    QCOMPARE(ui->MotionDecbtnTest->objectName(), QStringLiteral("btnTest"));
}

// Picks files one after another for the same sound field. Each pick must end with a file in the
// sounds folder, without overwriting one that has other content.
void TstSysConfigDlgPages::alarmBrowseCopies()
{
    TestSite site;
    QTemporaryDir dir;
    const QString sounds = dir.path() + "/sounds", picked = dir.path() + "/picked";
    QVERIFY(QDir().mkpath(sounds) && QDir().mkpath(picked));
    WriteFile(sounds + "/current.wav", "current");
    WriteFile(sounds + "/same.wav", "same");
    WriteFile(sounds + "/other.wav", "old content");
    WriteFile(picked + "/new.wav", "new");
    WriteFile(picked + "/same.wav", "same");
    WriteFile(picked + "/other.wav", "new content");
    CAlarmParam stored;
    // The folder of the current sound is where the chooser starts and where copies go. It stays
    // the same through the first four picks, as each leaves the field inside it.
    stored.strMotionSound = (sounds + "/current.wav").toStdString();
    Store(SYS_CFG_ALARM, stored);
    Chooser chooser;
    SysConfigAlarm page;
    auto* ui = page.Form();

    // A new file is copied into the folder of the current sound.
    chooser.answers << picked + "/new.wav";
    ui->btnGetMotionDecWav->click();
    QCOMPARE(chooser.starts.last(), sounds);
    QCOMPARE(chooser.captions.last(), QStringLiteral("Select Audio File"));
    QCOMPARE(chooser.filters.last(), QStringLiteral("Audio Files(*.wav)"));
    // The field shows the copy and not the chosen file, so the sound no longer depends on where it
    // was picked.
    QCOMPARE(ui->audioMotionDecFileName->text(), sounds + "/new.wav");
    QCOMPARE(ReadFile(sounds + "/new.wav"), QByteArray("new"));
    // An identical file there is reused.
    chooser.answers << picked + "/same.wav";
    ui->btnGetMotionDecWav->click();
    QCOMPARE(ui->audioMotionDecFileName->text(), sounds + "/same.wav");
    // The content was compared as well as the name, so no second copy appears.
    QVERIFY(!QFile::exists(sounds + "/same_2.wav"));
    // A differing one keeps the old file and takes a free name.
    chooser.answers << picked + "/other.wav";
    ui->btnGetMotionDecWav->click();
    // The name is taken by a file with other content, so "_2" is added before the suffix.
    QCOMPARE(ui->audioMotionDecFileName->text(), sounds + "/other_2.wav");
    QCOMPARE(ReadFile(sounds + "/other.wav"), QByteArray("old content"));
    QCOMPARE(ReadFile(sounds + "/other_2.wav"), QByteArray("new content"));
    // A file already in the folder needs no copy.
    chooser.answers << sounds + "/current.wav";
    ui->btnGetMotionDecWav->click();
    // Choosing the current file must not make a copy of it beside itself.
    QCOMPARE(ui->audioMotionDecFileName->text(), sounds + "/current.wav");
    // An empty field copies into the client's sounds folder, where the copy is the user's
    // alone whatever mode the chosen file has.
    QVERIFY(ui->audioOtherAlarmFileName->text().isEmpty());
    QVERIFY(QFile::setPermissions(picked + "/new.wav",
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    chooser.answers << picked + "/new.wav";
    ui->btnGetOtherAlarmWav->click();
    // The data path ends with a separator, so the folder name is appended directly.
    const QString own = QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + "sounds/new.wav";
    QCOMPARE(ui->audioOtherAlarmFileName->text(), own);
    QCOMPARE(ReadFile(own), QByteArray("new"));
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(own).constData(), &info), 0);
    // The source has mode 0644. A copy that took over its mode would be readable by others; 0600
    // leaves it to the owner.
    QCOMPARE(int(info.st_mode & 0777), 0600);
    // Picking a file changes just the field; the path reaches the store with this save.
    QCOMPARE(page.SaveParam(), 0);
    QCOMPARE(Stored<CAlarmParam>(SYS_CFG_ALARM).strOtherSound, own.toStdString());
}

void TstSysConfigDlgPages::alarmBrowseCancelledOrFailed()
{
    TestSite site;
    Notices notices;
    QTemporaryDir dir;
    // A folder that is not there: the copy cannot be made.
    const QString locked = dir.path() + "/gone";
    WriteFile(dir.path() + "/new.wav", "new");
    CAlarmParam stored;
    // Both stored paths lie in a folder that does not exist. The page shows them as they are and
    // does not clear them.
    stored.strInputSound = (locked + "/current.wav").toStdString();
    stored.strGeneralSound = (locked + "/general.wav").toStdString();
    Store(SYS_CFG_ALARM, stored);
    Chooser chooser;
    SysConfigAlarm page;
    auto* ui = page.Form();
    // An empty answer is a cancelled chooser, and the fields must keep their old paths.
    chooser.answers << QString();
    ui->btnGetAlarmInputWav->click();
    chooser.answers << QString();
    ui->btnGetWav->click();
    QCOMPARE(ui->audioAlarmInputFileName->text(), locked + "/current.wav");
    QCOMPARE(ui->audioFileName->text(), locked + "/general.wav");
    chooser.answers << dir.path() + "/new.wav";
    ui->btnGetAlarmInputWav->click();
    // After the failed copy the field still has the old path and not that of the chosen file.
    QCOMPARE(ui->audioAlarmInputFileName->text(), locked + "/current.wav");
    notices.Settle(1);
    // One notice in all: the failed copy is reported, the two cancelled choosers are not.
    QCOMPARE(notices.texts, QStringList{"Failed to copy the audio file."});
    SimControl::ClearCalls();
    QCOMPARE(page.SaveParam(), 0);
    // None of the attempts changed a field, so there is nothing to save.
    QCOMPARE(CallCount("SetSysConfig"), 0);
}

// Switches the alarm sound off and on again and expects each save to reach an observer of the
// service, not just the store.
void TstSysConfigDlgPages::alarmSoundSwitchReachesObservers()
{
    TestSite site;
    SoundObserver observer;
    SysConfigAlarm page;
    QVERIFY(page.Form()->EnableSound->IsChecked());
    Click(page.Form()->EnableSound);
    QCOMPARE(page.SaveParam(), 0);
    // The event may come after the save has returned, so the test waits for the value.
    QTRY_COMPARE_WITH_TIMEOUT(observer.last.load(), 0, kServiceWaitMs);
    Click(page.Form()->EnableSound);
    QCOMPARE(page.SaveParam(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(observer.last.load(), 1, kServiceWaitMs);
}

// The question belongs to switching on alone, and an earlier Yes or No is not remembered.
void TstSysConfigDlgPages::serviceAsksEveryTime()
{
    TestSite site;
    CServiceParam stored;
    stored.nAutoTimeSync = 1;
    Store(SYS_CFG_SERVICE, stored);
    SysConfigService page;
    auto* ui = page.Form();
    QVERIFY(ui->EnableSync->IsChecked());
    QVERIFY(ui->oInterval->isEnabled());
    // The message box keeps its last text. A known text put in beforehand shows whether a question
    // was asked since.
    MyMessagBox::GetInstance()->SetMessage(2, QStringLiteral("untouched"));
    Click(ui->EnableSync);
    QVERIFY(!ui->EnableSync->IsChecked());
    QVERIFY(!ui->oInterval->isEnabled());
    // Still the planted text, so switching off asked nothing.
    QCOMPARE(LastQuestion(), QStringLiteral("untouched|OK"));
    // Switched on again: asked, and No leaves it off.
    MyMessagBox::QueueTestAnswer(0);
    Click(ui->EnableSync);
    QCOMPARE(LastQuestion(), QStringLiteral("The device time will sync with your PC. Continue?|Yes"));
    QVERIFY(!ui->EnableSync->IsChecked());
    QVERIFY(!ui->oInterval->isEnabled());
    // Planted again because the second question has the same words as the first, which would
    // otherwise still be in the box.
    MyMessagBox::GetInstance()->SetMessage(2, QStringLiteral("untouched"));
    MyMessagBox::QueueTestAnswer(1);
    Click(ui->EnableSync);
    QCOMPARE(LastQuestion(), QStringLiteral("The device time will sync with your PC. Continue?|Yes"));
    QVERIFY(ui->EnableSync->IsChecked());
    QVERIFY(ui->oInterval->isEnabled());
    SimControl::ClearCalls();
    QCOMPARE(page.SaveParam(), 0);
    // The switch went off and on again and ended as stored, so saving finds no difference.
    QCOMPARE(CallCount("SetSysConfig"), 0);
}

// Changes the interval alone and expects every field without a widget to come back as it was
// stored.
void TstSysConfigDlgPages::serviceIntervalsAndCarriedFields()
{
    TestSite site;
    Notices notices;
    CServiceParam stored;
    stored.nAutoTimeSync = 1;
    stored.nSyncInterval = 720;
    stored.nReserved = 9;
    stored.strReserved1 = "a";
    stored.strReserved2 = "b";
    stored.strReserved3 = "c";
    stored.strReserved4 = "d";
    Store(SYS_CFG_SERVICE, stored);
    SysConfigService page;
    auto* ui = page.Form();
    // Each entry is the shown text and its value in minutes, so 12 hours stand for 12 x 60 = 720.
    QCOMPARE(Items(ui->oInterval), (QStringList{"5 Minutes=5", "15 Minutes=15", "30 Minutes=30", "1 Hour=60",
                                       "2 Hours=120", "4 Hours=240", "8 Hours=480", "12 Hours=720", "24 Hours=1440"}));
    QCOMPARE(ui->oInterval->currentText(), QStringLiteral("12 Hours"));
    Pick(ui->oInterval, 0);
    QCOMPARE(page.SaveParam(), 0);
    auto saved = Stored<CServiceParam>(SYS_CFG_SERVICE);
    // Changing just the interval in the expected record lets one comparison cover the reserved
    // fields too.
    stored.nSyncInterval = 5;
    QVERIFY(saved == stored);
    // An interval that is none of the nine shows no item and stays stored.
    {
        stored.nSyncInterval = 7;
        Store(SYS_CFG_SERVICE, stored);
        SysConfigService other;
        // With no item chosen, the page cannot take the interval from the list and has to keep the
        // stored 7.
        QCOMPARE(other.Form()->oInterval->currentIndex(), -1);
        MyMessagBox::GetInstance()->SetMessage(2, QStringLiteral("untouched"));
        // The synchronisation was on, so this click turns it off and needs no answer.
        Click(other.Form()->EnableSync);
        QCOMPARE(other.SaveParam(), 0);
        QCOMPARE(Stored<CServiceParam>(SYS_CFG_SERVICE).nSyncInterval, 7);
        QCOMPARE(Stored<CServiceParam>(SYS_CFG_SERVICE).nAutoTimeSync, 0);
    }
    // Its reset notices are the system pair.
    SimControl::ForceResult("ResetSysConfig", 1000, 1);
    ClickDefault(&page, 1);
    // The first reset was made to fail, so the page keeps showing what it had. Only the second one
    // loads the defaults.
    QCOMPARE(ui->oInterval->currentText(), QStringLiteral("5 Minutes"));
    ClickDefault(&page, 1);
    QCOMPARE(ui->oInterval->currentText(), QStringLiteral("1 Hour"));
    QVERIFY(!ui->EnableSync->IsChecked());
    notices.Settle(2);
    QCOMPARE(notices.texts, (QStringList{"Failed to save system configurations.",
                                "System configurations saved successfully."}));
}

// The rows leave out one field after another in the order in which the page checks them: server,
// user, password, recipient.
void TstSysConfigDlgPages::mailPortAndCheck_data()
{
    QTest::addColumn<QStringList>("fields"); // server, user, password, r1, r2, r3
    QTest::addColumn<bool>("auth");
    QTest::addColumn<QString>("notice");
    // Server, user and password are all missing here, and the notice must name the server, the
    // first of them.
    QTest::newRow("no server, no user") << QStringList{"", "", "", "a@b.c", "", ""} << true
                                        << "Please enter the SMTP server address.";
    QTest::newRow("no user") << QStringList{"smtp.x", "", "pw", "a@b.c", "", ""} << true << "Please enter the username.";
    QTest::newRow("no password") << QStringList{"smtp.x", "u", "", "a@b.c", "", ""} << true
                                 << "Please enter the password.";
    QTest::newRow("no recipient") << QStringList{"smtp.x", "u", "pw", "", "", ""} << true
                                  << "Please enter the recipient's address.";
    // Without authentication the user and the password may be empty, and a recipient in the third
    // box is enough.
    QTest::newRow("auth off") << QStringList{"smtp.x", "", "", "", "", "c@d.e"} << false << "";
}

// Checks the port's limits, then the row's input, and for a refused row also that the send button
// does not get past the same check.
void TstSysConfigDlgPages::mailPortAndCheck()
{
    QFETCH(QStringList, fields);
    QFETCH(bool, auth);
    QFETCH(QString, notice);
    TestSite site;
    Notices notices;
    SysConfigMail page;
    auto* ui = page.Form();
    // 65535 is the highest port number there is, and a larger entry is cut down to it.
    Enter(ui->Port, QStringLiteral("70000"));
    QCOMPARE(ui->Port->text(), QStringLiteral("65535"));
    Enter(ui->Port, QStringLiteral("00025"));
    QCOMPARE(ui->Port->text(), QStringLiteral("25"));
    QList<CustomEdit*> boxes{ui->SMTPSvr, ui->Username, ui->Password, ui->Receiver1, ui->Receiver2, ui->Receiver3};
    for (int i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(fields[i]);
    // A click toggles the box, so it is made just where the row wants the other state.
    if (ui->UseAuth->IsChecked() != auth)
        Click(ui->UseAuth);
    QCOMPARE(ui->Username->isEnabled(), auth);
    QCOMPARE(ui->Password->isEnabled(), auth);
    QCOMPARE(page.CheckInput(), notice.isEmpty());
    // The accepted row ends here, since the rest is about the notice and the refused sending.
    if (notice.isEmpty())
        return;
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{notice});
    // A notice about missing input has type 0.
    QCOMPARE(notices.types, QList<int>{0});
    SimControl::ClearCalls();
    ui->btnSend->click();
    QCOMPARE(CallCount("SendMail"), 0);
}

// Sends to the filled boxes one by one and skips the empty one in the middle. A bad address fails
// on its own and does not touch the other mail.
void TstSysConfigDlgPages::mailSendsEachRecipient()
{
    TestSite site;
    Notices notices;
    SysConfigMail page;
    auto* ui = page.Form();
    ui->SMTPSvr->setText("smtp.example.com");
    ui->Receiver1->setText("one@example.com");
    ui->Receiver3->setText("three.example.com");
    SimControl::ClearCalls();
    ui->btnSend->click();
    const auto calls = SimControl::CallsOf("SendMail");
    // Two calls for three boxes. The second address has no @ and is still handed to the service,
    // which refuses it.
    QCOMPARE(int(calls.size()), 2);
    QCOMPARE(calls[0].args, std::string("one@example.com,Test Mail"));
    QCOMPARE(calls[1].args, std::string("three.example.com,Test Mail"));
    const auto outbox = SimControl::Outbox();
    // The outbox holds just what was really sent, so the refused address adds a call but no mail.
    QCOMPARE(int(outbox.size()), 1);
    QCOMPARE(outbox[0].strSubject, std::string("Test Mail"));
    QCOMPARE(outbox[0].strContent, std::string("This is a test mail."));
    notices.Settle(2);
    QCOMPARE(notices.texts, (QStringList{"Successfully sent mail to [one@example.com].",
                                Shown("Failed to send mail to [three.example.com].("
                                    + TxtErrCode::GetInstance()->GetErrorText(2042) + ")")}));
    QCOMPARE(notices.types, (QList<int>{1, 0}));
    // The mail used the values in the form without saving them first.
    QCOMPARE(CallCount("SetSysConfig"), 0);
}

// First a bad server makes both mails fail, then one forced error hits just the first of two.
// Nothing of this may reach the stored settings.
void TstSysConfigDlgPages::mailFailuresAndNothingSaved()
{
    TestSite site;
    Notices notices;
    SysConfigMail page;
    auto* ui = page.Form();
    ui->SMTPSvr->setText("bad_host");
    ui->Receiver1->setText("one@example.com");
    ui->Receiver2->setText("two@example.com");
    SimControl::ClearCalls();
    ui->btnSend->click();
    // The failure of the first recipient does not keep the second from being tried.
    QCOMPARE(CallCount("SendMail"), 2);
    ui->SMTPSvr->setText("10.0.0.5");
    // The forced result is used up by the first recipient, so the second mail goes out.
    SimControl::ForceResult("SendMail", 2041, 1);
    ui->btnSend->click();
    // Two clicks with two recipients each make four notices, one per attempt.
    notices.Settle(4);
    const QString e40 = TxtErrCode::GetInstance()->GetErrorText(2040);
    const QString e41 = TxtErrCode::GetInstance()->GetErrorText(2041);
    QCOMPARE(notices.texts, (QStringList{Shown("Failed to send mail to [one@example.com].(" + e40 + ")"),
                                Shown("Failed to send mail to [two@example.com].(" + e40 + ")"),
                                Shown("Failed to send mail to [one@example.com].(" + e41 + ")"),
                                "Successfully sent mail to [two@example.com]."}));
    QCOMPARE(int(SimControl::Outbox().size()), 1);
    QCOMPARE(CallCount("SetSysConfig"), 0);
    // The stored record still equals a default one, although the form held a server and addresses.
    QVERIFY(Stored<CEmailParam>(SYS_CFG_EMAIL) == CEmailParam());
}

// Saves a password, sends with it and exports the settings, then searches every file of the site
// for its plain text.
void TstSysConfigDlgPages::mailPasswordNeverInClear()
{
    TestSite site;
    const QByteArray secret("Pw-7rq2Xs");
    {
        SysConfigMail page;
        auto* ui = page.Form();
        Click(ui->UseAuth);
        ui->SMTPSvr->setText("smtp.example.com");
        ui->Username->setText("mailer");
        ui->Password->setText(QString::fromLatin1(secret));
        ui->Receiver1->setText("one@example.com");
        QCOMPARE(page.SaveParam(), 0);
        // Sending uses the password too, so whatever this leaves on disk is part of the search.
        ui->btnSend->click();
    }
    {
        SysConfigMail page;
        // A new page gets the password back from the store, so it is kept in a form that can be
        // reversed, and the box hides it.
        QCOMPARE(page.Form()->Password->text(), QString::fromLatin1(secret));
        QCOMPARE(page.Form()->Password->echoMode(), QLineEdit::Password);
        // The export goes into the site's folder on purpose, so the search covers it.
        QVERIFY(Svc()->ExportSysConfig((site.Path() + "/backup.zip").toUtf8().constData()) == 0);
        // The search runs with the service stopped, so no file is being written meanwhile.
        Svc()->CleanupService();
        QDirIterator it(site.Path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            ++files;
            QVERIFY2(!ReadFile(path).contains(secret), qPrintable(path));
        }
        // Guards against a search that found no files and would pass for that reason alone.
        QVERIFY(files > 2);
        // The default button below calls the service, which has to run again with a session.
        QCOMPARE(Svc()->StartupService(), 0);
        QVERIFY(SimControl::OpenSession(kSiteAddress, kSitePort, "admin"));
        // After "Default" the password box is empty.
        ClickDefault(&page, 1);
        QVERIFY(page.Form()->Password->text().isEmpty());
    }
}

// Loads flags that are neither 0 nor 1 and a password with characters outside ASCII, then saves
// them through the page.
void TstSysConfigDlgPages::mailStoredFlagsAndUtf8()
{
    TestSite site;
    const QString password = QStringLiteral("p\u00e4ss\u5bc6\u7801");
    CEmailParam stored;
    // Only 1 would count as on. The 2 and the 3 show as unchecked boxes and are written back as 0.
    stored.nSsl = 2;
    stored.nAuth = 3;
    stored.strPassword = password.toUtf8().toStdString();
    Store(SYS_CFG_EMAIL, stored);
    SysConfigMail page;
    auto* ui = page.Form();
    QVERIFY(!ui->EnableSSL->IsChecked());
    QVERIFY(!ui->UseAuth->IsChecked());
    QVERIFY(!ui->Username->isEnabled());
    QCOMPARE(ui->Password->text(), password);
    // An empty port goes in as 0; the flags go back as 0.
    ui->Port->clear();
    QCOMPARE(page.SaveParam(), 0);
    const auto saved = Stored<CEmailParam>(SYS_CFG_EMAIL);
    QCOMPARE(saved.nSsl, 0);
    QCOMPARE(saved.nAuth, 0);
    QCOMPARE(saved.nPort, 0);
    // The password passed through the box as text and must come out as the same UTF-8 bytes.
    QCOMPARE(saved.strPassword, password.toUtf8().toStdString());
}

// Exports under three names, imports two of the files and checks after each restart that the
// exported log settings are back.
void TstSysConfigDlgPages::maintenanceExportAndImport()
{
    TestSite site;
    Notices notices;
    QTemporaryDir dir;
    Chooser chooser;
    sysConfig_Maintenance page;
    auto* ui = page.Form();
    QCOMPARE(ui->btnImport->objectName(), QStringLiteral("btnPublic"));
    // These values go into the exported files. Other ones are stored before each import, so a
    // restored setting can be recognised.
    Store(SYS_CFG_LOG, CLogParam{1, 2});
    // Without a remembered folder the first chooser has to start in the home folder.
    RecentFolder::Clear();
    chooser.answers << dir.path() + "/backup";
    ui->btnExport->click();
    QCOMPARE(chooser.captions.last(), QStringLiteral("Save File"));
    // In the home folder first, then in the folder last chosen.
    QCOMPARE(chooser.starts.last(), QDir::home().filePath(QStringLiteral("config_data")));
    QCOMPARE(chooser.filters.last(), QStringLiteral("*.zip"));
    // The name was chosen without a suffix, and ".zip" was added.
    QVERIFY(QFile::exists(dir.path() + "/backup.zip"));
    // Upper case is no ".zip" to the export rule.
    chooser.answers << dir.path() + "/upper.ZIP";
    ui->btnExport->click();
    QCOMPARE(chooser.starts.last(), QDir(dir.path()).filePath(QStringLiteral("config_data")));
    QVERIFY(QFile::exists(dir.path() + "/upper.ZIP.zip"));
    // Renaming gives the import a file whose suffix really is in upper case, since the export
    // cannot make one.
    QVERIFY(QFile::rename(dir.path() + "/upper.ZIP.zip", dir.path() + "/UPPER.ZIP"));
    // The folder does not exist, so this export fails, yet it becomes the folder last chosen,
    // which the next chooser has to cope with.
    chooser.answers << dir.path() + "/missing/backup.zip";
    ui->btnExport->click();

    Store(SYS_CFG_LOG, CLogParam{3, 3});
    chooser.answers << dir.path() + "/backup.zip";
    ui->btnImport->click();
    QCOMPARE(chooser.captions.last(), QStringLiteral("Select File"));
    QCOMPARE(chooser.starts.last(), QDir::homePath());  // the last folder chosen is gone
    // The import has been accepted but the running service still has the values stored before it.
    QCOMPARE(Stored<CLogParam>(SYS_CFG_LOG), (CLogParam{3, 3}));
    RestartTakingImport();
    QCOMPARE(Stored<CLogParam>(SYS_CFG_LOG), (CLogParam{1, 2}));
    // A "*.ZIP" file is imported as chosen.
    Store(SYS_CFG_LOG, CLogParam{0, 0});
    SimControl::ClearCalls();
    chooser.answers << dir.path() + "/UPPER.ZIP";
    ui->btnImport->click();
    // The path is passed on unchanged, without the ".zip" that the export would add.
    QCOMPARE(SimControl::CallsOf("ImportSysConfig").at(0).args, (dir.path() + "/UPPER.ZIP").toStdString());
    RestartTakingImport();
    QCOMPARE(Stored<CLogParam>(SYS_CFG_LOG), (CLogParam{1, 2}));
    // Three exports and two imports make one notice each.
    notices.Settle(5);
    const QString imported = Shown(QStringLiteral(
        "Configuration files imported successfully. The new configuration will take effect after your next login."));
    QCOMPARE(notices.texts, (QStringList{"Configuration files exported successfully.",
                                "Configuration files exported successfully.", "Failed to export configuration files.",
                                imported, imported}));
    // The failed export has the same type as the successes, so the texts carry the difference.
    QCOMPARE(notices.types, (QList<int>{1, 1, 1, 1, 1}));
}

// A refused import must leave nothing behind that a later start could take up, and a cancelled
// chooser must not reach the service.
void TstSysConfigDlgPages::maintenanceRefusedFiles()
{
    TestSite site;
    Notices notices;
    QTemporaryDir dir;
    Chooser chooser;
    sysConfig_Maintenance page;
    // The file begins with the signature of a zip archive but has no archive behind it, so looking
    // at the first bytes is not enough to refuse it.
    WriteFile(dir.path() + "/foreign.zip", "PK\x03\x04 not a configuration");
    Store(SYS_CFG_LOG, CLogParam{2, 2});
    chooser.answers << dir.path() + "/foreign.zip";
    page.Form()->btnImport->click();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"Failed to import configuration files."});
    // The restart still takes up whatever import is waiting. The unchanged settings afterwards
    // show that there was none.
    RestartTakingImport();
    QCOMPARE(Stored<CLogParam>(SYS_CFG_LOG), (CLogParam{2, 2}));
    // Cancelling either dialog calls nothing.
    SimControl::ClearCalls();
    page.Form()->btnImport->click();
    page.Form()->btnExport->click();
    QCOMPARE(CallCount("ImportSysConfig") + CallCount("ExportSysConfig"), 0);
    // Lets waiting events run first, so a notice that was only queued would be counted.
    QTest::qWait(0);
    QCOMPARE(notices.texts.size(), 1);
}

HALVERN_TEST_MAIN(TstSysConfigDlgPages)
#include "tst_sysconfig_dlg_pages.moc"
} // namespace tst_sysconfig_dlg_pages
