/*
 * Casts a ray each frame and moves a marker to the point it meets. An update that finds instance
 * unset only claims it and casts nothing that frame. Otherwise a hit is stored, and its point is
 * logged twice from one buffer, first bare and then with the prefix.
 */
#include "frontend/LookPointMarker.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "platform/core/Entity.h"
#include "platform/physics/PhysicsWorld.h"

namespace rs {

Ref<sceneload> sceneload::instance;

void sceneload::update() {
  if (!instance) {
    instance = this;
    return;
  }
  PhysicsWorld* physics = services().physics;
  if (!physics) return;
  const auto found = physics->raycast(transform().position(), transform().forward(), kRayLength,
                                      layerBit(kDefaultLayer));
  if (!found) return;
  hit = *found;
  // One buffer for both lines: this runs every frame the ray meets something.
  constexpr std::string_view kPrefix = "hitpoint ";
  char text[112] = "hitpoint ";
  const int written =
      std::snprintf(text + kPrefix.size(), sizeof(text) - kPrefix.size(), "(%.2f, %.2f, %.2f)",
                    static_cast<double>(hit.point.x), static_cast<double>(hit.point.y),
                    static_cast<double>(hit.point.z));
  // snprintf returns the length it wanted to write, or a negative value on error, so the count is
  // held between 0 and the 102 characters that fit before the terminator.
  const std::size_t length =
      kPrefix.size() +
      std::min(static_cast<std::size_t>(std::max(written, 0)), sizeof(text) - kPrefix.size() - 1);
  const std::string_view line(text, length);
  log(line.substr(kPrefix.size()));
  point = hit.point;
  if (Entity* marker = aaa.get()) marker->transform().setPosition(point);
  log(line);
}

}  // namespace rs
