#pragma once
// Shows a picture a second camera draws (the radar view) in a screen rect.

#include <memory>

#include "platform/render/RenderTexture.h"
#include "platform/ui/Graphic.h"

namespace rs {

class RawImage : public Graphic {
 public:
  std::shared_ptr<RenderTexture> texture;

  void draw(UiDrawContext& context) override;
};

}  // namespace rs
