// Recordings of the simulated site: segments by source and type, local recording files,
// pictures, month statuses, smart hits, the demo tags and locks, and the smart-search
// grid calls it records per window.
#include <QImage>
#include <set>
#include <QtTest>
#include <stdlib.h>
#include <time.h>

#include "test_main.h"
#include "test_site.h"

namespace tst_sim_records {

namespace {
// Checks how recordings, pictures, tags, locks and month statuses of the simulated site answer
// searches. Everything hangs on time: initTestCase fixes the zone, init builds a fresh site and
// sets its clock to noon of kToday, and the tests count days back from there. Most go through
// CServiceManager and compare counts, order and bounds, while SimControl moves or stops the clock,
// plants recordings and returns the call log. The last test checks that log for the smart-search
// grid.
const CHN_ID kNvr = MakeChnId(1, 1); // recorder channel: also has backup recordings
const CHN_ID kGate = MakeChnId(3, 1); // camera
const N_HWND kWnd = reinterpret_cast<N_HWND>(quintptr(0x5a02));

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Noon of the site's "today" (the test zone is fixed to UTC+8).
const QDate kToday(2026, 3, 20);

// Converts local time to epoch seconds, so it gives the intended instants only after initTestCase
// has set the zone.
N_TIME_T At(const QDate& day, int hour, int minute = 0)
{
    return N_TIME_T(QDateTime(day, QTime(hour, minute)).toSecsSinceEpoch());
}

N_TIME_T DayBegin(const QDate& day)
{
    return At(day, 0);
}

// The last second of the day, inclusive: DayBegin plus 86399. The next midnight would already
// belong to the following day.
N_TIME_T DayEnd(const QDate& day)
{
    return N_TIME_T(QDateTime(day, QTime(23, 59, 59)).toSecsSinceEpoch());
}
} // namespace

class TstSimRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void searchRecord_data();
    void searchRecord();
    void todayEndsAtNow();
    void localRecordingFiles();
    void picturesAreFiles();
    void monthStatus();
    void monthStatusAtTheEndOfADay_data();
    void monthStatusAtTheEndOfADay();
    void smartHitsFollowTheCells();
    void demoTagsAndLocks();
    void smartGridCallsAreRecorded();

private:
    TestSite* m_site = nullptr;
};

// Runs once before all tests. tzset makes the C library read the changed TZ, and this must come
// before any date is turned into seconds.
void TstSimRecords::initTestCase()
{
    qputenv("TZ", "Asia/Shanghai");
    tzset();
}

// The clock is set after the site is built, because a new site starts from real time.
void TstSimRecords::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    SimControl::SetNow(At(kToday, 12));
}

// QtTest calls this after a failed test too, so the old site is gone before init creates the next
// one.
void TstSimRecords::cleanup()
{
    delete m_site;
    m_site = nullptr;
}

// Sources are 1 for the centre, 2 for the device and 4 for backups; type 18 asks for all types.
// daysAgo counts back from kToday, so 7 is 13 March and 31 is 17 February.
void TstSimRecords::searchRecord_data()
{
    QTest::addColumn<qlonglong>("chn");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<int>("count");
    // A day: 11 segments (4 normal, 7 event-like), plus the previous night's segment
    // running over midnight.
    QTest::newRow("centre, all types") << qlonglong(kNvr) << 1 << 18 << 1 << 12;
    QTest::newRow("device, all types") << qlonglong(kGate) << 2 << 18 << 1 << 12;
    QTest::newRow("backup of the recorder") << qlonglong(kNvr) << 4 << 18 << 1 << 12;
    // Sources differ by device: the same search on the recorder's channel finds a full day.
    QTest::newRow("no backup on a camera") << qlonglong(kGate) << 4 << 18 << 1 << 0;
    // Narrowing the type to 5 leaves one of the day's segments.
    QTest::newRow("smart only") << qlonglong(kNvr) << 1 << 5 << 1 << 1;
    QTest::newRow("normal only") << qlonglong(kNvr) << 1 << 18 << 2 << 12;
    QTest::newRow("the day without recordings") << qlonglong(kNvr) << 1 << 18 << 7 << 0;
    QTest::newRow("before the 30 days") << qlonglong(kNvr) << 1 << 18 << 31 << 0;
    // Having nothing to find is a success with an empty list, as searchRecord expects result 0 for
    // every row.
    QTest::newRow("channel without recordings") << qlonglong(MakeChnId(1, 99)) << 1 << 18 << 1 << 0;
}

void TstSimRecords::searchRecord()
{
    QFETCH(qlonglong, chn);
    QFETCH(int, source);
    QFETCH(int, type);
    QFETCH(int, daysAgo);
    QFETCH(int, count);
    const QDate day = kToday.addDays(-daysAgo);
    RECORD_LIST records;
    QCOMPARE(Svc()->AvSearchRecord(chn, source, type, DayBegin(day), DayEnd(day), records), 0);
    QCOMPARE(int(records.size()), count);
    // Below any real time, so the first segment always passes the order check.
    N_TIME_T last = -1;
    for (const CRecordBean& r : records) {
        QCOMPARE(r.lChnId, chn);
        QCOMPARE(r.nSource, source);
        // Type 18 matches everything, so the type of a segment can only be checked when a specific
        // one was asked for.
        if (type != 18)
            QCOMPARE(r.nType, type);
        // Segments have to overlap the day, not lie within it: the one running over midnight
        // begins before DayBegin.
        QVERIFY(r.nEnd >= DayBegin(day) && r.nBegin <= DayEnd(day));
        QVERIFY(r.nBegin >= last);
        last = r.nBegin;
    }
    // Twelve means the eleven of the day plus the one carried over, and since the list ascends by
    // begin, that one comes first.
    if (count == 12) // the first one began the evening before
        QVERIFY(records.front().nBegin < DayBegin(day) && records.front().nEnd > DayBegin(day));
}

// Nothing is recorded after now, on every playable channel of every kind of device the
// site has: today's segment running now ends now and grows with the clock; later ones
// are not there yet.
void TstSimRecords::todayEndsAtNow()
{
    const N_TIME_T now = At(kToday, 15, 35);
    SimControl::SetNow(int(now));
    // The clock must stand still: the loops below make many calls, and a moving clock would no
    // longer equal now.
    SimControl::Freeze(true);
    std::set<int> kinds;
    int channels = 0;
    for (int category = 0; category < 8; ++category) {
        std::list<long long> devices;
        QCOMPARE(Svc()->DevGetDeviceList(category, devices), 0);
        for (long long dev : devices) {
            CDeviceBean device;
            QCOMPARE(Svc()->DevGetElement(dev, device), 0);
            std::list<CChannelBean> list;
            QCOMPARE(Svc()->DevGetChannelList(dev, 0, 2, list), 0);
            for (const CChannelBean& ch : list) {
                // Names the device and channel in the failure message, as a bare line number
                // wouldn't tell which pass of the loops failed.
                const std::string what = device.strName + " " + std::to_string(ch.nNumber);
                for (int source : {1, 2}) {
                    RECORD_LIST records;
                    QCOMPARE(Svc()->AvSearchRecord(ch.lId, source, 18, DayBegin(kToday), DayEnd(kToday), records), 0);
                    QVERIFY2(!records.empty(), what.c_str());
                    N_TIME_T last = -1;
                    // The latest end is looked for over all segments, because the list is ordered
                    // by begin and not by end.
                    for (const CRecordBean& r : records)
                        last = qMax(last, r.nEnd);
                    // The message adds the difference in seconds: positive if something is
                    // recorded past now, negative if the segment stops early.
                    QVERIFY2(last == now, (what + ": " + std::to_string(last - now)).c_str());
                }
                kinds.insert(device.nType);
                ++channels;
            }
        }
    }
    // Recorders, cameras, domes, encoders and the cloud's, besides those of the other categories.
    QVERIFY2(kinds.size() >= 6, qPrintable(QString::number(kinds.size())));
    // Keeps the loops from passing for lack of work, should the device lists come back empty.
    QVERIFY(channels > 20);
    // Ten minutes on, the running segment has ten minutes more; the searched span's end
    // bounds nothing else.
    SimControl::Advance(600);
    RECORD_LIST records;
    // The span reaches a whole day further, yet the last segment still ends at the clock: begun at
    // 14:00, it now ends at 15:45.
    QCOMPARE(Svc()->AvSearchRecord(kNvr, 1, 18, DayBegin(kToday), DayEnd(kToday) + 86400, records), 0);
    QCOMPARE(records.back().nEnd, now + 600);
    QCOMPARE(records.back().nBegin, At(kToday, 14));
    // The clock stands at now + 600, so a search from one second later finds nothing.
    QCOMPARE(Svc()->AvSearchRecord(kNvr, 1, 18, now + 601, DayEnd(kToday), records), 0);
    QVERIFY(records.empty());
}

void TstSimRecords::localRecordingFiles()
{
    // The stand-in's two demo files belong to its first channel.
    RECORD_LIST records;
    const QDate yesterday = kToday.addDays(-1);
    QCOMPARE(Svc()->AvSearchRecord(kNvr, 8, 18, DayBegin(yesterday), DayEnd(yesterday), records), 0);
    QCOMPARE(int(records.size()), 2);
    // Ascending by begin, the 9:00 file before the 15:00 one.
    QCOMPARE(records.front().nBegin, At(yesterday, 9));
    QCOMPARE(records.back().nBegin, At(yesterday, 15));
    QCOMPARE(records.front().nSource, 8);
    // The two results are backed by two .ts files in the site's data folder.
    const QStringList files = QDir(SimControl::DataRoot() + "/record").entryList({"*.ts"}, QDir::Files);
    QCOMPARE(files.size(), 2);
    // Another channel has none; another day neither.
    QCOMPARE(Svc()->AvSearchRecord(kGate, 8, 18, DayBegin(yesterday), DayEnd(yesterday), records), 0);
    QVERIFY(records.empty());
    // The list is empty again although it held two entries earlier, so a search replaces what the
    // caller passes in.
    QCOMPARE(Svc()->AvSearchRecord(kNvr, 8, 18, DayBegin(kToday), DayEnd(kToday), records), 0);
    QVERIFY(records.empty());
}

void TstSimRecords::picturesAreFiles()
{
    const QDate day = kToday.addDays(-2);
    std::map<CHN_ID, SNAP_LIST> snaps;
    const CHN_ID noPictures = MakeChnId(1, 99);
    QCOMPARE(Svc()->AvSearchSnap({kNvr, noPictures}, DayBegin(day), DayEnd(day), snaps), 0);
    // Every requested channel gets an entry, even one without pictures. The size is checked first,
    // since operator[] would add a missing key itself.
    QCOMPARE(int(snaps.size()), 2);
    QVERIFY(snaps[noPictures].empty());
    const SNAP_LIST& list = snaps[kNvr];
    QCOMPARE(int(list.size()), 5);
    int nonAscii = 0;
    for (const CSnapBean& s : list) {
        QCOMPARE(s.ChnId(), kNvr);
        QVERIFY(s.nTime >= DayBegin(day) && s.nTime <= DayEnd(day));
        // The path is in the file system's encoding and has to be decoded as such, or the file
        // with a non-ASCII name would not be found.
        const QString path = QFile::decodeName(s.strPath.c_str());
        // Loading the image proves that the file exists and holds a real picture.
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
        // Latin-1 and UTF-8 give the same bytes for pure ASCII and different ones otherwise, so
        // this adds 1 for each name with other characters.
        nonAscii += QFileInfo(path).fileName().toLatin1() != QFileInfo(path).fileName().toUtf8();
    }
    QCOMPARE(nonAscii, 1);
}

void TstSimRecords::monthStatus()
{
    // The 10th holds only an event recording; the 13th (7 days ago) nothing.
    const QDate tenth(2026, 3, 10);
    // The replaced span begins 7200 seconds before the 10th, at 22:00 on the 9th. That also
    // removes the segment that would run over midnight into the 10th, leaving just ten minutes of
    // event recording at noon.
    QVERIFY(SimControl::SetRecordings(
        kGate, 2, DayBegin(tenth) - 7200, DayEnd(tenth), {{At(tenth, 12), At(tenth, 12, 10), RECORD_TYPE_EVENT}}));
    CRecMonthInfo query;
    query.lstChn = {kGate};
    query.nSource = 2;
    query.nYear = 2026;
    query.nMonth = 3;
    query.nRequester = 1;
    CRecMonthResult result;
    QCOMPARE(Svc()->AvQureryRecordMonthStatus(query, result), 0);
    // A day with event recordings only reads 2, a day with normal ones 1, and an empty day 0.
    QCOMPARE(result.DayStatus(10), 2);
    QCOMPARE(result.DayStatus(13), 0);
    QCOMPARE(result.DayStatus(12), 1);
    QCOMPARE(result.DayStatus(20), 1);
    QCOMPARE(result.DayStatus(21), 0); // tomorrow: today's last segment runs into it
    QCOMPARE(result.DayStatus(22), 0);
    // The query's year, month, requester and channels come back in the result, so a caller can
    // match an answer to its request.
    QCOMPARE(result.nYear, 2026);
    QCOMPARE(result.nMonth, 3);
    QCOMPARE(result.nRequester, 1);
    QCOMPARE(result.lstChn, query.lstChn);
    // The union of the channels: the recorder's centre recordings fill the 10th.
    query.lstChn = {kGate, kNvr};
    // Sources combine as bits: 3 is centre (1) plus device (2), which brings in the recorder's
    // centre recordings next to the camera's own.
    query.nSource = 3;
    QCOMPARE(Svc()->AvQureryRecordMonthStatus(query, result), 0);
    // The same day read 2 for the camera alone; normal recordings on any of the channels turn it
    // into 1.
    QCOMPARE(result.DayStatus(10), 1);
    // One past December; months run from 1 to 12.
    query.nMonth = 13;
    QCOMPARE(Svc()->AvQureryRecordMonthStatus(query, result), int(SVC_ERR_INVALID_PARAM));
}

void TstSimRecords::monthStatusAtTheEndOfADay_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("status");
    // The evening's last segment runs from 23:30 over midnight.
    const QDate christmas(2026, 12, 25);
    // One second before midnight the running segment counts for the 25th alone; two seconds later,
    // in the rows after, it fills the 26th.
    QTest::newRow("last second of the 25th, the 26th") << QDateTime(christmas, QTime(23, 59, 59)) << 26 << 0;
    QTest::newRow("last second of the 25th, the 25th") << QDateTime(christmas, QTime(23, 59, 59)) << 25 << 1;
    QTest::newRow("just past midnight, the 26th") << QDateTime(christmas.addDays(1), QTime(0, 0, 1)) << 26 << 1;
    QTest::newRow("just past midnight, the 27th") << QDateTime(christmas.addDays(1), QTime(0, 0, 1)) << 27 << 0;
    // The day asked for lies in the next month, so the query has to be for December.
    QTest::newRow("last second of the month, the 1st after") << QDateTime(QDate(2026, 11, 30), QTime(23, 59, 59)) << 1 << 0;
}

// A day after now holds nothing yet, whatever the segment running at now will cover.
void TstSimRecords::monthStatusAtTheEndOfADay()
{
    QFETCH(QDateTime, now);
    QFETCH(int, day);
    QFETCH(int, status);
    // Stopped at that second (the next site starts from real time again); the recordings
    // are laid out around the day of the first query.
    SimControl::SetNow(int(now.toSecsSinceEpoch()));
    // Without this the clock could pass midnight before the query and change the expected status.
    SimControl::Freeze(true);
    CRecMonthInfo query;
    query.lstChn = {kNvr};
    query.nSource = 1;
    // A day number below today's can only mean next month: for 30 November, day 1 is looked up in
    // December, while day 26 on the 25th stays in the same month.
    const QDate shown = day < now.date().day() ? now.date().addMonths(1) : now.date();
    query.nYear = shown.year();
    query.nMonth = shown.month();
    CRecMonthResult result;
    QCOMPARE(Svc()->AvQureryRecordMonthStatus(query, result), 0);
    QCOMPARE(result.DayStatus(day), status);
}

void TstSimRecords::smartHitsFollowTheCells()
{
    const QDate day = kToday.addDays(-1);
    // The grid has 22 columns and 18 rows, 396 cells stored row by row. With all of them set,
    // every smart segment matches.
    std::vector<N_BOOL> cells(396, 1);
    RECORD_LIST hits;
    QCOMPARE(Svc()->AvSmartRecordSearch(kNvr, 1, DayBegin(day), DayEnd(day), cells.data(), 3, hits), 0);
    QCOMPARE(int(hits.size()), 1);
    QCOMPARE(hits.front().nType, int(RECORD_TYPE_SMART));
    const N_TIME_T begin = hits.front().nBegin;
    // Only the segment's own 4 x 4 block of cells (placed by its begin) finds it.
    const int row = (begin / 600) % 15;
    // The remainders keep the 4 x 4 block inside the grid. At most row is 14 and column 18, so the
    // far corner is row 17, column 21, which is index 17 * 22 + 21 = 395, the last cell.
    const int column = (begin / 60) % 19;
    std::fill(cells.begin(), cells.end(), 0);
    // With no cell set nothing can match, and the earlier hit must be gone from the list.
    QCOMPARE(Svc()->AvSmartRecordSearch(kNvr, 1, DayBegin(day), DayEnd(day), cells.data(), 3, hits), 0);
    QVERIFY(hits.empty());
    // Just the far corner of the block; one shared cell is enough for a hit.
    cells[(row + 3) * 22 + column + 3] = 1;
    QCOMPARE(Svc()->AvSmartRecordSearch(kNvr, 1, DayBegin(day), DayEnd(day), cells.data(), 3, hits), 0);
    QCOMPARE(int(hits.size()), 1);
    cells[(row + 3) * 22 + column + 3] = 0;
    // The nearest cells outside the block, one to the right and one below. At the edge they wrap:
    // column 18 + 4 becomes 0 and row 14 + 4 becomes 0, which are still outside.
    cells[row * 22 + (column + 4) % 22] = 1;
    cells[((row + 4) % 18) * 22 + column] = 1;
    QCOMPARE(Svc()->AvSmartRecordSearch(kNvr, 1, DayBegin(day), DayEnd(day), cells.data(), 3, hits), 0);
    QVERIFY(hits.empty());
    // The grid is required; a null pointer is refused, not read as an empty grid.
    QCOMPARE(
        Svc()->AvSmartRecordSearch(kNvr, 1, DayBegin(day), DayEnd(day), nullptr, 3, hits), int(SVC_ERR_INVALID_PARAM));
}

void TstSimRecords::demoTagsAndLocks()
{
    const QDate yesterday = kToday.addDays(-1);
    RECORDTAG_LIST tags;
    // This end is the same second that DayEnd gives.
    QCOMPARE(Svc()->AvSearchRecordTags(kNvr, 1, DayBegin(yesterday), DayBegin(yesterday) + 86399, "", tags), 0);
    QCOMPARE(int(tags.size()), 3);
    for (const CPlaybackTagInfo& t : tags)
        QVERIFY(!t.strKey.empty() && t.strKey.find('$') == std::string::npos);
    // Tags live on the centre only; keywords match the name in any case.
    QCOMPARE(Svc()->AvSearchRecordTags(kNvr, 2, DayBegin(yesterday), DayBegin(yesterday) + 86399, "", tags), 0);
    // The list held three tags before, so being empty shows that the search replaced it.
    QVERIFY(tags.empty());
    std::map<CHN_ID, RECORDTAG_LIST> byChannel;
    QCOMPARE(Svc()->AvSearchChnsRecTags(
                 {kNvr, MakeChnId(1, 99)}, 1, DayBegin(yesterday), DayEnd(yesterday), "DELIV", byChannel),
        0);
    // Channel 99 gets no entry here, unlike in the picture search, where it comes back with an
    // empty list. The size is read before operator[] could add a key.
    QCOMPARE(int(byChannel.size()), 1);
    QCOMPARE(int(byChannel[kNvr].size()), 1);
    QCOMPARE(byChannel[kNvr].front().strName, std::string("Delivery"));

    // Two locks with identifiers, one across midnight, ascending.
    RECORDLOCK_LIST locks;
    // The span takes in the day before yesterday, where the first lock begins.
    QCOMPARE(Svc()->AvSearchLockedRecord(kNvr, DayBegin(yesterday.addDays(-1)), DayEnd(yesterday), 1, locks), 0);
    QCOMPARE(int(locks.size()), 2);
    QVERIFY(locks.front().nBegin < DayBegin(yesterday) && locks.front().nEnd > DayBegin(yesterday));
    QVERIFY(locks.front().nBegin < locks.back().nBegin);
    for (const CPlaybackLockInfo& l : locks)
        QVERIFY(!l.strId.empty());
    // A demo lock deletes like any other.
    CPlaybackLockInfo first = locks.front();
    // Deletes through a copy, so the entry in locks stays as it was found.
    QCOMPARE(Svc()->AvDeleteReordLock(first), 0);
    std::map<CHN_ID, RECORDLOCK_LIST> lockMap;
    // This overload takes several channels and fills a map with one list per channel.
    QCOMPARE(
        Svc()->AvSearchLockedRecord({kNvr, kGate}, DayBegin(yesterday.addDays(-1)), DayEnd(yesterday), 1, lockMap), 0);
    QCOMPARE(int(lockMap[kNvr].size()), 1);
    // The gate camera keeps both of its locks, so the deletion touched the recorder's channel
    // only.
    QCOMPARE(int(lockMap[kGate].size()), 2);
}

void TstSimRecords::smartGridCallsAreRecorded()
{
    std::vector<N_BOOL> cells(396, 0);
    // Index 23 is row 1, column 1, as 23 = 1 * 22 + 1. A cell off the first row and column would
    // reveal a mixed-up index.
    cells[23] = 1;
    QRect out;
    Svc()->AvSetSmartAreaStatus(kWnd, true);
    Svc()->AvSetSmartPaneStatus(kWnd, cells.data());
    Svc()->AvSetSmartArea(kWnd, false, cells.data());
    // The rectangle is logged by its inclusive corners, 703,575, and not as a size of 704 x 576.
    Svc()->AvCirSmartPaneCoord(kWnd, QRect(QPoint(0, 0), QPoint(703, 575)));
    Svc()->AvSetDrawWndSize(kWnd, QRect(QPoint(3, 4), QPoint(30, 40)), out);
    // The float and the QPoint overloads are both called, since they must leave the same form in
    // the log: 5.f appears as 5.
    Svc()->AvMouseLBtnDown(kWnd, 5.f, 6.f);
    Svc()->AvMouseLBtnDown(kWnd, QPoint(7, 8));
    Svc()->AvMouseMove(kWnd, QPoint(9, 10));
    Svc()->AvMouseLBtnUp(kWnd, 11.f, 12.f);
    // The log writes the handle in decimal, so 0x5a02 becomes wnd=23042.
    const std::string w = "wnd=" + std::to_string(quintptr(kWnd));
    std::string grid = std::string(396, '0');
    grid[23] = '1';
    QStringList logged;
    // The whole log is taken, so the comparison fixes the order and also fails on any call beyond
    // these nine.
    for (const SimControl::Call& c : SimControl::Calls())
        logged << QString::fromStdString(c.name + " " + c.args);
    const QStringList expected = {QString::fromStdString("AvSetSmartAreaStatus " + w + " on=1"),
        QString::fromStdString("AvSetSmartPaneStatus " + w + " cells=" + grid),
        QString::fromStdString("AvSetSmartArea " + w + " show=0 cells=" + grid),
        QString::fromStdString("AvCirSmartPaneCoord " + w + " 0,0,703,575"),
        QString::fromStdString("AvSetDrawWndSize " + w + " 3,4,30,40"),
        QString::fromStdString("AvMouseLBtnDown " + w + " 5,6"),
        QString::fromStdString("AvMouseLBtnDown " + w + " 7,8"), QString::fromStdString("AvMouseMove " + w + " 9,10"),
        QString::fromStdString("AvMouseLBtnUp " + w + " 11,12")};
    QCOMPARE(logged, expected);
    // The grid is kept per window as well as logged, and comes back as integers, hence the
    // converted copy.
    QCOMPARE(SimControl::SmartCells(kWnd), std::vector<int>(cells.begin(), cells.end()));
}

HALVERN_TEST_GUILESS_MAIN(TstSimRecords)
#include "tst_sim_records.moc"
} // namespace tst_sim_records
