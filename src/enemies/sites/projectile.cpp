/*
 * Scans for the player every few frames and, while the last scan found him in firing range, fires
 * on a timer and turns toward him every frame. The scan sets the range flags that the frames in
 * between rely on, so engaging and disengaging can lag by one scan interval. Rockets are
 * instantiated rather than pooled, and each is given its destruction delay as it is launched.
 */
#include "enemies/sites/projectile.h"

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "player/ShowEntity.h"
#include "weapons/ScanCadence.h"
#include "weapons/TargetScan.h"

namespace rs {

namespace {
constexpr float kTurnRate = 5.0f;
constexpr std::string_view kBodyTag = "b";

// Searches depth first: a child's whole subtree is tried before its next sibling, so the match may
// not be the shallowest one. The root itself is not tested.
Entity* taggedBelow(Entity& root, std::string_view tag) {
  for (Entity* child : root.children()) {
    if (child->compareTag(tag)) return child;
    if (Entity* deeper = taggedBelow(*child, tag)) return deeper;
  }
  return nullptr;
}
}  // namespace

void projectile::start() {
  counter = firstScanCount(random(), rangeofCounter);
  Plyer = world().findWithTag("P");
  body = findBody();
  show(body, false);
  if (!Bullet) log(entity().name() + ": no rocket template (Bullet), the battery holds fire");
}

Entity* projectile::findBody() const {
  // Each battery hides and shows its own body; the scene's first "b" serves only a battery
  // that has none of its own.
  if (Entity* own = taggedBelow(entity(), kBodyTag)) return own;
  return world().findWithTag(kBodyTag);
}

void projectile::update() {
  if (scanDue(counter, cycle)) {
    if (const Entity* player = Plyer.get()) {
      const float d = glm::length(player->transform().position() - transform().position());
      is_encounterrange = d < rangeOfEncounter;
      is_in_view = d < rangeofview;
    } else {
      is_encounterrange = false;  // the player is gone: nothing to fire at
    }
    View(is_in_view, body);
  }
  if (!is_encounterrange) return;
  // Firing comes before turning, so a rocket leaves along the heading reached on the previous
  // frame.
  shoot();
  if (const Entity* player = Plyer.get()) turnToward(player->transform().position());
}

void projectile::shoot() {
  const Entity* source = Bullet.get();
  if (!source) return;
  const double now = time().time();
  if (now < Nextfire) return;
  Nextfire = static_cast<float>(now + delytime);
  const Transform& muzzle = berrel ? berrel->transform() : transform();
  Entity& rocket = world().instantiate(*source, muzzle.position(), muzzle.rotation());
  rocket.setActive(true);
  b = rocket.getComponent<Rigidbody>();
  if (Rigidbody* flight = b.get()) {
    // The direction is the battery's own forward, even when a barrel supplies the start pose. With
    // a speed of 1500 and a smoothed frame of 0.02 s, the rocket gets 30 units per second.
    flight->setVelocity(transform().forward() * bulletspeed * time().smoothDeltaTime());
  }
  world().destroy(rocket, destroytime);
}

void projectile::turnToward(const Vec3& target) {
  Vec3 toward = target - transform().position();
  toward.y = 0.0f;
  // A player straight above or below leaves no horizontal direction to look along, so the battery
  // keeps its own forward.
  if (toward == Vec3(0.0f)) toward = transform().forward();
  transform().setRotation(
      slerp(transform().rotation(), lookRotation(toward), kTurnRate * time().deltaTime()));
}

}  // namespace rs
