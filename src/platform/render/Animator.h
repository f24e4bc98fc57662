#pragma once
// Picks and plays a clip from float, int and bool parameters that game code sets (a
// soldier's "Speed", a gate's "G", a submarine's "isattack"). States are tried in order; the
// first whose condition holds plays, restarting only when the chosen state changes.
//
//   "stateClips": [walk, idle], "conditionParameters": ["Speed", ""],
//   "conditionModes": ["Greater", "Always"], "conditionThresholds": [0.5, 0]

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/AnimationClip.h"

namespace rs {

enum class ConditionMode : int { Always, Greater, Less, Equals, NotEqual, If, IfNot };

class Animator : public Component {
 public:
  std::vector<std::shared_ptr<AnimationClip>> stateClips;
  std::vector<std::string> conditionParameters;
  std::vector<ConditionMode> conditionModes;
  std::vector<float> conditionThresholds;
  float speed = 1.0f;

  void update() override;

  void SetFloat(std::string_view name, float value) { set(name, value); }
  void SetInteger(std::string_view name, int value) { set(name, static_cast<float>(value)); }
  void SetBool(std::string_view name, bool value) { set(name, value ? 1.0f : 0.0f); }
  float GetFloat(std::string_view name) const { return get(name); }
  int GetInteger(std::string_view name) const { return static_cast<int>(get(name)); }
  bool GetBool(std::string_view name) const { return get(name) != 0.0f; }

  // The state playing now, -1 for none.
  int currentState() const { return current_; }
  // The state the parameters choose now, -1 for none.
  int chooseState() const;

 private:
  void set(std::string_view name, float value);
  float get(std::string_view name) const;

  std::vector<std::pair<std::string, float>> parameters_;
  ClipPlayer player_;
  int current_ = -1;
};

}  // namespace rs
