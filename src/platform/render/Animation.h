#pragma once
// Plays keyframe clips by name on the entity and its children (doors, bomb bays, a death
// roll). The clip named by `clip` is the default, played on enable when playAutomatically.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/AnimationClip.h"

namespace rs {

class Animation : public Component {
 public:
  std::shared_ptr<AnimationClip> clip;
  std::vector<std::shared_ptr<AnimationClip>> clips;
  bool playAutomatically = false;
  float speed = 1.0f;

  void onEnable() override;
  void update() override;

  // Plays the clip of that name (the default clip when empty); false when there is none.
  bool Play(std::string_view name);
  void PlayDefault() { Play(std::string_view()); }
  void Stop() { player_.stop(); }
  bool isPlaying() const { return player_.playing(); }
  bool isPlaying(std::string_view name) const;
  const std::shared_ptr<AnimationClip>* find(std::string_view name) const;

 private:
  ClipPlayer player_;
};

}  // namespace rs
