// The wall recording search dialog against the stand-in and the media engine: opening
// for a channel, the month marks, OK's start-time check over the day's recordings, the
// accessors, and the preview: timeline clicks, play, pause, stop, speed and hiding.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimeEdit>
#include <QtTest>
#include <stdlib.h>
#include <time.h>

#include "common_constants.h"
#include "custom_calendar.h"
#include "notices.h"
#include "playback_timeline_form.h"
#include "sim_control.h"
#include "test_main.h"
#include "test_site.h"
#include "video_play.h"
#include "video_playback_mgr.h"
#include "video_types.h"
#include "wall_query_record.h"

namespace tst_wall_query_record {

namespace {

// Drives the dialog through its own widgets against a scripted recording service: SimControl sets
// the stored recordings and the clock, QueryFixture opens the dialog and finds its parts, and the
// cases click, or emit the timeline's signal, and read the result. The usual order is fixture,
// SetDay, Open, then a preview. Search results and player states arrive through the event loop, so
// checks on them poll up to kServiceWaitMs, while signals sent by the click itself are checked at
// once. Each case gets a fresh, logged-in site.
const CHN_ID kChn = MakeChnId(1, 1); // a recorder channel with centre, device and backup recordings
// The type given to the scripted recordings; the dialog's search is expected to ask for this same
// type.
const int kNormal = 18;
using SrcMap = QMap<RECORD_SRC_E, RECORD_LIST>;
// play_record is overloaded, so the spies need the full signature spelled out. The cases read
// argument 2 as the start time and argument 3 as the record source.
const auto kPlayAt = qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, uint, int, N_HWND, int>(&VideoPlaybackMgr::play_record);

// Takes the time in the process's local zone, which initTestCase sets. 08:00 in that zone is
// midnight UTC of the same date.
N_TIME_T At(const QDate& day, int hour, int minute = 0, int second = 0)
{
    return N_TIME_T(QDateTime(day, QTime(hour, minute, second)).toSecsSinceEpoch());
}

// The dialog with its parts, open on the calendar's selected day.
struct QueryFixture {
    // The names must match those the dialog gives its parts: findChild returns null for an unknown
    // name, and several results are used right here. The pointers belong to dlg and are valid only
    // as long as it lives.
    QueryFixture()
    {
        pane = dlg.findChild<VideoPlay*>();
        mgr = pane->GetPlaybackMgr();
        timeline = dlg.findChild<PlayBackTimelineForm*>("oSearchResult");
        calendar = dlg.findChild<CustomCalendar*>("oCalendar");
        time = dlg.findChild<QTimeEdit*>("NoPopupDateTimeEdit");
        // The calendar and the pane have buttons of these names too.
        QWidget* ctrl = dlg.findChild<QWidget*>("PlayCtrlPanel");
        slider = ctrl->findChild<QSlider*>("PlaybackSpeed");
        speed = ctrl->findChild<QLabel*>("label_speed");
        play = ctrl->findChild<QPushButton*>("Resume");
        pause = ctrl->findChild<QPushButton*>("Pause");
        stop = ctrl->findChild<QPushButton*>("CloseOne");
        QWidget* bottom = dlg.findChild<QWidget*>("PanelBackgroud1");
        ok = bottom->findChild<QPushButton*>("btnOk");
        cancel = bottom->findChild<QPushButton*>("btnCancel");
        // SetDay scripts recordings for this date, so it is taken from the calendar the dialog
        // searches by and not from the system clock.
        day = calendar->GetSelectedDate();
    }

    // SetChannel, then waits until the day's search came back (its closing of the
    // preview reports at once; the search's result arrives queued).
    bool Open(CHN_ID chn)
    {
        dlg.SetChannel(chn);
        QSignalSpy done(mgr, &VideoPlaybackMgr::set_err_msg);
        // wait() counts only what is emitted after it starts, so the immediate report cannot pass
        // for the search's own. It returns false when the time runs out.
        return done.wait(kServiceWaitMs);
    }
    // Returns a copy. A timeline without a device entry also gives an empty list, so emptiness
    // alone does not tell a missing source from one that has no recordings.
    const RECORD_LIST Device() const { return timeline->GetRecords().value(RECORD_SRC_DEVICE); }
    bool Playing() const { return pane->GetPlayState().nPlaying != 0; }
    bool Paused() const { return pane->GetPlayState().nPaused != 0; }

    WallQueryRecord dlg;
    VideoPlay* pane;
    VideoPlaybackMgr* mgr;
    PlayBackTimelineForm* timeline;
    CustomCalendar* calendar;
    QTimeEdit* time;
    QSlider* slider;
    QLabel* speed;
    QPushButton* play;
    QPushButton* pause;
    QPushButton* stop;
    QPushButton* ok;
    QPushButton* cancel;
    QDate day;
};

} // namespace

// A case's QueryFixture is a local variable, so its dialog is destroyed before cleanup deletes the
// site that the dialog works with. A member or static fixture would break that order.
class TstWallQueryRecord : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void setChannelClosesPreviewAndSearches();
    void invalidChannelAsksNoMarks();
    void monthMarksFollowStoredRecordings();
    void okChecksStartTime_data();
    void okChecksStartTime();
    void recordListNeedsSource();
    void timelineClickWithoutRecordingStopsPreview();
    void playPauseResume();
    void resumeAtThePresent_data();
    void resumeAtThePresent();
    void speedSliderSendsWallCodes_data();
    void speedSliderSendsWallCodes();
    void hidingStopsPreview_data();
    void hidingStopsPreview();

private:
    // Device recordings 08:00-09:00, 10:00-11:00 and 20:00-21:00 of the day; the
    // centre has one at 22:00-23:00, the backup none.
    void SetDay(const QDate& day);

    TestSite* m_site = nullptr;
};

void TstWallQueryRecord::initTestCase()
{
    // Must run before any case converts a time. tzset makes the C library read the new zone, so
    // the expected times do not depend on the zone of the machine.
    qputenv("TZ", "Asia/Shanghai");
    tzset();
    RegisterVideoTypes();
    UseSmallMediaClips();
}

void TstWallQueryRecord::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstWallQueryRecord::cleanup()
{
    SimControl::ClearForced();
    delete m_site;
    m_site = nullptr;
}

// Needs the fixture's date, so it runs after the fixture is built, and it must run before Open,
// which does the searching. A failed QVERIFY in here leaves only this helper: the failure is
// recorded, but the calling case goes on.
void TstWallQueryRecord::SetDay(const QDate& day)
{
    const int from = At(day, 0);
    const int to = At(day, 23, 59, 59);
    QVERIFY(SimControl::SetRecordings(kChn, RECORD_SRC_DEVICE, from, to,
        {{At(day, 8), At(day, 9), kNormal}, {At(day, 10), At(day, 11), kNormal}, {At(day, 20), At(day, 21), kNormal}}));
    QVERIFY(SimControl::SetRecordings(kChn, RECORD_SRC_CENTER, from, to, {{At(day, 22), At(day, 23), kNormal}}));
    QVERIFY(SimControl::SetRecordings(kChn, RECORD_SRC_BACKUP, from, to, {}));
    // At 01:00 on the next day even the recording that ends at 23:00 lies in the past. One still
    // running would end at the present and grow with the clock, which is what resumeAtThePresent
    // sets up on purpose.
    SimControl::SetNow(At(day.addDays(1), 1));
}

void TstWallQueryRecord::setChannelClosesPreviewAndSearches()
{
    QueryFixture f;
    SetDay(f.day);
    QVERIFY(f.Open(kChn));
    QCOMPARE(f.Device().size(), size_t(3));
    QCOMPARE(f.Device().front().nBegin, At(f.day, 8));
    QCOMPARE(f.timeline->Channel(), kChn);
    QCOMPARE(f.dlg.GetDate(), f.day);
    // A preview runs; opening again closes it, empties the timeline, resets the time
    // and asks the marks of the shown month and the selected day again.
    f.time->setTime(QTime(10, 30));
    f.play->click();
    QTRY_VERIFY_WITH_TIMEOUT(f.Playing(), kServiceWaitMs);
    SimControl::ClearCalls();
    QList<CRecMonthResult> months;
    // The signal passes a reference, so the lambda stores a copy that can be examined after the
    // emission is over.
    QObject::connect(f.mgr, &VideoPlaybackMgr::refresh_dailyrecresult, f.mgr, [&](CRecMonthResult& r) { months << r; });
    QSignalSpy searches(f.mgr, &VideoPlaybackMgr::search_record);
    // Called directly and not through Open: the next checks must see the emptied timeline before
    // the event loop delivers the new search result.
    f.dlg.SetChannel(kChn);
    QVERIFY(f.timeline->GetRecords().isEmpty());
    QCOMPARE(f.time->time(), QTime(0, 0, 0));
    QCOMPARE(searches.count(), 1);
    QCOMPARE(searches.at(0).at(0).value<CHN_ID>(), kChn);
    QCOMPARE(searches.at(0).at(1).toDate(), f.day);
    // 7 is 1 | 2 | 4, the three source codes that monthMarksFollowStoredRecordings uses one by
    // one, so a single search covers every one of them.
    QCOMPARE(searches.at(0).at(2).toUInt(), 7u);
    QCOMPARE(searches.at(0).at(3).toInt(), kNormal);
    QTRY_VERIFY_WITH_TIMEOUT(!f.Playing(), kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(months.count(), 1, kServiceWaitMs);
    const CRecMonthResult month = months.at(0);
    // The marks belong to the page the calendar shows, so the expected year and month are read
    // from there and not from the selected day.
    int year = 0, shown = 0;
    f.calendar->GetCurrentPage(year, shown);
    QCOMPARE(month.nRequester, 2);
    QCOMPARE(month.nYear, year);
    QCOMPARE(month.nMonth, shown);
    QCOMPARE(month.lstChn, std::list<long long>{kChn});
    QTRY_COMPARE_WITH_TIMEOUT(f.Device().size(), size_t(3), kServiceWaitMs);
}

void TstWallQueryRecord::invalidChannelAsksNoMarks()
{
    QueryFixture f;
    // Forgets the calls made so far, so that the check below sees only those caused by channel 0.
    SimControl::ClearCalls();
    // The search has to report back even for an invalid channel, or this wait would time out; only
    // the month query is left out.
    QVERIFY(f.Open(0));
    QVERIFY(TestSite::Logged(3, "Invalid chn [0]"));
    QVERIFY(SimControl::CallsOf("AvQureryRecordMonthStatus").empty());
    QVERIFY(f.timeline->GetRecords().value(RECORD_SRC_DEVICE).empty());
}

void TstWallQueryRecord::monthMarksFollowStoredRecordings()
{
    QueryFixture f;
    // Take the recordings of one day of the shown month away and give them to no other.
    const QDate empty = f.day.addDays(f.day.day() > 1 ? -1 : 1);
    // The emptied day must stay in the shown month: the 15th gives the 14th, while the 1st, where
    // a step back would leave the month, gives the 2nd. All three sources are cleared, because a
    // recording left in any one of them would still mark the day.
    for (int src : {1, 2, 4})
        QVERIFY(SimControl::SetRecordings(kChn, src, At(empty, 0), At(empty, 23, 59, 59), {}));
    QList<CRecMonthResult> months;
    QObject::connect(f.mgr, &VideoPlaybackMgr::refresh_dailyrecresult, f.mgr, [&](CRecMonthResult& r) { months << r; });
    QVERIFY(f.Open(kChn));
    QTRY_COMPARE_WITH_TIMEOUT(months.count(), 1, kServiceWaitMs);
    const CRecMonthResult month = months.at(0);
    int marked = 0;
    for (int d = 1; d <= f.day.daysInMonth(); ++d) {
        const QDate date(f.day.year(), f.day.month(), d);
        bool held = false;
        for (int src : {1, 2, 4}) {
            RECORD_LIST found;
            // The expected mark comes from the service's own search, day by day, so the case does
            // not depend on which recordings the site holds. One source with a find is enough to
            // mark the day.
            CServiceManager::GetInstance()->AvSearchRecord(
                kChn, src, kNormal, At(date, 0), At(date, 23, 59, 59), found);
            held = held || !found.empty();
        }
        // A day after today has nothing recorded yet, whatever runs into it.
        if (date > QDate::currentDate())
            held = false;
        QCOMPARE(month.DayStatus(d) != 0, held);
        marked += held ? 1 : 0;
    }
    // Without this, a month with no recordings at all would pass every comparison above.
    QVERIFY(marked > 0);
    QCOMPARE(month.DayStatus(empty.day()), 0);
}

// The accepted rows follow one rule: take the first device recording that has not ended before the
// asked time, and start at the later of that time and the recording's beginning. So 07:00 becomes
// 08:00, 08:30 stays, and 09:30 becomes 10:00. The end itself still counts, so 09:00 stays 09:00.
void TstWallQueryRecord::okChecksStartTime_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("nextDay"); // the timeline also lists a device recording of the following day
    QTest::addColumn<QTime>("start"); // invalid: refused
    QTest::newRow("before the first") << QTime(7, 0) << false << QTime(8, 0);
    QTest::newRow("inside") << QTime(8, 30) << false << QTime(8, 30);
    QTest::newRow("at an end") << QTime(9, 0) << false << QTime(9, 0);
    QTest::newRow("between two") << QTime(9, 30) << false << QTime(10, 0);
    // The centre has a recording from 22:00 to 23:00, so a refusal at 22:30 shows that it is the
    // device's recordings that count here.
    QTest::newRow("after the last of the device") << QTime(22, 30) << false << QTime();
    // The next recording starts at 00:30, but on the following date, and so it is not offered as a
    // start.
    QTest::newRow("next one the following day") << QTime(21, 30) << true << QTime();
}

void TstWallQueryRecord::okChecksStartTime()
{
    QFETCH(QTime, time);
    QFETCH(bool, nextDay);
    QFETCH(QTime, start);
    Notices notices;
    QueryFixture f;
    SetDay(f.day);
    QVERIFY(f.Open(kChn));
    QCOMPARE(f.Device().size(), size_t(3));
    if (nextDay) {
        // The search covers only the selected day, so the extra recording is handed to the dialog
        // directly. Copying the last device recording keeps its other fields, and only the times
        // change.
        SrcMap shown = f.timeline->GetRecords();
        CRecordBean later = shown[RECORD_SRC_DEVICE].back();
        later.nBegin = At(f.day.addDays(1), 0, 30);
        later.nEnd = At(f.day.addDays(1), 1);
        shown[RECORD_SRC_DEVICE].push_back(later);
        QDate day = f.day;
        f.dlg.OnRefreshRecord(day, &shown, 0);
    }
    f.time->setTime(time);
    f.ok->click();
    if (!start.isValid()) {
        notices.Settle(1);
        QCOMPARE(notices.texts, QStringList{"No recording for the specified time."});
        QCOMPARE(notices.types, QList<int>{1});
        // Rejected is also the result a new dialog starts with, so this shows that OK did not
        // accept, not that something rejected the dialog.
        QCOMPARE(f.dlg.result(), int(QDialog::Rejected));
        return;
    }
    QCOMPARE(f.dlg.result(), int(QDialog::Accepted));
    QCOMPARE(f.dlg.GetDate(), f.day);
    QCOMPARE(f.dlg.GetStartTime(), At(f.day, start.hour(), start.minute()));
    QCOMPARE(f.dlg.GetRecordSrc(), RECORD_SRC_DEVICE);
    SrcMap records;
    // Starts as another source, so that finding the device afterwards proves GetRecordList wrote
    // it.
    RECORD_SRC_E src = RECORD_SRC_CENTER;
    f.dlg.GetRecordList(records, src);
    QCOMPARE(src, RECORD_SRC_DEVICE);
    QCOMPARE(records.value(RECORD_SRC_DEVICE), f.Device());
    // The chosen source does not filter the list: the centre's recording is returned along with
    // the device's.
    QCOMPARE(records.value(RECORD_SRC_CENTER).size(), size_t(1));
    notices.Settle();
    QVERIFY(notices.texts.isEmpty());
}

void TstWallQueryRecord::recordListNeedsSource()
{
    QueryFixture f;
    // A timeline whose recordings carry no source: the preview request passes the check
    // and plays nothing, leaving the dialog without a record source.
    SrcMap odd;
    CRecordBean record;
    record.lChnId = kChn;
    record.nBegin = At(f.day, 8);
    record.nEnd = At(f.day, 9);
    odd[static_cast<RECORD_SRC_E>(0)].push_back(record);
    QDate day = f.day;
    f.dlg.OnRefreshRecord(day, &odd, 0);
    f.dlg.OnPlayRecord(At(f.day, 8, 30), static_cast<RECORD_SRC_E>(0));
    QCOMPARE(int(f.dlg.GetRecordSrc()), 0);
    SrcMap records;
    // operator[] inserts an empty entry. This key and the backup value of src below are markers:
    // the refused call must leave both as they are.
    records[RECORD_SRC_CENTER];
    RECORD_SRC_E src = RECORD_SRC_BACKUP;
    f.dlg.GetRecordList(records, src);
    QVERIFY(TestSite::Logged(4, "Invalid record src[0]"));
    QCOMPARE(src, RECORD_SRC_BACKUP);
    QCOMPARE(records.keys(), QList<RECORD_SRC_E>{RECORD_SRC_CENTER});
}

void TstWallQueryRecord::timelineClickWithoutRecordingStopsPreview()
{
    Notices notices;
    QueryFixture f;
    SetDay(f.day);
    QVERIFY(f.Open(kChn));
    // Emitting the timeline's signal takes the place of a mouse click on it. 10:15 lies inside the
    // 10:00-11:00 recording, so a preview starts.
    emit f.timeline->playRecord(At(f.day, 10, 15), RECORD_SRC_DEVICE);
    QTRY_VERIFY_WITH_TIMEOUT(f.Playing(), kServiceWaitMs);
    QCOMPARE(f.dlg.GetStartTime(), At(f.day, 10, 15));
    emit f.timeline->playRecord(At(f.day, 21, 40, 5), RECORD_SRC_DEVICE);
    // 21:40:05 is past the device's last end at 21:00, so nothing can play, yet the time edit
    // still follows the click.
    QCOMPARE(f.time->time(), QTime(21, 40, 5));
    QTRY_VERIFY_WITH_TIMEOUT(!f.Playing(), kServiceWaitMs);
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"No recording for the specified time."});
    QCOMPARE(notices.types, QList<int>{1});
    // Nothing plays: Stop and the slider are closed and the speed is back at 1x.
    QTRY_VERIFY_WITH_TIMEOUT(!f.stop->isEnabled(), kServiceWaitMs);
    QVERIFY(!f.slider->isEnabled());
    QCOMPARE(f.speed->text(), QString("1x"));
    // The dialog is not shown in this case, so isVisible() would be false for both buttons.
    // isVisibleTo tells which one would appear if it were.
    QVERIFY(f.play->isVisibleTo(&f.dlg));
    QVERIFY(!f.pause->isVisibleTo(&f.dlg));
}

void TstWallQueryRecord::playPauseResume()
{
    QueryFixture f;
    SetDay(f.day);
    QVERIFY(f.Open(kChn));
    QSignalSpy plays(f.mgr, kPlayAt);
    f.time->setTime(QTime(20, 10, 0));
    f.play->click();
    // The day's first source with recordings plays from the time asked, while the start
    // time moves to that source's next recording.
    QCOMPARE(plays.count(), 1);
    // With numbers: the device's 20:00-21:00 recording holds 20:10, but the centre comes first and
    // its only recording begins at 22:00. The request therefore carries 20:10 and the centre,
    // while GetStartTime gives 22:00.
    QCOMPARE(plays.at(0).at(2).toInt(), At(f.day, 20, 10));
    QCOMPARE(plays.at(0).at(3).toUInt(), uint(RECORD_SRC_CENTER));
    QCOMPARE(plays.at(0).at(6).toInt(), 3);
    QCOMPARE(f.dlg.GetStartTime(), At(f.day, 22));
    QCOMPARE(f.dlg.GetRecordSrc(), RECORD_SRC_CENTER);
    // Player state and button are awaited together, so the checks that follow do not depend on
    // which of them changes first.
    QTRY_VERIFY_WITH_TIMEOUT(f.Playing() && f.pause->isVisibleTo(&f.dlg), kServiceWaitMs);
    QVERIFY(f.stop->isEnabled());
    QVERIFY(f.slider->isEnabled());
    QVERIFY(!f.play->isVisibleTo(&f.dlg));

    f.pause->click();
    QTRY_VERIFY_WITH_TIMEOUT(f.Paused() && f.play->isVisibleTo(&f.dlg), kServiceWaitMs);
    QVERIFY(f.stop->isEnabled());
    f.play->click();
    QTRY_VERIFY_WITH_TIMEOUT(!f.Paused() && f.pause->isVisibleTo(&f.dlg), kServiceWaitMs);
    QCOMPARE(plays.count(), 1); // resumed, not started again

    // Moves away from 1x first, so that Stop's return to position 7 can be seen; position 9 is 4x.
    f.slider->setValue(9);
    QCOMPARE(f.speed->text(), QString("4x"));
    f.stop->click();
    QTRY_VERIFY_WITH_TIMEOUT(!f.Playing() && !f.stop->isEnabled(), kServiceWaitMs);
    QVERIFY(!f.slider->isEnabled());
    QCOMPARE(f.slider->value(), 7);
    QCOMPARE(f.speed->text(), QString("1x"));
}

void TstWallQueryRecord::resumeAtThePresent_data()
{
    QTest::addColumn<bool>("recordedSince");
    QTest::newRow("recorded since: plays on from the end") << true;
    QTest::newRow("nothing recorded since: says so") << false;
}

// Today's recording played to the present ends with the pane's Resume button; a click on
// it plays on from where the picture stopped, or says that nothing has been recorded
// since, and never from the time in the dialog's time edit.
void TstWallQueryRecord::resumeAtThePresent()
{
    QFETCH(bool, recordedSince);
    Notices notices;
    QueryFixture f;
    const QDate today = QDate::currentDate();
    SimControl::SetNow(At(today, 12));
    // With the clock stopped at 12:00 the recording cannot grow during playback, so the player
    // reaches a fixed end.
    SimControl::Freeze(true);
    // The guard runs on every way out, including the early return of a failed check, so a stopped
    // clock does not carry over into the next row.
    const auto thaw = qScopeGuard([] { SimControl::Freeze(false); });
    // Today's device recording runs now: it ends at the present and grows with the clock.
    QVERIFY(SimControl::SetRecordings(kChn, RECORD_SRC_DEVICE, At(today, 0), At(today, 23, 59, 59),
        {{At(today, 8), At(today, 23), kNormal}}));
    QVERIFY(SimControl::SetRecordings(kChn, RECORD_SRC_CENTER, At(today, 0), At(today, 23, 59, 59), {}));
    QVERIFY(SimControl::SetRecordings(kChn, RECORD_SRC_BACKUP, At(today, 0), At(today, 23, 59, 59), {}));
    f.calendar->SetDateTime(QDateTime(today, QTime(0, 0)));
    f.dlg.SetChannel(kChn);
    QTRY_VERIFY_WITH_TIMEOUT(!f.Device().empty(), kServiceWaitMs);
    // A decoy: 08:30 lies inside the recording, so a resume that wrongly used the time edit would
    // start there and fail the check on the start time.
    f.time->setTime(QTime(8, 30));
    QSignalSpy plays(f.mgr, kPlayAt);
    // Three seconds before the present, so that playback runs to its end within the wait.
    const N_TIME_T nearEnd = At(today, 11, 59, 57);
    emit f.timeline->playRecord(nearEnd, RECORD_SRC_DEVICE);
    QTRY_VERIFY_WITH_TIMEOUT(f.Playing(), kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!f.Playing(), kServiceWaitMs);
    const N_TIME_T ended = f.mgr->GetEndedAt();
    // The stopping point must lie after 11:59:57 and no later than 12:00:00, the end of what was
    // recorded.
    QVERIFY(ended > nearEnd && ended <= At(today, 12));
    if (recordedSince) {
        // Once the clock runs and has moved on, the recording reaches past the stopping point and
        // there is something left to play.
        SimControl::Freeze(false);
        SimControl::Advance(30);
    }
    // Searched from the pane, because the button held in f.play carries the same object name in
    // the control panel.
    auto* resume = f.pane->findChild<QPushButton*>(QStringLiteral("Resume"));
    QVERIFY(resume);
    QSignalSpy asked(f.pane, &VideoPlay::play_record);
    resume->click();
    // The pane sends its request in both rows; whether a play follows or a notice appears is
    // settled after that.
    QCOMPARE(asked.count(), 1);
    if (recordedSince) {
        QTRY_COMPARE_WITH_TIMEOUT(plays.count(), 2, kServiceWaitMs);
        // The second request starts exactly where the picture stopped, with no gap and no repeated
        // stretch.
        QCOMPARE(plays.at(1).at(2).toInt(), ended);
        QTRY_VERIFY_WITH_TIMEOUT(f.Playing(), kServiceWaitMs);
    } else {
        const QString at = QDateTime::fromSecsSinceEpoch(ended).toString(QStringLiteral("hh:mm:ss"));
        notices.Settle(1);
        QCOMPARE(notices.texts, QStringList{QStringLiteral("Nothing has been recorded since %1.").arg(at)});
        QVERIFY(!f.Playing());
        // Still only the first play: the refused resume sent no request to the playback manager.
        QCOMPARE(plays.count(), 1);
    }
}

// One row for each slider position, named by its speed text, so an entry added to the tables is
// covered without a change here.
void TstWallQueryRecord::speedSliderSendsWallCodes_data()
{
    QTest::addColumn<int>("position");
    for (int pos = 0; pos < SPEED_TABLE_SIZE; ++pos)
        QTest::newRow(qPrintable(PLAYBACK_SPEED_TEXT[pos])) << pos;
}

void TstWallQueryRecord::speedSliderSendsWallCodes()
{
    QFETCH(int, position);
    QueryFixture f;
    SetDay(f.day);
    QVERIFY(f.Open(kChn));
    emit f.timeline->playRecord(At(f.day, 8, 10), RECORD_SRC_DEVICE);
    QTRY_VERIFY_WITH_TIMEOUT(f.Playing() && f.slider->isEnabled(), kServiceWaitMs);
    QSignalSpy speeds(f.mgr, &VideoPlaybackMgr::set_play_speed);
    // From another position first, so that every position sends its code.
    f.slider->setValue(position == 0 ? 11 : 0);
    // Drops the code sent by the preparing move, leaving exactly one to count for the position
    // under test.
    speeds.clear();
    f.slider->setValue(position);
    QCOMPARE(f.speed->text(), PLAYBACK_SPEED_TEXT[position] + "x");
    QCOMPARE(speeds.count(), 1);
    QCOMPARE(speeds.at(0).at(1).toInt(), WALL_PLAYBACK_SPEED_VALUE[position]);
    // Codes the wall table lacks (the playback page's 105 and 5) move nothing.
    for (int code : {105, 5, 0}) {
        f.dlg.SetSpeedByCode(code);
        QCOMPARE(f.slider->value(), position);
        QCOMPARE(f.speed->text(), PLAYBACK_SPEED_TEXT[position] + "x");
    }
    // A code from the wall table does move the slider. In the row for position 9 it is already
    // there, and the checks hold as well.
    f.dlg.SetSpeedByCode(WALL_PLAYBACK_SPEED_VALUE[9]);
    QCOMPARE(f.slider->value(), 9);
    QCOMPARE(f.speed->text(), QString("4x"));
}

void TstWallQueryRecord::hidingStopsPreview_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "ok";
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("title bar close") << "close";
    QTest::newRow("hide") << "hide";
}

void TstWallQueryRecord::hidingStopsPreview()
{
    QFETCH(QString, how);
    QueryFixture f;
    SetDay(f.day);
    // Shown here, unlike in the other cases, because the preview is to stop when the dialog goes
    // from visible to hidden.
    f.dlg.show();
    QVERIFY(f.Open(kChn));
    emit f.timeline->playRecord(At(f.day, 10, 20), RECORD_SRC_DEVICE);
    QTRY_VERIFY_WITH_TIMEOUT(f.Playing(), kServiceWaitMs);
    // 10:30 lies inside the 10:00-11:00 recording, so OK accepts it unchanged, and it differs from
    // the 10:20 at which the preview began.
    f.time->setTime(QTime(10, 30));
    if (how == "ok")
        f.ok->click();
    else if (how == "cancel")
        f.cancel->click();
    else if (how == "close")
        f.dlg.OnCloseWindow();
    else
        f.dlg.hide();
    QVERIFY(f.dlg.isHidden());
    // Hiding takes effect at once, but the player stops through the event loop, so only this check
    // has to poll.
    QTRY_VERIFY_WITH_TIMEOUT(!f.Playing(), kServiceWaitMs);
    QVERIFY(f.timeline->GetRecords().isEmpty());
    if (how == "ok") {
        QCOMPARE(f.dlg.result(), int(QDialog::Accepted));
        QCOMPARE(f.dlg.GetStartTime(), At(f.day, 10, 30));
        SrcMap records;
        RECORD_SRC_E src = RECORD_SRC_CENTER;
        // The timeline has just been found empty, so these three recordings must come from what
        // the dialog kept when OK was pressed. A caller can therefore read the accessors after the
        // dialog has closed.
        f.dlg.GetRecordList(records, src);
        QCOMPARE(records.value(RECORD_SRC_DEVICE).size(), size_t(3));
    }
}

HALVERN_TEST_MAIN(TstWallQueryRecord)
#include "tst_wall_query_record.moc"
} // namespace tst_wall_query_record
