#pragma once
// Shared looks. A Material is shared by every renderer that names it, so switching its shader
// (the helicopter's shield look) changes all of them at once, until it is switched back.

#include <cstdint>
#include <memory>

#include "platform/core/Asset.h"
#include "platform/core/Color.h"

namespace rs {

enum class ShaderLook : int {
  Opaque,       // lit vertex colours times the material colour
  Unlit,        // flat colour, no light or fog (markers, glowing parts)
  Transparent,  // lit, blended by the colour's alpha
  Shield,       // translucent glowing energy shell drawn over the model
};

class Shader : public Asset {
 public:
  ShaderLook look = ShaderLook::Opaque;
  Color color{0.35f, 0.8f, 1.0f, 0.55f};  // the glow of the shield look
  float pulseSpeed = 3.0f;                // shield shimmer, cycles per second
};

class Material : public Asset {
 public:
  Color color = colors::white;
  std::shared_ptr<Shader> shader;  // none: opaque

  ShaderLook look() const { return shader ? shader->look : ShaderLook::Opaque; }
  bool translucent() const {
    const ShaderLook l = look();
    return l == ShaderLook::Transparent || l == ShaderLook::Shield;
  }
};

}  // namespace rs
