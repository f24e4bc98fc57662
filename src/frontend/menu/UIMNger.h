#pragma once
// The main menu's manager: the owned helicopters and the one on the stand, the four panels,
// the control scheme and the sound and music switches. Its selection is what the next
// mission spawns (it writes HeliChoice::code whenever the shown helicopter changes).

#include <cstdint>
#include <memory>
#include <vector>

#include "frontend/assets/StoreData.h"
#include "frontend/menu/HeliRoster.h"
#include "platform/core/Color.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Sprite.h"
#include "player/Main_heli.h"

namespace rs {

class AudioSource;
class Button;
class Entity;
class Image;
class Label;
class Toggle;

class UIMNger : public HeliRoster {
 public:
  Color a{0.11f, 0.23f, 0.36f, 1.0f};  // the control-scheme button not chosen
  Color b{0.85f, 0.55f, 0.12f, 1.0f};  // the chosen one
  ColorBlock aa, bb;                   // working copies for re-tinting
  Ref<Image> Rander;                   // the chosen control scheme's picture
  std::shared_ptr<Sprite> joy, tlt;
  Ref<Button> Tilt, Joystic;
  Ref<Entity> MainPanel, ExitPanel, MissionPanel, OpionPanel;
  Ref<Entity> gazzel, AttackHeli, mi, bomer, cobra, Apachii, warsong;
  Ref<Label> speed, HP, Trunrate, Desicrption, H_name;
  Ref<Label> level_name, level_Desciption;
  AssetRef<Main_heli> min;
  std::vector<AssetRef<Player>> plyer;  // entry c - 2 for helicopter code c
  std::int32_t i = 0;
  std::int32_t cunt = 1;  // the first acquisition slot the rebuild looks for
  Ref<AudioSource> jet, helisound;
  Ref<Toggle> snd, msc;

  // The current menu manager, or null.
  static UIMNger* current();

  void awake() override;
  void start() override;
  void lateUpdate() override;

  void chk() override;
  void strtcheck() override;
  void hide() override;
  void startRoutine() override;
  void check();

  void MessionButton();
  void OptionButton();
  void ExitButton();
  void BackButton();
  void NoButton();
  void YesButton();
  void UP();
  void DOWN();
  void tilt();
  void joystic();
  void Sound_Check(bool check);
  void Music_Check(bool mcheck);

  // The panel in front, by name ("main", "missions", "options", "exit"), for the report.
  const char* openPanel() const;

 private:
  // The model of helicopter code 2..8, or null.
  Entity* modelOf(std::int32_t code) const;
  void unpauseAudio();
};

}  // namespace rs
