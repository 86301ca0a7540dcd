/*
 * Holds one reflected type's fields, methods and after-read steps; field names stay unique through
 * an index, while methods may repeat and are sorted out at lookup.
 */
#include "engine/assets/TypeInfo.h"

namespace pelorin::engine {

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  const auto it = _fieldIndex.find(std::string(name));
  return it == _fieldIndex.end() ? nullptr : &_fields[it->second];
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
  // Later declarations win, so a subclass may re-declare a base's method.
  for (auto it = _methods.rbegin(); it != _methods.rend(); ++it)
    if (it->name == name) return &*it;
  return nullptr;
}

void TypeInfo::AddField(FieldInfo field) {
  if (const auto it = _fieldIndex.find(field.name); it != _fieldIndex.end()) {
    // Replacing in place keeps the field's position and every stored index valid.
    _fields[it->second] = std::move(field);
    return;
  }
  // The size before push_back is the new field's index: 0 for the first.
  _fieldIndex.emplace(field.name, _fields.size());
  _fields.push_back(std::move(field));
}

void TypeInfo::AddMethod(MethodInfo method) { _methods.push_back(std::move(method)); }

void TypeInfo::AddAfterRead(std::function<void(void*)> step) { _afterRead.push_back(std::move(step)); }

}  // namespace pelorin::engine
