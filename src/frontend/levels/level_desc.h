#pragma once
// The hooks of a level button: its name and description into the menu's labels, and its list
// position as the chosen level.

#include <cstdint>
#include <string>

#include "platform/core/Component.h"

namespace rs {

class level_desc : public Component {
 public:
  void Level_name(std::string name);
  void Level_description(std::string descrition);
  void Level_index(std::int32_t level);
};

}  // namespace rs
