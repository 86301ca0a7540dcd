/*
 * Turns a C++ type into the dotted name used in messages and content files. A name recorded
 * through SetContentName wins; otherwise the compiler's symbol is demangled and "::" becomes ".".
 * SimpleTypeName keeps only what LastNamePart finds after the last separator. Apart from this,
 * AssertFailed reports a broken check and ends the process.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/core/Failure.h"

namespace pelorin::engine {

namespace {

// Filled before main by the registries' static registration, read-only after that.
std::unordered_map<std::type_index, std::string>& ContentNames() {
  // Built on first use, so a registration running during static initialisation can't reach the map
  // before it exists.
  static std::unordered_map<std::type_index, std::string> names;
  return names;
}

}  // namespace

void SetContentName(std::type_index type, std::string name) { ContentNames()[type] = std::move(name); }

std::string FullTypeName(const std::type_info& type) {
  if (const auto it = ContentNames().find(type); it != ContentNames().end()) return it->second;
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  std::string dotted;
  dotted.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      dotted += '.';
      ++i;
    } else {
      dotted += name[i];
    }
  }
  return dotted;
}

std::string SimpleTypeName(const std::type_info& type) { return LastNamePart(FullTypeName(type)); }

std::string LastNamePart(const std::string& full) {
  // Cut at the last "." outside template arguments.
  int depth = 0;
  std::size_t cut = std::string::npos;
  // For "a.Box<b.C>" the second dot sits at depth 1 and is skipped, so the result is "Box<b.C>".
  for (std::size_t i = 0; i < full.size(); ++i) {
    if (full[i] == '<') ++depth;
    else if (full[i] == '>') --depth;
    else if (full[i] == '.' && depth == 0) cut = i;
  }
  return cut == std::string::npos ? full : full.substr(cut + 1);
}

void AssertFailed(const char* condition, const char* reason, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", file, line, reason, condition);
  std::abort();
}

}  // namespace pelorin::engine
