/*
 * Runs the settings screen on working copies of the tilt, volume, display and subtitle settings.
 * Open loads the copies from the preferences; a button then changes one, applies it where a
 * service exists, stores it, and ends in save(), which flushes and redraws the labels. Key
 * bindings are different: they live in the input's action map, and the rows are drawn from there.
 * Rebind starts a capture that update() finishes or cancels on a later frame, and while it is
 * pending the pages cannot be switched.
 */
#include "frontend/settings/SettingsScreen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "frontend/BackKey.h"
#include "frontend/menu/MenuCanvas.h"
#include "frontend/menu/ScreenOpen.h"
#include "platform/app/AppServices.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/input/InputPrefs.h"
#include "platform/input/InputSettings.h"
#include "platform/prefs/SettingKeys.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace rs {
namespace {

constexpr std::string_view kUnbound = "-";

// toupper is undefined for negative values other than EOF, hence the cast to unsigned char first.
std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string keyText(Key key) {
  return key == Key::None ? std::string(kUnbound) : upper(keyName(key));
}

std::string padText(const std::optional<GamepadButton>& pad) {
  return pad ? upper(gamepadButtonName(*pad)) : std::string(kUnbound);
}

// Rounds to the nearest whole number, so a value a hair under 0.7 reads 70%, where a plain cast
// would cut it to 69%.
std::string percent(float v) {
  return std::to_string(static_cast<int>(std::lround(v * 100.0f))) + "%";
}

std::string decimal(float v, int places) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*f", places, static_cast<double>(v));
  return buffer;
}

std::string onOff(bool on) { return on ? "ON" : "OFF"; }

void setText(const Ref<Label>& label, const std::string& text) {
  if (Label* l = label.get()) l->text = text;
}

// Keeps a stepped value on its grid, so ten steps of 0.1 land on 1 and not 0.9999.
float stepped(float value, float step, float min, float max) {
  // Snaps to the nearest multiple of the step before adding it: 0.72 stepped by 0.1 becomes 0.7
  // and then 0.8, and stepped by -0.1 it becomes 0.6. A zero step skips the snap, which would
  // divide by zero.
  const float grid =
      std::abs(step) > 0.0f ? std::round(value / std::abs(step)) * std::abs(step) : value;
  return std::clamp(grid + step, min, max);
}

}  // namespace

std::string SettingsScreen::logPrefix() const { return "settings: "; }

void SettingsScreen::start() {
  buildRows();
  refresh();
}

void SettingsScreen::buildRows() {
  Entity* source = rowTemplate.get();
  Entity* parent = rowParent.get();
  // Both start() and Open() call this, whichever comes first; rows that already exist are kept,
  // not doubled.
  if (!source || !parent || !rows_.empty()) return;
  int i = 0;
  for (const ActionInfo& info : actionTable()) {
    Entity& row = world().instantiate(*source, parent);
    row.setName(std::string(info.name));
    row.setActive(true);
    if (auto* rect = row.getComponent<RectTransform>()) {
      const int column = rowsPerColumn > 0 ? i / rowsPerColumn : 0;
      const int line = rowsPerColumn > 0 ? i % rowsPerColumn : i;
      rect->anchoredPosition = rowOrigin + Vec2(rowStep.x * static_cast<float>(column),
                                                rowStep.y * static_cast<float>(line));
    }
    if (Entity* name = row.findChild("Name")) {
      if (auto* label = name->getComponent<Label>()) label->text = std::string(info.label);
    }
    Row r{info.action, {}, {}};
    for (const char* slot : {"Key", "Pad"}) {
      Entity* box = row.findChild(slot);
      if (!box) continue;
      if (auto* button = box->getComponent<Button>()) {
        // Both boxes pass the same action name, so either one starts a capture that accepts a key
        // or a pad button.
        button->onClick = {OperationBinding{Ref<Entity>(&entity()), "SettingsScreen", "Rebind",
                                            Argument(std::string(info.name))}};
      }
      Label* caption = box->getComponentInChildren<Label>(true);
      (std::string_view(slot) == "Key" ? r.key : r.pad) = caption;
    }
    rows_.push_back(r);
    ++i;
  }
}

void SettingsScreen::Open() {
  entity().setActive(true);
  ScreenOpen::ison = true;
  if (MenuCanvas* menu = MenuCanvas::instance.get()) menu->mainoff();
  const SettingsLog log = [this](std::string_view m) { this->log(m); };
  // Reloads on every opening. Without a preferences store the copies keep the values they had.
  if (const Preferences* prefs = services().prefs) {
    tilt_ = loadTiltTuning(*prefs, log);
    volumes_ = loadVolumes(*prefs, log);
    display_ = loadDisplaySettings(*prefs, log);
    subtitles_ = readBoolSetting(*prefs, settings::subtitles, true, log);
  }
  resolutions_.assign(1, std::string(kDesktopResolution));
  for (const Resolution& r : commonResolutions()) resolutions_.push_back(resolutionName(r));
  // A saved size outside the common list is added, so that stepResolution can find it and step on
  // from it.
  if (std::find(resolutions_.begin(), resolutions_.end(), display_.resolution) ==
      resolutions_.end()) {
    resolutions_.push_back(display_.resolution);
  }
  // Must come before showPage, which does nothing while a capture is pending.
  capturing_.reset();
  closeNextFrame_ = false;
  buildRows();
  showPage(0);
  say("Pick a key or pad box to change it.");
  refresh();
}

void SettingsScreen::Close() {
  capturing_.reset();
  closeNextFrame_ = false;
  if (Preferences* prefs = services().prefs) prefs->flush();
  ScreenOpen::ison = false;
  entity().setActive(false);
  if (MenuCanvas* menu = MenuCanvas::instance.get()) menu->mainon();
}

void SettingsScreen::update() {
  if (closeNextFrame_) {
    Close();
    return;
  }
  const Input* input = services().input;
  if (!input) return;
  if (!capturing_) {
    // Backing out of the screen waits a frame, so the menu under it does not see the same
    // back key and leave its own panel too.
    if (backKeyPressed(input)) closeNextFrame_ = true;
    return;
  }
  // The press that started the rebind (Return, a click, pad A) belongs to that frame.
  if (!armed_) {
    armed_ = true;
    return;
  }
  // Tested before the scan below, so Escape cancels the capture and cannot be bound here.
  if (input->getKeyDown(Key::Escape)) {
    capturing_.reset();
    say("Unchanged.");
    return;
  }
  ActionMap& map = services().input->actions();
  // Keys are tried before pad buttons, and the first match in enum order wins when several go down
  // in one frame.
  for (int k = static_cast<int>(Key::A); k < static_cast<int>(Key::Count); ++k) {
    const auto key = static_cast<Key>(k);
    if (key != Key::Escape && input->getKeyDown(key)) {
      finishRebind(map.rebindKey(*capturing_, key), "key");
      return;
    }
  }
  for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b) {
    const auto button = static_cast<GamepadButton>(b);
    if (input->getButtonDown(button)) {
      finishRebind(map.rebindPad(*capturing_, button), "button");
      return;
    }
  }
}

void SettingsScreen::Rebind(const std::string& actionName) {
  const std::optional<Action> action = actionFromName(actionName);
  if (!action) {
    log(logPrefix() + "no action named '" + actionName + "'");
    return;
  }
  // A second call while a capture is pending replaces it. An unknown name has returned above and
  // leaves a pending one running.
  capturing_ = action;
  armed_ = false;
  say("Press the new key or pad button for " + std::string(actionInfo(*action).label) +
      " (Esc: keep it).");
}

void SettingsScreen::finishRebind(const RebindResult& result, const char* what) {
  // Needs a pending capture. The action is copied out because the reset on the next line empties
  // the optional, and the capture ends whether or not the binding is accepted.
  const Action action = *capturing_;
  capturing_.reset();
  if (!result.accepted) {
    say(std::string("That ") + what + " cannot be used.");
    return;
  }
  const ActionMap& map = services().input->actions();
  if (Preferences* prefs = services().prefs) {
    saveBinding(map, action, *prefs);
    // A swap changes two actions. Saving just the first would leave the other's old binding in the
    // store, to clash at the next load.
    if (result.swappedWith) saveBinding(map, *result.swappedWith, *prefs);
    prefs->flush();
  }
  std::string text = std::string(actionInfo(action).label) + " set.";
  if (result.swappedWith) {
    text += " It was on " + std::string(actionInfo(*result.swappedWith).label) +
            ", which takes the old one.";
  }
  say(text);
  refreshRows();
}

// Resets the live map and clears the stored bindings together; with the stored ones left in place,
// the old keys would return when they are next loaded.
void SettingsScreen::ResetBindings() {
  capturing_.reset();
  if (Input* input = services().input) input->actions().resetToDefaults();
  if (Preferences* prefs = services().prefs) {
    clearBindings(*prefs);
    prefs->flush();
  }
  say("Keys and buttons are back to their defaults.");
  refreshRows();
}

void SettingsScreen::stepTilt(float sensitivity, float deadZone) {
  // Zero means leave this value alone. InvertPitch passes two zeros to reuse the apply and save
  // steps below without moving either number.
  if (sensitivity != 0.0f) {
    tilt_.sensitivity =
        stepped(tilt_.sensitivity, sensitivity, kMinTiltSensitivity, kMaxTiltSensitivity);
  }
  if (deadZone != 0.0f) tilt_.deadZone = stepped(tilt_.deadZone, deadZone, 0.0f, kMaxTiltDeadZone);
  if (Input* input = services().input) input->setTiltTuning(tilt_);
  if (Preferences* prefs = services().prefs) saveTiltTuning(tilt_, *prefs);
  save();
}

void SettingsScreen::InvertPitch() {
  tilt_.invertPitch = !tilt_.invertPitch;
  stepTilt(0.0f, 0.0f);
}

void SettingsScreen::stepVolume(AudioGroup group, float step) {
  // A reference into volumes_, so the step is already in place when the whole set is applied and
  // saved.
  float& v = volumes_.of(group);
  v = stepped(v, step, 0.0f, 1.0f);
  if (AudioSystem* audio = services().audio) applyVolumes(volumes_, *audio);
  if (Preferences* prefs = services().prefs) saveVolumes(volumes_, *prefs);
  save();
}

void SettingsScreen::Subtitles() {
  subtitles_ = !subtitles_;
  if (Preferences* prefs = services().prefs) prefs->setInt(settings::subtitles, subtitles_ ? 1 : 0);
  save();
}

void SettingsScreen::Fullscreen() {
  display_.fullscreen = !display_.fullscreen;
  applyDisplay();
}

void SettingsScreen::Vsync() {
  display_.vsync = !display_.vsync;
  applyDisplay();
}

void SettingsScreen::stepResolution(int step) {
  if (resolutions_.empty()) return;
  auto it = std::find(resolutions_.begin(), resolutions_.end(), display_.resolution);
  const int count = static_cast<int>(resolutions_.size());
  // A size missing from the list counts as entry 0.
  const int at = it == resolutions_.end() ? 0 : static_cast<int>(it - resolutions_.begin());
  // Adding count keeps the index from going negative, since % keeps the sign in C++. With 5
  // entries, stepping back from 0 gives (-1 + 5) % 5 = 4, the last one.
  display_.resolution =
      resolutions_[static_cast<std::size_t>(((at + step) % count + count) % count)];
  applyDisplay();
}

void SettingsScreen::applyDisplay() {
  // Headless runs have no window: the choice is kept for the next start all the same.
  if (AppServices* app = services().app) app->applyDisplay(display_);
  if (Preferences* prefs = services().prefs) saveDisplaySettings(display_, *prefs);
  save();
}

// Shared last step of the tilt, volume, subtitle and display changes; callers put their value into
// the preferences first.
void SettingsScreen::save() {
  if (Preferences* prefs = services().prefs) prefs->flush();
  refresh();
}

void SettingsScreen::showPage(int page) {
  // A rebind in progress owns every key, the tabs' too.
  if (capturing_) return;
  page_ = std::clamp(page, 0, 2);
  // The order fixes the page numbers used by ShowControls, ShowAudio and ShowDisplay: 0, 1 and 2.
  const Ref<Entity>* pages[] = {&controlsPage, &audioPage, &displayPage};
  for (int i = 0; i < 3; ++i) {
    if (Entity* p = pages[i]->get()) p->setActive(i == page_);
  }
}

void SettingsScreen::say(const std::string& text) { setText(prompt, text); }

void SettingsScreen::refresh() {
  setText(sensitivityText, decimal(tilt_.sensitivity, 1));
  setText(deadZoneText, decimal(tilt_.deadZone, 2));
  setText(invertText, onOff(tilt_.invertPitch));
  setText(musicText, percent(volumes_.music));
  setText(effectsText, percent(volumes_.effects));
  setText(radioText, percent(volumes_.radio));
  setText(subtitlesText, onOff(subtitles_));
  setText(fullscreenText, onOff(display_.fullscreen));
  setText(vsyncText, onOff(display_.vsync));
  std::string size = upper(display_.resolution);
  // The real desktop size is added to the label text alone. display_.resolution keeps the plain
  // name, which this comparison and the search in stepResolution depend on.
  if (display_.resolution == kDesktopResolution) {
    if (const AppServices* app = services().app) {
      if (auto d = app->desktopResolution()) size += " (" + resolutionName(*d) + ")";
    }
  }
  setText(resolutionText, size);
  refreshRows();
}

// Reads the live map, so after a swap both affected rows show their new keys. Without input the
// captions stay as they are.
void SettingsScreen::refreshRows() {
  const Input* input = services().input;
  if (!input) return;
  for (const Row& row : rows_) {
    const ActionBinding& b = input->actions().binding(row.action);
    std::string key = keyText(b.key);
    // A second key is appended: keys a and b read "A / B".
    if (b.key2 != Key::None) key += " / " + keyText(b.key2);
    setText(row.key, key);
    setText(row.pad, padText(b.pad));
  }
}

}  // namespace rs
