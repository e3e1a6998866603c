#pragma once
// The store's table of recorded segments: per playable channel and per day of the
// last 30 days, segments of several types on the centre and device sources (and the
// backup source on device 1), with gaps, one segment across midnight and one day
// without recordings. Created and filled on first use when the store lacks it.

#include <utility>
#include <vector>

class SimStore;

// false when the table cannot be made.
bool SimEnsureRecordings(SimStore& store, int now);
// Spans of a channel on the sources of sourceMask meeting [begin, end], ascending.
std::vector<std::pair<int, int>> SimRecordedSpans(SimStore& store, long long channel, int sourceMask, int begin,
                                                  int end);
