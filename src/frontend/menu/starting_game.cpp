/*
 * Enables or disables menu buttons from the stored game_start value. Zero, or no preferences store
 * at all, counts as closed.
 */
#include "frontend/menu/starting_game.h"

#include "economy/KeyTable.h"
#include "platform/core/Entity.h"
#include "platform/prefs/Preferences.h"
#include "platform/ui/Button.h"

namespace rs {

void starting_game::start() {
  if (!instance) instance = this;
  gate();
}

// Fills the instance slot when it is empty. The gate is not re-read here, so a changed game_start
// shows after the next gate() call.
void starting_game::update() {
  if (!instance) instance = this;
}

void starting_game::gate() {
  const Preferences* prefs = services().prefs;
  const bool open = prefs && prefs->getInt(keys::game_start) != 0;
  if (Entity* glow = Glow.get()) glow->setActive(!open);
  for (const Ref<Button>* button : {&store, &option, &mission}) {
    if (Button* b = button->get()) b->interactable = open;
  }
  if (Button* b = workhop.get()) b->interactable = true;
}

}  // namespace rs
