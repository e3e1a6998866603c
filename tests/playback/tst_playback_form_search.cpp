// The playback page's searches and playback control against the demo site and the media
// engine: where a normal search puts its channels, the time-range rules of the range
// searches, the record types asked for, view searches, result routing by pane, the play,
// step and tag-play buttons, and synchronised playback.
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "page_fixture.h"
#include "playback_file_view.h"
#include "playback_right_panel.h"
#include "playback_timeline_form.h"
#include "playback_video_chn_panel.h"
#include "test_main.h"
#include "tree_model.h"
#include "tree_view_ex.h"
#include "view_panel.h"
#include "svc_common_util.h"
#include "video_play_status_bean.h"

namespace tst_playback_form_search {

using namespace page_test;

namespace {

// The signal play_record is overloaded, so its address is ambiguous until qOverload picks a
// signature. The parameter types here must match the signal's declaration exactly, and the lambdas
// connected to it take the same seven arguments.
const auto kPlayAt = qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, uint, int, N_HWND, int>(&VideoPlaybackMgr::play_record);

// The pane's window handle is written as a decimal number, the form these tests look for in the
// logged library calls. The trailing space ends the number, so the text for window 12 does not
// also occur in that for window 123, and callers can append the next argument, as in "pause=1".
std::string WndArg(VideoPlay* pane)
{
    return "wnd=" + std::to_string(reinterpret_cast<quintptr>(pane->GetPlayWnd())) + " ";
}

// The times each manager was asked to play from, by pane.
struct PlaySpy : QObject {
    // Only plays requested after construction are recorded, so tests create the spy once the
    // search's own playback has started. Using the spy as context object drops the connections
    // when it goes out of scope, which the captured this relies on.
    explicit PlaySpy(PageFixture& fx)
    {
        for (int i = 0; i < PlayBackForm::kPanes; ++i)
            connect(fx.mgr(i), kPlayAt, this,
                    [this, i](CHN_ID, RECORD_LIST*, N_TIME_T time, uint, int, N_HWND, int) { times[i] << time; });
    }
    // A pane that was never asked to play has no entry; value(pane) then gives an empty list
    // instead of adding one.
    QMap<int, QList<N_TIME_T>> times;
};

// Tests poll this through QTRY_VERIFY, because a pane may reach the state some time after the
// search or click that asked for it.
bool Playing(PageFixture& fx, int pane)
{
    return fx.page->Pane(pane)->GetPlayState().nPlayType == VIDEO_PLAY_RECORD_INSTANT;
}

// Builds one string for the whole grid, so a single comparison also catches channels in panes that
// should be empty. Panes without a channel are left out. The shift keeps the upper 32 bits of the
// id, so ids differing only in the lower half look alike here. Channels 1 and 2 in panes 1 and 2
// give "1:1 2:2".
QString PaneChannels(PageFixture& fx)
{
    QStringList s;
    for (int i = 0; i < PlayBackForm::kPanes; ++i)
        if (fx.mgr(i)->GetChnId() > 0)
            s << QStringLiteral("%1:%2").arg(i).arg(fx.mgr(i)->GetChnId() >> 32);
    return s.join(QLatin1Char(' '));
}

} // namespace

// Qt Test runs init and cleanup around each data row, not just each function, so no row sees the
// page state left by another. A slot ending in _data fills the table for the slot of the same
// name.
class TstPlaybackFormSearch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void normalSearchPlacesChannels_data();
    void normalSearchPlacesChannels();
    void rangeRules_data();
    void rangeRules();
    void recordTypes_data();
    void recordTypes();
    void eventSearchAsksChooserType();
    void viewSearchKeepsLayoutCount();
    void viewSearchFromTree_data();
    void viewSearchFromTree();
    void otherPaneResultOnlyMarksPicker();
    void playButtonStartsOrResumes();
    void resumeAtThePresent_data();
    void resumeAtThePresent();
    void stepNeedsPlayTypeFour_data();
    void stepNeedsPlayTypeFour();
    void tagPlayStartsBeforeInsideDay_data();
    void tagPlayStartsBeforeInsideDay();
    void synchronisedPlayback();

private:
    // Owned by this class: made in init and deleted in cleanup, which also runs after a failed
    // check. Tests must not keep pointers into it.
    PageFixture* m_fx = nullptr;
};

// Runs once, before init builds the first PageFixture.
void TstPlaybackFormSearch::initTestCase()
{
    UseSmallMediaClips();
}

void TstPlaybackFormSearch::init()
{
    m_fx = new PageFixture;
    QVERIFY(m_fx->site.IsValid());
    // Yesterday is a finished day, so tests may use any second of it up to 23:59:59. A test that
    // needs today selects it afterwards.
    m_fx->SelectDay(Yesterday());
}

void TstPlaybackFormSearch::cleanup()
{
    delete m_fx;
    m_fx = nullptr;
}

// Channels fill the panes upwards from the selected one and do not wrap round. From pane 13 only
// 13, 14 and 15 are left, so channels 4 and 5 of the first row are dropped. The last column is the
// pane count of the layout after the search: two channels from pane 1 reach pane 2 and fit in 4,
// while six from pane 0 need 9.
void TstPlaybackFormSearch::normalSearchPlacesChannels_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("placed");
    QTest::addColumn<int>("shown");
    // "pane:channel number" of NVR-A's channels 1 to n.
    QTest::newRow("pane 13, five channels") << 13 << 5 << "13:1 14:2 15:3" << 16;
    QTest::newRow("pane 0, six channels") << 0 << 6 << "0:1 1:2 2:3 3:4 4:5 5:6" << 9;
    QTest::newRow("pane 1, two channels") << 1 << 2 << "1:1 2:2" << 4;
}

void TstPlaybackFormSearch::normalSearchPlacesChannels()
{
    QFETCH(int, selected);
    QFETCH(int, channels);
    QFETCH(QString, placed);
    QFETCH(int, shown);
    PageFixture& fx = *m_fx;
    // The larger layout has to be set before the selection, so that a pane such as 13 can be
    // selected at all.
    if (selected >= 4)
        fx.grid()->SetPaneLayout(VIDEO_LAYOUT_15);
    fx.grid()->SetSelPane(selected);
    QList<CHN_ID> list;
    for (int n = 1; n <= channels; ++n)
        list << Nvr(n);
    fx.Check(list);
    fx.ui()->btnQuery->click();

    // Compared without waiting: the current channel must be set within the click itself, while the
    // panes below get time to fill.
    QCOMPARE(fx.page->GetCurChannel(), list.first());
    QTRY_COMPARE_WITH_TIMEOUT(PaneChannels(fx), placed, kServiceWaitMs);
    QCOMPARE(fx.page->GetCurDate(), Yesterday());
    QCOMPARE(CCommonUtil::GetWndCountByViewLayout(fx.grid()->GetCurLayout()), shown);
    // The search uses up the picker's checks, including those of channels that found no pane, and
    // dropping such channels raises no notice.
    QList<CHN_ID> checked;
    fx.ui()->oGroupPanel->GetSelectChannels(checked, false);
    QVERIFY(checked.isEmpty());
    QVERIFY(fx.NoticeTexts().isEmpty());
}

// 604800 is 7 * 86400, exactly one week. That length is still accepted and one second more is
// refused, but only for the event and vca types; the local types take two weeks. Equal times are
// refused for both kinds, so the start must be strictly earlier.
void TstPlaybackFormSearch::rangeRules_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QDateTime>("begin");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<QString>("notice");
    const QDateTime monday(QDate(2014, 9, 1), QTime(0, 0));
    const QString week = "The search time should not exceed one week.";
    const QString order = "The start time should be earlier than the end time.";
    QTest::newRow("event, one week") << 1000 << monday << monday.addSecs(604800) << "";
    QTest::newRow("event, a second more") << 1000 << monday << monday.addSecs(604801) << week;
    QTest::newRow("vca, a second more") << 3000 << monday << monday.addSecs(604801) << week;
    QTest::newRow("event, equal") << 1000 << monday << monday << order;
    QTest::newRow("local, two weeks") << 2000 << monday << monday.addDays(14) << "";
    QTest::newRow("local, equal") << 2000 << monday << monday << order;
    QTest::newRow("pictures, two weeks") << 2001 << monday << monday.addDays(14) << "";
    QTest::newRow("pictures, reversed") << 2001 << monday << monday.addSecs(-1) << order;
}

void TstPlaybackFormSearch::rangeRules()
{
    QFETCH(int, type);
    QFETCH(QDateTime, begin);
    QFETCH(QDateTime, end);
    QFETCH(QString, notice);
    PageFixture& fx = *m_fx;
    // The local types are reached through ToLocal, with true for pictures, and all others through
    // the type chooser.
    if (type == PLAYBACK_TYPE_LOCAL_RECORD || type == PLAYBACK_TYPE_LOCAL_PICTURE)
        fx.ToLocal(type == PLAYBACK_TYPE_LOCAL_PICTURE);
    else
        fx.Choose(type);
    fx.Check({Nvr(1)});
    fx.ui()->oStartTime->setDateTime(begin);
    fx.ui()->oEndTime->setDateTime(end);
    // Cleared last before the click, so that the count below covers this search alone and not the
    // set-up.
    SimControl::ClearLog();
    fx.ui()->btnQuery->click();
    // A refused range closes and searches nothing.
    QCOMPARE(LogCount(3, "PlayBackForm::ClearRecordData"), notice.isEmpty() ? 1 : 0);
    QCOMPARE(fx.NoticeTexts(), notice.isEmpty() ? QStringList() : QStringList{notice});
}

// Each pair is a playback type and the record type expected for it. 0 properly maps to 18, which
// is also the fallback for values that are not known, here 2000 and 3008.
void TstPlaybackFormSearch::recordTypes_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("recordType");
    const QList<QPair<int, int>> table = {{0, 18}, {300, 5}, {1000, 1}, {1001, 2}, {1002, 3}, {1003, 4}, {3000, 10},
        {3001, 11}, {3002, 12}, {3003, 13}, {3004, 14}, {3005, 15}, {3006, 16}, {3007, 17}, {2000, 18}, {3008, 18}};
    for (const auto& row : table)
        QTest::addRow("%d", row.first) << row.first << row.second;
}

// The returned number cannot tell a real 18 from the fallback, so the log is checked too: the
// message must appear for unknown values and must be absent for known ones.
void TstPlaybackFormSearch::recordTypes()
{
    QFETCH(int, value);
    QFETCH(int, recordType);
    SimControl::ClearLog();
    QCOMPARE(PlayBackForm::GetRecordType(value), recordType);
    const bool known = value != 2000 && value != 3008;
    QCOMPARE(TestSite::Logged(4, QStringLiteral("Invalid playback type %1").arg(value)), !known);
}

void TstPlaybackFormSearch::eventSearchAsksChooserType()
{
    PageFixture& fx = *m_fx;
    fx.Choose(PLAYBACK_TYPE_EVENT_ALARM_IN);
    fx.Check({Nvr(1), Nvr(2)});
    fx.ui()->oStartTime->setDateTime(QDateTime(Yesterday(), QTime(0, 0)));
    fx.ui()->oEndTime->setDateTime(QDateTime(Yesterday(), QTime(23, 59, 59)));
    fx.ui()->btnQuery->click();
    // Waiting for the second channel's search also makes sure that the loop below does not pass on
    // an empty call list.
    QTRY_VERIFY_WITH_TIMEOUT(CountWith("AvSearchRecord", ChnArg(Nvr(2))) >= 1, kServiceWaitMs);
    for (const SimControl::Call& call : Calls("AvSearchRecord"))
        QVERIFY2(ArgsHave(call, "type=3 "), call.args.c_str());
    // The searched channels are marked as playing in the picker, the checks are gone.
    QCOMPARE(fx.ui()->oGroupPanel->m_lstPlayingChn, (QList<CHN_ID>{Nvr(1), Nvr(2)}));
    QList<CHN_ID> checked;
    fx.ui()->oGroupPanel->GetSelectChannels(checked, false);
    QVERIFY(checked.isEmpty());
}

// The view holds five channels, but the layout has room for four panes, so channel 5 in pane 4 is
// left out and the layout is not enlarged for it.
void TstPlaybackFormSearch::viewSearchKeepsLayoutCount()
{
    PageFixture& fx = *m_fx;
    // Selecting pane 2 first makes the later check meaningful: a view search has to start from
    // pane 0 whatever was selected.
    fx.grid()->SetSelPane(2);
    CViewBean view;
    view.nLayout = VIDEO_LAYOUT_3;
    // Panes out of order in the record; the view's pane order counts.
    for (int pane : {4, 0, 2, 1, 3}) {
        CViewRes res;
        res.lChnId = Nvr(pane + 1);
        view.mapRes[pane] = res;
    }
    // Emitting the panel's signal directly tests the page's reaction without the view tree;
    // viewSearchFromTree takes the way through the tree.
    emit fx.ui()->oView->play_view(view);
    QCOMPARE(fx.page->SelPane(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(PaneChannels(fx), QString("0:1 1:2 2:3 3:4"), kServiceWaitMs);
    QCOMPARE(fx.grid()->GetCurLayout(), VIDEO_LAYOUT_3);
}

// Two limits apply: the layout's pane count and the page's 16 panes. Six channels in a layout of
// four lose channels 2 and 1, and twenty channels lose 4 to 1. The last two rows have no view to
// play, so nothing may be placed.
void TstPlaybackFormSearch::viewSearchFromTree_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("channels"); // stored in panes 0 on, the last channel first
    QTest::addColumn<int>("current");  // 1 the stored view, 0 none, -2 the group node
    QTest::addColumn<QString>("placed");
    QTest::newRow("layout's count") << int(VIDEO_LAYOUT_3) << 6 << 1 << "0:6 1:5 2:4 3:3";
    QTest::newRow("at most 16") << int(VIDEO_LAYOUT_17) << 20 << 1
                                << "0:20 1:19 2:18 3:17 4:16 5:15 6:14 7:13 8:12 9:11 10:10 11:9 12:8 13:7 14:6 15:5";
    QTest::newRow("no current node") << int(VIDEO_LAYOUT_3) << 4 << 0 << "";
    QTest::newRow("group node") << int(VIDEO_LAYOUT_3) << 4 << -2 << "";
}

void TstPlaybackFormSearch::viewSearchFromTree()
{
    QFETCH(int, layout);
    QFETCH(int, channels);
    QFETCH(int, current);
    QFETCH(QString, placed);
    PageFixture& fx = *m_fx;
    // Channel n: NVR-A's 16 video channels, then NVR-B's.
    auto chn = [](int n) { return n <= 16 ? Nvr(n) : MakeChnId(2, n - 16); };
    CViewBean view;
    view.strName = "Search";
    view.nLayout = layout;
    // Channels are stored in reverse, with six channels putting number 6 in pane 0 and number 1 in
    // pane 5. A search that sorted by channel instead of by pane would show up at once.
    for (int pane = 0; pane < channels; ++pane) {
        CViewRes res;
        res.lChnId = chn(channels - pane);
        view.mapRes[pane] = res;
    }
    QCOMPARE(Svc()->ViewAddElement(view), 0);
    fx.grid()->SetSelPane(2);
    fx.ui()->btnView->click();
    QVERIFY(!fx.ui()->oView->isHidden());
    TreeViewEx* tree = fx.ui()->oView->findChild<TreeViewEx*>("treeView");
    auto* model = qobject_cast<TreeModel*>(tree->model());
    const qint64 node = current == 1 ? view.lId : current;
    // Every row waits for the new view to appear in the tree, even those that do not select it, so
    // that an empty result is not merely a tree that has yet to load.
    QTRY_VERIFY_WITH_TIMEOUT(model->FindIndex(QVariant(qlonglong(view.lId)), TREE_NODE_ANY).isValid(), kServiceWaitMs);
    // An invalid index clears the tree's current node; the panel then reports -1, whereas the
    // group node reports its own id, -2.
    if (current != 0)
        tree->setCurrentIndex(model->FindIndex(QVariant(qlonglong(node)), TREE_NODE_ANY));
    else
        tree->setCurrentIndex(QModelIndex());
    QCOMPARE(fx.ui()->oView->GetCurrentViewId(), current == 0 ? -1 : node);

    fx.ui()->btnQuery->click();
    // Whole ids are compared, because these channels come from two recorders and PaneChannels
    // would not tell them apart. Numbers up to 20 cover the longest row.
    auto panes = [&] {
        QStringList s;
        for (int i = 0; i < PlayBackForm::kPanes; ++i) {
            for (int n = 1; n <= 20; ++n)
                if (fx.mgr(i)->GetChnId() == chn(n))
                    s << QStringLiteral("%1:%2").arg(i).arg(n);
        }
        return s.join(QLatin1Char(' '));
    };
    // An empty expectation means that the click is ignored: pane 2 stays selected, no search
    // reaches the library and no pane gets a channel.
    if (placed.isEmpty()) {
        QCOMPARE(fx.page->SelPane(), 2);
        QVERIFY(Calls("AvSearchRecord").empty());
        QCOMPARE(panes(), QString());
        return;
    }
    QCOMPARE(fx.page->SelPane(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(panes(), placed, kServiceWaitMs);
    QCOMPARE(int(fx.grid()->GetCurLayout()), layout);
}

void TstPlaybackFormSearch::otherPaneResultOnlyMarksPicker()
{
    PageFixture& fx = *m_fx;
    fx.Check({Nvr(1), Nvr(2)});
    fx.ui()->btnQuery->click();
    PlayBackTimelineForm* timeline = fx.ui()->oSearchResult;
    QTRY_VERIFY_WITH_TIMEOUT(timeline->Channel() == Nvr(1) && !timeline->GetRecords().isEmpty(), kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(fx.ui()->oGroupPanel->m_lstPlayingChn, (QList<CHN_ID>{Nvr(1), Nvr(2)}), kServiceWaitMs);
    // Taken only after both panes have answered, so that no late result of the first search can
    // change the timeline or the file list between this snapshot and the comparisons.
    const auto shownRecords = timeline->GetRecords();
    ChannelRecordMap listed;
    fx.ui()->oRightPanel->FileView()->GetRecordMap(listed);

    // Pane 1 answers with other records for the shown day.
    QMap<RECORD_SRC_E, RECORD_LIST> other;
    // A record from 01:00 to 02:00 on the shown day. Day and source alone would let it through, so
    // only the routing by pane keeps it off the timeline.
    CRecordBean record;
    record.lChnId = Nvr(2);
    record.nBegin = At(Yesterday(), 1);
    record.nEnd = At(Yesterday(), 2);
    record.nSource = RECORD_SRC_DEVICE;
    other[RECORD_SRC_DEVICE].push_back(record);
    QDate day = Yesterday();
    emit fx.mgr(1)->refresh_record(day, &other, 1);
    QCOMPARE(timeline->Channel(), Nvr(1));
    QCOMPARE(timeline->GetRecords(), shownRecords);
    ChannelRecordMap after;
    fx.ui()->oRightPanel->FileView()->GetRecordMap(after);
    QCOMPARE(after, listed);

    // Pane 3's own answer marks its channel in the picker and leaves the rest.
    fx.mgr(3)->SearchRecord(Nvr(5), RECORD_SRC_DEVICE, 18, Yesterday());
    // The wait also proves that pane 3's answer has reached the page before the timeline is
    // checked for staying the same.
    QTRY_COMPARE_WITH_TIMEOUT(
        fx.ui()->oGroupPanel->m_lstPlayingChn, (QList<CHN_ID>{Nvr(1), Nvr(2), Nvr(5)}), kServiceWaitMs);
    QCOMPARE(timeline->Channel(), Nvr(1));
    QCOMPARE(timeline->GetRecords(), shownRecords);
}

void TstPlaybackFormSearch::playButtonStartsOrResumes()
{
    PageFixture& fx = *m_fx;
    fx.Check({Nvr(1)});
    fx.ui()->btnQuery->click();
    QTRY_VERIFY_WITH_TIMEOUT(Playing(fx, 0), kServiceWaitMs);
    // The slot is called by name, and the wait that follows shows that the stop took effect.
    // Without it the play button might still find the pane playing.
    QMetaObject::invokeMethod(fx.page.get(), "OnStop");
    QTRY_COMPARE_WITH_TIMEOUT(fx.page->Pane(0)->GetPlayState().nPlayType, int(VIDEO_PLAY_NONE), kServiceWaitMs);

    // Nothing plays: the play button starts at the ruler's left edge.
    PlaySpy spy(fx);
    // Read before the press, so that the comparison does not depend on where the ruler moves once
    // playback runs.
    const N_TIME_T left = fx.ui()->oSearchResult->GetStartTime();
    fx.Invoke("OnPausePlay", Q_ARG(bool, true));
    QCOMPARE(spy.times.value(0), QList<N_TIME_T>{left});
    QTRY_VERIFY_WITH_TIMEOUT(Playing(fx, 0), kServiceWaitMs);

    // Paused: the play button resumes and starts nothing new.
    const std::string wnd = WndArg(fx.page->Pane(0));
    // The argument is the wanted state: false pauses, true plays.
    fx.Invoke("OnPausePlay", Q_ARG(bool, false));
    QTRY_COMPARE_WITH_TIMEOUT(CountWith("AvPausePlay", wnd + "pause=1"), 1, kServiceWaitMs);
    // The library call alone does not show that the pane knows about the pause. Its own state has
    // to say so before the next press, which is expected to resume and not to start again.
    QTRY_VERIFY_WITH_TIMEOUT(fx.page->Pane(0)->GetPlayState().nPaused != 0, kServiceWaitMs);
    fx.Invoke("OnPausePlay", Q_ARG(bool, true));
    QTRY_COMPARE_WITH_TIMEOUT(CountWith("AvPausePlay", wnd + "pause=0"), 1, kServiceWaitMs);
    QCOMPARE(spy.times.value(0).size(), 1);
}

void TstPlaybackFormSearch::resumeAtThePresent_data()
{
    QTest::addColumn<bool>("recordedSince");
    QTest::newRow("recorded since: plays on from the end") << true;
    QTest::newRow("nothing recorded since: says so") << false;
}

// Today's playback played to the present ends with the pane's Resume button; a click on it
// plays on from where the picture stopped, or says that nothing has been recorded since,
// and never starts the day again.
void TstPlaybackFormSearch::resumeAtThePresent()
{
    QFETCH(bool, recordedSince);
    PageFixture& fx = *m_fx;
    const QDate today = QDate::currentDate();
    // The clock is set to noon and stopped before the search, so "the present" stays at 12:00:00
    // however long the test takes.
    SimControl::SetNow(At(today, 12));
    SimControl::Freeze(true);
    // A failing check returns from the function early; the guard restarts the clock even then, so
    // later tests do not run with a frozen one.
    const auto thaw = qScopeGuard([] { SimControl::Freeze(false); });
    fx.SelectDay(today);
    fx.Check({Nvr(1)});
    fx.ui()->btnQuery->click();
    QTRY_VERIFY_WITH_TIMEOUT(Playing(fx, 0), kServiceWaitMs);
    PlaySpy spy(fx);
    // Three seconds before the frozen noon, so playback runs out soon after the jump.
    const N_TIME_T nearEnd = At(today, 11, 59, 57);
    fx.ui()->oSearchResult->OnPlayRecord(nearEnd, RECORD_SRC_DEVICE);
    QCOMPARE(spy.times.value(0), QList<N_TIME_T>{nearEnd});
    VideoPlay* pane = fx.page->Pane(0);
    QTRY_COMPARE_WITH_TIMEOUT(pane->GetPlayState().nPlayType, int(VIDEO_PLAY_NONE), kServiceWaitMs);
    // The exact last second is not fixed, only that it lies after 11:59:57 and no later than
    // 12:00:00. The checks below use the manager's value for that reason.
    const N_TIME_T ended = fx.mgr(0)->GetEndedAt();
    QVERIFY(ended > nearEnd && ended <= At(today, 12));
    // Letting the clock run and moving it on gives the recorder something newer than the end. In
    // the other row the clock stays at noon, so nothing can have been added.
    if (recordedSince) {
        SimControl::Freeze(false);
        SimControl::Advance(30);
    }
    auto* resume = pane->findChild<QPushButton*>(QStringLiteral("Resume"));
    QVERIFY(resume && resume->isVisible());
    // The day's earlier plays must not count in the AvRecordPlay checks below.
    SimControl::ClearCalls();
    resume->click();
    if (recordedSince) {
        // The second start has to be the stored end; midnight here would mean that the day was
        // started over.
        QTRY_COMPARE_WITH_TIMEOUT(spy.times.value(0), (QList<N_TIME_T>{nearEnd, ended}), kServiceWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(Playing(fx, 0), kServiceWaitMs);
        QCOMPARE(CountWith("AvRecordPlay", "time=" + std::to_string(ended) + " "), 1);
    } else {
        const QString at = QDateTime::fromSecsSinceEpoch(ended).toString(QStringLiteral("hh:mm:ss"));
        QVERIFY(fx.NoticeTexts().contains(QStringLiteral("Nothing has been recorded since %1.").arg(at)));
        QCOMPARE(spy.times.value(0), QList<N_TIME_T>{nearEnd});
        QVERIFY(Calls("AvRecordPlay").empty());
    }
}

void TstPlaybackFormSearch::stepNeedsPlayTypeFour_data()
{
    QTest::addColumn<int>("playType");
    QTest::addColumn<int>("steps");
    QTest::newRow("type 3") << 3 << 0;
    QTest::newRow("type 4") << 4 << 1;
}

void TstPlaybackFormSearch::stepNeedsPlayTypeFour()
{
    QFETCH(int, playType);
    QFETCH(int, steps);
    PageFixture& fx = *m_fx;
    fx.Check({Nvr(4)});
    fx.ui()->btnQuery->click();
    QTRY_VERIFY_WITH_TIMEOUT(Playing(fx, 0), kServiceWaitMs);
    // The play type is written straight into the pane's state to force each case. This comes after
    // playback has begun, so that the start cannot overwrite it.
    fx.page->Pane(0)->GetStatusBean()->status.nPlayType = playType;
    SimControl::ClearCalls();
    fx.Invoke("OnStepForward");
    fx.Invoke("OnStepBack");
    // A get-play-time round trip through the worker proves the steps were queued before.
    QSignalSpy answered(fx.mgr(0), &VideoPlaybackMgr::refresh_play_time);
    // The request follows the spy's construction, as an answer arriving before the spy is
    // connected would be missed.
    fx.mgr(0)->RequestPlayTime();
    QTRY_VERIFY_WITH_TIMEOUT(answered.count() > 0, kServiceWaitMs);
    QCOMPARE(int(Calls("AvStepForward").size()), steps);
    QCOMPARE(int(Calls("AvStepBack").size()), steps);
}

// The start lies before the tag in play direction and is kept inside the day. Forward, 10 - 30 =
// -20 becomes 0 and 3600 - 30 gives 3570. Backward, 10 + 30 gives 40 and 86390 + 30 = 86420
// becomes 86399, the day's last second.
void TstPlaybackFormSearch::tagPlayStartsBeforeInsideDay_data()
{
    QTest::addColumn<bool>("sync");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("tagSecond");
    QTest::addColumn<int>("startSecond");
    // Seconds of the day: a tag at 00:00:10 with 30 s before.
    QTest::newRow("forward, kept at midnight") << false << int(PLAY_SPEED_NORMAL) << 10 << 0;
    QTest::newRow("backward, after the tag") << false << int(PLAY_SPEED_BACKWARD_103) << 10 << 40;
    QTest::newRow("forward, mid-day") << false << int(PLAY_SPEED_NORMAL) << 3600 << 3570;
    QTest::newRow("backward, kept at the day's end") << false << int(PLAY_SPEED_BACKWARD_103) << 86390 << 86399;
    QTest::newRow("synchronised, forward") << true << int(PLAY_SPEED_NORMAL) << 10 << 0;
}

void TstPlaybackFormSearch::tagPlayStartsBeforeInsideDay()
{
    QFETCH(bool, sync);
    QFETCH(int, speed);
    QFETCH(int, tagSecond);
    QFETCH(int, startSecond);
    PageFixture& fx = *m_fx;
    const N_TIME_T midnight = At(Yesterday(), 0);
    QList<N_TIME_T> starts;
    QList<int> sources;
    // The start is observed in different places: synchronised playback announces it once through
    // the timeline, otherwise the manager of pane 0 asks for the play. The lists gather the same
    // two values either way, so the checks at the end are shared.
    if (sync) {
        fx.page->OnSyncPlay(true);
        connect(fx.ui()->oSearchResult, &PlayBackTimelineForm::playSyncRecord, this,
                [&](N_TIME_T t, RECORD_SRC_E src) { starts << t; sources << src; });
    } else {
        // The pane holds the channel with the centre's recordings of the day cached.
        fx.mgr(0)->SearchRecord(Nvr(1), RECORD_SRC_CENTER, 18, Yesterday());
        QTRY_VERIFY_WITH_TIMEOUT(fx.mgr(0)->CheckRecordAt(Yesterday(), RECORD_SRC_CENTER), kServiceWaitMs);
        connect(fx.mgr(0), kPlayAt, this, [&](CHN_ID, RECORD_LIST*, N_TIME_T t, uint src, int, N_HWND, int) {
            starts << t;
            sources << int(src);
        });
    }
    // The speed must be set before the tag is played, since its direction decides on which side of
    // the tag playback starts.
    fx.Invoke("OnChangeSpeed", Q_ARG(PLAYBACK_SPEED_E, PLAYBACK_SPEED_E(speed)));
    fx.Invoke("OnPlayTagTime", Q_ARG(N_TIME_T, midnight + tagSecond), Q_ARG(int, 30));
    QCOMPARE(starts, QList<N_TIME_T>{midnight + startSecond});
    QCOMPARE(sources, QList<int>{RECORD_SRC_CENTER});
}

void TstPlaybackFormSearch::synchronisedPlayback()
{
    PageFixture& fx = *m_fx;
    // Switched on before the search, because the mode changes what the search does: it fills the
    // panes and caches their records but starts no playback.
    fx.page->OnSyncPlay(true);
    fx.Check({Nvr(1), Nvr(2)});
    fx.ui()->btnQuery->click();
    QTRY_COMPARE_WITH_TIMEOUT(PaneChannels(fx), QString("0:1 1:2"), kServiceWaitMs);
    QVERIFY(fx.mgr(0)->CheckRecordAt(Yesterday(), RECORD_SRC_DEVICE));
    // The search only searched.
    QVERIFY(Calls("AvRecordPlay").empty());
    // Synchronised mode waits in the paused state until a time is chosen on the timeline.
    QVERIFY(fx.page->IsSyncPaused());

    // The first timeline click starts every pane of the layout from one time.
    PlaySpy spy(fx);
    const N_TIME_T start = At(Yesterday(), 10);
    fx.ui()->oSearchResult->OnPlayRecord(start, RECORD_SRC_DEVICE);
    QCOMPARE(spy.times.value(0), QList<N_TIME_T>{start});
    QCOMPARE(spy.times.value(1), QList<N_TIME_T>{start});
    QVERIFY(!fx.page->IsSyncPaused());
    QTRY_VERIFY_WITH_TIMEOUT(Playing(fx, 0) && Playing(fx, 1), kServiceWaitMs);

    // Pane 0 set ahead and pane 1 behind through the library; the next resync pauses the
    // first and moves the second to the standard time.
    VideoPlay* ahead = fx.page->Pane(0);
    VideoPlay* behind = fx.page->Pane(1);
    // Both times are set in the library directly, past the page, to make the panes drift 600
    // seconds to either side of the standard time.
    QCOMPARE(Svc()->AvSetPlayTime(ahead->GetPlayWnd(), start + 600), 0);
    QCOMPARE(Svc()->AvSetPlayTime(behind->GetPlayWnd(), start - 600), 0);
    // The two calls above are AvSetPlayTime calls themselves and would otherwise be among those
    // searched below.
    SimControl::ClearCalls();
    fx.Invoke("OnSyncPlayTime", Q_ARG(RECORD_SRC_E, RECORD_SRC_DEVICE), Q_ARG(N_TIME_T, start),
              Q_ARG(N_TIME_T, N_TIME_T(5)));
    QTRY_COMPARE_WITH_TIMEOUT(CountWith("AvPausePlay", WndArg(ahead) + "pause=1"), 1, kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(CountWith("AvSetPlayTime", WndArg(behind) + "time=" + std::to_string(start)), 1,
                              kServiceWaitMs);
    // Only the pane that is ahead may be paused; the one behind is corrected by the jump alone.
    QCOMPARE(CountWith("AvPausePlay", WndArg(behind)), 0);

    // Leaving synchronised mode resumes the paused pane.
    QTRY_VERIFY_WITH_TIMEOUT(ahead->GetPlayState().nPaused != 0, kServiceWaitMs);
    // The wait above matters here: the resume is expected for a pane whose state says paused, so
    // that state must have arrived before the mode is left.
    fx.page->OnSyncPlay(false);
    QTRY_COMPARE_WITH_TIMEOUT(CountWith("AvPausePlay", WndArg(ahead) + "pause=0"), 1, kServiceWaitMs);
    QVERIFY(!fx.page->IsSync());
}

// The Q_OBJECT class is defined in a source file, so its moc output has to be included here, after
// the class.
HALVERN_TEST_MAIN(TstPlaybackFormSearch)
#include "tst_playback_form_search.moc"
} // namespace tst_playback_form_search
