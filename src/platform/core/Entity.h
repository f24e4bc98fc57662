#pragma once
// A scene object: name, tag, layer, active flag, parent, transform and components.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace rs {

class Component;
class ComponentClass;
class World;
struct Argument;

// Scene an entity belongs to; entities kept across loads move to the persistent scene.
using SceneId = int;
constexpr SceneId kPersistentScene = -1;

// The tag of an entity that content gives none.
inline constexpr std::string_view kDefaultTag = "Untagged";

class Entity : public Object {
 public:
  Entity(World& world, std::string name);
  ~Entity() override;

  World& world() const { return *world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }
  SceneId scene() const { return scene_; }
  // Moves the entity and its descendants to a scene.
  void setScene(SceneId scene);

  // Showing and hiding: hooks fire for every component whose active state changes; hiding
  // stops the timed sequences of the hidden components.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Entity* parent() const { return parent_; }
  const std::vector<Entity*>& children() const { return children_; }
  // Re-parents the entity; keeps its world pose unless worldPositionStays is false.
  void setParent(Entity* parent, bool worldPositionStays = true);
  // The first descendant named `path` (a name, or names separated by '/').
  Entity* findChild(std::string_view path) const;
  bool isDescendantOf(const Entity& ancestor) const;

  // Components. Adding runs the creation and enable hooks at once when the entity is active.
  template <class T>
  T& addComponent();
  Component& addComponent(const ComponentClass& cls);
  template <class T>
  T* getComponent() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named operation on every component of this entity that has it.
  // Returns false when none had it.
  bool sendMessage(std::string_view operation, const Argument& argument);
  bool sendMessage(std::string_view operation);

  std::uint64_t serial() const { return serial_; }
  bool destroyPending() const { return destroyPending_; }
  bool destroyed() const { return destroyed_; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;

  Component& attach(std::unique_ptr<Component> component, const ComponentClass& cls,
                    bool runHooks);
  void refreshActiveInHierarchy(bool parentActive);
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const;

  World* world_;
  std::string name_;
  std::string tag_{kDefaultTag};
  int layer_ = 0;
  SceneId scene_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  bool destroyed_ = false;
  std::uint64_t serial_ = 0;
  Entity* parent_ = nullptr;
  std::vector<Entity*> children_;
  std::uint32_t childrenVersion_ = 0;  // bumped whenever children_ changes
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace rs

#include "platform/core/Component.h"
#include "platform/core/World.h"

namespace rs {

template <class T>
T& Entity::addComponent() {
  const ComponentClass& cls = world_->registry().require<T>();
  return static_cast<T&>(attach(std::make_unique<T>(), cls, true));
}

template <class T>
T* Entity::getComponent() const {
  // The class answers whether its components are T's: one cast, for the one that is.
  for (const auto& c : components_) {
    if (c->alive() && !c->destroyed_) {
      if (T* typed = componentAs<T>(c.get())) return typed;
    }
  }
  return nullptr;
}

template <class T>
T* Entity::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* own = getComponent<T>()) return own;
  for (Entity* child : children_) {
    if (T* found = child->getComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
T* Entity::getComponentInParent() const {
  for (const Entity* e = this; e; e = e->parent_) {
    if (T* found = e->getComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
void Entity::getComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  out.clear();
  collectInChildren(out, includeInactive);
}

template <class T>
void Entity::collectInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_) {
    if (c->destroyed_) continue;
    if (T* typed = componentAs<T>(c.get())) out.push_back(typed);
  }
  for (Entity* child : children_) child->collectInChildren(out, includeInactive);
}

}  // namespace rs
