#pragma once
#include <string>
#include <typeindex>
#include <typeinfo>

namespace pelorin::engine {

/// The name content files use for a class ("Qorra.Core.GameStateMachine"). Given once, beside the class, with
/// PELORIN_CONTENT_NAME (or PELORIN_ENUM_NAMES for an enumeration); a class without one has none.
template <class T>
struct ContentNameOf {
  static constexpr bool kNamed = false;
};

template <class T>
inline constexpr bool kHasContentName = ContentNameOf<T>::kNamed;

/// Records the content name of a registered class, so that names found at run time (the class of a
/// component met through a base pointer) read as the files write them. The registries call it.
void SetContentName(std::type_index type, std::string name);

/// The content name of a registered class, else the C++ class name with "." between namespaces, as the
/// compiler spells it (for messages about unnamed helper types).
std::string FullTypeName(const std::type_info& type);
/// The last "."-separated part of a dotted name, outside template arguments ("GameStateMachine").
std::string LastNamePart(const std::string& dotted);
/// The class name without its namespaces ("GameStateMachine").
std::string SimpleTypeName(const std::type_info& type);

/// The content name of T where it has one, else its C++ name (for messages about unnamed helper types).
template <class T>
const std::string& FullTypeName() {
  static const std::string name = [] {
    if constexpr (kHasContentName<T>) return std::string(ContentNameOf<T>::kName);
    else return FullTypeName(typeid(T));
  }();
  return name;
}

/// The class name without its namespaces: the last part of the content name where there is one.
template <class T>
const std::string& SimpleTypeName() {
  static const std::string name = LastNamePart(FullTypeName<T>());
  return name;
}

}  // namespace pelorin::engine

/// Names a class for content files, once, at global scope after the class:
///   PELORIN_CONTENT_NAME(pelorin::game::GameStateMachine, "Qorra.Core.GameStateMachine");
#define PELORIN_CONTENT_NAME(Type, Name)        \
  template <>                                   \
  struct pelorin::engine::ContentNameOf<Type> { \
    static constexpr bool kNamed = true;        \
    static constexpr const char* kName = Name;  \
  }
