// The discovery panel against the stand-in: cycles driven by hand, modes and probes,
// adding checked devices, the table and rights, the web page, address edits, lifetime.
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QThreadPool>
#include <QtTest>

#include "dev_add_encode_info.h"
#include "dev_fixture.h"
#include "dev_modify_ip_address_dlg.h"
#include "dev_search_form.h"
#include "dev_select_group_dlg.h"
#include "ip_address.h"
#include "notices.h"
#include "svc_common_util.h"
#include "search_edit.h"
#include "table_view_ex.h"
#include "test_main.h"

namespace tst_dev_search_form {

using namespace DevFixture;

namespace {

// One hour, far longer than a test runs, so the panel's own timer stays out of the way and a cycle
// ends only when a test calls OnTimeOut().
const int kLongCycleMs = 3600000;

CDiscoveryBean Bean(const char* address, const char* serial, const char* line = "IPC", int port = 80)
{
    CDiscoveryBean b;
    b.strAddress = address;
    b.strSerial = serial;
    b.strModel = "M";
    b.strLineCode = line;
    b.nPort = port;
    return b;
}

// Every probe started so far has answered and its answers reached the panel.
void Settle()
{
    // The pool comes first: a probe still running could post more answers after the events had
    // been flushed.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(kServiceWaitMs));
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // The answers, then the title refresh they queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

TableViewEx* View(DevSearchForm& panel)
{
    return panel.findChild<TableViewEx*>("oOnlineEnctableView");
}

// Reads the model and not the view, so rows hidden by the filter are included. The tests use
// column 1 for the address, 4 for the serial and 6 for the "already added" flag.
QStringList Column(DevSearchForm& panel, int column)
{
    QStringList out;
    QAbstractItemModel* model = View(panel)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        out << model->index(row, column).data().toString();
    return out;
}

QString Title(DevSearchForm& panel)
{
    return panel.findChild<QLabel*>("lblOnlineInfo")->text();
}

// Sets the check state in column 0 through the model, and so also works on a row that the filter
// hides.
void Check(DevSearchForm& panel, int row, bool on)
{
    QAbstractItemModel* model = View(panel)->model();
    model->setData(model->index(row, 0), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

bool Checked(DevSearchForm& panel, int row)
{
    return View(panel)->model()->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

// The two lists run in parallel: one emission appends one entry to each.
struct Emitted {
    QList<long long> groups;
    QList<QList<CDeviceBean>> lists;
};

// The signal passes its list by reference, so the handler stores a copy that can still be read
// after the emission is over.
void Capture(DevSearchForm& panel, Emitted& out)
{
    QObject::connect(&panel, &DevSearchForm::add_to_group, [&out](ORG_ID group, QList<CDeviceBean>& devices) {
        out.groups << group;
        out.lists << devices;
    });
}

// QDesktopServices calls a URL handler by the name of its slot, so this has to be a QObject with a
// slot that takes a QUrl.
class UrlSink : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl& url) { urls << url.toString(); }

public:
    QStringList urls;
};

} // namespace

class TstDevSearchForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cycles();
    void hideStopsAndShowRestarts();
    void modesAndMenus();
    void iniDefaultsAndProbes_data();
    void iniDefaultsAndProbes();
    void addNothingChecked();
    void addWithCredentialPrompt();
    void addToGroup();
    void addedFlags();
    void headerCheckWithFilter();
    void sortsAddressesNumerically();
    void rights();
    void webPage_data();
    void webPage();
    void proposedMask_data();
    void proposedMask();
    void editNetworkAddress();
    void editNetworkAddressRefused();
    void destroyedWhileAnswersArrive();
    void destroyedWithFilterFocused();

private:
    // A shown panel of the mode with the long cycle; the first search has settled.
    void Open(DevSearchForm& panel, int mode);

    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
};

// Each test gets a site of its own. iniDefaultsAndProbes() relies on this, as it must start
// without a stored configuration file.
void TstDevSearchForm::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_notices = new Notices;
}

void TstDevSearchForm::cleanup()
{
    // Probes still on the pool may be using the service, so they finish and their events are
    // delivered before the site is deleted.
    QThreadPool::globalInstance()->waitForDone(kServiceWaitMs);
    SimControl::FlushEvents(kServiceWaitMs);
    delete m_notices;
    delete m_site;
}

void TstDevSearchForm::Open(DevSearchForm& panel, int mode)
{
    // Mode and interval come before show(), because showing the panel starts the first search,
    // which has to run with both already set.
    panel.SetMode(mode);
    panel.SetCycleInterval(kLongCycleMs);
    panel.InitPermission();
    panel.show();
    Settle();
}

void TstDevSearchForm::cycles()
{
    SimControl::SetDiscoveryNetwork({Bean("10.0.0.1", "A"), Bean("10.0.0.2", "B")});
    DevSearchForm panel(nullptr);
    panel.SetMode(0);
    panel.SetCycleInterval(kLongCycleMs);
    panel.show();
    // No event has been processed since show(), so an answer cannot have been listed yet.
    QCOMPARE(Title(panel), QString("Online Device (0)"));
    // Listed one by one as they answer, the title counting them.
    QTRY_VERIFY_WITH_TIMEOUT(!Column(panel, 1).isEmpty(), kServiceWaitMs);
    // The number of rows is read at this moment instead of being fixed: one or both devices may
    // have answered, and the title must agree either way.
    QCOMPARE(Title(panel), QString("Online Device (%1)").arg(Column(panel, 1).size()));
    Settle();
    QCOMPARE(Column(panel, 1), QStringList({"10.0.0.1", "10.0.0.2"}));
    QCOMPARE(Title(panel), QString("Online Device (2)"));
    // Answering again within the cycle lists and counts it once.
    CDiscoveryBean again = Bean("10.0.0.1", "A");
    // Hands the panel a repeated answer directly through its observer interface. The same address
    // and serial must not make a second row.
    static_cast<IObserver<CDiscoveryBean>&>(panel).Update(&again);
    Settle();
    QCOMPARE(Title(panel), QString("Online Device (2)"));
    // Both rows are ticked to compare their fates: the first device keeps answering and keeps its
    // tick, the second falls silent and loses it.
    Check(panel, 0, true);
    Check(panel, 1, true);

    // C answers first in the second cycle: listed only at that cycle's end; B is silent
    // in it and goes then.
    SimControl::SetDiscoveryNetwork({Bean("10.0.0.1", "A"), Bean("10.0.0.3", "C")});
    // OnTimeOut() ends the running cycle and starts the next. This call closes the first cycle, in
    // which A and B answered, so both stay listed while A and C answer the new probe. The next
    // call closes that cycle, drops B and adds C.
    panel.OnTimeOut();
    Settle();
    QCOMPARE(Column(panel, 1), QStringList({"10.0.0.1", "10.0.0.2"}));
    panel.OnTimeOut();
    QCOMPARE(Column(panel, 1), QStringList({"10.0.0.1", "10.0.0.3"}));
    QVERIFY(Checked(panel, 0) && !Checked(panel, 1));
    QCOMPARE(Title(panel), QString("Online Device (2)"));
    Settle();

    // B answers again: it comes back unticked, its tick gone with it.
    SimControl::SetDiscoveryNetwork({Bean("10.0.0.1", "A"), Bean("10.0.0.2", "B"), Bean("10.0.0.3", "C")});
    // This ends the third cycle, which still ran on the network of A and C, and starts the one
    // that B answers. B is listed by the following call, as the last row and not in its old second
    // place.
    panel.OnTimeOut();
    Settle();
    panel.OnTimeOut();
    QCOMPARE(Column(panel, 1), QStringList({"10.0.0.1", "10.0.0.3", "10.0.0.2"}));
    QVERIFY(Checked(panel, 0) && !Checked(panel, 1) && !Checked(panel, 2));
    Settle();

    // A cycle without answers empties the table.
    SimControl::SetDiscoveryNetwork({});
    panel.OnTimeOut();
    Settle();
    // The previous call only started the silent cycle; its lack of answers takes effect when this
    // call ends it.
    panel.OnTimeOut();
    QCOMPARE(Column(panel, 1), QStringList());
    QCOMPARE(Title(panel), QString("Online Device (0)"));
}

void TstDevSearchForm::hideStopsAndShowRestarts()
{
    SimControl::SetDiscoveryNetwork({Bean("10.0.0.1", "A")});
    DevSearchForm panel(nullptr);
    panel.SetMode(0);
    // Short enough for the panel's own timer to run several cycles, unlike in the tests that drive
    // them by hand.
    panel.SetCycleInterval(50);
    panel.show();
    // The real timer ends cycles and starts probes.
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::CallsOf("DevOnvifDiscovery").size() >= 3, kServiceWaitMs);
    panel.hide();
    Settle();
    // Counted after Settle(), so a probe already under way when the panel was hidden belongs to
    // the baseline.
    const size_t probes = SimControl::CallsOf("DevOnvifDiscovery").size();
    const QStringList kept = Column(panel, 1);
    // This allows for about four cycles of 50 ms. A timer left running by hide() would add probes
    // or change the rows.
    RunTimersDueWithin(200);
    QCOMPARE(SimControl::CallsOf("DevOnvifDiscovery").size(), probes);
    QCOMPARE(Column(panel, 1), kept);
    // Set back to the long cycle before showing, so that only the probe started by show() can be
    // counted below.
    panel.SetCycleInterval(kLongCycleMs);
    SimControl::SetDiscoveryNetwork({Bean("10.0.0.2", "B")});
    panel.show();
    // Showing again starts from an empty table: the row kept while the panel was hidden is gone
    // before any new answer arrives.
    QCOMPARE(Column(panel, 1), QStringList());
    // The probe runs on the pool: it may be counted before this thread looks again.
    Settle();
    QCOMPARE(SimControl::CallsOf("DevOnvifDiscovery").size(), probes + 1);
    QCOMPARE(Column(panel, 1), QStringList({"10.0.0.2"}));
}

void TstDevSearchForm::modesAndMenus()
{
    SimControl::SetDiscoveryNetwork({Bean("10.0.0.1", "A"), Bean("10.0.0.2", "K", "KVJ"), Bean("10.0.0.3", "k", "kvj")});
    DevSearchForm encoders(nullptr);
    Open(encoders, 0);
    DevSearchForm decoders(nullptr);
    Open(decoders, 1);
    Settle();
    // The line code is compared with its case: "KVJ" goes to the decoders, while "kvj" counts as
    // an ordinary device and stays with the encoders.
    QCOMPARE(Column(encoders, 1), QStringList({"10.0.0.1", "10.0.0.3"}));
    QCOMPARE(Column(decoders, 1), QStringList({"10.0.0.2"}));
    QStringList texts;
    for (QAction* a : encoders.findChild<QPushButton*>("btnAdd")->menu()->actions())
        texts << a->text();
    QCOMPARE(texts, QStringList({"Add", "Add to Group..."}));
    texts.clear();
    for (QAction* a : decoders.findChild<QPushButton*>("btnAdd")->menu()->actions())
        texts << a->text();
    // Decoders are offered no way to add to a group.
    QCOMPARE(texts, QStringList({"Add"}));
}

void TstDevSearchForm::iniDefaultsAndProbes_data()
{
    QTest::addColumn<bool>("autoOn");
    QTest::addColumn<bool>("section");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("auto") << true << false << QStringList({""});
    QTest::newRow("section") << false << true << QStringList({"3232235777,3232235786"});
    QTest::newRow("both") << true << true << QStringList({"", "3232235777,3232235786"});
    QTest::newRow("none") << false << false << QStringList();
}

void TstDevSearchForm::iniDefaultsAndProbes()
{
    QFETCH(bool, autoOn);
    QFETCH(bool, section);
    QFETCH(QStringList, args);
    QVERIFY(!QFile::exists(DataConfigIni::Path()));
    {
        // Setting the mode is enough to write the defaults, as neither panel is shown. Each mode
        // has a section of its own, "DevSearch" or "DevDcSearch".
        DevSearchForm encoders(nullptr);
        encoders.SetMode(0);
        DevSearchForm decoders(nullptr);
        decoders.SetMode(1);
    }
    for (const char* group : {"DevSearch", "DevDcSearch"}) {
        QCOMPARE(Stored(group, "EnableAuto"), QString("true"));
        QCOMPARE(Stored(group, "EnableSection"), QString("false"));
        QCOMPARE(Stored(group, "StartAddress"), QString("192.168.1.1").replace("1.1", "0.1"));
        QCOMPARE(Stored(group, "EndAddress"), QString("192.168.0.255"));
    }
    DataConfigIni::Write("DevSearch", {{"EnableAuto", autoOn}, {"EnableSection", section},
                                          {"StartAddress", "192.168.1.1"}, {"EndAddress", "192.168.1.10"}});
    // Cleared just before the panel under test is built, so only its own probes are compared.
    SimControl::ClearCalls();
    DevSearchForm panel(nullptr);
    Open(panel, 0);
    QCOMPARE(CallArgs("DevOnvifDiscovery"), args);
}

void TstDevSearchForm::addNothingChecked()
{
    DevSearchForm panel(nullptr);
    Open(panel, 0);
    Emitted emitted;
    Capture(panel, emitted);
    panel.addToDefaultGroup_slot();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Please select the desired device to add."});
    // The success notice in editNetworkAddress() carries the same type 1, whereas the refused
    // change gives type 0.
    QCOMPARE(m_notices->types, QList<int>{1});
    QVERIFY(emitted.groups.isEmpty());
}

void TstDevSearchForm::addWithCredentialPrompt()
{
    SimControl::SetDiscoveryNetwork({Bean("10.0.0.1", "A"), Bean("10.0.0.2", "B"), Bean("10.0.0.3", "C")});
    DevSearchForm panel(nullptr);
    Open(panel, 0);
    Emitted emitted;
    Capture(panel, emitted);
    Check(panel, 0, true);
    Check(panel, 2, true);

    // Cancelled: nothing emitted, the rows stay checked.
    WhenModal<Dev_AddEncodeInfo>([](Dev_AddEncodeInfo* dlg) { Button(dlg, "Cancel")->click(); });
    panel.addToDefaultGroup_slot();
    QVERIFY(emitted.groups.isEmpty());
    QVERIFY(Checked(panel, 0) && Checked(panel, 2));

    // Set by the handler while the dialog is open. It stays false if the dialog never appears, or
    // if it closes on an empty user name.
    bool refusedEmpty = false;
    WhenModal<Dev_AddEncodeInfo>([this, &refusedEmpty](Dev_AddEncodeInfo* dlg) {
        Button(dlg, "OK")->click();
        m_notices->Settle(1);
        refusedEmpty = dlg->isVisible() && m_notices->texts == QStringList{"The username cannot be empty."};
        Type(dlg, "oUserEdit", "op");
        Type(dlg, "oPasswordEdit", QString::fromUtf8("pw密"));
        Button(dlg, "OK")->click();
    });
    // Returns only after the handler has closed the dialog, so the emission can be checked
    // straight away.
    panel.addToDefaultGroup_slot();
    QVERIFY(refusedEmpty);
    // Adding without choosing a group is reported as group -1.
    QCOMPARE(emitted.groups, QList<long long>{-1});
    const QList<CDeviceBean> devices = emitted.lists.first();
    QCOMPARE(devices.size(), 2);
    // The name is made from the model and the address, joined by an underscore.
    QCOMPARE(QString::fromStdString(devices[0].strName), QString("M_10.0.0.1"));
    QCOMPARE(QString::fromStdString(devices[1].strAddress), QString("10.0.0.3"));
    QCOMPARE(devices[1].nCategory, 0);
    QCOMPARE(devices[1].nType, -1);
    QCOMPARE(devices[1].nPort, 80);
    QCOMPARE(QString::fromStdString(devices[1].strUser), QString("op"));
    QCOMPARE(QString::fromStdString(devices[1].strPassword), QString::fromUtf8("pw密"));
    QCOMPARE(Stored("EncoderUserInfo", "User"), QString("op"));
    // The user name is stored as typed, but the password must not be readable in the file.
    // ReadPassword() has to give it back whole, including the character outside ASCII.
    QVERIFY(Stored("EncoderUserInfo", "Password") != QString::fromUtf8("pw密"));
    QCOMPARE(DataConfigIni::ReadPassword("EncoderUserInfo", "Password"), QString::fromUtf8("pw密"));
    // A completed add clears the ticks, whereas cancelling the prompt above kept them.
    QVERIFY(!Checked(panel, 0) && !Checked(panel, 2));

    // Stored credentials: no prompt; decoders take class 1 and type 130.
    DataConfigIni::Write("DecoderUserInfo", {{"User", "dec"}, {"Password", DataConfigIni::SealPassword("d")}});
    SimControl::SetDiscoveryNetwork({Bean("10.0.0.9", "K", "KVJ")});
    DevSearchForm decoders(nullptr);
    Open(decoders, 1);
    Emitted dec;
    Capture(decoders, dec);
    Check(decoders, 0, true);
    decoders.addToDefaultGroup_slot();
    QCOMPARE(dec.lists.size(), 1);
    QCOMPARE(dec.lists[0][0].nCategory, 1);
    QCOMPARE(dec.lists[0][0].nType, 130);
    QCOMPARE(QString::fromStdString(dec.lists[0][0].strPassword), QString("d"));
}

void TstDevSearchForm::addToGroup()
{
    // With credentials already stored there is no prompt for them, so the group dialog is the only
    // one the handlers have to answer.
    DataConfigIni::Write("EncoderUserInfo", {{"User", "op"}, {"Password", DataConfigIni::SealPassword("p")}});
    SimControl::SetDiscoveryNetwork({Bean("10.0.0.1", "A")});
    DevSearchForm panel(nullptr);
    Open(panel, 0);
    Emitted emitted;
    Capture(panel, emitted);
    Check(panel, 0, true);
    WhenModal<DevSelectGroupDlg>([](DevSelectGroupDlg* dlg) { Button(dlg, "Cancel")->click(); });
    panel.addToGroup_slot();
    QVERIFY(emitted.groups.isEmpty());
    // Cancelling here clears the tick, unlike cancelling the credential prompt, so the row has to
    // be ticked again before the second attempt.
    QVERIFY(!Checked(panel, 0));
    Check(panel, 0, true);
    WhenModal<DevSelectGroupDlg>([](DevSelectGroupDlg* dlg) {
        QAbstractItemView* tree = dlg->findChild<QAbstractItemView*>("oGroupTree");
        // The first top-level entry of the tree is group 1, the id expected in the emission.
        tree->setCurrentIndex(tree->model()->index(0, 0));
        Button(dlg, "OK")->click();
    });
    panel.addToGroup_slot();
    QCOMPARE(emitted.groups, QList<long long>{1});
    QCOMPARE(emitted.lists[0].size(), 1);
}

void TstDevSearchForm::addedFlags()
{
    SimControl::SetDiscoveryNetwork({Bean("10.0.0.1", "A"), Bean("192.168.1.21", "G")});
    DevSearchForm panel(nullptr);
    Open(panel, 0);
    QCOMPARE(Column(panel, 6), QStringList({"No", "Yes"}));
    CDeviceBean dev;
    dev.strName = "New";
    dev.strAddress = "10.0.0.1";
    // The new device shares only its address with the discovered one, which is enough for it to
    // count as added. Its id is needed again for the deletion below.
    QCOMPARE(CServiceManager::GetInstance()->DevAddElement(dev, -1), 0);
    // The end of a cycle looks the flags up again, so a device added elsewhere shows without a
    // call to RefreshAddedFlags().
    panel.OnTimeOut();
    QCOMPARE(Column(panel, 6), QStringList({"Yes", "Yes"}));
    Settle();
    std::list<long long> ids {dev.lId};
    QCOMPARE(CServiceManager::GetInstance()->DevDelElements(ids), 0);
    // Updates the flags at once, without ending the cycle.
    panel.RefreshAddedFlags();
    QCOMPARE(Column(panel, 6), QStringList({"No", "Yes"}));
}

void TstDevSearchForm::headerCheckWithFilter()
{
    CDiscoveryBean a = Bean("10.0.0.1", "A");
    CDiscoveryBean b = Bean("10.0.0.2", "B");
    b.strModel = "Special";
    SimControl::SetDiscoveryNetwork({a, b, Bean("10.0.0.3", "C")});
    DevSearchForm panel(nullptr);
    Open(panel, 0);
    // Ticked before the filter hides the row, to see what a click on the header does to a hidden
    // tick.
    Check(panel, 0, true);
    // The lower-case text finds the model "Special", so the filter ignores case and only row 1
    // stays visible.
    panel.onLineDevFilter("special");
    QVERIFY(View(panel)->isRowHidden(0));
    // Ticks the visible row and clears the hidden one, so devices out of sight are not added along
    // with those on show.
    panel.onOnlineTableViewHeaderClicked(0);
    QVERIFY(!Checked(panel, 0) && Checked(panel, 1) && !Checked(panel, 2));
    // The visible row is already ticked, so the same click now clears it; the hidden rows stay
    // clear.
    panel.onOnlineTableViewHeaderClicked(0);
    QVERIFY(!Checked(panel, 0) && !Checked(panel, 1) && !Checked(panel, 2));
}

void TstDevSearchForm::sortsAddressesNumerically()
{
    SimControl::SetDiscoveryNetwork({Bean("192.168.0.10", "A"), Bean("192.168.0.9", "B"), Bean("10.0.0.1", "C")});
    DevSearchForm panel(nullptr);
    Open(panel, 0);
    View(panel)->model()->sort(1, Qt::AscendingOrder);
    QCOMPARE(Column(panel, 1), QStringList({"10.0.0.1", "192.168.0.9", "192.168.0.10"}));
    // The serials confirm that whole rows moved and not only the addresses.
    QCOMPARE(Column(panel, 4), QStringList({"C", "B", "A"}));
}

void TstDevSearchForm::rights()
{
    SimControl::SetDiscoveryNetwork({Bean("10.0.0.1", "A")});
    DevSearchForm panel(nullptr);
    Open(panel, 0);
    // The row stays current for both halves of the test, so the missing menu later on comes from
    // the withdrawn right and not from a missing selection.
    View(panel)->setCurrentIndex(View(panel)->model()->index(0, 1));
    bool menuShown = false;
    // Notes any popup and closes it. The first check follows the call directly, so the menu has to
    // run within that call, and without this timer nothing would end it.
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&menuShown] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menuShown = true;
            popup->close();
        }
    });
    poll.start();
    panel.show_OnlineViewContextMenu(QPoint(5, 5));
    QVERIFY(menuShown);

    SimControl::Grant(28, false);
    // The buttons take the changed right from this call. The menu is refused as well, although it
    // is opened by a direct call and not through a button.
    panel.InitPermission();
    for (const char* name : {"btnAdd", "btnRefresh", "btnConfig"}) {
        QWidget* button = panel.findChild<QWidget*>(name);
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->toolTip(), QString("No Rights"));
    }
    menuShown = false;
    panel.show_OnlineViewContextMenu(QPoint(5, 5));
    // Gives the poll time to notice a menu that opened without blocking the call.
    RunTimersDueWithin(50);
    QVERIFY(!menuShown);
}

// An empty url means that no page may be opened. Only a full dotted address with a port from 1 to
// 65535 is accepted; anything else in the address, such as a path or a user part, is refused and
// not cut down to its usable part.
void TstDevSearchForm::webPage_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("url");
    QTest::newRow("plain") << "10.0.0.5" << 8080 << "http://10.0.0.5:8080";
    QTest::newRow("path in address") << "10.0.0.5/x" << 80 << "";
    QTest::newRow("user in address") << "evil@10.0.0.5" << 80 << "";
    QTest::newRow("name") << "example" << 80 << "";
    QTest::newRow("short form") << "10.5" << 80 << "";
    QTest::newRow("port 0") << "10.0.0.5" << 0 << "";
    QTest::newRow("port 65536") << "10.0.0.5" << 65536 << "";
}

void TstDevSearchForm::webPage()
{
    QFETCH(QString, address);
    QFETCH(int, port);
    QFETCH(QString, url);
    CDiscoveryBean b = Bean("10.0.0.1", "A");
    b.strAddress = address.toStdString();
    b.nPort = port;
    SimControl::SetDiscoveryNetwork({b});
    DevSearchForm panel(nullptr);
    Open(panel, 0);
    UrlSink sink;
    // Takes over "http" links for the test, so they are recorded here and no browser starts.
    QDesktopServices::setUrlHandler("http", &sink, "open");
    // No row is current yet, so there is no device whose page could be opened.
    panel.doBrowseWebPage();
    QCOMPARE(sink.urls, QStringList());
    View(panel)->setCurrentIndex(View(panel)->model()->index(0, 1));
    panel.doBrowseWebPage();
    // Removed before the comparison: a failing QCOMPARE returns at once and would leave the
    // handler pointing to a sink that no longer exists.
    QDesktopServices::unsetUrlHandler("http");
    QCOMPARE(sink.urls, url.isEmpty() ? QStringList() : QStringList{url});
}

void TstDevSearchForm::proposedMask_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("mask");
    QTest::newRow("1") << "1.0.0.5" << "255.255.255.0";
    QTest::newRow("2") << "2.0.0.5" << "255.0.0.0";
    QTest::newRow("10") << "10.1.2.3" << "255.0.0.0";
    QTest::newRow("125") << "125.0.0.5" << "255.0.0.0";
    QTest::newRow("126") << "126.0.0.1" << "255.255.255.0";
    QTest::newRow("128") << "128.0.0.1" << "255.255.255.0";
    QTest::newRow("129") << "129.0.0.5" << "255.255.0.0";
    QTest::newRow("172") << "172.16.0.9" << "255.255.0.0";
    QTest::newRow("190") << "190.0.0.5" << "255.255.0.0";
    QTest::newRow("191") << "191.0.0.5" << "255.255.255.0";
    QTest::newRow("192") << "192.168.1.20" << "255.255.255.0";
    QTest::newRow("unreadable") << "x.0.0.5" << "255.255.255.0";
}

void TstDevSearchForm::proposedMask()
{
    QFETCH(QString, address);
    QFETCH(QString, mask);
    CDiscoveryBean b = Bean("10.0.0.1", "A");
    b.strAddress = address.toStdString();
    SimControl::SetDiscoveryNetwork({b});
    DevSearchForm panel(nullptr);
    Open(panel, 0);
    View(panel)->setCurrentIndex(View(panel)->model()->index(0, 1));
    QString shownMask;
    QString shownGateway;
    // Reads the proposed values while the dialog is open, as its fields are gone afterwards, and
    // cancels so that nothing is sent.
    WhenModal<DevModifyIpAddressDlg>([&](DevModifyIpAddressDlg* dlg) {
        shownMask = dlg->findChild<IpAddress*>("maskWidget")->GetText();
        shownGateway = dlg->findChild<IpAddress*>("gatewaWidget")->GetText();
        Button(dlg, "Cancel")->click();
    });
    SimControl::ClearCalls();
    // Calls the slot by name. The panel lives in this thread, so the call is direct and returns
    // once the dialog is closed, with both values filled in.
    QMetaObject::invokeMethod(&panel, "doEditNetworkAddress");
    QCOMPARE(shownMask, mask);
    QCOMPARE(shownGateway, QString("0.0.0.0"));
    QVERIFY(SimControl::CallsOf("DevOnvifModifyIpAddr").empty());
}

void TstDevSearchForm::editNetworkAddress()
{
    DevSearchForm panel(nullptr);
    Open(panel, 0);
    const int row = Column(panel, 1).indexOf("192.168.0.10");
    QVERIFY(row >= 0);
    View(panel)->setCurrentIndex(View(panel)->model()->index(row, 1));
    WhenModal<DevModifyIpAddressDlg>([](DevModifyIpAddressDlg* dlg) {
        QCOMPARE(dlg->GetIpAddress(), QString("192.168.0.10"));
        dlg->SetAddress("192.168.0.77", "255.255.255.0", "192.168.0.1");
        Type(dlg, "UserNameEdit", "admin");
        Type(dlg, "passwordEdit", "pw");
        Button(dlg, "OK")->click();
    });
    SimControl::ClearCalls();
    panel.doEditNetworkAddress();
    // The record holds the serial, the device's URN, its old address and port, the user, then the
    // new address, mask and gateway. The password typed above does not appear in it.
    QCOMPARE(CallArgs("DevOnvifModifyIpAddr"),
        QStringList{"SN0A10,urn:SN0A10,192.168.0.10,80,admin,192.168.0.77,255.255.255.0,192.168.0.1"});
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Configuration succeeded"});
    QCOMPARE(m_notices->types, QList<int>{1});
    Settle();
    // No cycle was ended by hand: a successful change makes the panel search again by itself, and
    // the device comes back under its new address only.
    QVERIFY(Column(panel, 1).contains("192.168.0.77"));
    QVERIFY(!Column(panel, 1).contains("192.168.0.10"));
}

void TstDevSearchForm::editNetworkAddressRefused()
{
    DevSearchForm panel(nullptr);
    Open(panel, 0);
    const QStringList before = Column(panel, 1);
    View(panel)->setCurrentIndex(View(panel)->model()->index(0, 1));
    WhenModal<DevModifyIpAddressDlg>([](DevModifyIpAddressDlg* dlg) {
        dlg->SetAddress("192.168.0.77", "255.255.255.0", "192.168.0.1");
        Type(dlg, "UserNameEdit", "admin");
        Button(dlg, "OK")->click();
    });
    // Forces the refusal whatever address is entered; the panel must show this code as "Invalid
    // IP.".
    SimControl::ForceResult("DevOnvifModifyIpAddr", 5045, 1);
    SimControl::ClearCalls();
    panel.doEditNetworkAddress();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Invalid IP."});
    QCOMPARE(m_notices->types, QList<int>{0});
    QCOMPARE(Column(panel, 1), before);
    // A refused change starts no new search, so the table keeps the rows it had.
    QVERIFY(SimControl::CallsOf("DevOnvifDiscovery").empty());
}

void TstDevSearchForm::destroyedWhileAnswersArrive()
{
    std::list<CDiscoveryBean> many;
    for (int i = 1; i <= 200; ++i)
        many.push_back(Bean(("10.1." + std::to_string(i / 250) + "." + std::to_string(i % 250)).c_str(),
            ("S" + std::to_string(i)).c_str()));
    SimControl::SetDiscoveryNetwork(many);
    // The rounds wait for more than 0, 20 and 40 rows, so the panel is destroyed at different
    // points of the delivery.
    for (int round = 0; round < 3; ++round) {
        auto* panel = new DevSearchForm(nullptr);
        panel->SetMode(0);
        panel->SetCycleInterval(kLongCycleMs);
        panel->show();
        // Deleted once the first answers arrived, with the rest still being delivered.
        QVERIFY(QTest::qWaitFor([panel, round] { return View(*panel)->model()->rowCount() > round * 20; }, kServiceWaitMs));
        delete panel;
        // Delivers what was still queued when the panel went; none of it may reach the deleted
        // object.
        QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
}

void TstDevSearchForm::destroyedWithFilterFocused()
{
    // Closing the panel takes the focus from its empty search box, which then shows its
    // placeholder: a text change while the panel is being destroyed.
    auto* panel = new DevSearchForm(nullptr);
    panel->SetMode(0);
    panel->SetCycleInterval(kLongCycleMs);
    panel->show();
    // A widget gets the keyboard focus only in the active window, so the panel is made active
    // first.
    QApplication::setActiveWindow(panel);
    QLineEdit* box = panel->findChild<SearchEdit*>("oOnlineSearchWidget")->findChild<QLineEdit*>();
    box->setFocus();
    // The focus has to have arrived before the panel is deleted, as losing it is what changes the
    // text.
    QVERIFY(QTest::qWaitFor([box] { return box->hasFocus(); }, kServiceWaitMs));
    delete panel;
    // The search started by show() may still be answering, and its answers must cope with the
    // panel being gone.
    Settle();
}

HALVERN_TEST_MAIN(TstDevSearchForm)
#include "tst_dev_search_form.moc"
} // namespace tst_dev_search_form
