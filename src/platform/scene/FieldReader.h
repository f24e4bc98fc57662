#pragma once
// Writes a content value into a registered field, checked against the field's type.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"
#include "platform/scene/ContentNode.h"

namespace rs {

class Entity;

// What a value in a content file may point to; supplied by whoever is reading the file.
class ValueResolver {
 public:
  virtual ~ValueResolver() = default;
  // The entity at a path of the file being read ("Canvas/Bar/Fill"); null with a message
  // when there is none or references are not allowed here.
  virtual Entity* entityAt(std::string_view path, std::string& error) = 0;
  // The template entity of a {"template": "file"} value.
  virtual Entity* templateAt(const ContentNode& value, std::string& error) = 0;
  // A named asset of the given class.
  virtual std::shared_ptr<Asset> assetNamed(std::type_index type, std::string_view name,
                                            std::string& error) = 0;
};

// Where a value failed and why.
struct FieldProblem {
  SourcePos pos;
  std::string message;
};

// Reads `value` into `at`, the place of `field` in an object. False, with the problem, when
// the value does not fit the field's type or limits; the field is then left as it was (or
// partly filled, for lists).
bool readField(const Registry& registry, const FieldInfo& field, void* at,
               const ContentNode& value, ValueResolver& resolver, FieldProblem& problem);

// "unknown tag 'X' (known tags: 'P', 'E')": a tag that the game never declared.
std::string unknownTag(const Registry& registry, std::string_view tag);

// Checks a number read from content against [min, max]: false, with "expected MIN to MAX,
// found VALUE" at the number, when it lies outside (or is not finite).
bool numberWithin(const ContentNode& number, double min, double max, FieldProblem& problem);

}  // namespace rs
