/*
 * Runs the main menu: its panels, the helicopter on the stand, and the sound, music and control
 * settings. start() makes this menu the current one and runs startRoutine(), which applies the
 * saved switches, rebuilds the owned list with chk() and selects through strtcheck(). Every change
 * of selection ends in check(), which publishes the code in HeliChoice and refreshes model and
 * texts. The button hooks switch panels and write preferences, and lateUpdate() turns the back key
 * into the same hooks.
 */
#include "frontend/menu/UIMNger.h"

#include <string>

#include "economy/KeyTable.h"
#include "economy/PrefKeys.h"
#include "frontend/BackKey.h"
#include "frontend/menu/ScreenOpen.h"
#include "platform/app/AppServices.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/prefs/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "player/HeliChoice.h"
#include "sound/Sound.h"

namespace rs {

namespace {

// The engine clip each helicopter code plays when it comes onto the stand.
int engineClipOf(std::int32_t code) {
  // Indexed by code minus the first code: code 6 is index 4 and plays clip 4, while 7 and 8 share
  // clip 3. There is no range check here, so check() rejects other codes before it calls.
  static constexpr int kClip[] = {0, 1, 1, 2, 4, 3, 3};
  return kClip[code - HeliChoice::kFirstCode];
}

void setShown(const Ref<Entity>& entity, bool shown) {
  if (Entity* e = entity.get()) e->setActive(shown);
}

bool shown(const Ref<Entity>& entity) {
  const Entity* e = entity.get();
  return e && e->activeSelf();
}

void setText(const Ref<Label>& label, std::string text) {
  if (Label* l = label.get()) l->text = std::move(text);
}

void setNormalColor(const Ref<Button>& button, const Color& color) {
  if (Button* b = button.get()) b->normalColor = color;
}

// Null when there is no sound bank or it has no such source, so callers test the result.
AudioSource* generalSource() {
  Sound* bank = Sound::Instance.get();
  return bank ? bank->Asound.get() : nullptr;
}

AudioSource* musicSource() {
  Sound* bank = Sound::Instance.get();
  return bank ? bank->music.get() : nullptr;
}

void playAmbience(const Ref<AudioSource>& source) {
  if (AudioSource* s = source.get()) s->play();
}

void muteAmbience(const Ref<AudioSource>& source, bool mute) {
  if (AudioSource* s = source.get()) s->mute = mute;
}

void setToggle(const Ref<Toggle>& toggle, bool on) {
  // Silently: the start routine has applied the setting itself.
  if (Toggle* t = toggle.get()) t->setIsOnWithoutNotify(on);
}

}  // namespace

// The shared instance is held as a HeliRoster; the cast gives null when it is empty or is not a
// UIMNger.
UIMNger* UIMNger::current() { return dynamic_cast<UIMNger*>(HeliRoster::instance.get()); }

void UIMNger::awake() {
  if (!current()) instance = this;
  Preferences* prefs = services().prefs;
  // hel still has its scene value here, because chk() first runs from start(). With an empty list
  // the test is for a stored 0, and the 1 written below keeps the branch from running again.
  if (!prefs) return;
  // The very first start owns the first helicopter, in acquisition slot 1.
  if (prefs->getInt(PrefKeys::Heli1) == static_cast<std::int32_t>(hel.size())) {
    prefs->setInt(PrefKeys::m2, count);
    prefs->setInt(PrefKeys::count, count);
    prefs->setInt(PrefKeys::Heli1, 1);
    prefs->flush();
  }
}

void UIMNger::start() {
  // Unlike awake(), this replaces an instance left by an earlier menu.
  instance = this;
  startRoutine();
}

void UIMNger::startRoutine() {
  world().time().setTimeScale(1.0f);
  const Preferences* prefs = services().prefs;
  // Both switches are stored inverted: 0 means on, anything else off.
  const bool soundOff = prefs && prefs->getInt(keys::sound) != 0;
  const bool musicOff = prefs && prefs->getInt(keys::music) != 0;

  if (AudioSource* general = generalSource()) general->setEnabled(!soundOff);
  if (soundOff) {
    // The ambience the music-off branch starts stays silent while the sound is off.
    muteAmbience(jet, true);
    muteAmbience(helisound, true);
    setToggle(snd, false);
  } else {
    if (AudioSource* general = generalSource()) general->play();
    muteAmbience(jet, false);
    muteAmbience(helisound, false);
    playAmbience(jet);
    playAmbience(helisound);
    setToggle(snd, true);
  }

  if (AudioSource* music = musicSource()) music->setEnabled(!musicOff);
  if (musicOff) {
    playAmbience(jet);
    playAmbience(helisound);
    setToggle(msc, false);
  } else {
    if (AudioSource* music = musicSource()) music->play();
    setToggle(msc, true);
  }

  // strtcheck() compares against the size of hel, so the list has to be rebuilt first.
  chk();
  strtcheck();
}

void UIMNger::chk() {
  // Cleared before the preferences are tested, so without them the list is empty rather than
  // stale.
  hel.clear();
  const Preferences* prefs = services().prefs;
  if (!prefs) return;
  const std::int32_t acquired = prefs->getInt(PrefKeys::count);
  // Slots are the outer loop, which puts hel in acquisition order. With cunt 1, two slots
  // acquired, code 5 in slot 1 and code 3 in slot 2, hel becomes 5, 3.
  for (std::int32_t slot = cunt; slot <= acquired; ++slot) {
    i = slot;
    for (std::int32_t code = 1; code <= HeliChoice::kLastCode; ++code) {
      if (prefs->getInt(keys::numbered(keys::kSlot, code)) != slot) continue;
      // Code 1 is no helicopter of the list: its slot adds nothing.
      if (code >= HeliChoice::kFirstCode) hel.push_back(code);
      break;
    }
  }
}

void UIMNger::strtcheck() {
  const Preferences* prefs = services().prefs;
  if (prefs && !hel.empty()) {
    const auto owned = static_cast<std::int32_t>(hel.size());
    for (std::int32_t k = 1; k <= keys::kHelicopterTypes; ++k) {
      if (prefs->getInt(keys::numbered(keys::kHeli, k)) != owned) continue;
      count = k;
      if (Entity* model = modelOf(k + 1)) model->setActive(true);
      break;
    }
  }
  // Runs even when nothing matched, so the published code always follows count.
  check();
}

void UIMNger::check() {
  const std::int32_t code = selectedCode();
  // Published before the range test: with no valid selection others read 0, while the stand and
  // its texts stay as they were.
  HeliChoice::code = code;
  if (code < HeliChoice::kFirstCode || code > HeliChoice::kLastCode) return;
  if (Sound* bank = Sound::Instance.get()) bank->Play(engineClipOf(code));
  for (std::int32_t c = HeliChoice::kFirstCode; c <= HeliChoice::kLastCode; ++c) {
    if (Entity* model = modelOf(c)) model->setActive(c == code);
  }
  // plyer has no entry for code 1, so code 2 reads entry 0 and code 8 needs seven entries. A
  // shorter list leaves the old texts.
  const auto entry = static_cast<std::size_t>(code - HeliChoice::kFirstCode);
  const Player* stats = entry < plyer.size() ? plyer[entry].get() : nullptr;
  if (!stats) return;
  // The asset's own name wins; Hname is used only when that is empty.
  setText(H_name, stats->assetName.empty() ? stats->Hname : stats->assetName);
  setText(speed, std::to_string(stats->speed));
  setText(HP, std::to_string(stats->HP));
  setText(Trunrate, std::to_string(stats->trunrate));
  setText(Desicrption, stats->description);
}

void UIMNger::hide() {
  for (std::int32_t c = HeliChoice::kFirstCode; c <= HeliChoice::kLastCode; ++c) {
    if (Entity* model = modelOf(c)) model->setActive(false);
  }
}

void UIMNger::UP() {
  // Wraps round: with three owned, 3 goes to 1 here, and DOWN() takes 1 back to 3.
  count = count < static_cast<std::int32_t>(hel.size()) ? count + 1 : 1;
  check();
}

void UIMNger::DOWN() {
  count = count < 2 ? static_cast<std::int32_t>(hel.size()) : count - 1;
  check();
}

void UIMNger::MessionButton() {
  setShown(MainPanel, false);
  setShown(MissionPanel, true);
}

void UIMNger::OptionButton() {
  setShown(OpionPanel, true);
  tilt();
}

void UIMNger::ExitButton() {
  setShown(MainPanel, false);
  setShown(ExitPanel, true);
}

void UIMNger::NoButton() {
  setShown(MainPanel, true);
  setShown(ExitPanel, false);
  setShown(MissionPanel, false);
  setShown(OpionPanel, false);
}

void UIMNger::YesButton() {
  if (AppServices* app = services().app) app->quit();
}

void UIMNger::BackButton() {
  if (Preferences* prefs = services().prefs) {
    // Derives the second key from the first: tilt stores 1 and gives 0 here, joystic stores 2 and
    // gives 1. NoButton() closes panels without this step.
    prefs->setInt(keys::controler, prefs->getInt(keys::controls) != 1 ? 1 : 0);
  }
  setShown(MainPanel, true);
  // Only the first panel found open is closed, in this order.
  for (const Ref<Entity>* panel : {&ExitPanel, &MissionPanel, &OpionPanel}) {
    if (shown(*panel)) {
      setShown(*panel, false);
      break;
    }
  }
}

void UIMNger::lateUpdate() {
  if (!current()) instance = this;
  if (!backKeyPressed(services().input)) return;
  const bool missions = shown(MissionPanel);
  const bool options = shown(OpionPanel);
  // With neither panel open the key belongs to the exit question or to a screen above; with
  // exactly one open it closes that one; with both open it does nothing.
  if (!missions && !options) {
    if (ScreenOpen::ison) return;  // the screen over the menu takes the back key
    // Back on the exit question answers no; back on the main panel asks it.
    if (shown(ExitPanel)) {
      NoButton();
    } else {
      ExitButton();
    }
  } else if (missions != options) {
    BackButton();
  }
}

void UIMNger::tilt() {
  if (Preferences* prefs = services().prefs) prefs->setInt(keys::controls, 1);
  if (Image* picture = Rander.get()) picture->sprite = tlt;
  // Colour a marks the control not chosen and b the chosen one; joystic() swaps the two buttons.
  setNormalColor(Joystic, a);
  setNormalColor(Tilt, b);
}

void UIMNger::joystic() {
  if (Preferences* prefs = services().prefs) prefs->setInt(keys::controls, 2);
  if (Image* picture = Rander.get()) picture->sprite = joy;
  setNormalColor(Tilt, a);
  setNormalColor(Joystic, b);
}

void UIMNger::unpauseAudio() {
  if (AudioSystem* audio = services().audio) audio->setPaused(false);
}

void UIMNger::Sound_Check(bool check) {
  unpauseAudio();
  Preferences* prefs = services().prefs;
  if (prefs) prefs->setInt(keys::sound, check ? 0 : 1);
  if (AudioSource* general = generalSource()) {
    // Enabled before play(), the same order startRoutine() uses.
    general->setEnabled(check);
    if (check) general->play();
  }
  // Muted rather than stopped, so switching the sound on again needs no new play().
  muteAmbience(jet, !check);
  muteAmbience(helisound, !check);
}

void UIMNger::Music_Check(bool mcheck) {
  unpauseAudio();
  Preferences* prefs = services().prefs;
  if (mcheck) {
    if (prefs) {
      prefs->setInt(keys::music, 0);
      prefs->flush();
    }
    if (AudioSource* music = musicSource()) {
      music->setEnabled(true);
      music->play();
    }
  } else {
    if (prefs) prefs->setInt(keys::music, 1);
    if (AudioSource* music = musicSource()) music->setEnabled(false);
  }
}

// The main panel is tested last because OptionButton() leaves it active under the options.
const char* UIMNger::openPanel() const {
  if (shown(ExitPanel)) return "exit";
  if (shown(MissionPanel)) return "missions";
  if (shown(OpionPanel)) return "options";
  if (shown(MainPanel)) return "main";
  return "none";
}

// This mapping has to agree with the clip table and the order of plyer. Codes outside 2 to 8,
// including the 0 of no selection, give null.
Entity* UIMNger::modelOf(std::int32_t code) const {
  switch (code) {
    case 2:
      return gazzel.get();
    case 3:
      return warsong.get();
    case 4:
      return bomer.get();
    case 5:
      return cobra.get();
    case 6:
      return mi.get();
    case 7:
      return AttackHeli.get();
    case 8:
      return Apachii.get();
    default:
      return nullptr;
  }
}

}  // namespace rs
