/*
 * Spins rotors, gives terrain colliders their ground shape, and registers the scenery components
 * with their editable fields. GroundBody does its work once, in awake(), passing the terrain's
 * height field on to the collider.
 */
#include "scenery/Scenery.h"

#include <memory>

#include "platform/core/Entity.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/Terrain.h"
#include "scenery/RotorLift.h"
#include "scenery/SinkingWreck.h"

namespace rs {

void RotorSpin::update() {
  transform().rotate(axis, degreesPerSecond * time().deltaTime(), Space::Self);
}

void GroundBody::awake() {
  Terrain* terrain = getComponent<Terrain>();
  TerrainCollider* collider = getComponent<TerrainCollider>();
  if (!terrain || !collider) {
    log("GroundBody on " + entity().name() + " needs a Terrain and a TerrainCollider");
    return;
  }
  // The field may not have been built yet when this runs, and an empty one would give the collider
  // no ground, so it is generated first.
  if (terrain->heightField().heights.empty()) terrain->Generate();
  // The collider gets a HeightField object of its own, so a terrain generated again later needs
  // this step repeated.
  collider->heightField = std::make_shared<const HeightField>(terrain->heightField());
  // A collider already in the world took its shape without the field: rebuild it.
  if (collider->isActiveAndEnabled()) {
    collider->setEnabled(false);
    collider->setEnabled(true);
  }
}

// The strings are separate from the C++ names: renaming a member does not change the name it is
// registered under.
void registerScenery(Registry& registry) {
  registry.add<RotorSpin>("RotorSpin")
      .field("axis", &RotorSpin::axis)
      .field("degreesPerSecond", &RotorSpin::degreesPerSecond);
  registry.add<GroundBody>("GroundBody");
  registry.add<RotorLift>("RotorLift")
      .field("axis", &RotorLift::axis)
      .field("degreesPerSecond", &RotorLift::degreesPerSecond)
      .field("damping", &RotorLift::damping);
  registry.add<SinkingWreck>("SinkingWreck")
      .field("depth", &SinkingWreck::depth)
      .field("duration", &SinkingWreck::duration)
      .field("tilt", &SinkingWreck::tilt);
}

}  // namespace rs
