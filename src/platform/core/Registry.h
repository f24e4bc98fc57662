#pragma once
// Include "platform/core/Entity.h" (or Component.h) rather than this header alone: the field
// types of entity and component references need those classes complete.
//
// The registry of component classes: each class's name, factory, fields (name, type) and named
// operations. Content files set fields by these names; buttons, toggles, animation events,
// named messages, delayed invocations and scripted input call operations by name.
//
//   registry.add<HelicopterController>("HelicopterController")
//       .field("Max_Altitude", &HelicopterController::Max_Altitude)
//       .operation("FUp", &HelicopterController::FUp);
//
// Every number content writes is checked against its field's limits: the generous default
// of its kind, or a narrower range declared with the field where the value sizes memory or
// loops:
//
//   .field("resolution", &Terrain::resolution, Within{2, 1025})
//   .field("shapes", &Model::shapes, MaxItems{256})
//
// The game declares its entity tags once; content then names only those, in an entity's
// "tag" and in every string field (or list of strings) registered as holding a tag:
//
//   registry.addTags({"P", "E", "G"});
//   .field("T1", &Shooter::T1, TagField{})

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace rs {

class Component;
class Entity;
class Registry;

// The argument of a named operation: none, int, float, string, bool or a reference.
struct Argument {
  using Value = std::variant<std::monostate, int, float, std::string, bool, Ref<Object>>;
  Value value;

  Argument() = default;
  Argument(int v) : value(v) {}          // NOLINT(google-explicit-constructor)
  Argument(float v) : value(v) {}        // NOLINT(google-explicit-constructor)
  Argument(bool v) : value(v) {}         // NOLINT(google-explicit-constructor)
  Argument(std::string v) : value(std::move(v)) {}  // NOLINT(google-explicit-constructor)
  Argument(const char* v) : value(std::string(v)) {}  // NOLINT(google-explicit-constructor)
  Argument(Ref<Object> v) : value(std::move(v)) {}    // NOLINT(google-explicit-constructor)
  // An entity or component passed as such: without this, a pointer would quietly turn into
  // the bool `true`.
  Argument(Object* v) : value(Ref<Object>(v)) {}  // NOLINT(google-explicit-constructor)

  bool empty() const { return std::holds_alternative<std::monostate>(value); }
  // Conversions used when an operation's parameter type differs from the value given.
  int asInt() const;
  float asFloat() const;
  bool asBool() const;
  std::string asString() const;
  Object* asObject() const;
};

enum class ArgumentKind : std::uint8_t { None, Int, Float, String, Bool, Reference };
std::string_view toString(ArgumentKind kind);

struct OperationInfo {
  std::string name;
  ArgumentKind argument = ArgumentKind::None;
  std::function<void(Component&, const Argument&)> call;
};

enum class FieldKind : std::uint8_t {
  Bool, Int, Float, Double, String, Vec2, Vec3, Vec4, Quat, Color, Enum,
  EntityRef, ComponentRef, Asset, List, Binding
};

// A named operation bound in content: a button's click, a toggle's change, an animation
// event. Calls `operation` on the first component of `target` named `component` (any
// component that has the operation when `component` is empty), with `argument`; a widget
// that passes its own value (a toggle's bool) replaces an empty argument with it.
struct OperationBinding {
  Ref<Entity> target;
  std::string component;
  std::string operation;
  Argument argument;
};

// Maps references into a copied subtree onto the copies.
using RefRemap = std::unordered_map<const Object*, Object*>;

// Describes one field type: how to copy it and how to remap the references it holds.
struct FieldType {
  FieldKind kind = FieldKind::Int;
  std::string name;                      // e.g. "float", "Ref<Entity>", "list<int>"
  const FieldType* element = nullptr;    // for List
  std::vector<std::pair<std::string, int>> enumValues;  // for Enum
  std::type_index target = typeid(void);  // for ComponentRef and Asset: the referenced class
  void (*copy)(void* dst, const void* src) = nullptr;
  void (*remap)(void* field, const RefRemap& map) = nullptr;  // null when it holds no refs
  // For ComponentRef and EntityRef: assigns an object (false when of the wrong class).
  bool (*assignObject)(void* field, Object* object) = nullptr;
  // For Asset: assigns a shared asset (false when of the wrong class).
  bool (*assignAsset)(void* field, const std::shared_ptr<Asset>& asset) = nullptr;
  // For List.
  std::size_t (*listSize)(const void* list) = nullptr;
  void (*listResize)(void* list, std::size_t size) = nullptr;
  void* (*listAt)(void* list, std::size_t index) = nullptr;
};

// What content may write into a field: every number (each component of a vector, colour or
// rotation, each item of a list) finite and within [min, max]; lists of at most maxItems.
struct FieldLimits {
  double min = 0.0;
  double max = 0.0;
  std::size_t maxItems = 0;
  bool tag = false;  // the strings name entity tags, so must be declared ones
};

// The defaults: far past any tuning value, yet small enough that a few of them added or
// multiplied stay finite and within an int.
inline constexpr double kContentIntLimit = 1e9;
inline constexpr double kContentRealLimit = 1e6;
inline constexpr std::size_t kContentMaxItems = 10000;

// The limits a field of this type starts with.
FieldLimits defaultLimits(const FieldType& type);

// A narrower range for the numbers of one field, given where it is registered.
struct Within {
  double min;
  double max;
};
// A shorter length for one list field.
struct MaxItems {
  std::size_t count;
};
// A string field, or list of strings, that holds entity tags.
struct TagField {};

struct FieldInfo {
  std::string name;
  const FieldType* type = nullptr;
  // The field inside an object of the class: pass a Component* for component classes and an
  // Asset* for asset classes.
  std::function<void*(void* object)> address;
  FieldLimits limits;

  void* in(Component& c) const { return address(&c); }
  void* in(Asset& a) const { return address(&a); }
};

// The name and fields of a registered class, shared by component and asset classes.
class FieldList {
 public:
  explicit FieldList(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  const std::vector<FieldInfo>& fields() const { return fields_; }
  const FieldInfo* field(std::string_view name) const;

 private:
  template <class T>
  friend class ClassBuilder;
  std::string name_;
  std::vector<FieldInfo> fields_;
};

namespace detail {
// A small dense number for each C++ type a lookup asks about, the same in every registry: the
// index of per-type answers. Assigned once per type, on first use.
std::size_t nextTypeKey();
template <class T>
std::size_t typeKey() {
  static const std::size_t key = nextTypeKey();
  return key;
}
}  // namespace detail

// `c` as a T, or null when it is none (defined in Component.h).
template <class T>
T* componentAs(Component* c);
template <class T>
const T* componentAs(const Component* c);

// The per-frame hooks a component class may override. The world walks, for each hook, only
// the components whose class overrides it.
enum class FrameHook : std::uint8_t { FixedUpdate, Update, LateUpdate, OnGui, Count };
inline constexpr std::size_t kFrameHooks = static_cast<std::size_t>(FrameHook::Count);

class ComponentClass : public FieldList {
 public:
  ComponentClass(std::string name, std::type_index type,
                 std::function<std::unique_ptr<Component>()> factory)
      : FieldList(std::move(name)), type_(type), factory_(std::move(factory)) {}

  std::type_index type() const { return type_; }
  // Position in the registry's list of classes, for tables indexed by class.
  std::size_t index() const { return index_; }
  // Whether the class overrides the hook (a class that does not is never called for it).
  bool hasHook(FrameHook hook) const { return (hooks_ >> static_cast<unsigned>(hook)) & 1u; }
  // Whether components of this class are T's (as dynamic_cast tells of `probe`, one of
  // them): asked of the class once per T and remembered, as lookups by type ask it often.
  template <class T>
  bool isA(const Component& probe) const;
  std::unique_ptr<Component> create() const { return factory_(); }
  const std::vector<OperationInfo>& operations() const { return operations_; }
  const OperationInfo* operation(std::string_view name) const;

  // What a component's fields must say together once content has written them all (a kill
  // mission needs a kill target, an escort something to escort): the problem, or "" when
  // there is none. Null when the class has no such rule.
  using ContentCheck = std::function<std::string(const Component&)>;
  const ContentCheck& contentCheck() const { return check_; }
  // A unit: an entity that holds one stands in the world (a target's health, say), so where
  // content puts it is checked like a collider's place (on the map, above its ground).
  bool marksUnit() const { return unit_; }

 private:
  template <class T>
  friend class ClassBuilder;
  friend class Registry;

  std::type_index type_;
  std::size_t index_ = 0;
  std::uint8_t hooks_ = 0;
  // By type key: 1 a T, 0 not, -1 not asked yet. Only a cache: it changes no answer. Fixed in
  // size, so that a lookup by a type asked for the first time in the middle of play allocates
  // nothing; keys beyond it are answered by dynamic_cast each time.
  static constexpr std::size_t kCachedTypeKeys = 512;
  mutable std::array<std::int8_t, kCachedTypeKeys> isA_ = filledWithUnknown();
  static constexpr std::array<std::int8_t, kCachedTypeKeys> filledWithUnknown() {
    std::array<std::int8_t, kCachedTypeKeys> unknown{};
    for (std::int8_t& k : unknown) k = -1;
    return unknown;
  }
  std::function<std::unique_ptr<Component>()> factory_;
  std::vector<OperationInfo> operations_;
  ContentCheck check_;
  bool unit_ = false;
};

// A problem a scene check finds, and what it concerns: an entity, or a component (then it is
// reported where content last wrote that component's fields).
struct SceneProblem {
  const Object* subject = nullptr;
  std::string message;
};

// What a built scene must say as a whole, beyond any one component (a kill target the
// level's targets and spawners can meet). Runs over the scene's roots, hidden or not, once
// every field is written and before anything is shown.
using SceneCheck =
    std::function<void(const std::vector<Entity*>& roots, std::vector<SceneProblem>& problems)>;

// A data asset type (helicopter data, weapon data...) that content files can define.
class AssetClass : public FieldList {
 public:
  AssetClass(std::string name, std::type_index type,
             std::function<std::shared_ptr<Asset>()> factory)
      : FieldList(std::move(name)), type_(type), factory_(std::move(factory)) {}

  std::type_index type() const { return type_; }
  std::shared_ptr<Asset> create() const { return factory_(); }

 private:
  std::type_index type_;
  std::function<std::shared_ptr<Asset>()> factory_;
};

namespace detail {
template <class F>
struct FieldTypeOf;
template <class M>
struct MethodTraits;
// A range that cannot be (empty, or wider than the field's type holds): a mistake in the
// registration, stopped at start-up.
[[noreturn]] void badFieldRange(const std::string& className, const std::string& field,
                                Within range);
// The widest range a field of this type can hold.
FieldLimits representableLimits(const FieldType& type);
}  // namespace detail

// Declares the fields (and, for components, the operations) of a registered class.
template <class T>
class ClassBuilder {
 public:
  ClassBuilder(Registry& registry, FieldList& fields, ComponentClass* cls)
      : registry_(registry), fields_(fields), class_(cls) {}

  template <class F, class Owner>
  ClassBuilder& field(std::string name, F Owner::*member);
  template <class F, class Owner>
  ClassBuilder& field(std::string name, F Owner::*member, Within range);
  template <class F, class Owner>
  ClassBuilder& field(std::string name, F Owner::*member, MaxItems items);
  template <class F, class Owner>
  ClassBuilder& field(std::string name, F Owner::*member, Within range, MaxItems items);
  template <class F, class Owner>
  ClassBuilder& field(std::string name, F Owner::*member, TagField);
  template <class M>
  ClassBuilder& operation(std::string name, M method);
  // The rule content must keep across this component's fields (see ComponentClass).
  ClassBuilder& check(std::function<std::string(const T&)> rule);
  // Makes every entity that holds this component a unit (see ComponentClass::marksUnit).
  ClassBuilder& unit();

 private:
  void narrow(FieldInfo& field, Within range) const;

  Registry& registry_;
  FieldList& fields_;
  ComponentClass* class_;
};

class Registry {
 public:
  Registry();
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  template <class T>
  ClassBuilder<T> add(std::string name);
  template <class T>
  ClassBuilder<T> addAsset(std::string name);
  // Names an enumeration's values for content files; register before fields that use it.
  template <class E>
  void enumeration(std::string name, std::initializer_list<std::pair<const char*, E>> values);

  // The entity tags content may name, added to those declared before. While none are
  // declared every tag is accepted; the default tag and an empty tag field always are.
  void addTag(std::string_view tag);
  void addTags(std::initializer_list<std::string_view> tags);
  void addTags(const std::vector<std::string>& tags);
  bool knowsTag(std::string_view tag) const;
  // The declared tags, in the order they were declared.
  const std::vector<std::string>& tags() const { return tags_; }

  const ComponentClass* find(std::string_view name) const;
  const ComponentClass* find(std::type_index type) const;
  template <class T>
  const ComponentClass& require() const;
  const std::vector<std::unique_ptr<ComponentClass>>& classes() const { return classes_; }
  const AssetClass* findAsset(std::string_view name) const;
  const AssetClass* findAsset(std::type_index type) const;
  const std::vector<std::unique_ptr<AssetClass>>& assetClasses() const { return assets_; }

  // Checks every built scene must pass (see SceneCheck), run in the order they were added.
  void addSceneCheck(SceneCheck check) { sceneChecks_.push_back(std::move(check)); }
  const std::vector<SceneCheck>& sceneChecks() const { return sceneChecks_; }

  // Field types: built-in ones are made on first use and live as long as the registry.
  const FieldType& typeFor(std::type_index type) const;
  const FieldType* findType(std::type_index type) const;
  const FieldType& addType(std::type_index type, FieldType t);

 private:
  [[noreturn]] static void missingClass(const char* cppName);
  [[noreturn]] static void duplicateClass(const std::string& name);

  std::vector<std::unique_ptr<ComponentClass>> classes_;
  std::map<std::string, ComponentClass*, std::less<>> byName_;
  std::unordered_map<std::type_index, ComponentClass*> byType_;
  std::vector<std::unique_ptr<AssetClass>> assets_;
  std::map<std::string, AssetClass*, std::less<>> assetsByName_;
  std::unordered_map<std::type_index, AssetClass*> assetsByType_;
  std::unordered_map<std::type_index, std::unique_ptr<FieldType>> types_;
  std::vector<std::string> tags_;
  std::vector<SceneCheck> sceneChecks_;
};

}  // namespace rs

#include "platform/core/RegistryDetail.h"
