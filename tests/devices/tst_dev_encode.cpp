// The encoding-device page against the stand-in: the list and its reloads, device
// events, add, edit, delete, restart, remote and device configuration, discovered
// devices, rights, and clock synchronisation on its own thread.
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QThreadPool>
#include <QtTest>

#include "client_codes.h"
#include "custom_icon_btn.h"
#include "decode_manager_view_ex.h"
#include "dev_credentials.h"
#include "dev_encode.h"
#include "dev_encode_cfg.h"
#include "dev_encode_info.h"
#include "dev_encode_manage_edit_dlg.h"
#include "dev_fixture.h"
#include "dev_page_case.h"
#include "dev_search_form.h"
#include "device_gone.h"
#include "encode_dev_model_ex.h"
#include "my_messag_box.h"
#include "notices.h"
#include "status_window.h"
#include "svc_events.h"
#include "test_main.h"
#include "time_sync_thread.h"
#include "txt_err_code.h"

namespace tst_dev_encode {

using namespace DevFixture;

namespace {

// Ids of devices the site starts with. Tests name devices by id and ask RowOf() for the row when
// they need one, since sorting and reloading can move rows.
const long long kNvrA = 1;
const long long kNvrB = 2;
const long long kIpcGate = 3;
const long long kIpcYard = 4; // offline 2005
const long long kEncX = 8;
// The service's answer for a missing right; configuration() turns it into the text shown.
const int kNoRight = 2026;

DecodeManagerViewEx* View(DevEncode& page)
{
    return page.findChild<DecodeManagerViewEx*>("oEncTableView");
}

// The ids come in the order of ticking, not of the rows. The batch edit, the deletion and the
// clock synchronisation work in this order, and their tests compare it.
QList<long long> Ticks(DevEncode& page)
{
    return page.Model()->Ticks().Ids();
}

// Pollers of the modal dialogs a case expects; those still waiting at its end go.
QObject* g_pollers = nullptr;

// Runs the next modal dialog of type T through act; records that it came.
template <class T> void Expect(bool& came, const std::function<void(T*)>& act)
{
    // came and whatever act captures by reference must live until the dialog has come. Register
    // before the call that opens the dialog, because a modal dialog holds that call until it is
    // closed.
    ExpectModal<T>(g_pollers, came, act);
}

QList<CDeviceBean> Discovered(int count)
{
    QList<CDeviceBean> out;
    for (int n = 1; n <= count; ++n) {
        CDeviceBean dev;
        dev.strName = "Found" + std::to_string(n);
        dev.strAddress = "10.77.0." + std::to_string(n);
        dev.nPort = 80;
        dev.strUser = "admin";
        out << dev;
    }
    return out;
}

} // namespace

class TstDevEncode : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listAndCount();
    void scrollSurvivesReload();
    void tickedDeviceDeletedElsewhere();
    void reloadBurst();
    void statusEvents();
    void channelsFullNotice();
    void addLimit();
    void addDiscovered();
    void addDiscoveredFailures();
    void editNothingAndSingle();
    void editRefused();
    void editOfDeviceDeletedMeanwhile();
    void deletedDeviceToldBeforeFieldChecks_data();
    void deletedDeviceToldBeforeFieldChecks();
    void editBatch();
    void restartIcon();
    void deleteAndRemark();
    void deleteRefused();
    void batchWithTicksTheSearchHides_data();
    void batchWithTicksTheSearchHides();
    void configuration_data();
    void configuration();
    void needsExactlyOne_data();
    void needsExactlyOne();
    void remoteConfig();
    void rights_data();
    void rights();
    void statusWindowAndDivider();
    void timeSync();
    void timeSyncNoneLeftOrNo();
    void timeSyncInProgressAndFailure();
    void destroyedDuringSync();

private:
    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
};

void TstDevEncode::init()
{
    BeginPageCase(m_site, m_notices, g_pollers);
}

void TstDevEncode::cleanup()
{
    EndPageCase(m_site, m_notices, g_pollers);
}

void TstDevEncode::listAndCount()
{
    DevEncode page;
    std::list<long long> ids;
    // The expected count is asked of the service rather than written as a number, so the test
    // holds when the site's devices change.
    QCOMPARE(Svc()->DevGetDeviceList(0, ids), 0);
    QCOMPARE(page.Devices().size(), int(ids.size()));
    QCOMPARE(page.findChild<QLabel*>("lblNum")->text(), QStringLiteral("Managed Device(%1)").arg(ids.size()));
    QCOMPARE(page.Devices().first().lId, ids.front());
    // A failing list read: its text, an empty table and the count kept.
    SimControl::ForceResult("DevGetDeviceList", 2005, 1);
    // Called directly to skip the delay timer that events go through; see reloadBurst().
    page.OnRefreshAllDelay();
    QVERIFY(page.Devices().isEmpty());
    QCOMPARE(page.Model()->rowCount(), 0);
    QCOMPARE(page.findChild<QLabel*>("lblNum")->text(), QStringLiteral("Managed Device(%1)").arg(ids.size()));
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(2005)});
}

void TstDevEncode::scrollSurvivesReload()
{
    // Forty rows do not fit a page 500 pixels high, so there is something to scroll. The range
    // exists only once the window is laid out, hence the wait for exposure.
    QVERIFY(FillEncoders(40));
    DevEncode page;
    page.resize(1000, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QScrollBar* bar = View(page)->verticalScrollBar();
    QVERIFY(bar->maximum() > 10);
    // Three short of the end, so neither a jump to the top nor one to the bottom could pass for
    // the kept position.
    bar->setValue(bar->maximum() - 3);
    const int kept = bar->value();
    page.OnRefreshAllDelay();
    QCOMPARE(bar->value(), kept);
}

void TstDevEncode::tickedDeviceDeletedElsewhere()
{
    DevEncode page;
    Tick(page, {kIpcGate, kEncX});
    std::list<long long> gone{kEncX};
    // Deleted through the service behind the page's back, as another client would do it; the page
    // learns of it only by the reload.
    QCOMPARE(Svc()->DevDelElements(gone), 0);
    page.OnRefreshAllDelay();
    QCOMPARE(RowOf(page, kEncX), -1);
    QCOMPARE(Ticks(page), QList<long long>{kIpcGate});
    // Row numbers may shift when Enc-X goes. The tick must follow the id, so the check mark is
    // read from the row where IPC-Gate stands now.
    QCOMPARE(page.Model()->index(RowOf(page, kIpcGate), 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
}

void TstDevEncode::reloadBurst()
{
    DevEncode page;
    // Building the page reads the list once by itself; without this that read would be counted
    // below.
    SimControl::ClearCalls();
    for (int i = 0; i < 10; ++i)
        SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kDeviceList, kNvrA, 2);
    Deliver();
    // Events only start the timer; the service must not be asked while the burst is still coming
    // in.
    QVERIFY(page.ReloadTimer()->isActive());
    QVERIFY(SimControl::CallsOf("DevGetDeviceList").empty());
    RunTimersDueWithin(600);
    QCOMPARE(int(SimControl::CallsOf("DevGetDeviceList").size()), 1);
    // The next burst reloads again, 500 ms after its first event however late the
    // last one comes.
    SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kDeviceList, kNvrA, 2);
    Deliver();
    RunTimersDueWithin(300);
    SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kDeviceList, kNvrA, 2);
    Deliver();
    // 300 + 250 = 550 ms is past the 500 ms counted from the first event, but only 250 ms after
    // the second one. Had the second event restarted the timer, the list would not have been read
    // yet and the count would still be 1.
    RunTimersDueWithin(250);
    QCOMPARE(int(SimControl::CallsOf("DevGetDeviceList").size()), 2);
    QVERIFY(!page.ReloadTimer()->isActive());
}

void TstDevEncode::statusEvents()
{
    DevEncode page;
    // Sorted away from the default so that a re-sort or a reload during the status events would
    // show up as a changed order.
    page.Model()->sort(1, Qt::DescendingOrder);
    QList<long long> order;
    for (const CDeviceBean& dev : page.Devices())
        order << dev.lId;
    SimControl::ClearCalls();
    // Not listed: nothing read, no timer.
    SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kStatus, 20, 2005);
    Deliver();
    QVERIFY(SimControl::CallsOf("DevGetElement").empty());
    // Id 20 has no row, so there is nothing to paint either.
    QVERIFY(!page.RepaintTimer()->isActive());
    // Listed: each event reads the row again, one repaint for the burst, no re-sort.
    QVERIFY(SimControl::SetDeviceStatus(kNvrA, 2005));
    QVERIFY(SimControl::SetDeviceStatus(kNvrA, 2009));
    Deliver();
    QCOMPARE(int(SimControl::CallsOf("DevGetElement").size()), 2);
    QVERIFY(page.RepaintTimer()->isActive());
    // The timer is still waiting at this point, so the spy misses no timeout. One timeout stands
    // for one repaint of the view.
    QSignalSpy repaints(page.RepaintTimer(), &QTimer::timeout);
    RunTimersDueWithin(600);
    QCOMPARE(repaints.count(), 1);
    // The status went to 2005 and then 2009; the row must hold the later one.
    QCOMPARE(page.Devices()[RowOf(page, kNvrA)].statusCode, 2009);
    QList<long long> after;
    for (const CDeviceBean& dev : page.Devices())
        after << dev.lId;
    QCOMPARE(after, order);
    // A status change costs one read of the device concerned, never a read of the whole list.
    QVERIFY(SimControl::CallsOf("DevGetDeviceList").empty());
}

void TstDevEncode::channelsFullNotice()
{
    DevEncode page;
    SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kBindFull, kNvrA);
    Deliver();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"No more channels are allowed."});
    QCOMPARE(m_notices->types, QList<int>{1});
}

void TstDevEncode::addLimit()
{
    // The limit is 64: with 63 devices the add dialog still opens, with 64 the notice comes
    // instead.
    QVERIFY(FillEncoders(63));
    DevEncode page;
    bool came = false;
    Expect<DevEncodeInfo>(came, [](DevEncodeInfo* dlg) { dlg->reject(); });
    page.on_oAddEncDevBtn_clicked();
    QVERIFY(came);
    QVERIFY(FillEncoders(64));
    page.on_oAddEncDevBtn_clicked();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"The number of encoding devices reached the upper limit."});
}

void TstDevEncode::addDiscovered()
{
    QVERIFY(FillEncoders(60));
    DevEncode page;
    QList<CDeviceBean> five = Discovered(5);
    // 60 present leaves room for four. Five are refused as a whole, not cut down to the four that
    // would fit, so the count stays 60.
    page.addToGroup_slot(-1, five);
    m_notices->Settle(1);
    // Notices are cut to their width.
    QCOMPARE(m_notices->texts.size(), 1);
    QVERIFY(m_notices->texts[0].startsWith("Up to 64 devices are allowed and 4 more can be added. Please set"));
    QCOMPARE(Encoders(), 60);
    QList<CDeviceBean> four = Discovered(4);
    page.addToGroup_slot(1, four);
    // Adding runs as a background task, so the count means something only after that task has
    // ended.
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsTaskRunning(), kServiceWaitMs);
    // Four fill the list exactly to 64, after which even one more is refused, with the shorter
    // text.
    QCOMPARE(Encoders(), 64);
    QList<CDeviceBean> one = Discovered(1);
    page.addToGroup_slot(-1, one);
    m_notices->Settle(2);
    QCOMPARE(m_notices->texts.last(), QStringLiteral("The number of encoding devices reached the upper limit."));
}

void TstDevEncode::addDiscoveredFailures()
{
    DevEncode page;
    // The 1 limits the forced answer to one call: Found1 gets 2026 and Found2 is added. The
    // failure must not stop the rest of the list.
    SimControl::ForceResult("DevAddElement", 2026, 1);
    QList<CDeviceBean> two = Discovered(2);
    page.addToGroup_slot(-1, two);
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsTaskRunning(), kServiceWaitMs);
    m_notices->Settle(1);
    // The failed device is reported under -1 and the added one under 0. The text is built from
    // this list by the same function the page's notice must match, so the test pins the collected
    // results, not the wording.
    std::list<CBatchTaskResult> expected{{-1, 2026}, {0, 0}};
    QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetBatchResultText(expected)});
    QCOMPARE(m_notices->types, QList<int>{0});
}

void TstDevEncode::editNothingAndSingle()
{
    DevEncode page;
    page.on_oModifyEncDevBtn_clicked();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Please select one or more devices."});
    Tick(page, {kNvrB});
    bool came = false;
    // The dialog is worked from inside this callback, since the click below returns only after the
    // dialog has closed.
    Expect<DevEncodeManageEditDlg>(came, [](DevEncodeManageEditDlg* dlg) {
        Type(dlg, "devNameEdit", "NVR-B renamed");
        Button(dlg, "OK")->click();
    });
    SimControl::ClearCalls();
    page.on_oModifyEncDevBtn_clicked();
    QVERIFY(came);
    QCOMPARE(int(SimControl::CallsOf("DevModifyElement").size()), 1);
    CDeviceBean stored;
    QCOMPARE(Svc()->DevGetElement(kNvrB, stored), 0);
    QCOMPARE(stored.strName, std::string("NVR-B renamed"));
    QCOMPARE(stored.strAddress, std::string("192.168.1.12")); // the address is kept
    // Cancel stores nothing.
    Expect<DevEncodeManageEditDlg>(came, [](DevEncodeManageEditDlg* dlg) { dlg->reject(); });
    page.on_oModifyEncDevBtn_clicked();
    QVERIFY(came);
    // The calls were not cleared in between, so the 1 is still the earlier edit.
    QCOMPARE(int(SimControl::CallsOf("DevModifyElement").size()), 1);
}

void TstDevEncode::editRefused()
{
    DevEncode page;
    Tick(page, {kNvrB});
    SimControl::ForceResult("DevModifyElement", 5092, 1);
    bool came = false;
    // OK without changing a field still writes to the service, which is what makes the forced
    // refusal show.
    Expect<DevEncodeManageEditDlg>(came, [](DevEncodeManageEditDlg* dlg) { Button(dlg, "OK")->click(); });
    page.on_oModifyEncDevBtn_clicked();
    QVERIFY(came);
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(5092)});
}

// A device deleted while its dialog is open (as by another client): OK tells so, closes the
// dialog and writes nothing back.
void TstDevEncode::editOfDeviceDeletedMeanwhile()
{
    DevEncode page;
    Tick(page, {kNvrB});
    bool came = false;
    Expect<DevEncodeManageEditDlg>(came, [](DevEncodeManageEditDlg* dlg) {
        Type(dlg, "devNameEdit", "NVR-B renamed");
        std::list<long long> gone{kNvrB};
        // A failing check inside the callback leaves only the callback; the test is marked as
        // failed but runs on.
        QCOMPARE(Svc()->DevDelElements(gone), 0);
        Button(dlg, "OK")->click();
        QVERIFY(!dlg->isVisible());
    });
    SimControl::ClearCalls();
    page.on_oModifyEncDevBtn_clicked();
    QVERIFY(came);
    // Writing the edited bean back could only concern a device that no longer exists, so no
    // attempt may be made.
    QCOMPARE(int(SimControl::CallsOf("DevModifyElement").size()), 0);
    m_notices->Settle(1);
    QCOMPARE(m_notices->types, QList<int>{0});
    QCOMPARE(m_notices->texts, QStringList{DeviceGone::Text()});
}

// One row for each field that OK complains about when it is empty. The password is not among them,
// because an empty one is accepted.
void TstDevEncode::deletedDeviceToldBeforeFieldChecks_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("name") << "devNameEdit";
    QTest::newRow("address") << "ipWidget";
    QTest::newRow("user name") << "userNameEdit";
    QTest::newRow("port") << "portEdit";
}

// A field the operator left empty on a device deleted meanwhile: OK says the device is
// gone, not what the field lacks, and closes the dialog.
void TstDevEncode::deletedDeviceToldBeforeFieldChecks()
{
    QFETCH(QString, field);
    CDeviceBean dev;
    QCOMPARE(Svc()->DevGetElement(kNvrB, dev), 0);
    // Gives the user name a value, so that the field emptied below is the one thing lacking.
    dev.strUser = "admin";
    DevEncodeManageEditDlg dlg(dev, nullptr, false);
    Type(&dlg, field.toLatin1().constData(), QString());
    std::list<long long> gone{kNvrB};
    QCOMPARE(Svc()->DevDelElements(gone), 0);
    SimControl::ClearCalls();
    Button(&dlg, "OK")->click();
    // The dialog must end as rejected, so that a caller does not go on to store it as an edit.
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(SimControl::CallsOf("DevModifyElement").empty());
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{DeviceGone::Text()});
    QCOMPARE(m_notices->types, QList<int>{0});
}

void TstDevEncode::editBatch()
{
    // Saved before the dialog opens, because a batch edit starts from the remembered batch
    // credentials and not from those of a ticked device.
    DevCredentials::Save(DevCredentials::EncoderGroup(), DevCredentials::BatchUserKey(),
        DevCredentials::BatchPasswordKey(), QStringLiteral("batchman"), QStringLiteral("Batch#Pass1"));
    DevEncode page;
    Tick(page, {kIpcGate, kNvrA});
    // Copied out while the dialog is open and compared after it has closed.
    QString shownUser;
    QString shownPassword;
    bool came = false;
    Expect<DevEncodeManageEditDlg>(came, [&](DevEncodeManageEditDlg* dlg) {
        shownUser = dlg->findChild<QLineEdit*>("userNameEdit")->text();
        shownPassword = dlg->findChild<QLineEdit*>("passWordEdit")->text();
        Type(dlg, "userNameEdit", "operator7");
        Button(dlg, "OK")->click();
    });
    SimControl::ClearCalls();
    // Only the first write fails; the second device must be tried all the same.
    SimControl::ForceResult("DevModifyElement", 2026, 1);
    page.on_oModifyEncDevBtn_clicked();
    QVERIFY(came);
    QCOMPARE(shownUser, QStringLiteral("batchman"));
    QCOMPARE(shownPassword, QStringLiteral("Batch#Pass1"));
    // In tick order; the first refused, the second stored with the new user only.
    const QStringList args = CallArgs("DevModifyElement");
    QCOMPARE(args.size(), 2);
    // The arguments begin with the device id. The comma belongs to the comparison: without it "1"
    // would also match an id such as 10.
    QVERIFY(args[0].startsWith(QStringLiteral("%1,").arg(kIpcGate)));
    QVERIFY(args[1].startsWith(QStringLiteral("%1,").arg(kNvrA)));
    CDeviceBean stored;
    QCOMPARE(Svc()->DevGetElement(kNvrA, stored), 0);
    QCOMPARE(stored.strUser, std::string("operator7"));
    // The name was not part of the batch form and must survive the write.
    QCOMPARE(stored.strName, std::string("NVR-A"));
    m_notices->Settle(1);
    std::list<CBatchTaskResult> expected{{kIpcGate, 2026}, {kNvrA, 0}};
    QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetBatchResultText(expected)});
}

void TstDevEncode::restartIcon()
{
    // Keeps the device offline for 1.5 seconds, long enough to see 2005 before it returns to 0.
    SimControl::RebootDelay(1500);
    DevEncode page;
    page.resize(1200, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Another device is ticked first: pressing the icon of NVR-A must move the tick there, so that
    // the restart hits the row pressed and not IPC-Gate.
    Tick(page, {kIpcGate});
    DecodeManagerViewEx* view = View(page);
    view->viewport()->repaint();
    const int row = RowOf(page, kNvrA);
    const QRect cell = view->visualRect(page.Model()->index(row, 7));
    // 1 answers yes, 0 no. The answer has to be queued before the press, because the question
    // comes up while the press is being handled.
    MyMessagBox::QueueTestAnswer(1);
    // The operation icons are drawn inside one cell, so the horizontal position picks the action;
    // 100 pixels from the left edge of column 7 lands on restart.
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(cell.left() + 100, cell.center().y()));
    QCOMPARE(Ticks(page), QList<long long>{kNvrA});
    QCOMPARE(CallArgs("DevRebootSystem"), QStringList{QString::number(kNvrA)});
    // The restart reports the device as offline by an event, which reaches the row only when
    // events are delivered.
    Deliver();
    QCOMPARE(page.Devices()[RowOf(page, kNvrA)].statusCode, 2005);
    QTRY_COMPARE_WITH_TIMEOUT(page.Devices()[RowOf(page, kNvrA)].statusCode, 0, kServiceWaitMs);
    // No: nothing restarts; a refusal shows its text.
    MyMessagBox::QueueTestAnswer(0);
    page.doRestart();
    QCOMPARE(CallArgs("DevRebootSystem").size(), 1);
    SimControl::ForceResult("DevRebootSystem", 5023, 1);
    MyMessagBox::QueueTestAnswer(1);
    page.doRestart();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(5023)});
    // Work still on the global pool must end before the page and the site are torn down.
    QThreadPool::globalInstance()->waitForDone(kServiceWaitMs);
}

void TstDevEncode::deleteAndRemark()
{
    DevEncode page;
    DevSearchForm* search = page.findChild<DevSearchForm*>("oSearch");
    // A deletion must also make the list of discovered devices refresh; the reset of its model is
    // the sign of that.
    QSignalSpy resets(
        search->findChild<QAbstractItemView*>("oOnlineEnctableView")->model(), &QAbstractItemModel::modelReset);
    page.on_oDelBtn_clicked();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Please select one or more devices."});
    Tick(page, {kEncX, kIpcGate});
    MyMessagBox::QueueTestAnswer(0);
    page.on_oDelBtn_clicked();
    // After the answer no, the service still holds as many devices as the page shows.
    QCOMPARE(Encoders(), page.Devices().size());
    MyMessagBox::QueueTestAnswer(1);
    page.on_oDelBtn_clicked();
    // The ticks go at once, before the background deletion has finished, so a second click does
    // not send the same devices again.
    QVERIFY(Ticks(page).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsTaskRunning(), kServiceWaitMs);
    // One call carries both ids in tick order, "8,3", rather than one call for each device.
    QCOMPARE(CallArgs("DevDelElements"), QStringList{QStringLiteral("%1,%2").arg(kEncX).arg(kIpcGate)});
    QVERIFY(resets.count() >= 1);
    Deliver();
    // The deletion raises list events, and the rows are checked once the delayed reload has run.
    RunTimersDueWithin(600);
    QCOMPARE(RowOf(page, kEncX), -1);
    QCOMPARE(RowOf(page, kIpcGate), -1);
}

void TstDevEncode::deleteRefused()
{
    DevEncode page;
    Tick(page, {kEncX});
    SimControl::ForceResult("DevDelElements", 8, 1);
    MyMessagBox::QueueTestAnswer(1);
    page.on_oDelBtn_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsTaskRunning(), kServiceWaitMs);
    m_notices->Settle(1);
    // One call deletes all ticked devices, so its refusal shows the plain error text and not a
    // result for each device as in editBatch().
    QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(8)});
}

void TstDevEncode::batchWithTicksTheSearchHides_data()
{
    QTest::addColumn<bool>("timeSync"); // else the batch edit
    QTest::newRow("batch edit") << false;
    QTest::newRow("time sync") << true;
}

void TstDevEncode::batchWithTicksTheSearchHides()
{
    QFETCH(bool, timeSync);
    DevEncode page;
    Tick(page, {kNvrA, kNvrB, kIpcGate});
    // Leaves NVR-A visible and hides NVR-B and IPC-Gate, which gives the "3 ticked, 2 hidden" of
    // the question.
    page.onFilter(QStringLiteral("NVR-A"));
    bool came = false;
    Expect<DevEncodeManageEditDlg>(came, [](DevEncodeManageEditDlg* dlg) { Button(dlg, "Cancel")->click(); });
    // The no must stop either action before its own dialog or thread starts.
    MyMessagBox::QueueTestAnswer(0);
    if (timeSync)
        page.on_btnTimeSync_clicked();
    else
        page.on_oModifyEncDevBtn_clicked();
    QCOMPARE(MyMessagBox::GetInstance()->findChild<QLabel*>(QStringLiteral("Poplabel"))->text(),
        QStringLiteral("3 device(s) are ticked; the search hides 2 of them. Continue?"));
    QVERIFY(!came);
    QVERIFY(!page.SyncThread()->isRunning());
    // Refusing this question keeps the ticks, hidden ones included, unlike the no to the time sync
    // question in timeSyncNoneLeftOrNo(). The extra parentheses keep the commas in the braces from
    // splitting the macro's arguments.
    QCOMPARE(Ticks(page), (QList<long long>{kNvrA, kNvrB, kIpcGate}));
}

void TstDevEncode::configuration_data()
{
    QTest::addColumn<long long>("device");
    QTest::addColumn<int>("rights"); // -1 as stored
    QTest::addColumn<QString>("notice"); // empty: the dialog opens
    QTest::newRow("allowed") << kNvrA << -1 << "";
    // 1 << 16 sets bit 16 alone, so bit 15, which configuration needs, is clear.
    QTest::newRow("without bit 15") << kNvrA << (1 << 16) << "2026";
    QTest::newRow("offline") << kIpcYard << -1 << "The device is offline.";
    // Both obstacles at once: the missing right is reported, so it is checked before the
    // connection.
    QTest::newRow("offline without bit 15") << kIpcYard << 0 << "2026";
}

void TstDevEncode::configuration()
{
    QFETCH(long long, device);
    QFETCH(int, rights);
    QFETCH(QString, notice);
    SimControl::SetChannelRights(device, rights);
    DevEncode page;
    Tick(page, {device});
    bool came = false;
    long long shown = -1;
    Expect<CDevEncodeCfg>(came, [&shown](CDevEncodeCfg* dlg) {
        // Read inside the callback, while the dialog exists; -1 would mean that it never came.
        shown = dlg->DeviceInfo().lId;
        QVERIFY(!dlg->parentWidget());
        dlg->reject();
    });
    page.on_oEncConfigBtn_clicked();
    if (notice.isEmpty()) {
        QVERIFY(came);
        QCOMPARE(shown, device);
        return;
    }
    m_notices->Settle(1);
    QVERIFY(!came);
    // The row holds just the code; its text is looked up here so that the table does not repeat
    // the wording.
    if (notice == QLatin1String("2026"))
        notice = TxtErrCode::GetInstance()->GetErrorText(kNoRight);
    QCOMPARE(m_notices->texts, QStringList{notice});
}

// Three actions with no tick and with two ticks give six rows. Two must be refused as well, since
// these actions work on a single device.
void TstDevEncode::needsExactlyOne_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QList<long long>>("ticks");
    for (int action = 0; action < 3; ++action) {
        const char* name[] = {"restart", "remote", "configuration"};
        QTest::addRow("%s, none", name[action]) << action << QList<long long>{};
        QTest::addRow("%s, two", name[action]) << action << QList<long long>{kNvrA, kNvrB};
    }
}

void TstDevEncode::needsExactlyOne()
{
    QFETCH(int, action);
    QFETCH(QList<long long>, ticks);
    DevEncode page;
    Tick(page, ticks);
    SimControl::ClearCalls();
    if (action == 0)
        page.doRestart();
    else if (action == 1)
        page.doRemoteConfig();
    else
        page.on_oEncConfigBtn_clicked();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Please select a device."});
    // Configuration has no service call checked here; for it the notice alone shows the refusal.
    QVERIFY(SimControl::CallsOf("DevRebootSystem").empty());
    QVERIFY(SimControl::CallsOf("DevGotoRemoteConfig").empty());
}

void TstDevEncode::remoteConfig()
{
    DevEncode page;
    Tick(page, {kNvrB});
    SimControl::ClearCalls();
    page.doRemoteConfig();
    const QStringList args = CallArgs("DevGotoRemoteConfig");
    QCOMPARE(args.size(), 1);
    QVERIFY(args[0].startsWith(QStringLiteral("%1,0,http://").arg(kNvrB)));
    // A tick of a device no longer listed: nothing.
    std::list<long long> gone{kNvrB};
    QCOMPARE(Svc()->DevDelElements(gone), 0);
    page.OnRefreshAllDelay();
    page.doRemoteConfig();
    // Still the one call from before the deletion.
    QCOMPARE(CallArgs("DevGotoRemoteConfig").size(), 1);
}

void TstDevEncode::rights_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("granted");
    QTest::newRow("admin") << "admin" << true;
    QTest::newRow("manager1") << "manager1" << true;
    QTest::newRow("manager2") << "manager2" << false;
    QTest::newRow("op-live") << "op-live" << false;
    QTest::newRow("op-none") << "op-none" << false;
}

void TstDevEncode::rights()
{
    QFETCH(QString, user);
    QFETCH(bool, granted);
    // The rights depend on who is logged in, so the session is changed before the page is built.
    Svc()->SessionLogout();
    QCOMPARE(m_site->Login(user.toStdString(), user == QLatin1String("admin") ? kAdminPassword : kDemoPassword), 0);
    DevEncode page;
    page.InitPermission();
    // Called twice on purpose: a repeated call must leave the same buttons enabled and the same
    // tips.
    page.InitPermission();
    for (const char* name : {"oAddEncDevBtn", "oModifyEncDevBtn", "oDelBtn", "btnShowStatus"}) {
        QWidget* button = page.findChild<QWidget*>(name);
        QCOMPARE(button->isEnabled(), granted);
        QCOMPARE(button->toolTip(), granted ? QString() : QStringLiteral("No Rights"));
    }
    // Time sync and configuration are open to users without this right; what they may do is
    // decided by the rights on each device, see timeSync() and configuration().
    QVERIFY(page.findChild<QWidget*>("btnTimeSync")->isEnabled());
    DecodeManagerViewEx* view = View(page);
    QCOMPARE(view->IsOperationEnabled(DecodeManagerViewEx::BtnEdit), granted);
    QCOMPARE(view->IsOperationEnabled(DecodeManagerViewEx::BtnRemote), granted);
    QCOMPARE(view->IsOperationEnabled(DecodeManagerViewEx::BtnRestart), granted);
    QVERIFY(view->IsOperationEnabled(DecodeManagerViewEx::BtnConfig));
    if (granted)
        return;
    // Governed slots invoked directly change nothing and open nothing.
    Tick(page, {kNvrB});
    bool came = false;
    // QDialog as the type catches whichever dialog a slot might open, not one particular class.
    Expect<QDialog>(came, [](QDialog* dlg) { dlg->reject(); });
    SimControl::ClearCalls();
    // A waiting yes would let a deletion or restart go through if the question were asked at all.
    MyMessagBox::QueueTestAnswer(1);
    page.on_oEncTableView_doubleClicked(page.Model()->index(RowOf(page, kNvrB), 1));
    page.on_oModifyEncDevBtn_clicked();
    page.on_oAddEncDevBtn_clicked();
    page.on_oDelBtn_clicked();
    page.doRestart();
    page.doRemoteConfig();
    page.on_btnShowStatus_clicked();
    QList<CDeviceBean> found = Discovered(1);
    page.addToGroup_slot(-1, found);
    // Gives a dialog or task started late the chance to show itself before the checks.
    RunTimersDueWithin(50);
    QVERIFY(!came);
    QVERIFY(!page.IsTaskRunning());
    QVERIFY(page.StatusWindow()->isHidden());
    QCOMPARE(Ticks(page), QList<long long>{kNvrB});
    for (const char* op :
        {"DevModifyElement", "DevDelElements", "DevRebootSystem", "DevGotoRemoteConfig", "DevAddElement"})
        QVERIFY2(SimControl::CallsOf(op).empty(), op);
    // The queued answer was never asked for.
    QCOMPARE(MyMessagBox::ShowMessage(2, QStringLiteral("x")), 1);
}

void TstDevEncode::statusWindowAndDivider()
{
    DevEncode page;
    page.resize(1000, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(page.StatusWindow()->isHidden());
    QCOMPARE(page.findChild<QFrame*>("SearchDivider") != nullptr, true);
    page.on_btnShowStatus_clicked();
    QVERIFY(page.StatusWindow()->isVisible());
    QVERIFY(!page.StatusWindow()->AllRows().isEmpty());
    page.on_btnShowStatus_clicked();
    QVERIFY(page.StatusWindow()->isHidden());
    DevSearchForm* search = page.findChild<DevSearchForm*>("oSearch");
    QPushButton* divider = page.findChild<QPushButton*>("pushButton");
    QVERIFY(search->IsListVisible());
    // The arrow points down while the search list is shown and up while it is folded; the picture
    // for the pressed state has to change with it.
    QVERIFY(divider->styleSheet().contains("divider_down_normal.png"));
    divider->click();
    QVERIFY(!search->IsListVisible());
    QVERIFY(divider->styleSheet().contains("divider_up_normal.png"));
    QVERIFY(divider->styleSheet().contains(
        "QPushButton:pressed{background-image: url(:/pic/widget/divider_up_pressed.png);}"));
    // A click on the title of the folded list brings it back, just as the divider would.
    emit search->click_title();
    QVERIFY(search->IsListVisible());
    // Opening the status window started a thread; it must end before the page is destroyed.
    page.StatusWindow()->StatusThread().wait();
}

// Devices that are offline or lack the right are left out before anything starts, so four ticks
// end in two calls. The notice at the end still reports success, because devices left out do not
// count as failures.
void TstDevEncode::timeSync()
{
    DevEncode page;
    page.on_btnTimeSync_clicked();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Please select one or more devices."});
    // NVR-B and Enc-X synchronised in tick order; IPC-Yard offline, NVR-A without bit 16.
    SimControl::SetChannelRights(kNvrA, 1 << 15);
    Tick(page, {kEncX, kIpcYard, kNvrA, kNvrB});
    SimControl::ClearCalls();
    MyMessagBox::QueueTestAnswer(1);
    page.on_btnTimeSync_clicked();
    QVERIFY(Ticks(page).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(int(SimControl::CallsOf("DevSyncTime").size()), 2, kServiceWaitMs);
    // The second call can be on record while it is still running, so the end of the thread is
    // waited for before results are read.
    QVERIFY(page.SyncThread()->wait(kServiceWaitMs));
    const auto calls = SimControl::CallsOf("DevSyncTime");
    QCOMPARE(QString::fromStdString(calls[0].args), QString::number(kEncX));
    QCOMPARE(QString::fromStdString(calls[1].args), QString::number(kNvrB));
    for (const auto& call : calls)
        QVERIFY(call.thread != QThread::currentThreadId());
    // NVR-B starts 95 off, as timeSyncNoneLeftOrNo() shows, so 0 means its clock was really set.
    QCOMPARE(SimControl::ClockOffset(kNvrB), 0);
    // The first of the two notices is the one about the missing selection.
    m_notices->Settle(2);
    QCOMPARE(m_notices->texts.last(), QStringLiteral("Time sync completed."));
    QCOMPARE(m_notices->types.last(), 1);
}

void TstDevEncode::timeSyncNoneLeftOrNo()
{
    DevEncode page;
    // None left: no question, no start, ticks cleared.
    Tick(page, {kIpcYard});
    SimControl::ClearCalls();
    MyMessagBox::QueueTestAnswer(1);
    page.on_btnTimeSync_clicked();
    QVERIFY(Ticks(page).isEmpty());
    QVERIFY(!page.SyncThread()->isRunning());
    // The queued answer was never asked for.
    QCOMPARE(MyMessagBox::ShowMessage(2, QStringLiteral("x")), 1);
    // No: ticks cleared, nothing starts.
    Tick(page, {kNvrB});
    MyMessagBox::QueueTestAnswer(0);
    page.on_btnTimeSync_clicked();
    QVERIFY(Ticks(page).isEmpty());
    // Leaves a thread started by mistake the time to reach the service before the check.
    RunTimersDueWithin(50);
    QVERIFY(SimControl::CallsOf("DevSyncTime").empty());
    // The offset the device started with, hence its clock was not touched.
    QCOMPARE(SimControl::ClockOffset(kNvrB), 95);
}

void TstDevEncode::timeSyncInProgressAndFailure()
{
    DevEncode page;
    // Holds each call for 400 ms so that the second click surely meets a running thread.
    SimControl::SetLatency("DevSyncTime", 400);
    SimControl::ForceResult("DevSyncTime", 5023, 1);
    Tick(page, {kNvrA, kNvrB});
    // Only one answer is queued, for the first click; the second must be turned away before any
    // question.
    MyMessagBox::QueueTestAnswer(1);
    page.on_btnTimeSync_clicked();
    QVERIFY(page.SyncThread()->isRunning());
    Tick(page, {kIpcGate});
    page.on_btnTimeSync_clicked();
    // The turned-away click keeps its ticks, so the operator can try again once the running sync
    // is done.
    QCOMPARE(Ticks(page), QList<long long>{kIpcGate});
    QVERIFY(page.SyncThread()->wait(kServiceWaitMs));
    m_notices->Settle(2);
    QCOMPARE(m_notices->texts[0], QStringLiteral("Time sync is in progress."));
    // NVR-A takes the single forced error and NVR-B still succeeds. One failure is enough to
    // replace the message of completion with the result for each device, as type 0.
    std::list<CBatchTaskResult> expected{{kNvrA, 5023}, {kNvrB, 0}};
    QCOMPARE(m_notices->texts[1], TxtErrCode::GetInstance()->GetBatchResultText(expected));
    QCOMPARE(m_notices->types, (QList<int>{0, 0}));
}

void TstDevEncode::destroyedDuringSync()
{
    // On the heap, so that the test can destroy the page in the middle of the sync.
    auto* page = new DevEncode;
    SimControl::SetLatency("DevSyncTime", 1500);
    Tick(*page, {kNvrB, kNvrA, kEncX});
    SimControl::ClearCalls();
    MyMessagBox::QueueTestAnswer(1);
    page->on_btnTimeSync_clicked();
    // One recorded call means NVR-B is being worked on while NVR-A and Enc-X still wait.
    QTRY_COMPARE_WITH_TIMEOUT(int(SimControl::CallsOf("DevSyncTime").size()), 1, kServiceWaitMs);
    // The thread must be done with the page by the time this returns; the results are therefore
    // read below without a further wait.
    delete page;
    // The device in progress finished; the rest were skipped.
    const auto calls = SimControl::CallsOf("DevSyncTime");
    QCOMPARE(int(calls.size()), 1);
    QCOMPARE(QString::fromStdString(calls[0].args), QString::number(kNvrB));
    QCOMPARE(SimControl::ClockOffset(kNvrB), 0);
    // Delivers what the thread may have queued for the page: a destroyed page must not bring up a
    // result notice.
    RunTimersDueWithin(50);
    QVERIFY(m_notices->texts.isEmpty());
}

HALVERN_TEST_MAIN(TstDevEncode)
#include "tst_dev_encode.moc"
} // namespace tst_dev_encode
