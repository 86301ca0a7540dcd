#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/FieldType.h"
#include "engine/assets/PersistentEvent.h"

namespace pelorin::engine {

/// One serialised field: its name in files, its type, and how to find it in an object of the class.
struct FieldInfo {
  std::string name;
  const FieldType* type = nullptr;
  /// The field's address inside an object, given the object as the reflected class.
  std::function<void*(void*)> address;
};

/// What a reflected method takes from a persistent call.
enum class ArgumentKind { None, Bool, Integer, Float, String };

/// A method that persistent calls may name.
struct MethodInfo {
  std::string name;
  ArgumentKind argument = ArgumentKind::None;
  /// Calls it on an object of the reflected class; the argument has already been checked.
  std::function<void(void*, const PersistentArgument&)> invoke;
};

/// The serialised shape of a class: its fields in declaration order and its callable methods.
class TypeInfo {
 public:
  explicit TypeInfo(std::string name) : _name(std::move(name)) {}
  TypeInfo(const TypeInfo&) = delete;
  TypeInfo& operator=(const TypeInfo&) = delete;

  /// The full dotted class name.
  const std::string& Name() const { return _name; }
  const std::vector<FieldInfo>& Fields() const { return _fields; }
  const std::vector<MethodInfo>& Methods() const { return _methods; }
  /// Steps run on an object once a file's fields were read into it, in declaration order (a base's first).
  const std::vector<std::function<void(void*)>>& AfterRead() const { return _afterRead; }
  /// The field of that name, or nullptr.
  const FieldInfo* FindField(std::string_view name) const;
  const MethodInfo* FindMethod(std::string_view name) const;

  /// Adds a field; a second field of the same name replaces the first (a subclass re-declaring it).
  void AddField(FieldInfo field);
  void AddMethod(MethodInfo method);
  void AddAfterRead(std::function<void(void*)> step);

 private:
  std::string _name;
  std::vector<FieldInfo> _fields;
  std::unordered_map<std::string, std::size_t> _fieldIndex;
  std::vector<MethodInfo> _methods;
  std::vector<std::function<void(void*)>> _afterRead;
};

}  // namespace pelorin::engine
