// The user management page: whom it lists, its gates and headers, edit and delete with
// their notices, and the rights a saved dialog gives at the next login.
#include <QAbstractItemModelTester>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QtTest>

#include "control/sim_control.h"
#include "dialog_fixture.h"
#include "my_messag_box.h"
#include "next_dialog.h"
#include "notices.h"
#include "search_edit.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "user_form.h"

namespace tst_user_form {

using namespace UserFixture;

namespace {

// Bundles the page under test with the widgets the tests work on. A test has to log in before it
// makes a Page, because the constructor already fills the table for the account in session.
struct Page {
    Page()
    {
        // This loads the list, so whatever a test wants the query to meet must be arranged
        // earlier. Calling it again on the same form is a reload, as failedQuery does.
        form.InitPage();
        table = form.findChild<QTableView*>(QStringLiteral("tableView"));
        add = form.findChild<QPushButton*>(QStringLiteral("btnAdd"));
        edit = form.findChild<QPushButton*>(QStringLiteral("btnEdit"));
        del = form.findChild<QPushButton*>(QStringLiteral("btnDel"));
    }
    // Reads the usernames from column 1 of the model, not from the view, so rows the search has
    // hidden are still included. The position in the result equals the model row.
    QStringList Names() const
    {
        QStringList out;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            out << table->model()->index(row, 1).data().toString();
        return out;
    }
    // Ticks an account by name through the model, with no mouse involved. QVERIFY returns from
    // this helper alone on an unknown name: the test is marked failed, but its caller goes on.
    void Check(const QString& name)
    {
        // indexOf gives -1 for a name that is not listed, which the next check catches before an
        // invalid index is used.
        const int row = Names().indexOf(name);
        QVERIFY(row >= 0);
        table->model()->setData(table->model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    }
    // Owns the table and the buttons below, so those pointers hold just as long as this Page does.
    UserForm form;
    QTableView* table = nullptr;
    QPushButton* add = nullptr;
    QPushButton* edit = nullptr;
    QPushButton* del = nullptr;
};

} // namespace

// Each test function, and each data row of one, runs between init and cleanup on a site of its
// own, so accounts deleted or changed by one do not show up in the next.
class TstUserForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void administratorView();
    void superAdministratorView();
    void selectionNotices();
    void deleteSkipsOneself_data();
    void deleteSkipsOneself();
    void deletedAccountStartsAfresh();
    void failedQuery();
    void editThroughDialog();
    void grantedRightOpensAdd();

private:
    // Made in init and deleted in cleanup; a test may use it in between, for its path or for an
    // operator login.
    TestSite* m_site = nullptr;
};

void TstUserForm::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    // Drops the lines logged while the site was set up, since administratorView goes through the
    // log and fails on certain line prefixes.
    SimControl::ClearLog();
}

void TstUserForm::cleanup()
{
    QVERIFY(DisarmNextDialogs());
    // An answer that was queued but not used would otherwise be given to the first message box of
    // a later test. The forced results cleared next are a leftover of the same kind.
    MyMessagBox::ClearTestAnswers();
    SimControl::ClearForced();
    delete m_site;
    m_site = nullptr;
}

// Shows the page to an administrator who lacks the user management right: a shorter list, two
// closed buttons, and the check marks worked through the header.
void TstUserForm::administratorView()
{
    QVERIFY(LoginAs("manager1"));
    Page page;
    // Watches the model through the filtering and ticking below and reports a broken model rule as
    // a failure of this test.
    QAbstractItemModelTester tester(page.table->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // An administrator sees himself and the operators; admin and the second administrator,
    // manager2, are left out. The extra parentheses keep the macro from taking the commas in the
    // braces as argument separators.
    QCOMPARE(page.Names(), (QStringList{"manager1", "op-live", "op-play", "op-none"}));
    QCOMPARE(page.table->model()->index(1, 2).data().toString(), QStringLiteral("Operator"));
    QCOMPARE(page.table->model()->index(0, 2).data().toString(), QStringLiteral("Administrator"));
    const QStringList headers{QStringLiteral("\u221A"), "Username", "User Level"};
    for (int column = 0; column < 3; ++column)
        QCOMPARE(page.table->model()->headerData(column, Qt::Horizontal).toString(), headers.at(column));
    // The view widens a column to show its header whole, never narrows one.
    QVERIFY(page.table->columnWidth(0) >= 25 && page.table->columnWidth(0) <= 40);
    QCOMPARE(page.table->columnWidth(1), 200);
    // Both buttons depend on the same right, so they are closed together and give the same reason
    // in the tooltip.
    for (QPushButton* gated : {page.add, page.del}) {
        QVERIFY(!gated->isEnabled());
        QCOMPARE(gated->toolTip(), QStringLiteral("No Rights"));
    }
    QVERIFY(page.edit->isEnabled());
    // The search filter hides rows; the header press checks the shown ones only.
    page.form.findChild<SearchEdit*>(QStringLiteral("oSearchWidget"))->input_changed(QStringLiteral("op-"));
    // Row 0 is manager1, whose name lacks "op-". The row is hidden in the view and stays in the
    // model, so the row numbers used below do not shift.
    QVERIFY(page.table->isRowHidden(0));
    // Emits the header's signal directly in place of a mouse press. Of four rows one is hidden, so
    // three marks are expected and manager1 stays unchecked.
    page.table->horizontalHeader()->sectionPressed(0);
    int checkedRows = 0;
    for (int row = 0; row < 4; ++row)
        checkedRows += page.table->model()->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    QCOMPARE(checkedRows, 3);
    QCOMPARE(page.table->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // All the shown rows are checked by now, so a second press takes the marks off again.
    page.table->horizontalHeader()->sectionPressed(0);
    QCOMPARE(page.table->model()->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // Lets timers that are already due run before the log is read, so that a line written by such
    // late work is judged too.
    RunTimersDueWithin(0);
    // Nothing of the page's work is logged as a failure.
    for (const QString& line : SimControl::LogLines())
        QVERIFY2(!line.startsWith("L3") && !line.startsWith("L4") && !line.startsWith("L5"), qPrintable(line));
}

// Checks that a super administrator sees all administrators and operators but not another account
// of his own level: root2 is added to the site and must be missing from the list.
void TstUserForm::superAdministratorView()
{
    // A site with a second account of level 0.
    QFile demo(QStringLiteral(":/svcsim/demo_site.json"));
    QVERIFY(demo.open(QIODevice::ReadOnly));
    QJsonObject site = QJsonDocument::fromJson(demo.readAll()).object();
    QJsonArray users = site["users"].toArray();
    // A copy of the first account, so root2 shares its level and remaining fields. Only the id and
    // the name need to differ; 7 is free, as op-none has 6.
    QJsonObject second = users.at(0).toObject();
    second["id"] = 7;
    second["name"] = "root2";
    users.append(second);
    // The array taken out above is a copy, so the longer one has to be put back into the site
    // object.
    site["users"] = users;
    const QString file = m_site->Path() + "/two_roots.json";
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(site).toJson());
    // Closing writes out what is still buffered; LoadSite reads the file by its path right
    // afterwards.
    out.close();
    QVERIFY(SimControl::LoadSite(file));
    QVERIFY(LoginAs("admin"));
    Page page;
    QCOMPARE(page.Names(), (QStringList{"admin", "manager1", "manager2", "op-live", "op-play", "op-none"}));
    QVERIFY(page.add->isEnabled() && page.del->isEnabled());
    // An open button carries no tooltip, where a closed one says "No Rights".
    QCOMPARE(page.add->toolTip(), QString());
}

// Edit needs exactly one checked account and Delete at least one. Nothing is checked for the first
// two clicks, and two accounts are for the third, so Edit refuses both too few and too many.
void TstUserForm::selectionNotices()
{
    Notices notices;
    QVERIFY(LoginAs("admin"));
    Page page;
    page.edit->click();
    page.del->click();
    page.Check("op-live");
    page.Check("op-play");
    page.edit->click();
    notices.Settle(3);
    QCOMPARE(notices.texts,
        (QStringList{"Please select one user.", "Please select one or more users.", "Please select one user."}));
    QCOMPARE(notices.types, (QList<int>{0, 0, 0}));
    // Gives a dialog that opens with a short delay the time to appear, so that the check for a
    // modal window means something.
    RunTimersDueWithin(50);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// Columns: the accounts to tick in that order, the ids expected in the delete call, and the names
// that remain.
void TstUserForm::deleteSkipsOneself_data()
{
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QStringList>("left");
    // The ids follow the order of ticking: op-none (6) was ticked before op-live (4), though
    // op-live stands higher in the table. The id of admin, who is logged in, is left out.
    QTest::newRow("oneself and two others") << QStringList{"op-none", "admin", "op-live"} << "6,4"
                                            << QStringList{"admin", "manager1", "manager2", "op-play"};
    // With oneself as the sole choice the delete call still goes out once, with an empty list of
    // ids, and all six accounts remain.
    QTest::newRow("oneself only") << QStringList{"admin"} << ""
                                  << QStringList{"admin", "manager1", "manager2", "op-live", "op-play", "op-none"};
}

// Deletes a selection that includes the logged-in account and follows it through the call sent,
// the reloaded table and the notice.
void TstUserForm::deleteSkipsOneself()
{
    QFETCH(QStringList, checked);
    QFETCH(QString, sent);
    QFETCH(QStringList, left);
    Notices notices;
    QVERIFY(LoginAs("admin"));
    Page page;
    for (const QString& name : checked)
        page.Check(name);
    // Cleared after the page has loaded, so the query made for the first filling cannot be
    // mistaken for the reload looked for at the end.
    SimControl::ClearCalls();
    // The answer to the question must be waiting before the click, because Delete asks within the
    // click and goes on with the reply.
    MyMessagBox::QueueTestAnswer(1);
    page.del->click();
    const auto calls = SimControl::CallsOf("UserDelElements");
    QCOMPARE(int(calls.size()), 1);
    QCOMPARE(QString::fromStdString(calls.front().args), sent);
    // Read straight after the click without any waiting, so the table must be reloaded before the
    // click returns.
    QCOMPARE(page.Names(), left);
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"Skip deleting user(admin), cause: users cannot delete themselves."});
    // The skip notice comes after the reload.
    const auto all = SimControl::Calls();
    auto del
        = std::find_if(all.begin(), all.end(), [](const SimControl::Call& c) { return c.name == "UserDelElements"; });
    // Searches from the delete call onward: only a query that follows the deletion counts as the
    // reload.
    QVERIFY(std::find_if(del, all.end(), [](const SimControl::Call& c) { return c.name == "UserQueryElement"; })
        != all.end());
}

// A deleted account leaves nothing behind: a new account of the same name starts with the
// defaults, in the client's files and in the library's settings of the account; the other
// accounts keep theirs.
void TstUserForm::deletedAccountStartsAfresh()
{
    const QString data = QString::fromUtf8(CCommonUtil::GetDefaultDataPath().c_str());
    const auto screens = [&](const QString& name) { return data + name + QStringLiteral("_screen.ini"); };
    const auto groups = [&] {
        return QSettings(data + QStringLiteral("config.ini"), QSettings::IniFormat).childGroups();
    };
    // What bob leaves: his pages and screens, a video setting, a screen's layout.
    QCOMPARE(m_site->LoginAsOperator("bob", {}), 0);
    CVideoParam defaults;
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_VIDEO, &defaults), 0);
    CVideoParam video = defaults;
    // Turns 0 into 1 and 1 into 0, so the setting surely differs from the default. With an equal
    // value the comparison after the deletion would prove nothing.
    video.nProtocol = 1 - defaults.nProtocol;
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_VIDEO, &video), 0);
    QCOMPARE(Svc()->SetLastScreenState(0, 9, -1), 0);
    // "bobby" begins with "bob": a clean-up that matched names by their beginning would take his
    // data as well.
    for (const QString& name : {QStringLiteral("bob"), QStringLiteral("bobby"), QStringLiteral("admin")}) {
        QSettings ini(data + QStringLiteral("config.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("127.0.0.1_%1/LastOpenPage").arg(name), QStringLiteral("0_5"));
        QFile file(screens(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[screen0]\nlayout=9\n");
    }
    QVERIFY(LoginAs("admin"));
    // Kept for its id, which can no longer be looked up once the account is deleted.
    const CUserBean bob = Account("bob");
    {
        Page page;
        page.Check(QStringLiteral("bob"));
        MyMessagBox::QueueTestAnswer(1);
        page.del->click();
        QVERIFY(!page.Names().contains(QStringLiteral("bob")));
    }
    // Only bob's group has gone; bobby and the administrator who did the deleting keep theirs.
    QCOMPARE(groups(), (QStringList{"127.0.0.1_admin", "127.0.0.1_bobby"}));
    QVERIFY(!QFile::exists(screens(QStringLiteral("bob"))));
    QVERIFY(QFile::exists(screens(QStringLiteral("bobby"))));
    QVERIFY(QFile::exists(screens(QStringLiteral("admin"))));

    // Made again (with the same id, the last one given): nothing of the old one.
    CUserBean again;
    again.strName = "bob";
    again.nLevel = 2;
    CCommonUtil::Encrypt(kDemoPassword, again.strPassword);
    QCOMPARE(Svc()->UserAddElement(again), 0);
    // The same id is essential here: settings left behind under the old id would now belong to the
    // new bob and come to light below.
    QCOMPARE(Account("bob").lId, bob.lId);
    QVERIFY(LoginAs("bob"));
    // Starts from the old bob's value, so a call that reported success without filling in the
    // setting would fail the comparison.
    CVideoParam read = video;
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_VIDEO, &read), 0);
    QVERIFY(read == defaults);
    int layout = -1;
    long long view = -1;
    QCOMPARE(Svc()->GetLastScreenState(0, layout, view), int(SVC_ERR_NOT_FOUND));
    // Nor once the library has started again and read what the store keeps.
    QCOMPARE(RestartService(), 0);
    QVERIFY(LoginAs("bob"));
    // Put back to the old value for the same reason before the second reading.
    read = video;
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_VIDEO, &read), 0);
    QVERIFY(read == defaults);
    QCOMPARE(Svc()->GetLastScreenState(0, layout, view), int(SVC_ERR_NOT_FOUND));
}

// A reload that fails must empty the table and not leave the former rows standing as if they were
// current.
void TstUserForm::failedQuery()
{
    Notices notices;
    QVERIFY(LoginAs("admin"));
    Page page;
    QCOMPARE(page.table->model()->rowCount(), 6);
    // The last argument limits the forced result to one call, the one made by the reload below.
    SimControl::ForceResult("UserQueryElement", 5023, 1);
    page.form.InitPage();
    QCOMPARE(page.table->model()->rowCount(), 0);
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"Request timed out."});
    QCOMPARE(notices.types, QList<int>{0});
}

void TstUserForm::editThroughDialog()
{
    Notices notices;
    QVERIFY(LoginAs("manager1"));
    Page page;
    // Edit is not gated; the library refuses what the user may not do and the dialog stays.
    page.Check("op-live");
    // Stays false if the dialog never opens, so the check after the click also covers that case.
    bool refused = false;
    // Must be set up before the click: the dialog holds the click until it closes, and this
    // handler works it meanwhile. It captures by reference, which is sound because the locals
    // outlive the click.
    OnNextDialog([&](QDialog* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("User Info"));
        QTest::keyClicks(dialog->findChild<CustomEdit*>(QStringLiteral("editPassword")), QStringLiteral("Pw#12345"));
        QTest::keyClicks(dialog->findChild<CustomEdit*>(QStringLiteral("editConfirm")), QStringLiteral("Pw#12345"));
        dialog->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
        // Waits for the notice while the dialog is still open, so that its visibility is read
        // after the refusal has arrived.
        notices.Settle(1);
        refused = dialog->isVisible();
        // Closes the dialog so that the click on Edit can return.
        dialog->reject();
    });
    page.edit->click();
    QVERIFY(refused);
    QCOMPARE(notices.texts, QStringList{"You do not have permission."});
    QCOMPARE(notices.types, QList<int>{0});
    QCOMPARE(page.Names().size(), 4);
}

// Follows a right from the dialog to its effect: admin marks it for manager1, and manager1's next
// login finds Add and Delete open, which administratorView shows closed for the same account.
void TstUserForm::grantedRightOpensAdd()
{
    QVERIFY(LoginAs("admin"));
    {
        Page page;
        page.Check("manager1");
        OnNextDialog([](QDialog* dialog) {
            UserInfo* info = qobject_cast<UserInfo*>(dialog);
            QVERIFY(info);
            auto* view = info->findChild<PrivilegeView*>(QStringLiteral("oPrivilege"));
            QVERIFY(view);
            // Mark "User Management" (the row with its text).
            for (int row = 0; row < view->model()->rowCount(); ++row) {
                if (view->model()->index(row, 2).data().toString() != QStringLiteral("User Management"))
                    continue;
                // setData changes the mark without a mouse, so the signal a click on the mark
                // column sends is emitted by hand as well.
                view->model()->setData(view->model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
                view->click_check(view->model()->index(row, 0));
            }
            info->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
        });
        // Row 1 is manager1, since admin comes first. A double click opens the same dialog as
        // Edit.
        page.table->doubleClicked(page.table->model()->index(1, 1));
        QVERIFY(DisarmNextDialogs());
    }
    QVERIFY(LoginAs("manager1"));
    {
        Page page;
        QVERIFY(page.add->isEnabled());
        QVERIFY(page.del->isEnabled());
    }
    // An Operator has no row for the right; a record holding it opens Add all the same.
    QVERIFY(LoginAs("admin"));
    CUserBean none = Account("op-none");
    // 29 is the stored number of "User Management", kUsers in tst_user_info.cpp. It is appended to
    // the record as read, so the operator's other rights are kept.
    none.lstMenuRight.push_back(29);
    QCOMPARE(Svc()->UserModifyElement(none), 0);
    QVERIFY(LoginAs("op-none"));
    Page page;
    // An operator sees no account but his own, even when he holds the right.
    QCOMPARE(page.Names(), QStringList{"op-none"});
    QVERIFY(page.add->isEnabled());
}

HALVERN_TEST_MAIN(TstUserForm)
#include "tst_user_form.moc"
} // namespace tst_user_form
