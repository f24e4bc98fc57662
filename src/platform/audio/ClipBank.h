#pragma once
// Clips by name, so content files can write "clip": "explosion".

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace rs {

class ClipBank {
 public:
  // Adds a clip under its asset name; a clip of the same name is replaced.
  void add(std::shared_ptr<AudioClip> clip);
  // The clip of that name, or nullptr.
  std::shared_ptr<AudioClip> find(std::string_view name) const;
  const std::vector<std::shared_ptr<AudioClip>>& all() const { return clips_; }

 private:
  std::vector<std::shared_ptr<AudioClip>> clips_;
};

}  // namespace rs
