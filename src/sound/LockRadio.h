#pragma once
// The guided-missile system's lock report, as the sound bank hears it. The launcher sits in
// the weapons folder above and derives from this class, so `csGuidedSystem::radio` is this
// flag: a valid lock sets it, the lock marks clear it for entities that are not locked.

namespace rs {

class LockRadio {
 public:
  static inline bool radio = false;
};

}  // namespace rs
