#pragma once
// Which layers touch each other. Solid colliders riding on a rigid body touch others by the
// body entity's layer; triggers, static colliders and rays go by the collider entity's own
// layer. The layers themselves are named in CollisionLayers.h.

#include <array>
#include <cstdint>

#include "platform/physics/CollisionLayers.h"

namespace rs {

// Symmetric table of which layers collide; every pair collides until set otherwise.
class LayerMatrix {
 public:
  LayerMatrix() { rows_.fill(kAllLayers); }

  bool collides(int a, int b) const {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
    return (rows_[static_cast<std::size_t>(a)] & layerBit(b)) != 0;
  }
  void set(int a, int b, bool collide) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
    auto& ra = rows_[static_cast<std::size_t>(a)];
    auto& rb = rows_[static_cast<std::size_t>(b)];
    if (collide) {
      ra |= layerBit(b);
      rb |= layerBit(a);
    } else {
      ra &= ~layerBit(b);
      rb &= ~layerBit(a);
    }
  }
  LayerMask row(int layer) const {
    return layer >= 0 && layer < kLayerCount ? rows_[static_cast<std::size_t>(layer)] : 0;
  }

 private:
  std::array<LayerMask, kLayerCount> rows_{};
};

}  // namespace rs
