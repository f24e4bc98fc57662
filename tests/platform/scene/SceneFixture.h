/*
 * Gives the scene tests their common ground: a test writes JSON through the folder, calls build,
 * and reads the outcome from the world, often through probeAt. The library and the content set
 * live as long as the fixture, so a second build in one test works with what the first left there,
 * while the error list starts fresh for each build. The probe types are registered in the
 * constructor because content refers to them by their registered names.
 */
#pragma once
// A content folder in a temporary directory, a registry of probe classes with a field of
// every kind, and a world to build into.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/ContentSet.h"
#include "platform/scene/SceneBuilder.h"

namespace rs::test {

enum class Mood : int { Calm, Angry };

class ProbeData : public Asset {
 public:
  int power = 0;
  std::shared_ptr<ProbeData> next;
};

// One field for each kind of value that content can set. The fields fired and targetSetAtAwake are
// left unregistered, as they record what happened at run time.
class Probe : public Component {
 public:
  int count = 0;
  float speed = 0.0f;
  bool flag = false;
  std::string label;
  Vec3 offset{0.0f};
  Quat turn{1.0f, 0.0f, 0.0f, 0.0f};
  Color tint;
  Mood mood = Mood::Calm;
  Ref<Entity> target;
  Ref<Probe> buddy;
  std::vector<int> numbers;
  std::vector<Ref<Entity>> points;
  OperationBinding onClick;
  std::shared_ptr<ProbeData> data;
  int fired = 0;
  bool targetSetAtAwake = false;

  // Notes whether the reference was already filled in when the creation hook ran, which cannot be
  // told afterwards.
  void awake() override { targetSetAtAwake = target != nullptr; }
  void Fire(int n) { fired += n; }
  void Reset() { fired = 0; }
};

// The strings are the names used in JSON, so renaming one means changing the test content too. It
// must run before a file that names these types is read.
inline void registerProbes(Registry& r) {
  r.enumeration<Mood>("Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
  r.addAsset<ProbeData>("ProbeData").field("power", &ProbeData::power).field("next", &ProbeData::next);
  r.add<Probe>("Probe")
      .field("count", &Probe::count)
      .field("speed", &Probe::speed)
      .field("flag", &Probe::flag)
      .field("label", &Probe::label)
      .field("offset", &Probe::offset)
      .field("turn", &Probe::turn)
      .field("tint", &Probe::tint)
      .field("mood", &Probe::mood)
      .field("target", &Probe::target)
      .field("buddy", &Probe::buddy)
      .field("numbers", &Probe::numbers)
      .field("points", &Probe::points)
      .field("onClick", &Probe::onClick)
      .field("data", &Probe::data)
      .operation("Fire", &Probe::Fire)
      .operation("Reset", &Probe::Reset);
}

class ContentFolder {
 public:
  // The process id keeps test programs running side by side apart, and the counter does the same
  // for folders within one process.
  ContentFolder() {
    static int serial = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("rs_scene_test_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    std::filesystem::create_directories(root_);
  }
  ~ContentFolder() {
    std::error_code ec;
    // The overload with an error code does not throw on a file system error, which matters in a
    // destructor.
    std::filesystem::remove_all(root_, ec);
  }
  // A copy would delete the same directory a second time, possibly while the other object still
  // uses it.
  ContentFolder(const ContentFolder&) = delete;
  ContentFolder& operator=(const ContentFolder&) = delete;

  // Replaces a file that already exists, so a test can change content between loads. Binary mode
  // keeps newlines as written, and the temporary stream is closed before the function returns.
  void write(const std::string& path, const std::string& text) const {
    const auto full = root_ / path;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << text;
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() { registerProbes(registry); }

  // Builds a scene file (shown) and returns the errors as text lines.
  std::vector<std::string> build(const std::string& path) {
    ContentErrors errors;
    SceneBuilder builder(world, library, set, errors);
    builder.buildScene(path, 0);
    // The errors are collected after finish, so that problems found in that step are in the list
    // as well.
    builder.finish(true);
    std::vector<std::string> out;
    for (const auto& e : errors.list()) out.push_back(e.text());
    return out;
  }

  // Returns the first live match. Null means either that no such entity exists or that it has no
  // Probe. Entities awaiting destruction are skipped, since an old one may share its name with a
  // new one.
  Probe* probeAt(const std::string& name) {
    std::vector<Entity*> all;
    world.allEntities(all);
    for (Entity* e : all) {
      if (e->name() == name && !e->destroyPending()) return e->getComponent<Probe>();
    }
    return nullptr;
  }

  // Order matters: world and library are constructed from the registry and the folder's root, so
  // those two come first and are destroyed last.
  Registry registry;
  ContentFolder folder;
  World world{registry};
  ContentLibrary library{registry, folder.root()};
  ContentSet set;
};

}  // namespace rs::test
