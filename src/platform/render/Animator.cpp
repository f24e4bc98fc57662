/*
 * Turns named parameters into a playing clip. Values of every kind are stored as floats in one
 * list searched by name; each update tests the state conditions against them, hands a newly chosen
 * clip to the ClipPlayer and then advances it. A changed parameter therefore affects playback only
 * at the next update.
 */
#include "platform/render/Animator.h"

#include "platform/core/Entity.h"
#include "platform/core/Time.h"

namespace rs {

void Animator::set(std::string_view name, float value) {
  for (auto& [key, v] : parameters_) {
    if (key == name) {
      v = value;
      return;
    }
  }
  parameters_.emplace_back(std::string(name), value);
}

float Animator::get(std::string_view name) const {
  for (const auto& [key, v] : parameters_) {
    if (key == name) return v;
  }
  // A parameter that was never set reads as 0, so IfNot holds for it and If does not.
  return 0.0f;
}

int Animator::chooseState() const {
  for (std::size_t i = 0; i < stateClips.size(); ++i) {
    // The condition lists may be shorter than stateClips. Missing entries read as Always,
    // threshold 0 and value 0, so a state without a mode always holds and hides those after it.
    const ConditionMode mode = i < conditionModes.size() ? conditionModes[i] : ConditionMode::Always;
    const float threshold = i < conditionThresholds.size() ? conditionThresholds[i] : 0.0f;
    const float value = i < conditionParameters.size() ? get(conditionParameters[i]) : 0.0f;
    bool holds = false;
    switch (mode) {
      case ConditionMode::Always: holds = true; break;
      case ConditionMode::Greater: holds = value > threshold; break;
      case ConditionMode::Less: holds = value < threshold; break;
      case ConditionMode::Equals: holds = value == threshold; break;
      case ConditionMode::NotEqual: holds = value != threshold; break;
      case ConditionMode::If: holds = value != 0.0f; break;
      case ConditionMode::IfNot: holds = value == 0.0f; break;
    }
    if (holds) return static_cast<int>(i);
  }
  return -1;
}

void Animator::update() {
  const int chosen = chooseState();
  if (chosen != current_) {
    current_ = chosen;
    if (chosen >= 0) {
      player_.start(entity(), stateClips[static_cast<std::size_t>(chosen)]);
    } else {
      player_.stop();
    }
  }
  player_.advance(entity(), time().deltaTime() * speed);
}

}  // namespace rs
