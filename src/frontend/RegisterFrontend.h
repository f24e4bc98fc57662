#pragma once

namespace rs {

class Registry;

// Registers the front end's components (scene routing and loading) and the data assets of
// the store, the workshop and the level list. Needs the ui library's classes (Sprite)
// registered first.
void registerFrontend(Registry& registry);

}  // namespace rs
