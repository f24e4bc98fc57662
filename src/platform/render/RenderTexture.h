#pragma once
// A picture a second camera draws into (the radar view), shown by the UI as a texture.

#include "platform/core/Asset.h"
#include "platform/render/Canvas.h"

namespace rs {

class RenderTexture : public Asset {
 public:
  int width = 256;
  int height = 256;

  // The canvas texture holding the picture; 0 until a renderer first drew into it.
  TextureId texture() const { return texture_; }
  void setTexture(TextureId id) { texture_ = id; }

 private:
  TextureId texture_ = 0;
};

}  // namespace rs
