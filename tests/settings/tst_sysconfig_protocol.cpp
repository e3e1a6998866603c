// The load, save and reset cycle that every settings page follows, page by page.
#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "custom_check.h"
#include "custom_edit.h"
#include "notices.h"
#include "sys_config_audio.h"
#include "sys_config_log.h"
#include "sys_config_pic.h"
#include "sys_config_rec.h"
#include "sys_config_serial.h"
#include "sys_config_start.h"
#include "sys_config_video.h"
#include "sysconfig_fixture.h"
#include "test_main.h"
#include "ui_sys_config_audio.h"
#include "ui_sys_config_log.h"
#include "ui_sys_config_pic.h"
#include "ui_sys_config_rec.h"
#include "ui_sys_config_serial.h"
#include "ui_sys_config_start.h"
#include "ui_sys_config_video.h"

namespace tst_sysconfig_protocol {

using namespace SysConfigFixture;

namespace {

// Value and enabled state go into one string, such as "9600:0" for a disabled baud rate. A box
// that is wrongly enabled therefore differs even when its value is right. Without a current item
// the part before the colon is empty.
QString Box(const QComboBox* box)
{
    return QStringLiteral("%1:%2").arg(box->currentData().toString()).arg(box->isEnabled());
}

QString Check(const CustomCheck* check)
{
    return check->IsChecked() ? QStringLiteral("on") : QStringLiteral("off");
}

void Click(CustomCheck* check)
{
    check->findChild<QCheckBox*>()->click();
}

// One page as the protocol sees it.
struct PageCase {
    // The number of the record in the store. It is also the argument by which the tests find this
    // page's SetSysConfig and ResetSysConfig calls.
    int number;
    QString okText;
    QString failText;
    // The caller owns the new page.
    std::function<QWidget*()> make;
    // Returns what SaveParam returns: 0 for success, also when there was nothing to write,
    // otherwise the error code of the store.
    std::function<int(QWidget*)> save;
    // The operator changes one field.
    std::function<void(QWidget*)> edit;
    // Stores a record in which every field the page loads differs from the defaults.
    std::function<void()> storeOther;
    // What every widget that holds a field shows, hidden ones included.
    std::function<QStringList(QWidget*)> shown;
};

// Fills in what follows from the page type and the number. The functions edit, storeOther and
// shown stay empty, and PageOf must set them, because calling an empty std::function throws.
template <class Page> PageCase Case(int number, bool system)
{
    PageCase c;
    c.number = number;
    c.okText = system ? QStringLiteral("System configurations saved successfully.")
                      : QStringLiteral("Client configurations saved successfully.");
    c.failText = system ? QStringLiteral("Failed to save system configurations.")
                        : QStringLiteral("Failed to save client configurations.");
    c.make = [] { return new Page; };
    // The cast is unchecked, so the widget must come from make of the same case. The same holds
    // for Form below.
    c.save = [](QWidget* w) { return static_cast<Page*>(w)->SaveParam(); };
    return c;
}

template <class Page> auto Form(QWidget* w)
{
    return static_cast<Page*>(w)->Form();
}

// Builds the case for one row name. A name that matches no branch gets the serial port page at the
// end, so a new page needs its own branch here as well as a row in pages().
PageCase PageOf(const QByteArray& name)
{
    if (name == "video") {
        PageCase c = Case<SysConfigVideo>(SYS_CFG_VIDEO, false);
        // An edit must move a field away from its default, or the save would rightly write
        // nothing. Here the protocol goes from UDP to TCP.
        c.edit = [](QWidget* w) { Pick(Form<SysConfigVideo>(w)->cbxProto, 1); };
        c.storeOther = [] { Store(SYS_CFG_VIDEO, CVideoParam{1, 2, 1, 1, 1, 1, 1}); };
        c.shown = [](QWidget* w) {
            auto* ui = Form<SysConfigVideo>(w);
            return QStringList{Box(ui->cbxProcess), Box(ui->cbxDisplay), Box(ui->cbxProto), Box(ui->cbxPolicy),
                Check(ui->cbxGPU), Check(ui->cbxIVA), Check(ui->cbxPTZ)};
        };
        return c;
    }
    if (name == "audio") {
        PageCase c = Case<SysConfigAudio>(SYS_CFG_AUDIO, false);
        c.edit = [](QWidget* w) { Pick(Form<SysConfigAudio>(w)->oEncode, 1); };
        c.storeOther = [] {
            // AAC-LC is offered in Chinese only. Without this line, compression 6 would find no
            // item and the rate would stay at "0:0", the same as the default. With it the two
            // boxes show "6:1" and "1:1".
            Store(SYS_CFG_LANGUAGE, std::string("Chs"));
            Store(SYS_CFG_AUDIO, CAudioParam{6, 1});
        };
        c.shown = [](QWidget* w) {
            auto* ui = Form<SysConfigAudio>(w);
            return QStringList{Box(ui->oEncode), Box(ui->oSample)};
        };
        return c;
    }
    if (name == "snapshot") {
        PageCase c = Case<SysConfigPic>(SYS_CFG_SNAPSHOT, false);
        c.edit = [](QWidget* w) { Form<SysConfigPic>(w)->rbtnModeAuto->click(); };
        c.storeOther = [] { Store(SYS_CFG_SNAPSHOT, CSnapshotParam{0, 5, 4, 0, "/tmp/other pictures/"}); };
        c.shown = [](QWidget* w) {
            auto* ui = Form<SysConfigPic>(w);
            // A pair of radio buttons becomes one word, read from one button of the pair.
            return QStringList{ui->rbtnFormatBMP->isChecked() ? "BMP" : "JPEG", Box(ui->SnapNumber),
                Box(ui->SnapInterval), ui->rbtnModeAuto->isChecked() ? "auto" : "manual", ui->oImgPath->text()};
        };
        return c;
    }
    if (name == "recording") {
        PageCase c = Case<SysConfigRec>(SYS_CFG_RECORD, false);
        c.edit = [](QWidget* w) { Pick(Form<SysConfigRec>(w)->oDownFmt, 1); };
        c.storeOther = [] { Store(SYS_CFG_RECORD, CRecordParam{1, 1, 1, 1, 2, "/tmp/local/", "/tmp/down/"}); };
        c.shown = [](QWidget* w) {
            auto* ui = Form<SysConfigRec>(w);
            return QStringList{Box(ui->oLocalFmt), Box(ui->oDownFmt), ui->oLocalPath->text(), ui->oDownPath->text()};
        };
        return c;
    }
    if (name == "start-up") {
        PageCase c = Case<SysConfigStart>(SYS_CFG_STARTUP, false);
        c.edit = [](QWidget* w) { Click(Form<SysConfigStart>(w)->EnableAutoLogin); };
        c.storeOther = [] {
            // Starts from the stored record, so the login fields that this page does not show keep
            // their values.
            CStartupParam p = Stored<CStartupParam>(SYS_CFG_STARTUP);
            p.nAutoLogin = 1;
            p.nOsAutoLogin = 1;
            p.strOsUser = "os-user";
            p.strOsPassword = "os-secret";
            Store(SYS_CFG_STARTUP, p);
        };
        c.shown = [](QWidget* w) {
            auto* ui = Form<SysConfigStart>(w);
            return QStringList{Check(ui->EnableAutoLogin), Check(ui->EnableAutoLoginSys), ui->userNameEdit->text(),
                ui->passWordEdit->text()};
        };
        return c;
    }
    if (name == "log") {
        // The one page here whose notices speak of system configurations, hence the true.
        PageCase c = Case<SysConfigLog>(SYS_CFG_LOG, true);
        c.edit = [](QWidget* w) { Pick(Form<SysConfigLog>(w)->oOpLog, 0); };
        c.storeOther = [] { Store(SYS_CFG_LOG, CLogParam{0, 1}); };
        c.shown = [](QWidget* w) {
            auto* ui = Form<SysConfigLog>(w);
            return QStringList{Box(ui->oOpLog), Box(ui->oAlarmLog)};
        };
        return c;
    }
    PageCase c = Case<SysConfigSerial>(SYS_CFG_COMM, false);
    // Index 2 is COM2. Leaving None also enables the other three boxes, so this edit changes all
    // four strings.
    c.edit = [](QWidget* w) { Pick(Form<SysConfigSerial>(w)->oPort, 2); };
    c.storeOther = [] { Store(SYS_CFG_COMM, CCommParam{1, 2400, 7, 1}); };
    c.shown = [](QWidget* w) {
        auto* ui = Form<SysConfigSerial>(w);
        return QStringList{Box(ui->oPort), Box(ui->oBaud), Box(ui->oDatabit), Box(ui->oProtocol)};
    };
    return c;
}

} // namespace

// Each test runs once for each page. Qt takes the rows from the slot with the same name plus
// _data, and all of those slots call pages(). The tests share no page or site: each row makes its
// own and goes through the functions of a PageCase, so the steps are the same for every page.
class TstSysConfigProtocol : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void savesOnlyChanges_data() { pages(); }
    void savesOnlyChanges();
    void failedSaveKeepsKeptRecord_data() { pages(); }
    void failedSaveKeepsKeptRecord();
    void defaultResetsAtOnce_data() { pages(); }
    void defaultResetsAtOnce();
    void readBackAfterRestart_data() { pages(); }
    void readBackAfterRestart();

private:
    void pages();
};

void TstSysConfigProtocol::pages()
{
    QTest::addColumn<QByteArray>("page");
    // The names must match the branches of PageOf, apart from the serial port, which is its last
    // case. Seven rows and four tests make 28 runs.
    for (const char* name : {"video", "snapshot", "recording", "start-up", "log", "serial port", "audio"})
        QTest::newRow(name) << QByteArray(name);
}

void TstSysConfigProtocol::cleanup()
{
    // Done here and not at the end of the tests, because a failed QCOMPARE leaves the test
    // function at once.
    SimControl::ClearForced();
    MyMessagBox::ClearTestAnswers();
}

// Nothing changed: no call. One change: one write, and the written record is kept.
void TstSysConfigProtocol::savesOnlyChanges()
{
    QFETCH(QByteArray, page);
    TestSite site;
    const PageCase c = PageOf(page);
    std::unique_ptr<QWidget> w(c.make());
    w->show();
    // Loading makes calls of its own, and those must not count as calls of the save.
    SimControl::ClearCalls();
    QCOMPARE(c.save(w.get()), 0);
    // A call put off to a timer would count as well, so due timers run before the calls are
    // counted.
    RunTimersDueWithin(0);
    QCOMPARE(int(SimControl::Calls().size()), 0);

    c.edit(w.get());
    QCOMPARE(c.save(w.get()), 0);
    // One call in total, and the next line shows that it is the write of this page's record.
    // Together they rule out any extra call.
    QCOMPARE(int(SimControl::Calls().size()), 1);
    QCOMPARE(CallCount("SetSysConfig", std::to_string(c.number)), 1);
    SimControl::ClearCalls();
    // The written record is now the one the page compares with. A page that still compared with
    // the record it loaded would write a second time here.
    QCOMPARE(c.save(w.get()), 0);
    RunTimersDueWithin(0);
    QCOMPARE(int(SimControl::Calls().size()), 0);

    std::unique_ptr<QWidget> again(c.make());
    QCOMPARE(c.shown(again.get()), c.shown(w.get()));
}

void TstSysConfigProtocol::failedSaveKeepsKeptRecord()
{
    QFETCH(QByteArray, page);
    TestSite site;
    const PageCase c = PageOf(page);
    std::unique_ptr<QWidget> w(c.make());
    const QStringList before = c.shown(w.get());
    c.edit(w.get());
    const QStringList edited = c.shown(w.get());
    // If the edit changed nothing visible, the comparisons with before and edited below could not
    // tell the two states apart.
    QVERIFY(edited != before);

    // Fails the next write only, so the second save further down gets through.
    SimControl::ForceResult("SetSysConfig", 5070, 1);
    QCOMPARE(c.save(w.get()), 5070);
    QCOMPARE(c.shown(w.get()), edited);
    // A second page shows what is really kept. It must have the old values, while the first page
    // still shows the edit.
    std::unique_ptr<QWidget> other(c.make());
    QCOMPARE(c.shown(other.get()), before);

    SimControl::ClearCalls();
    // The retry has to write although the widgets did not change since the failure. It would not
    // if the page had taken the refused record as saved.
    QCOMPARE(c.save(w.get()), 0);
    QCOMPARE(CallCount("SetSysConfig", std::to_string(c.number)), 1);
    other.reset(c.make());
    QCOMPARE(c.shown(other.get()), edited);
}

// "Default" asks first; Yes resets the store at once and reloads every widget.
void TstSysConfigProtocol::defaultResetsAtOnce()
{
    QFETCH(QByteArray, page);
    TestSite site;
    Notices notices;
    const PageCase c = PageOf(page);
    std::unique_ptr<QWidget> w(c.make());
    // Taken from the untouched site, before other values are stored. The pages after the reset are
    // measured against this list.
    const QStringList defaults = c.shown(w.get());
    c.storeOther();
    // The new page is built before reset() deletes the old one. It must be a new page, because the
    // first one loaded its values before the store changed.
    w.reset(c.make());
    w->show();
    const QStringList other = c.shown(w.get());
    // The loop below uses one index for both lists, so they must be equally long.
    QCOMPARE(other.size(), defaults.size());
    // Every entry has to differ. A field that had its default value already could miss the reload
    // without anyone noticing.
    for (int i = 0; i < other.size(); ++i)
        QVERIFY2(other[i] != defaults[i], qPrintable(other[i]));

    SimControl::ClearCalls();
    // The answer 0 declines. The store is not called, no notice appears and the page keeps its
    // values.
    ClickDefault(w.get(), 0);
    QCOMPARE(LastQuestion(), QStringLiteral("Restore values to the defaults?|Yes"));
    RunTimersDueWithin(0);
    QCOMPARE(int(SimControl::Calls().size()), 0);
    QCOMPARE(notices.texts, QStringList());
    QCOMPARE(c.shown(w.get()), other);

    // The answer 1 is Yes. Resets are counted once with any argument and once with this page's
    // number, so no other record was reset.
    ClickDefault(w.get(), 1);
    QCOMPARE(CallCount("ResetSysConfig"), 1);
    QCOMPARE(CallCount("ResetSysConfig", std::to_string(c.number)), 1);
    QCOMPARE(c.shown(w.get()), defaults);
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{c.okText});
    QCOMPARE(notices.types, QList<int>{1});
    // In the store at once.
    std::unique_ptr<QWidget> fresh(c.make());
    QCOMPARE(c.shown(fresh.get()), defaults);

    // A refused reset leaves the page as it is.
    c.edit(w.get());
    const QStringList edited = c.shown(w.get());
    SimControl::ForceResult("ResetSysConfig", 5070, 1);
    ClickDefault(w.get(), 1);
    QCOMPARE(c.shown(w.get()), edited);
    // The notices add up, so the wait is for two in total: the earlier success and this failure.
    // Both have type 1.
    notices.Settle(2);
    QCOMPARE(notices.texts, (QStringList{c.okText, c.failText}));
    QCOMPARE(notices.types, (QList<int>{1, 1}));
    // The kept record is still the stored one: the edit is written.
    SimControl::ClearCalls();
    QCOMPARE(c.save(w.get()), 0);
    QCOMPARE(CallCount("SetSysConfig", std::to_string(c.number)), 1);
}

void TstSysConfigProtocol::readBackAfterRestart()
{
    QFETCH(QByteArray, page);
    TestSite site;
    const PageCase c = PageOf(page);
    std::unique_ptr<QWidget> w(c.make());
    c.edit(w.get());
    QCOMPARE(c.save(w.get()), 0);
    const QStringList written = c.shown(w.get());
    // The page is destroyed before the restart, so the values compared afterwards come from a page
    // built on what was read back.
    w.reset();
    Restart();
    w.reset(c.make());
    QCOMPARE(c.shown(w.get()), written);
}

HALVERN_TEST_MAIN(TstSysConfigProtocol)
#include "tst_sysconfig_protocol.moc"
} // namespace tst_sysconfig_protocol
