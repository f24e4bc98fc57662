#pragma once
// The older level panel's lock pictures: a level's lock hides once the level before it is
// marked "unlock" in "level" + N + "Status".

#include <array>

#include "platform/core/Component.h"

namespace rs {

class Image;

class level_lock_unlock : public Component {
 public:
  Ref<Image> LevelButton;
  Ref<Image> img1, img2, img3, img4, img5, img6, img7, img8, img9, img10;

  void start() override;
};

}  // namespace rs
