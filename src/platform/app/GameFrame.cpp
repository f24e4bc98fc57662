#include "platform/app/GameFrame.h"

#include "platform/app/AppServices.h"
#include "platform/app/BusyIndicator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ContentSceneManager.h"

namespace rs {

GameFrame::GameFrame(World& world, Input& input, const InputSettings& settings)
    : world_(world), input_(input, settings) {
  world_.setInputPoller(this);
}

GameFrame::~GameFrame() {
  if (world_.inputPoller() == this) world_.setInputPoller(nullptr);
}

void GameFrame::run(double realSeconds, bool standStill) {
  realSeconds_ = static_cast<float>(realSeconds);
  frameSeconds_ = realSeconds;
  standStill_ = standStill;
  realTime_ += realSeconds;

  // Input and the simulation, in the world's frame order: this frame's input (pollInput,
  // once the frame's clock has moved), starts, the widgets' presses, physics steps, frame
  // hooks, sequences, after-frame hooks, end-of-frame destruction. Standing still, physics,
  // timers and sequences wait, and the game's own time scale is left alone.
  world_.runFrame(standStill ? 0.0 : realSeconds);

  if (Renderer* renderer = world_.services().renderer) {
    // The picture of the state the frame reached, every camera, then the GUI over it.
    renderer->render(world_);
    renderer->beginGui();
    world_.runGuiPass();
    // Over the game's own GUI: the spinner while the game is busy, a scene that failed.
    const AppServices* app = world_.services().app;
    if (app && app->busyIndicator()) drawBusyIndicator(renderer->canvas(), realTime_);
    banner_.draw(renderer->canvas(), realTime_);
    renderer->endGui();
  }

  // Between frames, never inside one: loads change the scene where no hook is walking it.
  if (services_.scenes) {
    services_.scenes->tick();
    showNewFailedLoads();
  }
  // Sound runs in real time: the listener pause stops it, not the game's time scale.
  if (services_.audio) services_.audio->update(realSeconds_);
  // So is saving: what the player earned reaches the disk within seconds, paused or not.
  if (services_.store) services_.store->tick(realSeconds_);
}

void GameFrame::pollInput(World& world) {
  input_.poll(InputClock{world.time().unscaledTime(), realSeconds_, frameSeconds_, standStill_});
}

void GameFrame::showNewFailedLoads() {
  const std::vector<FailedLoad>& failed = services_.scenes->failedLoads();
  if (failed.size() == failedLoadsShown_) return;
  failedLoadsShown_ = failed.size();
  const FailedLoad& last = failed.back();
  std::string text = "'" + last.scene + "' could not be loaded";
  if (!last.errors.empty()) text += ": " + last.errors.list().front().text();
  banner_.show(std::move(text), realTime_);
}

}  // namespace rs
