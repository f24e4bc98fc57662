#include "scenery/BreakableGlass.h"

#include <array>
#include <string_view>

#include "platform/core/Entity.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "scenery/EffectPool.h"

namespace rs {
namespace {

// The player's gun bullet, warheads and bomb; the enemies' shots, rockets and missiles.
constexpr std::array<std::string_view, 8> kShotTags{"A", "M", "C", "O", "B", "R", "cm", "sb"};

}  // namespace

bool BreakableGlass::breaksGlass(const std::string& tag) {
  for (std::string_view t : kShotTags) {
    if (tag == t) return true;
  }
  return false;
}

void BreakableGlass::onTriggerEnter(Collider& other) {
  if (broken_) return;
  const Rigidbody* body = other.attachedRigidbody();
  const bool shot =
      breaksGlass(other.entity().tag()) || (body && breaksGlass(body->entity().tag()));
  const bool falling = body && !body->isKinematic && body->velocity().y < -breakSpeed;
  // Hiding a collider inside a physics callback is not allowed: break on the next frame.
  if (shot || falling) pending_ = true;
}

void BreakableGlass::Shatter() {
  if (!broken_) pending_ = true;
}

void BreakableGlass::update() {
  if (!pending_ || broken_) return;
  pending_ = false;
  broken_ = true;
  if (shards) {
    EffectPool::Obtain(world(), *shards, shardPool)
        .Play(transform().position(), transform().rotation());
  }
  entity().setActive(false);
}

}  // namespace rs
