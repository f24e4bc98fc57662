#include "scenery/RotorWash.h"

#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Terrain.h"
#include "platform/render/Water.h"
#include "scenery/PooledEffect.h"
#include "scenery/SurfaceProbe.h"

namespace rs {

void RotorWash::make(Emitter& emitter, const Ref<Entity>& source) {
  if (!source) return;
  Entity& copy = world().instantiate(*source, transform().position(), transform().rotation());
  copy.setName(entity().name() + " " + source->name());
  emitter.entity = copy;
  // The emitter lives as long as the wash: never timed out, shown even if its template is not.
  if (PooledEffect* timed = copy.getComponent<PooledEffect>()) timed->setEnabled(false);
  copy.setActive(true);
  emitter.particles = copy.getComponentInChildren<ParticleSystem>(true);
  if (ParticleSystem* p = emitter.particles.get()) {
    // The wash sends the particles itself, a few each frame around the ring.
    p->rateOverTime = 0.0f;
    p->burstCount = 0;
    p->looping = true;
    p->worldSpace = true;
    emitter.baseSpeed = p->startSpeed;
    emitter.startColor = p->startColor;
    emitter.endColor = p->endColor;
  } else {
    log("RotorWash on " + entity().name() + ": " + source->name() + " has no ParticleSystem");
  }
}

void RotorWash::start() {
  make(spray_, spray);
  make(dust_, dust);
}

void RotorWash::emit(Emitter& emitter, const Vec3& centre, float dt) {
  ParticleSystem* p = emitter.particles.get();
  if (!p || !emitter.entity) return;
  p->startSpeed = emitter.baseSpeed * (0.4f + 0.6f * strength_);
  debt_ += rate * strength_ * dt;
  const int due = static_cast<int>(debt_);
  debt_ -= static_cast<float>(due);
  Transform& t = emitter.entity->transform();
  // Each particle leaves from its own point of the ring, outward and up.
  for (int i = 0; i < due; ++i) {
    angle_ += 2.39996323f;  // the golden angle spreads them evenly round the ring
    const Vec3 out(std::cos(angle_), 0.0f, std::sin(angle_));
    t.setPositionAndRotation(centre + out * radius + axis::up * 0.3f,
                             lookRotation(out * 0.8f + axis::up * 0.6f));
    p->Emit(1);
  }
}

void RotorWash::update() {
  const float dt = time().deltaTime();
  kind_ = WashKind::None;
  strength_ = 0.0f;
  SurfaceHit hit;
  if (!probeSurface(world(), sea_.get(world()), transform().position(), height, hit)) return;
  const float share = 1.0f - hit.height / height;
  if (share <= 0.0f) return;
  if (hit.water) {
    kind_ = WashKind::Spray;
  } else if (const Terrain* terrain = hit.ground ? hit.ground->getComponent<Terrain>() : nullptr) {
    const float slope = std::acos(std::clamp(hit.normal.y, -1.0f, 1.0f)) * kRadToDeg;
    // Streets and blocks are paved; steep faces are bare rock: nothing to blow up.
    if (terrain->style != TerrainStyle::City && slope <= terrain->rockSlope) {
      kind_ = WashKind::Dust;
      dustColor_ = terrain->colorAt(hit.point.y, slope);
    }
  }
  if (kind_ == WashKind::None) return;
  strength_ = share;
  if (dt <= 0.0f) return;
  if (kind_ == WashKind::Spray) {
    emit(spray_, hit.point, dt);
  } else if (ParticleSystem* p = dust_.particles.get()) {
    p->startColor = Color{dustColor_.r, dustColor_.g, dustColor_.b, dust_.startColor.a};
    p->endColor = Color{dustColor_.r, dustColor_.g, dustColor_.b, dust_.endColor.a};
    emit(dust_, hit.point, dt);
  }
}

void RotorWash::onDisable() {
  kind_ = WashKind::None;
  strength_ = 0.0f;
}

void RotorWash::onDestroy() {
  if (spray_.entity) world().destroy(*spray_.entity);
  if (dust_.entity) world().destroy(*dust_.entity);
}

}  // namespace rs
