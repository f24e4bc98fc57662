#pragma once
// The main menu's canvas holder: hides the menu under a screen and shows it again, and puts
// up the reward panel when a rewarded video has been watched to its end.

#include <cstdint>

#include "frontend/menu/MenuCanvas.h"

namespace rs {

class Entity;

class MainUI : public MenuCanvas {
 public:
  Ref<Entity> Maincanvas;
  Ref<Entity> Main;
  std::int32_t aa = 0;       // 1: Back() shows `Main` again
  Ref<Entity> reward_panel;  // template of the video-reward panel

  void awake() override;
  void start() override;
  void update() override;

  void mainoff() override;
  void mainon() override;
  void Back();
  void Rewardvideocallback() override;

 private:
  void unpauseAudio();
};

}  // namespace rs
