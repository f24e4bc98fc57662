#pragma once
// A sprite (or a plain rect without one) tinted by colour. A fill amount below 1 draws only
// that part: from the left (horizontal), from the bottom (vertical) or clockwise from the top
// (radial), as gauges and health bars need.

#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace rs {

class Image : public Graphic {
 public:
  float fillAmount = 1.0f;
  FillMethod fillMethod = FillMethod::Horizontal;
  std::shared_ptr<Sprite> sprite;

  void draw(UiDrawContext& context) override;
};

}  // namespace rs
