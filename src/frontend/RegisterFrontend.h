#pragma once

namespace rs {

class Registry;

// Registers the front end's components (scene routing and loading) and the game's data
// asset classes. Needs the ui library's classes (Sprite) registered first.
void registerFrontend(Registry& registry);

}  // namespace rs
