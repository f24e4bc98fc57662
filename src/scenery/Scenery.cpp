/*
 * Spins rotors, hands a terrain's height field to its collider, and describes the scenery
 * components to the registry. The spin runs every frame, while the ground is set up once, on
 * awake, and needs the terrain model and the collider on the same entity. Registration ties a name
 * to each component and to its fields, many with a range; some ranges start above zero because the
 * component divides by that field.
 */
#include "scenery/Scenery.h"

#include <memory>

#include "platform/core/Entity.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/Terrain.h"
#include "scenery/BreakableGlass.h"
#include "scenery/Buoyancy.h"
#include "scenery/EffectPool.h"
#include "scenery/GroundShadow.h"
#include "scenery/PooledEffect.h"
#include "scenery/RotorLift.h"
#include "scenery/RotorWash.h"
#include "scenery/Searchlight.h"
#include "scenery/SinkingWreck.h"
#include "scenery/Sway.h"
#include "scenery/WreckFire.h"

namespace rs {

// The step is scaled by the frame time, so the speed does not depend on the frame rate: 1080
// degrees per second over 0.02 s is 21.6 degrees.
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
  // Heights already there are kept; an empty field is generated first, so that the collider is not
  // handed one without heights.
  if (terrain->heightField().heights.empty()) terrain->Generate();
  // The collider gets the field as it is now; heights generated later do not reach it through this
  // code.
  collider->heightField = std::make_shared<const HeightField>(terrain->heightField());
  // A collider already in the world took its shape without the field: rebuild it.
  if (collider->isActiveAndEnabled()) {
    // A collider that is disabled or inactive skips this step, so setting up the ground does not
    // switch one on.
    collider->setEnabled(false);
    collider->setEnabled(true);
  }
}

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
  registry.add<EffectPool>("EffectPool")
      .field("effect", &EffectPool::effect)
      .field("size", &EffectPool::size, Within{1, 256});
  registry.add<PooledEffect>("PooledEffect")
      .field("lifetime", &PooledEffect::lifetime, Within{0.01, 600});
  registry.add<Buoyancy>("Buoyancy")
      .field("bow", &Buoyancy::bow)
      .field("stern", &Buoyancy::stern)
      .field("port", &Buoyancy::port)
      .field("starboard", &Buoyancy::starboard)
      .field("draft", &Buoyancy::draft)
      .field("lag", &Buoyancy::lag, Within{0, 10})
      .field("maxTilt", &Buoyancy::maxTilt, Within{0, 89})
      .field("drift", &Buoyancy::drift);
  // The wash divides by its height to get its strength, so the range stays above zero. At the top
  // rate of 2000 and full strength, a 0.02 s frame sends 40 particles, one by one.
  registry.add<RotorWash>("RotorWash")
      .field("height", &RotorWash::height, Within{0.1, 1000})
      .field("radius", &RotorWash::radius, Within{0, 100})
      .field("rate", &RotorWash::rate, Within{0, 2000})
      .field("spray", &RotorWash::spray)
      .field("dust", &RotorWash::dust);
  registry.add<BreakableGlass>("BreakableGlass")
      .field("shards", &BreakableGlass::shards)
      .field("shardPool", &BreakableGlass::shardPool, Within{1, 256})
      .field("breakSpeed", &BreakableGlass::breakSpeed, Within{0, 1000})
      .operation("Shatter", &BreakableGlass::Shatter);
  // The period is a divisor in the sway's angle, hence the lower bound above zero; an amplitude of
  // 0 means no lean.
  registry.add<Sway>("Sway")
      .field("amplitude", &Sway::amplitude, Within{0, 45})
      .field("period", &Sway::period, Within{0.05, 120});
  registry.add<WreckFire>("WreckFire")
      .field("fire", &WreckFire::fire)
      .field("smoke", &WreckFire::smoke)
      .field("duration", &WreckFire::duration, Within{0, 3600})
      .field("fade", &WreckFire::fade, Within{0, 3600});
  registry.add<GroundShadow>("GroundShadow")
      .field("disc", &GroundShadow::disc)
      .field("size", &GroundShadow::size, Within{0, 1000})
      .field("opacity", &GroundShadow::opacity, Within{0, 1})
      .field("maxHeight", &GroundShadow::maxHeight, Within{0.1, 10000})
      .field("farScale", &GroundShadow::farScale, Within{0, 1})
      .field("lift", &GroundShadow::lift, Within{0, 100})
      .field("probeEvery", &GroundShadow::probeEvery, Within{1, 60});
  // A range or cone of 0 is allowed and takes the Light's value. The two angles may come in either
  // order, since the sweep sorts them.
  registry.add<Searchlight>("Searchlight")
      .field("fromAngle", &Searchlight::fromAngle, Within{-180, 180})
      .field("toAngle", &Searchlight::toAngle, Within{-180, 180})
      .field("sweepSpeed", &Searchlight::sweepSpeed, Within{0, 3600})
      .field("turnSpeed", &Searchlight::turnSpeed, Within{0, 3600})
      .field("range", &Searchlight::range, Within{0, 100000})
      .field("coneAngle", &Searchlight::coneAngle, Within{0, 179})
      .field("targetTag", &Searchlight::targetTag, TagField{});
}

}  // namespace rs
