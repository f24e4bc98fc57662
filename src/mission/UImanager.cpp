/*
 * Picks one pair of weapon panels per frame from the class-wide flags, tested in the order
 * erocket, Mrocket, Hrocket, so the first one set wins.
 */
#include "mission/UImanager.h"

#include "player/ShowEntity.h"

namespace rs {

void UImanager::update() {
  if (erocket) {
    showPairs(true, false, false);
  } else if (Mrocket) {
    showPairs(false, true, false);
  } else if (Hrocket) {
    showPairs(false, false, true);
  }
}

void UImanager::showPairs(bool easy, bool medium, bool hard) {
  show(easyAirToAir, easy);
  show(easyRocketMisile, easy);
  show(MediumAirToAir, medium);
  show(MediumRocketMisile, medium);
  show(hardAirToAir, hard);
  show(hardRocketMisile, hard);
}

}  // namespace rs
