/*
 * Keeps an entity's name, tag, active state, place in the tree and component list in step with the
 * world that indexes them and runs their hooks. Showing, hiding and re-parenting all end in
 * refreshActiveInHierarchy, which pushes a changed state down the subtree and lets the world
 * refresh the components on the way. Hooks can change the lists being walked, so those loops go by
 * index, inside a HookScope opened by the caller. A destroyed entity ignores activation,
 * re-parenting and messages, and is not indexed again when renamed or retagged.
 */
#include "platform/core/Entity.h"

#include <algorithm>

namespace rs {

Entity::Entity(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

Entity::~Entity() = default;

void Entity::setName(std::string name) {
  if (name == name_) return;
  // The old name is kept because the index needs both: the one to drop the entity from and the one
  // to file it under.
  std::string old = std::move(name_);
  name_ = std::move(name);
  if (!destroyed_) world_->indexName(*this, old, name_);
}

void Entity::setTag(std::string tag) {
  if (tag == tag_) return;
  std::string old = std::move(tag_);
  tag_ = std::move(tag);
  if (!destroyed_) world_->indexTag(*this, old, tag_);
}

void Entity::setActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  World::HookScope hooks(*world_);
  activeSelf_ = active;
  // An entity without a parent counts as having an active one, so its own flag alone decides.
  refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

// Returns at the first entity whose combined state stays the same, since nothing below it can
// change either. Hiding a parent, for example, skips a child that was already switched off, along
// with that child's whole subtree. The flag is stored before any hook runs, so hooks read the new
// state.
void Entity::refreshActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Hiding ends the timed sequences of everything hidden.
  if (!now) world_->scheduler().stopAllOf(*this);
  for (std::size_t i = 0; i < components_.size(); ++i) {
    world_->refreshComponent(*components_[i]);
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    const std::uint32_t before = childrenVersion_;
    // Passes the member, not `now`, because a hook may have switched this entity again in the
    // meantime. On a restart, the index of -1 wraps to 0 at the loop's increment.
    children_[i]->refreshActiveInHierarchy(activeInHierarchy_);
    // A hook re-parented a child: start over (children already refreshed return at once).
    if (childrenVersion_ != before) i = static_cast<std::size_t>(-1);
  }
}

void Entity::setScene(SceneId scene) {
  scene_ = scene;
  for (Entity* child : children_) child->setScene(scene);
}

// The walk begins at the parent, so an entity is not its own descendant; setParent tests that case
// separately.
bool Entity::isDescendantOf(const Entity& ancestor) const {
  for (const Entity* p = parent_; p; p = p->parent_) {
    if (p == &ancestor) return true;
  }
  return false;
}

void Entity::setParent(Entity* parent, bool worldPositionStays) {
  if (parent == parent_ || destroyed_) return;
  // A cycle would make the walks up the parents and down the children endless.
  if (parent == this || (parent && parent->isDescendantOf(*this))) {
    world_->log().write("setParent: " + name_ + " cannot become a child of its own descendant");
    return;
  }
  World::HookScope hooks(*world_);
  // The world pose has to be read while the old parent is still linked; afterwards it would be
  // worked out from the new one.
  const Vec3 position = transform_.position();
  const Quat rotation = transform_.rotation();
  const Vec3 scale = transform_.lossyScale();
  if (parent_) {
    std::erase(parent_->children_, this);
    // Both the old and the new parent get a new version, so a refresh that is walking either list
    // notices the change and starts over.
    ++parent_->childrenVersion_;
  }
  parent_ = parent;
  // Detaching to no parent leaves the entity in its current scene; only a new parent passes its
  // scene on.
  if (parent_) {
    parent_->children_.push_back(this);
    ++parent_->childrenVersion_;
    setScene(parent_->scene_);
  }
  if (!worldPositionStays) {
    // The world pose changed with the parent: let watchers (physics) see a write.
    transform_.setLocalPosition(transform_.localPosition());
  } else {
    transform_.setPosition(position);
    transform_.setRotation(rotation);
    // The local scale is the world scale divided by the parent's size, with the parent's sign put
    // back: world 2 under parent -4 gives 2 / 4 * -1 = -0.5. The small constants keep a parent
    // scale of 0 from dividing by zero or giving a sign of 0.
    const Vec3 parentScale = parent_ ? parent_->transform_.lossyScale() : Vec3(1.0f);
    transform_.setLocalScale(scale / glm::max(glm::abs(parentScale), Vec3(1e-6f)) *
                             glm::sign(parentScale + Vec3(1e-12f)));
  }
  // Runs last, so hooks fired by the new parent's active state see the final parent, scene and
  // pose.
  refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

namespace {

// Checks all direct children before going deeper, but then finishes one child's subtree before the
// next. With A/C/X and B/X below the root, a search for X therefore returns A/C/X, although B/X is
// nearer.
const Entity* findDescendant(const Entity& e, std::string_view name) {
  for (const Entity* c : e.children()) {
    if (c->name() == name) return c;
  }
  for (const Entity* c : e.children()) {
    if (const Entity* found = findDescendant(*c, name)) return found;
  }
  return nullptr;
}

}  // namespace

Entity* Entity::findChild(std::string_view path) const {
  const auto slash = path.find('/');
  if (slash == std::string_view::npos) return const_cast<Entity*>(findDescendant(*this, path));
  // A path names direct children level by level.
  const Entity* current = this;
  // "a/b" looks for a, then for b among a's children; a missing level ends the loop with null.
  // Only the first sibling of a given name is entered, with no return to try a later one. A
  // trailing slash changes nothing, as the rest of the path is then empty.
  while (current && !path.empty()) {
    const auto cut = path.find('/');
    const std::string_view part = path.substr(0, cut);
    const Entity* next = nullptr;
    for (const Entity* c : current->children_) {
      if (c->name() == part) {
        next = c;
        break;
      }
    }
    current = next;
    path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
  }
  return const_cast<Entity*>(current);
}

Component& Entity::addComponent(const ComponentClass& cls) {
  return attach(cls.create(), cls, true);
}

// Owner and class are set before the world registers the component, and the reference stays valid
// because the list holds pointers. copySubtree passes false for runHooks, so that no hook runs
// before the copied fields are filled in and remapped.
Component& Entity::attach(std::unique_ptr<Component> component, const ComponentClass& cls,
                          bool runHooks) {
  World::HookScope hooks(*world_);
  Component& c = *component;
  c.entity_ = this;
  c.class_ = &cls;
  components_.push_back(std::move(component));
  world_->registerComponent(c);
  if (runHooks) world_->refreshComponent(c);
  return c;
}

bool Entity::sendMessage(std::string_view operation) { return sendMessage(operation, Argument{}); }

bool Entity::sendMessage(std::string_view operation, const Argument& argument) {
  // The active state is tested once, up front: an operation that hides the entity does not stop
  // the remaining components from being called.
  if (!activeInHierarchy_ || destroyed_) return false;
  World::HookScope hooks(*world_);
  bool any = false;
  // Index loop: an operation may add components.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.destroyed_ || !c.class_) continue;
    if (const OperationInfo* op = c.class_->operation(operation)) {
      any = true;
      op->call(c, argument);
    }
  }
  return any;
}

}  // namespace rs
