#pragma once
// One whole frame of the game, the same in a window and without one: input, the simulation,
// the picture and the GUI, then the services that work between frames. The desktop loop and
// the headless runner both call run(); they differ only in how frames are timed and shown.
//
//   GameFrame frame(world, input);
//   frame.input().addBackend(sdlInput);            // and/or a ScriptedInput
//   frame.setServices({&sceneManager, &audio, &store});
//   each frame: frame.run(realSeconds);

#include <cstddef>

#include "platform/app/ContentErrorBanner.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputPipeline.h"
#include "platform/input/InputSettings.h"

namespace rs {

class AudioSystem;
class ContentSceneManager;
class SqlitePreferences;

// The services run between frames; each may be absent.
struct FrameServices {
  ContentSceneManager* scenes = nullptr;  // carries out scene loads
  AudioSystem* audio = nullptr;           // mixes the voices in real time
  SqlitePreferences* store = nullptr;     // saves what the player earned
};

class GameFrame : public InputPoller {
 public:
  // The world polls this frame's input pipeline as its frame's first step, until this goes.
  GameFrame(World& world, Input& input, const InputSettings& settings = {});
  ~GameFrame() override;
  GameFrame(const GameFrame&) = delete;
  GameFrame& operator=(const GameFrame&) = delete;

  World& world() { return world_; }
  InputPipeline& input() { return input_; }
  void setServices(const FrameServices& services) { services_ = services; }
  const FrameServices& services() const { return services_; }

  // Runs one frame of `realSeconds`. Standing still, the frame passes no game time (the
  // window lost the focus) while input, sound, saving and loads go on.
  void run(double realSeconds, bool standStill = false);
  // Real seconds of every frame so far.
  double realTime() const { return realTime_; }
  const ContentErrorBanner& errorBanner() const { return banner_; }

  void pollInput(World& world) override;

 private:
  void showNewFailedLoads();

  World& world_;
  InputPipeline input_;
  FrameServices services_;
  ContentErrorBanner banner_;
  std::size_t failedLoadsShown_ = 0;
  double realTime_ = 0.0;
  double frameSeconds_ = 0.0;
  float realSeconds_ = 0.0f;
  bool standStill_ = false;
};

}  // namespace rs
