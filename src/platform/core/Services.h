#pragma once
// The platform services a world can reach. Each is owned by the application (or a test
// fixture) and may be absent: game code checks before use, as it does for any missing
// reference.

namespace rs {

class FrameProfile;
class Input;
class PhysicsWorld;
class AudioSystem;
class Preferences;
class SceneManager;
class Renderer;
class AppServices;

struct Services {
  Input* input = nullptr;
  PhysicsWorld* physics = nullptr;
  AudioSystem* audio = nullptr;
  Preferences* prefs = nullptr;
  SceneManager* scenes = nullptr;
  Renderer* renderer = nullptr;
  AppServices* app = nullptr;
};

// Something the world steps inside its physics phase (the physics world is one).
class FixedStepper {
 public:
  virtual ~FixedStepper() = default;
  // One fixed step: advance the simulation and deliver its trigger and collision events.
  virtual void fixedStep(float step) = 0;
  // Where to put the time of the step's parts; null stops it (see FrameProfile).
  virtual void setProfile(FrameProfile* /*profile*/) {}
};

}  // namespace rs
