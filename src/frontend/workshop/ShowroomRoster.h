#pragma once
// The owned-helicopter list of the workshop's check scene, which has no main menu: it holds
// the one helicopter chosen on the command line (--heli), so the screen shows that type.

#include "frontend/menu/HeliRoster.h"
#include "player/HeliChoice.h"

namespace rs {

class ShowroomRoster : public HeliRoster {
 public:
  void awake() override {
    chk();
    if (!instance) instance = this;
  }
  void chk() override {
    hel.clear();
    hel.push_back(HeliChoice::code >= 2 && HeliChoice::code <= 8 ? HeliChoice::code : 2);
    count = 1;
  }
  void strtcheck() override {}
  void hide() override {}
  void startRoutine() override {}
};

}  // namespace rs
