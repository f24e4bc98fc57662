/*
 * Runs a coroutine that loads a scene in the background and copies its progress to a slider once
 * per frame until the load ends.
 */
#include "frontend/ClickToLoadAsync.h"

#include "platform/core/Entity.h"

namespace rs {

void ClickToLoadAsync::ClickAsync(int level) {
  if (Entity* picture = loadingImage.get()) picture->setActive(true);
  startSequence(LoadLevel(level));
}

Sequence ClickToLoadAsync::LoadLevel(int level) {
  SceneManager* scenes = services().scenes;
  if (!scenes) co_return;
  async = scenes->loadSceneAsync(level);
  // A failed load never finishes: stop following it.
  while (async && !async->isDone() && !async->failed()) {
    // Looked up again each frame, because the slider may go away while the coroutine is suspended.
    if (Slider* bar = loadingBar.get()) bar->setValue(async->progress());
    co_await WaitFrame();
  }
}

}  // namespace rs
