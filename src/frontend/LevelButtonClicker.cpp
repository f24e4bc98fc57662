/*
 * Handles the pointer and the click on a level button. Hovering swaps the image's sprite, and a
 * click stores the level number in the preferences before requesting the scene called levelname,
 * which start may have set from loadcampaign.
 */
#include "frontend/LevelButtonClicker.h"

#include "economy/KeyTable.h"
#include "platform/app/AppServices.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/prefs/Preferences.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"

namespace rs {

void LevelButtonClicker::start() {
  // Values other than 1 and 2 leave levelname as it was set on the component.
  if (loadcampaign == 1) {
    levelname = "Level1";
  } else if (loadcampaign == 2) {
    levelname = "Level2";
  }
}

void LevelButtonClicker::onPointerEnter(const PointerEvent& /*e*/) {
  if (Image* image = getComponent<Image>()) image->sprite = bghoverTex;
}

void LevelButtonClicker::onPointerExit(const PointerEvent& /*e*/) {
  if (Image* image = getComponent<Image>()) image->sprite = bgnormalTex;
}

void LevelButtonClicker::LoadLevel() {
  Services& s = services();
  if (s.prefs && s.prefs->getInt(keys::soundfx) == 1) {
    if (AudioSource* source = getComponent<AudioSource>(); source && btnClick) {
      source->playOneShot(btnClick);
    }
  }
  if (s.prefs) s.prefs->setInt(keys::currentLevel, loadlevel);
  if (s.app) s.app->setBusyIndicator(true);
  if (s.scenes) s.scenes->loadScene(levelname);
}

}  // namespace rs
