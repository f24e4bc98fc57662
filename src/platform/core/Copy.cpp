// Copies of templates and scene entities: a deep copy of the subtree whose references into
// the subtree point to the copies.

#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace rs {

Entity& World::instantiate(const Entity& source, Entity* parent) {
  return instantiateWithPose(source, parent, nullptr, nullptr);
}

Entity& World::instantiate(const Entity& source, const Vec3& position, const Quat& rotation,
                           Entity* parent) {
  return instantiateWithPose(source, parent, &position, &rotation);
}

Entity& World::instantiateWithPose(const Entity& source, Entity* parent, const Vec3* position,
                                   const Quat* rotation) {
  RefRemap map;
  std::vector<Entity*> created;
  Entity& root = copySubtree(source, parent, map, created);
  if (!parent && source.parent_) {
    // A top-level copy of a nested entity stands where its source stands in the world, not
    // at the source's offset from its old parent.
    root.transform().setPosition(source.transform().position());
    root.transform().setRotation(source.transform().rotation());
    root.transform().setLocalScale(source.transform().lossyScale());
  }
  if (position) root.transform().setPosition(*position);
  if (rotation) root.transform().setRotation(*rotation);

  for (Entity* e : created) {
    for (const auto& c : e->components_) {
      for (const FieldInfo& f : c->class_->fields()) {
        if (f.type->remap) f.type->remap(f.in(*c), map);
      }
    }
  }
  // Creation hooks run once the whole copy is in place, parents before children. A hook may
  // destroy part of the copy at once: it stays allocated (flagged) until this walk is over.
  HookScope hooks(*this);
  for (Entity* e : created) {
    if (e->destroyed_) continue;
    for (std::size_t i = 0; i < e->components_.size(); ++i) refreshComponent(*e->components_[i]);
  }
  return root;
}

Entity& World::copySubtree(const Entity& source, Entity* parent, RefRemap& map,
                           std::vector<Entity*>& created) {
  Entity& copy = createEntity(source.name_, parent);
  created.push_back(&copy);
  map[&source] = &copy;
  copy.setTag(source.tag_);
  copy.layer_ = source.layer_;
  copy.activeSelf_ = source.activeSelf_;
  copy.activeInHierarchy_ = source.activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
  copy.transform_.setLocalPosition(source.transform_.localPosition());
  copy.transform_.setLocalRotation(source.transform_.localRotation());
  copy.transform_.setLocalScale(source.transform_.localScale());

  for (const auto& sc : source.components_) {
    if (sc->destroyed_ || !sc->class_) continue;
    const ComponentClass& cls = *sc->class_;
    Component& cc = copy.attach(cls.create(), cls, false);
    cc.enabled_ = sc->enabled_;
    for (const FieldInfo& f : cls.fields()) f.type->copy(f.in(cc), f.in(*sc));
    map[sc.get()] = &cc;
  }
  // A copy placed inside its own source joins the children walked here: copy only entities
  // that existed before this copy began, and walk by index as the list may grow.
  const std::uint64_t firstCopy = created.front()->serial_;
  const std::size_t childCount = source.children_.size();
  for (std::size_t i = 0; i < childCount; ++i) {
    const Entity* child = source.children_[i];
    if (!child->destroyed_ && child->serial_ < firstCopy) copySubtree(*child, &copy, map, created);
  }
  return copy;
}

}  // namespace rs
