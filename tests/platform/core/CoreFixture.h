#pragma once
// A small world for core runtime tests: a registry with recording components and helpers
// that read back what happened, in order.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace rs::test {

// Writes "<entity>:<hook>" into the world's log for every hook, and exposes fields of every
// kind a copy must carry or remap, plus operations taking each argument kind.
class Recorder : public Component {
 public:
  Ref<Entity> target;
  Ref<Recorder> peer;
  std::vector<Ref<Entity>> targets;
  OperationBinding onClick;
  std::vector<OperationBinding> onEvents;
  int count = 0;
  float value = 0.0f;
  std::string label;
  bool flag = false;
  float lastDelta = -1.0f;
  bool quietFrames = false;  // keeps per-frame hooks out of the log

  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void fixedUpdate() override { noteFrame("fixedUpdate"); }
  void update() override {
    lastDelta = time().deltaTime();
    noteFrame("update");
  }
  void lateUpdate() override { noteFrame("lateUpdate"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }

  void Ping() { note("Ping"); }
  void Pong() { note("Pong"); }
  void SetCount(int v) { count = v; }
  void SetValue(float v) { value = v; }
  void SetLabel(std::string v) { label = std::move(v); }
  void SetFlag(bool v) { flag = v; }
  void SetTarget(Entity* e) { target = e; }

  void note(std::string_view hook) { log(entity().name() + ":" + std::string(hook)); }

 private:
  void noteFrame(std::string_view hook) {
    if (!quietFrames) note(hook);
  }
};

// A second class, for lookups by class name and messages reaching several components.
class Listener : public Component {
 public:
  int pings = 0;
  void Ping() { ++pings; }
};

inline void registerTestComponents(Registry& registry) {
  registry.add<Recorder>("Recorder")
      .field("target", &Recorder::target)
      .field("peer", &Recorder::peer)
      .field("targets", &Recorder::targets)
      .field("onClick", &Recorder::onClick)
      .field("onEvents", &Recorder::onEvents)
      .field("count", &Recorder::count)
      .field("value", &Recorder::value)
      .field("label", &Recorder::label)
      .field("flag", &Recorder::flag)
      .field("quietFrames", &Recorder::quietFrames)
      .operation("Ping", &Recorder::Ping)
      .operation("Pong", &Recorder::Pong)
      .operation("SetCount", &Recorder::SetCount)
      .operation("SetValue", &Recorder::SetValue)
      .operation("SetLabel", &Recorder::SetLabel)
      .operation("SetFlag", &Recorder::SetFlag)
      .operation("SetTarget", &Recorder::SetTarget);
  registry.add<Listener>("Listener").operation("Ping", &Listener::Ping);
}

class CoreTest : public ::testing::Test {
 protected:
  CoreTest() { registerTestComponents(registry); }

  // An entity carrying a Recorder.
  Recorder& make(std::string name, Entity* parent = nullptr) {
    return world.createEntity(std::move(name), parent).addComponent<Recorder>();
  }

  void frames(int n, double dt = 0.02) {
    for (int i = 0; i < n; ++i) world.runFrame(dt);
  }

  // The log since the last take, then cleared.
  std::vector<std::string> take() {
    std::vector<std::string> lines = world.log().lines();
    world.log().clear();
    return lines;
  }

  // Lines of the log that start with `prefix`, without clearing it.
  std::vector<std::string> linesOf(std::string_view prefix) {
    std::vector<std::string> out;
    for (const std::string& l : world.log().lines()) {
      if (l.starts_with(prefix)) out.push_back(l);
    }
    return out;
  }

  long countOf(std::string_view line) {
    const auto& lines = world.log().lines();
    return std::count(lines.begin(), lines.end(), line);
  }

  Registry registry;
  World world{registry, 7};
};

using Lines = std::vector<std::string>;

}  // namespace rs::test
