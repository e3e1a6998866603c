// The live face tab on the demo site: subscriptions that follow the screen-9 panes, the
// snapshot list, the four alarm lists with the camera filter, alarm details and
// navigation, the grid buttons and the page hooks.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>

#include "custom_list_widget_item.h"
#include "face_black_alarm_record_ex.h"
#include "face_black_alarm_record_model.h"
#include "face_live_form.h"
#include "face_live_snap_detail.h"
#include "face_pic_show.h"
#include "face_pictures.h"
#include "face_white_alarm_record_ex.h"
#include "face_white_alarm_record_model.h"
#include "live_video_manager.h"
#include "next_dialog.h"
#include "notices.h"
#include "svc_common_util.h"
#include "settle_pictures.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"
#include "ui_face_live_form.h"
#include "video_play.h"
#include "video_types.h"
#include "zone_scope.h"

namespace tst_face_live_form {

namespace {

// Two channels of device 11, whose listing TreeReloads() counts, and one of another device.
const CHN_ID kFace1 = MakeChnId(11, 1);
const CHN_ID kFace2 = MakeChnId(11, 2);
const CHN_ID kLiveOnly = MakeChnId(12, 1);
// The time init() sets for every test. Expected times are written as offsets from it, so they
// don't depend on the real clock.
const int kNow = 1800000000;
// Makes a window handle out of a number, so OnPanelPlayChange() can be called for a window without
// any pane behind it.
N_HWND Wnd(long long n)
{
    return reinterpret_cast<N_HWND>(n);
}

// Calls of an operation whose arguments are exactly args.
int CallsWith(const std::string& operation, const std::string& args)
{
    // The whole argument text has to match, so a call for another channel or window is not
    // counted.
    int n = 0;
    for (const SimControl::Call& call : SimControl::CallsOf(operation))
        n += call.args == args ? 1 : 0;
    return n;
}

// Writes a handle the way the call log does, as a decimal number: Wnd(1) becomes "wnd=1".
std::string WndArg(N_HWND wnd)
{
    return "wnd=" + std::to_string(reinterpret_cast<quintptr>(wnd));
}

// Rebuilds of the face tree: each lists device 11's channels once.
int TreeReloads()
{
    // rfind() with position 0 tests for a prefix: "11,5" counts, while "111,5" and "1,11" do not.
    int n = 0;
    for (const SimControl::Call& call : SimControl::CallsOf("DevGetChannelList"))
        n += call.args.rfind("11,", 0) == 0 ? 1 : 0;
    return n;
}

// Delivers an event as the library does: Update with a record that lives only during it.
void Deliver(FaceLiveForm& form, const CFaceSnapLogInfo& snap)
{
    // The event carries only the record's address as a number. The record stays owned here and is
    // freed on return, so the form has to copy it inside Update().
    auto record = std::make_unique<CFaceSnapLogInfo>(snap);
    CEventBean event(83, 0, reinterpret_cast<long long>(record.get()), 0);
    form.Update(&event);
    *record = CFaceSnapLogInfo(); // a form still reading it would see nothing
}

// The same for alarms, which travel as event 84 where snapshots use 83.
void Deliver(FaceLiveForm& form, const CFaceAlarmLogInfo& alarm)
{
    auto record = std::make_unique<CFaceAlarmLogInfo>(alarm);
    CEventBean event(84, 0, reinterpret_cast<long long>(record.get()), 0);
    form.Update(&event);
    *record = CFaceAlarmLogInfo();
}

// By default the face is a plain yellow picture and there is no scene. The face rectangle is not
// set here; snapshotIcons() fills it in itself.
CFaceSnapLogInfo Snap(
    long long id, int time, QByteArray face = PngBytes(Filled(40, 50, Qt::yellow)), QByteArray scene = QByteArray())
{
    CFaceSnapLogInfo s;
    s.lId = id;
    s.nTime = time;
    s.strAlarmSrc = "Gate";
    s.baFacePic = face;
    s.baBigPic = scene;
    return s;
}

// Kind 0 goes to the blacklist and 1 to the whitelist. Time, name and ID number all derive from
// id, so a higher id is also a later alarm: id 101 gives kNow + 101 and "Member 101".
CFaceAlarmLogInfo Alarm(long long id, int kind, CHN_ID chn)
{
    CFaceAlarmLogInfo a;
    a.lId = id;
    a.nTime = kNow + int(id);
    a.nLibType = kind;
    a.lChnId = chn;
    a.strAlarmSrc = "Gate";
    a.nSimilarity = 91;
    a.stFaceInfo.strName = "Member " + std::to_string(id);
    a.stFaceInfo.strIdNo = "ID" + std::to_string(id);
    return a;
}

// Keeps the list's order, so comparing the result checks the sequence as well as the members.
QList<long long> BlackIds(const QList<CFaceBalckAlarmInfo>& list)
{
    QList<long long> ids;
    for (const CFaceBalckAlarmInfo& e : list)
        ids << e.lAlarmId;
    return ids;
}

QList<long long> WhiteIds(const QList<CFaceWhiteAlarmInfo>& list)
{
    QList<long long> ids;
    for (const CFaceWhiteAlarmInfo& e : list)
        ids << e.lAlarmId;
    return ids;
}

// Counts down with both ends included: Range(101, 2) holds the 100 ids from 101 to 2, the order of
// a full list with the newest first.
QList<long long> Range(long long from, long long downTo)
{
    QList<long long> ids;
    for (long long i = from; i >= downTo; --i)
        ids << i;
    return ids;
}

// RGB32 has no transparency, so the result can be compared with opaque colours and with another
// RGB32 picture.
QImage IconImage(QListWidgetItem* item)
{
    return item->icon().pixmap(QSize(200, 200)).toImage().convertToFormat(QImage::Format_RGB32);
}

// Exact match of every pixel. An image without pixels also returns true, so callers have to check
// the size first, as snapshotIcons() does.
bool AllOf(const QImage& image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != colour)
                return false;
    return true;
}

// The time field is a QLineEdit despite its object name; looking it up as a QLabel would find
// nothing.
QString DialogTime(FaceLiveSnapDetail* dialog)
{
    return dialog->findChild<QLineEdit*>(QStringLiteral("label_SnapTimeData"))->text();
}

// Uses the library's own conversion, which depends on the time zone; init() pins that to UTC.
QString TimeText(int secs)
{
    return QString::fromStdString(CCommonUtil::GetLocalTimeString(secs));
}

// Counts panes in live play only. The list may hold null entries, hence the check before the state
// is read.
int PlayingPanes(LiveVideoManager* grid)
{
    int n = 0;
    for (VideoPlay* pane : grid->GetPanes())
        n += pane && pane->GetPlayState().nPlayType == VIDEO_PLAY_LIVE ? 1 : 0;
    return n;
}

} // namespace

// Every test, and every data row, gets a new site and form from init(). Events come in two ways:
// Deliver() calls Update() directly with a made-up record, while InjectFaceAlarm() goes through
// the service and returns an id whose details can be fetched. Most results are polled, because the
// form handles delivered events later, from its event loop.
class TstFaceLiveForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterVideoTypes(); }
    void init();
    void cleanup();

    void panesSubscribeAndUnsubscribe();
    void playReportsReadListOnlyOnChange_data();
    void playReportsReadListOnlyOnChange();
    void stopMonitorAndGridButtons();
    void groupPlaysAtMostFourPanes();

    void snapshotListKeepsNewestTen();
    void snapshotIcons_data();
    void snapshotIcons();
    void snapshotDialogWrapsBothWays();
    void clickOnOtherItemLogs();

    void alarmListsCappedAndOtherKindsDropped();
    void cameraFilter();
    void alarmNavigation_data();
    void alarmNavigation();
    void selectedRowFetchesDetail();
    void resetDataEmptiesLists();
    void queuedCopiesDieWithForm();

private:
    // All four are owned here, created by init() in this order and deleted by cleanup() in
    // reverse, so the form never outlives the site it works on.
    ZoneScope* m_zone = nullptr;
    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
    FaceLiveForm* m_form = nullptr;
};

void TstFaceLiveForm::init()
{
    // The zone comes first, so that every time text made afterwards is in UTC.
    m_zone = new ZoneScope("UTC");
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    UseSmallMediaClips();
    // Frozen and set before login and before the form exists, so that both start from kNow.
    SimControl::Freeze(true);
    SimControl::SetNow(kNow);
    QCOMPARE(m_site->Login(), 0);
    // Set up before the form, so it is in place for any notice the form raises;
    // selectedRowFetchesDetail() reads it.
    m_notices = new Notices;
    m_form = new FaceLiveForm;
    m_form->resize(1200, 800);
    m_form->show();
}

void TstFaceLiveForm::cleanup()
{
    // The form goes first, while the service and site still exist. A test may have deleted it
    // already and left null, which is harmless here.
    delete m_form;
    m_form = nullptr;
    // The service is a singleton reached from everywhere, so subscriptions a test has made are
    // dropped here instead of being left to the next one.
    CServiceManager::GetInstance()->SmartSubscribeClear();
    QVERIFY(DisarmNextDialogs());
    delete m_notices;
    m_notices = nullptr;
    delete m_site;
    m_site = nullptr;
    delete m_zone;
    m_zone = nullptr;
}

// ---- subscriptions -------------------------------------------------------------------

void TstFaceLiveForm::panesSubscribeAndUnsubscribe()
{
    LiveVideoManager* grid = m_form->ui->oVideoPlay;
    QCOMPARE(grid->GetCurLayout(), VIDEO_LAYOUT_0);
    QCOMPARE(grid->GetSelPane(), 0);
    // The form is the one attached here; queuedCopiesDieWithForm() expects the same count to be 0
    // once it is deleted.
    QCOMPARE(SimControl::AttachedCount(20), 1);
    grid->OnPlayStream(kFace1, 255);
    // The handle of the selected pane, 0. The service knows a subscription by this window, so the
    // same handle is expected again when it ends.
    const N_HWND wnd = grid->GetPanes().at(0)->GetPlayWnd();
    const std::string subscribe = "0," + std::to_string(kFace1) + "," + WndArg(wnd);
    // Polled, because the form subscribes when the pane reports that it plays, not when play is
    // requested.
    QTRY_VERIFY_WITH_TIMEOUT(CallsWith("SmartSubscribe", subscribe) > 0, kServiceWaitMs);
    QCOMPARE(m_form->SubscribedChannels(), QList<CHN_ID>{kFace1});
    // The tree's double-click reaches the grid: a second channel replaces the first.
    emit m_form->ui->oGroup->play_stream(kFace2, 255);
    // Only kFace2 may be left. A list that grew to both channels would mean the pane's former
    // subscription was kept.
    QTRY_COMPARE_WITH_TIMEOUT(m_form->SubscribedChannels(), QList<CHN_ID>{kFace2}, kServiceWaitMs);
    m_form->ui->btnCloseAll->click();
    // Ending a subscription names the window alone, without the channel.
    QTRY_VERIFY_WITH_TIMEOUT(CallsWith("SmartUnsubscribe", "0," + WndArg(wnd)) > 0, kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_form->SubscribedChannels().isEmpty(), kServiceWaitMs);
    // The service is asked too: the form's own list could be empty while a subscription is still
    // held there.
    std::list<long long> left;
    CServiceManager::GetInstance()->SmartSubscribeGetList(0, left);
    QVERIFY(left.empty());
}

void TstFaceLiveForm::playReportsReadListOnlyOnChange_data()
{
    QTest::addColumn<QList<int>>("types"); // play types reported for window 1, kFace1
    QTest::addColumn<QStringList>("calls"); // subscription calls made, in order
    QTest::addColumn<int>("reads"); // SmartSubscribeGetList calls
    QTest::addColumn<QList<qlonglong>>("subscribed");

    QTest::newRow("playing") << QList<int>{2} << QStringList{"SmartSubscribe"} << 1 << QList<qlonglong>{kFace1};
    // The second report subscribes again, but the channel is already known, so the list is still
    // read just once.
    QTest::newRow("playing reported again")
        << QList<int>{2, 2} << QStringList{"SmartSubscribe", "SmartSubscribe"} << 1 << QList<qlonglong>{kFace1};
    // These types neither start nor end a subscription, so no call at all is expected.
    QTest::newRow("requested, record and file types")
        << QList<int>{1, 3, 5} << QStringList{} << 0 << QList<qlonglong>{};
    // The service is told to unsubscribe even though nothing is held. The form's list doesn't
    // change, so it is not read again.
    QTest::newRow("stopped without subscription")
        << QList<int>{0} << QStringList{"SmartUnsubscribe"} << 0 << QList<qlonglong>{};
    // Both reports change what is subscribed, so each costs one read and the list ends up empty.
    QTest::newRow("playing then stopped")
        << QList<int>{2, 0} << QStringList{"SmartSubscribe", "SmartUnsubscribe"} << 2 << QList<qlonglong>{};
}

void TstFaceLiveForm::playReportsReadListOnlyOnChange()
{
    QFETCH(QList<int>, types);
    QFETCH(QStringList, calls);
    QFETCH(int, reads);
    QFETCH(QList<qlonglong>, subscribed);
    // "Current Camera(s)" with an alarm of kFace1 shows whether a read refiltered.
    m_form->ui->cbxAlarmFilter->setCurrentIndex(1);
    Deliver(*m_form, Alarm(1, 0, kFace1));
    QTRY_COMPARE_WITH_TIMEOUT(m_form->AllBlackAlarms().size(), 1, kServiceWaitMs);
    // Cleared after the set-up, so the counts below cover the play reports alone.
    SimControl::ClearCalls();
    for (int type : types)
        m_form->OnPanelPlayChange(VIDEO_PLAY_TYPE_E(type), kFace1, Wnd(1));
    // Keeps the two subscription calls in the order they were made and skips the list reads, which
    // are counted separately.
    QStringList made;
    for (const SimControl::Call& call : SimControl::Calls())
        if (call.name == "SmartSubscribe" || call.name == "SmartUnsubscribe")
            made << QString::fromStdString(call.name);
    QCOMPARE(made, calls);
    QCOMPARE(int(SimControl::CallsOf("SmartSubscribeGetList").size()), reads);
    QCOMPARE(m_form->SubscribedChannels(), subscribed);
    // The single alarm belongs to kFace1, so it is shown exactly when that channel is subscribed:
    // one row for one channel, none for none.
    QCOMPARE(m_form->ShownBlackAlarms().size(), subscribed.size());
}

void TstFaceLiveForm::stopMonitorAndGridButtons()
{
    LiveVideoManager* grid = m_form->ui->oVideoPlay;
    m_form->ui->btnLayout04->click();
    QCOMPARE(grid->GetCurLayout(), VIDEO_LAYOUT_3);
    m_form->ui->btnLayout01->click();
    QCOMPARE(grid->GetCurLayout(), VIDEO_LAYOUT_0);
    m_form->ui->btnLayout04->click();
    // The layout was switched back to four panes just above, so the two channels get a pane each.
    std::list<CHN_ID> two{kFace1, kLiveOnly};
    emit m_form->ui->oGroup->play_group(two);
    QTRY_COMPARE_WITH_TIMEOUT(PlayingPanes(grid), 2, kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_form->SubscribedChannels().size(), 2, kServiceWaitMs);
    // If this reload were still pending, it could run after ClearCalls() and be mistaken for the
    // one StopMonitor() has to cause.
    RunTimersDueWithin(600); // the tree's reload for the playing marks
    SimControl::ClearCalls();
    m_form->StopMonitor();
    // One call clears every subscription at once.
    QCOMPARE(int(SimControl::CallsOf("SmartSubscribeClear").size()), 1);
    QCOMPARE(grid->GetCurLayout(), VIDEO_LAYOUT_0);
    QVERIFY(TreeReloads() >= 1);
    // Polled, unlike the layout, because the panes stop some time after the call returns.
    QTRY_COMPARE_WITH_TIMEOUT(PlayingPanes(grid), 0, kServiceWaitMs);
    std::list<long long> left;
    CServiceManager::GetInstance()->SmartSubscribeGetList(0, left);
    QVERIFY(left.empty());
}

void TstFaceLiveForm::groupPlaysAtMostFourPanes()
{
    // Sixteen channels, far more than the largest number of panes the tab uses for a group.
    std::list<CHN_ID> recorder;
    for (int i = 1; i <= 16; ++i)
        recorder.push_back(MakeChnId(1, i));
    emit m_form->ui->oGroup->play_group(recorder);
    LiveVideoManager* grid = m_form->ui->oVideoPlay;
    // The form was in its single-pane layout, so the group itself has to switch to four panes.
    QCOMPARE(grid->GetCurLayout(), VIDEO_LAYOUT_3);
    QTRY_COMPARE_WITH_TIMEOUT(m_form->SubscribedChannels().size(), 4, kServiceWaitMs);
    QCOMPARE(PlayingPanes(grid), 4);
    // The first four of the list have to play; the remaining twelve are left out.
    for (int i = 1; i <= 4; ++i)
        QVERIFY(m_form->SubscribedChannels().contains(MakeChnId(1, i)));
}

// ---- snapshots -----------------------------------------------------------------------

void TstFaceLiveForm::snapshotListKeepsNewestTen()
{
    // Arrival out of time order; the two oldest fall out.
    QList<int> order{5, 0, 11, 3, 8, 1, 10, 2, 7, 4, 9, 6};
    // Twelve snapshots a minute apart. After 4 arrives ten are held; then 9 pushes out 0 and 6
    // pushes out 1.
    for (int i : order)
        Deliver(*m_form, Snap(100 + i, kNow + i * 60));
    QListWidget* list = m_form->ui->listWidget;
    // The last one delivered (6) is in the list once everything was handled.
    const auto holds = [list](int secs) {
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::InitialSortOrderRole).toInt() == secs)
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(holds(kNow + 6 * 60), kServiceWaitMs);
    QCOMPARE(list->count(), 10);
    for (int row = 0; row < 10; ++row) {
        auto* item = dynamic_cast<CustomListWidgetItem*>(list->item(row));
        QVERIFY(item);
        // Newest first: row 0 is snapshot 11 at kNow + 660 and row 9 is snapshot 2 at kNow + 120.
        QCOMPARE(item->SnapInfo().nTime, kNow + (11 - row) * 60);
        QCOMPARE(item->text(), TimeText(kNow + (11 - row) * 60));
        // The time is also kept as a number under the sort role, so ordering need not rely on the
        // displayed text.
        QCOMPARE(item->data(Qt::InitialSortOrderRole).toInt(), kNow + (11 - row) * 60);
        // Exactly these two flags: items can be neither edited nor dragged.
        QCOMPARE(item->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    QCOMPARE(list->iconSize(), QSize(200, 200));
    QVERIFY(list->item(0)->icon().availableSizes().contains(QSize(200, 200)));
}

void TstFaceLiveForm::snapshotIcons_data()
{
    QTest::addColumn<QByteArray>("face");
    QTest::addColumn<QByteArray>("scene");
    QTest::addColumn<QRect>("rect"); // left, top, right, bottom in 1/10000
    QTest::addColumn<QString>("expect"); // "face", "cut" or "failure"

    // Scene 400 x 200, green in x 100..199, y 50..149: the face rectangle 2500..4975 x 2500..7475.
    const QByteArray scene = PngBytes(Filled(400, 200, Qt::blue, QRect(100, 50, 100, 100)));
    const QByteArray face = PngBytes(Filled(40, 50, Qt::yellow));
    // QRect takes a width and height, and its right edge is left + width - 1, hence the + 1. In
    // pixels the left edge is 2500 * 400 / 10000 = 100 and the right edge 4975 * 400 / 10000 =
    // 199.
    const QRect inside(2500, 2500, 4975 - 2500 + 1, 7475 - 2500 + 1);
    QTest::newRow("face picture") << face << scene << inside << "face";
    // Bytes that are present but no picture must lead to the scene, just as empty ones do in the
    // next row.
    QTest::newRow("face does not decode, cut from scene") << QByteArray("not a picture") << scene << inside << "cut";
    QTest::newRow("no face, cut from scene") << QByteArray() << scene << inside << "cut";
    // Values outside 0..10000 are clamped: a left edge of -4000 starts at the picture's edge.
    QTest::newRow("rectangle beyond the picture, clamped")
        << QByteArray() << PngBytes(Filled(400, 200, Qt::blue, QRect(0, 0, 200, 200)))
        << QRect(-4000, -9000, 1000, 19001) << "cut";
    QTest::newRow("neither decodes") << QByteArray("x") << QByteArray("y") << inside << "failure";
    QTest::newRow("no pictures") << QByteArray() << QByteArray() << inside << "failure";
}

void TstFaceLiveForm::snapshotIcons()
{
    QFETCH(QByteArray, face);
    QFETCH(QByteArray, scene);
    QFETCH(QRect, rect);
    QFETCH(QString, expect);
    CFaceSnapLogInfo snap = Snap(1, kNow, face, scene);
    snap.nFaceLeft = rect.left();
    snap.nFaceTop = rect.top();
    // Turns the width back into an inclusive edge: 2500 + 2476 - 1 = 4975.
    snap.nFaceRight = rect.left() + rect.width() - 1;
    snap.nFaceBottom = rect.top() + rect.height() - 1;
    // Added directly, without an event, so the item is there at once and its icon can be examined
    // before decoding ends.
    m_form->AddSnapshot(snap);
    QCOMPARE(m_form->ui->listWidget->count(), 1);
    // Decoded on a worker: a blank icon of the same size until the loop turns.
    const QImage blank = m_form->ui->listWidget->item(0)->icon().pixmap(QSize(200, 200)).toImage();
    QCOMPARE(blank.size(), QSize(200, 200));
    // A transparent centre shows that the icon is still the placeholder, already at its final size
    // so the row won't jump later.
    QCOMPARE(qAlpha(blank.pixel(100, 100)), 0);
    SettlePictures();
    const QImage icon = IconImage(m_form->ui->listWidget->item(0));
    QCOMPARE(icon.size(), QSize(200, 200));
    if (expect == QLatin1String("face")) {
        // A 40 x 50 face has to fill the whole square, so it is stretched without keeping its
        // proportions and without a margin.
        QVERIFY(AllOf(icon, Qt::yellow));
    } else if (expect == QLatin1String("cut")) {
        // The scene is blue around the face, so a cut that is too large in any direction would
        // bring blue into the icon.
        QVERIFY(AllOf(icon, Qt::green));
    } else {
        // Built with the same stretching and fast scaling as the icon, because the comparison
        // below is pixel by pixel.
        const QImage failure = QImage(QString::fromLatin1(":/pic/status/load_pic_fail_2.png"))
                                   .scaled(200, 200, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                   .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(icon, failure);
    }
}

void TstFaceLiveForm::snapshotDialogWrapsBothWays()
{
    for (int i = 0; i < 3; ++i)
        Deliver(*m_form, Snap(10 + i, kNow + i));
    QListWidget* list = m_form->ui->listWidget;
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), 3, kServiceWaitMs);
    FaceLiveSnapDetail* dialog = m_form->SnapDetail();
    // Rows run newest first: row 0 kNow+2, row 1 kNow+1, row 2 kNow.
    struct Step {
        // The current row before the step; -1 means none.
        int from;
        bool pre;
        int to;
    };
    // Previous goes to the older snapshot one row down, next to the newer one up, both wrapping:
    // from row 2 previous gives 0, from row 0 next gives 2. With no current row, previous starts
    // at row 0.
    const Step steps[] = {{2, true, 0}, {0, false, 2}, {1, true, 2}, {1, false, 0}, {-1, true, 0}};
    for (const Step& s : steps) {
        list->setCurrentRow(s.from);
        if (s.pre)
            emit dialog->show_pre();
        else
            emit dialog->show_next();
        QCOMPARE(list->currentRow(), s.to);
        QCOMPARE(DialogTime(dialog), TimeText(kNow + 2 - s.to));
    }
    // One item: both show it again.
    list->clear();
    Deliver(*m_form, Snap(20, kNow + 30));
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), 1, kServiceWaitMs);
    list->setCurrentRow(0);
    for (bool pre : {true, false}) {
        // With one item the row can't change, so the dialog is first given another time. Only a
        // real refresh brings kNow + 30 back.
        dialog->SetSnapInfo(Snap(21, kNow + 99));
        if (pre)
            emit dialog->show_pre();
        else
            emit dialog->show_next();
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(DialogTime(dialog), TimeText(kNow + 30));
    }
    // A click opens the dialog on the item; its Next follows the list while it is open.
    list->setCurrentRow(-1);
    Deliver(*m_form, Snap(22, kNow + 40));
    // The newer snapshot is now row 0 at kNow + 40, and the one at kNow + 30 has moved to row 1.
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), 2, kServiceWaitMs);
    QString first, after;
    // Has to be armed before the click, which opens the dialog. The steps run while it is open and
    // end by closing it.
    OnNextDialog([&](QDialog* shown) {
        first = DialogTime(dialog);
        list->setCurrentRow(0);
        // From row 0 next wraps to row 1, so the dialog shows kNow + 30 once more and the list's
        // current row follows.
        emit dialog->show_next();
        after = DialogTime(dialog);
        shown->reject();
    });
    m_form->onSnapPicClicked(list->item(1));
    QCOMPARE(first, TimeText(kNow + 30));
    QCOMPARE(after, TimeText(kNow + 30));
    QCOMPARE(list->currentRow(), 1);
    // Closed: the list no longer drives the dialog.
    list->setCurrentRow(0);
    // Row 0 is kNow + 40, so an update that still reached the closed dialog would show here.
    QCOMPARE(DialogTime(dialog), TimeText(kNow + 30));
}

void TstFaceLiveForm::clickOnOtherItemLogs()
{
    // A plain item, not a CustomListWidgetItem, so it carries no snapshot to show. The list owns
    // it through the parent argument.
    auto* plain = new QListWidgetItem(QStringLiteral("plain"), m_form->ui->listWidget);
    m_form->onSnapPicClicked(plain);
    QVERIFY(TestSite::Logged(4, QStringLiteral("pItem is null")));
    QVERIFY(!QApplication::activeModalWidget());
    // A null item has to be turned away as well, without opening a dialog.
    m_form->onSnapPicClicked(nullptr);
    QVERIFY(!QApplication::activeModalWidget());
}

// ---- alarms --------------------------------------------------------------------------

void TstFaceLiveForm::alarmListsCappedAndOtherKindsDropped()
{
    // One more of each kind than the 100 a list keeps, so ids 1 and 1001 have to drop off the end.
    for (long long id = 1; id <= 101; ++id) {
        Deliver(*m_form, Alarm(id, 0, kFace1));
        Deliver(*m_form, Alarm(1000 + id, 1, kFace2));
    }
    // Kinds 2 and -1 belong to neither list and must not show up in one.
    Deliver(*m_form, Alarm(5000, 2, kFace1));
    Deliver(*m_form, Alarm(5001, -1, kFace1));
    QTRY_VERIFY_WITH_TIMEOUT(
        m_form->AllWhiteAlarms().size() == 100 && m_form->AllWhiteAlarms().first().lAlarmId == 1101, kServiceWaitMs);
    // The wait above ends with alarm 1101, delivered before the two odd kinds. This turn of the
    // loop lets those be handled too, before the lists are compared.
    RunTimersDueWithin(50);
    QCOMPARE(BlackIds(m_form->AllBlackAlarms()), Range(101, 2));
    QCOMPARE(BlackIds(m_form->ShownBlackAlarms()), Range(101, 2));
    QCOMPARE(WhiteIds(m_form->AllWhiteAlarms()), Range(1101, 1002));
    QCOMPARE(WhiteIds(m_form->ShownWhiteAlarms()), Range(1101, 1002));
    const CFaceBalckAlarmInfo& newest = m_form->AllBlackAlarms().first();
    QCOMPARE(newest.strName, std::string("Member 101"));
    QCOMPARE(newest.strIdNo, std::string("ID101"));
    QCOMPARE(newest.strTime, CCommonUtil::GetLocalTimeString(kNow + 101));
    QCOMPARE(newest.nSimilarity, 91u);
    QCOMPARE(newest.lChnId, kFace1);
    // The area stays hidden: no table shows, so nothing was selected and the tile is not shown.
    QVERIFY(m_form->ui->frameRecord->isHidden());
    QVERIFY(!m_form->ui->widgetPic->isVisible());
    // Details are fetched for a selected row only, and with the area hidden no row gets selected.
    QCOMPARE(int(SimControl::CallsOf("FaceGetAlarmDetial").size()), 0);
}

void TstFaceLiveForm::cameraFilter()
{
    // The tile stays out of sight; the filter runs its whitelist branch.
    QSignalSpy whiteResets(m_form->WhiteModel(), &QAbstractItemModel::modelReset);
    m_form->ui->cbxAlarmFilter->setCurrentIndex(1);
    QCOMPARE(m_form->AlarmFilter(), 1);
    QCOMPARE(whiteResets.size(), 1);
    Deliver(*m_form, Alarm(1, 0, kFace1));
    Deliver(*m_form, Alarm(2, 1, kFace2));
    Deliver(*m_form, Alarm(3, 0, kFace2));
    // Alarm 3 is the last one delivered, so once it is in, the whitelist alarm before it has been
    // handled too.
    QTRY_COMPARE_WITH_TIMEOUT(m_form->AllBlackAlarms().size(), 2, kServiceWaitMs);
    QCOMPARE(m_form->AllWhiteAlarms().size(), 1);
    // No channel is subscribed yet, so the filter hides every alarm while the full lists keep
    // them.
    QVERIFY(m_form->ShownBlackAlarms().isEmpty());
    QVERIFY(m_form->ShownWhiteAlarms().isEmpty());
    // A subscription change under "Current Camera(s)" refilters.
    m_form->OnPanelPlayChange(VIDEO_PLAY_LIVE, kFace2, Wnd(7));
    // Alarm 1 came from kFace1, which is not subscribed, so it remains hidden.
    QCOMPARE(BlackIds(m_form->ShownBlackAlarms()), (QList<long long>{3}));
    QCOMPARE(WhiteIds(m_form->ShownWhiteAlarms()), (QList<long long>{2}));
    Deliver(*m_form, Alarm(4, 0, kFace1));
    Deliver(*m_form, Alarm(5, 0, kFace2));
    QTRY_COMPARE_WITH_TIMEOUT(m_form->AllBlackAlarms().size(), 4, kServiceWaitMs);
    // Alarm 4 of kFace1 goes to the full list only; 5 passes the filter and lands in front of 3.
    QCOMPARE(BlackIds(m_form->ShownBlackAlarms()), (QList<long long>{5, 3}));
    // "All Cameras" copies the all-lists back; choosing it again does nothing.
    m_form->ui->cbxAlarmFilter->setCurrentIndex(0);
    // Alarms 1 and 4, hidden until now, return in their places by age.
    QCOMPARE(BlackIds(m_form->ShownBlackAlarms()), (QList<long long>{5, 4, 3, 1}));
    QCOMPARE(WhiteIds(m_form->ShownWhiteAlarms()), (QList<long long>{2}));
    whiteResets.clear();
    m_form->OnAlarmFilter();
    m_form->OnPanelPlayChange(VIDEO_PLAY_LIVE, kFace1, Wnd(8));
    // Neither repeating the choice nor a new subscription rebuilds the lists while all cameras are
    // shown, as the result could not differ.
    QCOMPARE(whiteResets.size(), 0);
    QCOMPARE(m_form->AlarmFilter(), 0);
}

void TstFaceLiveForm::alarmNavigation_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current"); // -1: none
    QTest::addColumn<bool>("pre");
    QTest::addColumn<int>("selected"); // -1: nothing selected

    // Rows run newest first: previous is (row + 1) % count and next is (row - 1 + count) % count.
    // With no current row, -1, and three alarms, next gives (-1 - 1 + 3) % 3 = 1 and previous
    // gives 0.
    QTest::newRow("black, none current, next") << 0 << 3 << -1 << false << 1;
    QTest::newRow("black, none current, previous") << 0 << 3 << -1 << true << 0;
    QTest::newRow("black, first, next wraps") << 0 << 3 << 0 << false << 2;
    QTest::newRow("black, last, previous wraps") << 0 << 3 << 2 << true << 0;
    QTest::newRow("white, middle, previous") << 1 << 3 << 1 << true << 2;
    QTest::newRow("white, one, none current, next") << 1 << 1 << -1 << false << 0;
    // Without rows there is nothing to wrap around, so nothing gets selected.
    QTest::newRow("white, empty") << 1 << 0 << -1 << true << -1;
}

void TstFaceLiveForm::alarmNavigation()
{
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(bool, pre);
    QFETCH(int, selected);
    // Injected through the service, not by Deliver(), so that the details asked for later belong
    // to alarms it knows.
    for (int i = 0; i < count; ++i)
        SimControl::InjectFaceAlarm(kFace1, kind);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    const auto shown
        = [&] { return kind == 0 ? m_form->ShownBlackAlarms().size() : m_form->ShownWhiteAlarms().size(); };
    QTRY_COMPARE_WITH_TIMEOUT(shown(), count, kServiceWaitMs);
    m_form->ShowAlarmList(kind);
    QCOMPARE(m_form->AlarmKind(), kind);
    // The two tables are of different classes, so one side is cast to give the conditional
    // expression a common type.
    QTableView* table = kind == 0 ? static_cast<QTableView*>(m_form->ui->tableViewBlack) : m_form->ui->tableViewWhite;
    QCOMPARE(table->isHidden(), false);
    QCOMPARE(
        (kind == 0 ? m_form->ui->tableViewWhite : static_cast<QTableView*>(m_form->ui->tableViewBlack))->isHidden(),
        true);
    // Sets the starting row explicitly, whatever showing the list has selected; the invalid index
    // in the other branch stands for none.
    if (current >= 0)
        table->selectRow(current);
    else
        table->setCurrentIndex(QModelIndex());
    // Selecting the starting row may itself fetch details. Cleared here, the exact count at the
    // end covers the navigation step alone.
    SimControl::ClearCalls();
    if (pre)
        emit m_form->ui->widgetPic->show_pre();
    else
        emit m_form->ui->widgetPic->show_next();
    QCOMPARE(table->currentIndex().row(), selected);
    if (selected < 0) {
        QCOMPARE(int(SimControl::CallsOf("FaceGetAlarmDetial").size()), 0);
        return;
    }
    // The id is read from the shown list at the expected row, so the call must be for that row's
    // alarm and carry its kind.
    const long long id = kind == 0 ? m_form->ShownBlackAlarms().at(selected).lAlarmId
                                   : m_form->ShownWhiteAlarms().at(selected).lAlarmId;
    QCOMPARE(CallsWith("FaceGetAlarmDetial", std::to_string(id) + "," + std::to_string(kind)), 1);
}

void TstFaceLiveForm::selectedRowFetchesDetail()
{
    // The second alarm is the newer one and takes row 0. After the third arrives, the first is at
    // row 2, which is selected for the failure below.
    const long long first = SimControl::InjectFaceAlarm(kFace1, 0);
    const long long second = SimControl::InjectFaceAlarm(kFace2, 0);
    QVERIFY(first > 0 && second > 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_form->ShownBlackAlarms().size(), 2, kServiceWaitMs);
    // The hidden area shown by the test: showing the list selects row 0 (the refresh after
    // it drops the current row again), a new alarm selects row 0 and shows the tile.
    m_form->ui->frameRecord->show();
    SimControl::ClearCalls();
    m_form->ShowAlarmList(0);
    QVERIFY(m_form->ui->tableViewBlack->isVisible());
    QVERIFY(m_form->ui->widgetPic->isVisible());
    QCOMPARE(CallsWith("FaceGetAlarmDetial", std::to_string(second) + ",0"), 1);
    SimControl::ClearCalls();
    const long long third = SimControl::InjectFaceAlarm(kFace1, 0);
    QTRY_COMPARE_WITH_TIMEOUT(CallsWith("FaceGetAlarmDetial", std::to_string(third) + ",0"), 1, kServiceWaitMs);
    QCOMPARE(m_form->ui->tableViewBlack->currentIndex().row(), 0);
    auto* snapLabel = m_form->ui->widgetPic->findChild<QLabel*>(QStringLiteral("labelSnapPic"));
    QVERIFY(snapLabel);
    // The picture arrives late. Copying it before it is set would make the comparison after the
    // failed fetch meaningless.
    QTRY_VERIFY_WITH_TIMEOUT(!snapLabel->pixmap(Qt::ReturnByValue).isNull(), kServiceWaitMs);
    const QImage before = snapLabel->pixmap(Qt::ReturnByValue).toImage();
    // A failure shows the code's text; the tile keeps its alarm.
    SimControl::ForceResult("FaceGetAlarmDetial", 2026, 1);
    // Selecting the oldest alarm triggers the fetch that is made to fail. The request is still
    // sent for its id.
    m_form->ui->tableViewBlack->selectRow(2);
    QCOMPARE(CallsWith("FaceGetAlarmDetial", std::to_string(first) + ",0"), 1);
    m_notices->Settle(1);
    QCOMPARE(m_notices->types, QList<int>{0});
    QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(2026)});
    QCOMPARE(snapLabel->pixmap(Qt::ReturnByValue).toImage(), before);
    // Whitelist kind: details are asked for with kind 1.
    const long long white = SimControl::InjectFaceAlarm(kFace1, 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_form->ShownWhiteAlarms().size(), 1, kServiceWaitMs);
    // Goes through the button, so its checked state is covered along with the switch of kind.
    m_form->ui->btnWAlarmList->click();
    QCOMPARE(m_form->AlarmKind(), 1);
    QVERIFY(m_form->ui->btnWAlarmList->isChecked() && !m_form->ui->btnBAlarmList->isChecked());
    QCOMPARE(CallsWith("FaceGetAlarmDetial", std::to_string(white) + ",1"), 1);
}

void TstFaceLiveForm::resetDataEmptiesLists()
{
    // Filter and subscription come first, so that kFace1's alarms pass and the shown lists have
    // something to lose in the reset.
    m_form->ui->cbxAlarmFilter->setCurrentIndex(1);
    m_form->OnPanelPlayChange(VIDEO_PLAY_LIVE, kFace1, Wnd(3));
    m_form->ShowAlarmList(1);
    Deliver(*m_form, Alarm(1, 0, kFace1));
    Deliver(*m_form, Alarm(2, 1, kFace1));
    Deliver(*m_form, Snap(3, kNow));
    QTRY_COMPARE_WITH_TIMEOUT(m_form->ui->listWidget->count(), 1, kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_form->ShownWhiteAlarms().size(), 1, kServiceWaitMs);
    // Lets delayed tree reloads run out before the calls are cleared, so the reload counted below
    // is the one ResetData() makes.
    RunTimersDueWithin(600);
    SimControl::ClearCalls();
    m_form->ResetData();
    QVERIFY(m_form->AllBlackAlarms().isEmpty() && m_form->AllWhiteAlarms().isEmpty());
    QVERIFY(m_form->ShownBlackAlarms().isEmpty() && m_form->ShownWhiteAlarms().isEmpty());
    // The models are checked besides the lists, because a table would go on showing old rows if
    // its model were not refreshed.
    QCOMPARE(m_form->BlackModel()->rowCount(), 0);
    QCOMPARE(m_form->WhiteModel()->rowCount(), 0);
    QCOMPARE(m_form->ui->listWidget->count(), 0);
    QVERIFY(m_form->ui->widgetPic->isHidden());
    QVERIFY(TreeReloads() >= 1);
    // Kind, filter and subscribed channels stay.
    QCOMPARE(m_form->AlarmKind(), 1);
    QCOMPARE(m_form->AlarmFilter(), 1);
    QCOMPARE(m_form->SubscribedChannels(), QList<CHN_ID>{kFace1});
}

void TstFaceLiveForm::queuedCopiesDieWithForm()
{
    // Events delivered but not yet handled when the form goes: the sanitized run's leak
    // check sees the copies and their records freed.
    for (int i = 0; i < 20; ++i) {
        Deliver(*m_form, Snap(i, kNow + i));
        Deliver(*m_form, Alarm(i, i % 2, kFace1));
        // An event of another type with no record, which Update() has to accept along with the
        // null event after the loop.
        CEventBean other(85, 0, 0, 0);
        m_form->Update(&other);
    }
    m_form->Update(nullptr);
    delete m_form;
    // Set to null so that cleanup() doesn't delete the form a second time.
    m_form = nullptr;
    // Turns the loop after the form is gone, so anything still queued for it would run now and not
    // in a later test.
    RunTimersDueWithin(10);
    QCOMPARE(SimControl::AttachedCount(20), 0);
}

HALVERN_TEST_MAIN(TstFaceLiveForm)
#include "tst_face_live_form.moc"
} // namespace tst_face_live_form
