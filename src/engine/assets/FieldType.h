#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/EnumNames.h"
// Every file that reflects a key field must read it by the same names.
#include "engine/assets/KeyNames.h"
#include "engine/assets/PersistentEvent.h"
#include "engine/assets/Range.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

namespace pelorin::engine {

class TypeInfo;
struct ContentProblem;
template <class T>
class TypeBuilder;
bool ReadDataAssetFile(const std::filesystem::path& file, void* object, const TypeInfo& info,
                       std::vector<ContentProblem>& problems);
template <class T>
const TypeInfo& TypeInfoOf();

/// What a serialised field holds; the loader reads, writes and clones each kind in one place.
// The kinds are named after the types they hold; GCC 12 reports scoped enumerators such as Vector2 as
// shadowing those types although they live in the enum's own scope.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
enum class FieldKind {
  Bool,          ///< bool
  Integer,       ///< any integer type; range-checked on reading
  Floating,      ///< float or double
  String,        ///< std::string
  Enum,          ///< an enumeration, by name (PELORIN_ENUM_NAMES) or by number
  Vector2,       ///< [x, y] or {"x":, "y":}
  Vector3,       ///< [x, y, z] or {"x":, "y":, "z":}
  Rotation,      ///< a Quaternion, written as Euler degrees [x, y, z]
  Color,         ///< [r, g, b, a] (a may be left out) or {"r":, "g":, "b":, "a":}
  FloatRange,    ///< [min, max] or {"min":, "max":}
  IntRange,      ///< the same, integers
  EntityRef,     ///< Ref<Entity>: an entity of the same file, by id or path
  ComponentRef,  ///< Ref<C>: a component of an entity of the same file, by class
  AssetRef,      ///< AssetRef<T>: an asset by name
  Record,        ///< a plain struct with its own Reflect
  List,          ///< std::vector or std::array of any of these
  Event,         ///< a PersistentEvent: persistent calls
};
#pragma GCC diagnostic pop

/// A type-erased description of one field type. The header side only takes addresses apart; all the
/// reading and writing lives in the loader, so component headers need no JSON.
struct FieldType {
  FieldKind kind = FieldKind::Bool;
  /// The C++ type, for messages ("int", "Qorra.Core.CommonGameState").
  std::string cppName;

  // Integer and Enum: value through a 64-bit integer, with the type's bounds.
  std::int64_t (*getInt)(const void*) = nullptr;
  void (*setInt)(void*, std::int64_t) = nullptr;
  std::int64_t minInt = 0;
  std::int64_t maxInt = 0;
  /// Enum: the names, when the enum has them.
  const EnumTable* (*enumNames)() = nullptr;

  // Floating.
  double (*getFloat)(const void*) = nullptr;
  void (*setFloat)(void*, double) = nullptr;

  // EntityRef and ComponentRef.
  Object* (*getRef)(const void*) = nullptr;
  void (*setRef)(void*, Object*) = nullptr;
  /// Whether an object may be stored in the field (it is of the field's class).
  bool (*accepts)(const Object*) = nullptr;
  /// Picks the field's component on an entity (the first of its class), or nullptr.
  Component* (*pick)(const Entity&) = nullptr;

  // AssetRef.
  const char* assetFolder = nullptr;
  std::string* (*assetName)(void*) = nullptr;
  /// For data assets of a reflected class: reads the named file as that class, for the content check.
  void (*checkAsset)(const std::filesystem::path&, std::vector<ContentProblem>&) = nullptr;

  // Record.
  const TypeInfo& (*record)() = nullptr;

  // List.
  const FieldType& (*element)() = nullptr;
  std::size_t (*size)(const void*) = nullptr;
  /// Null for fixed-size arrays.
  void (*resize)(void*, std::size_t) = nullptr;
  void* (*at)(void*, std::size_t) = nullptr;
  std::size_t fixedSize = 0;

  // Event.
  PersistentEventBase* (*event)(void*) = nullptr;
};

namespace Detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsAssetRef : std::false_type {};
template <class T>
struct IsAssetRef<AssetRef<T>> : std::true_type {
  using Asset = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
  using Element = T;
};
template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {
  using Element = T;
  static constexpr std::size_t kSize = N;
};
template <class T>
concept Reflectable = requires(TypeBuilder<T>& t) {
  T::Reflect(t);
};
template <class T>
concept EventType = std::is_base_of_v<PersistentEventBase, T>;

template <class F>
FieldType MakeFieldType();

}  // namespace Detail

/// The description of field type F, built once. Unsupported types stop the build here.
template <class F>
const FieldType& FieldTypeOf() {
  static const FieldType type = Detail::MakeFieldType<F>();
  return type;
}

namespace Detail {

template <class F>
FieldType MakeFieldType() {
  FieldType t;
  t.cppName = FullTypeName<F>();
  if constexpr (std::is_same_v<F, bool>) {
    t.kind = FieldKind::Bool;
  } else if constexpr (std::is_integral_v<F>) {
    static_assert(sizeof(F) <= sizeof(std::int64_t) && !(std::is_unsigned_v<F> && sizeof(F) == 8),
                  "64-bit unsigned fields are not supported");
    t.kind = FieldKind::Integer;
    t.getInt = [](const void* p) { return static_cast<std::int64_t>(*static_cast<const F*>(p)); };
    t.setInt = [](void* p, std::int64_t v) { *static_cast<F*>(p) = static_cast<F>(v); };
    t.minInt = static_cast<std::int64_t>(std::numeric_limits<F>::min());
    t.maxInt = static_cast<std::int64_t>(std::numeric_limits<F>::max());
  } else if constexpr (std::is_floating_point_v<F>) {
    t.kind = FieldKind::Floating;
    t.getFloat = [](const void* p) { return static_cast<double>(*static_cast<const F*>(p)); };
    t.setFloat = [](void* p, double v) { *static_cast<F*>(p) = static_cast<F>(v); };
  } else if constexpr (std::is_enum_v<F>) {
    using U = std::underlying_type_t<F>;
    t.kind = FieldKind::Enum;
    t.getInt = [](const void* p) { return static_cast<std::int64_t>(static_cast<U>(*static_cast<const F*>(p))); };
    t.setInt = [](void* p, std::int64_t v) { *static_cast<F*>(p) = static_cast<F>(static_cast<U>(v)); };
    t.minInt = static_cast<std::int64_t>(std::numeric_limits<U>::min());
    t.maxInt = static_cast<std::int64_t>(std::numeric_limits<U>::max());
    t.enumNames = &EnumNames<F>::Table;
  } else if constexpr (std::is_same_v<F, std::string>) {
    t.kind = FieldKind::String;
  } else if constexpr (std::is_same_v<F, Vector2>) {
    t.kind = FieldKind::Vector2;
  } else if constexpr (std::is_same_v<F, Vector3>) {
    t.kind = FieldKind::Vector3;
  } else if constexpr (std::is_same_v<F, Quaternion>) {
    t.kind = FieldKind::Rotation;
  } else if constexpr (std::is_same_v<F, Color>) {
    t.kind = FieldKind::Color;
  } else if constexpr (std::is_same_v<F, FloatRange>) {
    t.kind = FieldKind::FloatRange;
  } else if constexpr (std::is_same_v<F, IntRange>) {
    t.kind = FieldKind::IntRange;
  } else if constexpr (IsRef<F>::value) {
    using T = typename IsRef<F>::Target;
    static_assert(std::is_same_v<T, Entity> || std::is_base_of_v<Component, T>,
                  "reference fields name an Entity or a component class");
    t.kind = std::is_same_v<T, Entity> ? FieldKind::EntityRef : FieldKind::ComponentRef;
    t.cppName = FullTypeName<T>();
    t.getRef = [](const void* p) -> Object* { return static_cast<const F*>(p)->Get(); };
    t.setRef = [](void* p, Object* o) { *static_cast<F*>(p) = F(dynamic_cast<T*>(o)); };
    t.accepts = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
    if constexpr (!std::is_same_v<T, Entity>)
      t.pick = [](const Entity& e) -> Component* { return e.GetComponent<T>(); };
  } else if constexpr (IsAssetRef<F>::value) {
    t.kind = FieldKind::AssetRef;
    t.cppName = FullTypeName<typename IsAssetRef<F>::Asset>();
    t.assetFolder = AssetFolderOf<typename IsAssetRef<F>::Asset>();
    t.assetName = [](void* p) { return &static_cast<F*>(p)->name; };
    using A = typename IsAssetRef<F>::Asset;
    if constexpr (Reflectable<A> && std::is_default_constructible_v<A>)
      t.checkAsset = [](const std::filesystem::path& file, std::vector<ContentProblem>& problems) {
        A scratch{};
        ReadDataAssetFile(file, &scratch, TypeInfoOf<A>(), problems);
      };
  } else if constexpr (IsVector<F>::value) {
    using E = typename IsVector<F>::Element;
    t.kind = FieldKind::List;
    t.element = &FieldTypeOf<E>;
    t.size = [](const void* p) { return static_cast<const F*>(p)->size(); };
    t.resize = [](void* p, std::size_t n) { static_cast<F*>(p)->resize(n); };
    t.at = [](void* p, std::size_t i) -> void* { return &(*static_cast<F*>(p))[i]; };
  } else if constexpr (IsArray<F>::value) {
    using E = typename IsArray<F>::Element;
    t.kind = FieldKind::List;
    t.element = &FieldTypeOf<E>;
    t.size = [](const void*) { return IsArray<F>::kSize; };
    t.at = [](void* p, std::size_t i) -> void* { return &(*static_cast<F*>(p))[i]; };
    t.fixedSize = IsArray<F>::kSize;
  } else if constexpr (EventType<F>) {
    t.kind = FieldKind::Event;
    t.event = [](void* p) -> PersistentEventBase* { return static_cast<F*>(p); };
  } else if constexpr (Reflectable<F>) {
    static_assert(!std::is_base_of_v<Component, F>, "components are referenced with Ref<T>, not held by value");
    t.kind = FieldKind::Record;
    t.record = &TypeInfoOf<F>;
  } else {
    static_assert(sizeof(F) == 0,
                  "this field type can't be serialised; give it a static Reflect or use a supported type");
  }
  return t;
}

}  // namespace Detail

}  // namespace pelorin::engine
