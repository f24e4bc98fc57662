#pragma once
// The scene manager over content files. Background loads read and parse their files on a
// worker thread; entities are always made on the main thread, in tick(), which the app calls
// once between frames (after World::runFrame). A run without a window reads at once instead
// (BackgroundReads::AtOnce): the load is read before anything polls it, so how many
// frames a load takes depends only on the content and a seeded run is reproducible.
//
//   ContentLibrary library(registry, contentDir);
//   library.addAssetProvider<AudioClip>("sound clip", [&audio](std::string_view n) {
//     return audio.clips().find(n); });
//   ContentErrors errors;  // problems of the scene list itself
//   ContentSceneManager scenes(world, library,
//                              SceneList::read(library.files(), kSceneListFile, errors));
//   world.services().scenes = &scenes;
//   scenes.loadScene(0);
//   for (;;) { scenes.tick(); world.runFrame(dt); ... }
//
// The library must outlive the manager. Clear the world (world.clear()) before the manager
// goes: destroy hooks may still reach services().scenes.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/ContentSet.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneList.h"
#include "platform/scene/SceneManager.h"

namespace rs {

class World;

// How background loads read their files.
enum class BackgroundReads {
  WhileFramesRun,  // on a worker thread; frames (and a progress bar) go on meanwhile
  AtOnce,          // before the caller can poll the load: the same frames every run
};

// A load that could not read its scene; the scene that was up stayed.
struct FailedLoad {
  std::string scene;     // its name in the scene list
  ContentErrors errors;  // why, each with file and line

  // "cannot load scene 'NAME'", then each error on a line of its own.
  std::string text() const;
};

class ContentSceneManager : public SceneManager {
 public:
  ContentSceneManager(World& world, ContentLibrary& library, SceneList list);
  ~ContentSceneManager() override;
  ContentSceneManager(const ContentSceneManager&) = delete;
  ContentSceneManager& operator=(const ContentSceneManager&) = delete;

  // Carries out the loads and unloads asked for since the last call and puts in place the
  // background loads that are read and released.
  void tick();
  // Every content problem met by the loads so far (each is also written to the world's log).
  const ContentErrors& errors() const { return errors_; }
  // Every load so far that could not read its scene, oldest first.
  const std::vector<FailedLoad>& failedLoads() const { return failedLoads_; }
  void setBackgroundReads(BackgroundReads reads) { reads_ = reads; }
  BackgroundReads backgroundReads() const { return reads_; }
  const SceneList& list() const { return list_; }

  int sceneCount() const override { return list_.count(); }
  int activeSceneIndex() const override { return active_; }
  int sceneIndex(std::string_view name) const override { return list_.indexOf(name); }
  void loadScene(int index, LoadMode mode = LoadMode::Single) override;
  void loadScene(std::string_view name, LoadMode mode = LoadMode::Single) override;
  std::shared_ptr<SceneLoad> loadSceneAsync(int index, LoadMode mode = LoadMode::Single) override;
  std::shared_ptr<SceneLoad> unloadSceneAsync(int index) override;
  void keepAcrossLoads(Entity& entity) override;

 private:
  class Job;
  struct Request {
    int index;
    LoadMode mode;
  };

  // False, with the scene left as it was, when the scene file cannot be read or parsed.
  bool place(int index, LoadMode mode, ContentSet& set, ContentErrors& errors);
  // A request for a scene the list does not have, logged under `caller`.
  void recordMissing(std::string_view caller, std::string scene, const std::string& why);
  std::string noSceneAt(int index) const;
  void recordFailure(int index, const ContentErrors& readErrors, const ContentErrors& errors);
  void detachKept();
  void unload(int index);
  void unloadAllButKept();
  void destroyRoots(const std::function<bool(const Entity&)>& doomed);
  void report(const ContentErrors& errors);
  // Logs the data-asset problems the library met since the last report.
  void reportAssetProblems();

  World& world_;
  ContentLibrary& library_;
  SceneList list_;
  int active_ = -1;
  std::vector<Request> requests_;
  std::vector<std::shared_ptr<Job>> jobs_;
  // Kept entities that still have to leave their parent.
  std::vector<Ref<Entity>> detach_;
  ContentErrors errors_;
  std::size_t assetProblemsReported_ = 0;  // of the library's data-asset problems
  std::vector<FailedLoad> failedLoads_;
  BackgroundReads reads_ = BackgroundReads::WhileFramesRun;
  TemplateCache templates_;
};

}  // namespace rs
