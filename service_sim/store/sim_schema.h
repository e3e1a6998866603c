#pragma once
// The store's schema: step N brings a file from version N-1 to N.

namespace SimSchema {

// The number of steps: the version this build writes (a constant, so that the store's
// version is one before any code runs).
constexpr int kStepCount = 29;
// The statements of a step (0-based: step 0 makes version 1), separated by ';'.
const char* Step(int index);
// The statement that makes the journal of site events (its step's; ends with ';').
const char* SiteEventsTable();

}  // namespace SimSchema
