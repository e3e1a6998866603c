#pragma once
// The store's schema: step N brings a file from version N-1 to N.

namespace SimSchema {

// The number of steps: the version this build writes.
int StepCount();
// The statements of a step (0-based: step 0 makes version 1), separated by ';'.
const char* Step(int index);

}  // namespace SimSchema
