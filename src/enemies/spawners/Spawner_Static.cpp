/*
 * Copies each template to the spawn point at the same index, a whole wave at a time. start() makes
 * its wave at once, while the timer and the trigger both go through Respawn(), which delays theirs
 * by 0.1 s. Both advance i, and the update() that finds it at spwan_count removes the spawner.
 * removed_ then cancels a wave still waiting.
 */
#include "enemies/spawners/Spawner_Static.h"

#include "enemies/spawners/SpawnCopy.h"
#include "enemies/vehicles/SelfDrive.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Drawable.h"

namespace rs {

std::string Spawner_Static::setupProblem() const {
  bool any = false;
  for (std::size_t k = 0; k < Obj_tospwan.size(); ++k) {
    if (!Obj_tospwan[k]) continue;
    any = true;
    // The lists are matched by index, so a point list that is too short counts as a missing point.
    if (k >= Spwan_transform.size() || !Spwan_transform[k]) {
      return "template " + std::to_string(k) + " ('" + Obj_tospwan[k]->name() +
             "') has no spawn point in Spwan_transform";
    }
  }
  if (!any) {
    return Obj_tospwan.empty() ? "no templates to spawn (Obj_tospwan is empty)"
                               : "no templates to spawn (every slot of Obj_tospwan is empty)";
  }
  return {};
}

void Spawner_Static::start() {
  if (std::string problem = setupProblem(); !problem.empty()) {
    // Content that names the spawner gets this from the validator too; one line, then idle.
    log("Spawner_Static '" + entity().name() + "': " + problem + "; it sends no waves");
    broken_ = true;
    return;
  }
  makeWave();
}

void Spawner_Static::update() {
  if (broken_ || removed_) return;
  if (istimespwan) {
    time += Component::time().deltaTime();
    // With spwan_count 3 and i at 2, this advance requests a wave, but the check below removes the
    // spawner in the same call, before the delay is over.
    if (i < spwan_count && time > delytime) {
      i += 1;
      time = 0.0f;
      Respawn();
    }
  }
  if (i >= spwan_count) {
    istimespwan = false;
    removeSelf();
  }
}

void Spawner_Static::onTriggerEnter(Collider& other) {
  // An empty Tag1 turns trigger waves off.
  if (broken_ || removed_ || Tag1.empty() || !other.compareTag(Tag1)) return;
  if (i < spwan_count) Respawn();
  i += 1;
}

void Spawner_Static::Respawn() { startSequence(respawnAfterDelay()); }

Sequence Spawner_Static::respawnAfterDelay() {
  co_await WaitSeconds(0.1f);
  // The spawner may have been removed, and its templates destroyed, during the wait.
  if (removed_) co_return;
  makeWave();
  // The interval restarts when the wave appears, so a trigger wave also postpones the next timed
  // one.
  time = 0.0f;
}

void Spawner_Static::makeWave() {
  for (std::size_t k = 0; k < Obj_tospwan.size(); ++k) {
    const Entity* source = Obj_tospwan[k].get();
    const Entity* point = k < Spwan_transform.size() ? Spwan_transform[k].get() : nullptr;
    // An empty reference costs only its own pair, not the wave.
    if (!source || !point) continue;
    // The copy is shown on its own, so the template stays hidden and never drives itself.
    Entity& copy = spawn::copyAt(world(), *source, *point);
    if (!tag.empty()) {
      if (SelfDrive* drive = copy.getComponentInChildren<SelfDrive>(true)) {
        drive->Waypoint_tag = tag;
      }
    }
  }
}

bool Spawner_Static::ownsEntity() const {
  for (const auto& c : entity().components()) {
    Component* other = c.get();
    // A component already destroyed must not keep the entity alive.
    if (other == this || other->destroyed()) continue;
    if (dynamic_cast<Collider*>(other) || dynamic_cast<Rigidbody*>(other) ||
        dynamic_cast<Drawable*>(other)) {
      continue;
    }
    return false;
  }
  return true;
}

void Spawner_Static::removeSelf() {
  // Set before anything is destroyed, so later callbacks and a waiting respawn stop at their
  // checks.
  removed_ = true;
  // A template shared with another spawner is lost to that one too.
  for (const Ref<Entity>& t : Obj_tospwan) {
    if (Entity* e = t.get()) world().destroy(*e);
  }
  // The mission settings share the entity of the level's wave spawner: they must outlive the
  // last wave, so only the spawner goes then.
  if (ownsEntity()) {
    world().destroy(entity());
  } else {
    world().destroy(*this);
  }
}

}  // namespace rs
