#pragma once
// The lock-on mark: four white corner brackets, each wrapped in a dark outline, so that a
// tint reads against bright sea, sand and snow alike (the outline stays dark under any tint).

#include <memory>

#include "platform/ui/Sprite.h"

namespace rs {

// A square picture `size` pixels wide; arms a third of the side, `thickness` wide, with an
// `outline` of dark pixels around them.
std::shared_ptr<Sprite> makeLockBracket(int size = 112, int thickness = 6, int outline = 3);

}  // namespace rs
