#pragma once
// What every health component tells the run report: its current and full hit points. The
// player's hull and every target's health component implement it.

namespace rs {

class HitPoints {
 public:
  virtual ~HitPoints() = default;
  virtual float currentHitPoints() const = 0;
  virtual float fullHitPoints() const = 0;
};

}  // namespace rs
