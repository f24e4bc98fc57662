/*
 * Keeps two records in step: the renderer's lists of cameras and drawables, and the renderer_
 * pointer inside each listed object. The add and remove calls change both together, so an object
 * belongs to one renderer at most. The lists hold plain pointers and own nothing.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"

namespace rs {

Renderer::~Renderer() {
  // Components that outlive their renderer must not call back into it.
  for (Camera* c : cameras_) c->renderer_ = nullptr;
  for (Drawable* d : drawables_) d->renderer_ = nullptr;
}

void Renderer::addCamera(Camera& camera) {
  if (camera.renderer_ == this) return;
  // Must come before renderer_ is overwritten: removeCamera returns early unless the pointer still
  // names that renderer, which would leave a stale entry in its list.
  if (camera.renderer_) camera.renderer_->removeCamera(camera);
  camera.renderer_ = this;
  cameras_.push_back(&camera);
}

void Renderer::removeCamera(Camera& camera) {
  if (camera.renderer_ != this) return;
  camera.renderer_ = nullptr;
  std::erase(cameras_, &camera);
}

void Renderer::addDrawable(Drawable& drawable) {
  if (drawable.renderer_ == this) return;
  if (drawable.renderer_) drawable.renderer_->removeDrawable(drawable);
  drawable.renderer_ = this;
  drawables_.push_back(&drawable);
}

void Renderer::removeDrawable(Drawable& drawable) {
  if (drawable.renderer_ != this) return;
  drawable.renderer_ = nullptr;
  std::erase(drawables_, &drawable);
}

// Repeating this adds no duplicates, since objects already held are skipped by the add calls.
void Renderer::adopt(World& world) {
  for (Component* c : world.components()) {
    if (!c || !c->isActiveAndEnabled()) continue;
    if (auto* camera = dynamic_cast<Camera*>(c)) addCamera(*camera);
    if (auto* drawable = dynamic_cast<Drawable*>(c)) addDrawable(*drawable);
  }
}

}  // namespace rs
