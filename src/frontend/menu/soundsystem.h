#pragma once
// The pictures of the options panel's sound and music switches, and its two store-page
// buttons.

#include <string>

#include "platform/core/Component.h"

namespace rs {

class Entity;

class soundsystem : public Component {
 public:
  Ref<Entity> bgsound, soundon, soundoff, musicon, musicoff;
  // The maker's page and this game's page.
  std::string makerPage = "https://example.com/rotorstrike/more-games";
  std::string gamePage = "https://example.com/rotorstrike";

  void soundsystemoff();
  void soundsystemonn();
  void musicsystemoff();
  void musicsystemonn();
  void moreaps();
  void Rateus();
};

}  // namespace rs
