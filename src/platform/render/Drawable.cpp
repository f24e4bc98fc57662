/*
 * Lists the component with the current renderer on enable and removes it through the stored
 * renderer pointer on disable or destroy.
 */
#include "platform/render/Drawable.h"

#include "platform/core/Services.h"
#include "platform/render/Renderer.h"

namespace rs {

void Drawable::onEnable() {
  if (Renderer* r = services().renderer) r->addDrawable(*this);
}

void Drawable::onDisable() {
  if (renderer_) renderer_->removeDrawable(*this);
}

void Drawable::onDestroy() {
  if (renderer_) renderer_->removeDrawable(*this);
}

}  // namespace rs
