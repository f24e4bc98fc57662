#pragma once
// Draws a Model at its entity's transform with a shared Material.

#include <memory>

#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/render/Model.h"

namespace rs {

class ModelRenderer : public Drawable {
 public:
  std::shared_ptr<Model> model;
  std::shared_ptr<Material> material;  // none: plain opaque

  DrawableKind kind() const override { return DrawableKind::Model; }
};

}  // namespace rs
