#pragma once
// The base of every behaviour attached to an entity. Hooks, when they run and how often:
//
// | hook              | when                                                     | while paused (time scale 0) |
// |-------------------|----------------------------------------------------------|-----------------------------|
// | awake             | once, when the entity is first active (at creation/copy) | yes                         |
// | onEnable          | each time the component becomes active and enabled       | yes                         |
// | start             | once, at the start of the first frame it is enabled,     | yes                         |
// |                   | before any other per-frame hook of it                    |                             |
// | fixedUpdate       | each physics step (0..n per frame), before the world step| no: no steps run            |
// | onTrigger*/       | after each physics step that changed a contact           | no                          |
// |   onCollision*    |                                                          |                             |
// | update            | once per frame                                           | yes, with frame time 0      |
// | lateUpdate        | once per frame, after sequences and delayed invocations  | yes                         |
// | onGui             | once per rendered frame, in the GUI pass                 | yes                         |
// | onDisable         | each time it stops being active and enabled              | yes                         |
// | onDestroy         | once, at the end of the frame of its destruction         | yes                         |
//
// Hooks of one kind run in creation order. A component runs its per-frame hooks only while it
// is enabled and its entity is active together with all its ancestors. The frame walks, for
// each per-frame hook, only the components whose class (or a base of it) overrides it.

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Sequence.h"

namespace rs {

class Entity;
class Transform;
class World;
class Time;
class Random;
class Collider;
struct Collision;
struct Services;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  Entity& entity() const { return *entity_; }
  Transform& transform() const;
  World& world() const;
  const ComponentClass* componentClass() const { return class_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }
  bool destroyed() const { return destroyed_; }

  // Shortcuts for game code.
  const Time& time() const;
  Random& random() const;
  Services& services() const;
  void log(std::string_view line) const;
  template <class T>
  T* getComponent() const;
  const std::string& tag() const;
  bool compareTag(std::string_view t) const;

  // Timed sequences owned by this component.
  SequenceId startSequence(Sequence sequence);
  void stopSequence(SequenceId id);
  void stopAllSequences();

  // Delayed invocations of this component's named operations, in scaled time.
  void invoke(std::string_view operation, float delay);
  void invokeRepeating(std::string_view operation, float delay, float rate);
  void cancelInvoke();
  void cancelInvoke(std::string_view operation);
  bool isInvoking(std::string_view operation) const;

  // Lifecycle hooks.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onGui() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  // Physics callbacks; `other` is the collider of the other side.
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onCollisionEnter(const Collision& /*collision*/) {}
  virtual void onCollisionExit(const Collision& /*collision*/) {}

 private:
  friend class Entity;
  friend class World;

  Entity* entity_ = nullptr;
  const ComponentClass* class_ = nullptr;
  std::uint64_t serial_ = 0;  // creation order
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool activeAndEnabled_ = false;  // last state reported through onEnable/onDisable
  bool destroyPending_ = false;
  bool destroyed_ = false;
};

}  // namespace rs

#include "platform/core/Entity.h"

template <class T>
T* rs::Component::getComponent() const {
  return entity_->getComponent<T>();
}

template <class T>
bool rs::ComponentClass::isA(const Component& probe) const {
  const std::size_t key = detail::typeKey<T>();
  if (key >= isA_.size()) return dynamic_cast<const T*>(&probe) != nullptr;
  std::int8_t& known = isA_[key];
  if (known < 0) known = dynamic_cast<const T*>(&probe) ? 1 : 0;
  return known == 1;
}

namespace rs {

// `c` as a T, or null when it is none: a dynamic_cast whose answer its class remembers.
template <class T>
T* componentAs(Component* c) {
  if (!c || !c->componentClass()) return dynamic_cast<T*>(c);
  if (!c->componentClass()->template isA<T>(*c)) return nullptr;
  if constexpr (std::is_base_of_v<Component, T>) {
    return static_cast<T*>(c);
  } else {
    return dynamic_cast<T*>(c);
  }
}

template <class T>
const T* componentAs(const Component* c) {
  return componentAs<const T>(const_cast<Component*>(c));
}

}  // namespace rs
