#pragma once
// A level button that loads its level by name, with hover pictures and a click sound.

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Sprite.h"

namespace rs {

class LevelButtonClicker : public Component, public PointerHandler {
 public:
  int loadcampaign = 1;
  std::string levelname;
  int loadlevel = 0;
  std::shared_ptr<Sprite> bgnormalTex;
  std::shared_ptr<Sprite> bghoverTex;
  std::shared_ptr<AudioClip> btnClick;

  void start() override;
  void onPointerEnter(const PointerEvent& e) override;
  void onPointerExit(const PointerEvent& e) override;
  // Button hook.
  void LoadLevel();
};

}  // namespace rs
