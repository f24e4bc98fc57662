#pragma once
// The end panel of a mission, on both end screens the HUD puts up: the complete panel
// (`ismissioncomplete`) and the failed one. It stops time, settles the tally with the ledger
// (credit on success, debit on failure) and, on success, marks the level finished, all saved
// in one transaction; then it shows the tally with a total that counts up (or down) frame by
// frame while time stands still, and offers the ways out: the next level, the same level,
// the main menu, and on the failed panel a revival paid with gold or earned with a video.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/ui/Label.h"

namespace rs {

class Advertising;

class Mission_complete : public Component {
 public:
  Ref<Label> Kill_text;     // the destruction bonus
  Ref<Label> Ammo_text;     // the ammunition cost
  Ref<Label> Mission_text;  // the level bonus (complete panel)
  Ref<Label> Total_text;    // the counting total
  std::int32_t Total = 0;   // the number the counting total shows now
  std::int32_t counter = 0;  // frames in which the tally labels are written again
  bool ismissioncomplete = true;
  Ref<Entity> videobutton;  // revival by video (failed panel)
  Ref<Entity> goldbutton;   // revival by gold (failed panel)

  // What a revival costs, and the least gold that offers one.
  static constexpr std::int32_t kRevivalGold = 10;
  // Counting steps of the total: large while far from the settled figure, then fine.
  static constexpr std::int32_t kCoarseStep = 150;
  static constexpr std::int32_t kFineStep = 5;

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  void Data_upload();
  void NextScene();
  void MainMenu();
  void Restart_level();
  // Revives the player for `a` gold: full hull, missiles (and bombs) reloaded, time going
  // again, a few seconds of protection, the panel gone. Without the gold, or without a hull
  // to revive, nothing changes and the panel stays.
  void Resume_level(int a);
  // The video button: asks the advertising facade for a rewarded video; a finished one
  // revives for free (Resume_level(0)), a failed one leaves the panel up.
  void ShowVideo();

 private:
  // The HUD's index of the level (0 for level 1), or 0 without a HUD.
  std::int32_t hudLevelIndex() const;
  void settle();
  // Through the loading scene by the tally (loading target), or straight to a scene where
  // the scene has no tally.
  void leaveFor(int loadingTarget, int sceneWithoutTally);
  int activeScene() const;

  Ref<Advertising> videoFacade_;  // the facade our revival is bound to
};

}  // namespace rs
