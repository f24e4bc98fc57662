/*
 * Answers lookups of component classes, assets and field types by name or C++ type, converts
 * operation arguments between types, gives the number limits of a field and keeps the list of
 * declared tags. The registration templates fill the maps that the find methods read, and they
 * call back here to store a field type, get its limits or stop on a mistake. A find method answers
 * null for an unknown key and leaves the reaction to its caller, while errors in the registration
 * itself print a message and abort.
 */
#include "platform/core/Registry.h"

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/Entity.h"

namespace rs {

namespace detail {

std::size_t nextTypeKey() {
  // Numbers types, like typeid does; it holds no game state.
  static std::atomic<std::size_t> next{0};
  // Only uniqueness matters here, not order against other memory, so relaxed is enough.
  return next.fetch_add(1, std::memory_order_relaxed);
}

const FieldType& FieldTypeOf<OperationBinding>::get(Registry& r) {
  if (const FieldType* t = r.findType(typeid(OperationBinding))) return *t;
  FieldType t;
  t.kind = FieldKind::Binding;
  t.name = "binding";
  t.copy = &copyField<OperationBinding>;
  // The lambda captures nothing, so it converts to the plain function pointer that FieldType
  // stores.
  t.remap = [](void* field, const RefRemap& map) {
    remapValue(*static_cast<OperationBinding*>(field), map);
  };
  return r.addType(typeid(OperationBinding), std::move(t));
}

// A list is judged by its items, so list<int> gets the int range. Kinds other than Int and Double,
// vectors included, get the range of a float.
FieldLimits representableLimits(const FieldType& type) {
  const FieldType& number = type.kind == FieldKind::List && type.element ? *type.element : type;
  switch (number.kind) {
    case FieldKind::Int: return FieldLimits{INT_MIN, INT_MAX, SIZE_MAX};
    case FieldKind::Double: return FieldLimits{-DBL_MAX, DBL_MAX, SIZE_MAX};
    default: return FieldLimits{-FLT_MAX, FLT_MAX, SIZE_MAX};
  }
}

void badFieldRange(const std::string& className, const std::string& field, Within range) {
  std::fprintf(stderr,
               "rotorstrike: field %s.%s is registered with the range %g to %g, which is empty "
               "or wider than its type holds\n",
               className.c_str(), field.c_str(), range.min, range.max);
  std::abort();
}

}  // namespace detail

FieldLimits defaultLimits(const FieldType& type) {
  const FieldType& number = type.kind == FieldKind::List && type.element ? *type.element : type;
  // An int field starts with plus or minus 1e9, which fits in 32 bits; other kinds start with plus
  // or minus 1e6.
  const double bound = number.kind == FieldKind::Int ? kContentIntLimit : kContentRealLimit;
  return FieldLimits{-bound, bound, kContentMaxItems};
}

int Argument::asInt() const {
  if (const int* i = std::get_if<int>(&value)) return *i;
  if (const float* f = std::get_if<float>(&value)) {
    // Out of range (or NaN) the cast is undefined: a content value of 1e20 saturates.
    if (std::isnan(*f)) return 0;
    // Floats just below 2^31 are 128 apart, and 2^31 itself no longer fits an int, so 1e20 becomes
    // 2147483520 and -1e20 becomes -2147483520.
    constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
    return static_cast<int>(std::clamp(*f, -kLimit, kLimit));
  }
  if (const bool* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
  if (const std::string* s = std::get_if<std::string>(&value)) {
    int out = 0;
    // from_chars stops at the first character that doesn't fit and leaves out untouched on
    // failure: "12px" gives 12, "2.7" gives 2, "abc" or a number too large gives 0.
    std::from_chars(s->data(), s->data() + s->size(), out);
    return out;
  }
  return 0;
}

float Argument::asFloat() const {
  if (const float* f = std::get_if<float>(&value)) return *f;
  if (const int* i = std::get_if<int>(&value)) return static_cast<float>(*i);
  if (const bool* b = std::get_if<bool>(&value)) return *b ? 1.0f : 0.0f;
  if (const std::string* s = std::get_if<std::string>(&value)) {
    float out = 0.0f;
    std::from_chars(s->data(), s->data() + s->size(), out);
    return out;
  }
  return 0.0f;
}

bool Argument::asBool() const {
  if (const bool* b = std::get_if<bool>(&value)) return *b;
  if (const int* i = std::get_if<int>(&value)) return *i != 0;
  if (const float* f = std::get_if<float>(&value)) return *f != 0.0f;
  // Only these two exact spellings are true: the string "2" is false, although the int 2 is true.
  if (const std::string* s = std::get_if<std::string>(&value)) return *s == "true" || *s == "1";
  return false;
}

std::string Argument::asString() const {
  if (const std::string* s = std::get_if<std::string>(&value)) return *s;
  if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
  if (const float* f = std::get_if<float>(&value)) return std::to_string(*f);
  if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
  return {};
}

// No other kind converts to an object, so a string or number ends as null.
Object* Argument::asObject() const {
  if (const Ref<Object>* r = std::get_if<Ref<Object>>(&value)) return r->get();
  return nullptr;
}

std::string_view toString(ArgumentKind kind) {
  switch (kind) {
    case ArgumentKind::None: return "none";
    case ArgumentKind::Int: return "int";
    case ArgumentKind::Float: return "float";
    case ArgumentKind::String: return "string";
    case ArgumentKind::Bool: return "bool";
    case ArgumentKind::Reference: return "reference";
  }
  return "none";
}

const FieldInfo* FieldList::field(std::string_view name) const {
  for (const FieldInfo& f : fields_) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

const OperationInfo* ComponentClass::operation(std::string_view name) const {
  for (const OperationInfo& op : operations_) {
    if (op.name == name) return &op;
  }
  return nullptr;
}

Registry::Registry() = default;

const ComponentClass* Registry::find(std::string_view name) const {
  // The map compares with std::less<>, so a string_view is looked up without building a
  // std::string.
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const ComponentClass* Registry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const AssetClass* Registry::findAsset(std::string_view name) const {
  auto it = assetsByName_.find(name);
  return it == assetsByName_.end() ? nullptr : it->second;
}

const AssetClass* Registry::findAsset(std::type_index type) const {
  auto it = assetsByType_.find(type);
  return it == assetsByType_.end() ? nullptr : it->second;
}

const FieldType* Registry::findType(std::type_index type) const {
  auto it = types_.find(type);
  return it == types_.end() ? nullptr : it->second.get();
}

// Unlike the built-in types, an enumeration can't be described on demand, as its value names come
// only from its registration; hence the stop instead of a null.
const FieldType& Registry::typeFor(std::type_index type) const {
  const FieldType* t = findType(type);
  if (!t) {
    std::fprintf(stderr,
                 "rotorstrike: enumeration %s is used by a field but was never registered; "
                 "call Registry::enumeration first\n",
                 type.name());
    std::abort();
  }
  return *t;
}

const FieldType& Registry::addType(std::type_index type, FieldType t) {
  auto& slot = types_[type];
  // The description sits on the heap, so its address holds while the map grows; fields and list
  // types keep that address. Add each type once, because a second call frees the description that
  // earlier fields point to.
  slot = std::make_unique<FieldType>(std::move(t));
  return *slot;
}

void Registry::addTag(std::string_view tag) {
  // Repeats are dropped, so declaring "E" twice keeps one entry at its first place.
  if (!tag.empty() && std::find(tags_.begin(), tags_.end(), tag) == tags_.end()) {
    tags_.emplace_back(tag);
  }
}

void Registry::addTags(std::initializer_list<std::string_view> tags) {
  for (std::string_view t : tags) addTag(t);
}

void Registry::addTags(const std::vector<std::string>& tags) {
  for (const std::string& t : tags) addTag(t);
}

bool Registry::knowsTag(std::string_view tag) const {
  if (tags_.empty() || tag.empty() || tag == kDefaultTag) return true;
  return std::find(tags_.begin(), tags_.end(), tag) != tags_.end();
}

void Registry::duplicateClass(const std::string& name) {
  std::fprintf(stderr, "rotorstrike: the class %s is registered twice\n", name.c_str());
  std::abort();
}

void Registry::missingClass(const char* cppName) {
  std::fprintf(stderr,
               "rotorstrike: component class %s is not registered; add it to the registry "
               "before creating it\n",
               cppName);
  std::abort();
}

}  // namespace rs
