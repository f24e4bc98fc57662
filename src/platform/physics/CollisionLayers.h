#pragma once
// The game's collision layers. Every entity sits on one layer (0..31); content names it
// ("layer": "PlayerHull") or gives its number. Every pair of layers collides unless the
// physics world's layer matrix says otherwise; a ray cast picks the layers it sees by mask,
// one bit per layer.

#include <array>
#include <cstdint>
#include <string_view>

namespace rs {

using LayerMask = std::uint32_t;

constexpr int kLayerCount = 32;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

// Everything that does not say otherwise: ground, sea, buildings, targets, effects. Collides
// with every layer; the only layer the aim ray and the ground ray see.
constexpr int kDefaultLayer = 0;
// The player helicopter's hull collider. Collides with every layer (enemy fire must hit it),
// but the aim ray and the ground ray, which start inside the helicopter, pass through it.
constexpr int kPlayerHullLayer = 8;
// The player's shots in flight. Collides with every layer (they must reach targets), but the
// aim ray and the ground ray do not see them, so the rocket lock never locks onto a tracer.
constexpr int kPlayerShotLayer = 9;

constexpr LayerMask layerBit(int layer) {
  return layer >= 0 && layer < kLayerCount ? (LayerMask{1} << layer) : LayerMask{0};
}

struct NamedLayer {
  std::string_view name;
  int layer;
};

// The names content uses, in layer order.
inline constexpr std::array<NamedLayer, 3> kNamedLayers{{
    {"Default", kDefaultLayer},
    {"PlayerHull", kPlayerHullLayer},
    {"PlayerShot", kPlayerShotLayer},
}};

// The layer called `name`; -1 when no layer has that name.
constexpr int layerNamed(std::string_view name) {
  for (const NamedLayer& named : kNamedLayers) {
    if (named.name == name) return named.layer;
  }
  return -1;
}

namespace detail {
constexpr bool namedLayersAreSound() {
  for (std::size_t i = 0; i < kNamedLayers.size(); ++i) {
    if (kNamedLayers[i].layer < 0 || kNamedLayers[i].layer >= kLayerCount) return false;
    if (i > 0 && kNamedLayers[i - 1].layer >= kNamedLayers[i].layer) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (kNamedLayers[j].name == kNamedLayers[i].name) return false;
    }
  }
  return true;
}
static_assert(namedLayersAreSound(), "layer names are unique, in order, each on a layer 0..31");
}  // namespace detail

}  // namespace rs
