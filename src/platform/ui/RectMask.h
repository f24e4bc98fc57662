#pragma once
// Marks its entity's rect as a clip: what lies below it in the hierarchy is drawn and hit only
// inside that rect (a scroll view's viewport clips the same way). Masks inside masks clip to
// the overlap of both.

#include "platform/core/Component.h"

namespace rs {

class RectMask : public Component {};

}  // namespace rs
