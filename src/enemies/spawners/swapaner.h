#pragma once
// Spawns a soldier at the next of its spawn points, in turn, on request (a scene binding) or
// on the space key.

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace rs {

class swapaner : public Component {
 public:
  Ref<Entity> soldier;          // the template
  std::vector<Ref<Entity>> aa;  // spawn points
  int i = 0;                    // the next spawn point

  void start() override;
  void update() override;

  void Spawn();

  std::string setupProblem() const;

 private:
  bool broken_ = false;
};

}  // namespace rs
