/*
 * Builds one playable session in dependency order, starts it in a scene and tears it down in a set
 * order. The constructor fills the registry and makes the world, then opens the store, sound and
 * content, hands them to the world as services, and only then builds the frame that runs it. Store
 * and sound messages reach the world's log through liveLog_, which is cleared before the world is
 * destroyed.
 */
#include "app/GameSession.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "app/Game.h"
#include "app/WorkshopUpgrades.h"
#include "app/demo/DemoScenes.h"
#include "bot/BotPlayer.h"
#include "economy/KeyTable.h"
#include "platform/app/GameFrame.h"
#include "platform/app/HeadlessAppServices.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/VolumeSettings.h"
#include "platform/input/InputPrefs.h"
#include "platform/core/World.h"
#include "platform/input/ScriptedInput.h"
#include "platform/prefs/Preferences.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/ContentSceneManager.h"
#include "platform/scene/SceneList.h"
#include "platform/ui/UiSystem.h"
#include "player/HeliChoice.h"

namespace rs {

namespace {

// Only text that is a whole int counts as an index: "3" gives 3, while "3a", empty text and a
// number too large for an int give nothing, so start() goes on to treat them as names. "-1" does
// parse, and start() refuses it by range.
std::optional<int> sceneIndexOf(const std::string& text) {
  int index = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return index;
}


}  // namespace

std::filesystem::path defaultContentDir() {
  if (const char* env = std::getenv("ROTORSTRIKE_CONTENT"); env && *env) return env;
  // An installed game (bin/rotorstrike beside share/rotorstrike/content) uses its own copy,
  // wherever the prefix is; a game run from its build tree finds none there.
  std::error_code ec;
  // Linux provides this link; where it can't be read, ec is set instead of an exception being
  // thrown, and the built-in folder is used.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // Two steps up from the program: /usr/bin/rotorstrike gives /usr, then
    // /usr/share/rotorstrike/content.
    std::filesystem::path installed =
        exe.parent_path().parent_path() / "share" / "rotorstrike" / "content";
    if (std::filesystem::is_regular_file(installed / kSceneListFile, ec)) return installed;
  }
  return ROTORSTRIKE_CONTENT_DIR;
}

GameSession::GameSession(const SessionSetup& setup) {
  try {
    registerGame(registry_);
    world_ = std::make_unique<World>(registry_, setup.seed);
    World& world = *world_;
    // Set before the store and sound are opened, so what they report while opening already reaches
    // the log.
    liveLog_ = &world.log();
    data_ = std::make_unique<PlayerData>(setup.dataDir, [this](std::string_view m) {
      // Trouble with the store matters to the player: always on stderr too.
      std::fprintf(stderr, "rotorstrike: %.*s\n", static_cast<int>(m.size()), m.data());
      if (liveLog_) liveLog_->write(m);
    });
    AudioOptions audioOptions;
    audioOptions.headless = setup.headless;
    audio_ = openAudioSystem(audioOptions, [this](std::string_view m) {
      if (liveLog_) liveLog_->write(m);
    });

    library_ = std::make_unique<ContentLibrary>(registry_, setup.contentDir);
    addSoundClips(*library_, *audio_);
    ContentErrors listErrors;
    SceneList list = SceneList::read(library_->files(), kSceneListFile, listErrors);
    if (!listErrors.empty()) {
      throw std::runtime_error(listErrors.list().front().text());
    }
    scenes_ = std::make_unique<ContentSceneManager>(world, *library_, std::move(list));

    Services& services = world.services();
    services.input = &input_;
    services.prefs = &data_->prefs();
    services.audio = audio_.get();
    services.scenes = scenes_.get();
    physics_.attachTo(world);
    if (setup.headless) {
      headlessRenderer_ = std::make_unique<HeadlessRenderer>();
      headlessApp_ = std::make_unique<HeadlessAppServices>();
      headlessApp_->setLog([this](std::string_view m) {
        if (liveLog_) liveLog_->write(m);
      });
      services.renderer = headlessRenderer_.get();
      services.app = headlessApp_.get();
    }
    input_.setScreenSize(Vec2(1280.0f, 720.0f));
    if (setup.heli) HeliChoice::code = *setup.heli;
    if (!setup.upgrades.empty()) {
      std::string error;
      // With no helicopter in the setup, the upgrades go to whichever one HeliChoice::code holds
      // at this point.
      if (!storeUpgrades(data_->prefs(), library_->files(), setup.heli.value_or(HeliChoice::code),
                         setup.upgrades, error)) {
        throw std::runtime_error(error);
      }
    }
    // These choices are stored before the settings are read back below, so the reads find this
    // run's values already in place.
    if (setup.scheme) data_->prefs().setInt(keys::controler, *setup.scheme);
    if (setup.tiltSensitivity)
      data_->prefs().setFloat(keys::tiltSensitivity, *setup.tiltSensitivity);
    // One UI system for the whole run; it takes each frame's presses in the input step.
    ensureUiSystem(world);

    // The player's bindings, tilt and volumes, as the settings screen left them; a value the
    // store cannot be trusted with reads as its default.
    const SettingsLog settingsLog = [this](std::string_view m) {
      if (liveLog_) liveLog_->write(m);
    };
    loadBindings(input_.actions(), data_->prefs(), settingsLog);
    input_.setTiltTuning(loadTiltTuning(data_->prefs(), settingsLog));
    applyVolumes(loadVolumes(data_->prefs(), settingsLog), *audio_);

    frame_ = std::make_unique<GameFrame>(world, input_);
    frame_->setServices(FrameServices{scenes_.get(), audio_.get(), data_->savedStore()});
    // Without a window the frames a load takes must not depend on the machine's speed.
    if (setup.headless || setup.loadsAtOnce) scenes_->setBackgroundReads(BackgroundReads::AtOnce);
    if (setup.bot || setup.botWatches) {
      // Playing wins when both flags are set.
      bot_ = std::make_unique<BotPlayer>(world, input_, &physics_,
                                         setup.bot ? BotHands::Play : BotHands::Watch);
      frame_->input().addBackend(*bot_);
    }
  } catch (...) {
    // The world goes first while members unwind: nothing may write to its log after.
    liveLog_ = nullptr;
    // The destructor does not run when the constructor throws. The members are destroyed in
    // reverse order of declaration instead, so the store and sound outlive the world and its log.
    throw;
  }
}

GameSession::~GameSession() {
  // Destroy hooks still reach the scene manager, sound and the store.
  world_->clear();
  script_.reset();
  frame_.reset();
  bot_.reset();
  // The store and sound outlive the world, and their callbacks test this pointer, so clearing it
  // first keeps a late message away from a log that is gone.
  liveLog_ = nullptr;
  world_.reset();
}

AppServices* GameSession::app() { return world_->services().app; }

void GameSession::play(InputScript script) {
  // The frame's input was given the old script by reference, so it is taken out before the next
  // line destroys it.
  if (script_) frame_->input().removeBackend(*script_);
  script_ = std::make_unique<ScriptedInput>(std::move(script), input_, *world_);
  frame_->input().addBackend(*script_);
}

StartResult GameSession::start(const std::string& scene) {
  constexpr int kNoSuchScene = 2;
  constexpr int kUnreadable = 1;
  if (auto index = sceneIndexOf(scene)) {
    if (*index < 0 || *index >= scenes_->sceneCount()) {
      return {kNoSuchScene, "no scene with index " + scene + " (the scene list has " +
                                std::to_string(scenes_->sceneCount()) + ")"};
    }
    scenes_->loadScene(*index);
  } else if (buildCodeScene(scene, *world_)) {
    // Kept because sceneName() answers with it before it asks the scene list.
    codeScene_ = scene;
    return {};
  } else if (scenes_->sceneIndex(scene) >= 0) {
    scenes_->loadScene(scene);
  } else {
    return {kNoSuchScene, "no scene named '" + scene + "'"};
  }
  // Ticked here so that a load failing in this step is reported as status 1 before the first frame
  // runs.
  scenes_->tick();
  if (!scenes_->failedLoads().empty()) return {kUnreadable, scenes_->failedLoads().front().text()};
  return {};
}

const std::vector<FailedLoad>& GameSession::failedLoads() const { return scenes_->failedLoads(); }

std::string GameSession::sceneName() const {
  if (!codeScene_.empty()) return codeScene_;
  const SceneEntry* entry = scenes_->list().at(scenes_->activeSceneIndex());
  // With no list entry for the active index, the name is empty.
  return entry ? entry->name : std::string();
}

}  // namespace rs
