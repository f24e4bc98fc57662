#pragma once
// The mission tally's scene hand-over: the load target is stored here and the loading scene
// reads it back. (The tally's bonus and cost accounting belongs to the mission end.)

#include "platform/core/Component.h"

namespace rs {

class Dbonus_Acast : public Component {
 public:
  static Ref<Dbonus_Acast> instance;

  int levelindex = 0;

  void start() override;
  void update() override;

  // Stores the target and loads the loading scene (scene 1), which loads scene index + 1.
  void Loading(int index);

  // The target the loading scene should load, minus one. The tally lives in the scene the
  // loading scene replaces, so its last value is kept class-wide for when it is gone.
  static int loadTarget();
  // Forgets the kept target (tests, a fresh start).
  static void resetHandOver();

 private:
  static int handedOver_;
};

}  // namespace rs
