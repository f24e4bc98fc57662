#pragma once
// Opens a scene on top of the current one and closes it again (also with the back key).

#include "platform/core/Component.h"

namespace rs {

class LAD : public Component {
 public:
  Ref<Entity> aa;  // hidden while the overlay is open

  void update() override;
  void LoadAddOnClick(int level);
  void UnLoad();

  // The scene the overlay opens as.
  static constexpr int kOverlayScene = 3;
};

}  // namespace rs
