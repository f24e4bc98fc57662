#pragma once
// Base of every component the renderer draws (models, terrain, water, particles, lines,
// decals, the scene's environment). While enabled it is listed with the world's renderer.
// Subclasses that override onEnable/onDisable/onDestroy call the base version.

#include <cstdint>

#include "platform/core/Component.h"

namespace rs {

class Renderer;

enum class DrawableKind : std::uint8_t {
  Model, Terrain, Water, Particles, Line, Decal, Environment, Light, Shadow
};

class Drawable : public Component {
 public:
  virtual DrawableKind kind() const = 0;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class Renderer;
  Renderer* renderer_ = nullptr;
};

}  // namespace rs
