/*
 * Reads component fields by name through the registry's class descriptions, so the caller can take
 * field names from data instead of compiled types. A name is first looked up in the component's
 * class, then the field's kind decides how its raw address is cast. A missing field or unsuitable
 * kind gives an empty result rather than an error.
 */
#include "difficulty/FieldAccess.h"

#include <string>

#include "enemies/vehicles/PatrolPoint.h"
#include "enemies/vehicles/PatrolRoute.h"
#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/Registry.h"

namespace rs {

namespace {

const FieldInfo* fieldOf(const Component& c, std::string_view name) {
  const ComponentClass* cls = c.componentClass();
  return cls ? cls->field(name) : nullptr;
}

// A component reference read as its entity. Such a field holds a handle typed by its class,
// so only the classes the survey walks through are known here.
Entity* componentRefEntity(const FieldType& type, void* at) {
  // The address is untyped, so the type must be compared before the cast: each handle may only be
  // read as the exact class it was declared with. A reference to another class gives null, and a
  // new one needs its own branch here.
  if (type.target == typeid(PatrolRoute)) {
    PatrolRoute* r = static_cast<Ref<PatrolRoute>*>(at)->get();
    return r ? &r->entity() : nullptr;
  }
  if (type.target == typeid(PatrolPoint)) {
    PatrolPoint* p = static_cast<Ref<PatrolPoint>*>(at)->get();
    return p ? &p->entity() : nullptr;
  }
  if (type.target == typeid(Component)) {
    Component* any = static_cast<Ref<Component>*>(at)->get();
    return any ? &any->entity() : nullptr;
  }
  return nullptr;
}

Entity* refEntity(const FieldType& type, void* at) {
  if (type.kind == FieldKind::EntityRef) return static_cast<Ref<Entity>*>(at)->get();
  if (type.kind == FieldKind::ComponentRef) return componentRefEntity(type, at);
  return nullptr;
}

}  // namespace

// No value means there is no such field or it is not numeric, which keeps it apart from a field
// that holds 0. A bool reads as 1 or 0.
std::optional<double> numberField(Component& c, std::string_view name) {
  const FieldInfo* f = fieldOf(c, name);
  if (!f) return std::nullopt;
  void* at = f->in(c);
  switch (f->type->kind) {
    case FieldKind::Bool: return *static_cast<bool*>(at) ? 1.0 : 0.0;
    case FieldKind::Int: return *static_cast<int*>(at);
    case FieldKind::Float: return *static_cast<float*>(at);
    case FieldKind::Double: return *static_cast<double*>(at);
    default: return std::nullopt;
  }
}

// Accepts plain entity references only; componentEntityField also follows references to
// components.
Entity* entityField(Component& c, std::string_view name) {
  const FieldInfo* f = fieldOf(c, name);
  return f && f->type->kind == FieldKind::EntityRef ? refEntity(*f->type, f->in(c)) : nullptr;
}

Entity* componentEntityField(Component& c, std::string_view name) {
  const FieldInfo* f = fieldOf(c, name);
  return f ? refEntity(*f->type, f->in(c)) : nullptr;
}

std::vector<Entity*> entitiesField(Component& c, std::string_view name) {
  std::vector<Entity*> out;
  const FieldInfo* f = fieldOf(c, name);
  if (!f) return out;
  void* at = f->in(c);
  if (f->type->kind == FieldKind::List && f->type->element) {
    const std::size_t n = f->type->listSize(at);
    for (std::size_t i = 0; i < n; ++i) {
      // Empty references are dropped, so the result can be shorter than the list and its indices
      // need not match.
      if (Entity* e = refEntity(*f->type->element, f->type->listAt(at, i))) out.push_back(e);
    }
  } else if (Entity* e = refEntity(*f->type, at)) {
    out.push_back(e);
  }
  return out;
}

// The view points into the component's own string, so it must not be kept after the component is
// gone or the field has changed.
std::string_view stringField(Component& c, std::string_view name) {
  const FieldInfo* f = fieldOf(c, name);
  if (!f || f->type->kind != FieldKind::String) return {};
  return *static_cast<std::string*>(f->in(c));
}

// Gives the first component whose class name matches exactly; the entity keeps ownership.
Component* componentNamed(const Entity& e, std::string_view className) {
  for (const auto& c : e.components()) {
    if (c->componentClass() && c->componentClass()->name() == className) return c.get();
  }
  return nullptr;
}

}  // namespace rs
