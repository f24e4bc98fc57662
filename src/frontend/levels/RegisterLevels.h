#pragma once

namespace rs {
class Registry;
// The level list of the mission panel and the hooks of its buttons.
void registerLevels(Registry& registry);
}  // namespace rs
