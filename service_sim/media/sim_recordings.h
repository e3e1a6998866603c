#pragma once
// The store's table of recorded segments: per playable channel and per day of the
// last 30 days, segments of several types on the centre and device sources (and the
// backup source on device 1), with gaps, one segment across midnight and one day
// without recordings. Created and filled on first use when the store lacks it.

#include <QString>
#include <utility>
#include <vector>

class SimStore;

// Days of demo recordings, pictures and marks back from today, and the day ago with
// nothing recorded and no tags.
const int kRecordedDays = 30;
const int kDayWithoutRecords = 7;

// false when the table cannot be made.
bool SimEnsureRecordings(SimStore& store, int now);
// Nothing is recorded after now: a segment that begins before now ends at now at the
// latest (the one running now grows with the clock); one that begins later is not there.

// Spans of a channel on the sources of sourceMask meeting [begin, end], ascending.
std::vector<std::pair<int, int>> SimRecordedSpans(SimStore& store, int now, long long channel, int sourceMask,
                                                  int begin, int end);

struct SimSegment {
    long long chn;
    int begin;
    int end;
    int type;
    int source;
};

// Segments of a channel on the sources of sourceMask meeting [begin, end] with both
// ends included, of one type (18: every type), ascending by begin.
std::vector<SimSegment> SimSegments(SimStore& store, int now, long long channel, int sourceMask, int type, int begin,
                                    int end);
// Replaces the channel's segments of one source meeting [from, to]; false on failure.
bool SimReplaceRecordings(SimStore& store, int now, long long channel, int source, int from, int to,
                          const std::vector<SimSegment>& segments);
// The playable video channels with their numbers and names, by id.
struct SimPlayable {
    long long chn;
    int number;
    QString name;
};
std::vector<SimPlayable> SimPlayableChannels(SimStore& store);
