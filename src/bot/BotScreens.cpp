#include "bot/BotScreens.h"

namespace rs {

namespace {

constexpr int kLastLevel = 30;
// A level lost this many times in a row is left for now: the campaign starts again at the
// first level, as a stuck player goes back to earn supplies and money.
constexpr int kLossesBeforeStartingOver = 3;

}  // namespace

void BotScreens::press(const Sight& sight, double now, Controls& out) {
  missionBegins_ = false;
  if (sight.screen != lastScreen_) {
    screenSince_ = now;
    missionBegins_ = sight.screen == Screen::Briefing && lastScreen_ != Screen::Paused;
    lastScreen_ = sight.screen;
    if (sight.screen == Screen::EndComplete) lossesInARow_ = 0;
    if (sight.screen == Screen::EndFailed) {
      lossesInARow_ = sight.level == lostLevel_ ? lossesInARow_ + 1 : 1;
      lostLevel_ = sight.level;
    }
  }
  const double shownFor = now - screenSince_;
  switch (sight.screen) {
    case Screen::Briefing:
    case Screen::Paused:
    case Screen::Won:
      if (shownFor > 0.4 && now - lastConfirm_ > 1.0) {
        out.confirm = true;
        lastConfirm_ = now;
        // Hands off the flight keys once MISSION COMPLETE is pressed: a key pressed on again
        // once the end screen is up would be taken by its buttons (R restarts).
        if (sight.screen == Screen::Won) handsOffUntil_ = now + 2.0;
      }
      break;
    case Screen::EndComplete:
    case Screen::EndFailed:
      // Let the total count up, as a player watches it, then go on: the next level, the same
      // one again, or after the last level the main menu, to start at the first.
      if (shownFor > 1.5 && now - lastConfirm_ > 1.0) {
        const bool campaignDone = sight.screen == Screen::EndComplete && sight.level >= kLastLevel;
        const bool stuck =
            sight.screen == Screen::EndFailed && lossesInARow_ >= kLossesBeforeStartingOver;
        if (campaignDone || stuck) {
          out.tapKey = Key::M;
          firstLevelNext_ = true;
          lossesInARow_ = 0;
        } else {
          out.endPanel = true;
        }
        lastConfirm_ = now;
      }
      break;
    case Screen::MenuMain:
    case Screen::MenuMissions:
    case Screen::MenuOther:
      menu(sight, now, out);
      break;
    default:
      break;
  }
}

void BotScreens::menu(const Sight& sight, double now, Controls& out) {
  if (now - screenSince_ < 0.5 || now - lastMenuPress_ < 0.6) return;
  lastMenuPress_ = now;
  switch (sight.screen) {
    case Screen::MenuMain:
      // MISSIONS; until the workshop has been opened once it stays locked, so after a few
      // tries the workshop is opened (and closed again on the next look).
      if (++menuTries_ > 3) {
        out.tapKey = Key::W;
        menuTries_ = 0;
      } else {
        out.tapKey = Key::Return;
      }
      break;
    case Screen::MenuOther:
      out.tapKey = Key::Escape;
      break;
    case Screen::MenuMissions:
      menuTries_ = 0;
      if (!firstLevelNext_) {
        out.tapKey = Key::Return;  // PLAY the level the list picked
      } else if (now - clickedAt_ < 2.0) {
        out.tapKey = Key::Return;  // level 1 chosen: PLAY
        firstLevelNext_ = false;
      } else if (sight.firstLevelShown) {
        out.click = true;
        out.clickAt = sight.firstLevelAt;
        clickedAt_ = now;
      } else {
        out.holdKey = Key::Left;  // the strip's left arrow
        lastMenuPress_ = now - 0.3;
      }
      break;
    default:
      break;
  }
}

}  // namespace rs
