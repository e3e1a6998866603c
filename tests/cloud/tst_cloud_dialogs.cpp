// "Device Info" (add and edit), "Share My Cloud Device" and "My Sharing Records" against
// the demo account: their modes, the input checks in order, what reaches the library,
// and failures that keep the dialog or the table as they were.
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "cloud_dev_manage_model_ex.h"
#include "custom_check.h"
#include "custom_edit.h"
#include "dev_cloud_info.h"
#include "dev_cloud_mine.h"
#include "dev_cloud_mine_manage.h"
#include "dev_cloud_share_info.h"
#include "dev_cloud_share_list.h"
#include "notices.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"

namespace tst_cloud_dialogs {

} // namespace tst_cloud_dialogs
// Qt Test suite that drives three cloud dialogs through their real widgets and then looks at the
// result from three sides: the library calls SimControl recorded, the notices collected in
// m_notices, and the lists the service returns afterwards. init() builds a fresh site for a test,
// logs in to it and to the demo cloud account, and clears the recorded calls last, so a test
// counts just its own. ForceResult makes a library call fail on demand. The metatype lets
// std::string be a test data column and has to stand outside the namespace.
Q_DECLARE_METATYPE(std::string)
namespace tst_cloud_dialogs {

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

int Restart()
{
    return RestartService();
}

// Asks for all four device lists but searches the first two, own before shared. An id found in
// neither gives a default-constructed bean and no failure here. The result is a copy, so a test
// may change fields, as shareRights() does, without touching the service's record.
CDeviceBean CloudDevice(long long id)
{
    std::list<CDeviceBean> own, shared, ownManaged, sharedManaged;
    Svc()->DevGetCloudDeviceList(own, shared, ownManaged, sharedManaged);
    for (const auto* list : {&own, &shared})
        for (const CDeviceBean& dev : *list)
            if (dev.lId == id)
                return dev;
    return CDeviceBean();
}

// Keeps the recorded order, so element 0 is the earliest call. Refused calls are in the list too:
// one failure and one success of the same function give two entries.
QList<SimControl::Call> CallsOf(const std::string& name)
{
    QList<SimControl::Call> found;
    for (const SimControl::Call& call : SimControl::Calls())
        if (call.name == name)
            found << call;
    return found;
}

// A widget of the dialog's own window (the calendar pop-up has buttons of the same names).
template <class T> T* Child(QWidget* w, const char* name)
{
    // findChildren searches the whole tree, including pop-up windows owned by the dialog.
    // Comparing window() leaves those out; without it a button of the calendar could be returned
    // in place of the dialog's own.
    for (T* child : w->findChildren<T*>(QLatin1String(name)))
        if (child->window() == w->window())
            return child;
    // Callers use the result without a null check, so the object name and the type asked for must
    // both exist in the dialog.
    return nullptr;
}

// Reads the model behind the view, so rows hidden by a filter would be listed as well. Column
// numbers are those of the page's model and differ between the device lists.
QStringList ColumnTexts(QWidget* page, int column)
{
    QTableView* view = Child<QTableView>(page, "oTableView");
    QStringList texts;
    for (int r = 0; r < view->model()->rowCount(); ++r)
        texts << view->model()->index(r, column).data().toString();
    return texts;
}

} // namespace

class TstCloudDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void infoModes();
    // Qt Test pairs a slot with the slot of the same name plus "_data" and runs it once for each
    // row added there, with init() and cleanup() around every row.
    void infoChecks_data();
    void infoChecks();
    void infoAdd();
    void infoEdit_data();
    void infoEdit();
    void infoFailureKeepsDialog();
    void shareRights_data();
    void shareRights();
    void shareChecks();
    void shareCutsAndTimes();
    void shareRefused();
    void shareList();
    void shareListCancel();

private:
    // Both objects are created in init() and deleted in cleanup(), so nothing of the site or the
    // notices carries over from one test or data row to the next.
    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
};

void TstCloudDialogs::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
    // The time is set before the freeze, so the simulated clock stands at the real time at which
    // the test began.
    SimControl::SetNow(int(QDateTime::currentSecsSinceEpoch()));
    SimControl::Freeze(true);
    m_notices = new Notices;
    // Has to stay the last step: the two logins above go through the library as well, and the
    // tests compare exact call counts.
    SimControl::ClearCalls();
}

void TstCloudDialogs::cleanup()
{
    // The notices go first and the site last, with the pending events delivered in between while
    // the site still exists. Deleting a null pointer does nothing, so an init() that stopped early
    // at a check needs no special case.
    delete m_notices;
    m_notices = nullptr;
    SimControl::FlushEvents(kServiceWaitMs);
    delete m_site;
    m_site = nullptr;
}

void TstCloudDialogs::infoModes()
{
    DevCloudInfo add(nullptr);
    // A null device selects the add mode, a pointer to a bean the edit mode. The call comes before
    // show(), and the visibility checks come after it, since isVisible() is false for any child of
    // a window not yet shown.
    add.SetDeviceInfo(nullptr);
    add.show();
    QVERIFY(QTest::qWaitForWindowExposed(&add));
    QCOMPARE(add.windowTitle(), QStringLiteral("Device Info"));
    QCOMPARE(Child<QLabel>(&add, "oMediaCodeLabel")->text(), QStringLiteral("Device Name"));
    QVERIFY(Child<QLabel>(&add, "oMediaPortLabel")->isVisible());
    QCOMPARE(Child<QLabel>(&add, "oMediaPortLabel")->text(), QStringLiteral("Register Code"));
    QVERIFY(Child<CustomEdit>(&add, "oRegNumEdit")->isVisible());
    QCOMPARE(Child<QPushButton>(&add, "btnPublic")->text(), QStringLiteral("Add"));
    QCOMPARE(Child<QPushButton>(&add, "btnCancel")->text(), QStringLiteral("Cancel"));
    QVERIFY(!Child<CustomCheck>(&add, "syncCloud")->isVisible());
    // The field takes 64 characters, yet the check on saving already refuses that many. The
    // longest name that gets through is 63, as the rows of infoChecks_data() show.
    QCOMPARE(Child<CustomEdit>(&add, "oNameEdit")->maxLength(), 64);

    const CDeviceBean gate = CloudDevice(7);
    DevCloudInfo edit(nullptr);
    edit.SetDeviceInfo(&gate);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // The name offered for editing is the local one. The same device is called "Cloud-Cam" on the
    // cloud.
    QCOMPARE(Child<CustomEdit>(&edit, "oNameEdit")->text(), QStringLiteral("Gate Camera"));
    QVERIFY(!Child<QLabel>(&edit, "oMediaPortLabel")->isVisible());
    QVERIFY(!Child<CustomEdit>(&edit, "oRegNumEdit")->isVisible());
    QVERIFY(Child<CustomCheck>(&edit, "syncCloud")->isVisible());
    QVERIFY(Child<CustomCheck>(&edit, "syncCloud")->IsChecked());
    QCOMPARE(Child<QPushButton>(&edit, "btnPublic")->text(), QStringLiteral("OK"));
}

// An empty notice stands for input that is accepted. The rows fix the order of the checks: empty
// name, then too long a name, then missing code, with one notice for the first that fails.
void TstCloudDialogs::infoChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("notice");
    const QString empty = QStringLiteral("The device name cannot be empty.");
    const QString tooLong = QStringLiteral("The device name too long.");
    const QString noCode = QStringLiteral("Please enter the register code.");
    QTest::newRow("empty name before empty code") << ""
                                                  << "" << empty;
    // This is the boundary: 64 characters are refused and 63, further down, pass. The next row
    // repeats it without a code to show that the length is checked before the code.
    QTest::newRow("64 characters") << QString(64, 'n') << "RC" << tooLong;
    QTest::newRow("64 characters, no code") << QString(64, 'n') << "" << tooLong;
    QTest::newRow("no code") << "Porch"
                             << "" << noCode;
    QTest::newRow("63 characters") << QString(63, 'n') << "RC" << QString();
    // The name is not trimmed, so three spaces count as a name. Nor is the form of the code
    // checked here: any text that is not empty goes on to the library.
    QTest::newRow("spaces, any code") << "   "
                                      << "!@# long register code of 40+ characters ..." << QString();
}

void TstCloudDialogs::infoChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, code);
    QFETCH(QString, notice);
    DevCloudInfo dlg(nullptr);
    dlg.SetDeviceInfo(nullptr);
    dlg.show();
    Child<CustomEdit>(&dlg, "oNameEdit")->setText(name);
    Child<CustomEdit>(&dlg, "oRegNumEdit")->setText(code);
    QTest::mouseClick(Child<QPushButton>(&dlg, "btnPublic"), Qt::LeftButton);
    // An accepted input closes the dialog and leaves one DevAddElement call. The return keeps
    // these rows away from the checks below, which expect a notice and an open dialog.
    if (notice.isEmpty()) {
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(CallsOf("DevAddElement").size(), 1);
        return;
    }
    // The number given to Settle is the running total of notices in the test, not the new ones:
    // shareChecks() passes 4 and later 5.
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{notice});
    // Type 0 goes with a refusal. The notice of a successful share in shareChecks() has type 1.
    QCOMPARE(m_notices->types, QList<int>{0});
    QVERIFY(dlg.isVisible());
    QVERIFY(CallsOf("DevAddElement").isEmpty());
}

void TstCloudDialogs::infoAdd()
{
    DevCloudInfo dlg(nullptr);
    dlg.SetDeviceInfo(nullptr);
    dlg.show();
    Child<CustomEdit>(&dlg, "oNameEdit")->setText(QStringLiteral("Porch"));
    Child<CustomEdit>(&dlg, "oRegNumEdit")->setText(QStringLiteral("RC-PORCH-1"));
    QTest::mouseClick(Child<QPushButton>(&dlg, "btnPublic"), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    const QList<SimControl::Call> adds = CallsOf("DevAddElement");
    QCOMPARE(adds.size(), 1);
    // Id -1, name, no address, port 0, no user, class 0, type 36867, address type 1, group -1.
    QCOMPARE(QString::fromStdString(adds[0].args), QStringLiteral("-1,Porch,,0,,0,36867,1,-1"));
    QCOMPARE(adds[0].result, 0);

    DevCloudMine mine;
    mine.RefreshList();
    QVERIFY(ColumnTexts(&mine, 1).contains(QStringLiteral("Porch")));
    // The restart shows that the device was stored and not just held in memory. Both logins are
    // repeated before the lists are read again.
    QCOMPARE(Restart(), 0);
    QCOMPARE(m_site->Login(), 0);
    QCOMPARE(Svc()->MyCloudLogin("demo@cloud", kDemoPassword), 0);
    mine.RefreshList();
    QCOMPARE(ColumnTexts(&mine, 1), (QStringList{"Cloud-Cam", "Cloud-NVR", "Porch"}));
    DevCloudMineManage manage;
    manage.RefreshList();
    // In this list the cloud name is in column 2, one further right than in the list above.
    QVERIFY(ColumnTexts(&manage, 2).contains(QStringLiteral("Porch")));
}

void TstCloudDialogs::infoEdit_data()
{
    QTest::addColumn<bool>("sync");
    QTest::newRow("sync to cloud") << true;
    QTest::newRow("local only") << false;
}

void TstCloudDialogs::infoEdit()
{
    QFETCH(bool, sync);
    const CDeviceBean gate = CloudDevice(7);
    DevCloudInfo dlg(nullptr);
    dlg.SetDeviceInfo(&gate);
    dlg.show();
    Child<CustomEdit>(&dlg, "oNameEdit")->setText(QStringLiteral("Gate North"));
    // The tick is the third argument of the rename: "7,Gate North,1" with it and "7,Gate North,0"
    // without.
    Child<CustomCheck>(&dlg, "syncCloud")->SetChecked(sync);
    QTest::mouseClick(Child<QPushButton>(&dlg, "btnPublic"), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    const QList<SimControl::Call> renames = CallsOf("MyCloudRenameDevice");
    QCOMPARE(renames.size(), 1);
    QCOMPARE(QString::fromStdString(renames[0].args), QStringLiteral("7,Gate North,%1").arg(sync ? 1 : 0));
    // Saving in edit mode goes through the rename alone and must not register the device a second
    // time.
    QVERIFY(CallsOf("DevAddElement").isEmpty());
    DevCloudMine mine;
    mine.RefreshList();
    // Column 2 holds the local name, which changes in both cases. Column 1 holds the cloud name,
    // which follows when the tick is set and otherwise stays "Cloud-Cam". value(0) gives an empty
    // string for an empty list, so a missing row shows up as a failed comparison.
    QCOMPARE(ColumnTexts(&mine, 2).value(0), QStringLiteral("Gate North"));
    QCOMPARE(ColumnTexts(&mine, 1).value(0), sync ? QStringLiteral("Gate North") : QStringLiteral("Cloud-Cam"));

    // A record without a register code cannot be saved, although the field is hidden.
    CDeviceBean noCode = gate;
    // Just the copy loses its code; the device on the service keeps it. The single notice expected
    // below also proves that the successful rename before it raised none.
    noCode.strRegisterCode.clear();
    DevCloudInfo blank(nullptr);
    blank.SetDeviceInfo(&noCode);
    blank.show();
    QTest::mouseClick(Child<QPushButton>(&blank, "btnPublic"), Qt::LeftButton);
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Please enter the register code."});
    QVERIFY(blank.isVisible());
}

void TstCloudDialogs::infoFailureKeepsDialog()
{
    // The last argument is the number of calls that get the forced result. With 1, the first click
    // fails with 19 and the second reaches the normal handling.
    SimControl::ForceResult("DevAddElement", 19, 1);
    DevCloudInfo dlg(nullptr);
    dlg.SetDeviceInfo(nullptr);
    dlg.show();
    Child<CustomEdit>(&dlg, "oNameEdit")->setText(QStringLiteral("Porch"));
    Child<CustomEdit>(&dlg, "oRegNumEdit")->setText(QStringLiteral("RC-PORCH-1"));
    QTest::mouseClick(Child<QPushButton>(&dlg, "btnPublic"), Qt::LeftButton);
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(19)});
    QVERIFY(dlg.isVisible());
    // Rejected is also the value a QDialog starts with, so it says that the dialog was not
    // accepted; isVisible() above says that it is still open.
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(Child<CustomEdit>(&dlg, "oNameEdit")->text(), QStringLiteral("Porch"));
    // The same request again succeeds.
    QTest::mouseClick(Child<QPushButton>(&dlg, "btnPublic"), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // The refused call counts too: one forced failure and one success.
    QCOMPARE(CallsOf("DevAddElement").size(), 2);

    const CDeviceBean gate = CloudDevice(7);
    SimControl::ForceResult("MyCloudRenameDevice", 2005, 1);
    DevCloudInfo edit(nullptr);
    edit.SetDeviceInfo(&gate);
    edit.show();
    // Nothing was changed in the dialog, yet the click reaches the library and gets the forced
    // 2005. An unchanged name is therefore sent like a new one.
    QTest::mouseClick(Child<QPushButton>(&edit, "btnPublic"), Qt::LeftButton);
    m_notices->Settle(2);
    QCOMPARE(m_notices->texts.value(1), TxtErrCode::GetInstance()->GetErrorText(2005));
    QVERIFY(edit.isVisible());
}

// The text is split at each semicolon and empty parts are kept: "a;b;;c" gives four entries with
// the third one empty, and an empty text gives one empty entry, not none.
void TstCloudDialogs::shareRights_data()
{
    QTest::addColumn<std::string>("rights");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("empty entry between others") << std::string("a;b;;c") << QStringList{"a", "b", "", "c"};
    QTest::newRow("empty text") << std::string() << QStringList{""};
    QTest::newRow("case kept") << std::string("Live;live") << QStringList{"Live", "live"};
}

void TstCloudDialogs::shareRights()
{
    QFETCH(std::string, rights);
    QFETCH(QStringList, entries);
    CDeviceBean dev = CloudDevice(7);
    dev.shareRights = rights;
    DevCloudShareInfo dlg(nullptr);
    dlg.SetDeviceInfo(&dev);
    auto* box = Child<QComboBox>(&dlg, "cbxUsers");
    QStringList shown;
    // The dialog is not shown in this test, so the entries have to be there as soon as
    // SetDeviceInfo returns.
    for (int i = 0; i < box->count(); ++i)
        shown << box->itemText(i);
    QCOMPARE(shown, entries);
    QCOMPARE(box->currentIndex(), 0);
}

// The checks in order, each keeping the dialog open; the default expiry passes.
void TstCloudDialogs::shareChecks()
{
    const CDeviceBean gate = CloudDevice(7); // "Live View;Playback;;PTZ Control"
    DevCloudShareInfo dlg(nullptr);
    dlg.SetDeviceInfo(&gate);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Share My Cloud Device"));
    QVERIFY(!Child<CustomEdit>(&dlg, "oNameEdit")->isEnabled());
    auto* ok = Child<QPushButton>(&dlg, "btnPublic");
    auto* user = Child<CustomEdit>(&dlg, "oSharedToEdit");
    auto* box = Child<QComboBox>(&dlg, "cbxUsers");
    auto* until = Child<QDateTimeEdit>(&dlg, "PopupDateTimeEdit");
    // The default expiry is midnight at the start of the day one month ahead. addMonths falls back
    // to the last day of a shorter month, so 31 January leads to the end of February.
    QCOMPARE(until->dateTime(), QDateTime(QDate::currentDate(), QTime(0, 0)).addMonths(1));

    QTest::mouseClick(ok, Qt::LeftButton);
    // Two spaces pass as a user name, so the next click gets as far as the rights. The first
    // click, with the field empty, stopped at the user name.
    user->setText(QStringLiteral("  "));
    // Entry 2 is the empty one that the double semicolon in the rights leaves behind. Entry 3,
    // "PTZ Control", is a real right and lets the following clicks reach the expiry check.
    box->setCurrentIndex(2);
    QTest::mouseClick(ok, Qt::LeftButton);
    box->setCurrentIndex(3);
    const QDateTime now = QDateTime::currentDateTime();
    // Cutting the seconds puts the expiry just behind the clock: at 10:30:45 it becomes 10:30:00,
    // which is 45 seconds too early and is refused like the whole day below.
    until->setDateTime(QDateTime(now.date(), QTime(now.time().hour(), now.time().minute())));
    QTest::mouseClick(ok, Qt::LeftButton);
    until->setDateTime(now.addDays(-1));
    QTest::mouseClick(ok, Qt::LeftButton);
    m_notices->Settle(4);
    const QString expiry = QStringLiteral("The time when the sharing expires cannot be earlier than the current time.");
    QCOMPARE(m_notices->texts,
        (QStringList{"Please enter the username to share with.", "Please select the user rights.", expiry, expiry}));
    QVERIFY(CallsOf("MyCloudShareDevice").isEmpty());
    QVERIFY(dlg.isVisible());

    // The calendar's own "btnOk" shares nothing; OK shares once.
    for (QPushButton* button : dlg.findChildren<QPushButton*>(QStringLiteral("btnOk")))
        if (button->window() != &dlg)
            button->click();
    QVERIFY(CallsOf("MyCloudShareDevice").isEmpty());
    // The field still holds yesterday from the last refused try, so a valid expiry has to be set
    // before the share can go out.
    until->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)).addMonths(1));
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    const QList<SimControl::Call> shares = CallsOf("MyCloudShareDevice");
    QCOMPARE(shares.size(), 1);
    QCOMPARE(shares[0].result, 0);
    // The share carries the cloud name "Cloud-Cam", not the local "Gate Camera", and the user as
    // typed, two spaces included. The expiry follows the last comma and depends on the day of the
    // run, so only the start is compared.
    QVERIFY(QString::fromStdString(shares[0].args).startsWith(QStringLiteral("7,Cloud-Cam,,  ,PTZ Control,")));
    // The share is reported as done.
    m_notices->Settle(5);
    QCOMPARE(m_notices->texts.value(4), QStringLiteral("The device is shared."));
    QCOMPARE(m_notices->types.value(4), 1);
}

// A long name is shown and sent cut to 32, a description cut to 30; the expiry goes in
// UTC seconds (the test runs in UTC+8).
void TstCloudDialogs::shareCutsAndTimes()
{
    CDeviceBean gate = CloudDevice(7);
    // 40 characters, so the cut to 32 has something to remove. It is already visible in the name
    // field and must be the same in the stored share.
    gate.strName = std::string(40, 'G');
    DevCloudShareInfo dlg(nullptr);
    dlg.SetDeviceInfo(&gate);
    dlg.show();
    QCOMPARE(Child<CustomEdit>(&dlg, "oNameEdit")->text(), QString(32, 'G'));
    Child<CustomEdit>(&dlg, "oSharedToEdit")->setText(QStringLiteral("dora@cloud"));
    Child<MulitLineEdit>(&dlg, "oDesc")->setPlainText(QString(45, 'd'));
    // The edit shortens the text itself as soon as it is set, from 45 to 30 characters, before
    // anything is sent.
    QCOMPARE(Child<MulitLineEdit>(&dlg, "oDesc")->toPlainText(), QString(30, 'd'));
    Child<QDateTimeEdit>(&dlg, "PopupDateTimeEdit")->setDateTime(QDateTime(QDate(2027, 3, 4), QTime(10, 30)));
    QTest::mouseClick(Child<QPushButton>(&dlg, "btnPublic"), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    std::list<CShareDevInfo> shares;
    QCOMPARE(Svc()->MyCloudGetShareList(shares), 0);
    // The account starts with two shares. The new one is the third and comes last, which is why
    // back() is examined below.
    QCOMPARE(int(shares.size()), 3);
    QCOMPARE(shares.back().deviceName, std::string(32, 'G'));
    QCOMPARE(shares.back().description, std::string(30, 'd'));
    QCOMPARE(shares.back().validUntil, 1804127400); // 2027-03-04 02:30 UTC
    // The rights box was not touched, so this is its preselected first entry.
    QCOMPARE(shares.back().rights, std::string("Live View"));
}

void TstCloudDialogs::shareRefused()
{
    const CDeviceBean gate = CloudDevice(7);
    DevCloudShareInfo dlg(nullptr);
    dlg.SetDeviceInfo(&gate);
    dlg.show();
    Child<CustomEdit>(&dlg, "oSharedToEdit")->setText(QStringLiteral("dora@cloud"));
    // Both clicks are refused. The same notice must appear twice, so a repeated message is not
    // swallowed, and the second click shows that the button still works after a failure.
    SimControl::ForceResult("MyCloudShareDevice", 2062, 2);
    QTest::mouseClick(Child<QPushButton>(&dlg, "btnPublic"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>(&dlg, "btnPublic"), Qt::LeftButton);
    m_notices->Settle(2);
    const QString refused = TxtErrCode::GetInstance()->GetErrorText(2062);
    QCOMPARE(m_notices->texts, (QStringList{refused, refused}));
    QVERIFY(dlg.isVisible());
    QCOMPARE(Child<CustomEdit>(&dlg, "oSharedToEdit")->text(), QStringLiteral("dora@cloud"));
    QTest::mouseClick(Child<QPushButton>(&dlg, "btnCancel"), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(!dlg.isVisible());
}

void TstCloudDialogs::shareList()
{
    DevCloudShareList dlg(nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("My Sharing Records"));
    auto* table = Child<QTableWidget>(&dlg, "tableWidget");
    QStringList headers;
    for (int c = 0; c < table->columnCount(); ++c)
        headers << table->horizontalHeaderItem(c)->text();
    QCOMPARE(headers,
        (QStringList{"Device Name", "Share To", "User Permissions", "Valid Until", "Description", "Operation"}));
    std::list<CShareDevInfo> shares;
    // The service's own list is the expected content, and the rows must follow its order.
    QCOMPARE(Svc()->MyCloudGetShareList(shares), 0);
    QCOMPARE(table->rowCount(), 2);
    int row = 0;
    for (const CShareDevInfo& share : shares) {
        QCOMPARE(table->item(row, 0)->text(), QString::fromStdString(share.deviceName));
        QCOMPARE(table->item(row, 1)->text(), QString::fromStdString(share.shareUser));
        QCOMPARE(table->item(row, 2)->text(), QString::fromStdString(share.rights));
        QCOMPARE(
            table->item(row, 3)->text(), QString::fromStdString(CCommonUtil::GetLocalTimeString(share.validUntil)));
        QCOMPARE(table->item(row, 4)->text(), QString::fromStdString(share.description));
        QCOMPARE(table->item(row, 5)->text(), QStringLiteral("Cancel Sharing"));
        QCOMPARE(table->item(row, 5)->foreground().color(), QColor(0x33, 0x66, 0xCC));
        ++row;
    }
    QCOMPARE(table->item(0, 3)->text().size(), 19);
    QVERIFY(table->editTriggers() == QAbstractItemView::NoEditTriggers);

    // Without shares: headers and no rows.
    for (const CShareDevInfo& share : shares)
        QCOMPARE(Svc()->MyCloudUnShareDevice(share), 0);
    // This dialog is neither shown nor refreshed, so its table must be filled, or left without
    // rows, by the constructor. The six columns stay even then.
    DevCloudShareList empty(nullptr);
    QCOMPARE(Child<QTableWidget>(&empty, "tableWidget")->rowCount(), 0);
    QCOMPARE(Child<QTableWidget>(&empty, "tableWidget")->columnCount(), 6);
}

// A click on "Cancel Sharing" ends that share at once and reloads; other cells do nothing.
void TstCloudDialogs::shareListCancel()
{
    const CDeviceBean gate = CloudDevice(7);
    DevCloudShareInfo share(nullptr);
    share.SetDeviceInfo(&gate);
    Child<CustomEdit>(&share, "oSharedToEdit")->setText(QStringLiteral("erin@cloud"));
    // The slot is called directly because this dialog is not shown. The default right and the
    // default expiry apply, so a user name is enough to pass the checks.
    share.on_btnOk_clicked();
    QCOMPARE(share.result(), int(QDialog::Accepted));

    DevCloudShareList dlg(nullptr);
    dlg.resize(713, 318);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* table = Child<QTableWidget>(&dlg, "tableWidget");
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(2, 1)->text(), QStringLiteral("erin@cloud"));
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // table. The item is looked up again at each click because the rows change when the list
    // reloads.
    const auto click = [table](int row, int column) {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
            table->visualItemRect(table->item(row, column)).center());
    };
    for (int column = 0; column < 5; ++column)
        click(2, column);
    QCOMPARE(table->rowCount(), 3);
    QVERIFY(CallsOf("MyCloudUnShareDevice").isEmpty());

    SimControl::ForceResult("MyCloudUnShareDevice", 8, 1);
    click(2, 5);
    // Two notices in total: the first comes from the share made at the start of the test, the
    // second from the refused cancel.
    m_notices->Settle(2);
    QCOMPARE(m_notices->texts,
        (QStringList{QStringLiteral("The device is shared."), TxtErrCode::GetInstance()->GetErrorText(8)}));
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(2, 1)->text(), QStringLiteral("erin@cloud"));

    click(2, 5);
    // The refused and the successful cancel are both counted. The row goes after the second one.
    QCOMPARE(CallsOf("MyCloudUnShareDevice").size(), 2);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("bob@cloud"));
    // A share ended elsewhere also goes at the reload.
    std::list<CShareDevInfo> shares;
    Svc()->MyCloudGetShareList(shares);
    // This ends bob's share through the service, behind the dialog's back, so the table still
    // shows two rows. Cancelling row 0 then leaves none instead of one, which proves a full reload
    // and not the removal of a single row.
    QCOMPARE(Svc()->MyCloudUnShareDevice(shares.back()), 0);
    click(0, 5);
    QCOMPARE(table->rowCount(), 0);
    // Still the two notices from before: a successful cancel is silent.
    QCOMPARE(int(m_notices->texts.size()), 2);
}

HALVERN_TEST_MAIN(TstCloudDialogs)
#include "tst_cloud_dialogs.moc"
} // namespace tst_cloud_dialogs
