#pragma once
// An alternative loader: a button starts a background load and a slider shows its progress.

#include <memory>

#include "platform/core/Component.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Slider.h"

namespace rs {

class ClickToLoadAsync : public Component {
 public:
  Ref<Slider> loadingBar;
  Ref<Entity> loadingImage;
  std::shared_ptr<SceneLoad> async;  // the running background load

  // Button hook: shows the loading picture and loads scene `level` in the background.
  void ClickAsync(int level);

 private:
  Sequence LoadLevel(int level);
};

}  // namespace rs
