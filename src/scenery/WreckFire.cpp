/*
 * Runs one burn from each enabling: full rates at first, then the fire and its sounds stop, then
 * the smoke's rate falls until it stops too and updates do nothing more. Particle systems and
 * sounds are gathered on the first enabling and reused by later ones.
 */
#include "scenery/WreckFire.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"

namespace rs {

void WreckFire::gather(std::vector<Ref<Entity>>& parts, std::vector<Part>& out) {
  std::vector<ParticleSystem*> systems;
  for (Ref<Entity>& part : parts) {
    if (!part) continue;
    if (part.get() != &entity() && !part->isDescendantOf(entity())) {
      // A template: one copy, kept under the wreck for good.
      Entity& copy = world().instantiate(*part, &entity());
      copy.transform().setLocalPosition(part->transform().localPosition());
      copy.transform().setLocalRotation(part->transform().localRotation());
      // The list now names the copy, so the sound search in onEnable, which runs after this, finds
      // the copy's sources and not the template's.
      part = copy;
    }
    part->getComponentsInChildren(systems, true);
    // The rate is noted before a fade scales it, and stays the full rate for later burns.
    for (ParticleSystem* p : systems) out.push_back(Part{p, p->rateOverTime});
  }
}

void WreckFire::onEnable() {
  if (!gathered_) {
    gathered_ = true;
    gather(fire, fire_);
    gather(smoke, smoke_);
    // The fire's crackle goes out with it.
    std::vector<AudioSource*> sources;
    for (Ref<Entity>& part : fire) {
      if (!part) continue;
      part->getComponentsInChildren(sources, true);
      sounds_.insert(sounds_.end(), sources.begin(), sources.end());
    }
  }
  elapsed_ = 0.0f;
  out_ = false;
  fireOut_ = false;
  setRates(fire_, 1.0f);
  // An earlier fade may have left the smoke thinned, so it goes back to full.
  setRates(smoke_, 1.0f);
  for (Part& p : fire_) {
    if (p.particles) p.particles->Play();
  }
  for (Part& p : smoke_) {
    if (p.particles) p.particles->Play();
  }
}

void WreckFire::setRates(std::vector<Part>& parts, float share) {
  for (Part& p : parts) {
    if (p.particles) p.particles->rateOverTime = p.baseRate * share;
  }
}

void WreckFire::stop(std::vector<Part>& parts) {
  for (Part& p : parts) {
    if (p.particles) p.particles->Stop();
  }
}

void WreckFire::update() {
  if (out_) return;
  elapsed_ += time().deltaTime();
  if (elapsed_ < duration) return;
  if (!fireOut_) {
    fireOut_ = true;
    stop(fire_);
    for (Ref<AudioSource>& s : sounds_) {
      if (s) s->Stop();
    }
  }
  // With a duration of 25 and a fade of 10, 30 seconds gives 1 - 5/10 = 0.5; a fade of 0 stops the
  // smoke together with the fire.
  const float thin = fade > 0.0f ? 1.0f - (elapsed_ - duration) / fade : 0.0f;
  if (thin > 0.0f) {
    setRates(smoke_, thin);
    return;
  }
  stop(smoke_);
  out_ = true;
}

}  // namespace rs
