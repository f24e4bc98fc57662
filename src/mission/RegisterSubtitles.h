#pragma once

namespace rs {

class Registry;

// The HUD's radio subtitle line.
void registerSubtitles(Registry& registry);

}  // namespace rs
