#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/core/Time.h"

namespace rs {

void LineRenderer::awake() {
  if (trail) {
    positions.reserve(static_cast<std::size_t>(std::max(2, trailPoints)));
    trailAges_.reserve(positions.capacity());
  }
}

void LineRenderer::onEnable() {
  Drawable::onEnable();
  if (trail) {
    // A pooled tracer shown somewhere new must not streak from where it was hidden.
    positions.clear();
    trailAges_.clear();
  }
}

void LineRenderer::lateUpdate() {
  if (!trail) return;
  // Oldest point first, the entity's current position last.
  if (positions.size() != trailAges_.size()) {
    positions.clear();  // trail switched on at run time: start afresh
    trailAges_.clear();
  }
  const float dt = time().deltaTime();
  // Paused (time scale 0): the streak stands still with the world instead of collapsing
  // onto the tracer as frames keep coming.
  if (dt <= 0.0f && !positions.empty()) return;
  std::size_t expired = 0;
  for (float& age : trailAges_) {
    age += dt;
    if (age > trailTime) ++expired;
  }
  const auto cap = static_cast<std::size_t>(std::max(2, trailPoints));
  if (trailAges_.size() - expired >= cap) expired = trailAges_.size() - cap + 1;
  if (expired > 0) {
    const auto n = static_cast<std::ptrdiff_t>(std::min(expired, trailAges_.size()));
    trailAges_.erase(trailAges_.begin(), trailAges_.begin() + n);
    positions.erase(positions.begin(), positions.begin() + n);
  }
  positions.push_back(transform().position());
  trailAges_.push_back(0.0f);
}

void LineRenderer::SetPosition(int index, const Vec3& p) {
  if (index < 0) return;
  const auto i = static_cast<std::size_t>(index);
  if (i >= positions.size()) positions.resize(i + 1, p);
  positions[i] = p;
}

void LineRenderer::worldPoints(std::vector<Vec3>& out) const {
  out.clear();
  const bool world = useWorldSpace || trail;
  for (const Vec3& p : positions) out.push_back(world ? p : transform().transformPoint(p));
}

}  // namespace rs
