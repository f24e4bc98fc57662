#include "player/HeleHitEffects.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "player/FlightHud.h"
#include "player/MissionSettings.h"
#include "player/ShowEntity.h"
#include "sound/Sound.h"

namespace rs {

namespace {

void playHit(Ref<AudioSource> Sound::*source) {
  if (Sound* bank = Sound::Instance.get()) {
    if (AudioSource* s = (bank->*source).get()) s->play();
  }
}

// The HUD's hit flash; false when there is no HUD or no flash to show.
bool showHitImage(bool shown) {
  FlightHud* hud = FlightHud::instance.get();
  if (!hud || !hud->hit_image) return false;
  hud->hit_image->entity().setActive(shown);
  return true;
}

// The HUD's failure screen; without a HUD (tests, a bare range) there is none to show.
bool showFailure() {
  FlightHud* hud = FlightHud::instance.get();
  if (!hud) return false;
  hud->Failed_panel();
  return true;
}

}  // namespace

void HeleHitEffects::start() {
  if (IsGameplayer) {
    if (Entity* bar = world().findWithTag("H")) H_Bar = bar->getComponent<Image>();
    if (h) Maxhealth = h->Health;
    Maxdata = Maxhealth;
    paintBar(kHealthyBar, 1.0f);
  } else {
    if (Entity* explosion = world().findWithTag(explo_tag)) Bigexplo = explosion;
    Maxdata = Maxhealth;
  }
  updatePercentage();
  instance = this;
}

void HeleHitEffects::update() {
  if (!instance) instance = this;
  if (!Bigexplo) Bigexplo = world().findWithTag(explo_tag);
}

void HeleHitEffects::onDisable() {
  // A hull put away mid-flash takes its flash with it.
  if (flashes_ > 0) {
    flashes_ = 0;
    showHitImage(false);
  }
}

void HeleHitEffects::onCollisionEnter(const Collision& collision) {
  if (!collision.collider) return;
  const Collider& other = *collision.collider;
  const float full = Maxdata > 0.0f ? Maxdata : 1.0f;
  bool damaged = true;
  if (other.compareTag("sb")) {
    a -= C_amount / full;
    playHit(&Sound::pbhit);
    TakeDemage(2.0f * C_amount);
  } else if (other.compareTag("R")) {
    a -= R_amount / full;
    playHit(&Sound::prhit);
    TakeDemage(R_amount);
  } else if (other.compareTag("B")) {
    a -= B_amount / full;
    playHit(&Sound::pbhit);
    TakeDemage(B_amount);
  } else if (other.compareTag("cm")) {
    a -= C_amount / full;
    playHit(&Sound::pbhit);
    TakeDemage(C_amount);
  } else {
    damaged = false;
  }
  if (damaged && ishealth && H_Bar) H_Bar->fillAmount = H_Bar->fillAmount > 0.0f ? a : 0.0f;

  if (Maxhealth > 0.0f) return;
  if (other.compareTag("G")) {
    blowUp(Bigexplo, kExplosionSeconds);
  } else if (other.compareTag("W")) {
    blowUp(waterimapct, kSplashSeconds);
  }
}

void HeleHitEffects::TakeDemage(float amount) {
  const bool wasAlive = Maxhealth > 0.0f;
  Maxhealth -= amount;
  updatePercentage();
  // A wreck dies once: further hits on it change nothing but its points.
  if (Maxhealth <= 0.0f && wasAlive) Die();
  if (!ishealth) return;
  if (Health_percentage > 30.0f && Health_percentage < 50.0f) {
    if (H_Bar) H_Bar->color = kHurtBar;
  } else if (Health_percentage > 0.0f && Health_percentage <= 30.0f) {
    if (H_Bar) H_Bar->color = kCriticalBar;
  }
  if (IsGameplayer && Maxhealth > 0.0f) startSequence(HitFlash());
}

Sequence HeleHitEffects::HitFlash() {
  if (!showHitImage(true)) co_return;
  ++flashes_;
  co_await WaitSeconds(kHitFlashSeconds);
  // The first flash to end hides it, even with a later hit still flashing.
  if (flashes_ > 0) --flashes_;
  showHitImage(false);
}

void HeleHitEffects::Die() {
  if (IsGameplayer) {
    log("Player Died");
    const MissionSettings* settings = MissionSettings::instance.get();
    // The failure screen is what gives time back, so time stops only with one on screen.
    if (showFailure()) world().time().setTimeScale(0.0f);
    // A kill mission keeps the wreck in place for a paid revival.
    if (!settings || settings->mission_counter) return;
  }
  if (isheli == 2) {
    if (heliAI) heliAI->setEnabled(false);
    if (Destruction) Destruction->PlayDefault();
    return;
  }
  if (isheli == 1) {
    if (Destruction) Destruction->PlayDefault();
    if (Controller) Controller->setEnabled(false);
    if (Flight) Flight->setEnabled(false);
    if (Rigidbody* body = getComponent<Rigidbody>()) {
      body->useGravity = true;  // it falls; the ground or the sea finishes it
      body->wakeUp();
    }
    return;
  }
  if (isparent) {
    if (ParentObj) world().destroy(*ParentObj);
    showFailure();
    return;
  }
  if (isdistructible) show(distroyed_obj, true);
  blowUp(Bigexplo, kExplosionSeconds);
}

void HeleHitEffects::Repair(float amount) {
  repairdata = Maxdata / 100.0f * amount;
  Maxhealth += repairdata;
  if (Maxhealth > Maxdata) {
    a = 1.0f;
    Maxhealth = Maxdata;
    paintBar(kHealthyBar, 1.0f);
  } else {
    if (Maxdata > 0.0f) a += repairdata / Maxdata;
    if (H_Bar) H_Bar->fillAmount = a;
  }
  updatePercentage();
}

void HeleHitEffects::healthdata() {
  a = 1.0f;
  if (h) Maxdata = h->Health;
  Maxhealth = Maxdata;
  Health_percentage = 100.0f;
  paintBar(kHealthyBar, 1.0f);
}

void HeleHitEffects::updatePercentage() {
  Health_percentage = Maxdata > 0.0f ? Maxhealth * 100.0f / Maxdata : 0.0f;
}

void HeleHitEffects::paintBar(const Color& color, float fill) {
  if (!H_Bar) return;
  H_Bar->color = color;
  H_Bar->fillAmount = fill;
}

void HeleHitEffects::blowUp(const Ref<Entity>& effect, float seconds) {
  if (const Entity* source = effect.get()) {
    Entity& copy = world().instantiate(*source, transform().position(), transform().rotation());
    copy.setActive(true);
    world().destroy(copy, seconds);
  }
  world().destroy(entity());
}

}  // namespace rs
