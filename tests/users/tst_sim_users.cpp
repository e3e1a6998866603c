// The stand-in's user accounts: records with their rights, the checks of every user
// write, and the rights a login derives from the stored ones.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <functional>

#include "control/sim_control.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "txt_err_code.h"
#include "user_fixture.h"

namespace tst_sim_users {

using namespace UserFixture;

namespace {

// These numbers, not the codes beside them, key mapResRight, fill lstMenuRight and go to
// SessionQueryUserPermission(). permissionTable() checks the conversion: code 500 with variant 1
// gives 39, code 1000 with variant 0 gives 29.
const int kLiveView = 0; // code 100
const int kPlayback = 1; // code 201
const int kUserRight = 29; // code 1000
const int kTwoWayDevices = 39; // code 500, device part
const int kDeviceConfig = 46; // code 700

// Every account as stored (the records carry no password form): id, name, password
// hash, level, rights and resource lists.
QStringList Snapshot()
{
    QStringList out;
    {
        // The connection has its own name, so the default one stays untouched, and it is
        // read-only, so taking a snapshot cannot change the store it compares. The inner block
        // ends the life of db and q before removeDatabase().
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("users"));
        db.setDatabaseName(SimControl::StorePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            // The order by id keeps two snapshots comparable row by row; without it SQLite
            // promises no order and equal stores could compare as different.
            q.exec(QStringLiteral("SELECT id, name, pwhash, level, rights, res_ids FROM users ORDER BY id"));
            // The six values go into a single arg() call, which replaces all places at once. With
            // chained calls, a "%2" inside a stored name would be taken for a place to fill.
            while (q.next())
                out << QStringLiteral("%1|%2|%3|%4|%5|%6")
                           .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                               q.value(3).toString(), q.value(4).toString(), q.value(5).toString());
        }
    }
    // Qt wants no QSqlDatabase or QSqlQuery left on a connection when it is removed. Removing it
    // also frees the name "users" for the next call.
    QSqlDatabase::removeDatabase(QStringLiteral("users"));
    return out;
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and around each row of a data-driven
// one, so every row starts on a new TestSite and no test may rely on accounts another one changed.
// The *_data slots only supply rows.
class TstSimUsers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void records();
    void permissionTable();
    void refusals_data();
    void refusals();
    void storedRightsReachTheSession();
    void grantsNoMoreThanOnesOwn();
    void recordsCarryNoPassword();
    void namesOfTheDialogsRule_data();
    void namesOfTheDialogsRule();
    void namesStoredBeforeTheRuleKeepWorking();

private:
    TestSite* m_site = nullptr;
    // Made once in initTestCase() and shared by all tests, so refusals() can search the store for
    // exactly this string. Its clear text is "New#Pass1", which the later logins must use.
    std::string m_hash; // an Encrypt form of a new password
};

void TstSimUsers::initTestCase()
{
    CCommonUtil::Encrypt("New#Pass1", m_hash);
    // rfind() with position 0 can match only at the start, so this is a test for the prefix.
    QVERIFY(m_hash.rfind("$argon2id$", 0) == 0);
}

void TstSimUsers::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
}

void TstSimUsers::cleanup()
{
    // Runs after a failed test too, since a failing QVERIFY or QCOMPARE merely returns from the
    // test function. Cleaning up at the end of a test body would be skipped in that case.
    delete m_site;
    m_site = nullptr;
}

void TstSimUsers::records()
{
    QVERIFY(LoginAs("admin"));
    const CUserBean manager = Account("manager1");
    // No record gives a password form.
    QVERIFY(manager.strPassword.empty());
    // The store does hold hashes, so the empty strPassword above means that the record leaves the
    // form out, not that there is none.
    QVERIFY(Snapshot().join('\n').contains(QLatin1String("$argon2id$")));
    QCOMPARE(manager.nLevel, 1);
    // Menu rights in the menu list, resource rights in the map, rights without a code in neither.
    QCOMPARE(MenuOf(manager), (std::set<int>{3, 7, 13, 28, 31, 32, 33}));
    // manager1 does not hold 29. The rows of refusals() depend on this: those with grant29 add it,
    // the others expect 5070 for the lack of it.
    QVERIFY(!Holds(manager, kUserRight));
    // For this administrator an empty id list does not mean an empty right: the entry exists, or
    // at() on the next line would throw, and it names no exceptions.
    QCOMPARE(IdsOf(manager, kLiveView), std::set<long long>());
    QCOMPARE(manager.mapResRight.at(kLiveView).nRight, kLiveView);
    QVERIFY(!Holds(manager, 9) && !Holds(manager, 40));

    // An Operator's unnarrowed right selects every video channel and nothing else.
    const std::set<long long> live = IdsOf(Account("op-live"), kLiveView);
    QVERIFY(live.count(Chn(1, 1)) && live.count(Chn(1, 16)) && live.count(Chn(17, 2)) && live.count(Chn(5, 1)));
    // Channels 16 and 17 of device 1 mark the edge of the selection: 1.16 is in it, 1.17 is not.
    QVERIFY(!live.count(Chn(1, 17)));
    QVERIFY(Account("op-live").lstMenuRight.empty());

    CUserBean read;
    QCOMPARE(Svc()->UserGetElement(manager.lId, read), 0);
    QCOMPARE(read.strName, manager.strName);
    QCOMPARE(read.strPassword, manager.strPassword);
    QCOMPARE(MenuOf(read), MenuOf(manager));
    CUserBean untouched;
    untouched.strName = "kept";
    // An unknown id gives 8 and must leave the caller's record as it was, which the name set
    // beforehand shows.
    QCOMPARE(Svc()->UserGetElement(999, untouched), 8);
    QCOMPARE(untouched.strName, std::string("kept"));
}

void TstSimUsers::permissionTable()
{
    // The count comes first because a failed QCOMPARE leaves the function, so index 25, the last
    // of 26, is read only when the table has that length.
    QCOMPARE(PERMISSION_CAPABILITY_COUNT, 26);
    QCOMPARE(PERMISSION_CAPABILITY_SET[0], 100);
    QCOMPARE(PERMISSION_CAPABILITY_SET[25], 1200);
    // The variant picks the number where a code has two: 800 gives 2 with variant 0 and 48 with
    // variant 1. A pair without a number gives -1, as 501 with variant 1 and 999 with variant 0
    // do.
    const struct {
        int code, variant, number;
    } cases[] = {{100, 0, 0}, {201, 0, 1}, {500, 1, 39}, {501, 1, -1}, {700, 1, 46}, {701, 0, 47}, {800, 0, 2},
        {800, 1, 48}, {1000, 0, 29}, {1101, 0, 33}, {1200, 0, 13}, {999, 0, -1}};
    for (const auto& c : cases)
        QCOMPARE(CCommonUtil::ConvertPermToNormal(c.code, c.variant), c.number);
    QVERIFY(CCommonUtil::IsMenuPermissionType(1000));
    QVERIFY(!CCommonUtil::IsMenuPermissionType(100));
    QVERIFY(!CCommonUtil::IsMenuPermissionType(700));
}

void TstSimUsers::refusals_data()
{
    // caller logs in, with right 29 added if grant29 is set; action picks the branch in refusals()
    // and target the account it works on. Code 0 means the write is accepted, and text is then
    // unused.
    QTest::addColumn<QString>("caller");
    QTest::addColumn<bool>("grant29");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    const QString noPermission = QStringLiteral("You do not have permission.");
    QTest::newRow("administrator lowers administrator") << "manager1" << true << "level2"
                                                        << "manager2" << 5070 << noPermission;
    QTest::newRow("operator raised to administrator") << "manager1" << true << "level1"
                                                      << "op-live" << 5070 << noPermission;
    // This row only takes a menu right away, and it is still refused: nobody changes his own
    // rights, not even to give one up.
    QTest::newRow("own rights") << "manager1" << true << "rights"
                                << "manager1" << 5070 << noPermission;
    QTest::newRow("own level") << "manager1" << true << "level2"
                               << "manager1" << 5070 << noPermission;
    QTest::newRow("delete level 0") << "admin" << false << "delete"
                                    << "admin" << 5107 << "The system administrator cannot be deleted.";
    // Here the caller has level 1, not 0, yet deleting himself gives the same code and text as
    // deleting the level 0 account.
    QTest::newRow("delete oneself among others") << "manager1" << true << "delete+op"
                                                 << "manager1" << 5107 << "The system administrator cannot be deleted.";
    QTest::newRow("modify without 29") << "manager1" << false << "password"
                                       << "op-live" << 5070 << noPermission;
    QTest::newRow("add without 29") << "manager1" << false << "add"
                                    << "new-op" << 5070 << noPermission;
    QTest::newRow("delete without 29") << "manager1" << false << "delete"
                                       << "op-live" << 5070 << noPermission;
    QTest::newRow("duplicate name") << "admin" << false << "rename"
                                    << "op-live" << 5072 << "Username already exists.";
    QTest::newRow("password in clear") << "admin" << false << "clear"
                                       << "op-live" << 2 << "Invalid parameter.";
    // The only accepted row: changing one's own password needs no right 29, while the same action
    // on op-live without it gives 5070.
    QTest::newRow("own password without 29") << "manager1" << false << "password"
                                             << "manager1" << 0 << QString();
    // An administrator makes no account of his own level or above.
    QTest::newRow("administrator adds administrator") << "manager1" << true << "add1"
                                                      << "new-admin" << 5070 << noPermission;
    QTest::newRow("administrator adds level 0") << "manager1" << true << "add0"
                                                << "new-root" << 5070 << noPermission;
    QTest::newRow("operator raised to level 0") << "manager1" << true << "level0"
                                                << "op-live" << 5070 << noPermission;
}

void TstSimUsers::refusals()
{
    QFETCH(QString, caller);
    QFETCH(bool, grant29);
    QFETCH(QString, action);
    QFETCH(QString, target);
    QFETCH(int, code);
    QFETCH(QString, text);
    QVERIFY(LoginAs(caller.toStdString()));
    if (grant29)
        SimControl::Grant(kUserRight, true);
    // Taken after login and grant, so a difference at the end can only come from the action
    // itself.
    const QStringList before = Snapshot();
    CUserBean user = Account(target.toStdString());
    // No row expects -1, so an action name that matches no branch fails the comparison below
    // instead of passing unnoticed.
    int result = -1;
    if (action == "password") {
        user.strPassword = m_hash;
        result = Svc()->UserModifyElement(user);
    } else if (action == "level0" || action == "level1" || action == "level2") {
        // The last character is the new level: "level0" gives 0, "level2" gives 2.
        user.nLevel = action.right(1).toInt();
        result = Svc()->UserModifyElement(user);
    } else if (action == "rights") {
        user.lstMenuRight.remove(3);
        result = Svc()->UserModifyElement(user);
    } else if (action.startsWith("delete")) {
        std::list<long long> ids{user.lId};
        // op-none goes in front of the caller's own id. If the service deleted one by one until it
        // met the refused id, op-none would be gone and the snapshot would differ; the whole list
        // must be refused before anything is deleted.
        if (action == "delete+op")
            ids.push_front(Account("op-none").lId);
        result = Svc()->UserDelElements(ids);
    } else if (action.startsWith("add")) {
        // The target of an add row is not among the site's accounts, so the branch drops what the
        // lookup gave and starts from a blank record. Plain "add" makes level 2; "add1" and "add0"
        // take the level from the digit.
        user = CUserBean();
        user.strName = target.toStdString();
        user.nLevel = action == "add" ? 2 : action.right(1).toInt();
        user.strPassword = m_hash;
        result = Svc()->UserAddElement(user);
    } else if (action == "rename") {
        // Here target is the name to be taken, not the account to change: op-play tries to become
        // op-live, which exists.
        user = Account("op-play");
        user.strName = target.toStdString();
        result = Svc()->UserModifyElement(user);
    } else if (action == "clear") {
        user.strPassword = "Plain#Text1";
        result = Svc()->UserModifyElement(user);
    }
    QCOMPARE(result, code);
    if (code != 0) {
        QCOMPARE(TxtErrCode::GetInstance()->GetErrorText(code), text);
        // A refusal must leave every stored column as it was, not just return the right code.
        QCOMPARE(Snapshot(), before);
    } else {
        QVERIFY(Snapshot().join('\n').contains(QString::fromStdString(m_hash)));
        // After the change the caller's usual login must fail and the new clear text must work;
        // together they show that the password was replaced, not added beside the old one.
        QVERIFY(LoginAs(caller.toStdString()) == false);
        QCOMPARE(Svc()->SessionLogin(kSiteAddress, kSitePort, caller.toStdString(), "New#Pass1"), 0);
    }
}

void TstSimUsers::storedRightsReachTheSession()
{
    QVERIFY(LoginAs("admin"));
    // op-play may play back one channel only; manager2 is kept from one channel's live view
    // and one device's configuration; op-none gets user management.
    CUserBean play = Account("op-play");
    // The id list reads differently by level. For an Operator it selects: {1.2} allows playback
    // there and denies 1.1. For an administrator it excludes: {1.3} below denies live view there
    // and leaves 1.4 allowed.
    play.mapResRight[kPlayback].lstIds = {Chn(1, 2)};
    QCOMPARE(Svc()->UserModifyElement(play), 0);
    CUserBean manager = Account("manager2");
    manager.mapResRight[kLiveView].lstIds = {Chn(1, 3)};
    // This id is a device, not a channel. It takes the right from device 3 itself and from its
    // channel 3.1, while 5.1 keeps it.
    manager.mapResRight[kDeviceConfig].lstIds = {3};
    // An empty list excludes nothing for an administrator, so the query for 39 after his login
    // still gives 1.
    manager.mapResRight[kTwoWayDevices].lstIds = {};
    QCOMPARE(Svc()->UserModifyElement(manager), 0);
    CUserBean none = Account("op-none");
    none.lstMenuRight.push_back(kUserRight);
    QCOMPARE(Svc()->UserModifyElement(none), 0);
    // Rights without a code stay: manager2 still edits views (9).
    QVERIFY(LoginAs("manager2"));
    QCOMPARE(Svc()->SessionQueryUserPermission(9), 1);
    QCOMPARE(Svc()->SessionQueryUserPermission(39), 1);

    // Bit 0x1 goes with live view, 0x2 with playback and bit 15 with device configuration. The
    // last shows that the bit is not simply the right's number, which is 46.
    const struct {
        const char* user;
        long long channel;
        unsigned int bit;
        bool granted;
    } cases[] = {
        {"op-play", Chn(1, 2), 0x2, true},
        {"op-play", Chn(1, 1), 0x2, false},
        {"op-play", Chn(5, 1), 0x2, false},
        {"op-play", Chn(1, 1), 0x1, true},
        {"manager2", Chn(1, 3), 0x1, false},
        {"manager2", Chn(1, 4), 0x1, true},
        {"manager2", Chn(3, 1), 1u << 15, false},
        {"manager2", Chn(5, 1), 1u << 15, true},
        {"manager2", 3, 1u << 15, false},
        {"admin", Chn(1, 3), 0x3, true},
    };
    for (const auto& c : cases) {
        QVERIFY(LoginAs(c.user));
        CChannelBean channel;
        QCOMPARE(Svc()->GetChnInfo(c.channel, channel), 0);
        // All bits of the mask must be set for a grant: admin's 0x3 needs live view and playback
        // together, and one of them alone would fail.
        QVERIFY2(((channel.uRights & c.bit) == c.bit) == c.granted,
            qPrintable(QStringLiteral("%1 on %2").arg(c.user).arg(c.channel)));
    }
    QVERIFY(LoginAs("op-play"));
    // The session answers 1 for playback although op-play holds it on one channel only; which
    // channels are meant shows in uRights alone.
    QCOMPARE(Svc()->SessionQueryUserPermission(kPlayback), 1);
    QVERIFY(LoginAs("op-none"));
    QCOMPARE(Svc()->SessionQueryUserPermission(kUserRight), 1);
    // The pin of a test still wins over the stored rights.
    SimControl::SetChannelRights(Chn(1, 1), 0x2);
    CChannelBean pinned;
    QCOMPARE(Svc()->GetChnInfo(Chn(1, 1), pinned), 0);
    // Compared as a whole value, not by bit, since the pin replaces the derived rights instead of
    // adding to them.
    QCOMPARE(pinned.uRights, 0x2u);
    SimControl::SetChannelRights(Chn(1, 1), -1);
}

void TstSimUsers::grantsNoMoreThanOnesOwn()
{
    // manager2 lacks 28 and 31, and live view of channel 1.3.
    QVERIFY(LoginAs("admin"));
    CUserBean manager = Account("manager2");
    manager.mapResRight[kLiveView].lstIds = {Chn(1, 3)};
    QCOMPARE(Svc()->UserModifyElement(manager), 0);
    QVERIFY(LoginAs("manager2"));
    // With 29 in hand, a 5070 in the cases below comes from the right he tries to pass on. Without
    // it the same code would come back for any write and prove nothing.
    SimControl::Grant(kUserRight, true);
    const QStringList before = Snapshot();
    const struct {
        const char* name;
        // The change is a function so that the same grant can be tried on an existing account and
        // on a new one; both ways must refuse it.
        std::function<void(CUserBean&)> change;
        int code;
    } cases[] = {
        {"menu right he lacks", [](CUserBean& u) { u.lstMenuRight.push_back(31); }, 5070},
        {"device management he lacks", [](CUserBean& u) { u.lstMenuRight.push_back(28); }, 5070},
        {"channel he lacks", [](CUserBean& u) { u.mapResRight[kLiveView].lstIds = {Chn(1, 3)}; }, 5070},
        {"channels he holds and one he lacks",
            [](CUserBean& u) { u.mapResRight[kLiveView].lstIds = {Chn(1, 4), Chn(1, 3)}; }, 5070},
    };
    for (const auto& c : cases) {
        CUserBean none = Account("op-none");
        c.change(none);
        QVERIFY2(Svc()->UserModifyElement(none) == c.code, c.name);
        CUserBean added;
        added.strName = "granted";
        added.nLevel = 2;
        added.strPassword = m_hash;
        c.change(added);
        QVERIFY2(Svc()->UserAddElement(added) == c.code, c.name);
        // Checked in each round, so no case leaves an account "granted" behind whose name would
        // disturb the next one.
        QCOMPARE(Snapshot(), before);
    }
    // What he holds he grants.
    CUserBean none = Account("op-none");
    none.lstMenuRight.push_back(3);
    none.mapResRight[kLiveView].lstIds = {Chn(1, 4)};
    // nRight repeats the key of the map entry, as records() checks on a record that was read;
    // operator[] does not set it when it makes a new entry.
    none.mapResRight[kLiveView].nRight = kLiveView;
    QCOMPARE(Svc()->UserModifyElement(none), 0);
    QVERIFY(LoginAs("op-none"));
    QCOMPARE(Svc()->SessionQueryUserPermission(3), 1);
    QCOMPARE(Svc()->SessionQueryUserPermission(31), 0);
    // An account's rights he lacks stay when he changes others: op-play keeps playback.
    QVERIFY(LoginAs("admin"));
    CUserBean play = Account("op-play");
    // Now op-play holds 31, which manager2 lacks. The record he sends back below still contains it
    // and is accepted, so what counts is the rights a write adds, not those the account already
    // has.
    play.lstMenuRight.push_back(31);
    QCOMPARE(Svc()->UserModifyElement(play), 0);
    QVERIFY(LoginAs("manager2"));
    SimControl::Grant(kUserRight, true);
    play = Account("op-play");
    play.mapResRight.erase(kPlayback);
    QCOMPARE(Svc()->UserModifyElement(play), 0);
}

void TstSimUsers::recordsCarryNoPassword()
{
    // Nobody reads a password form; an Operator reads his own account only.
    for (const char* caller : {"admin", "manager1", "op-live"}) {
        QVERIFY(LoginAs(caller));
        std::list<CUserBean> users;
        QCOMPARE(Svc()->UserQueryElement(users), 0);
        QVERIFY(!users.empty());
        for (const CUserBean& u : users) {
            QVERIFY2(u.strPassword.empty(), caller);
            CUserBean one;
            QCOMPARE(Svc()->UserGetElement(u.lId, one), 0);
            QVERIFY2(one.strPassword.empty(), caller);
        }
        if (std::string(caller) == "op-live") {
            QCOMPARE(int(users.size()), 1);
            QCOMPARE(users.front().strName, std::string("op-live"));
            CUserBean other;
            // An Operator gets 5070 for another account's record, so the limit holds for reading
            // by id as well as for the list.
            QCOMPARE(Svc()->UserGetElement(Account("admin").lId, other), 5070);
        } else {
            QCOMPARE(int(users.size()), 6);
        }
    }
    // A modify with the record as read keeps the stored password.
    QVERIFY(LoginAs("admin"));
    CUserBean live = Account("op-live");
    live.lstMenuRight.push_back(3);
    // The record goes back with strPassword empty, which means no change of password. The login
    // that follows would fail if the empty form had been stored.
    QCOMPARE(Svc()->UserModifyElement(live), 0);
    QVERIFY(LoginAs("op-live"));
    QCOMPARE(Svc()->SessionQueryUserPermission(3), 1);
    // Without a session no record at all.
    Svc()->SessionLogout();
    std::list<CUserBean> users;
    QCOMPARE(Svc()->UserQueryElement(users), 2023);
    QVERIFY(users.empty());
}

void TstSimUsers::namesOfTheDialogsRule_data()
{
    QTest::addColumn<QString>("name");
    // Says whether the service accepts the name, not whether another account already has it.
    QTest::addColumn<bool>("taken");
    QTest::newRow("one character") << "a" << true;
    QTest::newRow("32 characters") << QString(32, QLatin1Char('z')) << true;
    // '+' to '_' is one unbroken run of ASCII that includes the digits and capitals; the small
    // letters come on top. The rows with '*' and '`' test the characters directly outside that
    // run.
    QTest::newRow("every sign of the rule") << "+,-./:;<=>?@[\\]^_09AZaz" << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("33 characters") << QString(33, QLatin1Char('z')) << false;
    QTest::newRow("10000 characters") << QString(10000, QLatin1Char('z')) << false;
    QTest::newRow("space") << "op new" << false;
    QTest::newRow("quote") << "o'neil" << false;
    QTest::newRow("star, before the rule's first sign") << "op*" << false;
    QTest::newRow("backquote, after its last") << "op`" << false;
    QTest::newRow("tilde") << "op~" << false;
    QTest::newRow("zero-width space") << QStringLiteral("op\u200bnew") << false;
    QTest::newRow("byte-order mark first") << QStringLiteral("\ufeffop") << false;
    QTest::newRow("Chinese") << QStringLiteral("\u7ba1\u7406\u5458") << false;
    // Four letters, far below the length limit, so the refusal is due to the letter outside ASCII.
    QTest::newRow("accented letter") << QStringLiteral("caf\u00e9") << false;
}

// Account names follow the user dialog's rule, on add and on rename: 1 to 32 letters,
// digits or signs from '+' to '_'; anything else is a bad parameter and stores nothing.
void TstSimUsers::namesOfTheDialogsRule()
{
    QFETCH(QString, name);
    QFETCH(bool, taken);
    QVERIFY(LoginAs("admin"));
    const QStringList before = Snapshot();
    CUserBean added;
    added.strName = name.toStdString();
    added.nLevel = 2;
    added.strPassword = m_hash;
    QCOMPARE(Svc()->UserAddElement(added), taken ? 0 : int(SVC_ERR_INVALID_PARAM));
    if (taken) {
        // UserAddElement() fills in the new id in the record passed to it; the deletion below
        // relies on that.
        QCOMPARE(Account(added.strName).lId, added.lId);
        std::list<long long> ids{added.lId};
        // The name has to be free again, because op-play is renamed to it next and would otherwise
        // be refused as a duplicate.
        QCOMPARE(Svc()->UserDelElements(ids), 0);
    }
    CUserBean renamed = Account("op-play");
    renamed.strName = name.toStdString();
    QCOMPARE(Svc()->UserModifyElement(renamed), taken ? 0 : int(SVC_ERR_INVALID_PARAM));
    if (taken)
        QCOMPARE(Svc()->SessionLogin(kSiteAddress, kSitePort, renamed.strName, kDemoPassword), 0);
    else
        QCOMPARE(Snapshot(), before);
}

// An account an older store holds under a name beyond the rule still logs in and may be
// changed while his name stays; a new name must follow the rule.
void TstSimUsers::namesStoredBeforeTheRuleKeepWorking()
{
    const std::string older = "op play (night)";
    // The name is put into the store directly, because UserAddElement() and UserModifyElement()
    // would refuse its spaces and brackets.
    QVERIFY(TestSite::StoreAccountName("op-play", older));
    QCOMPARE(Svc()->SessionLogin(kSiteAddress, kSitePort, older, kDemoPassword), 0);
    QVERIFY(LoginAs("admin"));
    CUserBean user = Account(older);
    user.strPassword = m_hash;
    user.lstMenuRight.push_back(3);
    // Password and rights change while the name goes back as read, so the name rule must not be
    // applied here.
    QCOMPARE(Svc()->UserModifyElement(user), 0);
    QCOMPARE(Svc()->SessionLogin(kSiteAddress, kSitePort, older, "New#Pass1"), 0);
    QVERIFY(LoginAs("admin"));
    user = Account(older);
    // Even one character more makes it a new name, and the spaces then count against it.
    user.strName = older + "2";
    QCOMPARE(Svc()->UserModifyElement(user), int(SVC_ERR_INVALID_PARAM));
    user.strName = "op-play-night";
    QCOMPARE(Svc()->UserModifyElement(user), 0);
    // The password set before the rename still works, since the record read back carried no
    // password form and the rename kept the stored one.
    QCOMPARE(Svc()->SessionLogin(kSiteAddress, kSitePort, "op-play-night", "New#Pass1"), 0);
}

HALVERN_TEST_MAIN(TstSimUsers)
#include "tst_sim_users.moc"
} // namespace tst_sim_users
