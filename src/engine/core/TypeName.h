#pragma once
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Pelorin {

/// The full class name of a type with "." between namespaces ("Qorra.Core.GameStateMachine").
std::string FullTypeName(const std::type_info& type);
/// The class name without its namespaces ("GameStateMachine").
std::string SimpleTypeName(const std::type_info& type);

template <class T>
const std::string& FullTypeName() {
  static const std::string name = FullTypeName(typeid(T));
  return name;
}

template <class T>
const std::string& SimpleTypeName() {
  static const std::string name = SimpleTypeName(typeid(T));
  return name;
}

}  // namespace Pelorin
