#pragma once
// The failure screen's two ways out: back to the main menu, or the same level again. The hull
// stops time when it dies, so both put it back to normal before they leave; the screen's
// buttons still take clicks and keys while it stands still.

#include "platform/core/Component.h"

namespace rs {

class MissionFailedScreen : public Component {
 public:
  void MainMenu();
  void Restart();

 private:
  // Through the loading scene when the level has a tally to carry the target, else at once.
  void leaveFor(int sceneIndex);
};

}  // namespace rs
