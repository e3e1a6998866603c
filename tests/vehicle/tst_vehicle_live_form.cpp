// The vehicle realtime tab on the demo site: the event path into the alarm lists and the
// snapshot list, the camera filter, subscriptions that follow the screen-11 panes, the
// preview and both detail dialogs with their stepping, the grid buttons and the page hooks.
#include <QBuffer>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "custom_vehicle_list_widget_item.h"
#include "live_video_manager.h"
#include "next_dialog.h"
#include "pane_worker.h"
#include "settle_pictures.h"
#include "svc_common_util.h"
#include "svc_events.h"
#include "svc_settings.h"
#include "test_main.h"
#include "test_site.h"
#include "ui_vehicle_live_form.h"
#include "vehicle_alarm_record_ex.h"
#include "vehicle_alarm_record_model.h"
#include "vehicle_live_alarm_detail.h"
#include "vehicle_live_form.h"
#include "vehicle_live_snap_detail.h"
#include "video_play.h"
#include "video_types.h"
#include "zone_scope.h"

namespace tst_vehicle_live_form {

namespace {

// Three channels of device 10. The ids are wider than 32 bits, so code that cut them to an int
// would take the three lanes for one channel.
const CHN_ID kLane1 = MakeChnId(10, 1);
const CHN_ID kLane2 = MakeChnId(10, 2);
const CHN_ID kLane3 = MakeChnId(10, 3);
// Starting point of the simulated clock. Rec adds the record id to it, so a record with a higher
// id is also a later one unless a test passes its own time.
const int kNow = 1800000000;
// Makes a handle that serves only as an identity. No window stands behind it, so it fits tests
// that call OnPanelPlayChange directly and need to tell one pane from another.
N_HWND Wnd(long long n) { return reinterpret_cast<N_HWND>(n); }

// Compares the whole argument string, so the expected text must hold every logged argument in
// order. A partial match counts as no call.
int CallsWith(const std::string& operation, const std::string& args)
{
    int n = 0;
    for (const SimControl::Call& call : SimControl::CallsOf(operation))
        n += call.args == args ? 1 : 0;
    return n;
}

// Counts the logged calls whatever their arguments. The log keeps growing, so a test that wants
// the calls of one step runs SimControl::ClearCalls just before it.
int Calls(const std::string& operation)
{
    return int(SimControl::CallsOf(operation).size());
}

// Writes a handle the way the call log does, as the decimal value of the pointer behind "wnd=".
std::string WndArg(N_HWND wnd)
{
    return "wnd=" + std::to_string(reinterpret_cast<quintptr>(wnd));
}

// Rebuilds of the vehicle tree: each lists device 10's channels once.
int TreeReloads()
{
    int n = 0;
    // Only a match at position 0 counts, and the comma belongs to the prefix: "10,..." is device
    // 10, while "100,..." would be another device.
    for (const SimControl::Call& call : SimControl::CallsOf("DevGetChannelList"))
        n += call.args.rfind("10,", 0) == 0 ? 1 : 0;
    return n;
}

// Gives encoded PNG bytes, the form in which a record carries its plate. PNG is lossless, so the
// tests can compare the decoded pixels with the exact colour.
QByteArray Png(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Builds a record whose fields follow from its id, so that a test can tell which record it sees:
// id 5 has the plate "P5". No scene picture is set, only the plate picture.
CVehicleRecordLogInfo Rec(int id, int kind, CHN_ID chn = kLane1, int time = 0, QByteArray plate = Png(100, 40, Qt::yellow))
{
    CVehicleRecordLogInfo r;
    r.nRecordId = id;
    r.nKind = kind;
    r.uChannel = chn;
    // Time 0 stands for "derive it from the id": id 5 becomes kNow + 5. A record with a real time
    // of 0 can therefore not be made here.
    r.nTime = time ? time : kNow + id;
    r.strCamera = "Lane";
    r.strPlate = "P" + std::to_string(id);
    r.baPlatePic = plate;
    return r;
}

// Delivers a record as the library does: Update with a record that lives only during it.
void Deliver(VehicleLiveForm& form, const CVehicleRecordLogInfo& rec)
{
    // The event carries the record's address as an integer and does not own it. The unique_ptr
    // keeps the ownership, so the form has to copy the record before Update returns.
    auto record = std::make_unique<CVehicleRecordLogInfo>(rec);
    CEventBean event(85, 0, reinterpret_cast<long long>(record.get()), 0);
    // Update only takes the copy. The lists fill later, from the event loop, which is why callers
    // wait with QTRY macros before they look at them.
    form.Update(&event);
    *record = CVehicleRecordLogInfo();  // a tab still reading it would see nothing
}

// Keeps the list order, so comparing the result checks the order of the records as well as which
// ones are there.
QList<int> Ids(const QList<CVehicleRecordLogInfo>& list)
{
    QList<int> ids;
    for (const CVehicleRecordLogInfo& r : list)
        ids << r.nRecordId;
    return ids;
}

// Counts down with both ends included: Range(101, 2) is 101, 100, ..., 2, which makes 100 ids in
// the newest-first order of the alarm lists.
QList<int> Range(int from, int downTo)
{
    QList<int> ids;
    for (int i = from; i >= downTo; --i)
        ids << i;
    return ids;
}

// Formats with the service's own helper. The result is the same on every machine because init pins
// the time zone to UTC.
QString TimeText(int secs)
{
    return QString::fromStdString(CCommonUtil::GetLocalTimeString(secs));
}

// An unknown label name gives "<missing>" and not an empty string. Otherwise a check for an
// emptied label would also pass when the label was not found at all.
QString Text(QWidget* dialog, const char* name)
{
    auto* label = dialog->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

// QImage comparison takes the pixel format into account, so both this and LoadFail convert to
// RGB32 before tests compare them.
QImage Shown(QLabel* label)
{
    return label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_RGB32);
}

// The picture the preview falls back to. Tests use "differs from this" as the sign that a real
// scene has been loaded.
QImage LoadFail()
{
    return QImage(QStringLiteral(":/pic/status/load_pic_fail_2.png")).convertToFormat(QImage::Format_RGB32);
}

// Counts the panes in the live state only. A pane pointer can be null and is then skipped.
int PlayingPanes(LiveVideoManager* grid)
{
    int n = 0;
    for (VideoPlay* pane : grid->GetPanes())
        n += pane && pane->GetPlayState().nPlayType == VIDEO_PLAY_LIVE ? 1 : 0;
    return n;
}

}  // namespace

// Each test, and each data row, gets its own site, login and form from init and loses them in
// cleanup. The tests reach into the form's ui and call some slots directly, so they can separate
// what a slot does from what the widget signal before it does.
class TstVehicleLiveForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterVideoTypes(); }
    void init();
    void cleanup();

    void constructed();
    void eventPathByKind_data();
    void eventPathByKind();
    void listsKeepNewest();
    void nullAndForeignEventsOnlyFreed();
    void hiddenTabStillFills();
    void burstRefreshesTableTwice();
    void queuedCopiesDieWithTab();

    void cameraFilter();
    void panesSubscribeAndUnsubscribe();
    void onlyChangesReadList_data();
    void onlyChangesReadList();
    void stopMonitorAndResetData();

    void selectedRowPreviews();
    void detailsOpenFilled();
    void stepping_data();
    void stepping();

    void gridButtons();
    void snapAllAndHideDown();

private:
    void FillAlarms(int n);
    void SettleTable();
    // Created in init in this order and deleted in cleanup in reverse, so the form goes while the
    // site it is attached to still exists. A test that deletes m_form itself must set it to null,
    // because cleanup deletes it again.
    ZoneScope* m_zone = nullptr;
    TestSite* m_site = nullptr;
    VehicleLiveForm* m_form = nullptr;
};

void TstVehicleLiveForm::init()
{
    // Set before the form exists, so every time text the form makes is already in UTC.
    m_zone = new ZoneScope("UTC");
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    UseSmallMediaClips();
    SimControl::Freeze(true);
    // Every test starts at the same simulated second. Tests that inject several snapshots move the
    // clock on themselves, because the snapshot list is ordered by time.
    SimControl::SetNow(kNow);
    QCOMPARE(m_site->Login(), 0);
    m_form = new VehicleLiveForm;
    m_form->resize(1400, 900);
    m_form->show();
    // A hidden form skips its table refreshes, so tests that wait for table rows need the window
    // really shown before they start.
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TstVehicleLiveForm::cleanup()
{
    // Does nothing when the test has already deleted the form and cleared the pointer.
    delete m_form;
    m_form = nullptr;
    // The subscriptions are held by the service singleton and outlive the form. Left in place,
    // they would show up in the next test's SubscribedChannels.
    CServiceManager::GetInstance()->SmartSubscribeClear();
    // Returns false when an armed waiter never met a dialog, so a test that expected a dialog and
    // did not get one fails here at the latest.
    QVERIFY(DisarmNextDialogs());
    delete m_site;
    m_site = nullptr;
    delete m_zone;
    m_zone = nullptr;
}

// Alarms 1..n on lane 1, delivered and handled; row 0 the newest (n).
void TstVehicleLiveForm::FillAlarms(int n)
{
    // Needs empty lists and either the "All" filter or lane 1 subscribed, or the wait below never
    // reaches n. It works up to n = 100, where the alarm lists start to drop the oldest.
    for (int id = 1; id <= n; ++id)
        Deliver(*m_form, Rec(id, kVehicleKindAlarm));
    QTRY_COMPARE_WITH_TIMEOUT(m_form->ShownAlarms().size(), n, kServiceWaitMs);
    SettleTable();
}

// The table's last refresh of a burst has run.
void TstVehicleLiveForm::SettleTable()
{
    // The vertical header counts the rows the view took over at its last model reset. During a
    // burst that number lags behind ShownAlarms until the delayed refresh has run.
    QTRY_COMPARE_WITH_TIMEOUT(m_form->ui->tableViewAlarm->verticalHeader()->count(), m_form->ShownAlarms().size(),
                              kServiceWaitMs);
    // A model reset clears the current row and the selection. Tests select rows after this call,
    // so a refresh that is still due has to run first.
    RunTimersDueWithin(150);
}

// ---- construction --------------------------------------------------------------------

void TstVehicleLiveForm::constructed()
{
    Ui::VehicleLiveForm* ui = m_form->ui;
    // The constructor attaches the form exactly once. queuedCopiesDieWithTab checks the other end,
    // a count of 0 after the form is deleted.
    QCOMPARE(SimControl::AttachedCount(24), 1);
    QCOMPARE(ui->oVideoPlay->GetCurLayout(), VIDEO_LAYOUT_3);
    QCOMPARE(ui->oVideoPlay->GetSelPane(), 0);
    // The form starts with nothing playing, so each test brings about its own playing panes and
    // subscriptions.
    QCOMPARE(PlayingPanes(ui->oVideoPlay), 0);
    QCOMPARE(VehicleLiveChnPanel::VehiclePanel(), ui->oGroup);
    // Renamed after the by-name connections: the buttons still reach their slots.
    QCOMPARE(ui->btnHideDown->objectName(), QStringLiteral("btnHideHorizontal"));
    QCOMPARE(ui->btnviewdetails->objectName(), QStringLiteral("QuickSearchBtn"));
    QCOMPARE(ui->frame_2->objectName(), QStringLiteral("PanelBackground8_2"));
    QCOMPARE(ui->listWidget->objectName(), QStringLiteral("ListWidget"));
    QVERIFY(ui->btnHideDown->isChecked());
    QCOMPARE(ui->cbxAlarmFilter->count(), 2);
    QCOMPARE(ui->cbxAlarmFilter->currentData().toInt(), 0);
    QCOMPARE(ui->cbxAlarmFilter->itemData(1).toInt(), 1);
    QCOMPARE(ui->tableViewAlarm->model(), m_form->Model());
    QCOMPARE(m_form->Model()->columnCount(), 10);
    for (int column = 0; column < 10; ++column)
        QCOMPARE(ui->tableViewAlarm->columnWidth(column), 150);
    // Before a row is selected the preview already shows the failure picture, the state it goes
    // back to on a reset.
    QCOMPARE(Shown(ui->widgetPic), LoadFail());
    // Both dialogs exist from the start as children of the form. They are destroyed with it, and
    // they can be filled while they are still hidden.
    QVERIFY(m_form->SnapDetail()->parent() == m_form && m_form->AlarmDetail()->parent() == m_form);
    QVERIFY(!m_form->SnapDetail()->isVisible() && !m_form->AlarmDetail()->isVisible());
}

// ---- event path ----------------------------------------------------------------------

void TstVehicleLiveForm::eventPathByKind_data()
{
    // The kind is a set of bits: 1 puts the record into the snapshot list, 2 into the alarm lists,
    // and 3 into both. Kind 7 also sets bit 4, which must change nothing.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("alarms");
    QTest::addColumn<int>("passings");
    QTest::newRow("neither") << 0 << 0 << 0;
    QTest::newRow("passing") << 1 << 0 << 1;
    QTest::newRow("alarm") << 2 << 1 << 0;
    QTest::newRow("both") << 3 << 1 << 1;
    QTest::newRow("both and unknown bits") << 7 << 1 << 1;
}

void TstVehicleLiveForm::eventPathByKind()
{
    QFETCH(int, kind);
    QFETCH(int, alarms);
    QFETCH(int, passings);
    // Order of arrival in the table (model reset) and in the list (rows inserted).
    QStringList order;
    connect(m_form->Model(), &QAbstractItemModel::modelReset, this, [&] { order << "alarm"; });
    connect(m_form->ui->listWidget->model(), &QAbstractItemModel::rowsInserted, this, [&] { order << "passing"; });
    Deliver(*m_form, Rec(5, kind));
    QTRY_COMPARE_WITH_TIMEOUT(m_form->AllAlarms().size(), alarms, kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_form->ui->listWidget->count(), passings, kServiceWaitMs);
    // An expected count of 0 satisfies the waits above at once, before the event has been handled.
    // This pause and the repeated checks after it catch a record that arrives late in the wrong
    // list.
    RunTimersDueWithin(150);
    QCOMPARE(m_form->AllAlarms().size(), alarms);
    QCOMPARE(m_form->ui->listWidget->count(), passings);
    QCOMPARE(m_form->ShownAlarms().size(), alarms);
    QCOMPARE(m_form->ui->tableViewAlarm->verticalHeader()->count(), alarms);
    QStringList expected;
    if (alarms)
        expected << "alarm";
    if (passings)
        expected << "passing";
    // Also proves that there was one reset and one insertion at most, since a second would add
    // another entry. For kind 3 the alarm part has to come first.
    QCOMPARE(order, expected);
    if (alarms) {
        const CVehicleRecordLogInfo& copy = m_form->AllAlarms().first();
        QCOMPARE(copy.nRecordId, 5);
        QCOMPARE(copy.strPlate, std::string("P5"));  // the tab's own copy outlived the event
        QCOMPARE(copy.uChannel, kLane1);
    }
    if (passings) {
        // The snapshot list holds items of its own class, which carry the full record. A null cast
        // would mean a plain item without one.
        auto* item = dynamic_cast<CustomVehicleListWidgetItem*>(m_form->ui->listWidget->item(0));
        QVERIFY(item);
        QCOMPARE(item->Record().nRecordId, 5);
        QCOMPARE(item->Record().strPlate, std::string("P5"));
        QCOMPARE(item->text(), TimeText(kNow + 5));
        QCOMPARE(item->data(Qt::InitialSortOrderRole).toInt(), kNow + 5);
        QCOMPARE(item->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        QCOMPARE(item->textAlignment(), int(Qt::AlignLeft));
        // The 100 x 40 plate at 200 x 80, framed in black, yellow inside, once decoded.
        SettlePictures();
        // The plate is scaled to 200 wide with its aspect ratio kept: 100 x 40 doubles to 200 x
        // 80.
        const QImage icon = item->icon().pixmap(QSize(200, 80)).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(icon.size(), QSize(200, 80));
        QCOMPARE(icon.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(icon.pixelColor(199, 79), QColor(Qt::black));
        // The middle of the bottom edge, which shows that the frame runs along the side and is not
        // drawn at the corners alone.
        QCOMPARE(icon.pixelColor(100, 79), QColor(Qt::black));
        QCOMPARE(icon.pixelColor(100, 40), QColor(Qt::yellow));
    }
}

void TstVehicleLiveForm::listsKeepNewest()
{
    // 101 alarms: both alarm lists drop the oldest.
    for (int id = 1; id <= 101; ++id)
        Deliver(*m_form, Rec(id, kVehicleKindAlarm));
    // 21 passings out of time order, one without a readable plate: the smallest time text
    // (the earliest) goes.
    const QList<int> order{7, 0, 20, 3, 11, 1, 19, 2, 8, 4, 9, 6, 5, 10, 12, 13, 14, 15, 16, 17, 18};
    // Ids and times rise together, one minute per step, while the arrival order is mixed. Record
    // 1000 comes second and still has to be the one dropped, and 1020 comes third and has to end
    // in row 0.
    for (int i : order)
        Deliver(*m_form, Rec(1000 + i, kVehicleKindPassing, kLane1, kNow + i * 60,
                             i == 12 ? QByteArray("not a picture") : Png(100, 40, Qt::yellow)));
    // The count alone reaches 20 one delivery too early. Record 1018 is the last to arrive and
    // belongs in row 2, behind 1020 and 1019, so seeing it there means all 21 were handled. The
    // count is tested first so that item(2) exists when it is read.
    QTRY_COMPARE_WITH_TIMEOUT(m_form->ui->listWidget->count() == 20
                                  && dynamic_cast<CustomVehicleListWidgetItem*>(m_form->ui->listWidget->item(2))
                                         ->Record().nRecordId == 1018,
                              true, kServiceWaitMs);
    // 101 deliveries against a limit of 100: id 1 is gone and 101 leads.
    QCOMPARE(Ids(m_form->AllAlarms()), Range(101, 2));
    QCOMPARE(Ids(m_form->ShownAlarms()), Range(101, 2));
    QTRY_COMPARE_WITH_TIMEOUT(m_form->ui->tableViewAlarm->verticalHeader()->count(), 100, kServiceWaitMs);
    QListWidget* list = m_form->ui->listWidget;
    for (int row = 0; row < 20; ++row) {
        auto* item = dynamic_cast<CustomVehicleListWidgetItem*>(list->item(row));
        QVERIFY(item);
        // Row 0 is 1020 and row 19 is 1001, the neighbour of the dropped 1000.
        QCOMPARE(item->Record().nRecordId, 1020 - row);
        QCOMPARE(item->text(), TimeText(kNow + (20 - row) * 60));
    }
    // The unreadable plate shows the 200 x 64 substitute, framed.
    SettlePictures();
    // Row 8 holds record 1020 - 8 = 1012, the one delivered with bytes that are no picture.
    const QImage icon = list->item(8)->icon().pixmap(QSize(200, 64)).toImage();
    QCOMPARE(icon.size(), QSize(200, 64));
    QCOMPARE(QColor(icon.pixel(0, 0)), QColor(Qt::black));

    // Decoded on a worker: the newest shows a blank icon until the loop turns.
    m_form->AddPassingRecord(Rec(2000, kVehicleKindPassing, kLane1, kNow + 3600, Png(100, 40, Qt::yellow)));
    // AddPassingRecord is called directly, so the event loop does not turn between the insertion
    // and the next two checks. With Deliver, the decoded picture might already be there. At kNow +
    // 3600 the record is later than the latest so far, kNow + 1200, and so takes row 0.
    QCOMPARE(dynamic_cast<CustomVehicleListWidgetItem*>(list->item(0))->Record().nRecordId, 2000);
    // Read without the RGB32 conversion used elsewhere, because that would lose the alpha value
    // that marks the icon as blank.
    QCOMPARE(qAlpha(list->item(0)->icon().pixmap(QSize(200, 80)).toImage().pixel(100, 40)), 0);
    SettlePictures();
    QCOMPARE(QColor(list->item(0)->icon().pixmap(QSize(200, 80)).toImage().pixel(100, 40)), QColor(Qt::yellow));
}

void TstVehicleLiveForm::nullAndForeignEventsOnlyFreed()
{
    // Each is freed by the slot (the sanitized run checks) and adds nothing.
    m_form->OnReportEvent(nullptr);
    // The slot takes ownership of the event it is given, so it must come from the heap and is not
    // deleted here. Events passed to Update stay with the caller and can live on the stack.
    m_form->OnReportEvent(new CEventBean(SvcEvent::VehicleRecords::kRecord, 0, 0, 0));
    CEventBean noRecord(85, 0, 0, 0);
    m_form->Update(&noRecord);
    m_form->Update(nullptr);
    // Another type of the group: its payload is not a vehicle record and is never read.
    CEventBean foreign(86, 0, 0x10, 0);
    // 0x10 is not a readable address, so any attempt to follow the payload would crash the test.
    m_form->Update(&foreign);
    Deliver(*m_form, Rec(1, kVehicleKindAlarm));
    // The valid alarm is delivered last and deliveries are handled in order, so once it is in the
    // list the earlier events have been dealt with too.
    QTRY_COMPARE_WITH_TIMEOUT(m_form->AllAlarms().size(), 1, kServiceWaitMs);
    RunTimersDueWithin(50);
    QCOMPARE(m_form->AllAlarms().size(), 1);
    QCOMPARE(m_form->ui->listWidget->count(), 0);
}

void TstVehicleLiveForm::hiddenTabStillFills()
{
    QSignalSpy resets(m_form->Model(), &QAbstractItemModel::modelReset);
    m_form->hide();
    // The two flags are passing and alarm. The first record goes to both lists and the second to
    // the alarms only, which gives two alarms and one snapshot below.
    const long long first = SimControl::InjectVehicle(kLane1, true, true);
    const long long second = SimControl::InjectVehicle(kLane2, false, true);
    QVERIFY(first > 0 && second > 0);
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(m_form->AllAlarms().size(), 2, kServiceWaitMs);
    QCOMPARE(m_form->ui->listWidget->count(), 1);
    // The service hands out ids as long long while a record stores an int, hence the casts.
    QCOMPARE(Ids(m_form->ShownAlarms()), (QList<int>{int(second), int(first)}));
    // The hidden table was not refreshed.
    QCOMPARE(resets.size(), 0);
    QCOMPARE(m_form->ui->tableViewAlarm->verticalHeader()->count(), 0);
    // Shown again: the next alarm's refresh brings all three rows.
    m_form->show();
    SimControl::InjectVehicle(kLane3, false, true);
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(m_form->ui->tableViewAlarm->verticalHeader()->count(), 3, kServiceWaitMs);
}

void TstVehicleLiveForm::burstRefreshesTableTwice()
{
    // A burst: the first alarm refreshes the table at once, the rest once the interval
    // has passed; nothing more after that.
    QSignalSpy resets(m_form->Model(), &QAbstractItemModel::modelReset);
    for (int id = 1; id <= 50; ++id)
        Deliver(*m_form, Rec(id, kVehicleKindAlarm));
    QTRY_COMPARE_WITH_TIMEOUT(m_form->ShownAlarms().size(), 50, kServiceWaitMs);
    QCOMPARE(resets.size(), 1);
    // The view still has the single row that existed at the first refresh, although the list
    // already holds 50. This relies on the whole burst being handled within one refresh interval.
    QCOMPARE(m_form->ui->tableViewAlarm->verticalHeader()->count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_form->ui->tableViewAlarm->verticalHeader()->count(), 50, kServiceWaitMs);
    // Runs past the interval that follows the second refresh. A third refresh would be counted
    // here, and the alarm sent next is the first of a new burst.
    RunTimersDueWithin(250);
    QCOMPARE(resets.size(), 2);
    // Quiet again: the next alarm refreshes at once.
    Deliver(*m_form, Rec(51, kVehicleKindAlarm));
    QTRY_COMPARE_WITH_TIMEOUT(m_form->ShownAlarms().size(), 51, kServiceWaitMs);
    // Not waited for: an alarm after a quiet time resets the model in the same step that adds it
    // to the list.
    QCOMPARE(resets.size(), 3);
    QCOMPARE(m_form->ui->tableViewAlarm->verticalHeader()->count(), 51);
}

void TstVehicleLiveForm::queuedCopiesDieWithTab()
{
    // Delivered but not yet handled when the tab goes: the sanitized run's leak check sees
    // the copies and their records freed.
    for (int i = 0; i < 20; ++i)
        Deliver(*m_form, Rec(i, i % 4));
    // The loop above goes through kinds 0 to 3 five times each. This event adds the case of a
    // queued copy without a record.
    CEventBean noRecord(85, 0, 0, 0);
    m_form->Update(&noRecord);
    // The event loop has not turned since the first delivery, so all the copies are still queued
    // at this point.
    delete m_form;
    m_form = nullptr;
    // Turns the loop once more, so that a call still queued for the deleted form would run now and
    // be noticed.
    RunTimersDueWithin(10);
    QCOMPARE(SimControl::AttachedCount(24), 0);
}

// ---- filter and subscriptions ----------------------------------------------------------

void TstVehicleLiveForm::cameraFilter()
{
    Ui::VehicleLiveForm* ui = m_form->ui;
    QSignalSpy resets(m_form->Model(), &QAbstractItemModel::modelReset);
    // "All": a subscription change leaves table and preview alone.
    Deliver(*m_form, Rec(1, kVehicleKindAlarm, kLane1));
    Deliver(*m_form, Rec(2, kVehicleKindAlarm, kLane2));
    QTRY_COMPARE_WITH_TIMEOUT(m_form->ShownAlarms().size(), 2, kServiceWaitMs);
    // Both alarms' refreshes must be over before the spy is cleared below, or a late one would
    // look like an effect of the subscription change. It would also drop the selection made next.
    SettleTable();
    ui->tableViewAlarm->selectRow(0);
    QTRY_VERIFY_WITH_TIMEOUT(Shown(ui->widgetPic) != LoadFail(), kServiceWaitMs);
    const QImage preview = Shown(ui->widgetPic);
    resets.clear();
    // Reports a lane as playing without a real stream. The handle stands for the pane and has to
    // be used again later to end this subscription.
    m_form->OnPanelPlayChange(VIDEO_PLAY_LIVE, kLane1, Wnd(7));
    QCOMPARE(m_form->SubscribedChannels(), QList<qint64>{qint64(kLane1)});
    QCOMPARE(resets.size(), 0);
    QCOMPARE(Shown(ui->widgetPic), preview);
    // Choosing "All" while in "All" changes nothing either.
    m_form->OnAlarmFilter();
    // The slot is called directly because setting the combo box to the index it already has emits
    // no change signal.
    QCOMPARE(resets.size(), 0);
    QCOMPARE(Shown(ui->widgetPic), preview);
    // "Current": only the subscribed lane (whole channel ids: lane 2 differs from lane 1
    // only above bit 31), the preview back to the failure picture.
    ui->cbxAlarmFilter->setCurrentIndex(1);
    QCOMPARE(m_form->AlarmFilter(), 1);
    QCOMPARE(Ids(m_form->ShownAlarms()), QList<int>{1});
    QCOMPARE(Shown(ui->widgetPic), LoadFail());
    // The spy was cleared before, so this one reset belongs to the filter change alone.
    QCOMPARE(resets.size(), 1);
    // New alarms: an unsubscribed channel's enters the full list only.
    Deliver(*m_form, Rec(3, kVehicleKindAlarm, kLane2));
    Deliver(*m_form, Rec(4, kVehicleKindAlarm, kLane1));
    // Waits on the full list, since record 3 never shows up in the filtered one. With 4 in it, 3
    // has been sorted out and not merely delayed.
    QTRY_COMPARE_WITH_TIMEOUT(m_form->AllAlarms().size(), 4, kServiceWaitMs);
    QCOMPARE(Ids(m_form->ShownAlarms()), (QList<int>{4, 1}));
    QTRY_COMPARE_WITH_TIMEOUT(ui->tableViewAlarm->verticalHeader()->count(), 2, kServiceWaitMs);
    SettleTable();
    // A subscription change in "Current" rebuilds the table and resets the preview.
    ui->tableViewAlarm->selectRow(0);
    // Loads a real preview again. Without it the check for the failure picture below would pass
    // even if the subscription change left the preview alone.
    QTRY_VERIFY_WITH_TIMEOUT(Shown(ui->widgetPic) != LoadFail(), kServiceWaitMs);
    m_form->OnPanelPlayChange(VIDEO_PLAY_LIVE, kLane2, Wnd(8));
    // Built anew from the full list, so alarms 2 and 3, held back while lane 2 was not subscribed,
    // now appear in their places by age.
    QCOMPARE(Ids(m_form->ShownAlarms()), (QList<int>{4, 3, 2, 1}));
    QCOMPARE(Shown(ui->widgetPic), LoadFail());
    // Unsubscribing goes by window, so this needs the same handle 7 that subscribed lane 1. Lane 2
    // on handle 8 stays.
    m_form->OnPanelPlayChange(VIDEO_PLAY_NONE, kLane1, Wnd(7));
    QCOMPARE(m_form->SubscribedChannels(), QList<qint64>{qint64(kLane2)});
    QCOMPARE(Ids(m_form->ShownAlarms()), (QList<int>{3, 2}));
    // "All" shows every alarm again.
    ui->cbxAlarmFilter->setCurrentIndex(0);
    QCOMPARE(m_form->AlarmFilter(), 0);
    QCOMPARE(Ids(m_form->ShownAlarms()), (QList<int>{4, 3, 2, 1}));
    // Checked without a wait: a filter change refreshes the table directly and does not pass
    // through the interval that slows down bursts.
    QCOMPARE(ui->tableViewAlarm->verticalHeader()->count(), 4);
}

void TstVehicleLiveForm::panesSubscribeAndUnsubscribe()
{
    LiveVideoManager* grid = m_form->ui->oVideoPlay;
    // The tree's double-click reaches the grid.
    emit m_form->ui->oGroup->play_stream(kLane1, 255);
    VideoPlay* pane = grid->GetPanes().at(0);
    // Pane 0 is the selected one on a new form and takes the stream. Its handle ties the later
    // unsubscribe call to this subscription.
    const N_HWND wnd = pane->GetPlayWnd();
    const std::string subscribe = "1," + std::to_string(kLane1) + "," + WndArg(wnd);
    // More than one call is allowed, because each report of a playing pane subscribes again, as
    // the "playing reported again" row below shows.
    QTRY_VERIFY_WITH_TIMEOUT(CallsWith("SmartSubscribe", subscribe) > 0, kServiceWaitMs);
    QCOMPARE(m_form->SubscribedChannels(), QList<qint64>{qint64(kLane1)});
    m_form->ui->btnCloseAll->click();
    // The unsubscribe call names only the window, not the channel.
    QTRY_VERIFY_WITH_TIMEOUT(CallsWith("SmartUnsubscribe", "1," + WndArg(wnd)) > 0, kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_form->SubscribedChannels().isEmpty(), kServiceWaitMs);
    // Asks the service itself, since SubscribedChannels is the form's own copy and could be empty
    // while a subscription is still held.
    std::list<long long> left;
    CServiceManager::GetInstance()->SmartSubscribeGetList(1, left);
    QVERIFY(left.empty());
    // Lets the pane's worker finish before cleanup deletes the form with its panes.
    WaitPaneWorker(*pane);
    QCOMPARE(Calls("SmartSubscribe") + Calls("SmartUnsubscribe") > 0, true);
}

void TstVehicleLiveForm::onlyChangesReadList_data()
{
    // The numbers are cast to VIDEO_PLAY_TYPE_E in the test. Of them, 2 subscribes, 0
    // unsubscribes, and 1, 3 and 5 do neither.
    QTest::addColumn<QList<int>>("types");    // play types reported for window 1, lane 1
    QTest::addColumn<QStringList>("calls");   // subscription calls made, in order
    QTest::addColumn<int>("reads");           // SmartSubscribeGetList calls
    QTest::addColumn<QList<qint64>>("subscribed");

    QTest::newRow("playing") << QList<int>{2} << QStringList{"SmartSubscribe"} << 1 << QList<qint64>{kLane1};
    // Two subscribe calls but one read: the second report leaves the set of subscriptions as it
    // was, so the list is not fetched again.
    QTest::newRow("playing reported again")
        << QList<int>{2, 2} << QStringList{"SmartSubscribe", "SmartSubscribe"} << 1 << QList<qint64>{kLane1};
    QTest::newRow("requested, record and file types") << QList<int>{1, 3, 5} << QStringList{} << 0 << QList<qint64>{};
    // The unsubscribe call is made even with nothing subscribed. It removes nothing, so no read
    // follows.
    QTest::newRow("stopped without subscription") << QList<int>{0} << QStringList{"SmartUnsubscribe"} << 0
                                                  << QList<qint64>{};
    // Both steps change the set, so each is followed by a read of its own.
    QTest::newRow("playing then stopped") << QList<int>{2, 0} << QStringList{"SmartSubscribe", "SmartUnsubscribe"} << 2
                                          << QList<qint64>{};
}

void TstVehicleLiveForm::onlyChangesReadList()
{
    QFETCH(QList<int>, types);
    QFETCH(QStringList, calls);
    QFETCH(int, reads);
    QFETCH(QList<qint64>, subscribed);
    // "Current" with an alarm of lane 1 shows whether a read refiltered.
    m_form->ui->cbxAlarmFilter->setCurrentIndex(1);
    Deliver(*m_form, Rec(1, kVehicleKindAlarm, kLane1));
    QTRY_COMPARE_WITH_TIMEOUT(m_form->AllAlarms().size(), 1, kServiceWaitMs);
    // Drops the calls made by login, construction and the filter change, so that only the reports
    // below are counted.
    SimControl::ClearCalls();
    for (int type : types)
        m_form->OnPanelPlayChange(VIDEO_PLAY_TYPE_E(type), kLane1, Wnd(1));
    QStringList made;
    // Walks the complete log because CallsOf gives one operation at a time and would lose the
    // order between subscribing and unsubscribing.
    for (const SimControl::Call& call : SimControl::Calls())
        if (call.name == "SmartSubscribe" || call.name == "SmartUnsubscribe")
            made << QString::fromStdString(call.name);
    QCOMPARE(made, calls);
    QCOMPARE(Calls("SmartSubscribeGetList"), reads);
    // The same number again with the argument "1" means that no read asked for anything else.
    QCOMPARE(CallsWith("SmartSubscribeGetList", "1"), reads);
    QCOMPARE(m_form->SubscribedChannels(), subscribed);
    // There is one alarm, on lane 1, and the filter is "Current". It is shown exactly when lane 1
    // is subscribed, so the sizes match as 1 and 1 or 0 and 0.
    QCOMPARE(m_form->ShownAlarms().size(), subscribed.size());
}

void TstVehicleLiveForm::stopMonitorAndResetData()
{
    Ui::VehicleLiveForm* ui = m_form->ui;
    LiveVideoManager* grid = ui->oVideoPlay;
    // Starts from one pane, so that the four-pane layout seen after play_group is the group's
    // doing.
    ui->btnLayout01->click();
    QCOMPARE(grid->GetCurLayout(), VIDEO_LAYOUT_0);
    // A group of six plays at most four.
    std::list<CHN_ID> group{kLane1, kLane2, kLane3, MakeChnId(10, 4), MakeChnId(1, 1), MakeChnId(1, 2)};
    emit ui->oGroup->play_group(group);
    QCOMPARE(grid->GetCurLayout(), VIDEO_LAYOUT_3);
    QTRY_COMPARE_WITH_TIMEOUT(m_form->SubscribedChannels().size(), 4, kServiceWaitMs);
    QCOMPARE(PlayingPanes(grid), 4);
    // ResetData: lists and preview emptied; filter, subscriptions and panes stay.
    ui->cbxAlarmFilter->setCurrentIndex(1);
    // Both bits are set so that the alarm lists and the snapshot list each have something to lose
    // in ResetData.
    Deliver(*m_form, Rec(1, kVehicleKindAlarm | kVehicleKindPassing, kLane1));
    QTRY_COMPARE_WITH_TIMEOUT(m_form->ShownAlarms().size(), 1, kServiceWaitMs);
    ui->tableViewAlarm->selectRow(0);
    // Not waited for: selecting a row fetches and shows its scene before selectRow returns.
    QVERIFY(Shown(ui->widgetPic) != LoadFail());
    RunTimersDueWithin(600);  // the tree's reload for the playing marks
    SimControl::ClearCalls();
    m_form->ResetData();
    QVERIFY(m_form->AllAlarms().isEmpty() && m_form->ShownAlarms().isEmpty());
    QCOMPARE(ui->tableViewAlarm->verticalHeader()->count(), 0);
    QCOMPARE(ui->listWidget->count(), 0);
    QCOMPARE(Shown(ui->widgetPic), LoadFail());
    QVERIFY(TreeReloads() >= 1);
    QCOMPARE(m_form->AlarmFilter(), 1);
    QCOMPARE(m_form->SubscribedChannels().size(), 4);
    QCOMPARE(PlayingPanes(grid), 4);
    // Together with the four subscriptions still there, this shows they were kept and not dropped
    // and taken out again.
    QCOMPARE(Calls("SmartSubscribeClear"), 0);
    // StopMonitor: every subscription dropped, panes stopped, four panes, tree reloaded.
    ui->btnLayout01->click();
    // The layout is back at one pane by now, so finding four afterwards is StopMonitor's work. The
    // log is emptied so that the tree reload from ResetData is not counted again.
    SimControl::ClearCalls();
    m_form->StopMonitor();
    QCOMPARE(Calls("SmartSubscribeClear"), 1);
    QCOMPARE(grid->GetCurLayout(), VIDEO_LAYOUT_3);
    QVERIFY(TreeReloads() >= 1);
    // The layout and the cleared subscriptions are checked at once, but the panes stop in the
    // background and need a wait.
    QTRY_COMPARE_WITH_TIMEOUT(PlayingPanes(grid), 0, kServiceWaitMs);
    std::list<long long> left;
    CServiceManager::GetInstance()->SmartSubscribeGetList(1, left);
    QVERIFY(left.empty());
}

// ---- preview and details -------------------------------------------------------------

void TstVehicleLiveForm::selectedRowPreviews()
{
    Ui::VehicleLiveForm* ui = m_form->ui;
    const long long id = SimControl::InjectVehicle(kLane1, false, true);
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(m_form->ShownAlarms().size(), 1, kServiceWaitMs);
    QCOMPARE(Calls("VehicleGetRecordPicSingle"), 0);  // never on arrival
    CVehicleRecordLogInfo expected = m_form->AllAlarms().first();
    // Fetches the scene into a copy of the record, as the reference for the preview. This adds a
    // call to the log, which is why the log is cleared before the row is selected.
    QCOMPARE(CServiceManager::GetInstance()->VehicleGetRecordPicSingle(expected), 0);
    QImage scene;
    QVERIFY(scene.loadFromData(expected.baScenePic));
    SimControl::ClearCalls();
    ui->tableViewAlarm->selectRow(0);
    QCOMPARE(CallsWith("VehicleGetRecordPicSingle", std::to_string(id)), 1);
    // Scaled to 196 high, width * 196 / height wide.
    const QImage shown = Shown(ui->widgetPic);
    // The integer division cuts off the fraction: a 1920 x 1080 scene would become 1920 * 196 /
    // 1080 = 348 wide and 196 high.
    QCOMPARE(shown.size(), QSize(scene.width() * 196 / scene.height(), 196));
    // The target size already carries the aspect ratio, so scaling may ignore it. The fast
    // transformation has to match the form's own for the pixels to be equal.
    QCOMPARE(shown, scene.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                        .convertToFormat(QImage::Format_RGB32));
    // Filled, not shown.
    VehicleLiveAlarmDetail* dialog = m_form->AlarmDetail();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(Text(dialog, "labelPlateNum"), QString::fromStdString(expected.strPlate));
    // An id no longer in the list: an empty record in both.
    m_form->OnGetAlarmDetials(int(id) + 1000);
    QCOMPARE(Shown(ui->widgetPic), LoadFail());
    QCOMPARE(Text(dialog, "labelPlateNum"), QString());
    // Two records under one id: the last of them in list order (the older) fills both.
    CVehicleRecordLogInfo twin = Rec(77, kVehicleKindAlarm);
    twin.strPlate = "older";
    Deliver(*m_form, twin);
    twin.strPlate = "newer";
    Deliver(*m_form, twin);
    // The list now reads newer, older, injected record, in rows 0 to 2. Row 2 below is therefore
    // the record whose scene was fetched before.
    QTRY_COMPARE_WITH_TIMEOUT(m_form->AllAlarms().size(), 3, kServiceWaitMs);
    SettleTable();
    m_form->OnGetAlarmDetials(77);
    QCOMPARE(Text(dialog, "labelPlateNum"), QStringLiteral("older"));
    // A scene that cannot be fetched: the failure picture, unscaled.
    m_form->OnSelRowChanged(2);
    QVERIFY(Shown(ui->widgetPic) != LoadFail());
    SimControl::ForceResult("VehicleGetRecordPicSingle", 5, 1);
    // The same row showed its scene a moment ago, so the failure picture can only come from the
    // forced error. The old scene must not stay on display.
    m_form->OnSelRowChanged(2);
    QCOMPARE(Shown(ui->widgetPic), LoadFail());
    // Rows outside the list are ignored.
    SimControl::ClearCalls();
    // With three rows, 3 is the first index past the end, and -1 is what Qt reports for no row.
    m_form->OnSelRowChanged(3);
    m_form->OnSelRowChanged(-1);
    QCOMPARE(Calls("VehicleGetRecordPicSingle"), 0);
}

void TstVehicleLiveForm::detailsOpenFilled()
{
    Ui::VehicleLiveForm* ui = m_form->ui;
    VehicleLiveAlarmDetail* dialog = m_form->AlarmDetail();
    // "View Details" with an empty table opens nothing.
    bool opened = false;
    // Must be armed before the click, because a dialog that opens blocks the click until it is
    // closed. The handler rejects the dialog, so even an unwanted one does not hang the test.
    OnNextDialog([&](QDialog* d) { opened = true; d->reject(); }, 300);
    ui->btnviewdetails->click();
    QVERIFY(!opened);
    QVERIFY(!DisarmNextDialogs());  // the waiter never saw a dialog
    // Gives the rows P3, P2 and P1 from top to bottom.
    FillAlarms(3);
    // No current row: nothing either.
    ui->tableViewAlarm->setCurrentIndex(QModelIndex());
    OnNextDialog([&](QDialog* d) { opened = true; d->reject(); }, 300);
    ui->btnviewdetails->click();
    QVERIFY(!opened);
    QVERIFY(!DisarmNextDialogs());
    // With a current row: fetched, filled, then run.
    ui->tableViewAlarm->selectRow(1);
    m_form->OnGetAlarmDetials(3);  // the dialog holds another record before the click
    QString plate;
    OnNextDialog([&](QDialog* d) {
        plate = Text(dialog, "labelPlateNum");
        d->reject();
    });
    // Returns only after the handler has closed the dialog, so the plate can be checked on the
    // next line. P3 here would mean that the button opened the dialog without filling it from row
    // 1.
    ui->btnviewdetails->click();
    QCOMPARE(plate, QStringLiteral("P2"));
    // A double-click on a row opens the dialog already filled with that row.
    const QRect cell = ui->tableViewAlarm->visualRect(m_form->Model()->index(2, 1));
    // Emptied so that the value from the button check cannot stand in for this one.
    plate.clear();
    OnNextDialog([&](QDialog* d) {
        plate = Text(dialog, "labelPlateNum");
        d->reject();
    });
    // The single click makes row 2 current, which fills the dialog with P1. The double-click then
    // opens it.
    QTest::mouseClick(ui->tableViewAlarm->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(ui->tableViewAlarm->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(plate, QStringLiteral("P1"));
    // A click on a snapshot opens its dialog with the item's own record; the fetched
    // pictures stay in the item.
    const long long older = SimControl::InjectVehicle(kLane1, true, false);
    // One minute later, so the second snapshot sorts above the first and the older one is found in
    // row 1.
    SimControl::SetNow(kNow + 60);
    SimControl::InjectVehicle(kLane2, true, false);
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(ui->listWidget->count(), 2, kServiceWaitMs);
    auto* item = dynamic_cast<CustomVehicleListWidgetItem*>(ui->listWidget->item(1));
    QCOMPARE(item->Record().nRecordId, int(older));
    // The scene is absent before the click. Finding a readable one afterwards shows that the fetch
    // wrote into the item's own record and not into a passing copy.
    QVERIFY(item->Record().baScenePic.isEmpty());
    QString snapPlate;
    OnNextDialog([&](QDialog* d) {
        snapPlate = Text(m_form->SnapDetail(), "labelPlateNum");
        d->reject();
    });
    // Emitting the signal runs the slot and its dialog to the end before the next line.
    emit ui->listWidget->itemClicked(item);
    QCOMPARE(snapPlate, QString::fromStdString(item->Record().strPlate));
    QVERIFY(!snapPlate.isEmpty());
    QVERIFY(!QImage::fromData(item->Record().baScenePic).isNull());
    // Anything else is ignored.
    auto* plain = new QListWidgetItem(QStringLiteral("plain"));
    opened = false;
    OnNextDialog([&](QDialog* d) { opened = true; d->reject(); }, 300);
    // A plain list item is not of the snapshot class and carries no record, so there is nothing to
    // open. The null item has to be refused before it is read.
    m_form->OnPassingPicClicked(plain);
    m_form->OnPassingPicClicked(nullptr);
    QVERIFY(!opened);
    QVERIFY(!DisarmNextDialogs());
    // The item was never added to a list widget, so no widget frees it.
    delete plain;
}

void TstVehicleLiveForm::stepping_data()
{
    QTest::addColumn<bool>("alarmDialog");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");  // -1: none
    QTest::addColumn<bool>("pre");
    QTest::addColumn<int>("expected"); // -1: nothing happens

    // Rows run from newest to oldest, so "previous" goes down one row to an older record and
    // "next" goes up one. Both wrap: with 3 rows, previous from 2 gives 0 and next from 0 gives 2.
    // With one row, both come back to it and still refill the dialog.
    for (bool alarm : {true, false}) {
        const char* d = alarm ? "alarm" : "snapshot";
        QTest::addRow("%s: middle, previous", d) << alarm << 3 << 1 << true << 2;
        QTest::addRow("%s: middle, next", d) << alarm << 3 << 1 << false << 0;
        QTest::addRow("%s: last, previous wraps", d) << alarm << 3 << 2 << true << 0;
        QTest::addRow("%s: first, next wraps", d) << alarm << 3 << 0 << false << 2;
        QTest::addRow("%s: one, previous", d) << alarm << 1 << 0 << true << 0;
        QTest::addRow("%s: one, next", d) << alarm << 1 << 0 << false << 0;
        QTest::addRow("%s: no current row", d) << alarm << 3 << -1 << true << -1;
        QTest::addRow("%s: empty", d) << alarm << 0 << -1 << false << -1;
    }
}

void TstVehicleLiveForm::stepping()
{
    QFETCH(bool, alarmDialog);
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(bool, pre);
    QFETCH(int, expected);
    Ui::VehicleLiveForm* ui = m_form->ui;
    // Stored records, newest first: row r holds the (count - r)-th injected.
    QList<long long> ids;
    for (int i = 0; i < count; ++i) {
        // Putting each new id in front keeps ids in row order: with three records, ids.at(0) is
        // the last one injected. The clock moves on a second each time, because equal times would
        // leave the order of the snapshot list open.
        ids.prepend(SimControl::InjectVehicle(kLane1, !alarmDialog, alarmDialog));
        SimControl::SetNow(kNow + i + 1);
    }
    QVERIFY(SimControl::FlushEvents());
    if (alarmDialog) {
        QTRY_COMPARE_WITH_TIMEOUT(m_form->ShownAlarms().size(), count, kServiceWaitMs);
        // A refresh that came after the selection below would clear it and turn every case into
        // "no current row".
        SettleTable();
    } else
        QTRY_COMPARE_WITH_TIMEOUT(ui->listWidget->count(), count, kServiceWaitMs);
    QWidget* dialog = alarmDialog ? static_cast<QWidget*>(m_form->AlarmDetail()) : m_form->SnapDetail();
    if (alarmDialog) {
        if (current >= 0)
            ui->tableViewAlarm->selectRow(current);
        else
            ui->tableViewAlarm->setCurrentIndex(QModelIndex());
        // Selecting the row has already filled the dialog, so it is emptied after that. In the
        // one-row cases this is what shows a refill, since the target is the row already current.
        m_form->OnGetAlarmDetials(-1);  // the dialog shows an empty record
    } else {
        ui->listWidget->setCurrentRow(current);
        CVehicleRecordLogInfo empty;
        m_form->SnapDetail()->SetSnapInfo(empty);
    }
    // The selection made its own picture fetch, which must not count in the check for no fetch at
    // all.
    SimControl::ClearCalls();
    // The open dialog is refilled in place.
    QString plate;
    bool stillOpen = false;
    // The handler runs while exec below is blocking, so the step signals are sent with the dialog
    // really open. Visibility is read before the reject, which would hide the dialog in any case.
    OnNextDialog([&](QDialog* d) {
        if (alarmDialog)
            emit(pre ? m_form->AlarmDetail()->show_pre() : m_form->AlarmDetail()->show_next());
        else
            emit(pre ? m_form->SnapDetail()->show_pre() : m_form->SnapDetail()->show_next());
        plate = Text(dialog, "labelPlateNum");
        stillOpen = d->isVisible();
        d->reject();
    });
    static_cast<QDialog*>(dialog)->exec();
    QVERIFY(stillOpen);
    if (expected < 0) {
        QCOMPARE(plate, QString());
        QCOMPARE(Calls("VehicleGetRecordPicSingle"), 0);
        // Without a current row a step must not choose one, so the row stays at -1.
        QCOMPARE(alarmDialog ? ui->tableViewAlarm->currentIndex().row() : ui->listWidget->currentRow(), current);
        return;
    }
    const long long id = ids.at(expected);
    const CVehicleRecordLogInfo target =
        alarmDialog ? m_form->ShownAlarms().at(expected)
                    : dynamic_cast<CustomVehicleListWidgetItem*>(ui->listWidget->item(expected))->Record();
    QCOMPARE(target.nRecordId, int(id));
    QCOMPARE(plate, QString::fromStdString(target.strPlate));
    // At least one fetch, not exactly one: stepping in the alarm dialog also moves the table's
    // current row, which can fetch for the preview.
    QVERIFY(CallsWith("VehicleGetRecordPicSingle", std::to_string(id)) >= 1);
    if (alarmDialog) {
        QCOMPARE(ui->tableViewAlarm->currentIndex().row(), expected);
        // The step has to replace the old selection, not add to it, or two rows would be marked.
        QCOMPARE(ui->tableViewAlarm->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(ui->tableViewAlarm->selectionModel()->selectedRows().first().row(), expected);
    } else {
        QCOMPARE(ui->listWidget->currentRow(), expected);
    }
}

// ---- buttons -------------------------------------------------------------------------

void TstVehicleLiveForm::gridButtons()
{
    Ui::VehicleLiveForm* ui = m_form->ui;
    LiveVideoManager* grid = ui->oVideoPlay;
    ui->btnLayout01->click();
    QCOMPARE(grid->GetCurLayout(), VIDEO_LAYOUT_0);
    ui->btnLayout04->click();
    QCOMPARE(grid->GetCurLayout(), VIDEO_LAYOUT_3);
    // Three channels in a four-pane grid, so one pane stays idle while close-all runs.
    std::list<CHN_ID> three{kLane1, kLane2, kLane3};
    emit ui->oGroup->play_group(three);
    QTRY_COMPARE_WITH_TIMEOUT(PlayingPanes(grid), 3, kServiceWaitMs);
    // Close-all stops every pane and keeps the layout.
    ui->btnCloseAll->click();
    QCOMPARE(grid->GetCurLayout(), VIDEO_LAYOUT_3);
    QTRY_COMPARE_WITH_TIMEOUT(PlayingPanes(grid), 0, kServiceWaitMs);
    // The stop continues on each pane's worker. Waiting for them here keeps work from running into
    // the deletion of the form.
    for (VideoPlay* pane : grid->GetPanes())
        if (pane)
            WaitPaneWorker(*pane);
    QTRY_VERIFY_WITH_TIMEOUT(m_form->SubscribedChannels().isEmpty(), kServiceWaitMs);
}

void TstVehicleLiveForm::snapAllAndHideDown()
{
    Ui::VehicleLiveForm* ui = m_form->ui;
    LiveVideoManager* grid = ui->oVideoPlay;
    CSnapshotParam param;
    // Reads the stored settings first and changes one field, so the picture path and the other
    // values are written back as they were.
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_SNAPSHOT, &param);
    param.nSnapMode = 0;  // automatic: no dialog
    CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_SNAPSHOT, &param);
    const QDir folder(QString::fromStdString(param.strPicPath));
    // The folder may not exist before the first snapshot, and it may already hold pictures. The
    // check below therefore looks for two more files, not for a total.
    const int before = folder.exists() ? folder.entryList(QDir::Files).size() : 0;
    std::list<CHN_ID> two{kLane1, kLane2};
    emit ui->oGroup->play_group(two);
    QTRY_COMPARE_WITH_TIMEOUT(PlayingPanes(grid), 2, kServiceWaitMs);
    SimControl::ClearCalls();
    ui->btnSnapAll->click();
    // Only the two playing panes are asked, not all four. The calls are made during the click,
    // while the files may come later and are waited for.
    QCOMPARE(Calls("AvSnapshot"), 2);
    QTRY_COMPARE_WITH_TIMEOUT(QDir(folder.path()).entryList(QDir::Files).size(), before + 2, kServiceWaitMs);
    // Hide-down hides and shows the lower area with its check state.
    QVERIFY(ui->frame_3->isVisible());
    ui->btnHideDown->click();
    QVERIFY(ui->frame_3->isHidden());
    QVERIFY(!ui->btnHideDown->isChecked());
    ui->btnHideDown->click();
    QVERIFY(ui->frame_3->isVisible());
    QVERIFY(ui->btnHideDown->isChecked());
    // The slot sets the check itself, whatever the button's own toggle did.
    m_form->on_btnHideDown_clicked();
    // A real click toggles the checkable button before the slot runs, but a direct call does not.
    // The check state still has to follow the area, so the slot cannot depend on that toggle.
    QVERIFY(ui->frame_3->isHidden());
    QVERIFY(!ui->btnHideDown->isChecked());
    m_form->on_btnHideDown_clicked();
    QVERIFY(!ui->frame_3->isHidden());
    QVERIFY(ui->btnHideDown->isChecked());
}

HALVERN_TEST_MAIN(TstVehicleLiveForm)
#include "tst_vehicle_live_form.moc"
} // namespace tst_vehicle_live_form
