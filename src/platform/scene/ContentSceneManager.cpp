#include "platform/scene/ContentSceneManager.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/scene/SceneBuilder.h"

namespace rs {

namespace {

// While held back, a load reports exactly this much.
constexpr float kReadProgress = 0.9f;

void setSubtreeScene(Entity& e, SceneId scene) {
  e.setScene(scene);
  for (Entity* child : e.children()) setSubtreeScene(*child, scene);
}

}  // namespace

// One background load or unload.
class ContentSceneManager::Job : public SceneLoad {
 public:
  Job(int index, LoadMode mode, bool isUnload) : index_(index), mode_(mode), unload_(isUnload) {}
  ~Job() override {
    if (worker_.joinable()) worker_.join();
  }

  float progress() const override { return progress_.load(std::memory_order_acquire); }
  bool isDone() const override { return done_; }
  bool failed() const override { return failed_; }
  bool allowSceneActivation() const override { return allow_; }
  void setAllowSceneActivation(bool allow) override { allow_ = allow; }

  // Reads the scene file and everything it refers to, on a worker thread or right away.
  void startReading(const ContentFiles& files, std::string path, BackgroundReads reads) {
    if (reads == BackgroundReads::AtOnce) {
      read(files, path);
      return;
    }
    worker_ = std::thread([this, &files, path = std::move(path)] { read(files, path); });
  }

  bool readyToPlace() const { return read_.load(std::memory_order_acquire) && allow_; }
  void finishReading() {
    if (worker_.joinable()) worker_.join();
  }
  void markDone() {
    progress_.store(1.0f, std::memory_order_release);
    done_ = true;
  }
  void markFailed() { failed_ = true; }

  int index() const { return index_; }
  LoadMode mode() const { return mode_; }
  bool isUnload() const { return unload_; }
  ContentSet& set() { return set_; }
  ContentErrors& readErrors() { return errors_; }

 private:
  void read(const ContentFiles& files, const std::string& path) {
    set_.gather(files, path, errors_, [this](std::size_t done, std::size_t known) {
      const float p = kReadProgress * static_cast<float>(done) / static_cast<float>(known);
      // Never backwards: new files found along the way raise the total. The last file
      // read stops short of the mark, which only the finished read may show.
      if (p > progress_.load(std::memory_order_relaxed)) {
        progress_.store(std::min(p, kReadProgress * 0.99f), std::memory_order_release);
      }
    });
    // Read first, then the mark: whoever sees the mark may place the scene at once.
    read_.store(true, std::memory_order_release);
    progress_.store(kReadProgress, std::memory_order_release);
  }

  int index_;
  LoadMode mode_;
  bool unload_;
  bool allow_ = true;
  bool done_ = false;
  bool failed_ = false;
  std::atomic<float> progress_{0.0f};
  std::atomic<bool> read_{false};
  // Touched by the worker only until read_ is set.
  ContentSet set_;
  ContentErrors errors_;
  std::thread worker_;
};

std::string FailedLoad::text() const {
  std::string out = "cannot load scene '" + scene + "'";
  for (const ContentError& e : errors.list()) out += "\n  " + e.text();
  return out;
}

ContentSceneManager::ContentSceneManager(World& world, ContentLibrary& library, SceneList list)
    : world_(world), library_(library), list_(std::move(list)) {}

ContentSceneManager::~ContentSceneManager() {
  // Readers still at work use the library's files: let them finish first.
  for (const std::shared_ptr<Job>& job : jobs_) job->finishReading();
}

void ContentSceneManager::loadScene(int index, LoadMode mode) {
  if (!list_.at(index) || list_.at(index)->file.empty()) {
    recordMissing("LoadScene", std::to_string(index), noSceneAt(index));
    return;
  }
  requests_.push_back(Request{index, mode});
}

void ContentSceneManager::loadScene(std::string_view name, LoadMode mode) {
  const int index = list_.indexOf(name);
  if (index < 0) {
    recordMissing("LoadScene", std::string(name),
                  "no scene named '" + std::string(name) + "' in the scene list");
    return;
  }
  loadScene(index, mode);
}

std::shared_ptr<SceneLoad> ContentSceneManager::loadSceneAsync(int index, LoadMode mode) {
  auto job = std::make_shared<Job>(index, mode, false);
  const SceneEntry* entry = list_.at(index);
  if (!entry || entry->file.empty()) {
    recordMissing("LoadSceneAsync", std::to_string(index), noSceneAt(index));
    job->markFailed();
    return job;
  }
  job->startReading(library_.files(), entry->file, reads_);
  jobs_.push_back(job);
  return job;
}

std::shared_ptr<SceneLoad> ContentSceneManager::unloadSceneAsync(int index) {
  auto job = std::make_shared<Job>(index, LoadMode::Additive, true);
  jobs_.push_back(job);
  return job;
}

void ContentSceneManager::keepAcrossLoads(Entity& entity) {
  // Usually called from a creation hook, while the parent is still being shown: leaving the
  // parent now would make it skip the next sibling. The entity leaves it before any unload.
  if (entity.parent()) detach_.emplace_back(&entity);
  setSubtreeScene(entity, kPersistentScene);
}

void ContentSceneManager::detachKept() {
  if (detach_.empty()) return;
  // Leaving a hidden parent shows the entity, and its hooks may ask to keep more.
  std::vector<Ref<Entity>> kept;
  kept.swap(detach_);
  for (const Ref<Entity>& ref : kept) {
    Entity* e = ref.get();
    if (e && e->scene() == kPersistentScene && e->parent()) e->setParent(nullptr);
  }
  detachKept();
}

void ContentSceneManager::report(const ContentErrors& errors) {
  for (const ContentError& e : errors.list()) world_.log().write("content: " + e.text());
  errors_.append(errors);
}

void ContentSceneManager::reportAssetProblems() {
  // Data assets are made when a scene first names them, so their files' problems turn up
  // during loads: each is reported once, like the scene's own.
  const std::vector<ContentError>& all = library_.errors().list();
  if (assetProblemsReported_ >= all.size()) return;
  ContentErrors fresh;
  for (std::size_t i = assetProblemsReported_; i < all.size(); ++i) {
    fresh.add(all[i].file, all[i].pos, all[i].message);
  }
  assetProblemsReported_ = all.size();
  report(fresh);
}

void ContentSceneManager::unload(int index) {
  detachKept();
  destroyRoots([index](const Entity& e) { return e.scene() == index; });
}

void ContentSceneManager::unloadAllButKept() {
  detachKept();
  destroyRoots([](const Entity& e) { return e.scene() != kPersistentScene; });
}

void ContentSceneManager::destroyRoots(const std::function<bool(const Entity&)>& doomed) {
  // Pick first, destroy after: destroying a root frees its whole subtree at once.
  std::vector<Entity*> all;
  world_.allEntities(all);
  std::vector<Ref<Entity>> roots;
  for (Entity* e : all) {
    if (!e->parent() && !e->destroyPending() && doomed(*e)) roots.emplace_back(e);
  }
  for (const Ref<Entity>& root : roots) {
    if (Entity* e = root.get()) world_.destroyImmediate(*e);
  }
}

bool ContentSceneManager::place(int index, LoadMode mode, ContentSet& set, ContentErrors& errors) {
  const SceneEntry& entry = *list_.at(index);
  // A scene file that cannot be read or parsed builds nothing: keep the scene that is up
  // rather than swap it for an empty world.
  // So does a scene that misses a file it needs (its map, an include, a template): it is not
  // the scene asked for. Everything is read before anything is torn down (a background load
  // has read it all already).
  set.gather(library_.files(), entry.file, errors);
  if (!set.everyFileRead()) {
    world_.log().write("LoadScene: scene " + std::to_string(index) + " ('" + entry.name +
                       "') or a file it needs cannot be read; the current scene stays");
    return false;
  }
  if (mode == LoadMode::Single) {
    unloadAllButKept();
    active_ = index;
    world_.setDefaultScene(index);
  }
  SceneBuilder builder(world_, library_, set, errors);
  builder.useTemplateCache(templates_, kPersistentScene);
  builder.buildScene(entry.file, index);
  builder.finish(true);
  return true;
}

std::string ContentSceneManager::noSceneAt(int index) const {
  return "no scene " + std::to_string(index) + " in the scene list (" +
         std::to_string(list_.count()) + " scenes)";
}

void ContentSceneManager::recordMissing(std::string_view caller, std::string scene,
                                        const std::string& why) {
  // Asked for a scene the list does not have: as failed as one that cannot be read.
  world_.log().write(std::string(caller) + ": " + why);
  FailedLoad failure;
  failure.scene = std::move(scene);
  failure.errors.add(kSceneListFile, SourcePos{}, why);
  failedLoads_.push_back(std::move(failure));
}

void ContentSceneManager::recordFailure(int index, const ContentErrors& readErrors,
                                        const ContentErrors& errors) {
  FailedLoad failure;
  failure.scene = list_.at(index) ? list_.at(index)->name : std::to_string(index);
  failure.errors.append(readErrors);
  failure.errors.append(errors);
  failedLoads_.push_back(std::move(failure));
}

void ContentSceneManager::tick() {
  detachKept();
  // Loads asked for during the frame, in the order they were asked for.
  std::vector<Request> requests;
  requests.swap(requests_);
  for (const Request& r : requests) {
    ContentSet set;
    ContentErrors errors;
    if (!place(r.index, r.mode, set, errors)) recordFailure(r.index, {}, errors);
    report(errors);
    reportAssetProblems();
  }

  // Background work that is ready, oldest first.
  for (std::size_t i = 0; i < jobs_.size(); ++i) {
    std::shared_ptr<Job> job = jobs_[i];
    if (job->isUnload()) {
      unload(job->index());
      job->markDone();
      continue;
    }
    if (!job->readyToPlace()) continue;
    job->finishReading();
    report(job->readErrors());
    ContentErrors errors;
    const bool placed = place(job->index(), job->mode(), job->set(), errors);
    report(errors);
    reportAssetProblems();
    if (placed) {
      job->markDone();
    } else {
      recordFailure(job->index(), job->readErrors(), errors);
      job->markFailed();
    }
  }
  std::erase_if(jobs_, [](const std::shared_ptr<Job>& j) { return j->isDone() || j->failed(); });
}

}  // namespace rs
