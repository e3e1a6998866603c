// The device status window on the real stand-in: rows and their expansion, reloads,
// the status pass and its reports, the auto refresh and the disk tool tip.
#include <QAbstractItemModelTester>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include "control/sim_control.h"
#include "custom_check.h"
#include "dev_status_table_view.h"
#include "status_window.h"
#include "svc_manager.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_dev_status_window {

namespace {

// Each call goes through the library's one instance, so the tests query the same service that the
// window under test uses.
CServiceManager* Sim()
{
    return CServiceManager::GetInstance();
}

long long Chn(long long device, int number)
{
    // The camera number fills the upper 32 bits and the device id the lower ones, so Chn(2, 4) is
    // 4 * 4294967296 + 2 = 17179869186. The cast has to come before the shift, since shifting a
    // 32-bit int by 32 is undefined.
    return (static_cast<long long>(number) << 32) | device;
}

std::string CodeOf(long long device)
{
    // The code is read back from the service instead of being written into the tests, so it
    // follows whatever the site has set up.
    CDeviceBean dev;
    Sim()->DevGetElement(device, dev);
    return dev.strCode;
}

QList<long long> DeviceIds(const QList<CDevStatusBean>& rows)
{
    QList<long long> ids;
    // Device rows give their id and camera rows the negated camera id, so one flat list of numbers
    // shows both the order and the kind of the rows. NVR-B with its first camera open reads 2,
    // -Chn(2, 1). A camera id that is not a number makes stoll throw.
    for (const CDevStatusBean& row : rows)
        ids << (row.nKind ? row.devInfo.lId : -std::stoll(row.cameraInfo.strId));
    return ids;
}

int Calls(const char* operation)
{
    // The cast gives QCOMPARE the same type on both sides when the expected count is an int
    // literal.
    return static_cast<int>(SimControl::CallsOf(operation).size());
}

// Needs a pass that was started before: a QThread that never ran does not count as finished, and
// the wait would run into its limit.
bool PassDone(CStatusWindow& window)
{
    if (!QTest::qWaitFor([&] { return window.StatusThread().isFinished(); }, kServiceWaitMs))
        return false;
    // The thread can be finished while its last reports still wait in this thread's event queue.
    // Without this delivery the checks that follow could read rows from before those reports.
    QCoreApplication::sendPostedEvents(); // the reports the pass queued
    return true;
}

const CDevStatusBean* RowOf(const QList<CDevStatusBean>& rows, long long device)
{
    // Camera rows are skipped by nKind, so a device and its cameras cannot be mixed up. The
    // pointer goes into the caller's list and holds only while that list stays unchanged.
    for (const CDevStatusBean& row : rows)
        if (row.nKind && row.devInfo.lId == device)
            return &row;
    return nullptr;
}

} // namespace

// Qt Test runs init() and cleanup() around each slot, so every test starts on a new, logged-in
// site and can change recording flags, disks or results without undoing them for the next one.
class TstDevStatusWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void form();
    void rowsAndExpansion();
    void reloads();
    void failures();
    void statusPass();
    void passEndsBeforeNext();
    void stoppedPassEmitsNothing();
    void autoRefresh();
    void diskToolTip();
    void reportsFreedWhenWindowGoes();

private:
    // Owned by the test object: made in init() and deleted in cleanup(), after the test's own
    // windows and threads have left their scope.
    TestSite* m_site = nullptr;
};

void TstDevStatusWindow::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    // The length of a second is static and outlives the windows. autoRefresh() shortens it to 2
    // ms, so it is put back here; otherwise later windows would inherit the short one.
    CStatusWindow::SetSecondMsForTest(1000);
}

void TstDevStatusWindow::cleanup()
{
    delete m_site;
}

void TstDevStatusWindow::form()
{
    CStatusWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Status"));
    QCOMPARE(window.size(), QSize(900, 546));
    QVERIFY(window.windowFlags() & Qt::Dialog);
    QVERIFY(window.AllRows().isEmpty()); // the constructor loads nothing
    // Counting the library calls proves more than the empty list does: a constructor that loaded
    // and failed would leave no rows either.
    QCOMPARE(Calls("DevGetAllDevAndCameraMap"), 0);
    auto* spin = window.findChild<QSpinBox*>(QStringLiteral("spinBox"));
    QCOMPARE(spin->minimum(), 10);
    QCOMPARE(spin->maximum(), 99);
    QCOMPARE(spin->value(), 30);
    QVERIFY(!window.findChild<CustomCheck*>(QStringLiteral("checkBox"))->IsChecked());
    QVERIFY(window.findChild<QPushButton*>(QStringLiteral("btnPublic")));
    auto* view = window.findChild<DevStatusTableView*>(QStringLiteral("tableView"));
    QVERIFY(!view->isSortingEnabled());
    QCOMPARE(view->columnWidth(2), 150);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window lives on the stack, so its close must not delete it. Reading isVisible()
    // afterwards relies on that.
    window.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    QVERIFY(!window.isVisible()); // closing only hides it
}

void TstDevStatusWindow::rowsAndExpansion()
{
    CStatusWindow window;
    auto* view = window.findChild<DevStatusTableView*>(QStringLiteral("tableView"));
    // The tester checks the model's indexes, parents and counts whenever the model signals a
    // change, and fails the test by itself. It covers every expansion and collapse below.
    QAbstractItemModelTester tester(view->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(window.RefreshDevList(), 0);
    QVERIFY(PassDone(window));
    // Every encoding device (Dome-R 6 and Enc-X 8 among them), the recorders and
    // cameras of other classes (10, 11) and the shared cloud camera under local
    // management (34), ascending; the cloud account's other devices are not listed.
    const QList<long long> devices{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 34};
    QCOMPARE(DeviceIds(window.ShownRows()), devices);
    QCOMPARE(view->model()->rowCount(), 14);
    // Each reads a type of its own: Dome-R, Cloud-Cam, Enc-X and Cloud-NVR too.
    QStringList types;
    // With all rows collapsed, rows 5 to 8 are devices 6 to 9 of the list above.
    for (int row = 5; row < 9; ++row)
        types << view->model()->index(row, 1).data().toString();
    QCOMPARE(types, (QStringList{"Dome Camera", "Cloud Camera", "Encoder", "Cloud NVR"}));

    // The spy is made after the first load, so it counts only the resets that the expansion
    // causes.
    QSignalSpy resets(view->model(), &QAbstractItemModel::modelReset);
    window.OnExpandRow(1); // NVR-B, four cameras
    QList<long long> expected{1, 2};
    // The cameras belong directly behind their device in channel order, which gives 1, 2, -Chn(2,
    // 1) to -Chn(2, 4), and then 3 and the rest.
    for (int n = 1; n <= 4; ++n)
        expected << -Chn(2, n);
    expected << devices.mid(2);
    QCOMPARE(DeviceIds(window.ShownRows()), expected);
    // A camera row names its device in nDevId. Collapsing by device needs that link once several
    // devices are open.
    QCOMPARE(window.ShownRows().at(2).nDevId, 2);
    QCOMPARE(view->model()->index(1, 0).data(256).toInt(), 2);
    // One expansion of a device with four cameras resets the model five times, and this pins the
    // count.
    QCOMPARE(resets.count(), 5);

    // Opening a row above an open one shifts it. NVR-A stays at row 0, its cameras take rows 1 to
    // 16, NVR-B moves from row 1 to 17 and its cameras to rows 18 to 21.
    window.OnExpandRow(0); // NVR-A above it: sixteen cameras under row 0
    QCOMPARE(window.ShownRows().size(), 14 + 4 + 16);
    QCOMPARE(window.ShownRows().at(16).cameraInfo.strId, std::to_string(Chn(1, 16)));
    QCOMPARE(window.ShownRows().at(17).devInfo.lId, 2LL);

    window.OnExpandRow(17); // collapse NVR-B: exactly its cameras go
    // Only NVR-B's four cameras leave, so 34 rows become 30 and device 3 moves up from row 22 to
    // 18, right below NVR-B.
    QCOMPARE(window.ShownRows().size(), 14 + 16);
    QCOMPARE(window.ShownRows().at(18).devInfo.lId, 3LL);
    window.OnExpandRow(0);
    QCOMPARE(DeviceIds(window.ShownRows()), devices);

    // A camera row flips only its own flag.
    window.OnExpandRow(0);
    // Row 1 is now NVR-A's first camera. It has nothing to open, so the row count stays at 14 +
    // 16.
    window.OnExpandRow(1);
    QCOMPARE(window.ShownRows().size(), 14 + 16);

    // Press on the expander area.
    view->resize(900, 400);
    // Row 0 is still open from the step before, so this call closes it and NVR-B is back at row 1,
    // where the click is aimed.
    window.OnExpandRow(0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The rectangle is taken after the window is exposed, because only then is the view laid out
    // at its final size.
    const QRect second = view->visualRect(view->model()->index(1, 0));
    // Subtracting (center.x - 5, 0) from the centre leaves the point x = 5 at half the row's
    // height, whatever the width of the column. The press there opens NVR-B's four cameras.
    QTest::mouseClick(
        view->viewport(), Qt::LeftButton, Qt::NoModifier, second.center() - QPoint(second.center().x() - 5, 0));
    QCOMPARE(window.ShownRows().size(), 14 + 4);
}

void TstDevStatusWindow::reloads()
{
    CStatusWindow window;
    QCOMPARE(window.RefreshDevList(), 0);
    QVERIFY(PassDone(window));
    // Waits until the first pass has filled in NVR-A, so that the second load has flags and disk
    // data to carry over.
    QTRY_VERIFY_WITH_TIMEOUT(RowOf(window.AllRows(), 1)->diskInfo.nStatus == 1, kServiceWaitMs);
    window.OnExpandRow(0);
    QVERIFY(window.ShownRows().at(1).nRecording);

    // Flags of equal rows carry over; the new pass reports only what changed.
    QVERIFY(SimControl::SetRecording(CodeOf(3), true));
    QCOMPARE(window.RefreshDevList(), 0);
    // Nothing in this test has run the event loop since the reload, so queued reports of the new
    // pass are not in yet. The flags checked next can only have been carried over from the old
    // rows.
    QCOMPARE(window.ShownRows().size(), 14); // collapsed again
    for (const CDevStatusBean& row : window.AllRows())
        if (!row.nKind && row.nDevId == 1)
            QCOMPARE(row.nRecording, row.cameraInfo.nState == 1 ? 1 : 0);
    QVERIFY(PassDone(window));
    // Device 3 was switched to recording before the reload, and its flag changes once the new pass
    // has reported it.
    QTRY_VERIFY_WITH_TIMEOUT(RowOf(window.ShownRows(), 3)->nRecording == 1, kServiceWaitMs);
}

void TstDevStatusWindow::failures()
{
    CStatusWindow window;
    QCOMPARE(window.RefreshDevList(), 0);
    QVERIFY(PassDone(window));
    // A copy taken before the failing call, so the whole rows can be compared and not just their
    // number.
    const QList<CDevStatusBean> before = window.AllRows();

    SimControl::ForceResult("DevGetAllDevAndCameraMap", 9, 1);
    // The library's own code comes back to the caller. The old rows stay in place and the thread
    // is still in its finished state from the first pass.
    QCOMPARE(window.RefreshDevList(), 9);
    QCOMPARE(window.AllRows(), before);
    QVERIFY(window.StatusThread().isFinished());

    SimControl::ForceResult("DevGetElement", 8, 1); // the first device, NVR-A
    // One device that cannot be read is left out and the load still succeeds. The forced result
    // hits the first query, and devices are read in ascending order, so that is device 1.
    QCOMPARE(window.RefreshDevList(), 0);
    QCOMPARE(DeviceIds(window.ShownRows()), QList<long long>({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 34}));
    // Leaving out the device alone would not do: its cameras have to go as well, or AllRows()
    // would hold rows whose nDevId matches no device.
    for (const CDevStatusBean& row : window.AllRows())
        QVERIFY(row.nKind || ChnToDevId(std::stoll(row.cameraInfo.strId)) != 1);
    QVERIFY(PassDone(window));
}

void TstDevStatusWindow::statusPass()
{
    // A disk list that can be told from the default: status 2 and a disk numbered 4, both looked
    // for after the pass.
    CDiskListInfo broken;
    broken.nStatus = 2;
    broken.nTotalMB = 1024;
    broken.lstDisk.push_back(CDiskInfo{4, 1024, 1024, 3});
    QVERIFY(SimControl::SetDiskStatus(2, broken));
    SimControl::ForceResult("DevGetDiskStatus", 5, 1); // NVR-A's query fails

    CStatusWindow window;
    auto* view = window.findChild<DevStatusTableView*>(QStringLiteral("tableView"));
    QSignalSpy resets(view->model(), &QAbstractItemModel::modelReset);
    // Both spies exist before the load starts the thread. A spy connects directly and records
    // while the pass emits, so the counts are read only after PassDone().
    QSignalSpy recs(&window.StatusThread(), &RefreshStatusThread::rec_status_changed);
    QSignalSpy disks(&window.StatusThread(), &RefreshStatusThread::disk_status_changed);
    QCOMPARE(window.RefreshDevList(), 0);
    QVERIFY(PassDone(window));
    QTRY_VERIFY_WITH_TIMEOUT(RowOf(window.ShownRows(), 2)->diskInfo.nStatus == 2, kServiceWaitMs);
    QCOMPARE(RowOf(window.AllRows(), 2)->diskInfo.lstDisk.front().nNo, 4);
    // A failed query leaves the status at -1 in the shown and in the full list, apart from 0 and
    // the positive states.
    QCOMPARE(RowOf(window.ShownRows(), 1)->diskInfo.nStatus, -1);
    QCOMPARE(RowOf(window.AllRows(), 1)->diskInfo.nStatus, -1);
    QCOMPARE(resets.count(), 1); // reports repaint, they do not reset

    // Disk queries for the recorder types only, recording queries for every row.
    QCOMPARE(disks.count(), 3); // NVR-A, NVR-B, NVR-Old
    // The query that was forced to fail is among the three, and it still sent a report, which is
    // why the two counts agree.
    QCOMPARE(Calls("DevGetDiskStatus"), 3);
    // Cameras are asked about although their devices are collapsed: the pass runs over the full
    // list, not the shown one.
    QCOMPARE(Calls("AvIsRecording"), window.AllRows().size());
    // Only the changes: the recording channels of the online recorders.
    int recording = 0;
    // nRecording is 0 or 1, so the sum is the number of rows that changed from the initial 0,
    // which is what the pass should have reported.
    for (const CDevStatusBean& row : window.AllRows())
        recording += row.nRecording;
    QCOMPARE(recs.count(), recording);
    // Keeps the comparison above from passing as 0 == 0.
    QVERIFY(recording > 0);
    for (const QList<QVariant>& rec : recs)
        QVERIFY(rec.at(1).toBool());
    const CDevStatusBean* ipc = RowOf(window.AllRows(), 3);
    QVERIFY(SimControl::CallsOf("AvIsRecording").size() > 0);
    bool askedByDeviceCode = false;
    // rfind(text, 0) == 0 tests for a prefix. The comma belongs to it, so that a longer code which
    // merely begins with this one does not match.
    for (const SimControl::Call& call : SimControl::CallsOf("AvIsRecording"))
        askedByDeviceCode = askedByDeviceCode || call.args.rfind(ipc->devInfo.strCode + ",", 0) == 0;
    QVERIFY(askedByDeviceCode);

    // A second pass with nothing changed reports only disks.
    recs.clear();
    // The pass compares each answer with the flag the row already has. All flags were carried over
    // from the first pass, so no recording report is due.
    QCOMPARE(window.RefreshDevList(), 0);
    QVERIFY(PassDone(window));
    QCOMPARE(recs.count(), 0);

    // A report sets the flag in both lists.
    window.OnExpandRow(2);
    // Row 2 is device 3, now open, and row 3 is its camera. The slot is called directly, so no
    // pass is needed to test it.
    const std::string code = window.ShownRows().at(3).cameraInfo.strCode;
    window.OnRecStatusChanged(QString::fromStdString(code), true);
    QCOMPARE(window.ShownRows().at(3).nRecording, 1);
    bool inAll = false;
    // The full list needs the flag too: the shown rows are collapsed by a reload, and the flags
    // carried over then must include this one.
    for (const CDevStatusBean& row : window.AllRows())
        inAll = inAll || (row.cameraInfo.strCode == code && row.nRecording == 1);
    QVERIFY(inAll);
    // A code that no row has must be ignored.
    window.OnRecStatusChanged(QStringLiteral("nobody"), true);
    window.OnDiskChanged(999, reinterpret_cast<quintptr>(new CDiskListInfo)); // freed though unmatched
}

void TstDevStatusWindow::passEndsBeforeNext()
{
    CStatusWindow window;
    QCOMPARE(window.RefreshDevList(), 0);
    QVERIFY(PassDone(window));
    // Slowing each recording query makes the pass long enough for the next load to catch it half
    // way.
    SimControl::SetLatency("AvIsRecording", 200);
    SimControl::ClearCalls();
    QCOMPARE(window.RefreshDevList(), 0);
    // Waits for the first query, so that the second load really meets a running pass and not one
    // still starting.
    QVERIFY(QTest::qWaitFor([] { return Calls("AvIsRecording") > 0; }, kServiceWaitMs));
    QCOMPARE(window.RefreshDevList(), 0); // waits for the running pass to stop
    QVERIFY(window.StatusThread().isRunning());
    // Two complete passes would make two queries for every row. Fewer show that the first pass was
    // cut short.
    QVERIFY(Calls("AvIsRecording") < 2 * window.AllRows().size());
    // Cleared before the window goes out of scope, because its end waits for the running pass.
    SimControl::SetLatency("AvIsRecording", 0);
}

void TstDevStatusWindow::stoppedPassEmitsNothing()
{
    RefreshStatusThread thread;
    // The thread is used without a window here, so the row holds just what the pass reads: id,
    // type and code.
    CDevStatusBean nvr;
    nvr.devInfo.lId = 1;
    nvr.devInfo.nType = 1;
    nvr.devInfo.strCode = CodeOf(1);
    thread.SetRows({nvr});
    // Set before start(), so the run has to look at the flag before its first query and must not
    // clear it on its own.
    thread.SetStop(true);
    QSignalSpy disks(&thread, &RefreshStatusThread::disk_status_changed);
    thread.start();
    QVERIFY(thread.wait(kServiceWaitMs));
    QCOMPARE(disks.count(), 0);
    QCOMPARE(Calls("AvIsRecording"), 0);

    // Camera-type devices are asked for recording only.
    CDevStatusBean ipc;
    ipc.devInfo.lId = 3;
    ipc.devInfo.nType = 2;
    ipc.devInfo.strCode = CodeOf(3);
    thread.SetRows({ipc});
    // The flag stays set across runs, so the thread has to be released before it is used again.
    thread.SetStop(false);
    thread.start();
    QVERIFY(thread.wait(kServiceWaitMs));
    QCOMPARE(disks.count(), 0);
    QCOMPARE(Calls("AvIsRecording"), 1);
    QCOMPARE(Calls("DevGetDiskStatus"), 0);
    // Device 3 does not record unless a test switches it on, so its one query leaves the thread's
    // flag for this code unset.
    QVERIFY(!thread.IsRecording(ipc.devInfo.strCode));
}

void TstDevStatusWindow::autoRefresh()
{
    // With a second of 2 ms the interval is twice the spin box value in milliseconds: 10 gives 20,
    // 45 gives 90 and 20 gives 40.
    CStatusWindow::SetSecondMsForTest(2);
    CStatusWindow window;
    auto* check = window.findChild<CustomCheck*>(QStringLiteral("checkBox"));
    auto* spin = window.findChild<QSpinBox*>(QStringLiteral("spinBox"));
    QTimer* timer = window.AutoRefreshTimer();
    spin->setValue(10);
    QVERIFY(!timer->isActive());

    check->SetChecked(true);
    // The slot acts on the state the box already has, so the box is set first and the slot called
    // after it.
    window.on_checkBox_clicked();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 20);
    // A hidden window keeps reloading while checked.
    QVERIFY(!window.isVisible());
    // The test itself loads nothing here, so both loads come from the auto refresh.
    QVERIFY(QTest::qWaitFor([] { return Calls("DevGetAllDevAndCameraMap") >= 2; }, kServiceWaitMs));

    spin->setValue(45);
    // A new value takes effect on the running timer at once and does not stop it.
    QCOMPARE(timer->interval(), 90);
    QVERIFY(timer->isActive());

    check->SetChecked(false);
    window.on_checkBox_clicked();
    QVERIFY(!timer->isActive());
    spin->setValue(20); // changes the interval only
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->interval(), 40);
    // Lets the last pass started by the timer end before the window goes.
    QVERIFY(PassDone(window));
}

void TstDevStatusWindow::diskToolTip()
{
    // The tool tip palette is shared by the whole application, so the last line of the test checks
    // that hovering left it as it was.
    const QPalette palette = QToolTip::palette();
    CDevStatusBean row;
    row.diskInfo.nStatus = 1;
    // Each disk is numbered state + 1, so every line of the tip shows which state it came from.
    // State 9 has no text of its own and gives "Disk10 : --".
    for (int state : {0, 1, 2, 3, 4, 5, 9})
        row.diskInfo.lstDisk.push_back(CDiskInfo{state + 1, 0, 0, state});
    const QString tip = CStatusWindow::DiskToolTip(row);
    QVERIFY(tip.startsWith(QStringLiteral("<font color=\"#ff0000\">")));
    QVERIFY(tip.endsWith(QStringLiteral("</font>")));
    // The opening tag has 22 characters and the closing one 7, so size - 29 characters from
    // position 22 are the lines between them.
    QCOMPARE(tip.mid(22, tip.size() - 29).split(QStringLiteral("<br>")),
        QStringList({"Disk1 : No disk", "Disk2 : Not formatted", "Disk3 : Formatting", "Disk4 : Running",
            "Disk5 : Sleeping", "Disk6 : Abnormal", "Disk10 : --"}));
    row.diskInfo.nStatus = 0;
    // The disks are still in the list. The status alone decides, and neither 0 nor -1 gives a tip.
    QVERIFY(CStatusWindow::DiskToolTip(row).isEmpty());
    row.diskInfo.nStatus = -1;
    QVERIFY(CStatusWindow::DiskToolTip(row).isEmpty());

    // Hovering the real NVR-A's disk cell.
    CStatusWindow window;
    QCOMPARE(window.RefreshDevList(), 0);
    QVERIFY(PassDone(window));
    QTRY_VERIFY_WITH_TIMEOUT(RowOf(window.ShownRows(), 1)->diskInfo.nStatus == 1, kServiceWaitMs);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* view = window.findChild<DevStatusTableView*>(QStringLiteral("tableView"));
    // The hover slot is called with the disk column's index, so the test does not depend on the
    // real mouse pointer.
    window.mouseEnterDevView(view->model()->index(0, 5));
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), kServiceWaitMs);
    QCOMPARE(QToolTip::text(), CStatusWindow::DiskToolTip(window.ShownRows().at(0)));
    // Two breaks separate three disks.
    QCOMPARE(QToolTip::text().count(QStringLiteral("<br>")), 2);
    window.mouseEnterDevView(view->model()->index(0, 4));
    // QToolTip hides with a short delay, so the check has to wait for it.
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), kServiceWaitMs);
    QCOMPARE(QToolTip::palette(), palette);
}

void TstDevStatusWindow::reportsFreedWhenWindowGoes()
{
    // The delay keeps the thread inside a disk query while the window is destroyed, the moment
    // when records could be left without a receiver.
    SimControl::SetLatency("DevGetDiskStatus", 50);
    {
        CStatusWindow window;
        QCOMPARE(window.RefreshDevList(), 0);
        QVERIFY(QTest::qWaitFor([] { return Calls("DevGetDiskStatus") > 0; }, kServiceWaitMs));
    } // waits for the thread; queued disk records are freed (the leak check sees any)
    SimControl::SetLatency("DevGetDiskStatus", 0);
}

HALVERN_TEST_MAIN(TstDevStatusWindow)
#include "tst_dev_status_window.moc"
} // namespace tst_dev_status_window
