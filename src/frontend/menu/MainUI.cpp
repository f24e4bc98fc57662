/*
 * Switches the main menu off under another screen and on again, and undoes a pause when the menu
 * returns. Screens reach it through the shared MenuCanvas instance, which start() or update()
 * fills when it is empty.
 */
#include "frontend/menu/MainUI.h"

#include "frontend/menu/starting_game.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace rs {

void MainUI::awake() { unpauseAudio(); }

void MainUI::start() {
  unpauseAudio();
  if (!instance) instance = this;
}

void MainUI::update() {
  if (!instance) instance = this;
}

void MainUI::mainoff() {
  if (Entity* e = Maincanvas.get()) e->setActive(false);
  if (Entity* e = Main.get()) e->setActive(false);
}

void MainUI::mainon() {
  if (Entity* e = Main.get()) e->setActive(true);
  if (Entity* e = Maincanvas.get()) e->setActive(true);
  // The gate runs after both entities are active again, and is skipped when no starting_game
  // exists.
  if (starting_game* gate = starting_game::instance.get()) gate->gate();
}

void MainUI::Back() {
  if (aa == 1) {
    if (Entity* e = Main.get()) e->setActive(true);
  }
  unpauseAudio();
  world().time().setTimeScale(1.0f);
}

void MainUI::Rewardvideocallback() {
  const Entity* panel = reward_panel.get();
  if (!panel) {
    log("MainUI: no reward panel");
    return;
  }
  // The template itself is untouched; each call activates a fresh copy.
  world().instantiate(*panel).setActive(true);
}

void MainUI::unpauseAudio() {
  if (AudioSystem* audio = services().audio) audio->setPaused(false);
}

}  // namespace rs
