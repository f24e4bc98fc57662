/*
 * Sends parked jets off one after another once the watched entity comes near. start settles whom
 * to watch, update goes on looking if need be and latches activeFlag, and Setstarttime then runs
 * one sequence per jet, which waits its turn before messaging it.
 */
#include "enemies/spawners/SetFlyFlag.h"

#include "enemies/spawners/SetFlyF16_Carrier.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace rs {

// An empty result means no problem was found; empty jet slots pass, since SetFly skips them.
std::string SetFlyFlag::setupProblem() const {
  if (!mplayer && tag.empty()) return "nothing to watch: set mplayer or tag";
  for (std::size_t idx = 0; idx < f16_carrier.size(); ++idx) {
    const Entity* jet = f16_carrier[idx].get();
    if (jet && !jet->getComponent<SetFlyF16_Carrier>()) {
      return "jet " + std::to_string(idx) + " ('" + jet->name() +
             "') has no SetFlyF16_Carrier to take off with";
    }
  }
  return {};
}

void SetFlyFlag::start() {
  myTransform = &entity();
  if (!mplayer && tag.empty()) {
    log("SetFlyFlag '" + entity().name() + "': nothing to watch (neither mplayer nor tag is set)");
    broken_ = true;
    return;
  }
  if (!mplayer) mplayer = world().findWithTag(tag);
}

void SetFlyFlag::update() {
  if (broken_) return;
  // The player's helicopter comes into the level after the scene: look again until it has.
  if (!mplayer && !tag.empty()) mplayer = world().findWithTag(tag);
  if (const Entity* watched = mplayer.get()) {
    if (glm::distance(watched->transform().position(), transform().position()) < kWakeDistance) {
      activeFlag = true;
    }
  }
  // activeFlag stays set, so without activeFlag1 every later frame would start another round of
  // sequences.
  if (activeFlag && !activeFlag1) {
    for (std::size_t idx = 0; idx < f16_carrier.size(); ++idx) {
      Setstarttime(static_cast<int>(idx));
    }
    activeFlag1 = true;
  }
}

void SetFlyFlag::Setstarttime(int idx) { startSequence(SetFly(idx)); }

Sequence SetFlyFlag::SetFly(int idx) {
  // Jet 0 leaves at once and jet 2 after two intervals. The index is tested after the wait,
  // against the list as it is by then.
  co_await WaitSeconds(kTakeOffInterval * static_cast<float>(idx));
  if (idx < 0 || idx >= static_cast<int>(f16_carrier.size())) co_return;
  Entity* jet = f16_carrier[static_cast<std::size_t>(idx)].get();
  if (!jet) co_return;  // shot down on the deck
  if (!jet->sendMessage("SetStart")) {
    log("SetFlyFlag '" + entity().name() + "': the jet '" + jet->name() +
        "' has no SetFlyF16_Carrier to take off with");
  }
}

}  // namespace rs
