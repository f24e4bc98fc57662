#pragma once
// The scan cadence of the scanning classes: each keeps its own `counter` (`count` in some),
// `cycle` and `rangeofCounter`. A scan runs once every cycle + 1 frames; the random first
// count spreads the scans of many instances over different frames, and one that starts at
// `cycle` or above scans on its first frame.

#include "platform/core/Random.h"

namespace rs {

// A whole number in [0, rangeofCounter); 0 when the range is empty.
inline int firstScanCount(Random& random, int rangeofCounter) {
  return random.range(0, rangeofCounter);
}

// Counts one frame; true (and the counter back to 0) when this frame's scan is due.
inline bool scanDue(int& counter, int cycle) {
  ++counter;
  if (counter <= cycle) return false;
  counter = 0;
  return true;
}

}  // namespace rs
