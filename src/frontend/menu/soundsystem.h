#pragma once
// The pictures of the options panel's sound and music switches, and its two store-page
// buttons.

#include "frontend/settings/StorePages.h"
#include "platform/core/Asset.h"
#include "platform/core/Component.h"

namespace rs {

class Entity;

class soundsystem : public Component {
 public:
  Ref<Entity> bgsound, soundon, soundoff, musicon, musicoff;
  // The default addresses of the maker's page and this game's page; the player's settings
  // may override them.
  AssetRef<StorePages> pages;

  void soundsystemoff();
  void soundsystemonn();
  void musicsystemoff();
  void musicsystemonn();
  void moreaps();
  void Rateus();
};

}  // namespace rs
