#pragma once
// The missile launcher and the bomb bay as the supplies, the pickups and the revival see them.
// The launchers themselves (`csGuidedSystem`, `booming`) derive from these classes, so their
// current instances and their used counts are the ones here.

#include <cstdint>

#include "platform/core/Component.h"

namespace rs {

class GuidedLauncher : public Component {
 public:
  static inline Ref<GuidedLauncher> instance;  // the current missile launcher
  std::int32_t m_count = 0;  // missiles fired since the last full reload

  // Adds missiles up to the magazine size (the ammunition pickups: 1, 2 or 3).
  virtual void Refilling(std::int32_t amount) = 0;
  // Fills the magazine (the refill supply, the paid revival).
  virtual void Data_reload() = 0;
};

class BombBay : public Component {
 public:
  static inline Ref<BombBay> instance;  // the current bomb bay
  std::int32_t Mcount = 0;  // bombs released since the last full reload

  virtual void Refilling(std::int32_t amount) = 0;
  virtual void Data_reload() = 0;
};

}  // namespace rs
