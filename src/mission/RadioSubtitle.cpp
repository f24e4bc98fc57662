#include "mission/RadioSubtitle.h"

#include "platform/core/Entity.h"
#include "platform/prefs/CheckedSettings.h"
#include "platform/prefs/SettingKeys.h"
#include "sound/Sound.h"

namespace rs {

void RadioSubtitle::start() {
  // Read once: the setting changes on the settings screen, never during a mission.
  if (const Preferences* prefs = services().prefs) {
    on_ = readBoolSetting(*prefs, settings::subtitles, true,
                          [this](std::string_view m) { log(m); });
  }
  if (Entity* l = line.get()) l->setActive(false);
}

void RadioSubtitle::update() {
  Entity* l = line.get();
  if (!l) return;
  const Sound* bank = Sound::Instance.get();
  const bool speaking = on_ && bank && bank->radioCallPlaying();
  if (l->activeSelf() != speaking) l->setActive(speaking);
}

}  // namespace rs
