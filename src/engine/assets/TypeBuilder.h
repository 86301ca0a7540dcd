#pragma once
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/assets/FieldType.h"
#include "engine/assets/TypeInfo.h"

namespace pelorin::engine {

/// Declares the serialised fields and callable methods of T, inside T's static Reflect:
///
///   static void Reflect(pelorin::engine::TypeBuilder<Door>& t) {
///     t.Base<SmartScript>();               // the base class's fields first, if it has any
///     PELORIN_FIELD(t, _speed);            // named in files as the member is named
///     t.Field("_clip", &Door::_clipName);  // only where the file's name differs from the member's
///     t.Method("Open", &Door::Open);       // void(), or void(bool | integer | float | string)
///     t.AfterRead(&Door::SortStops);       // puts the object in order once a file's fields are in
///   }
template <class T>
class TypeBuilder {
 public:
  using Reflected = T;

  /// `self` turns the object being read (as the outermost reflected class) into a T*.
  TypeBuilder(TypeInfo& info, std::function<T*(void*)> self) : _info(info), _self(std::move(self)) {}
  explicit TypeBuilder(TypeInfo& info) : TypeBuilder(info, [](void* p) { return static_cast<T*>(p); }) {}

  template <class C, class F>
  requires std::derived_from<T, C> || std::same_as<T, C> TypeBuilder& Field(std::string name, F C::*member) {
    _info.AddField(FieldInfo{std::move(name), &FieldTypeOf<F>(), [self = _self, member](void* p) -> void* {
                               return &(static_cast<C*>(self(p))->*member);
                             }});
    return *this;
  }

  /// Takes over the fields and methods that base class B declares in its own Reflect.
  template <class B>
  requires std::derived_from<T, B> TypeBuilder& Base() {
    TypeBuilder<B> base(_info, [self = _self](void* p) { return static_cast<B*>(self(p)); });
    B::Reflect(base);
    return *this;
  }

  /// Runs `step` on an object after a file's fields were read into it, for a class whose fields must
  /// agree with each other (a curve's keys in time order). Cloning copies objects already in order.
  template <class C>
  requires std::derived_from<T, C> || std::same_as<T, C> TypeBuilder& AfterRead(void (C::*step)()) {
    _info.AddAfterRead([self = _self, step](void* p) { (static_cast<C*>(self(p))->*step)(); });
    return *this;
  }

  template <class C>
  requires std::derived_from<T, C> || std::same_as<T, C> TypeBuilder& Method(std::string name, void (C::*method)()) {
    _info.AddMethod(MethodInfo{
        std::move(name), ArgumentKind::None,
        [self = _self, method](void* p, const PersistentArgument&) { (static_cast<C*>(self(p))->*method)(); }});
    return *this;
  }

  template <class C, class A>
  requires std::derived_from<T, C> || std::same_as<T, C> TypeBuilder& Method(std::string name, void (C::*method)(A)) {
    using D = std::remove_cvref_t<A>;
    ArgumentKind kind;
    if constexpr (std::is_same_v<D, bool>) kind = ArgumentKind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) kind = ArgumentKind::Integer;
    else if constexpr (std::is_floating_point_v<D>) kind = ArgumentKind::Float;
    else if constexpr (std::is_same_v<D, std::string>) kind = ArgumentKind::String;
    else static_assert(sizeof(D) == 0, "persistent calls pass a bool, an integer, a float or a string");
    _info.AddMethod(MethodInfo{std::move(name), kind, [self = _self, method](void* p, const PersistentArgument& a) {
                                 (static_cast<C*>(self(p))->*method)(Convert<D>(a));
                               }});
    return *this;
  }

 private:
  template <class D>
  static D Convert(const PersistentArgument& a) {
    if constexpr (std::is_same_v<D, bool>) {
      return std::holds_alternative<bool>(a) && std::get<bool>(a);
    } else if constexpr (std::is_same_v<D, std::string>) {
      return std::holds_alternative<std::string>(a) ? std::get<std::string>(a) : std::string();
    } else {
      double v = 0;
      if (const auto* i = std::get_if<std::int32_t>(&a)) v = *i;
      else if (const auto* f = std::get_if<float>(&a)) v = *f;
      else if (const auto* b = std::get_if<bool>(&a)) v = *b ? 1 : 0;
      if constexpr (std::is_enum_v<D>) return static_cast<D>(static_cast<std::underlying_type_t<D>>(v));
      else return static_cast<D>(v);
    }
  }

  TypeInfo& _info;
  std::function<T*(void*)> _self;
};

/// The reflected shape of T, built once from T::Reflect (a class without Reflect has no fields).
template <class T>
const TypeInfo& TypeInfoOf() {
  static const TypeInfo& info = []() -> const TypeInfo& {
    static TypeInfo built(FullTypeName<T>());
    if constexpr (Detail::Reflectable<T>) {
      TypeBuilder<T> builder(built);
      T::Reflect(builder);
    }
    return built;
  }();
  return info;
}

}  // namespace pelorin::engine

/// Declares a serialised field under its member's own name, so the two cannot drift apart.
#define PELORIN_FIELD(builder, member) \
  (builder).Field(#member, &std::remove_reference_t<decltype(builder)>::Reflected::member)
