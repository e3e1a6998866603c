// A playback pane of the demo site on an X screen with the shipped style sheet: its
// playback manager queries a day, plays at a time, seeks with the pane's slider, and
// adds and deletes a tag and a lock that the site stores. The picture is kept.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QDir>
#include <QStyleFactory>
#include <QtTest>
#include <stdlib.h>
#include <time.h>

#include "custom_slider.h"
#include "pop_info.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "test_site.h"
#include "video_play.h"
#include "video_playback_mgr.h"

namespace tst_playback_mgr_screen {

namespace {
const CHN_ID kNvr = MakeChnId(1, 1);

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

N_TIME_T At(const QDate& day, int hour, int minute = 0, int second = 0)
{
    return N_TIME_T(QDateTime(day, QTime(hour, minute, second)).toSecsSinceEpoch());
}

using SrcMap = QMap<RECORD_SRC_E, RECORD_LIST>;
} // namespace

class TstPlaybackMgrScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void paneQueriesPlaysSeeksAndMarks();
    void paneAtThePresent();
    void nothingRecordedSinceNotice();
};

void TstPlaybackMgrScreen::initTestCase()
{
    qputenv("TZ", "Asia/Shanghai");
    tzset();
    RegisterVideoTypes();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir(QStringLiteral(HALVERN_SCREENSHOT_DIR)).mkpath(QStringLiteral(".")));
}

void TstPlaybackMgrScreen::paneQueriesPlaysSeeksAndMarks()
{
    TestSite site;
    QCOMPARE(site.Login(), 0);
    const QDate today(2026, 3, 20);
    SimControl::SetNow(At(today, 12));
    const QDate day = today.addDays(-1);

    VideoPlay pane(false, 0, 1);
    pane.resize(640, 400);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane, kServiceWaitMs));
    VideoPlaybackMgr* mgr = pane.GetPlaybackMgr();

    // The day: searched once, then answered from the cache with its tags and locks.
    SrcMap records;
    connect(mgr, qOverload<QDate&, SrcMap*, int>(&VideoPlaybackMgr::refresh_record), this,
        [&](QDate&, SrcMap* map, int) { records = *map; });
    mgr->SearchRecord(kNvr, 7, RECORD_TYPE_ALL, day);
    QTRY_VERIFY_WITH_TIMEOUT(!records.isEmpty(), kServiceWaitMs);
    SrcMap cached;
    QVERIFY(mgr->QueryRecords(day, cached));
    QCOMPARE(cached.keys(), records.keys());
    RECORDTAG_LIST tags;
    RECORDLOCK_LIST locks;
    QTRY_VERIFY_WITH_TIMEOUT((mgr->QueryTags(day, tags), !tags.empty()), kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT((mgr->QueryLocks(day, locks), !locks.empty()), kServiceWaitMs);
    QVERIFY(!mgr->IsPlayDateEmpty());

    // Playing at a time from the source the cache chooses.
    uint src = 0;
    mgr->GetPlaySrc(day, src);
    QCOMPARE(src, uint(RECORD_SRC_CENTER));
    int played = -1;
    connect(mgr, qOverload<RECORD_SRC_E, int>(&VideoPlaybackMgr::finish_playback), this,
        [&](RECORD_SRC_E s, int) { played = int(s); });
    mgr->PlayAtTime(At(day, 10), src, PLAY_SPEED_NORMAL);
    QTRY_COMPARE_WITH_TIMEOUT(played, int(RECORD_SRC_CENTER), kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(pane.GetPlayWnd()) > 2, kServiceWaitMs);
    N_TIME_T now = -1;
    QTRY_VERIFY_WITH_TIMEOUT(Svc()->AvGetPlayTime(pane.GetPlayWnd(), now) == 0 && now >= At(day, 10), kServiceWaitMs);

    // Instant-playback style: five and a half minutes from 10:00 with the pane's slider.
    const N_TIME_T begin = At(day, 10);
    const N_TIME_T end = begin + 330;
    CustomSlider* slider = pane.GetSlider();
    mgr->PlayRecords(kNvr, records.value(RECORD_SRC_CENTER), begin, end);
    QTRY_VERIFY_WITH_TIMEOUT(slider->isVisible(), kServiceWaitMs);
    QCOMPARE(slider->value(), 0);
    pane.RefreshPlayStatus();
    mgr->ApplyPlayStatus();
    // Where the pane's layout puts the slider.
    slider->setGeometry(1, pane.height() - 31, pane.width() - 2, 8);
    slider->raise();
    SimControl::ClearCalls();
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() * 3 / 4, 4));
    QTRY_VERIFY_WITH_TIMEOUT(!SimControl::CallsOf("AvSetPlayTime").empty(), kServiceWaitMs);
    const std::string args = SimControl::CallsOf("AvSetPlayTime").back().args;
    const N_TIME_T seek = N_TIME_T(std::stol(args.substr(args.find("time=") + 5)));
    QVERIFY2(seek > begin + 200 && seek < begin + 290, args.c_str());
    QTRY_VERIFY_WITH_TIMEOUT(Svc()->AvGetPlayTime(pane.GetPlayWnd(), now) == 0 && now >= seek, kServiceWaitMs);
    // The position timer moves the slider along.
    QTRY_VERIFY_WITH_TIMEOUT(slider->value() >= 600, kServiceWaitMs);

    // A tag at the play time, stored by the site and deleted again.
    CPlaybackTagInfo added;
    connect(mgr, &VideoPlaybackMgr::add_taginfo, this, [&](CPlaybackTagInfo& tag, int) { added = tag; });
    CPlaybackTagInfo tag;
    tag.lChnId = kNvr;
    tag.nTime = now;
    tag.strName = "Van";
    mgr->AddTag(tag, RECORD_SRC_CENTER);
    QTRY_VERIFY_WITH_TIMEOUT(!added.strKey.empty(), kServiceWaitMs);
    auto storedTags = [&] {
        RECORDTAG_LIST out;
        Svc()->AvSearchRecordTags(kNvr, 1, At(day, 0), At(day, 23, 59, 59), "Van", out);
        return int(out.size());
    };
    QCOMPARE(storedTags(), 1);
    mgr->QueryTags(day, tags);
    QCOMPARE(int(tags.size()), 4);

    // A lock marked with the lock button's two presses, added and deleted.
    pane.RefreshPlayStatus();
    QPair<N_TIME_T, N_TIME_T> range(-1, -1);
    connect(mgr, &VideoPlaybackMgr::record_Lock, this, [&](N_TIME_T b, N_TIME_T e) { range = {b, e}; });
    mgr->RecordLock(true, false);
    QTest::qWait(1200);
    mgr->RecordLock(false, false);
    QVERIFY(range.first > 0 && range.second >= range.first);
    CPlaybackLockInfo lock;
    lock.lChnId = kNvr;
    lock.uSource = RECORD_SRC_CENTER; // locks live on the centre
    lock.nBegin = range.first;
    lock.nEnd = range.second;
    lock.strRemarks = "Van";
    int lockAdded = 0;
    int lockDeleted = 0;
    connect(mgr, &VideoPlaybackMgr::add_lockinfo, this, [&](CPlaybackLockInfo&, int) { ++lockAdded; });
    connect(mgr, &VideoPlaybackMgr::finish_del_lock, this, [&](int, CPlaybackLockInfo&) { ++lockDeleted; });
    mgr->AddLock(lock);
    QTRY_COMPARE_WITH_TIMEOUT(lockAdded, 1, kServiceWaitMs);
    auto storedLocks = [&] {
        RECORDLOCK_LIST out;
        Svc()->AvSearchLockedRecord(kNvr, range.first, range.second, 1, out);
        int n = 0;
        for (const CPlaybackLockInfo& l : out)
            n += l == lock ? 1 : 0;
        return n;
    };
    QCOMPARE(storedLocks(), 1);

    // The pane uncovers the picture while video plays.
    if (QWidget* cover = pane.findChild<QWidget*>(QStringLiteral("frame_BK")))
        cover->hide();
    QTest::qWait(500);
    QImage shot = ShootScreen(&pane, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("playback_mgr_pane"));
    QVERIFY(HasContent(shot));

    mgr->ModifyOrDelTag(added, true, false);
    mgr->DelLock(lock);
    QTRY_COMPARE_WITH_TIMEOUT(lockDeleted, 1, kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(storedTags(), 0, kServiceWaitMs);
    QCOMPARE(storedLocks(), 0);
    mgr->QueryTags(day, tags);
    QCOMPARE(int(tags.size()), 3);

    // Closing forgets the day.
    mgr->StopPosTimer();
    QVERIFY(!slider->isVisible());
    mgr->ClosePlayback();
    QCOMPARE(mgr->GetChnId(), CHN_ID(-1));
    QVERIFY(mgr->IsPlayDateEmpty());
}

// Playback that reaches the present moment ends: the pane shows what an idle playback
// pane shows, drawn whole, with nothing of the last picture left.
void TstPlaybackMgrScreen::paneAtThePresent()
{
    TestSite site;
    QCOMPARE(site.Login(), 0);
    const QDate today(2026, 3, 20);
    SimControl::SetNow(At(today, 12));
    VideoPlay pane(false, 0, 1);
    pane.resize(640, 400);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane, kServiceWaitMs));
    VideoPlaybackMgr* mgr = pane.GetPlaybackMgr();
    SrcMap records;
    connect(mgr, qOverload<QDate&, SrcMap*, int>(&VideoPlaybackMgr::refresh_record), this,
        [&](QDate&, SrcMap* map, int) { records = *map; });
    mgr->SearchRecord(kNvr, 7, RECORD_TYPE_ALL, today);
    QTRY_VERIFY_WITH_TIMEOUT(!records.isEmpty(), kServiceWaitMs);
    uint src = 0;
    mgr->GetPlaySrc(today, src);
    mgr->PlayAtTime(At(today, 11, 59, 57), src, PLAY_SPEED_NORMAL);
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(pane.GetPlayWnd()) > 2, kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(pane.GetPlayState().nPlayType, int(VIDEO_PLAY_NONE), kServiceWaitMs);
    QVERIFY(WaitPainted(&pane));
    QTest::qWait(300);
    const QImage shot = ShootScreen(&pane, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("playback_pane_at_present"));
    // Its day holds recordings: the button that plays them, drawn with its picture.
    auto* resume = pane.findChild<QPushButton*>(QStringLiteral("Resume"));
    QVERIFY(resume && resume->isVisible());
    const QRect button(resume->mapToGlobal(QPoint(0, 0)), resume->size());
    const QRect area = ShotRect(shot, &pane, button);
    bool drawn = false;
    for (int y = area.top(); y <= area.bottom() && !drawn; ++y)
        for (int x = area.left(); x <= area.right() && !drawn; ++x)
            drawn = qGray(shot.pixel(x, y)) > 160;
    QVERIFY2(drawn, "the resume button shows no picture");
    // Nothing of the last picture: inside its frame the pane is one colour but for the button.
    const QRect inside = QRect(pane.mapToGlobal(QPoint(0, 0)), pane.size()).adjusted(2, 2, -2, -2);
    for (const QRect& band : {QRect(inside.topLeft(), QPoint(inside.right(), button.top() - 1)),
             QRect(QPoint(inside.left(), button.bottom() + 1), inside.bottomRight())})
        QCOMPARE(ShotColours(shot, &pane, band), 1);
}

// Resume after the end at the present, with nothing recorded since: the notice says so,
// whole, in the program's font.
void TstPlaybackMgrScreen::nothingRecordedSinceNotice()
{
    TestSite site;
    QCOMPARE(site.Login(), 0);
    const QDate today = QDate::currentDate();
    SimControl::SetNow(At(today, 12));
    SimControl::Freeze(true);
    const auto thaw = qScopeGuard([] { SimControl::Freeze(false); });
    VideoPlay pane(false, 0, 1);
    pane.resize(640, 400);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane, kServiceWaitMs));
    PopInfo* pop = PopInfo::GetInstance();
    pop->SetMainFrame(&pane, 1920);
    const auto release = qScopeGuard([] { PopInfo::ReleaseInstance(); });
    VideoPlaybackMgr* mgr = pane.GetPlaybackMgr();
    SrcMap records;
    connect(mgr, qOverload<QDate&, SrcMap*, int>(&VideoPlaybackMgr::refresh_record), this,
        [&](QDate&, SrcMap* map, int) { records = *map; });
    mgr->SearchRecord(kNvr, 7, RECORD_TYPE_ALL, today);
    QTRY_VERIFY_WITH_TIMEOUT(!records.isEmpty(), kServiceWaitMs);
    uint src = 0;
    mgr->GetPlaySrc(today, src);
    mgr->PlayAtTime(At(today, 11, 59, 58), src, PLAY_SPEED_NORMAL);
    QTRY_VERIFY_WITH_TIMEOUT(pane.GetPlayState().nPlayType == VIDEO_PLAY_RECORD_INSTANT, kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(pane.GetPlayState().nPlayType, int(VIDEO_PLAY_NONE), kServiceWaitMs);
    const N_TIME_T ended = mgr->GetEndedAt();
    QVERIFY(ended > At(today, 11, 59, 58) && ended <= At(today, 12));
    QVERIFY(mgr->ResumeAfterEnd());
    QTRY_VERIFY_WITH_TIMEOUT(pop->isVisible(), kServiceWaitMs);
    const QString text = QCoreApplication::translate("VideoPlaybackMgr", "Nothing has been recorded since %1.")
                             .arg(QDateTime::fromSecsSinceEpoch(ended).toString(QStringLiteral("hh:mm:ss")));
    QLabel* label = nullptr;
    for (QLabel* each : pop->findChildren<QLabel*>(QStringLiteral("Infolabel")))
        if (each->wordWrap())
            label = each;
    QVERIFY(label);
    QCOMPARE(label->text().remove(QChar(0x200B)), text);
    QVERIFY(WaitPainted(pop));
    const QImage shot = ShootScreen(pop, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("playback_nothing_recorded_since"));
    QCOMPARE(MissingText(shot, pop, {label->text()}), QString());
    pop->on_btnClose_clicked();
}

HALVERN_TEST_MAIN(TstPlaybackMgrScreen)
#include "tst_playback_mgr_screen.moc"
} // namespace tst_playback_mgr_screen
