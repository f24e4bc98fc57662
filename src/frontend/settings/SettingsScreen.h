#pragma once
// The desktop settings screen over the main menu: pages Controls (bindings, tilt), Audio
// (three volumes, radio subtitles) and Display (fullscreen, vsync, window size). Every change
// takes effect at once and is kept in the preferences store. Rebinding: pick an action's key
// or pad box, then press the new key or gamepad button; Escape backs out. A key another
// action of the same kind already uses is swapped onto it, and the prompt says so.

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/VolumeSettings.h"
#include "platform/core/Component.h"
#include "platform/input/Input.h"
#include "platform/window/DisplaySettings.h"

namespace rs {

class Label;

class SettingsScreen : public Component {
 public:
  Ref<Entity> controlsPage;
  Ref<Entity> audioPage;
  Ref<Entity> displayPage;
  Ref<Entity> rowTemplate;  // one binding row: "Name" text, "Key" and "Pad" buttons with captions
  Ref<Entity> rowParent;
  Vec2 rowOrigin{-600.0f, 190.0f};  // the first row's place; columns of `rowsPerColumn`
  Vec2 rowStep{620.0f, -40.0f};
  int rowsPerColumn = 10;
  Ref<Label> prompt;
  Ref<Label> sensitivityText;
  Ref<Label> deadZoneText;
  Ref<Label> invertText;
  Ref<Label> musicText;
  Ref<Label> effectsText;
  Ref<Label> radioText;
  Ref<Label> subtitlesText;
  Ref<Label> fullscreenText;
  Ref<Label> vsyncText;
  Ref<Label> resolutionText;

  void start() override;
  void update() override;

  void Open();
  void Close();
  void ShowControls() { showPage(0); }
  void ShowAudio() { showPage(1); }
  void ShowDisplay() { showPage(2); }
  void NextPage() { showPage((page_ + 1) % 3); }
  void PreviousPage() { showPage((page_ + 2) % 3); }

  // Waits for the new key or button of the action named.
  void Rebind(const std::string& actionName);
  void ResetBindings();
  bool rebinding() const { return capturing_.has_value(); }

  void SensitivityUp() { stepTilt(kSensitivityStep, 0.0f); }
  void SensitivityDown() { stepTilt(-kSensitivityStep, 0.0f); }
  void DeadZoneUp() { stepTilt(0.0f, kDeadZoneStep); }
  void DeadZoneDown() { stepTilt(0.0f, -kDeadZoneStep); }
  void InvertPitch();
  void MusicUp() { stepVolume(AudioGroup::Music, kVolumeStep); }
  void MusicDown() { stepVolume(AudioGroup::Music, -kVolumeStep); }
  void EffectsUp() { stepVolume(AudioGroup::Effects, kVolumeStep); }
  void EffectsDown() { stepVolume(AudioGroup::Effects, -kVolumeStep); }
  void RadioUp() { stepVolume(AudioGroup::Radio, kVolumeStep); }
  void RadioDown() { stepVolume(AudioGroup::Radio, -kVolumeStep); }
  void Subtitles();
  void Fullscreen();
  void Vsync();
  void NextResolution() { stepResolution(1); }
  void PreviousResolution() { stepResolution(-1); }

  int page() const { return page_; }

 private:
  static constexpr float kSensitivityStep = 0.1f;
  static constexpr float kDeadZoneStep = 0.05f;
  static constexpr float kVolumeStep = 0.1f;

  struct Row {
    Action action;
    Ref<Label> key;
    Ref<Label> pad;
  };

  void buildRows();
  void refresh();
  void refreshRows();
  void showPage(int page);
  void say(const std::string& text);
  void stepTilt(float sensitivity, float deadZone);
  void stepVolume(AudioGroup group, float step);
  void stepResolution(int step);
  void applyDisplay();
  void finishRebind(const RebindResult& result, const char* what);
  void save();
  std::string logPrefix() const;

  std::vector<Row> rows_;
  std::vector<std::string> resolutions_;
  int page_ = 0;
  std::optional<Action> capturing_;
  bool armed_ = false;
  bool closeNextFrame_ = false;
  TiltTuning tilt_;
  Volumes volumes_;
  DisplaySettings display_;
  bool subtitles_ = true;
};

}  // namespace rs
