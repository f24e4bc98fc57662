#pragma once
// The main menu's part of the headless report.

#include <nlohmann/json.hpp>

namespace rs {

class World;

// The panel in front, the owned list and the selection, the first-start flag, the levels
// unlocked and finished on the mission panel and the screen-open flag; null outside the menu.
nlohmann::ordered_json menuSummary(World& world);

}  // namespace rs
