#include "mission/Missiion_Setting.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "player/GamePlayer_Selection.h"
#include "player/ShowEntity.h"

namespace rs {

Ref<Missiion_Setting> Missiion_Setting::current() {
  return Ref<Missiion_Setting>(dynamic_cast<Missiion_Setting*>(MissionSettings::instance.get()));
}

void Missiion_Setting::start() {
  ShieldOn = true;
  instance = this;
}

void Missiion_Setting::update() {
  // Targets and the hull find the settings through `instance`: take it back when it is empty.
  if (!instance) instance = this;
}

void Missiion_Setting::fixedUpdate() {}

void Missiion_Setting::onTriggerEnter(Collider& /*other*/) {}

void Missiion_Setting::Ammo_Refill() {}

void Missiion_Setting::Heli_Repair() {}

void Missiion_Setting::ShieldCall() {}

void Missiion_Setting::Hide_Obj() {
  if (GamePlayer_Selection* player = GamePlayer_Selection::instance.get()) {
    if (BoxCollider* hull = player->h_collider.get()) hull->setEnabled(false);
  }
  if (AudioSystem* audio = services().audio) audio->setPaused(true);
  show(radar, false);
}

void Missiion_Setting::waittimecall() {
  if (GamePlayer_Selection* player = GamePlayer_Selection::instance.get()) player->wait_call();
}

}  // namespace rs
