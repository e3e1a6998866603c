// The timeline widget: rows shown after a search, dates, the title, row clicks in both
// modes, zooming, Smart mode, Reset and Clear, locks, the 1000 ms clock (driven by calling
// its slot) and the date pop-up.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>
#include <cmath>

#include "custom_calendar.h"
#include "playback_timeline_delegate.h"
#include "playback_timeline_form.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "test_site.h"
#include "time_line_view_header.h"
#include "timeline_fixture.h"
#include "timeline_view.h"

namespace tst_timeline_form {

using namespace TimelineFixture;

namespace {

// One recorded request: the time in seconds and the source as a plain int, which QCOMPARE can
// print. The sources seen in these tests are 1 for centre, 2 for device and 4 for backup.
struct Play
{
    int time;
    int source;
};

// A shown timeline with its play requests and resync requests recorded.
struct Timeline
{
    // The constructor connects the form's signals to lambdas that append to the vectors below, so
    // a test reads what was requested without a spy for each signal.
    PlayBackTimelineForm form;
    QVector<Play> plays;
    QVector<Play> syncPlays;
    QVector<QVector<int>> resyncs;

    // On screen: painted through the window's backing store, as the operator sees it.
    explicit Timeline(bool onScreen = false)
    {
        QObject::connect(&form, &PlayBackTimelineForm::playRecord,
                         [this](N_TIME_T t, RECORD_SRC_E s) { plays.append({t, int(s)}); });
        QObject::connect(&form, &PlayBackTimelineForm::playSyncRecord,
                         [this](N_TIME_T t, RECORD_SRC_E s) { syncPlays.append({t, int(s)}); });
        // Stored flat as source, time, threshold; the clock test compares whole triples in that
        // order.
        QObject::connect(&form, &PlayBackTimelineForm::sync_play_time,
                         [this](RECORD_SRC_E s, N_TIME_T t, N_TIME_T th) { resyncs.append({int(s), t, th}); });
        form.resize(700, 200);
        // With this attribute Qt lays the form out and treats it as visible without putting a
        // window on the screen, enough for tests that send their own events.
        if (!onScreen)
            form.setAttribute(Qt::WA_DontShowOnScreen);
        form.show();
        QApplication::processEvents();
    }
    TimeLineViewHeader* Ruler() { return form.Ruler(); }
    // Children are found by object name. A renamed widget gives a null pointer here, and the tests
    // use the result directly.
    QSlider* Slider() { return form.findChild<QSlider*>(QStringLiteral("playBackVerSlider")); }
    QLabel* Label(const char* name) { return form.findChild<QLabel*>(QLatin1String(name)); }
    QPushButton* Button(const char* name) { return form.findChild<QPushButton*>(QLatin1String(name)); }
    // The highlight is read as style sheet text, so it has to match kWhite or kGrey character for
    // character.
    QString Colour(const char* label) { return Label(label)->styleSheet(); }
    // Clicks a row of the view at x (the pointer moves there first).
    void ClickRow(int row, int x)
    {
        // Aims 10 pixels below the row's top. Rows add 26 pixels each to the view's height, so the
        // point lies inside the row.
        QWidget* vp = form.View()->viewport();
        const QPoint pos(x, form.View()->rowViewportPosition(row) + 10);
        SendMouse(vp, QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
        SendMouse(vp, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
        SendMouse(vp, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
    }
    // Maps x to a time by its share of the ruler's width, cutting off the fraction. With a span of
    // 86400 s and a section 700 pixels wide, x 150 gives 18514 s after the start, or 05:08:34.
    int TimeAt(int x) { return Ruler()->GetStartTime() + int(double(Ruler()->Span()) * x / Ruler()->sectionSize(0)); }
};

// One tick of the widget's 1000 ms clock.
void Tick(PlayBackTimelineForm& form)
{
    // The direct connection runs the slot before the call returns, so a test can check the result
    // at once. The slot is found by name; if it is missing, QVERIFY records the failure but leaves
    // just this helper.
    QVERIFY(QMetaObject::invokeMethod(&form, "OnSyncTimeOut", Qt::DirectConnection));
}

// Every Qt warning while it lives, each also passed on to the handler before.
class Warnings
{
public:
    // Keeps the old handler for the destructor to restore. One object at a time: a second would
    // save Handle as the previous handler, and Handle would then call itself.
    Warnings() { s_previous = qInstallMessageHandler(&Warnings::Handle); }
    ~Warnings() { qInstallMessageHandler(s_previous); }
    QStringList Seen() const { return s_seen; }

private:
    // Qt takes a plain function here, which has no object to work on; hence the static members.
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        // Debug and info messages are passed on but not collected; warnings and anything more
        // severe are.
        if (type != QtDebugMsg && type != QtInfoMsg)
            s_seen << text;
        s_previous(type, context, text);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_seen;
};

// The paints of the rows: those once the ruler asked for one, and those inside its paint.
struct RowPaints : QObject
{
    RowPaints(QWidget* rows, QWidget* ruler) : m_ruler(ruler) { rows->installEventFilter(this); }
    // Runs ahead of the rows' own paint handling. The ruler's paintingActive tells whether its
    // painter is still open at that moment, which would mean the rows are being painted from
    // inside the ruler's paint.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            afterAsked += asked ? 1 : 0;
            inRulerPaint += m_ruler->paintingActive() ? 1 : 0;
        }
        // False lets the paint carry on to the rows; the filter just counts.
        return false;
    }
    // Set from outside when the ruler emits sig_repaint, so paints from before the request do not
    // count.
    bool asked = false;
    int afterAsked = 0;
    int inRulerPaint = 0;

private:
    QWidget* m_ruler;
};

const char* kWhite = "QLabel{color:#ffffff;}";
const char* kGrey = "QLabel{color:#999999;}";

// Holds one device record from 08:00 to 09:00 local time and no entry for the other sources, so a
// search with it should show the device row alone.
QMap<RECORD_SRC_E, RECORD_LIST> DayRecords(const QDate& day)
{
    QMap<RECORD_SRC_E, RECORD_LIST> records;
    CRecordBean rec;
    rec.nBegin = LocalSecs(day, 8);
    rec.nEnd = LocalSecs(day, 9);
    records[RECORD_SRC_DEVICE] = {rec};
    return records;
}

}  // namespace

// Every test builds its own Timeline, so zoom, date and play state start afresh, while the
// logged-in site is shared by the whole class. The usual course is to call the form or send mouse
// events, then read the ruler, the labels and the recorded signals. Times are local seconds, which
// is why the zone is set before the first test.
class TstTimelineForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        SetZone("Europe/Berlin");
        QVERIFY(site.IsValid());
        QCOMPARE(site.Login(), 0);
    }

    void recordsShowDeviceRow()
    {
        Timeline t;
        const QDate today = QDate::currentDate();
        auto records = DayRecords(today);
        t.form.SetRecords(-1, today, &records, 18, -1);
        // One row of 26 pixels plus a fixed 16. The calls further down fit the same sum: three
        // rows give 94 and two give 68.
        QCOMPARE(t.form.View()->maximumHeight(), 42);
        QVERIFY(t.form.View()->isRowHidden(0));
        QVERIFY(!t.form.View()->isRowHidden(1));
        QVERIFY(!t.Label("label_device")->isHidden());
        QVERIFY(t.Label("label_center")->isHidden());
        // The copy is held and read back.
        QCOMPARE(t.form.GetRecords().value(RECORD_SRC_DEVICE).size(), size_t(1));
        // The form was given a pointer to this map, so emptying it shows whether the form still
        // depends on the caller's data.
        records.clear();
        QCOMPARE(t.form.GetRecords().value(RECORD_SRC_DEVICE).front().nBegin, LocalSecs(today, 8));
        // A later refresh keeps the chosen rows.
        std::list<CPlaybackTagInfo> tags(1);
        t.form.SetTags(-1, today, tags);
        QVERIFY(t.form.View()->isRowHidden(0));

        t.form.ShowSourceRows(true, true, true);
        QCOMPARE(t.form.View()->maximumHeight(), 94);
        t.form.ShowSourceRows(true, false, true);
        QCOMPARE(t.form.View()->maximumHeight(), 68);
        // With no row chosen the height is left at the 68 of the call before, though the labels
        // are hidden.
        t.form.ShowSourceRows(false, false, false);
        QCOMPARE(t.form.View()->maximumHeight(), 68);
        QVERIFY(t.Label("label_backup")->isHidden());
    }

    void recordsDate()
    {
        Timeline t;
        QSignalSpy dates(&t.form, &PlayBackTimelineForm::date_changed);
        const QDate today = QDate::currentDate();
        auto records = DayRecords(today);
        t.Button("TimelineZoomin")->click();
        t.Button("TimelineZoomin")->click();
        const int span = t.Ruler()->Span();
        // Two steps in from the whole day, at 14400 s a step: 86400, 72000, 57600.
        QCOMPARE(span, 57600);
        // Records for the date already shown must not emit date_changed or undo the operator's
        // zoom.
        t.form.SetRecords(-1, today, &records, 18, -1);
        QCOMPARE(dates.count(), 0);
        QCOMPARE(t.Ruler()->Span(), span);

        const QDate other = today.addDays(-3);
        // A different date resets the view: whole-day span, slider back at 1, centre at noon, and
        // one date_changed carrying the new date.
        t.form.SetRecords(-1, other, &records, 18, -1);
        QCOMPARE(dates.count(), 1);
        QCOMPARE(dates.first().first().toDate(), other);
        QCOMPARE(t.Ruler()->Span(), 86400);
        QCOMPARE(t.Ruler()->CenterTime(), double(LocalSecs(other, 12)));
        QCOMPARE(t.Button("btndateEdit")->text(), other.toString(QStringLiteral("yyyy/MM/dd")));
        QCOMPARE(t.Slider()->value(), 1);
    }

    void title()
    {
        Timeline t;
        const QDate today = QDate::currentDate();
        CChannelBean bean;
        const CHN_ID chn = MakeChnId(1, 1);
        QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(chn, bean), 0);
        auto records = DayRecords(today);
        t.form.SetRecords(chn, today, &records, 18, -1);
        QCOMPARE(t.form.findChild<QLabel*>(QStringLiteral("LabelPlayBacktimeTop"))->text(),
                 QString::fromStdString(bean.strName));
        // Guards the comparison above, which would also hold if both the channel's name and the
        // label were empty.
        QVERIFY(!bean.strName.empty());
        // An unknown channel must clear the title; otherwise the previous channel's name would
        // stay over the new records.
        t.form.SetRecords(MakeChnId(999, 77), today, &records, 18, -1);
        QCOMPARE(t.form.findChild<QLabel*>(QStringLiteral("LabelPlayBacktimeTop"))->text(), QString());
    }

    void rowClicks()
    {
        Timeline t;
        // Empty rows still ask to play at the time under the pointer with the row's source.
        const int sources[3] = {1, 2, 4};
        for (int row = 0; row < 3; ++row) {
            // The x differs by one pixel per row, so a time left over from the previous click
            // would not match.
            t.ClickRow(row, 150 + row);
            QCOMPARE(t.plays.size(), row + 1);
            QCOMPARE(t.plays.last().source, sources[row]);
            QCOMPARE(t.plays.last().time, t.TimeAt(150 + row));
        }
        QVERIFY(t.syncPlays.isEmpty());

        // Synchronous: only playSyncRecord; the clock restarts there and the highlight moves.
        t.form.SetSyncMode(true);
        t.ClickRow(2, 200);
        // Still the three requests from the loop: in synchronous mode the click goes to
        // playSyncRecord instead of playRecord.
        QCOMPARE(t.plays.size(), 3);
        QCOMPARE(t.syncPlays.size(), 1);
        QCOMPARE(t.syncPlays.last().source, 4);
        QCOMPARE(t.Colour("label_backup"), QString(kWhite));
        QCOMPARE(t.Colour("label_center"), QString(kGrey));
        QCOMPARE(t.form.View()->Delegate()->PlayRow(), 2);
        // At normal speed a tick adds one second, so the clock must have started from the clicked
        // time.
        Tick(t.form);
        QCOMPARE(t.form.PlayTime(), t.syncPlays.last().time + 1);

        // Synchronous mode highlights the synchronous source whatever is asked for.
        t.form.nSyncSource = RECORD_SRC_DEVICE;
        // Backup is asked for, but the synchronous source set just before wins, so nPlaySource
        // becomes 2 and the device label turns white.
        t.form.SetPlaySource(RECORD_SRC_BACKUP);
        QCOMPARE(int(t.form.nPlaySource), 2);
        QCOMPARE(t.Colour("label_device"), QString(kWhite));
        QCOMPARE(t.Colour("label_backup"), QString(kGrey));
        t.form.SetSyncMode(false);
        // The rows stand for 1, 2 and 4, so 3 matches none: every label goes grey and the
        // delegate's play row becomes -1.
        t.form.SetPlaySource(static_cast<RECORD_SRC_E>(3));
        for (const char* label : {"label_center", "label_device", "label_backup"})
            QCOMPARE(t.Colour(label), QString(kGrey));
        QCOMPARE(t.form.View()->Delegate()->PlayRow(), -1);
    }

    void clicksPaintCleanly_data()
    {
        QTest::addColumn<bool>("twice");
        QTest::newRow("click") << false;
        QTest::newRow("double click") << true;
    }

    // A click on the ruler, the pointer moved there: the tip's paint asks the rows to
    // repaint (their tip line follows); they do, once the ruler's painter has ended, and
    // no painter is left active.
    void clicksPaintCleanly()
    {
        QFETCH(bool, twice);
        // Shown for real, because the test is about the order of paints in the window's backing
        // store.
        Timeline t(true);
        QVERIFY(QTest::qWaitForWindowExposed(&t.form));
        RowPaints rows(t.form.View()->viewport(), t.Ruler()->viewport());
        QObject::connect(t.Ruler(), &TimeLineViewHeader::sig_repaint, [&rows] { rows.asked = true; });
        // Created after the window is exposed, so messages from building and showing the form are
        // not counted.
        const Warnings warnings;
        QWidget* vp = t.Ruler()->viewport();
        const QPoint pos(240, 10);
        SendMouse(vp, QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
        SendMouse(vp, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
        SendMouse(vp, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
        if (twice) {
            // Qt delivers the second press of a double click as its own event type, followed by an
            // ordinary release.
            SendMouse(vp, QEvent::MouseButtonDblClick, pos, Qt::LeftButton, Qt::LeftButton);
            SendMouse(vp, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
        }
        QTRY_VERIFY_WITH_TIMEOUT(rows.asked, kServiceWaitMs);
        // Delivers the paints that were queued by the request before the counters are read.
        QCoreApplication::processEvents();
        QCOMPARE(warnings.Seen(), QStringList());
        QCOMPARE(rows.inRulerPaint, 0);
        // Proves that the rows did repaint after the request; without it, the zero above could
        // simply mean that they were not painted at all.
        QTRY_VERIFY_WITH_TIMEOUT(rows.afterAsked > 0, kServiceWaitMs);
    }

    void zoomLimits()
    {
        Timeline t;
        const double centre = t.Ruler()->CenterTime();
        QCOMPARE(t.Slider()->value(), 1);
        QCOMPARE(t.Ruler()->Span(), 86400);
        // Slider positions 0 and 1 both show the whole day, so this step moves the slider but
        // leaves the span at 86400.
        t.Button("TimelineZoomout")->click();
        QCOMPARE(t.Slider()->value(), 0);
        QCOMPARE(t.Ruler()->Span(), 86400);
        t.Button("TimelineZoomin")->click();
        QCOMPARE(t.Slider()->value(), 1);
        QCOMPARE(t.Ruler()->Span(), 86400);
        // Going out and back in must leave the centre exactly where it was.
        QCOMPARE(t.Ruler()->CenterTime(), centre);
        // The wheel steps the same slider.
        QWheelEvent wheel(QPointF(100, 10), t.form.View()->viewport()->mapToGlobal(QPoint(100, 10)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // An angle delta of 120 is one wheel notch and moves the slider by one, from 1 to 2, which
        // narrows the span to 72000.
        QApplication::sendEvent(t.form.View()->viewport(), &wheel);
        QCOMPARE(t.Slider()->value(), 2);
        QCOMPARE(t.Ruler()->Span(), 72000);
    }

    void smartType()
    {
        Timeline t;
        t.form.SetPlaybackType(300);
        QVERIFY(t.Button("btndateEdit")->isHidden());
        QVERIFY(t.Label("label_backup")->isHidden());
        QVERIFY(!t.Button("PlaybacktimeSmart")->isHidden());
        // With day crossing off, the ten clicks to the left below stop at today's midnight and
        // emit no date change.
        QVERIFY(!t.Ruler()->bCrossDay);
        const QDate today = QDate::currentDate();
        QSignalSpy dates(&t.form, &PlayBackTimelineForm::date_changed);
        for (int i = 0; i < 10; ++i)
            t.Button("TimelineLeft")->click();
        QCOMPARE(dates.count(), 0);
        QCOMPARE(t.Ruler()->GetStartTime(), LocalSecs(today, 0));

        t.form.SetPlaybackType(0);
        QVERIFY(!t.Button("btndateEdit")->isHidden());
        QVERIFY(t.Button("PlaybacktimeSmart")->isHidden());
        QVERIFY(t.Ruler()->bCrossDay);
        // Leaving Smart mode brings back the date button and day crossing, but not the backup
        // label.
        QVERIFY(t.Label("label_backup")->isHidden());
    }

    void resetAndClear()
    {
        Timeline t;
        const QDate today = QDate::currentDate();
        auto records = DayRecords(today.addDays(-1));
        std::list<CPlaybackTagInfo> tags(2);
        std::list<CPlaybackLockInfo> locks(1);
        t.form.SetRecords(-1, today.addDays(-1), &records, 18, -1);
        t.form.SetTags(-1, today, tags);
        t.form.SetLocks(-1, today, locks);
        // Loading another day put the span at 86400, so one step gives the 72000 that Reset has to
        // keep.
        t.Button("TimelineZoomin")->click();
        t.form.SetPlayTime(LocalSecs(today, 3));
        // Reset drops the records and the play time and returns to noon today, but keeps the zoom,
        // tags and locks. Clear, tested at the end, empties the tags and locks too.
        t.form.Reset();
        QCOMPARE(t.Ruler()->Span(), 72000);
        QCOMPARE(t.form.Tags().size(), size_t(2));
        QCOMPARE(t.form.Locks().size(), size_t(1));
        QVERIFY(t.form.GetRecords().isEmpty());
        QCOMPARE(t.form.PlayTime(), -1);
        QCOMPARE(t.Ruler()->PlayTime(), -1);
        QCOMPARE(t.Ruler()->CenterTime(), double(LocalSecs(today, 12)));
        QCOMPARE(t.Button("btndateEdit")->text(), today.toString(QStringLiteral("yyyy/MM/dd")));

        t.form.SetRecords(-1, today, &records, 18, -1);
        t.form.Clear();
        QVERIFY(t.form.GetRecords().isEmpty());
        QVERIFY(t.form.Tags().empty());
        QVERIFY(t.form.Locks().empty());
        QCOMPARE(int(t.form.nPlaySource), 0);
    }

    void locks()
    {
        Timeline t;
        std::list<CPlaybackLockInfo> locks(2);
        locks.front().strId = "a";
        locks.front().nBegin = 100;
        locks.front().nEnd = 200;
        locks.back().strId = "b";
        locks.back().nBegin = 300;
        locks.back().nEnd = 400;
        t.form.SetLocks(1, QDate(), locks);

        // Showing a lock copies its begin and end into the form's marks; a null pointer sets both
        // to -1.
        t.form.OnShowLock(&locks.back());
        QCOMPARE(t.form.nLockStartTime, 300);
        QCOMPARE(t.form.nLockEndTime, 400);
        t.form.OnShowLock(nullptr);
        QCOMPARE(t.form.nLockStartTime, -1);
        QCOMPARE(t.form.nLockEndTime, -1);
        // Marking a lock: shown locks are ignored and deleting keeps the marks.
        t.form.nLockStartTime = 150;
        // A start together with an end of 0 counts as a lock still being marked.
        t.form.nLockEndTime = 0;
        t.form.OnShowLock(&locks.back());
        QCOMPARE(t.form.nLockStartTime, 150);
        CPlaybackLockInfo byId;
        byId.strId = "b";
        // Only the id is filled in, so the match cannot come from the times; the entry "b" goes
        // and "a" stays.
        t.form.OnDelLock(byId);
        QCOMPARE(t.form.Locks().size(), size_t(1));
        QCOMPARE(t.form.Locks().front().strId, std::string("a"));
        QCOMPARE(t.form.nLockStartTime, 150);
        // With an end set, marking is over. Deleting now resets the start to -1 and leaves the end
        // at 160, even though the id matches nothing in the list.
        t.form.nLockEndTime = 160;
        CPlaybackLockInfo unknown;
        unknown.strId = "zz";
        t.form.OnDelLock(unknown);
        QCOMPARE(t.form.Locks().size(), size_t(1));
        QCOMPARE(t.form.nLockStartTime, -1);
        QCOMPARE(t.form.nLockEndTime, 160);
    }

    void clock_data()
    {
        QTest::addColumn<int>("speed");
        QTest::newRow("normal") << int(PLAY_SPEED_NORMAL);
        QTest::newRow("4x") << int(PLAY_SPEED_FORWARD_5);
        QTest::newRow("reverse 2x") << int(PLAY_SPEED_BACKWARD_104);
    }
    void clock()
    {
        QFETCH(int, speed);
        Timeline t;
        QSignalSpy asks(&t.form, &PlayBackTimelineForm::get_play_time);
        Tick(t.form);
        Tick(t.form);
        // Outside synchronous mode the form keeps no time of its own and asks for it once per
        // tick.
        QCOMPARE(asks.count(), 2);
        QVERIFY(t.resyncs.isEmpty());

        const double m = CCommonUtil::GetPlaybackSpeedMagnification(speed);
        // Five ticks' worth of playback, made positive for reverse speeds: a magnification of 4
        // gives 20, and -2 gives 10.
        const int threshold = int(std::fabs(5 * m));
        t.form.Reset();
        t.form.SetSyncMode(true);
        t.form.SetSyncSpeed(static_cast<tagPlaybackSpeed>(speed));
        t.form.SetSyncPaused(false);   // the clock starts at the ruler's left edge
        const int start = t.Ruler()->GetStartTime();
        t.form.nSyncSource = RECORD_SRC_CENTER;
        // The first tick after starting asks for a resync straight away, with the time already
        // moved on by one step from the ruler's left edge.
        Tick(t.form);
        QCOMPARE(t.resyncs.size(), 1);
        QCOMPARE(t.resyncs[0], (QVector<int>{1, int(start + m), threshold}));
        QCOMPARE(asks.count(), 2);

        const int from = LocalSecs(QDate::currentDate(), 9);
        // Playing a record restarts both the time and the count of ticks, so the next resync comes
        // on the fifth tick. At a magnification of 4 the ticks show 4, 8, 12 and 16 s past the
        // start, then resync at 20.
        t.form.OnPlayRecord(from, RECORD_SRC_DEVICE);
        for (int tick = 1; tick <= 4; ++tick) {
            Tick(t.form);
            QCOMPARE(t.resyncs.size(), 1);
            QCOMPARE(t.Ruler()->PlayTime(), int(from + tick * m));
        }
        Tick(t.form);
        QCOMPARE(t.resyncs.size(), 2);
        QCOMPARE(t.resyncs[1], (QVector<int>{2, int(from + 5 * m), threshold}));
        // Fails if a speed has magnification 0, where the time checks above would pass without the
        // clock moving.
        QVERIFY(threshold > 0);
        QCOMPARE(t.form.PlayTime(), int(from + 5 * m));
        // The page's play time is ignored meanwhile; pausing stops the clock.
        t.form.SetPlayTime(5);
        QCOMPARE(t.form.PlayTime(), int(from + 5 * m));
        t.form.SetSyncPaused(true);
        // This tick has to leave the time alone, since the clock was just paused.
        Tick(t.form);
        QCOMPARE(t.form.PlayTime(), int(from + 5 * m));
    }

    void lockClicks_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("tolerance");
        QTest::newRow("300 s") << 0 << 12;
        QTest::newRow("whole day") << 10 << 1440;
    }
    void lockClicks()
    {
        QFETCH(int, level);
        QFETCH(int, tolerance);
        Timeline t;
        t.Ruler()->SetZoomLevel(level);
        QVector<CPlaybackLockInfo*> shown;
        QObject::connect(&t.form, &PlayBackTimelineForm::show_lock, [&](CPlaybackLockInfo* p) { shown.append(p); });
        QWidget* vp = t.Ruler()->viewport();
        // The move sets the tip time, from which the lock distances are measured below.
        SendMouse(vp, QEvent::MouseMove, QPoint(200, 10), Qt::NoButton, Qt::NoButton);
        const int at = t.Ruler()->GetTipTime();
        std::list<CPlaybackLockInfo> locks(3);
        auto it = locks.begin();
        (it++)->nBegin = at - tolerance - 1;
        (it++)->nBegin = at + tolerance;
        it->nBegin = at - tolerance;
        // At tolerance 12 the locks begin 13 s before the tip, 12 s after and 12 s before. The
        // first is one second too far; the other two fit exactly, and the earlier one in the list
        // is chosen.
        t.form.SetLocks(1, QDate(), locks);
        SendMouse(vp, QEvent::MouseButtonPress, QPoint(200, 10), Qt::LeftButton, Qt::LeftButton);
        SendMouse(vp, QEvent::MouseButtonRelease, QPoint(200, 10), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0]);
        QCOMPARE(shown[0]->nBegin, at + tolerance);
        // The pointer leads into the form's own list, not the local one, so it is good only while
        // that entry exists.
        QCOMPARE(shown[0], &*std::next(t.form.Locks().begin()));

        SendMouse(vp, QEvent::MouseMove, QPoint(500, 10), Qt::NoButton, Qt::NoButton);
        // A right press reports a null lock, telling the receiver to show none.
        SendMouse(vp, QEvent::MouseButtonPress, QPoint(500, 10), Qt::RightButton, Qt::RightButton);
        QCOMPARE(shown.size(), 2);
        QVERIFY(!shown[1]);

        // Without a list a press emits nothing and leaves a log entry; hence the count stays at 2.
        t.form.View()->SetLockList(nullptr);
        SendMouse(vp, QEvent::MouseButtonPress, QPoint(500, 10), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(shown.size(), 2);
        QVERIFY(TestSite::Logged(4, QStringLiteral("pLockList is null")));
    }

    void datePopup()
    {
        Timeline t;
        QSignalSpy asks(&t.form, &PlayBackTimelineForm::pop_calendar_daliyrec);
        QSignalSpy dates(&t.form, &PlayBackTimelineForm::date_changed);
        QPushButton* button = t.Button("btndateEdit");
        CustomCalendar* calendar = t.form.pCalendar;
        QCOMPARE(calendar->size(), QSize(285, 240));
        // Low on the screen: the calendar above the button fits there.
        t.form.move(50, 350);
        button->click();
        QVERIFY(calendar->isVisible());
        const QPoint at = button->mapToGlobal(QPoint(0, 0));
        // The calendar is 240 tall and starts 285 above the button, which leaves 45 pixels between
        // them.
        QCOMPARE(calendar->pos(), QPoint(at.x() - 20, at.y() - 285));
        QCOMPARE(asks.count(), 1);
        QCOMPARE(asks.last().first().toDate(), QDate::currentDate());
        QCOMPARE(calendar->GetSelectedDate(), QDate::currentDate());
        // The same button closes an open calendar, and closing must not ask for the month's
        // recordings again.
        button->click();
        QVERIFY(!calendar->isVisible());
        QCOMPARE(asks.count(), 1);

        button->click();
        // Emitting the calendar's own signal stands in for paging. The form turns the year and
        // month into the first day of that month and asks again.
        emit calendar->currentpage_changed(2026, 2);
        QCOMPARE(asks.last().first().toDate(), QDate(2026, 2, 1));
        const QDate day(2026, 2, 17);
        emit calendar->calendar_clicked(day);
        QVERIFY(!calendar->isVisible());
        QCOMPARE(dates.count(), 1);
        QCOMPARE(dates.last().first().toDate(), day);
        QCOMPARE(button->text(), QStringLiteral("2026/02/17"));
        QCOMPARE(t.Ruler()->CenterTime(), double(LocalSecs(day, 12)));

        button->click();
        QVERIFY(calendar->isVisible());
        QEvent deactivate(QEvent::WindowDeactivate);
        // Sent by hand, because losing the focus for real would depend on the window system.
        QApplication::sendEvent(calendar, &deactivate);
        QVERIFY(!calendar->isVisible());

        // The ruler crossing midnight moves the button's date too.
        t.Ruler()->SetZoomLevel(0);
        // Thirty seconds past midnight at the closest zoom, so a single click to the left carries
        // the centre into the day before, from 17 to 16 February.
        t.Ruler()->SetCenterTime(LocalSecs(day, 0, 0, 30));
        t.Button("TimelineLeft")->click();
        QCOMPARE(button->text(), QStringLiteral("2026/02/16"));
        QCOMPARE(dates.last().first().toDate(), day.addDays(-1));
    }

private:
    // Built with the test object and kept until it ends, so the login made in initTestCase serves
    // all the tests.
    TestSite site;
};

HALVERN_TEST_MAIN(TstTimelineForm)
#include "tst_timeline_form.moc"
} // namespace tst_timeline_form
