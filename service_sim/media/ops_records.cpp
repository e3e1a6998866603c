// Recording searches of the site: recorded segments by source and type, the local
// recording files, pictures, month statuses and smart hits; and the smart-search grid
// drawn over a window. Searches may run on several threads at once.
#include <QBuffer>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "service_private.h"
#include "sim_files.h"
#include "sim_recordings.h"
#include "svc_manager.h"

namespace {

// Answers the service's search calls from stored segments, generated picture files and the names
// of local files on disk, with dates taken from the simulated clock. Each search opens a
// SimCallScope with its arguments as text, lets a forced result win, checks rights and parameters,
// and then fills the caller's container. The grid and mouse calls do little more than record
// themselves through Recorded. The latch, the pushed grids and the generated files are shared
// between threads, each behind its own mutex. The SimControl methods at the end arm the latch,
// replace segments and read back the pushed cells.
const int kCells = 396;
// kColumns * kRows has to equal kCells (22 * 18 = 396). A cell lies at row * kColumns + column, so
// row 1, column 0 is index 22 and the last cell is 17 * 22 + 21 = 395.
const int kColumns = 22;
const int kRows = 18;
// Pictures takes the k-th one at hour 8 + 3 * k, so six a day, the last at 23:15, is the most that
// still gives valid times.
const int kPicturesPerDay = 5;
const int kPictureChannels = 3; // channel numbers with pictures

std::string Range(N_TIME_T begin, N_TIME_T end)
{
    return std::to_string(begin) + "-" + std::to_string(end);
}

std::string CellsText(const N_BOOL* cells)
{
    std::string text;
    if (!cells)
        return "cells=null";
    text.reserve(kCells + 6);
    text = "cells=";
    for (int i = 0; i < kCells; ++i)
        text += cells[i] == 0 ? '0' : cells[i] == 1 ? '1' : 'x';
    return text;
}

std::string ChannelsText(const std::list<CHN_ID>& chns)
{
    std::string text = "chns=";
    for (CHN_ID c : chns)
        text += std::to_string(c) + ",";
    return text;
}

// A result forced for a sub-key of an operation ("AvSearchRecord@2"); true and code set
// when the next call is forced.
bool TakeForced(CServiceManagerPrivate* d, const std::string& key, int* code)
{
    // Finding, counting down and erasing must be one step under the lock, or two threads could
    // both take a result meant for a single call.
    QMutexLocker lock(&d->callMutex);
    auto it = d->forced.find(key);
    if (it == d->forced.end())
        return false;
    *code = it->second.code;
    // A positive count is used up: with times = 2 the first call leaves 1, the second reaches 0
    // and erases the entry. Zero or a negative count is not touched, so the result stays forced.
    // The code is copied out beforehand because erase invalidates the iterator.
    if (it->second.times > 0 && --it->second.times == 0)
        d->forced.erase(it);
    return true;
}

// Calls of an operation held inside until a number of them have come in.
struct Latch {
    std::mutex mutex;
    std::condition_variable cv;
    std::string operation;
    int expected = 0;
    int arrived = 0;
    int timeoutMs = 0;
    bool met = false;
};

Latch& TheLatch()
{
    static Latch latch;
    return latch;
}

// Holds a call of the armed operation until the expected number have arrived. With expected = 2
// the first call waits, the second brings arrived to 2, sets met and wakes the first; a third
// finds the count reached and passes at once. Other operations pass without being counted.
void PassLatch(const char* operation)
{
    Latch& l = TheLatch();
    std::unique_lock<std::mutex> lock(l.mutex);
    if (l.operation != operation || l.arrived >= l.expected)
        return;
    if (++l.arrived == l.expected) {
        l.met = true;
        l.cv.notify_all();
        return;
    }
    // Waiting releases the mutex, which lets the other calls in to be counted. When the time runs
    // out the call simply goes on, so a missing partner delays a search but does not fail it.
    l.cv.wait_for(lock, std::chrono::milliseconds(l.timeoutMs), [&l] { return l.met; });
}

// The last cells pushed per window.
std::mutex g_gridMutex;
std::map<N_HWND, std::vector<int>> g_grids;

// Serves calls that need no more than a record of themselves: the scope takes name and arguments,
// and the answer is the forced result if there is one, else SVC_OK.
int Recorded(CServiceManagerPrivate* d, const char* name, const std::string& args)
{
    SimCallScope call(d, name, args);
    if (call.Forced())
        return call.Result();
    return call.Done(SVC_OK);
}

// Local day bounds of a time, the end included.
std::pair<int, int> DayOf(const QDate& date)
{
    // Both bounds come from startOfDay rather than from adding 86400, because a day on which the
    // clocks change has 23 or 25 hours. One second is taken off the next day's start, so
    // neighbouring days share no second.
    const qint64 begin = date.startOfDay().toSecsSinceEpoch();
    const qint64 next = date.addDays(1).startOfDay().toSecsSinceEpoch();
    return {int(begin), int(next - 1)};
}

// Motion cells of a smart segment: a fixed 4 x 4 block placed by its begin time.
QRect MotionCells(int begin)
{
    // Subtracting 3 keeps the block inside the grid for a begin of 0 or more: row is 0 to 14 and
    // column 0 to 18, so the far corner is at most row 17, column 21. A begin of 36000 gives row
    // 60 % 15 = 0 and column 600 % 19 = 11.
    const int row = (begin / 600) % (kRows - 3);
    const int column = (begin / 60) % (kColumns - 3);
    return QRect(column, row, 4, 4);
}

QString LocalRecordFolder(CServiceManagerPrivate* d, CServiceManager* m)
{
    CRecordParam param;
    m->GetSysConfig(3, &param);
    QString folder = QString::fromStdString(param.strLocalRecPath);
    if (folder.isEmpty())
        folder = d->Root() + QStringLiteral("/record/");
    return folder;
}

// A few MPEG-TS null packets: a small file the player opens as a transport stream.
bool WriteSmallTs(const QString& path)
{
    QByteArray packet(188, char(0xff));
    packet[0] = char(0x47);
    packet[1] = char(0x1f);
    packet[2] = char(0xff);
    packet[3] = char(0x10);
    return SimFiles::WritePrivateFile(path, packet.repeated(16), true);
}

std::mutex g_localDemoMutex;

// The site's two demo local recordings of its first playable channel, written once.
void EnsureLocalDemo(CServiceManagerPrivate* d, const QString& folder)
{
    std::lock_guard<std::mutex> lock(g_localDemoMutex);
    // The marker lies under the root even when the recordings go to a configured folder, so
    // changing that folder later, or deleting the demo files, does not bring them back.
    const QString marker = d->Root() + QStringLiteral("/record/.demo");
    if (QFileInfo::exists(marker))
        return;
    // With no playable channel or no folder the function leaves without writing the marker, so the
    // next local search tries again.
    const std::vector<SimPlayable> channels = SimPlayableChannels(d->store);
    if (channels.empty() || !SimFiles::MakePrivateDir(folder) || !SimFiles::MakePrivateDir(d->Root() + "/record"))
        return;
    const QDate yesterday = QDateTime::fromSecsSinceEpoch(d->clock.Now()).date().addDays(-1);
    for (int hour : {9, 15}) {
        const QDateTime at(yesterday, QTime(hour, 0));
        // The name has to follow the pattern LocalRecordings parses, with the same SimFileSafe
        // applied to the channel name, or the search would not find these files.
        WriteSmallTs(QDir(folder).filePath(
            QStringLiteral("%1_%2.ts")
                .arg(SimFileSafe(channels.front().name), at.toString(QStringLiteral("yyyyMMddhhmmss")))));
    }
    SimFiles::WritePrivateFile(marker, QByteArray(), true);
}

// Local recording files of a channel: "<channel name>_<yyyyMMddhhmmss>.ts", each taken
// as one minute from its stamp.
RECORD_LIST LocalRecordings(CServiceManagerPrivate* d, CServiceManager* m, CHN_ID chn, N_TIME_T begin, N_TIME_T end)
{
    RECORD_LIST out;
    CChannelBean ch;
    if (m->GetChnInfo(chn, ch) != SVC_OK || ch.nNumber == 0)
        return out;
    const QString folder = LocalRecordFolder(d, m);
    EnsureLocalDemo(d, folder);
    const QString prefix = SimFileSafe(QString::fromStdString(ch.strName)) + QLatin1Char('_');
    static const QRegularExpression stamp(QStringLiteral("^(\\d{14})\\.ts$"));
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        if (!name.startsWith(prefix))
            continue;
        // What follows the prefix must be the stamp and nothing else. For a channel named Gate,
        // the file Gate_2_20240105090000.ts passes the prefix test but leaves 2_20240105090000.ts,
        // which does not match, so it stays with the channel named Gate_2.
        const QRegularExpressionMatch match = stamp.match(name.mid(prefix.size()));
        if (!match.hasMatch())
            continue;
        const QDateTime at = QDateTime::fromString(match.captured(1), QStringLiteral("yyyyMMddhhmmss"));
        if (!at.isValid())
            continue;
        CRecordBean r;
        r.lChnId = chn;
        r.nBegin = N_TIME_T(at.toSecsSinceEpoch());
        r.nEnd = r.nBegin + 60;
        r.nSource = RECORD_SRC_LOCAL;
        r.nType = RECORD_TYPE_ALL;
        // Touching the range is enough, both ends included: a file stamped at 1000 ends at 1060
        // and is found by a search that begins at 1060 or ends at 1000.
        if (r.nEnd >= begin && r.nBegin <= end)
            out.push_back(r);
    }
    out.sort([](const CRecordBean& a, const CRecordBean& b) { return a.nBegin < b.nBegin; });
    return out;
}

// A picture of the site: drawn without text, so that any thread may draw it.
bool DrawPicture(const QString& path, long long chn, int index)
{
    if (QFileInfo::exists(path))
        return true;
    QImage image(160, 90, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(int((chn >> 32) * 47 + index * 61) % 360, 90, 200));
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 48));
    p.drawRect(10 + index * 25, 50, 30, 30);
    p.setBrush(QColor(240, 240, 240));
    p.drawEllipse(QPoint(120, 30), 14, 14);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Another thread may have drawn it meanwhile: then the file is there all the same.
    return buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG")
        && (SimFiles::WritePrivateFile(path, bytes, false) || QFileInfo::exists(path));
}

std::mutex g_pictureMutex;

// Pictures of one channel in [begin, end]: five a day on channels 1 to 3 over the last
// 30 days (none on the day without recordings); the third of a day has a non-ASCII name.
SNAP_LIST Pictures(CServiceManagerPrivate* d, const SimPlayable& ch, N_TIME_T begin, N_TIME_T end)
{
    SNAP_LIST out;
    if (ch.number < 1 || ch.number > kPictureChannels)
        return out;
    const QString folder = d->Root() + QStringLiteral("/client/pictures/search/");
    if (!SimFiles::MakePrivateDir(folder))
        return out;
    const QDate today = QDateTime::fromSecsSinceEpoch(d->clock.Now()).date();
    for (int ago = kRecordedDays - 1; ago >= 0; --ago) {
        if (ago == 7)
            continue;
        const QDate day = today.addDays(-ago);
        const auto bounds = DayOf(day);
        if (bounds.second < begin || bounds.first > end)
            continue;
        for (int k = 0; k < kPicturesPerDay; ++k) {
            // Gives 08:00, 11:15, 14:30, 17:45 and 20:00; the minutes wrap at 60 for k = 4.
            const QDateTime at(day, QTime(8 + 3 * k, (15 * k) % 60));
            const N_TIME_T t = N_TIME_T(at.toSecsSinceEpoch());
            if (t < begin || t > end)
                continue;
            const QString stamp = at.toString(QStringLiteral("yyyyMMddhhmmss"));
            const QString name = k == 2 ? QStringLiteral("\u6293\u62cd_%1_%2.png").arg(ch.chn).arg(stamp)
                                        : QStringLiteral("snap_%1_%2.png").arg(ch.chn).arg(stamp);
            const QString path = folder + name;
            {
                // Locked per picture rather than for the whole search, so parallel searches take
                // turns and the later one finds the file already drawn.
                std::lock_guard<std::mutex> lock(g_pictureMutex);
                if (!DrawPicture(path, ch.chn, k))
                    continue;
            }
            CSnapBean snap;
            // The id is split into two 32-bit halves; the cast to quint64 makes the shift bring in
            // zeros even for a negative id.
            snap.uChnLow = unsigned(ch.chn & 0xFFFFFFFFLL);
            snap.uChnHigh = unsigned(quint64(ch.chn) >> 32);
            snap.strPath = QFile::encodeName(path).toStdString();
            snap.nTime = t;
            out.push_back(snap);
        }
    }
    return out;
}

} // namespace

int CServiceManager::AvSearchRecord(
    CHN_ID chn, int source, int type, N_TIME_T begin, N_TIME_T end, RECORD_LIST& records)
{
    SimCallScope call(d, "AvSearchRecord",
        "chn=" + std::to_string(chn) + " source=" + std::to_string(source) + " type=" + std::to_string(type) + " "
            + Range(begin, end));
    // Comes before the forced result is looked at, so a forced call is counted and held like any
    // other.
    PassLatch("AvSearchRecord");
    if (call.Forced())
        return call.Result();
    int forced = 0;
    if (TakeForced(d, "AvSearchRecord@" + std::to_string(source), &forced))
        return call.Done(forced);
    if (const int refused = call.Denied(chn))
        return call.Done(refused);
    if (begin > end || source <= 0)
        return call.Done(SVC_ERR_INVALID_PARAM);
    // Cleared after the checks, so a refused or forced call leaves the caller's list as it was,
    // while a failure to prepare the recordings further down leaves it empty.
    records.clear();
    if (source == RECORD_SRC_LOCAL) {
        records = LocalRecordings(d, this, chn, begin, end);
        return call.Done(SVC_OK);
    }
    if (!SimEnsureRecordings(d->store, d->clock.Now()))
        return call.Done(SVC_ERR_FAILED);
    for (const SimSegment& s : SimSegments(d->store, d->clock.Now(), chn, source, type, begin, end)) {
        CRecordBean r;
        r.lChnId = chn;
        r.nBegin = s.begin;
        r.nEnd = s.end;
        r.nSource = s.source;
        r.nType = s.type;
        records.push_back(r);
    }
    return call.Done(SVC_OK);
}

int CServiceManager::AvSearchSnap(
    const std::list<CHN_ID>& chns, N_TIME_T begin, N_TIME_T end, std::map<CHN_ID, SNAP_LIST>& snaps)
{
    SimCallScope call(d, "AvSearchSnap", ChannelsText(chns) + " " + Range(begin, end));
    if (call.Forced())
        return call.Result();
    if (begin > end)
        return call.Done(SVC_ERR_INVALID_PARAM);
    for (CHN_ID chn : chns)
        if (const int refused = call.Denied(chn))
            return call.Done(refused);
    const std::vector<SimPlayable> playable = SimPlayableChannels(d->store);
    for (CHN_ID chn : chns) {
        // The index operator adds an empty list for a channel not yet in the map, so a channel
        // without pictures still gets its key.
        SNAP_LIST& list = snaps[chn];
        auto it = std::find_if(playable.begin(), playable.end(), [chn](const SimPlayable& p) { return p.chn == chn; });
        if (it != playable.end())
            list = Pictures(d, *it, begin, end);
    }
    return call.Done(SVC_OK);
}

int CServiceManager::AvQureryRecordMonthStatus(const CRecMonthInfo& query, CRecMonthResult& result)
{
    SimCallScope call(d, "AvQureryRecordMonthStatus",
        ChannelsText(query.lstChn) + " source=" + std::to_string(query.nSource) + " " + std::to_string(query.nYear)
            + "-" + std::to_string(query.nMonth));
    PassLatch("AvQureryRecordMonthStatus");
    if (call.Forced())
        return call.Result();
    const QDate first(query.nYear, query.nMonth, 1);
    if (!first.isValid())
        return call.Done(SVC_ERR_INVALID_PARAM);
    for (CHN_ID chn : query.lstChn)
        if (const int refused = call.Denied(chn))
            return call.Done(refused);
    if (!SimEnsureRecordings(d->store, d->clock.Now()))
        return call.Done(SVC_ERR_FAILED);
    CRecMonthResult r;
    r.nYear = query.nYear;
    r.nMonth = query.nMonth;
    r.nRequester = query.nRequester;
    r.lstChn = query.lstChn;
    const int monthBegin = DayOf(first).first;
    const int monthEnd = DayOf(first.addDays(first.daysInMonth() - 1)).second;
    std::vector<SimSegment> segments;
    const int now = d->clock.Now();
    // Segments of all the channels asked for go into one pool, so a day's status speaks for the
    // channels together and not for each one.
    for (CHN_ID chn : query.lstChn) {
        const auto some = SimSegments(d->store, now, chn, query.nSource, RECORD_TYPE_ALL, monthBegin, monthEnd);
        segments.insert(segments.end(), some.begin(), some.end());
    }
    // 0 means no segment touches the day, 1 that one of type RECORD_TYPE_ALL does, 2 that only
    // other types do. A segment crossing midnight counts for both days.
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        const auto bounds = DayOf(first.addDays(day - 1));
        int status = 0;
        for (const SimSegment& s : segments) {
            if (s.end < bounds.first || s.begin > bounds.second)
                continue;
            if (s.type == RECORD_TYPE_ALL) {
                status = 1;
                break;
            }
            status = 2;
        }
        r.anDay[day - 1] = status;
    }
    result = r;
    return call.Done(SVC_OK);
}

int CServiceManager::AvSmartRecordSearch(
    CHN_ID chn, int source, N_TIME_T dayBegin, N_TIME_T dayEnd, N_BOOL* cells, int sensitivity, RECORD_LIST& records)
{
    SimCallScope call(d, "AvSmartRecordSearch",
        "chn=" + std::to_string(chn) + " source=" + std::to_string(source) + " " + Range(dayBegin, dayEnd)
            + " sensitivity=" + std::to_string(sensitivity) + " " + CellsText(cells));
    if (call.Forced())
        return call.Result();
    if (const int refused = call.Denied(chn))
        return call.Done(refused);
    if (!cells || dayBegin > dayEnd || source <= 0)
        return call.Done(SVC_ERR_INVALID_PARAM);
    if (!SimEnsureRecordings(d->store, d->clock.Now()))
        return call.Done(SVC_ERR_FAILED);
    records.clear();
    const int now = d->clock.Now();
    for (const SimSegment& s : SimSegments(d->store, now, chn, source, RECORD_TYPE_SMART, dayBegin, dayEnd)) {
        // A segment is a hit when at least one cell of its motion block is exactly 1. A begin of
        // 36000 covers rows 0 to 3 and columns 11 to 14, so selecting index 3 * 22 + 14 = 80 finds
        // it and selecting just 81 does not. The sensitivity plays no part in this test.
        const QRect area = MotionCells(s.begin);
        bool hit = false;
        for (int row = area.top(); row <= area.bottom() && !hit; ++row) {
            for (int column = area.left(); column <= area.right() && !hit; ++column)
                hit = cells[row * kColumns + column] == 1;
        }
        if (!hit)
            continue;
        CRecordBean r;
        r.lChnId = chn;
        r.nBegin = s.begin;
        r.nEnd = s.end;
        r.nSource = s.source;
        r.nType = RECORD_TYPE_SMART;
        records.push_back(r);
    }
    return call.Done(SVC_OK);
}

int CServiceManager::AvSetSmartAreaStatus(N_HWND wnd, bool on)
{
    return Recorded(d, "AvSetSmartAreaStatus", Wnd(wnd) + " on=" + std::to_string(on));
}

int CServiceManager::AvSetSmartPaneStatus(N_HWND wnd, N_BOOL* cells)
{
    // The cells are copied, so the caller may free its array afterwards. This happens before
    // Recorded, hence also when the call's result is forced; null keeps the grid stored earlier.
    if (cells) {
        std::lock_guard<std::mutex> lock(g_gridMutex);
        g_grids[wnd].assign(cells, cells + kCells);
    }
    return Recorded(d, "AvSetSmartPaneStatus", Wnd(wnd) + " " + CellsText(cells));
}

int CServiceManager::AvSetSmartArea(N_HWND wnd, bool show, N_BOOL* cells)
{
    return Recorded(d, "AvSetSmartArea", Wnd(wnd) + " show=" + std::to_string(show) + " " + CellsText(cells));
}

int CServiceManager::AvCirSmartPaneCoord(N_HWND wnd, const QRect& area)
{
    return Recorded(d, "AvCirSmartPaneCoord",
        Wnd(wnd) + " " + std::to_string(area.left()) + "," + std::to_string(area.top()) + ","
            + std::to_string(area.right()) + "," + std::to_string(area.bottom()));
}

int CServiceManager::AvSetDrawWndSize(N_HWND wnd, const QRect& rect, QRect& out)
{
    // Handed back unchanged, and set before the forced result is looked at, so out is filled
    // whatever the call returns.
    out = rect;
    return Recorded(d, "AvSetDrawWndSize",
        Wnd(wnd) + " " + std::to_string(rect.left()) + "," + std::to_string(rect.top()) + ","
            + std::to_string(rect.right()) + "," + std::to_string(rect.bottom()));
}

int CServiceManager::AvMouseLBtnDown(N_HWND wnd, float x, float y)
{
    return Recorded(d, "AvMouseLBtnDown", Wnd(wnd) + " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
}

int CServiceManager::AvMouseLBtnDown(N_HWND wnd, const QPoint& point)
{
    return AvMouseLBtnDown(wnd, float(point.x()), float(point.y()));
}

int CServiceManager::AvMouseMove(N_HWND wnd, float x, float y)
{
    return Recorded(d, "AvMouseMove", Wnd(wnd) + " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
}

int CServiceManager::AvMouseMove(N_HWND wnd, const QPoint& point)
{
    return AvMouseMove(wnd, float(point.x()), float(point.y()));
}

int CServiceManager::AvMouseLBtnUp(N_HWND wnd, float x, float y)
{
    return Recorded(d, "AvMouseLBtnUp", Wnd(wnd) + " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
}

int CServiceManager::AvMouseLBtnUp(N_HWND wnd, const QPoint& point)
{
    return AvMouseLBtnUp(wnd, float(point.x()), float(point.y()));
}

// ---------------------------------------------------------------- test control

bool SimControl::SetRecordings(long long channel, int source, int from, int to, const std::vector<Segment>& segments)
{
    CServiceManagerPrivate* d = SimPrivate();
    std::vector<SimSegment> rows;
    for (const Segment& s : segments)
        rows.push_back({channel, s.begin, s.end, s.type, source});
    return SimReplaceRecordings(d->store, d->clock.Now(), channel, source, from, to, rows);
}

// Arms the latch afresh and starts the count at zero, whatever the earlier one had reached. A
// count of 0 disarms it, because PassLatch lets calls through once arrived is not below expected.
void SimControl::SetLatch(const std::string& operation, int count, int timeoutMs)
{
    Latch& l = TheLatch();
    std::lock_guard<std::mutex> lock(l.mutex);
    l.operation = operation;
    l.expected = count;
    l.arrived = 0;
    l.timeoutMs = timeoutMs;
    l.met = false;
    l.cv.notify_all();
}

// True from the moment the expected number arrived until SetLatch is called again; a wait that
// runs out of time does not set it.
bool SimControl::LatchMet()
{
    Latch& l = TheLatch();
    std::lock_guard<std::mutex> lock(l.mutex);
    return l.met;
}

std::vector<int> SimControl::SmartCells(void* window)
{
    std::lock_guard<std::mutex> lock(g_gridMutex);
    auto it = g_grids.find(window);
    return it == g_grids.end() ? std::vector<int>() : it->second;
}
