#pragma once
// The bot on the screens round the flight: START on the briefing, CONTINUE after a pause,
// MISSION COMPLETE, then the end screen's first button once its total has counted up (the
// next level after a win, the same one after a loss). After the last level, or a level lost
// three times in a row, it goes by the main menu to the first: MAIN MENU, MISSIONS (opening
// the workshop once while they are still locked), level 1 clicked on the strip, PLAY.

#include "bot/BotControls.h"
#include "bot/BotSenses.h"

namespace rs {

class BotScreens {
 public:
  // What to press on the screen up now; `now` is seconds of the run (unscaled).
  void press(const Sight& sight, double now, Controls& out);
  // A new mission's briefing came up this frame (not the briefing a pause returns to).
  bool missionBegins() const { return missionBegins_; }
  // The flight keys stay up for a moment after MISSION COMPLETE.
  bool handsOff(double now) const { return now < handsOffUntil_; }

 private:
  void menu(const Sight& sight, double now, Controls& out);

  Screen lastScreen_ = Screen::None;
  double screenSince_ = 0.0;
  double lastConfirm_ = -100.0;
  double handsOffUntil_ = -100.0;
  bool missionBegins_ = false;
  // After the last level the campaign starts again at the first, through the main menu.
  bool firstLevelNext_ = false;
  // Losses in a row of one level; after a few the campaign starts over.
  int lossesInARow_ = 0;
  int lostLevel_ = 0;
  int menuTries_ = 0;
  double lastMenuPress_ = -100.0;
  double clickedAt_ = -100.0;
};

}  // namespace rs
