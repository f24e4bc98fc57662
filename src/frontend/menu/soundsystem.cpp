/*
 * Swaps the on and off entities of the sound and music switches by activating one and deactivating
 * the other, and passes the store buttons to openStorePage. Both switches also drive the one
 * bgsound entity, so the latest call decides its state.
 */
#include "frontend/menu/soundsystem.h"

#include "platform/core/Entity.h"

namespace rs {

namespace {
// An unset reference is skipped.
void setShown(const Ref<Entity>& entity, bool shown) {
  if (Entity* e = entity.get()) e->setActive(shown);
}
}  // namespace

void soundsystem::soundsystemoff() {
  setShown(soundoff, false);
  setShown(soundon, true);
  setShown(bgsound, true);
}

void soundsystem::soundsystemonn() {
  setShown(soundoff, true);
  setShown(soundon, false);
  setShown(bgsound, false);
}

void soundsystem::musicsystemoff() {
  setShown(musicoff, false);
  setShown(musicon, true);
  setShown(bgsound, true);
}

void soundsystem::musicsystemonn() {
  setShown(musicoff, true);
  setShown(musicon, false);
  setShown(bgsound, false);
}

void soundsystem::moreaps() { openStorePage(*this, StorePage::MoreApps, pages.get()); }
void soundsystem::Rateus() { openStorePage(*this, StorePage::RateUs, pages.get()); }

}  // namespace rs
