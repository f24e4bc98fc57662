#pragma once
// Reads a component's fields by their registered names, so the survey needs to know no
// game class: only the names the facts file gives.

#include <optional>
#include <string_view>
#include <vector>

namespace rs {

class Component;
class Entity;

// A number, bool or enumeration field as a double; none when the field is missing or holds
// something else.
std::optional<double> numberField(Component& c, std::string_view name);
// An entity reference; null when unset, gone or not an entity field.
Entity* entityField(Component& c, std::string_view name);
// A component reference's entity; null when unset or not such a field.
Entity* componentEntityField(Component& c, std::string_view name);
// A list of entity (or component) references, or a single one, as entities; unset slots
// are left out.
std::vector<Entity*> entitiesField(Component& c, std::string_view name);
// A string field; empty when missing.
std::string_view stringField(Component& c, std::string_view name);

// The first component of the class named `className` on `e`.
Component* componentNamed(const Entity& e, std::string_view className);

}  // namespace rs
