/*
 * Fills and queries the store's table of recorded segments. SimEnsureRecordings makes the table
 * and lays the same day pattern over the past days of each playable channel; the two queries cut
 * what they return at now, so rows may be stored with an end in the future. The queries do not
 * create the table, so SimEnsureRecordings has to run first, and a failed query gives an empty
 * list. SimReplaceRecordings swaps a stretch of one channel and source inside a transaction.
 */
#include "sim_recordings.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

#include "sim_store.h"

namespace {

// Offsets are added to the day's first second, so a value of to above 86400 reaches into the next
// day.
struct Span {
    int from;   // seconds after the day's start
    int to;
    int type;
};

// One day of a channel: normal recording with gaps, event-like spans at midday and
// a normal span running over midnight.
const Span kDay[] = {
    {0, 6 * 3600, 18},
    {6 * 3600 + 1800, 12 * 3600, 18},
    {12 * 3600, 12 * 3600 + 600, 1},
    {12 * 3600 + 1200, 12 * 3600 + 1800, 2},
    {12 * 3600 + 2400, 12 * 3600 + 2700, 5},
    {13 * 3600, 13 * 3600 + 600, 10},
    {13 * 3600 + 1200, 13 * 3600 + 1500, 6},
    {13 * 3600 + 1800, 13 * 3600 + 2100, 8},
    {13 * 3600 + 2400, 13 * 3600 + 2700, 9},
    {14 * 3600, 23 * 3600 + 1800, 18},
    {23 * 3600 + 1800, 24 * 3600 + 1800, 18},
};

}  // namespace

bool SimEnsureRecordings(SimStore& store, int now)
{
    QMutexLocker lock(&store.Mutex());
    if (!store.Exec(QStringLiteral("CREATE TABLE IF NOT EXISTS recordings (chn INTEGER NOT NULL,"
                                   " begin INTEGER NOT NULL, end INTEGER NOT NULL, type INTEGER NOT NULL,"
                                   " source INTEGER NOT NULL)")) ||
        !store.Exec(QStringLiteral("CREATE INDEX IF NOT EXISTS recordings_chn ON recordings (chn, source, begin)")))
        return false;
    // A single row is enough to count as filled, so later changes to the table survive the next
    // call.
    if (store.Value(QStringLiteral("SELECT COUNT(*) FROM recordings")).toLongLong() > 0)
        return true;
    QSqlQuery q;
    if (!store.Exec(QStringLiteral("SELECT id, dev FROM channels WHERE kind = 0 AND (capability & 2) != 0"), {}, &q))
        return false;
    std::vector<std::pair<long long, long long>> channels;
    while (q.next())
        channels.emplace_back(q.value(0).toLongLong(), q.value(1).toLongLong());
    const QDate today = QDateTime::fromSecsSinceEpoch(now).date();
    SimTransaction tx(store);
    if (!tx.IsOpen())
        return false;
    QSqlQuery insert(store.Db());
    insert.prepare(QStringLiteral("INSERT INTO recordings (chn, begin, end, type, source) VALUES (?, ?, ?, ?, ?)"));
    for (const auto& ch : channels) {
        // Five parallel columns: execBatch inserts one row per index, so each list must grow by
        // one in every step of the inner loop. A channel of device 1 gets 954 rows, another
        // channel 636.
        QVariantList chn, begin, end, type, source;
        for (int d = 0; d < kRecordedDays; ++d) {
            if (d == kDayWithoutRecords)
                continue;
            // Each day's start is taken from the calendar rather than by subtracting 86400, which
            // would drift on days when the clocks change.
            const qint64 day = today.addDays(-d).startOfDay().toSecsSinceEpoch();
            // Sources are single bits, so a query can combine them: mask 3 matches rows of source
            // 1 and of source 2.
            for (int src : {1, 2, 4}) {
                if (src == 4 && ch.second != 1)
                    continue;
                for (const Span& s : kDay) {
                    // On day 8 the last span would end at 88200, half an hour into day 7, which
                    // has to stay without records. It is dropped, and day 8 ends at 23:30.
                    if (d == kDayWithoutRecords + 1 && s.to > 86400)
                        continue;  // the empty day stays empty
                    chn << ch.first;
                    begin << day + s.from;
                    end << day + s.to;
                    type << s.type;
                    source << src;
                }
            }
        }
        insert.addBindValue(chn);
        insert.addBindValue(begin);
        insert.addBindValue(end);
        insert.addBindValue(type);
        insert.addBindValue(source);
        if (!insert.execBatch())
            return false;
    }
    return tx.Commit();
}

std::vector<std::pair<int, int>> SimRecordedSpans(SimStore& store, int now, long long channel, int sourceMask,
                                                  int begin, int end)
{
    std::vector<std::pair<int, int>> spans;
    QMutexLocker lock(&store.Mutex());
    QSqlQuery q;
    // DISTINCT folds equal spans held by several sources into one; spans that merely overlap stay
    // separate. The bounds are strict, so a span ending exactly at begin is left out. With now at
    // 1000, a row 900 to 1500 comes back as 900 to 1000, and a row beginning at 1000 is not
    // returned.
    if (!store.Exec(QStringLiteral("SELECT DISTINCT begin, MIN(end, ?) AS upto FROM recordings WHERE chn = ?"
                                   " AND (source & ?) != 0 AND begin < ? AND upto > ? AND begin < ?"
                                   " ORDER BY begin, upto"),
                    {now, channel, sourceMask, now, begin, end}, &q))
        return spans;
    while (q.next())
        spans.emplace_back(q.value(0).toInt(), q.value(1).toInt());
    return spans;
}

std::vector<SimSegment> SimSegments(SimStore& store, int now, long long channel, int sourceMask, int type, int begin,
                                    int end)
{
    std::vector<SimSegment> out;
    QMutexLocker lock(&store.Mutex());
    QSqlQuery q;
    // Unlike SimRecordedSpans, this keeps one result per source and counts a segment that only
    // touches begin or end. The type is bound twice, once for the test against 18 and once for the
    // comparison.
    if (!store.Exec(QStringLiteral("SELECT begin, MIN(end, ?) AS upto, type, source FROM recordings WHERE chn = ?"
                                   " AND (source & ?) != 0 AND (? = 18 OR type = ?) AND begin < ? AND upto >= ?"
                                   " AND begin <= ? ORDER BY begin, upto, source"),
                    {now, channel, sourceMask, type, type, now, begin, end}, &q))
        return out;
    while (q.next())
        out.push_back({channel, q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()});
    return out;
}

bool SimReplaceRecordings(SimStore& store, int now, long long channel, int source, int from, int to,
                          const std::vector<SimSegment>& segments)
{
    // The demo rows must be in place first, because the fill skips a table that already holds a
    // row.
    if (!SimEnsureRecordings(store, now))
        return false;
    SimTransaction tx(store);
    if (!tx.IsOpen())
        return false;
    // Whole rows go, not just the part inside the range: with from 100 and to 200, a row 50 to 100
    // is removed completely. A caller who wants to keep the outer parts has to pass them in
    // segments. The channel and source arguments are what is stored; those inside the segments are
    // ignored.
    store.Exec(QStringLiteral("DELETE FROM recordings WHERE chn = ? AND source = ? AND end >= ? AND begin <= ?"),
               {channel, source, from, to});
    for (const SimSegment& s : segments)
        store.Exec(QStringLiteral("INSERT INTO recordings (chn, begin, end, type, source) VALUES (?, ?, ?, ?, ?)"),
                   {channel, s.begin, s.end, s.type, source});
    return tx.Commit();
}

std::vector<SimPlayable> SimPlayableChannels(SimStore& store)
{
    std::vector<SimPlayable> out;
    QMutexLocker lock(&store.Mutex());
    QSqlQuery q;
    // The same condition as in SimEnsureRecordings, so the channels listed here are those the demo
    // fill covers.
    if (!store.Exec(QStringLiteral("SELECT id, number, name FROM channels WHERE kind = 0 AND (capability & 2) != 0"
                                   " ORDER BY id"),
                    {}, &q))
        return out;
    while (q.next())
        out.push_back({q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toString()});
    return out;
}
