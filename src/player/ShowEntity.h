#pragma once
// Showing and hiding entities that a component only refers to.

#include "platform/core/Entity.h"

namespace rs {

// Shows or hides the entity; an absent one is left alone.
inline void show(const Ref<Entity>& e, bool shown) {
  if (e) e->setActive(shown);
}

}  // namespace rs
