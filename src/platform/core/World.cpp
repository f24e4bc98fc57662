/*
 * Owns a world's entities, indexes them and their components, and tears them down in two stages.
 * Entities and components draw serials from one rising counter, and each entity list stays sorted
 * by serial, so lookups return the oldest match and removal can search by halves. Destruction runs
 * hooks, flags the objects and takes entities out of the name and tag indexes at once, while the
 * memory stays until compactComponents runs outside any frame or hook. Until then other lists may
 * still hold flagged objects, which is why the lookups by name and tag test destroyed_.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Entity.h"

namespace rs {

namespace {

// Untagged entities are the vast majority; keeping them out of the tag index keeps tag
// lookups and destruction cheap. A lookup of "Untagged" walks the entities instead.
constexpr std::string_view kUntagged = "Untagged";

// A teardown whose destroy hooks keep making entities gives up after this many rounds.
constexpr int kMaxClearPasses = 16;

bool bySerial(const Entity* a, const Entity* b) { return a->serial() < b->serial(); }

// Puts a renamed or retagged entity back at its place by age: serial 5 going into 3, 9 gives 3, 5,
// 9. A plain append would break the search in eraseFrom.
void insertInOrder(std::vector<Entity*>& list, Entity& e) {
  list.insert(std::upper_bound(list.begin(), list.end(), &e, bySerial), &e);
}

// Needs the list sorted by serial. Serials are unique, so the entity is either at the found
// position or absent, and then nothing happens.
void eraseFrom(std::vector<Entity*>& list, Entity& e) {
  auto it = std::lower_bound(list.begin(), list.end(), &e, bySerial);
  if (it != list.end() && *it == &e) list.erase(it);
}

}  // namespace

World::World(const Registry& registry, std::uint64_t seed)
    : registry_(registry), random_(seed), scheduler_(time_) {}

// Clears while the members still exist, so destroy hooks can use the world.
World::~World() { clear(); }

// The reference stays good while entities_ grows, since the vector holds pointers; it ends at the
// compaction after the entity is destroyed. A child takes its parent's scene and active state, a
// root the default scene.
Entity& World::createEntity(std::string name, Entity* parent) {
  auto owned = std::make_unique<Entity>(*this, std::move(name));
  Entity& e = *owned;
  // Appending in the same order as serials are given keeps entities_ sorted, which entityBySerial
  // relies on.
  entities_.push_back(std::move(owned));
  registerEntity(e);
  if (parent) {
    e.parent_ = parent;
    parent->children_.push_back(&e);
    ++parent->childrenVersion_;
    e.scene_ = parent->scene_;
    e.activeInHierarchy_ = parent->activeInHierarchy_;
  } else {
    e.scene_ = defaultScene_;
  }
  return e;
}

void World::registerEntity(Entity& e) {
  e.serial_ = nextSerial_++;
  ++entityCount_;
  byName_[e.name_].push_back(&e);
  if (e.tag_ != kUntagged) byTag_[e.tag_].push_back(&e);
}

void World::registerComponent(Component& c) {
  c.serial_ = nextSerial_++;
  components_.push_back(&c);
  const ComponentClass& cls = *c.class_;
  // Grows to the registry's full class count in one go. Growing can move the inner lists, so a
  // reference from componentsOf must not be held across a registration.
  if (byClass_.size() <= cls.index()) byClass_.resize(registry_.classes().size());
  byClass_[cls.index()].push_back(&c);
  for (std::size_t h = 0; h < kFrameHooks; ++h) {
    if (cls.hasHook(static_cast<FrameHook>(h))) byHook_[h].push_back(&c);
  }
}

std::uint64_t World::serialOf(const Component& c) { return c.serial_; }
bool World::activeAndEnabled(const Component& c) { return c.isActiveAndEnabled(); }

const std::vector<Component*>& World::componentsOf(const ComponentClass& cls) const {
  static const std::vector<Component*> kNone;
  return cls.index() < byClass_.size() ? byClass_[cls.index()] : kNone;
}

// A component's serial gives null, as both kinds share the counter. An entity already destroyed is
// still found until compaction.
Entity* World::entityBySerial(std::uint64_t serial) const {
  auto it = std::lower_bound(
      entities_.begin(), entities_.end(), serial,
      [](const std::unique_ptr<Entity>& e, std::uint64_t s) { return e->serial_ < s; });
  return it != entities_.end() && (*it)->serial_ == serial ? it->get() : nullptr;
}

void World::indexTag(Entity& e, const std::string& oldTag, const std::string& newTag) {
  if (oldTag != kUntagged) {
    if (auto it = byTag_.find(oldTag); it != byTag_.end()) eraseFrom(it->second, e);
  }
  if (newTag != kUntagged) insertInOrder(byTag_[newTag], e);
}

void World::indexName(Entity& e, const std::string& oldName, const std::string& newName) {
  if (auto it = byName_.find(oldName); it != byName_.end()) eraseFrom(it->second, e);
  insertInOrder(byName_[newName], e);
}

// Brings a component's hooks in line with its state. It awakes once, when its entity is first
// active, even if the component itself is disabled.
void World::refreshComponent(Component& c) {
  if (c.destroyed_) return;
  const FrameProfile::ComponentScope timed(profile_, c);
  Entity& e = *c.entity_;
  if (e.activeInHierarchy_ && !c.awoken_) {
    c.awoken_ = true;
    c.awake();
  }
  // Worked out after awake(), which may have disabled or destroyed the component or hidden its
  // entity.
  const bool now = c.enabled_ && !c.destroyed_ && e.activeInHierarchy_;
  if (now == c.activeAndEnabled_) return;
  // Set before the hook, so a refresh made from inside it finds no change and does not call it
  // again.
  c.activeAndEnabled_ = now;
  if (now) {
    c.onEnable();
    if (!c.started_) startQueue_.emplace_back(&c);
  } else {
    c.onDisable();
  }
}

Entity* World::find(std::string_view name) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) return nullptr;
  for (Entity* e : it->second) {
    if (e->activeInHierarchy_ && !e->destroyed_) return e;
  }
  return nullptr;
}

Entity* World::findWithTag(std::string_view tag) const {
  if (tag == kUntagged) {
    for (const auto& e : entities_) {
      if (e->activeInHierarchy_ && !e->destroyed_ && e->tag_ == kUntagged) return e.get();
    }
    return nullptr;
  }
  auto it = byTag_.find(tag);
  if (it == byTag_.end()) return nullptr;
  for (Entity* e : it->second) {
    if (e->activeInHierarchy_ && !e->destroyed_) return e;
  }
  return nullptr;
}

void World::findAllWithTag(std::string_view tag, std::vector<Entity*>& out) const {
  out.clear();
  if (tag == kUntagged) {
    for (const auto& e : entities_) {
      if (e->activeInHierarchy_ && !e->destroyed_ && e->tag_ == kUntagged) {
        out.push_back(e.get());
      }
    }
    return;
  }
  auto it = byTag_.find(tag);
  if (it == byTag_.end()) return;
  for (Entity* e : it->second) {
    if (e->activeInHierarchy_ && !e->destroyed_) out.push_back(e);
  }
}

// Includes hidden entities, unlike the lookups by name and tag.
void World::allEntities(std::vector<Entity*>& out) const {
  out.clear();
  for (const auto& e : entities_) {
    if (!e->destroyed_) out.push_back(e.get());
  }
}

// Calls the first live component that has the operation, and no further one; an empty component
// name matches any class. False means none had it.
bool World::callOperation(Entity& entity, std::string_view component, std::string_view operation,
                          const Argument& argument) {
  HookScope hooks(*this);
  for (std::size_t i = 0; i < entity.components_.size(); ++i) {
    Component& c = *entity.components_[i];
    if (c.destroyed_ || !c.class_) continue;
    if (!component.empty() && c.class_->name() != component) continue;
    if (const OperationInfo* op = c.class_->operation(operation)) {
      op->call(c, argument);
      return true;
    }
  }
  return false;
}

// Only queues: at time 10 a delay of 2.5 falls due at 12.5, and a negative delay at 10. Just the
// undelayed case is marked pending, so an entity with a delay counts as ordinary until then.
void World::destroy(Entity& entity, float delaySeconds) {
  if (entity.destroyed_) return;
  if (delaySeconds <= 0.0f) entity.destroyPending_ = true;
  pendingDestroy_.push_back({Ref<Object>(&entity), time_.time_ + std::max(0.0f, delaySeconds)});
}

void World::destroy(Component& component, float delaySeconds) {
  if (component.destroyed_) return;
  if (delaySeconds <= 0.0f) component.destroyPending_ = true;
  pendingDestroy_.push_back(
      {Ref<Object>(&component), time_.time_ + std::max(0.0f, delaySeconds)});
}

void World::destroyImmediate(Entity& entity) { destroyNow(entity); }

void World::setFixedStepper(FixedStepper* stepper) {
  // The outgoing stepper must let go of the profile, as later setProfile calls no longer reach it.
  if (stepper_ && stepper_ != stepper) stepper_->setProfile(nullptr);
  stepper_ = stepper;
  if (stepper_) stepper_->setProfile(profile_);
}

void World::setProfile(FrameProfile* profile) {
  profile_ = profile;
  scheduler_.setProfile(profile);
  if (stepper_) stepper_->setProfile(profile);
}

void World::clear() {
  pendingDestroy_.clear();
  {
    // Nothing is freed until the end: destroy hooks may destroy other roots or make new ones.
    HookScope guard(*this);
    // Roots in creation order, each with its subtree; again while hooks made new ones.
    std::vector<Entity*> roots;
    for (int pass = 0; pass < kMaxClearPasses; ++pass) {
      roots.clear();
      for (const auto& e : entities_) {
        if (!e->destroyed_ && !e->parent_) roots.push_back(e.get());
      }
      if (roots.empty()) break;
      // A root already destroyed by an earlier root's hook is still in memory here, and destroyNow
      // returns at once for it.
      for (Entity* root : roots) destroyNow(*root);
    }
    if (entityCount_ > 0) {
      log_.write("clear: destroy hooks kept making entities; " + std::to_string(entityCount_) +
                 " left");
    }
  }
  if (!inFrame_) compactComponents();
  // Last, because hooks run during the teardown may have queued components to start.
  startQueue_.clear();
}

void World::collectSubtreePostOrder(Entity& e, std::vector<Entity*>& out) {
  for (Entity* child : e.children_) collectSubtreePostOrder(*child, out);
  out.push_back(&e);
}

void World::destroyNow(Entity& root) {
  if (root.destroyed_) return;
  // Read before the guard below, which marks the world as busy; nested calls leave compaction to
  // the outermost one.
  const bool outermost = !inFrame_;
  {
    // A hook that destroys another entity at once must not free one still being walked here.
    HookScope guard(*this);
    std::vector<Entity*> doomed;
    collectSubtreePostOrder(root, doomed);
    for (Entity* e : doomed) e->destroyPending_ = true;
    // Hooks first, children first; memory is released only after every hook has run.
    for (Entity* e : doomed) {
      // By index, since a hook may add components and make the vector reallocate.
      for (std::size_t i = 0; i < e->components_.size(); ++i) {
        Component& c = *e->components_[i];
        if (!c.destroyed_) runDestroyHooks(c);
      }
    }
    // A hook may have added children to a doomed entity; take them along.
    doomed.clear();
    collectSubtreePostOrder(root, doomed);
    for (Entity* e : doomed) {
      if (e->destroyed_) continue;  // taken by a hook that destroyed it at once
      for (auto& c : e->components_) {
        if (!c->destroyed_) retire(*c);
      }
      e->destroyed_ = true;
      e->markDestroyed();
      --entityCount_;
      if (auto it = byName_.find(e->name_); it != byName_.end()) {
        eraseFrom(it->second, *e);
        if (it->second.empty()) byName_.erase(it);
      }
      if (e->tag_ != kUntagged) {
        if (auto it = byTag_.find(e->tag_); it != byTag_.end()) eraseFrom(it->second, *e);
      }
    }
    // Only the root is unlinked; the links inside the subtree go with it.
    if (root.parent_) {
      std::erase(root.parent_->children_, &root);
      ++root.parent_->childrenVersion_;
    }
    root.parent_ = nullptr;
    // Memory is released at compaction, so loops over the world never see freed objects.
    garbage_ = true;
  }
  if (outermost) compactComponents();
}

// Disables before destroying. A component that never awoke gets no onDestroy.
void World::runDestroyHooks(Component& c) {
  const FrameProfile::ComponentScope timed(profile_, c);
  if (c.activeAndEnabled_) {
    c.activeAndEnabled_ = false;
    c.onDisable();
  }
  // Cleared first: a hook that destroys its own entity at once must not run it again.
  if (c.awoken_) {
    c.awoken_ = false;
    c.onDestroy();
  }
}

// Ends the component's sequences and all its delayed calls, whatever their operation, so the
// scheduler does not call it again.
void World::retire(Component& c) {
  scheduler_.stopAll(c);
  scheduler_.cancelInvoke(c);
  c.destroyed_ = true;
  c.markDestroyed();
}

void World::destroyComponentNow(Component& c) {
  if (c.destroyed_) return;
  runDestroyHooks(c);
  // The hook may have destroyed this component or its entity; retiring it twice would go wrong.
  if (c.destroyed_) return;
  retire(c);
  auto& own = c.entity_->components_;
  auto it = std::find_if(own.begin(), own.end(),
                         [&c](const std::unique_ptr<Component>& x) { return x.get() == &c; });
  if (it != own.end()) {
    // Kept alive here because the class and hook lists still point to it.
    componentGraveyard_.push_back(std::move(*it));
    own.erase(it);
  }
  garbage_ = true;
  if (!inFrame_) compactComponents();
}

void World::compactComponents() {
  if (!garbage_) return;
  garbage_ = false;
  auto gone = [](const Component* c) { return c->destroyed_; };
  // These lists read destroyed_ through their pointers, so they must be purged before the
  // graveyard and the entities free the components.
  std::erase_if(components_, gone);
  for (std::vector<Component*>& list : byClass_) std::erase_if(list, gone);
  for (std::vector<Component*>& list : byHook_) std::erase_if(list, gone);
  componentGraveyard_.clear();
  std::erase_if(entities_, [](const std::unique_ptr<Entity>& e) { return e->destroyed_; });
}

}  // namespace rs
