#pragma once
// The main menu's screen spawner: the hangar and workshop screens from their templates, and
// the currency exchange on a given page.

#include <cstdint>

#include "frontend/menu/ScreenSpawner.h"

namespace rs {

class gameobj : public ScreenSpawner {
 public:
  Ref<Entity> aa;  // template of the currency exchange screen

  void start() override;
  void update() override;

  // Spawns a copy of the screen template `objj` (the hangar or the workshop).
  void Store_workshopo_button(Entity* objj);
  // Opens the exchange screen on page `a` (2 is the exchange page).
  void Shop(std::int32_t a) override;

 private:
  void registerInstance();
};

}  // namespace rs
