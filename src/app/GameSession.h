#pragma once
// One running game: the registry of every class, the player's data, sound, physics, input,
// the content and its scene manager, and the world. Both the desktop and the headless runner
// drive one of these; they differ only in how frames are timed and shown.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/PlayerData.h"
#include "platform/core/Entity.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"

namespace rs {

class AppServices;
class AudioSystem;
class HeadlessAppServices;
class HeadlessRenderer;
class Renderer;
class ContentLibrary;
class ContentSceneManager;
class Log;
class World;

struct SessionSetup {
  bool headless = false;
  std::optional<std::filesystem::path> dataDir;  // none: nothing is kept (headless only)
  std::filesystem::path contentDir;
  std::uint64_t seed = 1;
  std::optional<int> heli;    // the hangar's choice, until the main menu makes it
  std::optional<int> scheme;  // stored as the control-scheme preference
  std::optional<float> tiltSensitivity;  // stored as the emulated tilt's preference
};

class GameSession {
 public:
  // Throws PreferencesError (the data folder cannot be used) or std::runtime_error (the
  // content's scene list cannot be read), each with a message naming the file.
  explicit GameSession(const SessionSetup& setup);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  World& world() { return *world_; }
  // Headless sessions show nothing and quit when asked; a desktop app sets its own.
  AppServices* app();
  Input& input() { return input_; }
  PlayerData& data() { return *data_; }
  const Registry& registry() const { return registry_; }

  // Starts in a scene given by index or name (a content scene, or one built in code). False,
  // with `error` set, when there is no such scene.
  bool start(const std::string& scene, std::string& error);
  // Between frames: scene loads, sound, saving.
  void afterFrame(float realSeconds);
  // One whole frame without a window: the world's frame, the drawing calls into a canvas that
  // only records them, then afterFrame.
  void runHeadlessFrame(double seconds);
  // The active scene's name.
  std::string sceneName() const;

 private:
  Registry registry_;
  std::unique_ptr<PlayerData> data_;
  std::unique_ptr<AudioSystem> audio_;
  PhysicsWorld physics_;
  Input input_;
  std::unique_ptr<HeadlessRenderer> headlessRenderer_;
  std::unique_ptr<HeadlessAppServices> headlessApp_;
  std::unique_ptr<ContentLibrary> library_;
  std::unique_ptr<ContentSceneManager> scenes_;
  std::string codeScene_;
  Log* liveLog_ = nullptr;  // where store and sound messages go while the world lives
  // Last: it goes first, while the services its destroy hooks reach are still there.
  std::unique_ptr<World> world_;
};

// The game's own content folder: $ROTORSTRIKE_CONTENT when set, else the one it was built with.
std::filesystem::path defaultContentDir();

}  // namespace rs
