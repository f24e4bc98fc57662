#pragma once

namespace rs {
class Registry;
// The main menu's components: its manager, canvas holder, gate, switches and scroll arrows.
void registerMenu(Registry& registry);
}  // namespace rs
