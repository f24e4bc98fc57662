#pragma once
// Collision layers: an entity's layer (0..31) and which layers touch each other. Ray-cast masks
// carry one bit per layer; mask 1 is the default layer alone. Solid colliders riding on a rigid
// body touch others by the body entity's layer; triggers, static colliders and rays go by the
// collider entity's own layer.

#include <array>
#include <cstdint>

namespace rs {

using LayerMask = std::uint32_t;

constexpr int kLayerCount = 32;
constexpr int kDefaultLayer = 0;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

constexpr LayerMask layerBit(int layer) {
  return layer >= 0 && layer < kLayerCount ? (LayerMask{1} << layer) : LayerMask{0};
}

// Symmetric table of which layers collide; every pair collides until content says otherwise.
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
