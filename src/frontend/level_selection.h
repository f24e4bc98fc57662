#pragma once
// The loading scene's screen: loads the hand-over target in the background, fills the bar,
// counts the percentage and releases the new scene once it is read.

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rs {

class level_selection : public Component {
 public:
  static Ref<level_selection> instance;

  Ref<Image> fillimage;
  Ref<Label> loading;

  void start() override;
  void update() override;

  // Starts the background load of a scene (a hook for scene bindings).
  void levelcheck(int sceneindex);
  // Shows a load's raw progress (0..0.9) on the bar and the label.
  void showProgress(float progress);

 private:
  Sequence BackgroundLoad(int sceneindex);
};

}  // namespace rs
