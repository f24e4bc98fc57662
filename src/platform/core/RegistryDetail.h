/*
 * Turns C++ member pointers into run-time descriptions, so that code holding only a void* can
 * copy, remap, assign or resize a field, and code holding only a Component& can call a method.
 * Registry::add and addAsset store a class and return a ClassBuilder that writes straight into it.
 * Its field calls get the type's description from FieldTypeOf, which, except for enumerations,
 * builds it on the first request and keeps it in the registry. Its operation calls wrap the method
 * in a function that converts the argument.
 */
#pragma once
// Template machinery behind Registry.h: field types deduced from member types, operation
// invokers deduced from member functions. Included by Registry.h only.

namespace rs {
namespace detail {

template <class F>
void copyField(void* dst, const void* src) {
  *static_cast<F*>(dst) = *static_cast<const F*>(src);
}

template <class F>
const FieldType& simpleType(Registry& r, FieldKind kind, const char* name) {
  if (const FieldType* t = r.findType(typeid(F))) return *t;
  FieldType t;
  t.kind = kind;
  t.name = name;
  t.copy = &copyField<F>;
  return r.addType(typeid(F), std::move(t));
}

// A shared_ptr also has get() and takes nullptr, so remapValue needs this test to keep it out of
// its reference branch.
template <class X>
struct IsSharedPtr : std::false_type {};
template <class X>
struct IsSharedPtr<std::shared_ptr<X>> : std::true_type {};

// Points references into a copied subtree at the copies; other values stay. Shared assets are
// not references into the subtree: copies share them.
template <class X>
void remapValue(X& value, const RefRemap& map) {
  if constexpr (std::is_same_v<X, OperationBinding>) {
    remapValue(value.target, map);
    // A button may pass a reference to something inside the copied template.
    if (auto* ref = std::get_if<Ref<Object>>(&value.argument.value)) remapValue(*ref, map);
  } else if constexpr (requires { value.get(); value = nullptr; } && !IsSharedPtr<X>::value) {
    // Null and references to objects outside the copied subtree stay as they are. If the map leads
    // from a door to its copy, a reference to the door becomes the copy, while one to a wall that
    // isn't in the map still points to that wall.
    if (auto it = map.find(value.get()); value.get() && it != map.end()) {
      value = dynamic_cast<std::remove_pointer_t<decltype(value.get())>*>(it->second);
    }
  } else if constexpr (requires { value.begin(); value.size(); typename X::value_type; } &&
                       !std::is_same_v<X, std::string>) {
    // Strings have begin, size and value_type too, hence their exclusion above. Items go through
    // the same choice again, so a list of bindings has each target and argument remapped.
    for (auto& item : value) remapValue(item, map);
  }
}

// Fields a range can apply to: numbers, vectors, rotations, colours and lists of them.
template <class F>
struct HoldsNumbers
    : std::bool_constant<(std::is_arithmetic_v<F> && !std::is_same_v<F, bool>) ||
                         std::is_same_v<F, Vec2> || std::is_same_v<F, Vec3> ||
                         std::is_same_v<F, Vec4> || std::is_same_v<F, Quat> ||
                         std::is_same_v<F, Color>> {};
template <class X>
struct HoldsNumbers<std::vector<X>> : HoldsNumbers<X> {};

template <class F>
struct HoldsStrings : std::is_same<F, std::string> {};
template <>
struct HoldsStrings<std::vector<std::string>> : std::true_type {};

template <class F>
struct IsList : std::false_type {};
template <class X>
struct IsList<std::vector<X>> : std::true_type {};

// Catches the types that no specialisation below takes: enumerations, which must be in the
// registry already, and unsupported types, which stop the build.
template <class F>
struct FieldTypeOf {
  static const FieldType& get(Registry& r) {
    if constexpr (std::is_enum_v<F>) {
      return r.typeFor(typeid(F));
    } else {
      static_assert(sizeof(F) == 0, "unsupported field type: add a FieldTypeOf specialisation");
    }
  }
};

// None of these types holds a reference, so remap stays null and callers must test it before
// calling.
#define RS_SIMPLE_FIELD(CppType, Kind, Name)                                               \
  template <>                                                                              \
  struct FieldTypeOf<CppType> {                                                            \
    static const FieldType& get(Registry& r) { return simpleType<CppType>(r, Kind, Name); } \
  };
RS_SIMPLE_FIELD(bool, FieldKind::Bool, "bool")
RS_SIMPLE_FIELD(int, FieldKind::Int, "int")
RS_SIMPLE_FIELD(float, FieldKind::Float, "float")
RS_SIMPLE_FIELD(double, FieldKind::Double, "double")
RS_SIMPLE_FIELD(std::string, FieldKind::String, "string")
RS_SIMPLE_FIELD(Vec2, FieldKind::Vec2, "vector2")
RS_SIMPLE_FIELD(Vec3, FieldKind::Vec3, "vector3")
RS_SIMPLE_FIELD(Vec4, FieldKind::Vec4, "vector4")
RS_SIMPLE_FIELD(Quat, FieldKind::Quat, "rotation")
RS_SIMPLE_FIELD(Color, FieldKind::Color, "colour")
#undef RS_SIMPLE_FIELD

template <class T>
struct FieldTypeOf<Ref<T>> {
  static const FieldType& get(Registry& r) {
    if (const FieldType* t = r.findType(typeid(Ref<T>))) return *t;
    FieldType t;
    t.kind = std::is_same_v<T, Entity> ? FieldKind::EntityRef : FieldKind::ComponentRef;
    t.name = std::is_same_v<T, Entity> ? "entity" : "component";
    t.target = typeid(T);
    t.copy = &copyField<Ref<T>>;
    t.remap = [](void* field, const RefRemap& map) {
      remapValue(*static_cast<Ref<T>*>(field), map);
    };
    t.assignObject = [](void* field, Object* object) {
      // Casting null gives null, so a null object clears the field and succeeds. An object of
      // another class returns false before the assignment and leaves the field unchanged.
      T* typed = dynamic_cast<T*>(object);
      if (object && !typed) return false;
      *static_cast<Ref<T>*>(field) = typed;
      return true;
    };
    return r.addType(typeid(Ref<T>), std::move(t));
  }
};

template <>
struct FieldTypeOf<OperationBinding> {
  // Out of line: remapping its target needs Entity complete, which this header cannot include.
  static const FieldType& get(Registry& r);
};

template <class T>
struct FieldTypeOf<std::shared_ptr<T>> {
  static_assert(std::is_base_of_v<Asset, T>, "shared fields must hold assets");
  static const FieldType& get(Registry& r) {
    if (const FieldType* t = r.findType(typeid(std::shared_ptr<T>))) return *t;
    FieldType t;
    t.kind = FieldKind::Asset;
    t.name = "asset";
    t.target = typeid(T);
    t.copy = &copyField<std::shared_ptr<T>>;
    t.assignAsset = [](void* field, const std::shared_ptr<Asset>& asset) {
      // Same rule as for references: null clears the field, a wrong class leaves it alone. The
      // cast shares ownership with the caller's pointer and makes no second asset.
      auto typed = std::dynamic_pointer_cast<T>(asset);
      if (asset && !typed) return false;
      *static_cast<std::shared_ptr<T>*>(field) = std::move(typed);
      return true;
    };
    return r.addType(typeid(std::shared_ptr<T>), std::move(t));
  }
};

template <class X>
struct FieldTypeOf<std::vector<X>> {
  static const FieldType& get(Registry& r) {
    if (const FieldType* t = r.findType(typeid(std::vector<X>))) return *t;
    // Fetched first because the list's name and element pointer depend on it. Nesting works
    // through the recursion: vector<vector<int>> registers int, then list<int>, then
    // list<list<int>>.
    const FieldType& element = FieldTypeOf<X>::get(r);
    FieldType t;
    t.kind = FieldKind::List;
    t.name = "list<" + element.name + ">";
    t.element = &element;
    t.copy = &copyField<std::vector<X>>;
    if (element.remap) {
      t.remap = [](void* field, const RefRemap& map) {
        for (auto& item : *static_cast<std::vector<X>*>(field)) remapValue(item, map);
      };
    }
    t.listSize = [](const void* list) { return static_cast<const std::vector<X>*>(list)->size(); };
    // Growing adds value-initialised items and shrinking drops the last ones. Either may
    // invalidate pointers that listAt returned earlier.
    t.listResize = [](void* list, std::size_t n) { static_cast<std::vector<X>*>(list)->resize(n); };
    // The index must be below listSize, as operator[] doesn't check it.
    t.listAt = [](void* list, std::size_t i) -> void* {
      return &(*static_cast<std::vector<X>*>(list))[i];
    };
    return r.addType(typeid(std::vector<X>), std::move(t));
  }
};


template <class M>
struct MethodTraits;

template <class T, class R>
struct MethodTraits<R (T::*)()> {
  static constexpr ArgumentKind kind = ArgumentKind::None;
  static void call(T& obj, R (T::*m)(), const Argument&) { (obj.*m)(); }
};

template <class T, class R>
struct MethodTraits<R (T::*)() const> {
  static constexpr ArgumentKind kind = ArgumentKind::None;
  static void call(T& obj, R (T::*m)() const, const Argument&) { (obj.*m)(); }
};

template <class A>
constexpr ArgumentKind argumentKindOf() {
  using D = std::remove_cvref_t<A>;
  // Bool comes first because it is an integral type too and would otherwise be reported as Int.
  // References and const are stripped before, so const std::string& counts as String.
  if constexpr (std::is_same_v<D, bool>) return ArgumentKind::Bool;
  else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return ArgumentKind::Int;
  else if constexpr (std::is_floating_point_v<D>) return ArgumentKind::Float;
  else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>)
    return ArgumentKind::String;
  else if constexpr (std::is_pointer_v<D>) return ArgumentKind::Reference;
  else {
    static_assert(sizeof(D) == 0, "operations take none or one of int, float, string, bool, pointer");
    return ArgumentKind::None;
  }
}

// The branches must match those of argumentKindOf, so that the reported kind agrees with the
// conversion. An int parameter given the string "12" receives 12 through asInt; a pointer
// parameter given an object of another class receives null.
template <class A>
decltype(auto) convertArgument(const Argument& a) {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, bool>) return a.asBool();
  else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>) return static_cast<D>(a.asInt());
  else if constexpr (std::is_floating_point_v<D>) return static_cast<D>(a.asFloat());
  else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>)
    return a.asString();
  else return dynamic_cast<D>(a.asObject());
}

template <class T, class R, class A>
struct MethodTraits<R (T::*)(A)> {
  static constexpr ArgumentKind kind = argumentKindOf<A>();
  static void call(T& obj, R (T::*m)(A), const Argument& a) {
    if constexpr (std::is_same_v<std::remove_cvref_t<A>, std::string_view>) {
      // The local string owns the characters during the call. The view ends with it, so the method
      // must copy the text if it wants to keep it.
      std::string s = a.asString();
      (obj.*m)(std::string_view(s));
    } else {
      (obj.*m)(convertArgument<A>(a));
    }
  }
};

template <class T, class R, class A>
struct MethodTraits<R (T::*)(A) const> {
  static constexpr ArgumentKind kind = argumentKindOf<A>();
  static void call(T& obj, R (T::*m)(A) const, const Argument& a) {
    if constexpr (std::is_same_v<std::remove_cvref_t<A>, std::string_view>) {
      std::string s = a.asString();
      (obj.*m)(std::string_view(s));
    } else {
      (obj.*m)(convertArgument<A>(a));
    }
  }
};

// The frame hooks T overrides, as FrameHook bits: &T::update names Component's own empty
// hook unless T (or a base between them) declares one.
template <class T>
constexpr std::uint8_t overriddenHooks() {
  using Hook = void (Component::*)();
  // Bit n stands for the hook with value n, as ComponentClass::hasHook reads it: a class with its
  // own update and onGui gets 2 | 8 = 10.
  std::uint8_t bits = 0;
  auto mark = [&bits](bool overridden, FrameHook hook) {
    if (overridden) bits = static_cast<std::uint8_t>(bits | (1u << static_cast<unsigned>(hook)));
  };
  mark(!std::is_same_v<decltype(&T::fixedUpdate), Hook>, FrameHook::FixedUpdate);
  mark(!std::is_same_v<decltype(&T::update), Hook>, FrameHook::Update);
  mark(!std::is_same_v<decltype(&T::lateUpdate), Hook>, FrameHook::LateUpdate);
  mark(!std::is_same_v<decltype(&T::onGui), Hook>, FrameHook::OnGui);
  return bits;
}

}  // namespace detail

template <class T>
template <class F, class Owner>
ClassBuilder<T>& ClassBuilder<T>::field(std::string name, F Owner::*member) {
  // Owner is separate from T because the address of an inherited member has the base's
  // member-pointer type.
  static_assert(std::is_base_of_v<Owner, T>, "the field must belong to the class or a base");
  using Base = std::conditional_t<std::is_base_of_v<Component, T>, Component, Asset>;
  const FieldType& type = detail::FieldTypeOf<F>::get(registry_);
  fields_.fields_.push_back(FieldInfo{std::move(name), &type,
                                      [member](void* object) -> void* {
                                        // A void* may only be cast back to the pointer type it
                                        // came from, so the way leads through Component or Asset
                                        // to T; a direct cast would miss the offset when that base
                                        // isn't at the start of T. The object must really be a T,
                                        // as neither cast checks it.
                                        T& typed = static_cast<T&>(*static_cast<Base*>(object));
                                        return &(typed.*member);
                                      },
                                      defaultLimits(type)});
  return *this;
}

template <class T>
template <class F, class Owner>
ClassBuilder<T>& ClassBuilder<T>::field(std::string name, F Owner::*member, Within range) {
  static_assert(detail::HoldsNumbers<F>::value, "a range limits a field that holds numbers");
  field(std::move(name), member);
  narrow(fields_.fields_.back(), range);
  return *this;
}

template <class T>
template <class F, class Owner>
ClassBuilder<T>& ClassBuilder<T>::field(std::string name, F Owner::*member, MaxItems items) {
  static_assert(detail::IsList<F>::value, "a length limits a list field");
  field(std::move(name), member);
  fields_.fields_.back().limits.maxItems = items.count;
  return *this;
}

template <class T>
template <class F, class Owner>
ClassBuilder<T>& ClassBuilder<T>::field(std::string name, F Owner::*member, Within range,
                                        MaxItems items) {
  static_assert(detail::HoldsNumbers<F>::value, "a range limits a field that holds numbers");
  // Goes through the MaxItems overload, which also makes sure that the field is a list; the range
  // then applies to each item.
  field(std::move(name), member, items);
  narrow(fields_.fields_.back(), range);
  return *this;
}

template <class T>
template <class F, class Owner>
ClassBuilder<T>& ClassBuilder<T>::field(std::string name, F Owner::*member, TagField) {
  static_assert(detail::HoldsStrings<F>::value, "a tag field holds a string or a list of them");
  field(std::move(name), member);
  // The type's description is shared by every field of that type, so the mark goes into this
  // field's own limits.
  fields_.fields_.back().limits.tag = true;
  return *this;
}

template <class T>
void ClassBuilder<T>::narrow(FieldInfo& f, Within range) const {
  const FieldLimits widest = detail::representableLimits(*f.type);
  // Written as a negation so that a NaN bound fails too. Within{5, 1} is refused and Within{3, 3}
  // passes; on an int field Within{0, 2e9} passes although the default stops at 1e9, while
  // Within{0, 3e9} exceeds INT_MAX and aborts.
  if (!(range.min <= range.max) || range.min < widest.min || range.max > widest.max) {
    detail::badFieldRange(fields_.name(), f.name, range);
  }
  f.limits.min = range.min;
  f.limits.max = range.max;
}

template <class T>
template <class M>
ClassBuilder<T>& ClassBuilder<T>::operation(std::string name, M method) {
  static_assert(std::is_base_of_v<Component, T>, "only components have operations");
  using Traits = detail::MethodTraits<M>;
  class_->operations_.push_back(OperationInfo{
      std::move(name), Traits::kind, [method](Component& c, const Argument& a) {
        // The cast is unchecked and relies on the caller to pass a component of the class that
        // holds this operation. For an inherited method Traits names the base, and the T& converts
        // to it.
        Traits::call(static_cast<T&>(c), method, a);
      }});
  return *this;
}

template <class T>
ClassBuilder<T>& ClassBuilder<T>::check(std::function<std::string(const T&)> rule) {
  static_assert(std::is_base_of_v<Component, T>, "only components have content checks");
  // A class has room for one rule: a second call replaces the first, whereas operation appends.
  class_->check_ = [rule = std::move(rule)](const Component& c) {
    return rule(static_cast<const T&>(c));
  };
  return *this;
}

template <class T>
ClassBuilder<T>& ClassBuilder<T>::unit() {
  static_assert(std::is_base_of_v<Component, T>, "only components make units");
  class_->unit_ = true;
  return *this;
}

template <class T>
ClassBuilder<T> Registry::add(std::string name) {
  static_assert(std::is_base_of_v<Component, T>, "registered classes are components");
  // Two classes under one name would make content files mean one or the other at random.
  if (byName_.count(name) || byType_.count(typeid(T))) duplicateClass(name);
  auto cls = std::make_unique<ComponentClass>(name, typeid(T),
                                              [] { return std::unique_ptr<Component>(new T()); });
  ComponentClass& ref = *cls;
  // Taken before the push_back, so it equals the position the class is about to get: 0 for the
  // first.
  ref.index_ = classes_.size();
  ref.hooks_ = detail::overriddenHooks<T>();
  // Ownership moves into the list, but the object stays where it is, so ref and the raw pointers
  // in both maps remain valid as the list grows.
  classes_.push_back(std::move(cls));
  byName_[name] = &ref;
  byType_[typeid(T)] = &ref;
  return ClassBuilder<T>(*this, ref, &ref);
}

template <class T>
ClassBuilder<T> Registry::addAsset(std::string name) {
  static_assert(std::is_base_of_v<Asset, T>, "registered asset classes derive from Asset");
  if (assetsByName_.count(name) || assetsByType_.count(typeid(T))) duplicateClass(name);
  auto cls = std::make_unique<AssetClass>(name, typeid(T),
                                          [] { return std::shared_ptr<Asset>(new T()); });
  AssetClass& ref = *cls;
  assets_.push_back(std::move(cls));
  assetsByName_[name] = &ref;
  assetsByType_[typeid(T)] = &ref;
  // The null stands for the ComponentClass an asset lacks; operation, check and unit refuse such a
  // T at compile time.
  return ClassBuilder<T>(*this, ref, nullptr);
}

template <class E>
void Registry::enumeration(std::string name,
                           std::initializer_list<std::pair<const char*, E>> values) {
  static_assert(sizeof(E) == sizeof(int), "content files write enumerations as int");
  FieldType t;
  t.kind = FieldKind::Enum;
  t.name = std::move(name);
  t.copy = &detail::copyField<E>;
  for (const auto& [n, v] : values) t.enumValues.emplace_back(n, static_cast<int>(v));
  addType(typeid(E), std::move(t));
}

template <class T>
const ComponentClass& Registry::require() const {
  const ComponentClass* cls = find(typeid(T));
  // Stops here so that callers can use the reference without a test; find is the form that answers
  // null.
  if (!cls) missingClass(typeid(T).name());
  return *cls;
}

}  // namespace rs
