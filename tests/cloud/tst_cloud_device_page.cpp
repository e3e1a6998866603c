// The cloud device page on the demo account: start-up with and without a remembered
// login, "Cloud Login" and what it remembers, the coalesced refresh, the account bar,
// the operations of the list pages, "Device Details" and time synchronisation.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>
#include <atomic>
#include <thread>

#include "cloud_dev_manage_model_ex.h"
#include "cloud_dev_model_ex.h"
#include "cloud_share_dev_model_ex.h"
#include "custom_check.h"
#include "data_config_ini.h"
#include "dev_cloud.h"
#include "dev_cloud_detail.h"
#include "dev_cloud_login.h"
#include "dev_cloud_mine.h"
#include "dev_cloud_mine_manage.h"
#include "dev_cloud_share.h"
#include "dev_cloud_share_manage.h"
#include "dev_encode_cfg.h"
#include "dev_ticks.h"
#include "dialog_title.h"
#include "my_messag_box.h"
#include "next_dialog.h"
#include "notices.h"
#include "svc_events.h"
#include "svc_result_codes.h"
#include "test_main.h"
#include "txt_err_code.h"

namespace tst_cloud_device_page {

namespace {

// Ticks the ids, in order, in place of the ticks there were.
template <class Ticks> void SetTicks(Ticks& ticks, const QList<long long>& ids)
{
    // The ids go straight to the tick object and not through the model, so an id without a row can
    // be ticked too, as selectionRules() does with 33. The order given is the order Ids() returns
    // later, and the tests compare it.
    ticks.Clear();
    for (long long id : ids)
        ticks.Tick(id, true);
}

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// The ini group that holds the remembered login. RawIni() joins it to a key with '/', which is how
// QSettings addresses a key inside a group.
const QString kGroup = QStringLiteral("DevCloudUser");

// Lets a test name the result code alone, as in ErrText(2005), so that a change of wording does
// not touch the expectations.
QString ErrText(int code)
{
    return TxtErrCode::GetInstance()->GetErrorText(code);
}

// Counts the recorded calls since the last ClearCalls(), which init() makes before each test and
// several tests repeat just before the step they measure.
int Calls(const char* operation)
{
    return int(SimControl::CallsOf(operation).size());
}

// Reads the file through a QSettings of its own, past DataConfigIni, so a password comes back as
// the text that is stored and not as the opened password. A missing key gives an empty string, so
// a test that needs the key to exist has to check for that as well.
QString RawIni(const QString& key)
{
    QSettings ini(DataConfigIni::Path(), QSettings::IniFormat);
    return ini.value(kGroup + QLatin1Char('/') + key).toString();
}

// Looks at the read and write bits of group and others; one of them set is enough to fail. The
// owner's own bits and the execute bits are not judged.
bool OwnerOnly()
{
    const QFile::Permissions p = QFile::permissions(DataConfigIni::Path());
    return !(p & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
}

// Has to run before the DevCloud is built, because the page reads the remembered login and starts
// the login task in its constructor. The password is sealed first, as the page expects to open it
// again with ReadPassword().
void Remember(const QString& user, const QString& password)
{
    DataConfigIni::Write(kGroup, {{QStringLiteral("User"), user}, {QStringLiteral("RememberPassword"), true},
                                     {QStringLiteral("Password"), DataConfigIni::SealPassword(password)}});
}

// Uses isHidden() and not isVisible(): most tests never show the page, and the children of an
// unshown window are never visible, while isHidden() still tells which panel was switched off.
// Both panels must agree, so a half-switched account bar does not count as logged in.
bool LoggedIn(QWidget* page)
{
    return !page->findChild<QWidget*>(QStringLiteral("oRegPanel"))->isHidden()
        && page->findChild<QWidget*>(QStringLiteral("oUnregPanel"))->isHidden();
}

// Searches the log lines and the notices the caller collected for the plain demo password, also as
// part of a longer line.
bool NoPasswordLogged(const QStringList& notices)
{
    for (const QString& line : SimControl::LogLines() + notices)
        if (line.contains(QLatin1String(kDemoPassword)))
            return false;
    return true;
}

// Pass the list page itself and not the DevCloud around it: findChild() searches the whole tree,
// and every list page has a table of this same object name. The cast gives null if the model is of
// another class.
template <class Model> Model* ModelOf(QWidget* page)
{
    return qobject_cast<Model*>(page->findChild<QTableView*>(QStringLiteral("oTableView"))->model());
}

// A page logged in by its remembered login.
void WaitIdle(DevCloud* page)
{
    // The macro runs the event loop while it waits, which lets the result of the task reach the
    // page. On a timeout it marks the test as failed but returns from this helper alone, so the
    // caller's next lines still run.
    QTRY_VERIFY_WITH_TIMEOUT(!page->IsTaskRunning(), kServiceWaitMs);
}

} // namespace

// Qt Test calls the private slots in the order declared here, with init() before and cleanup()
// after each test, or each data row of a test. The tests therefore share no site, no ini file and
// no call records, and can be run singly.
class TstCloudDevicePage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startWithoutRememberedLogin();
    void rememberedLogin();
    void failedAutomaticLogin();
    void loginDialogChecksAndRemembers();
    void wrongPasswordInDialog();
    void eventsCoalesce();
    void eventDuringRefresh();
    void accountBar();
    void selectionRules();
    void restartAndRemoteConfig();
    void deviceConfiguration();
    void deleteFailureKeepsTicks();
    void deleteNamesTicksTheSearchHides();
    // Qt Test takes this for the data of the slot with the same name without "_data"; it is not
    // run as a test itself.
    void cancelAsksNamingTicksTheSearchHides_data();
    void cancelAsksNamingTicksTheSearchHides();
    void manageLimit();
    void manageRunsUnderDetailsOverlay();
    void closeDuringManage();
    void detailsDialog();
    void timeSync();
    void destroyDuringTimeSync();

private:
    // Owned by the fixture: created in init(), deleted and set to null in cleanup().
    TestSite* m_site = nullptr;
};

// The order matters: the site must be up before the login, and the call records are cleared last
// so that the fixture's own login is not counted. The ini file goes so that no login remembered by
// an earlier test starts by itself. If a check fails here, Qt Test skips the test function.
void TstCloudDevicePage::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    QFile::remove(DataConfigIni::Path());
    SimControl::ClearCalls();
}

// By now the pages of the test are gone, as locals or by an explicit delete. Events still on their
// way are flushed while the site exists, and the site is deleted after that.
void TstCloudDevicePage::cleanup()
{
    QVERIFY(DisarmNextDialogs());
    SimControl::FlushEvents(kServiceWaitMs);
    delete m_site;
    m_site = nullptr;
}

void TstCloudDevicePage::startWithoutRememberedLogin()
{
    Notices notices;
    DevCloud page;
    QVERIFY(!LoggedIn(&page));
    QVERIFY(!page.IsTaskRunning());
    // Checking right after construction is not enough, since a login could also be started by a
    // timer; this gives short timers their chance before the calls are counted.
    RunTimersDueWithin(100);
    QCOMPARE(Calls("MyCloudLogin"), 0);
    // Merely opening the page must not create the ini file.
    QVERIFY(!QFile::exists(DataConfigIni::Path()));
}

void TstCloudDevicePage::rememberedLogin()
{
    Notices notices;
    Remember(QStringLiteral("demo@cloud"), QLatin1String(kDemoPassword));
    const QString stored = RawIni(QStringLiteral("Password"));
    // Holds the login back for 300 ms, so that the running task and the rewritten password can be
    // seen before the answer arrives.
    SimControl::SetLatency("MyCloudLogin", 300);
    DevCloud page;
    QVERIFY(page.IsTaskRunning());
    // Rewritten (a new cipher text) before the login has answered: still the same password.
    QVERIFY(RawIni(QStringLiteral("Password")) != stored);
    // Needed beside the comparison above: a password that had been removed would read as empty and
    // would differ from the stored text too.
    QVERIFY(!RawIni(QStringLiteral("Password")).isEmpty());
    QVERIFY(RawIni(QStringLiteral("Password")) != QLatin1String(kDemoPassword));
    QCOMPARE(DataConfigIni::ReadPassword(kGroup, QStringLiteral("Password")), QLatin1String(kDemoPassword));
    WaitIdle(&page);
    QVERIFY(LoggedIn(&page));
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("lblAccount"))->text(), QStringLiteral("demo@cloud"));
    // The two pages list different sets. The cloud page shows the managed devices of the account,
    // 7 and 9, and the management page shows all six of its own devices, 7, 9 and 30 to 33.
    QCOMPARE(ModelOf<CloudDevModelEx>(page.findChild<DevCloudMine*>())->rowCount(), 2);
    QCOMPARE(ModelOf<CloudDevManageModelEx>(page.Detail()->findChild<DevCloudMineManage*>())->rowCount(), 6);
    QVERIFY(OwnerOnly());
    QVERIFY(NoPasswordLogged(notices.texts));
    QVERIFY(notices.texts.isEmpty());
}

void TstCloudDevicePage::failedAutomaticLogin()
{
    Notices notices;
    Remember(QStringLiteral("demo@cloud"), QStringLiteral("wrong"));
    DevCloud page;
    WaitIdle(&page);
    // One call means the failed login is not tried again. The empty notice list below shows that a
    // login the user did not ask for also fails silently.
    QCOMPARE(Calls("MyCloudLogin"), 1);
    QVERIFY(!LoggedIn(&page));
    RunTimersDueWithin(100);
    QVERIFY(notices.texts.isEmpty());
}

// Runs three dialogs on one page: a login without "Auto Login", a switch with it, and a switch
// that is cancelled. After the first two, a further DevCloud on the same ini file shows what the
// next start makes of the stored values.
void TstCloudDevicePage::loginDialogChecksAndRemembers()
{
    Notices notices;
    DevCloud page;
    auto fill = [](QDialog* dialog, const QString& user, const QString& password, bool remember) {
        dialog->findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->setText(user);
        dialog->findChild<QLineEdit*>(QStringLiteral("oPasswordEdit"))->setText(password);
        dialog->findChild<CustomCheck*>(QStringLiteral("cbRemember"))->SetChecked(remember);
    };
    // Empty fields first, the web pages, then a login without "Auto Login".
    OnNextDialog([&](QDialog* dialog) {
        // The handler runs while the dialog is open. A failed check in it leaves the lambda alone,
        // and the test function goes on after it.
        auto* login = qobject_cast<DevCloudLogin*>(dialog);
        QVERIFY(login);
        QCOMPARE(dialog->size(), QSize(363, 272));
        fill(dialog, QString(), QStringLiteral("x"), false);
        login->on_oLogin_clicked();
        fill(dialog, QStringLiteral("demo@cloud"), QString(), false);
        login->on_oLogin_clicked();
        login->on_btnReg_clicked();
        login->on_btnForget_clicked();
        // Two refused logins and two web page buttons must all have left the dialog open; only
        // then is the valid login entered.
        QVERIFY(dialog->isVisible());
        fill(dialog, QStringLiteral("demo@cloud"), QLatin1String(kDemoPassword), false);
        login->on_oLogin_clicked();
    });
    // Returns when the dialog has closed, so the handler has to be registered before this line and
    // the login state can be checked right after it without waiting.
    page.on_oLoginBtn_clicked();
    QVERIFY(LoggedIn(&page));
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("lblAccount"))->text(), QStringLiteral("demo@cloud"));
    notices.Settle(2);
    // Compares the first two notices in their order, user name before password, and does not judge
    // how many there are in total.
    QCOMPARE(notices.texts.mid(0, 2),
        (QStringList{QStringLiteral("Please enter the username."), QStringLiteral("Please enter the password.")}));
    const auto pages = SimControl::CallsOf("MyCloudGotoWebUrl");
    QCOMPARE(int(pages.size()), 2);
    // The first argument tells the two web pages apart: registration was clicked first and passes
    // 0, the forgotten password passes 1.
    QVERIFY(QString::fromStdString(pages.front().args).startsWith("0,"));
    QVERIFY(QString::fromStdString(pages.back().args).startsWith("1,"));
    // Without "Auto Login" the user name is still stored, while the password stays empty and the
    // flag is false.
    QCOMPARE(RawIni(QStringLiteral("User")), QStringLiteral("demo@cloud"));
    QCOMPARE(RawIni(QStringLiteral("Password")), QString());
    QCOMPARE(DataConfigIni::Read(kGroup, QStringLiteral("RememberPassword")).toBool(), false);
    QVERIFY(OwnerOnly());
    {
        // Without "Auto Login" the next start stays logged out.
        SimControl::ClearCalls();
        DevCloud next;
        QVERIFY(!next.IsTaskRunning());
        RunTimersDueWithin(100);
        QCOMPARE(Calls("MyCloudLogin"), 0);
        QVERIFY(!LoggedIn(&next));
    }

    // "Switch Account" with "Auto Login": the next dialog and the next page follow it.
    OnNextDialog([&](QDialog* dialog) {
        // The login before did not remember the password, so the dialog must open with an empty
        // field.
        QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("oPasswordEdit"))->text(), QString());
        fill(dialog, QStringLiteral("demo@cloud"), QLatin1String(kDemoPassword), true);
        qobject_cast<DevCloudLogin*>(dialog)->on_oLogin_clicked();
    });
    page.on_btnSwitchUser_clicked();
    QVERIFY(LoggedIn(&page));
    QCOMPARE(DataConfigIni::Read(kGroup, QStringLiteral("RememberPassword")).toBool(), true);
    QCOMPARE(DataConfigIni::ReadPassword(kGroup, QStringLiteral("Password")), QLatin1String(kDemoPassword));
    QVERIFY(RawIni(QStringLiteral("Password")) != QLatin1String(kDemoPassword));
    QVERIFY(OwnerOnly());
    OnNextDialog([&](QDialog* dialog) {
        // After a remembered login the dialog opens already filled in, with the password opened
        // from its sealed form and the box checked.
        QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("oPasswordEdit"))->text(), QLatin1String(kDemoPassword));
        QVERIFY(dialog->findChild<CustomCheck*>(QStringLiteral("cbRemember"))->IsChecked());
        dialog->reject();
    });
    page.on_btnSwitchUser_clicked();
    // Cancelling the dialog without an attempt keeps the session. A failed attempt ends it, as
    // wrongPasswordInDialog() shows.
    QVERIFY(LoggedIn(&page));
    SimControl::ClearCalls();
    DevCloud next;
    WaitIdle(&next);
    // The records were cleared before this page was built, so the one call is its own automatic
    // login.
    QCOMPARE(Calls("MyCloudLogin"), 1);
    QVERIFY(LoggedIn(&next));
    QVERIFY(NoPasswordLogged(notices.texts));
}

void TstCloudDevicePage::wrongPasswordInDialog()
{
    Notices notices;
    Remember(QStringLiteral("demo@cloud"), QLatin1String(kDemoPassword));
    DevCloud page;
    WaitIdle(&page);
    QVERIFY(LoggedIn(&page));
    // Kept to show further down that a failed login does not overwrite the remembered password.
    const QString before = RawIni(QStringLiteral("Password"));
    OnNextDialog([&](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("oPasswordEdit"))->setText(QStringLiteral("wrong"));
        qobject_cast<DevCloudLogin*>(dialog)->on_oLogin_clicked();
        // The login runs as a task of the dialog, so the handler has to run the event loop until
        // the task has ended before it can judge the outcome.
        QTRY_VERIFY_WITH_TIMEOUT(!qobject_cast<DevCloudLogin*>(dialog)->IsTaskRunning(), kServiceWaitMs);
        QVERIFY(dialog->isVisible());
        // The failed attempt has already logged the page out while the dialog is still open, and
        // rejecting the dialog does not bring the session back.
        QVERIFY(!LoggedIn(&page));
        dialog->reject();
    });
    page.on_btnSwitchUser_clicked();
    QVERIFY(!LoggedIn(&page));
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{ErrText(5013)});
    QCOMPARE(notices.types, QList<int>{0});
    // The sealed text is compared as it stands: a rewrite of even the same password would show,
    // because sealing gives a new cipher text each time.
    QCOMPARE(RawIni(QStringLiteral("Password")), before);
    QVERIFY(NoPasswordLogged(notices.texts));
}

void TstCloudDevicePage::eventsCoalesce()
{
    // Logs in at the service before the page exists and leaves the ini file absent, so the page
    // fills its lists without a login task to wait for.
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
    DevCloud page;
    // The events are handed to the page directly on the test's thread, which leaves the spacing
    // between them to the test.
    auto* observer = static_cast<IObserver<CEventBean>*>(&page);
    auto* mine = page.findChild<DevCloudMine*>();
    SetTicks(ModelOf<CloudDevModelEx>(mine)->Ticks(), {7, 9});
    SimControl::ClearCalls();
    // Ten events within 300 ms: one refresh, 500 ms after the first.
    for (int i = 0; i < 10; ++i) {
        // The first argument is the event type and runs 0, 2, 34, 0, 2, 34 and so on; the second
        // is the device. Only i == 5 carries a 1, and its type is 34 (5 % 3 is 2), so exactly one
        // of the ten events reports device 9 as deleted.
        CEventBean e(i % 3 == 0 ? 0 : i % 3 == 1 ? 2 : 34, 9, i == 5 ? 1 : 0, 0);
        observer->Update(e);
        if (i == 4)
            RunTimersDueWithin(300);
    }
    // The tick of the deleted device goes at once, while the list itself has not been read again
    // yet.
    QCOMPARE(ModelOf<CloudDevModelEx>(mine)->Ticks().Ids(), QList<long long>{7});
    QCOMPARE(Calls("DevGetCloudDeviceList"), 0);
    // 300 ms and 250 ms make 550 ms since the first event, past the 500 ms. If each event
    // restarted the timer, the refresh would be due at about 800 ms and the count here would still
    // be 0.
    RunTimersDueWithin(250);
    QCOMPARE(Calls("DevGetCloudDeviceList"), 1);
    // Shows that the five later events did not leave a second refresh behind.
    RunTimersDueWithin(600);
    QCOMPARE(Calls("DevGetCloudDeviceList"), 1);
    // Other types do nothing.
    for (int type : {1, 35, 36}) {
        // The device is 7 and the third argument is 1, so if one of these types were taken for a
        // deletion, the tick of 7 would be lost and the check below would fail.
        CEventBean e(type, 7, 1, 0);
        observer->Update(e);
    }
    RunTimersDueWithin(700);
    QCOMPARE(Calls("DevGetCloudDeviceList"), 1);
    QCOMPARE(ModelOf<CloudDevModelEx>(mine)->Ticks().Ids(), QList<long long>{7});
    // The details dialog gets the managed count, not the listed count.
    QCOMPARE(page.Detail()->findChild<DevCloudMineManage*>()->ManagedCount(), 3);
    QCOMPARE(ModelOf<CloudDevManageModelEx>(page.Detail()->findChild<DevCloudMineManage*>())->rowCount(), 6);
    // A deleted device leaves the shared page's checks as well.
    auto* share = page.findChild<DevCloudShare*>();
    SetTicks(ModelOf<CloudShareDevModelEx>(share)->Ticks(), {34, 35});
    // The first 34 is the event type, the second is the device that is gone.
    CEventBean gone(34, 34, 1, 0);
    observer->Update(gone);
    QTRY_COMPARE_WITH_TIMEOUT(ModelOf<CloudShareDevModelEx>(share)->Ticks().Ids(), QList<long long>{35}, kServiceWaitMs);
    // Runs out the timers the event has started while the page still exists.
    RunTimersDueWithin(600);
}

// An event that arrives while the lists are being read schedules the next refresh.
void TstCloudDevicePage::eventDuringRefresh()
{
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
    DevCloud page;
    auto* observer = static_cast<IObserver<CEventBean>*>(&page);
    SimControl::ClearCalls();
    // Keeps the refresh waiting inside the library until the helper thread sets the latency back
    // to 0. The event is thus certain to arrive during the call and not before or after it.
    SimControl::SetLatency("DevGetCloudDeviceList", kServiceWaitMs);
    // While the refresh waits in the library, a status event comes from the notifier
    // thread; then the call may return.
    std::atomic<bool> raised{false};
    // A second thread is needed because the refresh blocks the test's own thread. It waits until
    // the call is recorded, raises the event, flushes it and only then releases the call.
    // Releasing first would let the refresh end before the event was delivered. The deadline keeps
    // the loop from spinning forever if no call comes.
    std::thread site([&raised] {
        const QDeadlineTimer until(kServiceWaitMs);
        while (Calls("DevGetCloudDeviceList") == 0 && !until.hasExpired())
            std::this_thread::yield();
        SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kStatus, 9, 0);
        SimControl::FlushEvents(kServiceWaitMs);
        raised = true;
        SimControl::SetLatency("DevGetCloudDeviceList", 0);
    });
    CEventBean first(2, 9, 0, 0);
    observer->Update(first);
    RunTimersDueWithin(600);
    // Must come before the end of the function, as the thread writes to a local variable by
    // reference.
    site.join();
    QVERIFY(raised);
    // The event did not start a second read inside the first one. The next 600 ms bring exactly
    // one more, and the 600 ms after that bring none.
    QCOMPARE(Calls("DevGetCloudDeviceList"), 1);
    RunTimersDueWithin(600);
    QCOMPARE(Calls("DevGetCloudDeviceList"), 2);
    RunTimersDueWithin(600);
    QCOMPARE(Calls("DevGetCloudDeviceList"), 2);
}

void TstCloudDevicePage::accountBar()
{
    Notices notices;
    Remember(QStringLiteral("demo@cloud"), QLatin1String(kDemoPassword));
    DevCloud page;
    WaitIdle(&page);
    // The last argument limits the forced result to one call: the first logout fails with 2005,
    // the second goes through.
    SimControl::ForceResult("MyCloudLogout", 2005, 1);
    page.on_btnLogout_clicked();
    WaitIdle(&page);
    QVERIFY(LoggedIn(&page));
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{ErrText(2005)});
    page.on_btnLogout_clicked();
    WaitIdle(&page);
    QVERIFY(!LoggedIn(&page));
    // Logging out switches the panels but keeps the account name and the listed devices.
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("lblAccount"))->text(), QStringLiteral("demo@cloud"));
    QCOMPARE(ModelOf<CloudDevModelEx>(page.findChild<DevCloudMine*>())->rowCount(), 2);

    // Divider and the shared title toggle the table.
    auto* divider = page.findChild<QPushButton*>(QStringLiteral("pushButton"));
    // Found through the shared page, because the other list page has a table of the same name.
    auto* shareTable = page.findChild<DevCloudShare*>()->findChild<QTableView*>(QStringLiteral("oTableView"));
    QVERIFY(!shareTable->isHidden());
    // The divider's picture follows the table: the down picture while it is shown, the up picture
    // while it is hidden.
    QVERIFY(divider->styleSheet().contains(QLatin1String("divider_down_normal")));
    page.on_pushButton_clicked();
    QVERIFY(shareTable->isHidden());
    QVERIFY(divider->styleSheet().contains(QLatin1String("divider_up_normal")));
    // Emits the signal of the title in place of a mouse click, which has to bring the table back
    // as the divider would.
    emit page.findChild<DevCloudShare*>()->click_title();
    QVERIFY(!shareTable->isHidden());

    // "Refresh" while logged in: the cloud reloads, then both lists.
    page.on_btnLogout_clicked();
    WaitIdle(&page);
    QVERIFY(!LoggedIn(&page));
    OnNextDialog([](QDialog* dialog) {
        // Only the password is typed, so the login can succeed only if the dialog has filled in
        // the account name itself.
        dialog->findChild<QLineEdit*>(QStringLiteral("oPasswordEdit"))->setText(QLatin1String(kDemoPassword));
        qobject_cast<DevCloudLogin*>(dialog)->on_oLogin_clicked();
    });
    page.on_oLoginBtn_clicked();
    QVERIFY(LoggedIn(&page));
    SimControl::ClearCalls();
    page.on_btnRefresh_clicked();
    WaitIdle(&page);
    QCOMPARE(Calls("MyCloudRefresh"), 1);
    QStringList lists;
    // These records hold the list type as their argument, which the plain call count does not
    // show. They prove that both the own and the shared managed lists were read.
    for (const auto& call : SimControl::CallsOf("DevGetCloudDeviceList@type"))
        lists << QString::fromStdString(call.args);
    QVERIFY2(lists.contains(QString::number(DEV_CLOUD_MINE_MANAGED))
            && lists.contains(QString::number(DEV_CLOUD_SHARE_MANAGED)),
        qPrintable(lists.join(',')));
}

void TstCloudDevicePage::selectionRules()
{
    Notices notices;
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
    // The list page works without the DevCloud around it, but then the test has to load the list
    // itself.
    DevCloudMine mine;
    mine.RefreshList();
    auto* model = ModelOf<CloudDevModelEx>(&mine);
    // Restart, remote configuration and configuration need exactly one device, so two ticks are
    // refused. The two batch operations further down need at least one, so they are tried with
    // none.
    SetTicks(model->Ticks(), {7, 9});
    mine.doRestart();
    mine.doRemoteConfig();
    mine.doConfig();
    model->Ticks().Clear();
    mine.on_oCancelManageBtn_clicked();
    mine.on_btnTimeSync_clicked();
    notices.Settle(5);
    QCOMPARE(notices.texts,
        (QStringList{QStringLiteral("Please select a device."), QStringLiteral("Please select a device."),
            QStringLiteral("Please select a device."), QStringLiteral("Please select one or more devices."),
            QStringLiteral("Please select one or more devices.")}));
    // A ticked id matching no row: row operations inert, Restart still asks.
    SetTicks(model->Ticks(), {33});
    mine.doRemoteConfig();
    mine.doConfig();
    // The answer has to be queued before the operation, which asks and goes on within the same
    // call; 0 is "No" and 1 is "Yes".
    MyMessagBox::QueueTestAnswer(0);
    mine.doRestart();
    QCOMPARE(Calls("DevGotoRemoteConfig"), 0);
    QCOMPARE(Calls("DevRebootSystem"), 0);
    MyMessagBox::QueueTestAnswer(1);
    mine.doRestart();
    QCOMPARE(Calls("DevRebootSystem"), 1);
    // Restart works on the ticked id itself and needs no row for it, so the call goes out with 33.
    QCOMPARE(QString::fromStdString(SimControl::CallsOf("DevRebootSystem").front().args).left(2), QStringLiteral("33"));
    // Cancel on the cloud page emits and keeps the ticks.
    QList<std::pair<std::list<DEV_ID>, bool>> manage;
    // On its own the page only reports the wish through this signal; nothing here carries it out,
    // which is why the ticks must still be there afterwards.
    connect(&mine, &DevCloudMine::devManage_sig, this,
        [&manage](const std::list<DEV_ID>& ids, bool on) { manage.append({ids, on}); });
    SetTicks(model->Ticks(), {9, 7});
    MyMessagBox::QueueTestAnswer(1);
    mine.on_oCancelManageBtn_clicked();
    QCOMPARE(manage.size(), 1);
    // The ids leave in the order they were ticked, 9 before 7, and not in the order of the rows.
    QVERIFY(manage.first().first == (std::list<DEV_ID>{9, 7}));
    QCOMPARE(manage.first().second, false);
    QCOMPARE(model->Ticks().Ids(), (QList<long long>{9, 7}));
}

void TstCloudDevicePage::restartAndRemoteConfig()
{
    Notices notices;
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
    // Keeps the device offline for 300 ms after the restart, long enough for the checks below to
    // see it offline and then see it come back.
    SimControl::RebootDelay(300);
    DevCloudMine mine;
    mine.RefreshList();
    SetTicks(ModelOf<CloudDevModelEx>(&mine)->Ticks(), {7});
    mine.doRemoteConfig();
    QCOMPARE(QString::fromStdString(SimControl::CallsOf("DevGotoRemoteConfig").front().args),
        QStringLiteral("7,0,http://10.8.0.7"));
    MyMessagBox::QueueTestAnswer(1);
    mine.doRestart();
    CDeviceBean dev;
    QCOMPARE(Svc()->DevGetElement(7, dev), 0);
    QVERIFY(!SvcStatusOnline(dev.statusCode));
    // The condition reads the device anew on each try; testing the copy from above again would
    // never see a change.
    QTRY_VERIFY_WITH_TIMEOUT(Svc()->DevGetElement(7, dev) == 0 && SvcStatusOnline(dev.statusCode), kServiceWaitMs);
    // A refused restart is shown.
    SimControl::ForceResult("DevRebootSystem", 2026, 1);
    MyMessagBox::QueueTestAnswer(1);
    mine.doRestart();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{ErrText(2026)});
}

void TstCloudDevicePage::deviceConfiguration()
{
    Notices notices;
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
    std::list<DEV_ID> ids{33};
    // The cloud page lists managed devices only, so 33 is taken into management to get a row.
    QCOMPARE(Svc()->DevUpdateManageState(ids, 1), 0);
    QVERIFY(SimControl::SetDeviceStatus(33, 2005));
    DevCloudMine mine;
    mine.RefreshList();
    SetTicks(ModelOf<CloudDevModelEx>(&mine)->Ticks(), {33});
    mine.doConfig();
    notices.Settle(1);
    QCOMPARE(notices.texts.last(), QStringLiteral("The device is offline."));
    SimControl::SetChannelRights(7, 0);
    SetTicks(ModelOf<CloudDevModelEx>(&mine)->Ticks(), {7});
    mine.doConfig();
    notices.Settle(2);
    QCOMPARE(notices.texts.last(), ErrText(2026));
    // -1 has every bit set, which gives back the rights that 0 had taken away.
    SimControl::SetChannelRights(7, -1);
    // Set inside the handler, so it also catches the case that no dialog opened at all.
    bool opened = false;
    OnNextDialog([&](QDialog* dialog) {
        opened = qobject_cast<CDevEncodeCfg*>(dialog) != nullptr;
        dialog->reject();
    });
    mine.doConfig();
    QVERIFY(opened);
}

// Goes through the three outcomes on the same two ticks: "No" makes no call, a refused call keeps
// ticks and rows so that the user can try again, and a successful one clears the ticks and leaves
// 6 - 2 = 4 rows.
void TstCloudDevicePage::deleteFailureKeepsTicks()
{
    Notices notices;
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
    DevCloudMineManage page;
    page.RefreshList();
    auto* model = ModelOf<CloudDevManageModelEx>(&page);
    SetTicks(model->Ticks(), {30, 31});
    MyMessagBox::QueueTestAnswer(0);
    page.on_oDelBtn_clicked();
    QCOMPARE(Calls("DevDelElements"), 0);
    SimControl::ForceResult("DevDelElements", 2026, 1);
    MyMessagBox::QueueTestAnswer(1);
    page.on_oDelBtn_clicked();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{ErrText(2026)});
    QCOMPARE(model->Ticks().Ids(), (QList<long long>{30, 31}));
    QCOMPARE(model->rowCount(), 6);
    MyMessagBox::QueueTestAnswer(1);
    page.on_oDelBtn_clicked();
    QVERIFY(model->Ticks().Ids().isEmpty());
    QCOMPARE(model->rowCount(), 4);
}

void TstCloudDevicePage::deleteNamesTicksTheSearchHides()
{
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
    DevCloudMine mine;
    mine.RefreshList();
    auto* model = ModelOf<CloudDevModelEx>(&mine);
    auto* view = mine.findChild<TableViewEx*>(QStringLiteral("oTableView"));
    SetTicks(model->Ticks(), {7, 9});
    // The search for the name of the first ticked row hides the other one.
    int first = -1;
    // Runs from the last row up, so that the variable ends on the topmost ticked row.
    for (int row = model->rowCount() - 1; row >= 0; --row)
        if (model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            first = row;
    QVERIFY(first >= 0);
    mine.onFilter(model->index(first, 1).data().toString());
    int hidden = 0;
    // The search hides rows in the view and leaves them in the model, so the tick of a hidden row
    // can still be read here and still counts for the deletion.
    for (int row = 0; row < model->rowCount(); ++row)
        hidden += view->isRowHidden(row) && model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    QCOMPARE(hidden, 1);
    MyMessagBox::QueueTestAnswer(0);
    mine.on_oDelBtn_clicked();
    // The message box is a single shared object, and its label still holds the question after the
    // box was answered.
    QCOMPARE(MyMessagBox::GetInstance()->findChild<QLabel*>(QStringLiteral("Poplabel"))->text(),
        QStringLiteral("Deleting 2 device(s) may affect existing services; the search hides 1 of them. Continue?"));
    QCOMPARE(Calls("DevDelElements"), 0);
    QCOMPARE(model->Ticks().Ids(), (QList<long long>{7, 9}));
}

// Cancel on each of the four pages asks as Delete does, naming the tick the search hides;
// "No" changes nothing, "Yes" takes out the ticked devices alone, one log row each.
void TstCloudDevicePage::cancelAsksNamingTicksTheSearchHides_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<long long>("shown");
    QTest::addColumn<long long>("hidden");
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("answer");
    for (int answer : {0, 1}) {
        const QByteArray tag = answer ? " yes" : " no";
        // The four pages with two answers make eight rows. The LL suffix is needed because the
        // type of each value must match its column exactly, and a plain 7 would be an int.
        QTest::newRow("mine" + tag) << "mine" << 7LL << 9LL << "Cloud-Cam" << answer;
        QTest::newRow("share" + tag) << "share" << 34LL << 36LL << "Shared-Warehouse" << answer;
        // The management pages search by status.
        QTest::newRow("mine manage" + tag) << "mineManage" << 30LL << 9LL << "Online" << answer;
        QTest::newRow("share manage" + tag) << "shareManage" << 36LL << 34LL << "Online" << answer;
    }
}

void TstCloudDevicePage::cancelAsksNamingTicksTheSearchHides()
{
    QFETCH(QString, page);
    QFETCH(long long, shown);
    QFETCH(long long, hidden);
    QFETCH(QString, search);
    QFETCH(int, answer);
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
    // With 7, 9 and 34 managed from the start, this gives the five ids below. Both devices of
    // every data row are then under management and can be taken out.
    std::list<DEV_ID> more{30, 36};
    QCOMPARE(Svc()->DevUpdateManageState(more, 1), 0);
    const QList<long long> managed{7, 9, 30, 34, 36};
    // Makes the shown device online and the other offline, so that the search for "Online" on the
    // management pages matches the first and hides the second.
    QVERIFY(SimControl::SetDeviceStatus(shown, 0));
    QVERIFY(SimControl::SetDeviceStatus(hidden, 2005));
    Remember(QStringLiteral("demo@cloud"), QLatin1String(kDemoPassword));
    DevCloud cloud;
    WaitIdle(&cloud);
    QWidget* list = cloud.Detail()->findChild<DevCloudShareManage*>();
    if (page == QLatin1String("mine"))
        list = cloud.findChild<DevCloudMine*>();
    else if (page == QLatin1String("share"))
        list = cloud.findChild<DevCloudShare*>();
    else if (page == QLatin1String("mineManage"))
        list = cloud.Detail()->findChild<DevCloudMineManage*>();
    QVERIFY(list);
    auto* model = list->findChild<QTableView*>(QStringLiteral("oTableView"))->model();
    QTRY_VERIFY_WITH_TIMEOUT(model->rowCount() >= 2, kServiceWaitMs);
    // The name's column: after "Added" on the management pages.
    const int nameColumn = page.endsWith(QLatin1String("Manage")) ? 2 : 1;
    // The model is known here only by its base class, so the row is found by comparing names with
    // the service, and the box is ticked through setData(). The result is false if no row has the
    // name.
    const auto tick = [&](long long id) {
        for (int row = 0; row < model->rowCount(); ++row) {
            CDeviceBean dev;
            if (Svc()->DevGetElement(id, dev) == 0
                && model->index(row, nameColumn).data().toString() == QString::fromStdString(dev.strName))
                return model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole);
        }
        return false;
    };
    QVERIFY(tick(shown));
    QVERIFY(tick(hidden));
    // Called by name because the four page classes are held as a plain QWidget pointer.
    QMetaObject::invokeMethod(list, "onFilter", Q_ARG(QString, search));
    // The number of log rows before the step; the check further down counts what was added to it.
    unsigned int logged = 0;
    QCOMPARE(Svc()->LogQueryElement("", &logged), 0);
    SimControl::ClearCalls();
    MyMessagBox::QueueTestAnswer(answer);
    list->findChild<QPushButton*>(QStringLiteral("oCancelManageBtn"))->click();
    QCOMPARE(MyMessagBox::GetInstance()->findChild<QLabel*>(QStringLiteral("Poplabel"))->text(),
        DevTicks::ReleaseQuestion(2, 1));
    // The comparison above takes its expected text from the same function, so the wording is
    // checked here on its own.
    QCOMPARE(DevTicks::ReleaseQuestion(2, 1),
        QStringLiteral("Taking 2 device(s) out of local management removes them from the site; the search hides 1 "
                       "of them. Continue?"));
    QList<long long> left = managed;
    if (answer) {
        left.removeOne(shown);
        left.removeOne(hidden);
    }
    // The task may belong to either window, the cloud page or the details dialog, depending on the
    // list page, so both have to be idle.
    QTRY_VERIFY_WITH_TIMEOUT(!cloud.IsTaskRunning() && !cloud.Detail()->IsTaskRunning(), kServiceWaitMs);
    // The answer doubles as the expected count: 0 calls for "No", and for "Yes" one call that
    // covers both devices.
    QCOMPARE(Calls("DevUpdateManageState"), answer);
    std::list<long long> devices;
    QCOMPARE(Svc()->DevGetDeviceList(0, devices), 0);
    // Goes through all five managed devices and not just the two ticked ones, so a device taken
    // out by mistake is noticed as well.
    for (long long id : managed)
        QCOMPARE(std::find(devices.begin(), devices.end(), id) != devices.end(), left.contains(id));
    unsigned int total = 0;
    QCOMPARE(Svc()->LogQueryElement("", &total), 0);
    QCOMPARE(total, logged + (answer ? 2 : 0));
    if (answer) {
        std::list<CLogBean> logs;
        QCOMPARE(Svc()->LogGetElement(0, 2, logs), 0);
        QStringList names;
        for (const CLogBean& log : logs)
            names << QString::fromStdString(log.strP1);
        // Both lists of names are sorted, so the test does not depend on which device was logged
        // first.
        names.sort();
        CDeviceBean a, b;
        Svc()->DevGetElement(shown, a);
        Svc()->DevGetElement(hidden, b);
        QStringList want{QString::fromStdString(a.strName), QString::fromStdString(b.strName)};
        want.sort();
        QCOMPARE(names, want);
    }
}

void TstCloudDevicePage::manageLimit()
{
    Notices notices;
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
    DevCloudMineManage page;
    std::list<CDeviceBean> own;
    Svc()->DevGetCloudDeviceList(DEV_CLOUD_MINE_ALL, own);
    // Tells the page that 60 devices are managed already. Five ticks would make 65 and are
    // refused; four make 64 and are accepted. Device 7 counts among the five although it is
    // managed already.
    page.UpdateList(own, 60, false);
    auto* model = ModelOf<CloudDevManageModelEx>(&page);
    QSignalSpy manage(&page, &DevCloudMineManage::devManage_sig);
    SetTicks(model->Ticks(), {30, 31, 32, 33, 7});
    page.on_oBatchManageBtn_clicked();
    QCOMPARE(manage.size(), 0);
    notices.Settle(1);
    QCOMPARE(notices.types, QList<int>{1});
    QCOMPARE(notices.texts, QStringList{QStringLiteral("The number of managed cloud devices reached the upper limit.")});
    SetTicks(model->Ticks(), {30, 31, 32, 33});
    page.on_oBatchManageBtn_clicked();
    QCOMPARE(manage.size(), 1);
    QCOMPARE(manage.at(0).at(1).toBool(), true);
    // The ticks go as soon as the request has been sent, while a refused one keeps the page from
    // sending anything.
    QVERIFY(model->Ticks().Ids().isEmpty());
}

void TstCloudDevicePage::manageRunsUnderDetailsOverlay()
{
    Notices notices;
    Remember(QStringLiteral("demo@cloud"), QLatin1String(kDemoPassword));
    auto* page = new DevCloud;
    WaitIdle(page);
    DevCloudDetail* detail = page->Detail();
    auto* mineM = detail->findChild<DevCloudMineManage*>();
    // Long enough to see the task running on the details dialog, which runs it in place of the
    // cloud page.
    SimControl::SetLatency("DevUpdateManageState", 200);
    SetTicks(ModelOf<CloudDevManageModelEx>(mineM)->Ticks(), {31});
    mineM->on_oBatchManageBtn_clicked();
    QVERIFY(detail->IsTaskRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!detail->IsTaskRunning(), kServiceWaitMs);
    // The lists change through the events only.
    QTRY_COMPARE_WITH_TIMEOUT(
        ModelOf<CloudDevModelEx>(page->findChild<DevCloudMine*>())->rowCount(), 3, kServiceWaitMs);
    // The next request fails once with 19, and the notice must show the text for that code.
    SimControl::ForceResult("DevUpdateManageState", 19, 1);
    SetTicks(ModelOf<CloudDevManageModelEx>(mineM)->Ticks(), {32});
    mineM->on_oBatchManageBtn_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(!detail->IsTaskRunning(), kServiceWaitMs);
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{ErrText(19)});
    delete page;
}

// Closing the page while a manage task waits in the library: the thread finishes on its
// own and goes, nothing of the page is called, nothing is shown.
void TstCloudDevicePage::closeDuringManage()
{
    Notices notices;
    Remember(QStringLiteral("demo@cloud"), QLatin1String(kDemoPassword));
    auto* page = new DevCloud;
    WaitIdle(page);
    page->show();
    DevCloudDetail* detail = page->Detail();
    auto* mineM = detail->findChild<DevCloudMineManage*>();
    SimControl::SetLatency("DevUpdateManageState", kServiceWaitMs);
    SetTicks(ModelOf<CloudDevManageModelEx>(mineM)->Ticks(), {32});
    mineM->on_oBatchManageBtn_clicked();
    QVERIFY(detail->IsTaskRunning());
    // Waits until the call has entered the library; deleting the page earlier would not test a
    // thread caught in the middle of a call.
    QTRY_COMPARE_WITH_TIMEOUT(Calls("DevUpdateManageState"), 1, kServiceWaitMs);
    delete page;
    // The call is still waiting; now it may end and take device 32 into management.
    std::list<long long> devices;
    Svc()->DevGetDeviceList(0, devices);
    // Device 32 is not managed yet, which proves that the delete above did not wait for the call
    // to finish.
    QVERIFY(std::find(devices.begin(), devices.end(), 32) == devices.end());
    SimControl::SetLatency("DevUpdateManageState", 0);
    // Device 32 appearing under management proves that the thread outlived the page and completed
    // its call.
    QTRY_VERIFY_WITH_TIMEOUT(Svc()->DevGetDeviceList(0, devices) == 0
            && std::find(devices.begin(), devices.end(), 32) != devices.end(),
        kServiceWaitMs);
    // Gives late reactions every chance to show before the last check: events from the service,
    // short timers, and objects marked with deleteLater(), which a plain pass through the event
    // loop may leave alone.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    RunTimersDueWithin(100);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(notices.texts.isEmpty());
}

void TstCloudDevicePage::detailsDialog()
{
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
    DevCloudDetail detail(nullptr);
    QCOMPARE(detail.size(), QSize(1023, 586));
    QCOMPARE(detail.minimumSize(), QSize(960, 550));
    QCOMPARE(int(detail.windowFlags()), 0x10801);
    auto* table = detail.findChild<DevCloudShareManage*>()->findChild<QTableView*>(QStringLiteral("oTableView"));
    QVERIFY(!table->isHidden());
    detail.on_pushButton_clicked();
    QVERIFY(table->isHidden());
    // Opens and closes the dialog once to show that the folded table stays folded; it takes the
    // title's signal to unfold it.
    OnNextDialog([](QDialog* dialog) { dialog->close(); });
    detail.exec();
    QVERIFY(table->isHidden());
    emit detail.findChild<DevCloudShareManage*>()->click_title();
    QVERIFY(!table->isHidden());
    detail.show();
    detail.showMax();
    QVERIFY(detail.isMaximized());
    detail.showMax();
    QVERIFY(!detail.isMaximized());
    // A double-click on the title bar does the same.
    auto* title = detail.findChild<DialogTitle*>();
    QVERIFY(title);
    QTest::mouseDClick(title, Qt::LeftButton, Qt::NoModifier, QPoint(20, title->height() / 2));
    QVERIFY(detail.isMaximized());
    QTest::mouseDClick(title, Qt::LeftButton, Qt::NoModifier, QPoint(20, title->height() / 2));
    QVERIFY(!detail.isMaximized());
}

void TstCloudDevicePage::timeSync()
{
    Notices notices;
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
    // Together with 7 and 9 this gives the page one offline device, 33, and one without rights,
    // 31, to be sorted out before the question.
    std::list<DEV_ID> ids{30, 31, 33};
    QCOMPARE(Svc()->DevUpdateManageState(ids, 1), 0);
    QVERIFY(SimControl::SetDeviceStatus(33, 2005));
    SimControl::SetChannelRights(31, 0);
    DevCloudMine mine;
    mine.RefreshList();
    auto* model = ModelOf<CloudDevModelEx>(&mine);
    // Offline 33, 31 without the bit: only 9 and 7 are asked about, in check order.
    SetTicks(model->Ticks(), {33, 9, 31, 7});
    // Keeps the first run going while the second click comes.
    SimControl::SetLatency("DevSyncTime", 150);
    MyMessagBox::QueueTestAnswer(1);
    mine.on_btnTimeSync_clicked();
    QVERIFY(model->Ticks().Ids().isEmpty());
    SetTicks(model->Ticks(), {7});
    mine.on_btnTimeSync_clicked();
    // A click during a run is refused with a notice and keeps its ticks, while the click that
    // started the run cleared them.
    QCOMPARE(model->Ticks().Ids(), QList<long long>{7});
    notices.Settle(2);
    QCOMPARE(notices.texts.first(), QStringLiteral("Time sync is in progress."));
    QCOMPARE(notices.texts.last(), QStringLiteral("Time sync completed."));
    QCOMPARE(notices.types.last(), 1);
    const auto calls = SimControl::CallsOf("DevSyncTime");
    // Four devices were ticked and two were called, 9 before 7 as ticked; 33 and 31 were left out.
    QCOMPARE(int(calls.size()), 2);
    QCOMPARE(QString::fromStdString(calls.front().args), QStringLiteral("9"));
    QCOMPARE(QString::fromStdString(calls.back().args), QStringLiteral("7"));
    // One forced failure: the batch result.
    SimControl::SetLatency("DevSyncTime", 0);
    // The forced failure hits the first call, device 9, and device 7 then succeeds. The run does
    // not stop at the failure, and the notice reports 1 and 1.
    SimControl::ForceResult("DevSyncTime", 2005, 1);
    SetTicks(model->Ticks(), {9, 7});
    MyMessagBox::QueueTestAnswer(1);
    mine.on_btnTimeSync_clicked();
    notices.Settle(3);
    QCOMPARE(notices.types.last(), 0);
    QCOMPARE(notices.texts.last(), QStringLiteral("Result: %1 succeeded, %2 failed.").arg(1).arg(1));
    // "No", or nothing eligible: nothing starts, the ticks go.
    SimControl::ClearCalls();
    SetTicks(model->Ticks(), {9});
    MyMessagBox::QueueTestAnswer(0);
    mine.on_btnTimeSync_clicked();
    SetTicks(model->Ticks(), {33, 31});
    // No answer is queued for this click, because with no eligible device the page does not get as
    // far as asking.
    mine.on_btnTimeSync_clicked();
    QVERIFY(model->Ticks().Ids().isEmpty());
    RunTimersDueWithin(100);
    QCOMPARE(Calls("DevSyncTime"), 0);
    // Still the three notices from before: neither "No" nor an empty choice shows anything.
    QCOMPARE(notices.texts.size(), 3);
}

// The device in progress finishes; no further device, no notice.
void TstCloudDevicePage::destroyDuringTimeSync()
{
    Notices notices;
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
    auto* mine = new DevCloudMine;
    mine->RefreshList();
    SetTicks(ModelOf<CloudDevModelEx>(mine)->Ticks(), {9, 7});
    SimControl::SetLatency("DevSyncTime", 300);
    MyMessagBox::QueueTestAnswer(1);
    mine->on_btnTimeSync_clicked();
    // Waits until the first device is being synchronised, so that the page is deleted with device
    // 7 still to come.
    QTRY_COMPARE_WITH_TIMEOUT(Calls("DevSyncTime"), 1, kServiceWaitMs);
    delete mine;
    // Still one call after the page is gone: the second device is never started.
    QCOMPARE(Calls("DevSyncTime"), 1);
    RunTimersDueWithin(100);
    QVERIFY(notices.texts.isEmpty());
}

// The class with Q_OBJECT is defined in a source file, so the generated moc code has to be
// included after it, inside the same namespace.
HALVERN_TEST_MAIN(TstCloudDevicePage)
#include "tst_cloud_device_page.moc"
} // namespace tst_cloud_device_page
