/*
 * Ties text names to the members of the store-page asset and the settings screen, so that fields
 * can be filled and operations called by name. The strings are the contract: whatever refers to a
 * member by name must use exactly the spelling given here, and the compiler does not check that
 * the two agree.
 */
#include "frontend/settings/RegisterSettings.h"

#include "frontend/settings/SettingsScreen.h"
#include "frontend/settings/StorePages.h"
#include "platform/core/Registry.h"
#include "platform/ui/Label.h"

namespace rs {

void registerSettings(Registry& registry) {
  // Added as an asset, not a component. These two strings are the defaults that storePageUrl falls
  // back to when the preferences give no address.
  registry.addAsset<StorePages>("StorePages")
      .field("moreApps", &StorePages::moreApps)
      .field("rateUs", &StorePages::rateUs);
  // SettingsScreen::buildRows binds its key and pad buttons by the strings "SettingsScreen" and
  // "Rebind", so changing either here means changing it there too. Rebind is the one operation in
  // this list that takes an argument, the action's name. The private state, such as the rows and
  // the pending rebind, is left out because the screen builds it at run time.
  registry.add<SettingsScreen>("SettingsScreen")
      .field("controlsPage", &SettingsScreen::controlsPage)
      .field("audioPage", &SettingsScreen::audioPage)
      .field("displayPage", &SettingsScreen::displayPage)
      .field("rowTemplate", &SettingsScreen::rowTemplate)
      .field("rowParent", &SettingsScreen::rowParent)
      .field("rowOrigin", &SettingsScreen::rowOrigin)
      .field("rowStep", &SettingsScreen::rowStep)
      .field("rowsPerColumn", &SettingsScreen::rowsPerColumn)
      .field("prompt", &SettingsScreen::prompt)
      .field("sensitivityText", &SettingsScreen::sensitivityText)
      .field("deadZoneText", &SettingsScreen::deadZoneText)
      .field("invertText", &SettingsScreen::invertText)
      .field("musicText", &SettingsScreen::musicText)
      .field("effectsText", &SettingsScreen::effectsText)
      .field("radioText", &SettingsScreen::radioText)
      .field("subtitlesText", &SettingsScreen::subtitlesText)
      .field("fullscreenText", &SettingsScreen::fullscreenText)
      .field("vsyncText", &SettingsScreen::vsyncText)
      .field("resolutionText", &SettingsScreen::resolutionText)
      .operation("Open", &SettingsScreen::Open)
      .operation("Close", &SettingsScreen::Close)
      .operation("ShowControls", &SettingsScreen::ShowControls)
      .operation("ShowAudio", &SettingsScreen::ShowAudio)
      .operation("ShowDisplay", &SettingsScreen::ShowDisplay)
      .operation("NextPage", &SettingsScreen::NextPage)
      .operation("PreviousPage", &SettingsScreen::PreviousPage)
      .operation("Rebind", &SettingsScreen::Rebind)
      .operation("ResetBindings", &SettingsScreen::ResetBindings)
      .operation("SensitivityUp", &SettingsScreen::SensitivityUp)
      .operation("SensitivityDown", &SettingsScreen::SensitivityDown)
      .operation("DeadZoneUp", &SettingsScreen::DeadZoneUp)
      .operation("DeadZoneDown", &SettingsScreen::DeadZoneDown)
      .operation("InvertPitch", &SettingsScreen::InvertPitch)
      .operation("MusicUp", &SettingsScreen::MusicUp)
      .operation("MusicDown", &SettingsScreen::MusicDown)
      .operation("EffectsUp", &SettingsScreen::EffectsUp)
      .operation("EffectsDown", &SettingsScreen::EffectsDown)
      .operation("RadioUp", &SettingsScreen::RadioUp)
      .operation("RadioDown", &SettingsScreen::RadioDown)
      .operation("Subtitles", &SettingsScreen::Subtitles)
      .operation("Fullscreen", &SettingsScreen::Fullscreen)
      .operation("Vsync", &SettingsScreen::Vsync)
      .operation("NextResolution", &SettingsScreen::NextResolution)
      .operation("PreviousResolution", &SettingsScreen::PreviousResolution);
}

}  // namespace rs
