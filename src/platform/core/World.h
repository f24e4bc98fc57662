#pragma once
// Everything loaded: entities, their components, time, the random source, the log, timed
// sequences and delayed invocations. runFrame() is the one place where a frame's order lives.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/FrameProfile.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Services.h"
#include "platform/core/Time.h"
#include "platform/math/Math.h"

namespace rs {

class Entity;
class Component;
class World;
using SceneId = int;

// Lets maps keyed by std::string be searched with a string_view without a copy.
struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class V>
using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

// The first step of every frame, once the frame's clock has moved: brings input up to date
// (the application's devices and scripts).
class InputPoller {
 public:
  virtual ~InputPoller() = default;
  virtual void pollInput(World& world) = 0;
};

// Takes the input just polled, after starts and before the physics steps, so that a press
// reaches the physics steps of the frame it was polled in (the widgets: pointers and keys to
// buttons).
class InputRouter {
 public:
  virtual ~InputRouter() = default;
  virtual void routeInput(World& world) = 0;
};

// Services (physics, audio, renderer...) must outlive the world: its destructor runs the
// destroy hooks of every entity, and those hooks unregister from the services.
class World {
 public:
  explicit World(const Registry& registry, std::uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  const Registry& registry() const { return registry_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  Log& log() { return log_; }
  Services& services() { return services_; }
  Scheduler& scheduler() { return scheduler_; }

  // The frame's input step: polled first, then routed. Either may be absent; each must
  // outlive its use or be unset.
  void setInputPoller(InputPoller* poller) { inputPoller_ = poller; }
  InputPoller* inputPoller() const { return inputPoller_; }
  void setInputRouter(InputRouter* router) { inputRouter_ = router; }
  InputRouter* inputRouter() const { return inputRouter_; }
  // Stepped once per physics step, after every component's fixedUpdate.
  void setFixedStepper(FixedStepper* stepper);

  // Where the frames' time goes, filled while set (benchmarks); null stops it. The profile
  // must outlive its use or be unset. The fixed stepper and the scheduler fill it too.
  void setProfile(FrameProfile* profile);
  FrameProfile* profile() const { return profile_; }

  // Runs one frame of `realDeltaSeconds` real time. The order: input polled, start, input
  // routed to the widgets, physics steps, update, sequences and invocations, lateUpdate,
  // destruction.
  void runFrame(double realDeltaSeconds);
  // Runs onGui of every active component, in creation order (after rendering).
  void runGuiPass();

  // Entities. New root entities join the default scene; children join their parent's.
  Entity& createEntity(std::string name, Entity* parent = nullptr);
  SceneId defaultScene() const { return defaultScene_; }
  void setDefaultScene(SceneId scene) { defaultScene_ = scene; }
  // Destroys every entity now, running their hooks (scene teardown, world destruction).
  void clear();
  // Destroys at the end of this frame, or once `delaySeconds` of game time have passed.
  void destroy(Entity& entity, float delaySeconds = 0.0f);
  void destroy(Component& component, float delaySeconds = 0.0f);
  // Destroys now, outside any frame (scene unloading, tests).
  void destroyImmediate(Entity& entity);
  // Deep copy of the subtree; references inside it point to the copies.
  Entity& instantiate(const Entity& source, Entity* parent = nullptr);
  Entity& instantiate(const Entity& source, const Vec3& position, const Quat& rotation,
                      Entity* parent = nullptr);

  // Lookups from indexes, in creation order.
  Entity* find(std::string_view name) const;              // first active entity by name
  Entity* findWithTag(std::string_view tag) const;        // first active entity with tag
  void findAllWithTag(std::string_view tag, std::vector<Entity*>& out) const;  // active only
  template <class T>
  T* findObjectOfType() const;
  // Every entity, in creation order (including hidden ones).
  void allEntities(std::vector<Entity*>& out) const;
  std::size_t entityCount() const { return entityCount_; }

  // Components in creation order, for services that walk a kind of component; destroyed ones
  // (flag destroyed()) may remain until the end of the frame.
  const std::vector<Component*>& components() const { return components_; }
  // The same, of one class only.
  const std::vector<Component*>& componentsOf(const ComponentClass& cls) const;
  // The components of each class (a class's list may be empty).
  const std::vector<std::vector<Component*>>& componentClasses() const { return byClass_; }
  // How many components of type T the world holds, shown or hidden.
  template <class T>
  std::size_t countOfType() const;

  // Invokes an operation by name on the first component of `entity` that has it.
  bool callOperation(Entity& entity, std::string_view component, std::string_view operation,
                     const Argument& argument);

 private:
  friend class Entity;
  friend class Component;
  friend class Transform;

  struct PendingDestroy {
    Ref<Object> target;
    double when;
  };

  // Held while hooks run (a frame, the GUI pass, showing, hiding, adding components, copies,
  // messages, teardown): an entity a hook destroys at once is not freed under the loop that
  // called the hook, but at the end of the next frame or the next clear.
  class HookScope {
   public:
    explicit HookScope(World& world) : flag_(world.inFrame_), was_(world.inFrame_) {
      flag_ = true;
    }
    ~HookScope() { flag_ = was_; }
    HookScope(const HookScope&) = delete;
    HookScope& operator=(const HookScope&) = delete;

   private:
    bool& flag_;
    bool was_;
  };

  void registerEntity(Entity& e);
  void registerComponent(Component& c);
  // For templates here, where a component is not yet a complete type.
  static std::uint64_t serialOf(const Component& c);
  static bool activeAndEnabled(const Component& c);
  // Fires awake/onEnable/onDisable as the component's active state changed; queues start.
  void refreshComponent(Component& c);
  Entity* entityBySerial(std::uint64_t serial) const;
  void indexTag(Entity& e, const std::string& oldTag, const std::string& newTag);
  void indexName(Entity& e, const std::string& oldName, const std::string& newName);
  void runStarts();
  template <class Hook>
  void forEachRunning(FrameHook kind, Hook hook);
  void fixedPhase();
  void destructionPhase();
  void destroyNow(Entity& e);
  void collectSubtreePostOrder(Entity& e, std::vector<Entity*>& out);
  void destroyComponentNow(Component& c);
  // The disable and destroy hooks a destroyed component still gets, then its retirement:
  // sequences and invocations end, handles read absent.
  void runDestroyHooks(Component& c);
  void retire(Component& c);
  void compactComponents();
  Entity& instantiateWithPose(const Entity& source, Entity* parent, const Vec3* position,
                              const Quat* rotation);
  Entity& copySubtree(const Entity& source, Entity* parent, RefRemap& map,
                      std::vector<Entity*>& created);

  const Registry& registry_;
  Time time_;
  Random random_;
  Log log_;
  Services services_;
  Scheduler scheduler_;
  InputPoller* inputPoller_ = nullptr;
  InputRouter* inputRouter_ = nullptr;
  FixedStepper* stepper_ = nullptr;
  FrameProfile* profile_ = nullptr;

  // Creation order. Destroyed objects stay (flagged) until compaction frees them.
  std::vector<std::unique_ptr<Entity>> entities_;
  std::size_t entityCount_ = 0;
  std::vector<Component*> components_;
  // Indexes of components_, in the same order: by class, and by the frame hooks their class
  // overrides (a frame walks only those).
  std::vector<std::vector<Component*>> byClass_;
  std::array<std::vector<Component*>, kFrameHooks> byHook_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<PendingDestroy> pendingDestroy_;
  std::vector<Ref<Object>> destroyTargets_;
  StringMap<std::vector<Entity*>> byTag_;
  StringMap<std::vector<Entity*>> byName_;
  std::vector<Ref<Component>> startBatch_;
  std::vector<Entity*> subtree_;
  SceneId defaultScene_ = 0;
  std::uint64_t nextSerial_ = 1;
  bool garbage_ = false;
  bool inFrame_ = false;
};

template <class T>
T* World::findObjectOfType() const {
  // Every component of a class has that class's type: one cast tells whether a whole class
  // is a T. The first active one in creation order among those classes wins.
  Component* first = nullptr;
  for (const std::vector<Component*>& ofClass : byClass_) {
    if (ofClass.empty() || !componentAs<T>(ofClass.front())) continue;
    for (Component* c : ofClass) {
      if (first && serialOf(*c) > serialOf(*first)) break;
      if (activeAndEnabled(*c)) {
        first = c;
        break;
      }
    }
  }
  return first ? componentAs<T>(first) : nullptr;
}

template <class T>
std::size_t World::countOfType() const {
  std::size_t count = 0;
  for (const std::vector<Component*>& ofClass : byClass_) {
    if (!ofClass.empty() && componentAs<T>(ofClass.front())) count += ofClass.size();
  }
  return count;
}

}  // namespace rs
