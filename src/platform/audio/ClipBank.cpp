/*
 * Keeps clips in a list searched by name from the front; a null clip is ignored.
 */
#include "platform/audio/ClipBank.h"

#include <utility>

namespace rs {

void ClipBank::add(std::shared_ptr<AudioClip> clip) {
  if (!clip) return;
  for (auto& existing : clips_) {
    if (existing->assetName == clip->assetName) {
      // The new clip takes the old one's place. Voices playing the old clip hold their own
      // reference to it.
      existing = std::move(clip);
      return;
    }
  }
  clips_.push_back(std::move(clip));
}

std::shared_ptr<AudioClip> ClipBank::find(std::string_view name) const {
  for (const auto& c : clips_) {
    if (c->assetName == name) return c;
  }
  return nullptr;
}

}  // namespace rs
