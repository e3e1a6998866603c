// "User Info": levels offered, the checks of OK, passwords, and the rights table with its
// pickers, each read back from the record the stand-in received.
#include <QAbstractItemModelTester>
#include <QFile>
#include <QtTest>

#include "control/sim_control.h"
#include "dialog_fixture.h"
#include "notices.h"
#include "test_main.h"
#include "txt_err_code.h"

namespace tst_user_info {

using namespace UserFixture;

namespace {

// These are the numbers found in a saved record. The tests address table rows by other codes: row
// 100 is saved as 0 and row 201 as 1, while row 500 is saved as both 5 and 39.
const int kLive = 0; // stored number of "Live View"
const int kPlayback = 1; // "Play Remote Recording"
const int kTalk = 5; // "Two-way Audio", channel part
const int kTalkDevices = 39; // its device part
const int kUsers = 29; // "User Management"

} // namespace

// Each test logs in, opens a UserDialog, works its fields and compares the account read back from
// the library. The site is new for each run, so saved changes do not carry over.
class TstUserInfo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void levels_data();
    void levels();
    void okChecks_data();
    void okChecks();
    void passwords();
    void failedSaveKeepsFields();
    void storeFailureKeepsDialog_data();
    void storeFailureKeepsDialog();
    void adminRights();
    void operatorRights();
    void twoWayAudio();
    void headerTwice();
    void pickers();
    void rightsReachTheSite();
    void privilegeView();

private:
    // Lives from init to cleanup; the tests reach the site through the session and not through
    // this pointer.
    TestSite* m_site = nullptr;
};

void TstUserInfo::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
}

void TstUserInfo::cleanup()
{
    // A forced result that no call used up would otherwise make a save in the next test fail.
    SimControl::ClearForced();
    delete m_site;
    m_site = nullptr;
}

// An empty "edited" stands for a new account. "rows" is the length of the rights table: 26 for an
// administrator, 21 for an operator, and 0 when one edits oneself.
void TstUserInfo::levels_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("self");
    QTest::addColumn<int>("rows");
    QTest::newRow("super administrator adds")
        << "admin"
        << "" << QStringList{"Administrator", "Operator"} << "Administrator" << false << 26;
    // An administrator may create operators only, so that is the single level offered and the
    // shorter table follows from it.
    QTest::newRow("administrator adds") << "manager1"
                                        << "" << QStringList{"Operator"} << "Operator" << false << 21;
    QTest::newRow("super administrator edits an administrator")
        << "admin"
        << "manager1" << QStringList{"Administrator", "Operator"} << "Administrator" << false << 26;
    // One's own level must be among those offered so that it can be shown, although the choice
    // itself is locked.
    QTest::newRow("administrator edits himself")
        << "manager1"
        << "manager1" << QStringList{"Administrator", "Operator"} << "Administrator" << true << 0;
    QTest::newRow("super administrator edits himself")
        << "admin"
        << "admin" << QStringList{"Super Administrator", "Administrator", "Operator"} << "Super Administrator" << true
        << 0;
}

void TstUserInfo::levels()
{
    QFETCH(QString, login);
    QFETCH(QString, edited);
    QFETCH(QStringList, offered);
    QFETCH(QString, current);
    QFETCH(bool, self);
    QFETCH(int, rows);
    QVERIFY(LoginAs(login.toStdString()));
    UserDialog d(edited.toStdString());
    QStringList texts;
    for (int i = 0; i < d.level->count(); ++i)
        texts << d.level->itemText(i);
    QCOMPARE(texts, offered);
    QCOMPARE(d.level->currentText(), current);
    // Nobody changes his own level or name; both fields are closed exactly when the account edited
    // is the one logged in.
    QCOMPARE(d.level->isEnabled(), !self);
    QCOMPARE(d.name->isEnabled(), !self);
    QCOMPARE(d.model->rowCount(), rows);
    QCOMPARE(d.dlg->windowTitle(), QStringLiteral("User Info"));
    QCOMPARE(d.ok->text(), edited.isEmpty() ? QStringLiteral("Add") : QStringLiteral("OK"));
    // The stored form is never put into the password fields.
    QCOMPARE(d.password->text(), QString());
    QCOMPARE(d.password->echoMode(), QLineEdit::Password);
    // With no rows to mark, a press on the header must not put any code into the set of ticks
    // behind the table.
    if (self) {
        d.PressHeader();
        QCOMPARE(d.model->rowCount(), 0);
        QVERIFY(d.model->Ticks().Ids().isEmpty());
    }
}

// An empty notice means that OK is expected to succeed. In the other rows it is the one message
// that must appear.
void TstUserInfo::okChecks_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("notice");
    // The passwords differ here too, so the row proves the order of the checks: the missing name
    // is reported first and alone.
    QTest::newRow("no name first") << "Administrator"
                                   << ""
                                   << "a1"
                                   << "b2"
                                   << "Please enter a username.";
    QTest::newRow("different passwords") << "Administrator"
                                         << "new-admin"
                                         << "a1"
                                         << "b2"
                                         << "The passwords entered are not the same. Please try again.";
    // Two empty fields are equal and pass the comparison, so the rule that an administrator needs
    // a password is what stops this one.
    QTest::newRow("administrator without password") << "Administrator"
                                                    << "new-admin"
                                                    << ""
                                                    << ""
                                                    << "The admin password must be set.";
    // The same empty fields are accepted for an operator, for whom no password is required.
    QTest::newRow("operator without password") << "Operator"
                                               << "new-op"
                                               << ""
                                               << ""
                                               << "";
}

void TstUserInfo::okChecks()
{
    QFETCH(QString, level);
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, confirm);
    QFETCH(QString, notice);
    Notices notices;
    QVERIFY(LoginAs("admin"));
    UserDialog d;
    d.level->setCurrentText(level);
    d.Type(name, password, confirm);
    // Cleared just before OK, so that the empty call list below speaks for this click alone.
    SimControl::ClearCalls();
    d.ok->click();
    if (notice.isEmpty()) {
        QCOMPARE(d.dlg->result(), int(QDialog::Accepted));
        const CUserBean stored = Account(name.toStdString());
        // 2 is the stored level of an operator; an administrator is stored as 1.
        QCOMPARE(stored.nLevel, 2);
        // LoginAs fails for this account while a login with an empty password succeeds, so the
        // account was really stored without a password.
        QVERIFY(LoginAs(name.toStdString()) == false);
        QCOMPARE(Svc()->SessionLogin(kSiteAddress, kSitePort, name.toStdString(), ""), 0);
        return;
    }
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{notice});
    // The dialog's own checks give type 1. Errors returned by the library come with type 0, as
    // failedSaveKeepsFields shows.
    QCOMPARE(notices.types, QList<int>{1});
    RunTimersDueWithin(0);
    // A refused OK must stop before the library is called, so not even an attempt to add the
    // account may be recorded.
    QVERIFY(SimControl::CallsOf("UserAddElement").empty());
    QVERIFY(d.dlg->isVisible());
}

// Follows a password through three edits: untouched fields, a new password for another account,
// and untouched fields on one's own. Logins then show which password counts, and a search looks
// for the typed one in clear.
void TstUserInfo::passwords()
{
    SimControl::SetPasswordCheckCacheForTest(false);
    // Kept as bytes so that the same value can be searched for in the raw store files below.
    const QByteArray typed = "Fresh#Word7";
    QVERIFY(LoginAs("admin"));
    // Records carry no password form; untouched fields keep the stored password.
    QVERIFY(Account("op-live").strPassword.empty());
    {
        // OK with nothing typed: the empty password fields mean "no change", not "no password",
        // which the login below proves.
        UserDialog d("op-live");
        d.ok->click();
        QCOMPARE(d.dlg->result(), int(QDialog::Accepted));
    }
    QCOMPARE(Svc()->SessionLogin(kSiteAddress, kSitePort, "op-live", kDemoPassword), 0);
    // The login just tested replaced the session, so admin must log in again before the next edit.
    QVERIFY(LoginAs("admin"));
    {
        UserDialog d("op-live");
        d.Type(QStringLiteral("op-live"), QString::fromLatin1(typed), QString::fromLatin1(typed));
        d.ok->click();
        QCOMPARE(d.dlg->result(), int(QDialog::Accepted));
    }
    QCOMPARE(Svc()->SessionLogin(kSiteAddress, kSitePort, "op-live", typed.toStdString()), 0);
    // The old password must fail as well; the new one working would not show that it replaced the
    // old one.
    QCOMPARE(Svc()->SessionLogin(kSiteAddress, kSitePort, "op-live", kDemoPassword), int(SVC_ERR_AUTH_FAILED));
    // Editing oneself with untouched fields keeps one's password.
    QVERIFY(LoginAs("manager1"));
    SimControl::ClearCalls();
    {
        UserDialog d("manager1");
        d.ok->click();
        QCOMPARE(d.dlg->result(), int(QDialog::Accepted));
    }
    // Makes sure that a save was really sent. Had the dialog closed without one, the unchanged
    // password would prove nothing.
    QCOMPARE(int(SimControl::CallsOf("UserModifyElement").size()), 1);
    QCOMPARE(Svc()->SessionLogin(kSiteAddress, kSitePort, "manager1", kDemoPassword), 0);

    // After the restart the new password has to come from the store and not from what the library
    // held in memory.
    QCOMPARE(RestartService(), 0);
    QCOMPARE(Svc()->SessionLogin(kSiteAddress, kSitePort, "op-live", typed.toStdString()), 0);
    // The typed password is nowhere in clear: call log, log lines, store.
    for (const SimControl::Call& call : SimControl::Calls())
        QVERIFY2(!QByteArray::fromStdString(call.args).contains(typed), call.name.c_str());
    QVERIFY(!SimControl::LogLines().join('\n').toUtf8().contains(typed));
    // The file ending in "-wal" can hold recent writes that have not reached the main file yet. It
    // need not exist, so a file that does not open is passed over.
    for (const QString& suffix : {QString(), QStringLiteral("-wal")}) {
        QFile file(SimControl::StorePath() + suffix);
        if (file.open(QIODevice::ReadOnly))
            QVERIFY(!file.readAll().contains(typed));
    }
}

// After a failed save the dialog must stay open with all that was entered, the account must be as
// before, and a second OK must succeed without typing anything again.
void TstUserInfo::failedSaveKeepsFields()
{
    Notices notices;
    QVERIFY(LoginAs("admin"));
    UserDialog d("op-play");
    // Raising the level rebuilds the rights table with all 26 rows marked, which is the count
    // expected after the failure.
    d.level->setCurrentText(QStringLiteral("Administrator"));
    d.Type(QStringLiteral("op-renamed"), QStringLiteral("Some#Pass2"), QStringLiteral("Some#Pass2"));
    SimControl::ForceResult("UserModifyElement", 5023, 1);
    d.ok->click();
    notices.Settle(1);
    QCOMPARE(notices.types, QList<int>{0});
    QCOMPARE(notices.texts, QStringList{QStringLiteral("Request timed out.")});
    QVERIFY(d.dlg->isVisible());
    QCOMPARE(d.name->text(), QStringLiteral("op-renamed"));
    QCOMPARE(d.password->text(), QStringLiteral("Some#Pass2"));
    QCOMPARE(d.confirm->text(), QStringLiteral("Some#Pass2"));
    QCOMPARE(d.level->currentText(), QStringLiteral("Administrator"));
    QCOMPARE(d.MarkedCount(), 26);
    // Level 2 under the old name: neither the new level nor the new name has reached the record.
    QCOMPARE(Account("op-play").nLevel, 2);
    // A later OK tries again.
    d.ok->click();
    // The forced result was good for one call and is used up, so this save goes through.
    QCOMPARE(d.dlg->result(), int(QDialog::Accepted));
    QCOMPARE(Account("op-renamed").nLevel, 1);
}

void TstUserInfo::storeFailureKeepsDialog_data()
{
    QTest::addColumn<QString>("edited");  // empty: a new account
    QTest::addColumn<QString>("typed");   // the name typed; empty: only a right ticked
    QTest::newRow("new account") << QString() << "op-new";
    QTest::newRow("account renamed") << "op-play" << "op-renamed";
    // With no name typed, the sole change is the mark on row 201, so the failure is tried on
    // rights alone.
    QTest::newRow("rights only") << "op-play" << QString();
}

// A save the store refuses says why in the result-code text, and the dialog stays with
// what was typed and ticked; nothing is stored.
void TstUserInfo::storeFailureKeepsDialog()
{
    QFETCH(QString, edited);
    QFETCH(QString, typed);
    Notices notices;
    QVERIFY(LoginAs("admin"));
    // The accounts are counted before and after, because a refused new account would show only as
    // one record too many.
    std::list<CUserBean> before;
    QCOMPARE(Svc()->UserQueryElement(before), 0);
    const CUserBean stored = edited.isEmpty() ? CUserBean() : Account(edited.toStdString());
    UserDialog d(edited.toStdString());
    if (!typed.isEmpty())
        d.Type(typed, QStringLiteral("Some#Pass2"), QStringLiteral("Some#Pass2"));
    // The mark is compared with its own earlier state and not with a fixed value, since a new
    // account starts with other marks than a stored one.
    const bool wasMarked = d.Marked(201);
    d.ClickMark(201);
    const int marked = d.MarkedCount();
    // A new account is saved by one library call and an existing one by another, so the failure
    // must be forced on the one this row will use.
    SimControl::ForceResult(edited.isEmpty() ? "UserAddElement" : "UserModifyElement", 1000, 1);
    d.ok->click();
    notices.Settle(1);
    // The expected text is looked up by the same code that was forced, so the test does not depend
    // on its wording.
    QCOMPARE(notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(1000)});
    QVERIFY(d.dlg->isVisible());
    QCOMPARE(d.name->text(), typed.isEmpty() ? edited : typed);
    QCOMPARE(d.Marked(201), !wasMarked);
    QCOMPARE(d.MarkedCount(), marked);
    std::list<CUserBean> after;
    QCOMPARE(Svc()->UserQueryElement(after), 0);
    QCOMPARE(after.size(), before.size());
    // Only an existing account has a record to compare; for a new one the unchanged number of
    // accounts is the proof.
    if (!edited.isEmpty()) {
        const CUserBean now = Account(edited.toStdString());
        QCOMPARE(now.lstMenuRight, stored.lstMenuRight);
        QCOMPARE(now.mapResRight.size(), stored.mapResRight.size());
    }
}

// A new administrator starts with all rights on all cameras, and his record names the exceptions.
// One channel and one menu right are taken away here to show how each is stored.
void TstUserInfo::adminRights()
{
    QVERIFY(LoginAs("admin"));
    UserDialog d;
    QCOMPARE(d.MarkedCount(), 26);
    // The pickers stay empty until a row is chosen that needs one.
    QCOMPARE(d.tabs->count(), 0);
    QVERIFY(d.camera->isHidden() && d.device->isHidden());
    d.ClickText(100);
    QCOMPARE(d.TabTexts(), QStringList{"Camera"});
    QVERIFY(d.device->isHidden());
    const QSet<long long> all = UserDialog::AllOf(d.camera->GetTreeModel(), TREE_NODE_CHN_VIDEO);
    // Makes sure the channel is there and checked before it is unticked below.
    QVERIFY(all.contains(Chn(1, 5)));
    QCOMPARE(d.CheckedChannels(), all);
    UserDialog::Tick(d.camera, d.camera->GetTreeModel(), Chn(1, 5), TREE_NODE_CHN_VIDEO, false);
    // Menu right: its mark adds and removes the number and hides the pickers.
    d.ClickMark(1000);
    QVERIFY(!d.Marked(1000));
    // A menu right applies to no camera or device, so choosing its row puts the pickers away.
    QVERIFY(d.tabs->isHidden());
    d.ClickMark(1000);
    QVERIFY(d.Marked(1000));
    d.ClickMark(1100);
    QVERIFY(!d.Marked(1100));
    d.Type(QStringLiteral("new-admin"), QStringLiteral("Admin#New1"), QStringLiteral("Admin#New1"));
    d.ok->click();
    QCOMPARE(d.dlg->result(), int(QDialog::Accepted));
    const CUserBean saved = Account("new-admin");
    QCOMPARE(saved.nLevel, 1);
    // For an administrator the stored ids are the channels he may not use. The single channel
    // unticked above is therefore the single id saved.
    QCOMPARE(IdsOf(saved, kLive), (std::set<long long>{Chn(1, 5)}));
    QVERIFY(Holds(saved, kUsers));
    // Row 1100 is the one left unmarked, and 32 is missing from the record accordingly. Row 1000
    // was unmarked and marked again, so its number is still held.
    QVERIFY(!Holds(saved, 32));
    // An empty list here means no exceptions: playback was left untouched and covers all channels.
    QCOMPARE(IdsOf(saved, kPlayback), std::set<long long>());
    QVERIFY(Holds(saved, kTalkDevices) && Holds(saved, 6) && Holds(saved, 48) && Holds(saved, 49));
}

// An operator starts with nothing, and his record lists what he may use, the reverse of an
// administrator's.
void TstUserInfo::operatorRights()
{
    QVERIFY(LoginAs("admin"));
    UserDialog d;
    // A new dialog starts at "Administrator" with all rows marked; the change of level must drop
    // those marks along with five of the rows.
    d.level->setCurrentText(QStringLiteral("Operator"));
    const QList<int> codes = d.Codes();
    QCOMPARE(codes.size(), 21);
    // The five rows that an operator is not offered: 26 less 5 gives the 21 counted above.
    for (int hidden : {300, 605, 900, 1000, 1100})
        QVERIFY(!codes.contains(hidden));
    QCOMPARE(d.MarkedCount(), 0);
    d.ClickText(100);
    QCOMPARE(d.TabTexts(), QStringList{"Camera"});
    QVERIFY(d.CheckedChannels().isEmpty());
    // Ticking a channel marks the row by itself, so the mark need not be clicked first.
    UserDialog::Tick(d.camera, d.camera->GetTreeModel(), Chn(3, 1), TREE_NODE_CHN_VIDEO, true);
    QVERIFY(d.Marked(100));
    d.ClickText(201);
    UserDialog::Tick(d.camera, d.camera->GetTreeModel(), Chn(1, 2), TREE_NODE_CHN_VIDEO, true);
    UserDialog::Tick(d.camera, d.camera->GetTreeModel(), Chn(1, 2), TREE_NODE_CHN_VIDEO, false);
    // An emptied picker keeps the right.
    QVERIFY(d.Marked(201));
    // Going back to the first row must bring back its own channels and none of those touched for
    // row 201.
    d.ClickText(100);
    QCOMPARE(d.CheckedChannels(), QSet<long long>{Chn(3, 1)});
    d.Type(QStringLiteral("new-op"), QString(), QString());
    d.ok->click();
    QCOMPARE(d.dlg->result(), int(QDialog::Accepted));
    const CUserBean saved = Account("new-op");
    // Here the id saved is the channel that was ticked, not one left out.
    QCOMPARE(IdsOf(saved, kLive), (std::set<long long>{Chn(3, 1)}));
    QCOMPARE(IdsOf(saved, kPlayback), std::set<long long>());
    // Two entries, live view and playback. The second has no channels, and the count shows that it
    // was saved all the same and is not merely absent.
    QCOMPARE(int(saved.mapResRight.size()), 2);
    QVERIFY(saved.lstMenuRight.empty());
}

// One row governs two pickers and is saved under two numbers, one for channels and one for
// devices. Both must follow the mark together.
void TstUserInfo::twoWayAudio()
{
    QVERIFY(LoginAs("admin"));
    UserDialog d;
    TreeModel* cameras = d.camera->GetTreeModel();
    TreeModel* devices = d.device->GetTreeModel();
    d.ClickText(500);
    QCOMPARE(d.TabTexts(), (QStringList{"Camera", "Device"}));
    QCOMPARE(d.CheckedChannels(), UserDialog::AllOf(cameras, TREE_NODE_CHN_VIDEO));
    QCOMPARE(d.CheckedDevices(), UserDialog::AllOf(devices, TREE_NODE_DEVICE));
    d.ClickMark(500);
    QVERIFY(!d.Marked(500));
    // Removing the mark clears both trees but leaves the tabs in place, so a choice can be made
    // from there again.
    QCOMPARE(d.TabTexts(), (QStringList{"Camera", "Device"}));
    QVERIFY(d.CheckedChannels().isEmpty());
    QVERIFY(d.CheckedDevices().isEmpty());
    UserDialog::Tick(d.camera, cameras, Chn(1, 7), TREE_NODE_CHN_VIDEO, true);
    // One channel is enough to mark the row again, even though no device is chosen.
    QVERIFY(d.Marked(500));
    d.Type(QStringLiteral("talker"), QStringLiteral("Talk#Pass3"), QStringLiteral("Talk#Pass3"));
    d.ok->click();
    QCOMPARE(d.dlg->result(), int(QDialog::Accepted));
    const CUserBean saved = Account("talker");
    // This is an administrator, so the exceptions are saved: with N channels and one ticked, N - 1
    // ids are expected, and for the devices, none ticked, all of them.
    QSet<long long> others = UserDialog::AllOf(cameras, TREE_NODE_CHN_VIDEO);
    others.remove(Chn(1, 7));
    QCOMPARE(IdsOf(saved, kTalk), ToSet(others));
    QCOMPARE(IdsOf(saved, kTalkDevices), ToSet(UserDialog::AllOf(devices, TREE_NODE_DEVICE)));
}

// The header marks all rows if one is missing and clears them if all are marked. The test also
// shows what becomes of channels chosen earlier and of a right that has no row.
void TstUserInfo::headerTwice()
{
    QVERIFY(LoginAs("admin"));
    // op-live holds live view on one channel and, without a row at its level, user management.
    CUserBean live = Account("op-live");
    // The account is prepared through the library, because the dialog shows an operator no row for
    // user management.
    live.mapResRight[kLive].lstIds = {Chn(1, 1)};
    live.lstMenuRight.push_back(kUsers);
    QCOMPARE(Svc()->UserModifyElement(live), 0);
    {
        UserDialog d("op-live");
        // Only live view is counted: the user management right is in the record but has no row to
        // mark.
        QCOMPARE(d.MarkedCount(), 1);
        d.ClickText(100);
        d.PressHeader();
        // One of 21 rows was marked, so the press adds the other 20. It also puts away the picker
        // opened for row 100.
        QCOMPARE(d.MarkedCount(), 21);
        QVERIFY(d.tabs->isHidden());
        d.ok->click();
        QCOMPARE(d.dlg->result(), int(QDialog::Accepted));
    }
    CUserBean saved = Account("op-live");
    // Live view keeps the channel it had; marking all rows does not widen it. Playback, newly
    // marked, is saved without channels.
    QCOMPARE(IdsOf(saved, kLive), (std::set<long long>{Chn(1, 1)}));
    QCOMPARE(IdsOf(saved, kPlayback), std::set<long long>());
    // The right without a row survives a save that did not clear the table, next to the menu right
    // 7.
    QVERIFY(Holds(saved, kUsers) && Holds(saved, 7));
    {
        UserDialog d("op-live");
        QCOMPARE(d.MarkedCount(), 21);
        // From 21 down to 20, so the next press fills the gap and returns to 21; the press after
        // that finds all marked and goes to 0.
        d.ClickMark(102);
        d.PressHeader();
        QCOMPARE(d.MarkedCount(), 21);
        d.PressHeader();
        QCOMPARE(d.MarkedCount(), 0);
        d.ok->click();
        QCOMPARE(d.dlg->result(), int(QDialog::Accepted));
    }
    saved = Account("op-live");
    // Clearing all rows also removes user management, although it had no row of its own. A record
    // emptied this way keeps no right at all.
    QVERIFY(saved.lstMenuRight.empty());
    QVERIFY(saved.mapResRight.empty());
}

// Checks which devices and channels the two trees offer, how their nodes are named, and that a
// click on a node is reported.
void TstUserInfo::pickers()
{
    QVERIFY(LoginAs("admin"));
    UserDialog d;
    d.ClickText(700);
    QCOMPARE(d.TabTexts(), QStringList{"Device"});
    const QSet<long long> devices = UserDialog::AllOf(d.device->GetTreeModel(), TREE_NODE_DEVICE);
    // These ids must be missing from the device picker, and those in the next loop must be
    // present, so neither an empty nor an unfiltered tree would pass.
    for (long long skipped : {2, 4, 10, 11, 13, 16, 20})
        QVERIFY2(!devices.contains(skipped), qPrintable(QString::number(skipped)));
    for (long long kept : {1, 3, 7, 9, 12, 17})
        QVERIFY2(devices.contains(kept), qPrintable(QString::number(kept)));
    // The device tree ends at the devices; channels are offered by the camera tree alone.
    QVERIFY(UserDialog::AllOf(d.device->GetTreeModel(), TREE_NODE_CHN_VIDEO).isEmpty());
    const QSet<long long> channels = UserDialog::AllOf(d.camera->GetTreeModel(), TREE_NODE_CHN_VIDEO);
    QVERIFY(channels.contains(Chn(1, 1)) && channels.contains(Chn(5, 1)));
    // Devices 7 and 9 are offered as devices above, yet their channels must not appear among the
    // cameras.
    QVERIFY(!channels.contains(Chn(7, 1)) && !channels.contains(Chn(9, 1)));
    // Walks both trees from the top, groups included, so a name with a slash is found at any
    // depth.
    for (TreeModel* m : {d.device->GetTreeModel(), d.camera->GetTreeModel()}) {
        QList<TreeItem*> nodes;
        m->GetAllChildren(nullptr, nodes);
        for (const TreeItem* node : qAsConst(nodes))
            QVERIFY2(!node->bean.name.contains('/'), qPrintable(node->bean.name));
    }
    // A click on a node without a change of marks reports too.
    const QSet<long long> marks = d.CheckedDevices();
    QSignalSpy spy(d.device, &DevicePanel::sel_changed);
    auto* tree = d.device->findChild<QTreeView*>();
    const QModelIndex node = UserDialog::Index(d.device->GetTreeModel(), 3, TREE_NODE_DEVICE);
    // The visual rectangle of a node outside the visible area is of no use for a click, so the
    // node is scrolled into view first.
    tree->scrollTo(node);
    // Aims right of the centre, at the text and away from the check box, since the marks must stay
    // as they are.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(node).center() + QPoint(20, 0));
    QVERIFY(spy.count() >= 1);
    QCOMPARE(d.CheckedDevices(), marks);
}

// Proves that a saved right takes effect: playback is narrowed to one channel in the dialog, and
// the rights the library reports to that user are then read channel by channel.
void TstUserInfo::rightsReachTheSite()
{
    QVERIFY(LoginAs("admin"));
    {
        // op-play may play back one channel only.
        UserDialog d("op-play");
        d.ClickText(201);
        TreeModel* m = d.camera->GetTreeModel();
        // Channel 1 of device 1 has to be allowed beforehand, otherwise its missing right below
        // would not come from this edit.
        QVERIFY(d.CheckedChannels().contains(Chn(1, 1)));
        // Clears the whole selection first, so that the channel ticked afterwards is the complete
        // list to be saved.
        for (long long id : d.CheckedChannels())
            m->setData(UserDialog::Index(m, id, TREE_NODE_CHN_VIDEO), Qt::Unchecked, Qt::CheckStateRole);
        UserDialog::Tick(d.camera, m, Chn(1, 3), TREE_NODE_CHN_VIDEO, true);
        d.ok->click();
        QCOMPARE(d.dlg->result(), int(QDialog::Accepted));
    }
    // The rights on a channel are those of the account in session, so they must be read as op-play
    // and not as admin.
    QVERIFY(LoginAs("op-play"));
    for (long long chn : {Chn(1, 1), Chn(1, 3), Chn(5, 1)}) {
        CChannelBean channel;
        QCOMPARE(Svc()->GetChnInfo(chn, channel), 0);
        // Bit 0x2 follows the playback right and may be set for Chn(1, 3) alone. Bit 0x1 must
        // still be set on all three channels, as the edit did not concern it.
        QCOMPARE(bool(channel.uRights & 0x2), chn == Chn(1, 3));
        QVERIFY(channel.uRights & 0x1);
    }
}

// Works the rights table by itself, without a dialog: its texts and colours, the signals sent for
// a mouse press, and the rule behind the header press.
void TstUserInfo::privilegeView()
{
    // The model is given a pointer to this list, so the list is declared first and outlives it.
    QList<PrivilegeItem> rows;
    for (int code : {100, 201, 1000})
        rows.append(PrivilegeItem{code, UserInfo::GetRightText(code)});
    PrivilegeView view;
    PrivilegeModel model(&view, &rows);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    view.setModel(&model);
    view.resize(400, 200);
    view.show();
    // The clicks below are aimed by the rectangles of the rows, which need a window that is laid
    // out and shown.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("\u221A"));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("User Permissions"));
    QCOMPARE(model.index(1, 2).data().toString(), QStringLiteral("Play Remote Recording"));
    QVERIFY(!(model.flags(model.index(0, 2)) & Qt::ItemIsUserCheckable));
    // No hover colour before the mouse entered a row.
    view.selectionModel()->clearCurrentIndex();
    for (int row = 0; row < 3; ++row)
        QCOMPARE(model.index(row, 1).data(Qt::BackgroundRole).value<QColor>(), QColor("#404d61"));
    // Sets the hover row directly, so the colour can be checked without moving a mouse.
    model.SetHoverRow(2);
    QCOMPARE(model.index(2, 1).data(Qt::BackgroundRole).value<QColor>(), QColor("#5a7091"));

    QSignalSpy switched(&view, &PrivilegeView::switch_row);
    QSignalSpy checked(&view, &PrivilegeView::click_check);
    // A press with the right button on the mark column sends both signals and makes the row
    // current, but it leaves the row unmarked.
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, view.visualRect(model.index(1, 0)).center());
    QCOMPARE(switched.count(), 1);
    QCOMPARE(checked.count(), 1);
    QVERIFY(!model.Ticks().IsTicked(201));
    QCOMPARE(view.currentIndex().row(), 1);
    // The current row has a colour of its own, different from both the plain and the hover colour.
    QCOMPARE(model.index(1, 2).data(Qt::BackgroundRole).value<QColor>(), QColor("#4f6381"));
    // A press on the text changes the row but does not count as a click on the mark, so the second
    // spy stays at 1.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(model.index(0, 2)).center());
    QCOMPARE(switched.count(), 2);
    QCOMPARE(checked.count(), 1);

    // A code added twice (two parts of one right) counts once: with one row unmarked a
    // press marks the rest, the next clears all.
    model.Ticks().Tick(100, true);
    model.Ticks().Tick(100, true);
    // Two of three rows are marked now, 100 and 201. Were the repeated 100 counted twice, the
    // total would be 3, the table would pass for fully marked, and the press would clear it.
    model.Ticks().Tick(201, true);
    model.ToggleAllChecks();
    QCOMPARE(model.Ticks().Ids(), (QList<int>{100, 201, 1000}));
    QVERIFY(model.AllChecked());
    model.ToggleAllChecks();
    QVERIFY(model.Ticks().Ids().isEmpty());
    QVERIFY(!model.AllChecked());
}

HALVERN_TEST_MAIN(TstUserInfo)
#include "tst_user_info.moc"
} // namespace tst_user_info
