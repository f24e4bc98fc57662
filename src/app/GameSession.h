#pragma once
// One running game: the registry of every class, the player's data, sound, physics, input,
// the content and its scene manager, the world and the frame that runs it. A window and a
// headless run both drive one of these; they differ only in how frames are timed and shown.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/PlayerData.h"
#include "platform/core/Entity.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"

namespace rs {

class AppServices;
class BotPlayer;
class AudioSystem;
class ContentLibrary;
class ContentSceneManager;
class GameFrame;
class HeadlessAppServices;
class HeadlessRenderer;
class InputScript;
class Log;
class ScriptedInput;
class World;
struct FailedLoad;

struct SessionSetup {
  bool headless = false;
  std::optional<std::filesystem::path> dataDir;  // none: nothing is kept (headless only)
  std::filesystem::path contentDir;
  std::uint64_t seed = 1;
  std::optional<int> heli;    // the hangar's choice, until the main menu makes it
  std::optional<int> scheme;  // stored as the control-scheme preference
  std::optional<float> tiltSensitivity;  // stored as the emulated tilt's preference
  // Loads read at once, so a window's run takes the frames a headless replay of it takes.
  bool loadsAtOnce = false;
  std::vector<std::string> upgrades;     // workshop upgrades bought for `heli` at the start
  bool bot = false;                      // the bot plays through the input
  bool botWatches = false;               // the bot only keeps its record (a replay of its run)
};

// How starting in a scene went: status 0, 2 for a scene the list does not have (a bad
// argument), 1 for one that could not be read; `error` says which.
struct StartResult {
  int status = 0;
  std::string error;
  bool ok() const { return status == 0; }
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
  GameFrame& frame() { return *frame_; }
  // Headless sessions show nothing and quit when asked; a desktop app sets its own.
  AppServices* app();
  Input& input() { return input_; }
  PlayerData& data() { return *data_; }
  // The bot playing this session, or null.
  const BotPlayer* bot() const { return bot_.get(); }
  const Registry& registry() const { return registry_; }

  // Plays scripted input from the next frame on, after the backends already there.
  void play(InputScript script);
  // The script play() gave, if any.
  ScriptedInput* scriptedInput() { return script_.get(); }
  // Starts in a scene given by index or name (a content scene, or one built in code).
  StartResult start(const std::string& scene);
  // Every load so far that could not read its scene.
  const std::vector<FailedLoad>& failedLoads() const;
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
  // After the services its destroy hooks reach, so it goes before them.
  std::unique_ptr<World> world_;
  // After the world they run and play into, so they go first.
  std::unique_ptr<GameFrame> frame_;
  std::unique_ptr<ScriptedInput> script_;
  std::unique_ptr<BotPlayer> bot_;
};

// The game's own content folder: $ROTORSTRIKE_CONTENT when set, else the installed one beside
// the executable (../share/rotorstrike/content), else the one it was built with.
std::filesystem::path defaultContentDir();

}  // namespace rs
