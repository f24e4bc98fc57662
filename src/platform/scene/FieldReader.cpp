/*
 * Converts one parsed content value into one C++ field, picking the conversion by the field's
 * registered kind. readField passes straight to readValue, whose switch handles plain values
 * itself and sends colours, object references and bindings to their own readers; list items come
 * back through readValue. References go through the ValueResolver, which knows the file being
 * read. A reader that fails fills in FieldProblem and returns false. Lists are filled item by
 * item, so a failure there can leave earlier items written.
 */
#include "platform/scene/FieldReader.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Entity.h"
#include "platform/core/NumberText.h"

namespace rs {

namespace {

using Kind = ContentNode::Kind;

// The fixed false lets a reader report a problem and leave in one return statement.
bool fail(FieldProblem& problem, const ContentNode& at, std::string message) {
  problem.pos = at.pos;
  problem.message = std::move(message);
  return false;
}

bool expected(FieldProblem& problem, const ContentNode& at, std::string_view what) {
  return fail(problem, at,
              "wrong type: expected " + std::string(what) + ", found " + std::string(describe(at)));
}

// Reads a list of minCount to maxCount numbers, each within the limits, into out, which must have
// room for maxCount. Entries past the end of the list keep what the caller put there. Out is
// filled as the loop goes, so callers pass a local buffer and set the field only on success.
bool readNumbers(const ContentNode& value, float* out, std::size_t minCount, std::size_t maxCount,
                 std::string_view what, const FieldLimits& limits, FieldProblem& problem) {
  if (!value.isArray() || value.items.size() < minCount || value.items.size() > maxCount) {
    return expected(problem, value, what);
  }
  for (std::size_t i = 0; i < value.items.size(); ++i) {
    const ContentNode& item = value.items[i];
    if (!item.isNumber()) return expected(problem, item, "a number");
    if (!numberWithin(item, limits.min, limits.max, problem)) return false;
    out[i] = static_cast<float>(item.number);
  }
  return true;
}

// Gives 0 to 15, or -1 for any other character, which readColor turns into an error.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Accepts a hex string or a list of three or four numbers. Both forms start from all ones, so a
// colour written without alpha gets an alpha of 1.
bool readColor(const ContentNode& value, Color& out, const FieldLimits& limits,
               FieldProblem& problem) {
  constexpr std::string_view what = "a colour ([r, g, b], [r, g, b, a] or \"#rrggbb\")";
  if (value.isString()) {
    const std::string& s = value.text;
    // The length is tested first, so s[0] exists. It also leaves an even number of digits, so s[i
    // + 1] below stays inside the string.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return expected(problem, value, what);
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
      const int hi = hexDigit(s[i]);
      const int lo = hexDigit(s[i + 1]);
      if (hi < 0 || lo < 0) return expected(problem, value, what);
      // Two digits make 0 to 255, scaled to 0 to 1: "#ff8000" gives 1, about 0.502 (128 / 255) and
      // 0, with alpha left at 1.
      channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    for (const float channel : channels) {
      if (channel < limits.min || channel > limits.max) {
        return fail(problem, value,
                    "expected channels " + numberText(limits.min) + " to " +
                        numberText(limits.max) + ", found " + s);
      }
    }
    out = Color{channels[0], channels[1], channels[2], channels[3]};
    return true;
  }
  float c[4] = {1, 1, 1, 1};
  if (!readNumbers(value, c, 3, 4, what, limits, problem)) return false;
  out = Color{c[0], c[1], c[2], c[3]};
  return true;
}

// Sets an entity or component reference from null, which clears it, a template object or an entity
// path. The resolver finds an entity for the last two; a component field then takes one of that
// entity's components.
bool readObject(const FieldType& type, void* field, const ContentNode& value,
                ValueResolver& resolver, FieldProblem& problem) {
  if (value.kind == Kind::Null) {
    type.assignObject(field, nullptr);
    return true;
  }
  std::string error;
  Entity* entity = nullptr;
  if (value.isObject() && value.find("template")) {
    entity = resolver.templateAt(value, error);
  } else if (value.isString()) {
    entity = resolver.entityAt(value.text, error);
  } else {
    return expected(problem, value, "an entity path or {\"template\": file}");
  }
  if (!entity) return fail(problem, value, error);
  if (type.kind == FieldKind::EntityRef) {
    type.assignObject(field, entity);
    return true;
  }
  // assignObject returns false for a component that doesn't fit the field, so the first one that
  // fits is taken and later ones of the same class aren't reached.
  for (const auto& c : entity->components()) {
    if (type.assignObject(field, c.get())) return true;
  }
  // A template value has no path of its own: name the template's entity.
  const std::string& shown = value.isString() ? value.text : entity->name();
  return fail(problem, value,
              "wrong type: entity '" + shown + "' has no component of the class this " +
                  "field refers to");
}

// Arguments get the default limits of their kind: operations trust them like fields. A
// template ({"template": file}) passes its prototype entity (a menu button opening a screen).
bool readArgument(const ContentNode& value, Argument& out, ValueResolver& resolver,
                  FieldProblem& problem) {
  if (value.isObject() && value.find("template")) {
    std::string error;
    Entity* prototype = resolver.templateAt(value, error);
    if (!prototype) return fail(problem, value, error);
    out = Argument(static_cast<Object*>(prototype));
    return true;
  }
  switch (value.kind) {
    case Kind::Null: out = Argument{}; return true;
    case Kind::Bool: out = Argument(value.boolean); return true;
    case Kind::Int:
      // The range check has to come before the cast, which could otherwise change a value too
      // large for an int.
      if (!numberWithin(value, -kContentIntLimit, kContentIntLimit, problem)) return false;
      out = Argument(static_cast<int>(value.integer));
      return true;
    case Kind::Float:
      if (!numberWithin(value, -kContentRealLimit, kContentRealLimit, problem)) return false;
      out = Argument(static_cast<float>(value.number));
      return true;
    case Kind::String: out = Argument(value.text); return true;
    default:
      return expected(problem, value,
                      "an operation argument (number, string, boolean or {\"template\": file})");
  }
}

// Compares the stored type with the one the operation declares. An int also passes for a Float
// operation, so content may write 3 there, and the argument stays an int; a float doesn't pass for
// an Int operation.
bool argumentFits(ArgumentKind wanted, const Argument& given) {
  if (given.empty()) return true;  // the widget may pass its own value
  switch (wanted) {
    case ArgumentKind::None: return true;  // ignored
    case ArgumentKind::Int: return std::holds_alternative<int>(given.value);
    case ArgumentKind::Float:
      return std::holds_alternative<float>(given.value) || std::holds_alternative<int>(given.value);
    case ArgumentKind::String: return std::holds_alternative<std::string>(given.value);
    case ArgumentKind::Bool: return std::holds_alternative<bool>(given.value);
    case ArgumentKind::Reference: return std::holds_alternative<Ref<Object>>(given.value);
  }
  return false;
}

// Checks the keys, finds the target entity, finds an operation of that name on its components,
// then checks the argument against it. Out is written only after all of that has passed, so a bad
// binding leaves the field as it was.
bool readBinding(const Registry& registry, OperationBinding& out, const ContentNode& value,
                 ValueResolver& resolver, FieldProblem& problem) {
  if (!value.isObject()) {
    return expected(problem, value, "a binding {\"target\", \"operation\", \"argument\"}");
  }
  // Unknown keys are refused rather than ignored, so a misspelled one is reported at the key
  // itself.
  for (const ContentMember& m : value.members) {
    if (m.key != "target" && m.key != "component" && m.key != "operation" &&
        m.key != "argument") {
      problem.pos = m.keyPos;
      problem.message = "unknown binding key '" + m.key +
                        "' (a binding has target, component, operation, argument)";
      return false;
    }
  }
  const ContentNode* target = value.find("target");
  const ContentNode* component = value.find("component");
  const ContentNode* operation = value.find("operation");
  if (!target || !target->isString()) return fail(problem, value, "binding without a target path");
  if (!operation || !operation->isString()) {
    return fail(problem, value, "binding without an operation name");
  }
  if (component && !component->isString()) return expected(problem, *component, "a class name");
  std::string error;
  Entity* entity = resolver.entityAt(target->text, error);
  if (!entity) return fail(problem, *target, error);
  // Empty means no particular class, also when the content writes an empty string. The component
  // pointer is therefore non-null wherever this name isn't empty.
  const std::string componentName = component ? component->text : std::string();
  if (!componentName.empty() && !registry.find(componentName)) {
    return fail(problem, *component, "unknown component '" + componentName + "'");
  }
  const OperationInfo* found = nullptr;
  // Without a class name, the first component whose class has the operation decides which argument
  // type is checked. Components whose componentClass is null are passed over.
  for (const auto& c : entity->components()) {
    const ComponentClass* cls = c->componentClass();
    if (!cls || (!componentName.empty() && cls->name() != componentName)) continue;
    if ((found = cls->operation(operation->text))) break;
  }
  if (!found) {
    return fail(problem, *operation,
                "unknown operation '" + operation->text + "' on entity '" + target->text + "'" +
                    (componentName.empty() ? std::string() : " (component " + componentName + ")"));
  }
  Argument argument;
  if (const ContentNode* arg = value.find("argument")) {
    if (!readArgument(*arg, argument, resolver, problem)) return false;
    if (!argumentFits(found->argument, argument)) {
      return fail(problem, *arg,
                  "wrong type: operation '" + operation->text + "' takes " +
                      std::string(toString(found->argument)) + ", found " +
                      std::string(describe(*arg)));
    }
  }
  // The operation is kept by name, not as the OperationInfo found above, and the component name
  // stays empty if the content gave none.
  out.target = entity;
  out.component = componentName;
  out.operation = operation->text;
  out.argument = std::move(argument);
  return true;
}

// The field pointer is untyped and the casts are unchecked: it must point to an object of the C++
// type that type.kind stands for. Plain values are checked for kind, then for limits, and only
// then written.
bool readValue(const Registry& registry, const FieldType& type, const FieldLimits& limits,
               void* field, const ContentNode& value, ValueResolver& resolver,
               FieldProblem& problem) {
  switch (type.kind) {
    case FieldKind::Bool:
      if (value.kind != Kind::Bool) return expected(problem, value, "true or false");
      *static_cast<bool*>(field) = value.boolean;
      return true;
    case FieldKind::Int:
      if (value.kind != Kind::Int) return expected(problem, value, "an integer");
      // The limits of an int field never reach past what an int holds.
      if (!numberWithin(value, limits.min, limits.max, problem)) return false;
      *static_cast<int*>(field) = static_cast<int>(value.integer);
      return true;
    case FieldKind::Float:
      if (!value.isNumber()) return expected(problem, value, "a number");
      if (!numberWithin(value, limits.min, limits.max, problem)) return false;
      *static_cast<float*>(field) = static_cast<float>(value.number);
      return true;
    case FieldKind::Double:
      if (!value.isNumber()) return expected(problem, value, "a number");
      if (!numberWithin(value, limits.min, limits.max, problem)) return false;
      *static_cast<double*>(field) = value.number;
      return true;
    case FieldKind::String:
      if (!value.isString()) return expected(problem, value, "a string");
      if (limits.tag && !registry.knowsTag(value.text)) {
        return fail(problem, value, unknownTag(registry, value.text));
      }
      *static_cast<std::string*>(field) = value.text;
      return true;
    case FieldKind::Vec2: {
      float v[2];
      if (!readNumbers(value, v, 2, 2, "a list of 2 numbers", limits, problem)) return false;
      *static_cast<Vec2*>(field) = Vec2(v[0], v[1]);
      return true;
    }
    case FieldKind::Vec3: {
      float v[3];
      if (!readNumbers(value, v, 3, 3, "a list of 3 numbers", limits, problem)) return false;
      *static_cast<Vec3*>(field) = Vec3(v[0], v[1], v[2]);
      return true;
    }
    case FieldKind::Vec4: {
      float v[4];
      if (!readNumbers(value, v, 4, 4, "a list of 4 numbers", limits, problem)) return false;
      *static_cast<Vec4*>(field) = Vec4(v[0], v[1], v[2], v[3]);
      return true;
    }
    case FieldKind::Quat: {
      // The limits apply to the three angles as written, in degrees, before fromEuler turns them
      // into the quaternion.
      float v[3];
      if (!readNumbers(value, v, 3, 3, "Euler angles in degrees [x, y, z]", limits, problem)) {
        return false;
      }
      *static_cast<Quat*>(field) = fromEuler(Vec3(v[0], v[1], v[2]));
      return true;
    }
    case FieldKind::Color:
      return readColor(value, *static_cast<Color*>(field), limits, problem);
    case FieldKind::Enum: {
      if (!value.isString()) return expected(problem, value, "the name of a " + type.name + " value");
      // The match is exact, case included. The number goes in through an int pointer, so an enum
      // registered for content must be stored as an int.
      for (const auto& [name, number] : type.enumValues) {
        if (name == value.text) {
          *static_cast<int*>(field) = number;
          return true;
        }
      }
      std::string known;
      for (const auto& [name, number] : type.enumValues) {
        known += known.empty() ? name : ", " + name;
      }
      return fail(problem, value,
                  "unknown " + type.name + " value '" + value.text + "' (known: " + known + ")");
    }
    case FieldKind::EntityRef:
    case FieldKind::ComponentRef:
      return readObject(type, field, value, resolver, problem);
    case FieldKind::Asset: {
      if (value.kind == Kind::Null) {
        type.assignAsset(field, nullptr);
        return true;
      }
      if (!value.isString()) return expected(problem, value, "an asset name");
      std::string error;
      // The wanted class goes along with the name, and assignAsset can still refuse the asset it
      // gets.
      std::shared_ptr<Asset> asset = resolver.assetNamed(type.target, value.text, error);
      if (!asset) return fail(problem, value, error);
      if (!type.assignAsset(field, asset)) {
        return fail(problem, value, "wrong type: asset '" + value.text + "' is of another class");
      }
      return true;
    }
    case FieldKind::List: {
      if (!value.isArray()) return expected(problem, value, "a list");
      if (!type.element || !type.listResize || !type.listAt) {
        return fail(problem, value, "this list type cannot be set from content");
      }
      // Checked before the list grows: the length is what allocates.
      if (value.items.size() > limits.maxItems) {
        return fail(problem, value,
                    "expected at most " + std::to_string(limits.maxItems) + " items, found " +
                        std::to_string(value.items.size()));
      }
      // Resized before any item is read, so a shorter list drops the old tail. Each item's address
      // is asked for only after that, since growing may move the items. The field's limits apply
      // to each item, and in nested lists maxItems applies to each inner list too.
      type.listResize(field, value.items.size());
      for (std::size_t i = 0; i < value.items.size(); ++i) {
        if (!readValue(registry, *type.element, limits, type.listAt(field, i), value.items[i],
                       resolver, problem)) {
          return false;
        }
      }
      return true;
    }
    case FieldKind::Binding:
      return readBinding(registry, *static_cast<OperationBinding*>(field), value, resolver, problem);
  }
  return fail(problem, value, "this field type cannot be set from content");
}

}  // namespace

std::string unknownTag(const Registry& registry, std::string_view tag) {
  std::string known;
  for (const std::string& t : registry.tags()) {
    known += (known.empty() ? "'" : ", '") + t + "'";
  }
  return "unknown tag '" + std::string(tag) + "' (known tags: " + known + ")";
}

// Both ends are included. NaN fails every such comparison, and the isfinite test also keeps
// infinity out when a limit is itself infinite.
bool numberWithin(const ContentNode& number, double min, double max, FieldProblem& problem) {
  const double v = number.number;
  if (std::isfinite(v) && v >= min && v <= max) return true;
  // An integer is printed from its own member, so the message shows its digits exactly and not a
  // rounded double.
  const std::string found =
      number.kind == Kind::Int ? std::to_string(number.integer) : numberText(v);
  return fail(problem, number,
              "expected " + numberText(min) + " to " + numberText(max) + ", found " + found);
}

// The address must be that of this same field inside a live object, as SceneBuilder::finish gets
// from the field's in; nothing here can check it.
bool readField(const Registry& registry, const FieldInfo& field, void* at,
               const ContentNode& value, ValueResolver& resolver, FieldProblem& problem) {
  return readValue(registry, *field.type, field.limits, at, value, resolver, problem);
}

}  // namespace rs
