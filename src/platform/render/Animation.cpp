/*
 * Starts clips by name and advances the current one on each update through player_, which holds
 * the playback state. Play takes the default clip for an empty name and otherwise asks find.
 */
#include "platform/render/Animation.h"

#include "platform/core/Entity.h"
#include "platform/core/Time.h"

namespace rs {

void Animation::onEnable() {
  if (playAutomatically && clip) Play(std::string());
}

// A speed of 0 freezes the pose, since advance ignores a step that is not positive.
void Animation::update() { player_.advance(entity(), time().deltaTime() * speed); }

// The default clip wins over an entry of the same name in clips. The result points into this
// component, so changing clips can invalidate it.
const std::shared_ptr<AnimationClip>* Animation::find(std::string_view name) const {
  if (clip && clip->assetName == name) return &clip;
  for (const auto& c : clips) {
    if (c && c->assetName == name) return &c;
  }
  return nullptr;
}

bool Animation::Play(std::string_view name) {
  const std::shared_ptr<AnimationClip>* chosen = name.empty() ? (clip ? &clip : nullptr) : find(name);
  if (!chosen) {
    log("Animation: no clip \"" + std::string(name) + "\" on " + entity().name());
    return false;
  }
  player_.start(entity(), *chosen);
  return true;
}

bool Animation::isPlaying(std::string_view name) const {
  return player_.playing() && player_.clip() && player_.clip()->assetName == name;
}

}  // namespace rs
