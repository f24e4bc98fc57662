/*
 * Ranks the lights offered for one view and keeps the strongest in parallel arrays, sorted by
 * falling score. Each offer is one insertion step, so a view starts with clear() and then offers
 * its lights in turn.
 */
#include "platform/render/LampSelection.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/render/Light.h"

namespace rs {

void LampSelection::offer(const Light& light, const Vec3& eye) {
  if (light.intensity <= 0.0f || light.range <= 0.0f) return;
  const Vec3 position = light.transform().position();
  // Bright, far-reaching lamps near the eye first: what the player would miss most.
  const float d = glm::length(position - eye);
  // Equals the intensity at the eye and halves one range away: intensity 2 with range 60 scores 2
  // at d = 0 and 1 at d = 60.
  const float score = light.intensity * light.range / (light.range + d);
  int at = count_;
  while (at > 0 && scores_[static_cast<std::size_t>(at - 1)] < score) --at;
  // The list is full and nothing in it scores lower; on equal scores the earlier lamp stays ahead.
  if (at >= kMaxLamps) return;
  for (int i = std::min(count_, kMaxLamps - 1); i > at; --i) {
    const auto to = static_cast<std::size_t>(i);
    scores_[to] = scores_[to - 1];
    positions_[to] = positions_[to - 1];
    colors_[to] = colors_[to - 1];
    directions_[to] = directions_[to - 1];
  }
  count_ = std::min(count_ + 1, kMaxLamps);
  const auto slot = static_cast<std::size_t>(at);
  const bool spot = light.type == LightType::Spot;
  const float half = std::clamp(light.spotAngle, 1.0f, 170.0f) * 0.5f * kDegToRad;
  scores_[slot] = score;
  positions_[slot] = Vec4(position, light.range);
  colors_[slot] = Vec4(Vec3(light.color.r, light.color.g, light.color.b) * light.intensity,
                       spot ? std::cos(half) : -2.0f);
  // The cone's edge softens over its outer fifth.
  directions_[slot] = Vec4(light.transform().forward(), std::cos(half * 0.8f));
}

}  // namespace rs
