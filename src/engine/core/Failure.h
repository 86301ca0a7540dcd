#pragma once
#include <stdexcept>
#include <string>

namespace pelorin::engine {

/// An operation that cannot be done. The message is the fixed text callers and players see.
class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& message) : std::runtime_error(message) {}
};

/// A required argument was missing; the message names it.
class ArgumentMissing : public Failure {
 public:
  explicit ArgumentMissing(const std::string& argumentName)
      : Failure("Value cannot be null. Parameter name: " + argumentName), _argumentName(argumentName) {}
  const std::string& ArgumentName() const { return _argumentName; }

 private:
  std::string _argumentName;
};

}  // namespace pelorin::engine

/// A programmer mistake: always carries its reason, stays on in release builds.
#define PELORIN_ASSERT(cond, reason)                                                 \
  do {                                                                               \
    if (!(cond)) ::pelorin::engine::AssertFailed(#cond, reason, __FILE__, __LINE__); \
  } while (false)

namespace pelorin::engine {
[[noreturn]] void AssertFailed(const char* condition, const char* reason, const char* file, int line);
}  // namespace pelorin::engine
