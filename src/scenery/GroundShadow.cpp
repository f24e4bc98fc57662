/*
 * Probes for the surface below the entity, then lays a shadow disc on it that fades and changes
 * size with height. Only every probeEvery-th frame does this work, starting with the first; the
 * frames between leave the disc untouched.
 */
#include "scenery/GroundShadow.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/render/ShadowDisc.h"
#include "platform/render/Water.h"
#include "scenery/SurfaceProbe.h"

namespace rs {

void GroundShadow::start() {
  if (disc) shadow_ = disc->getComponent<ShadowDisc>();
  if (!shadow_) shadow_ = entity().getComponentInChildren<ShadowDisc>(true);
  if (!shadow_) {
    log("GroundShadow on " + entity().name() + " has no ShadowDisc below it");
    return;
  }
  shadow_->opacity = 0.0f;
  frame_ = 0;  // the first frame probes
}

void GroundShadow::update() {
  ShadowDisc* shadow = shadow_.get();
  if (!shadow) return;
  if (frame_++ % std::max(1, probeEvery) != 0) return;
  SurfaceHit hit;
  // The ray starts lift above the origin so that ground level with the origin is still met; the
  // same lift is taken off the measured height below.
  const Vec3 from = transform().position() + axis::up * lift;
  shown_ = probeSurface(world(), sea_.get(world()), from, maxHeight + lift, hit, &entity());
  if (!shown_) {
    shadow->opacity = 0.0f;
    return;
  }
  const float height = std::max(0.0f, hit.height - lift);
  // With maxHeight 40 and farScale 2, a height of 10 gives a share of 0.25: three quarters of the
  // opacity and 1.25 times the size.
  const float share = std::clamp(height / std::max(maxHeight, 0.01f), 0.0f, 1.0f);
  shadow->opacity = opacity * (1.0f - share);
  shadow->size = size * (1.0f + (farScale - 1.0f) * share);
  // Up along the surface, heading kept, a hair above it so it never sinks into the ground.
  const Vec3 normal = normalizedOrZero(hit.normal);
  const Vec3 up = glm::dot(normal, normal) > 0.5f ? normal : axis::up;
  Vec3 ahead = transform().forward();
  ahead -= up * glm::dot(ahead, up);
  if (glm::dot(ahead, ahead) < 1e-6f) ahead = glm::cross(transform().right(), up);
  shadow->transform().setPositionAndRotation(hit.point + up * 0.05f,
                                             lookRotation(normalizedOrZero(ahead), up));
}

}  // namespace rs
