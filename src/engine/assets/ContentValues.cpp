/*
 * Moves field values between JSON and objects described by type information. ReadValue fills a
 * field from JSON, WriteValue turns a field into JSON, and CopyValue copies it from one object to
 * another. They switch on the field's kind and recurse through lists and records, the latter by
 * way of ReadFields, WriteFields and CopyFields. Mistakes found while reading go to the context's
 * document and reading carries on, so one run can report several. References are resolved by the
 * EntityIndex when read, by ids when written and by a clone map when copied; asset names are
 * matched to files by FindAssetFile.
 */
#include "engine/assets/ContentValues.h"

#include <cmath>
#include <map>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonLocator.h"
#include "engine/assets/MethodBinding.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"

namespace pelorin::engine {

namespace {

// ComponentOfClass matches this name by hand and ComponentClassName gives it out, so both must use
// the same text or a written reference to a transform could not be read back.
constexpr const char* kTransformClass = "Pelorin.Transform";

// Supplies the "got .." half of a message. Scalars are shown by value, while arrays and objects
// are only named, which keeps a big one from filling the message.
std::string KindOf(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return v.dump();
    case Json::value_t::string:
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return ContentDocument::Show(v);
    case Json::value_t::array:
      return "an array";
    case Json::value_t::object:
      return "an object";
    default:
      return "something else";
  }
}

// Returns void so that the void readers below can report and leave in one statement, `return
// Expected(..)`.
void Expected(ReadContext& ctx, const std::string& pointer, const std::string& what, const Json& got) {
  ctx.doc.Report(pointer, "expected " + what + ", got " + KindOf(got));
}

// Booleans and strings such as "3" are refused, and `out` is left alone then.
bool ReadNumber(const Json& v, double& out) {
  if (!v.is_number()) return false;
  out = v.get<double>();
  return true;
}

// Reads [a, b, ...] or {"x": .., "y": ..} into n floats.
bool ReadFloats(const Json& v, float* out, std::size_t n, const char* const* names, std::size_t required) {
  // Elements from `required` up to n may be left out, and their slots keep what the caller put
  // there: a colour [1, 0, 0] keeps the alpha of 1 it started with.
  if (v.is_array()) {
    if (v.size() < required || v.size() > n) return false;
    for (std::size_t i = 0; i < v.size(); ++i) {
      double d;
      // Floats before a bad element have been written by now, so callers pass a local and copy it
      // to the field only on success.
      if (!ReadNumber(v[i], d)) return false;
      out[i] = static_cast<float>(d);
    }
    return true;
  }
  if (v.is_object()) {
    // Each key must be one of the first n names. A "z" given to a 2D vector therefore fails
    // instead of being dropped without a word.
    for (const auto& [key, value] : v.items()) {
      bool known = false;
      for (std::size_t i = 0; i < n; ++i) known = known || key == names[i];
      if (!known) return false;
    }
    // Looking the names up in turn makes the order of the keys in the file irrelevant.
    for (std::size_t i = 0; i < n; ++i) {
      const auto it = v.find(names[i]);
      if (it == v.end()) {
        if (i < required) return false;
        continue;
      }
      double d;
      if (!ReadNumber(*it, d)) return false;
      out[i] = static_cast<float>(d);
    }
    return true;
  }
  return false;
}

// Takes a JSON number of any form if it is whole and within min and max. The result must be tested
// before `out` is used, since one branch fills it before checking the range.
bool ReadInteger(const Json& v, std::int64_t min, std::int64_t max, std::int64_t& out) {
  // This test has to come first, because is_number_integer is also true for unsigned numbers and a
  // value above the signed 64-bit maximum would turn negative there. Only max is compared, so min
  // must not be above 0 and max must not be negative.
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(max)) return false;
    out = static_cast<std::int64_t>(u);
    return true;
  }
  if (v.is_number_integer()) {
    out = v.get<std::int64_t>();
    return out >= min && out <= max;
  }
  if (v.is_number_float()) {
    // 3.0 is an integer a tool wrote as a float; 2.5 is a mistake.
    const double d = v.get<double>();
    if (std::floor(d) != d || d < static_cast<double>(min) || d > static_cast<double>(max)) return false;
    out = static_cast<std::int64_t>(d);
    return true;
  }
  return false;
}

std::string Range(std::int64_t min, std::int64_t max) {
  return "an integer from " + std::to_string(min) + " to " + std::to_string(max);
}

// Finds the index-th live component whose class is exactly className; an instance of a derived
// class does not count. On failure it returns null and leaves the reason in `error` for the caller
// to report.
Component* ComponentOfClass(const Entity& entity, const std::string& className, std::size_t index, std::string& error) {
  if (className == kTransformClass && index == 0) return &entity.GetTransform();
  const ComponentType* type = ComponentRegistry::Instance().Find(className);
  if (!type) {
    error = "unknown component class '" + className + "'";
    return nullptr;
  }
  std::size_t seen = 0;
  // The counter stands last in the condition, so it moves only for live components of the right
  // class. With components A, B, A and index 1, the first A takes count 0, B is passed over and
  // the second A is returned.
  for (const auto& c : entity.Components())
    if (c && c->IsAlive() && std::type_index(typeid(*c)) == type->type && seen++ == index) return c.get();
  error = "entity '" + entity.GetName() + "' has no " + className + (index ? " number " + std::to_string(index) : "");
  return nullptr;
}

// A reference: an id, a path, or {"entity": id-or-path, "component": "Class", "index": n}, the index
// counting components of that very class on the entity (0 when left out). Returns the entity and,
// through `component`, the component the reference names explicitly.
Entity* ReadReference(const Json& v, const std::string& pointer, ReadContext& ctx, Component*& component,
                      bool& failed) {
  // `failed` starts out true, so each early return below counts as a failure, and only getting to
  // the end clears it. Callers must test it before using the result.
  component = nullptr;
  failed = true;
  if (!ctx.entities) {
    ctx.doc.Report(pointer, "references to entities can only be made in scenes and templates");
    return nullptr;
  }
  const Json* entityRef = &v;
  const Json* componentName = nullptr;
  std::size_t index = 0;
  // Follows the value that is looked up, so that an entity not found is reported at ".../entity"
  // in the object form and at the reference itself in the short form.
  std::string refPointer = pointer;
  if (v.is_object()) {
    for (const auto& [key, value] : v.items())
      if (key != "entity" && key != "component" && key != "index") {
        ctx.doc.Report(PointerChild(pointer, key),
                       "unknown key '" + key + "' in a reference (expected entity, component, index)");
        return nullptr;
      }
    const auto e = v.find("entity");
    if (e == v.end()) {
      ctx.doc.Report(pointer, "expected \"entity\": an id or a path");
      return nullptr;
    }
    entityRef = &*e;
    refPointer = PointerChild(pointer, "entity");
    if (const auto c = v.find("component"); c != v.end()) {
      if (!c->is_string()) {
        Expected(ctx, PointerChild(pointer, "component"), "a component class name", *c);
        return nullptr;
      }
      componentName = &*c;
    }
    if (const auto i = v.find("index"); i != v.end()) {
      // The parser stores 0 and 1 as unsigned, while -1 is signed and 1.0 a float, so the last two
      // are refused. An index without a component has nothing to count and is refused too.
      if (!componentName || !i->is_number_unsigned()) {
        ctx.doc.Report(PointerChild(pointer, "index"),
                       "expected a component's index (0, 1, ..) next to its \"component\"");
        return nullptr;
      }
      index = i->get<std::size_t>();
    }
  } else if (!v.is_string() && !v.is_number_integer() && !v.is_number_unsigned()) {
    Expected(ctx, pointer, "a reference (an id, a path or {\"entity\": .., \"component\": ..}) or null", v);
    return nullptr;
  }
  std::string error;
  Entity* entity = ctx.entities->Find(*entityRef, error);
  if (!entity) {
    ctx.doc.Report(refPointer, error);
    return nullptr;
  }
  // When no component is named, `component` stays null and the caller decides what the bare entity
  // stands for.
  if (componentName) {
    component = ComponentOfClass(*entity, componentName->get<std::string>(), index, error);
    if (!component) {
      ctx.doc.Report(PointerChild(pointer, "component"), error);
      return nullptr;
    }
  }
  failed = false;
  return entity;
}

// Null clears the reference, while a reference that can't be resolved is reported and leaves the
// field as it was. The target is set in the last line only, after the checks for the field's kind
// have passed.
void ReadRef(const Json& v, const FieldType& type, void* field, const std::string& pointer, ReadContext& ctx) {
  if (v.is_null()) {
    type.setRef(field, nullptr);
    return;
  }
  Component* component = nullptr;
  bool failed = false;
  Entity* entity = ReadReference(v, pointer, ctx, component, failed);
  if (failed) return;
  Object* target = nullptr;
  // An entity field takes the entity alone, so naming a component is an error even if the entity
  // has it.
  if (type.kind == FieldKind::EntityRef) {
    if (component) {
      ctx.doc.Report(PointerChild(pointer, "component"), "an entity reference names no component");
      return;
    }
    target = entity;
  } else if (component) {
    target = component;
    // The component was found by the class the file names, which need not fit the class the field
    // was declared with.
    if (!type.accepts(component)) {
      ctx.doc.Report(PointerChild(pointer, "component"),
                     "expected a " + type.cppName + ", and " + ComponentClassName(*component) + " is not one");
      return;
    }
  } else {
    // The short form gives just an entity, so the field's type picks the component. WriteValue
    // compares with the same pick to decide whether the short form is enough.
    target = type.pick(*entity);
    if (!target) {
      ctx.doc.Report(pointer, "entity '" + entity->GetName() + "' has no " + type.cppName);
      return;
    }
  }
  type.setRef(field, target);
}

// Stores the asset's name and only checks that a file for it exists; the file is not opened here.
// A name without a file is reported and the field keeps its earlier value.
void ReadAsset(const Json& v, const FieldType& type, void* field, const std::string& pointer, ReadContext& ctx) {
  std::string& name = *type.assetName(field);
  // Null and "" both mean no asset. WriteValue turns the empty name into null, so "" comes back as
  // null when saved.
  if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) {
    name.clear();
    return;
  }
  if (!v.is_string()) {
    Expected(ctx, pointer, "the name of a " + type.cppName + " asset, or null", v);
    return;
  }
  const std::string wanted = v.get<std::string>();
  const std::filesystem::path file = FindAssetFile(type.assetFolder, wanted);
  if (file.empty()) {
    ctx.doc.Report(pointer, "no " + type.cppName + " asset '" + wanted + "' in " + type.assetFolder + "/");
    return;
  }
  // With a list to fill, the file is noted together with the check that can read it, for whoever
  // owns the list. The field type's own check goes before the one registered for the folder, and a
  // file with neither is not noted.
  if (ctx.assetUses)
    if (const auto check = type.checkAsset ? type.checkAsset : FindAssetFileCheck(type.assetFolder))
      ctx.assetUses->push_back({file, check});
  name = wanted;
}

// The method's parameter kind decides what is stored, not the form of the JSON number: 3 for a
// Float method is stored as a float, and 3.0 for an Integer method as the integer 3.
bool ArgumentFits(ArgumentKind kind, const Json& a, PersistentArgument& out) {
  switch (kind) {
    // A method without a parameter refuses any argument that gets here. A null one doesn't,
    // because ReadEvent treats it as left out.
    case ArgumentKind::None:
      return false;
    case ArgumentKind::Bool:
      if (!a.is_boolean()) return false;
      out = a.get<bool>();
      return true;
    case ArgumentKind::Integer: {
      std::int64_t i;
      // Checking against the 32-bit limits first keeps the cast below from changing the value.
      if (!ReadInteger(a, INT32_MIN, INT32_MAX, i)) return false;
      out = static_cast<std::int32_t>(i);
      return true;
    }
    case ArgumentKind::Float:
      if (!a.is_number()) return false;
      out = a.get<float>();
      return true;
    case ArgumentKind::String:
      if (!a.is_string()) return false;
      out = a.get<std::string>();
      return true;
  }
  return false;
}

const char* ArgumentName(ArgumentKind kind) {
  switch (kind) {
    case ArgumentKind::None:
      return "no argument";
    case ArgumentKind::Bool:
      return "true or false";
    case ArgumentKind::Integer:
      return "an integer";
    case ArgumentKind::Float:
      return "a number";
    case ArgumentKind::String:
      return "a string";
  }
  return "";
}

// Replaces the event's calls all at once or not at all. Good calls gather in a local list, and a
// bad one is reported and skipped while the rest are still checked, so one run shows the mistakes
// of several calls.
void ReadEvent(const Json& v, const FieldType& type, void* field, const std::string& pointer, ReadContext& ctx) {
  PersistentEventBase& event = *type.event(field);
  const Json* calls = &v;
  std::string callsPointer = pointer;
  if (v.is_null()) {
    event.PersistentCalls().clear();
    return;
  }
  if (v.is_object()) {
    const auto it = v.find("calls");
    // Requiring exactly one key also catches a misspelt or extra key beside "calls".
    if (it == v.end() || v.size() != 1) {
      ctx.doc.Report(pointer, "expected an array of calls, or {\"calls\": [..]}");
      return;
    }
    calls = &*it;
    callsPointer = PointerChild(pointer, "calls");
  }
  if (!calls->is_array()) {
    Expected(ctx, callsPointer, "an array of calls", *calls);
    return;
  }
  std::vector<PersistentCall> read;
  bool ok = true;
  for (std::size_t i = 0; i < calls->size(); ++i) {
    const Json& c = (*calls)[i];
    const std::string at = PointerChild(callsPointer, i);
    if (!c.is_object()) {
      Expected(ctx, at, "a call {\"target\": .., \"method\": .., \"argument\": ..}", c);
      ok = false;
      continue;
    }
    // Gathers the mistakes in the shape of this call, so an unknown key and a missing target are
    // both reported before the call is given up.
    bool callOk = true;
    for (const auto& [key, value] : c.items())
      if (key != "target" && key != "method" && key != "argument") {
        ctx.doc.Report(PointerChild(at, key),
                       "unknown key '" + key + "' in a call (expected target, method, argument)");
        callOk = false;
      }
    const auto target = c.find("target");
    const auto method = c.find("method");
    if (target == c.end()) {
      ctx.doc.Report(at, "expected \"target\": the entity or component to call");
      callOk = false;
    }
    if (method == c.end() || !method->is_string()) {
      if (method == c.end()) ctx.doc.Report(at, "expected \"method\": the name of a registered method");
      else Expected(ctx, PointerChild(at, "method"), "a method name", *method);
      callOk = false;
    }
    if (!callOk) {
      ok = false;
      continue;
    }
    Component* component = nullptr;
    bool failed = false;
    // A null target fails here, unlike null in a reference field: a call needs something to be
    // called on.
    Entity* entity = ReadReference(*target, PointerChild(at, "target"), ctx, component, failed);
    if (failed) {
      ok = false;
      continue;
    }
    const std::string methodName = method->get<std::string>();
    // Without a component named, the call goes to the entity itself, or else to the first of its
    // components that has the method.
    Object* bound = nullptr;
    const MethodInfo* info = nullptr;
    if (component) {
      // With a component named, the method is looked for on that component alone, with no fallback
      // to the entity or its other components.
      if (BoundMethod b = BindMethod(*component, methodName)) bound = component, info = b.method;
    } else if (BoundMethod b = BindMethod(*entity, methodName)) {
      bound = entity, info = b.method;
    } else {
      for (const auto& each : entity->Components())
        if (each)
          if (BoundMethod m = BindMethod(*each, methodName)) {
            bound = each.get(), info = m.method;
            break;
          }
    }
    // `info` and `bound` are set together, so a method found here also means there is an object to
    // call it on.
    if (!info) {
      ctx.doc.Report(PointerChild(at, "method"), "no method '" + methodName + "' on " +
                                                     (component ? ComponentClassName(*component)
                                                                : "'" + entity->GetName() + "' or its components"));
      ok = false;
      continue;
    }
    PersistentCall call{Ref<Object>(bound), methodName, {}};
    const auto argument = c.find("argument");
    // A null argument is treated like a missing one.
    if (argument != c.end() && !argument->is_null()) {
      if (!ArgumentFits(info->argument, *argument, call.argument)) {
        ctx.doc.Report(PointerChild(at, "argument"), std::string("expected ") + ArgumentName(info->argument) + " for " +
                                                         methodName + ", got " + KindOf(*argument));
        ok = false;
        continue;
      }
    } else if (info->argument != ArgumentKind::None && !event.CarriesArgument()) {
      // Leaving the argument out is accepted when the method takes none or when the event carries
      // one itself.
      ctx.doc.Report(at,
                     std::string("expected \"argument\": ") + methodName + " takes " + ArgumentName(info->argument));
      ok = false;
      continue;
    }
    read.push_back(std::move(call));
  }
  // One bad call leaves the event's earlier calls in place; an empty array is valid and clears
  // them.
  if (ok) event.PersistentCalls() = std::move(read);
}

}  // namespace

// Resolves a number as an id and a string as a path that starts with a root's name. For
// "Player/Gun/Muzzle" it looks for a root "Player" and asks its transform for "Gun/Muzzle".
// Returns null with the reason in `error` when nothing matches.
Entity* EntityIndex::Find(const Json& ref, std::string& error) const {
  if (ref.is_number_integer() || ref.is_number_unsigned()) {
    const auto it = ids.find(ref.get<std::int64_t>());
    if (it == ids.end()) {
      error = "no entity with id " + ref.dump() + " in this file";
      return nullptr;
    }
    return it->second;
  }
  if (!ref.is_string()) {
    error = "expected an entity id or path, got " + KindOf(ref);
    return nullptr;
  }
  const std::string path = ref.get<std::string>();
  const std::size_t slash = path.find('/');
  // Without a slash the position is npos, and substr then gives the whole path as the root's name.
  const std::string first = path.substr(0, slash);
  for (Entity* root : roots) {
    // Several roots may share a name. If one lacks the rest of the path, the loop goes on to the
    // next, so the first root that has the whole path wins.
    if (root->GetName() != first || root->IsDestroying()) continue;
    if (slash == std::string::npos) return root;
    if (Transform* found = root->GetTransform().FindChild(std::string_view(path).substr(slash + 1)))
      return &found->GetEntity();
  }
  error = "no entity at path '" + path + "' in this file";
  return nullptr;
}

// Fills one field from JSON. `field` must point to a live value of the very type that `type`
// describes, because the casts below are not checked. A bad scalar or vector is reported and
// leaves the field unchanged, but a list or record can end up partly filled.
void ReadValue(const Json& v, const FieldType& type, void* field, const std::string& pointer, ReadContext& ctx) {
  static constexpr const char* kXyz[] = {"x", "y", "z"};
  static constexpr const char* kRgba[] = {"r", "g", "b", "a"};
  static constexpr const char* kMinMax[] = {"min", "max"};
  switch (type.kind) {
    case FieldKind::Bool:
      if (!v.is_boolean()) return Expected(ctx, pointer, "true or false", v);
      *static_cast<bool*>(field) = v.get<bool>();
      return;
    case FieldKind::Integer: {
      std::int64_t i;
      // The limits are those of the field's type: with 0 to 255, a value of 256 is reported
      // instead of wrapping to 0.
      if (!ReadInteger(v, type.minInt, type.maxInt, i))
        return Expected(ctx, pointer, Range(type.minInt, type.maxInt), v);
      type.setInt(field, i);
      return;
    }
    case FieldKind::Floating: {
      double d;
      if (!ReadNumber(v, d)) return Expected(ctx, pointer, "a number", v);
      type.setFloat(field, d);
      return;
    }
    case FieldKind::String:
      if (!v.is_string()) return Expected(ctx, pointer, "a string", v);
      *static_cast<std::string*>(field) = v.get<std::string>();
      return;
    case FieldKind::Enum: {
      const EnumTable* names = type.enumNames ? type.enumNames() : nullptr;
      std::int64_t i;
      // A string must be a name in the table. A number only has to be within the limits, so a
      // value without a name is accepted, which lets WriteValue's plain numbers be read back.
      if (v.is_string() && names) {
        if (const std::int64_t* found = names->Find(v.get<std::string>())) {
          type.setInt(field, *found);
          return;
        }
      } else if (ReadInteger(v, type.minInt, type.maxInt, i)) {
        type.setInt(field, i);
        return;
      }
      std::string what = "a " + type.cppName + ": ";
      if (names) {
        // Lists the names for the message: entries Idle and Run of a type Mode give "a Mode: Idle,
        // Run or a number".
        for (std::size_t n = 0; n < names->Entries().size(); ++n) what += (n ? ", " : "") + names->Entries()[n].first;
        what += " or a number";
      } else {
        what += "a number";
      }
      return Expected(ctx, pointer, what, v);
    }
    case FieldKind::Vector2: {
      // ReadFloats writes through &out.x as an array, which relies on the vector's members lying
      // next to each other in order. The same holds for the 3D vector and the rotation.
      Vector2 out(0.0f);
      if (!ReadFloats(v, &out.x, 2, kXyz, 2)) return Expected(ctx, pointer, "a 2D vector [x, y]", v);
      *static_cast<Vector2*>(field) = out;
      return;
    }
    case FieldKind::Vector3: {
      Vector3 out(0.0f);
      if (!ReadFloats(v, &out.x, 3, kXyz, 3)) return Expected(ctx, pointer, "a 3D vector [x, y, z]", v);
      *static_cast<Vector3*>(field) = out;
      return;
    }
    case FieldKind::Rotation: {
      // The file holds Euler angles in degrees and the field a quaternion, so the three numbers
      // are read first and converted together.
      Vector3 out(0.0f);
      if (!ReadFloats(v, &out.x, 3, kXyz, 3)) return Expected(ctx, pointer, "a rotation in Euler degrees [x, y, z]", v);
      *static_cast<Quaternion*>(field) = EulerToQuaternion(out);
      return;
    }
    case FieldKind::Color: {
      // Alpha starts at 1 and only three numbers are required, so [1, 0, 0] is an opaque red.
      float rgba[4] = {0, 0, 0, 1};
      if (!ReadFloats(v, rgba, 4, kRgba, 3)) return Expected(ctx, pointer, "a colour [r, g, b, a]", v);
      *static_cast<Color*>(field) = Color(rgba[0], rgba[1], rgba[2], rgba[3]);
      return;
    }
    case FieldKind::FloatRange: {
      float mm[2] = {0, 0};
      if (!ReadFloats(v, mm, 2, kMinMax, 2)) return Expected(ctx, pointer, "a range [min, max]", v);
      *static_cast<FloatRange*>(field) = FloatRange{mm[0], mm[1]};
      return;
    }
    case FieldKind::IntRange: {
      // Both parts are set together or stay null. The test of parts[0] below therefore covers a
      // wrong shape and must come before either part is dereferenced.
      const Json* parts[2] = {nullptr, nullptr};
      if (v.is_array() && v.size() == 2) {
        parts[0] = &v[0], parts[1] = &v[1];
      } else if (v.is_object() && v.size() == 2 && v.contains("min") && v.contains("max")) {
        parts[0] = &v["min"], parts[1] = &v["max"];
      }
      std::int64_t lo, hi;
      if (!parts[0] || !ReadInteger(*parts[0], INT32_MIN, INT32_MAX, lo) ||
          !ReadInteger(*parts[1], INT32_MIN, INT32_MAX, hi))
        return Expected(ctx, pointer, "an integer range [min, max]", v);
      *static_cast<IntRange*>(field) = IntRange{static_cast<std::int32_t>(lo), static_cast<std::int32_t>(hi)};
      return;
    }
    case FieldKind::EntityRef:
    case FieldKind::ComponentRef:
      return ReadRef(v, type, field, pointer, ctx);
    case FieldKind::AssetRef:
      return ReadAsset(v, type, field, pointer, ctx);
    case FieldKind::Record:
      return ReadFields(v, type.record(), field, pointer, ctx);
    case FieldKind::List: {
      if (!v.is_array()) return Expected(ctx, pointer, "an array", v);
      const FieldType& element = type.element();
      // A fixedSize of 0 means any length will do. Otherwise the count must match exactly, and
      // nothing is read when it doesn't.
      if (type.fixedSize && v.size() != type.fixedSize)
        return ctx.doc.Report(pointer, "expected an array of " + std::to_string(type.fixedSize) + " elements, got " +
                                           std::to_string(v.size()));
      // Must come before the loop, which takes the address of elements that have to exist by then.
      // Any elements beyond the new size are dropped here.
      if (type.resize) type.resize(field, v.size());
      for (std::size_t i = 0; i < v.size(); ++i)
        ReadValue(v[i], element, type.at(field, i), PointerChild(pointer, i), ctx);
      return;
    }
    case FieldKind::Event:
      return ReadEvent(v, type, field, pointer, ctx);
  }
}

// Goes through the keys of the file, not the fields of the type, so a field the file leaves out
// keeps the value the object already had. Unknown keys and bad values are reported and the
// remaining keys are still read.
void ReadFields(const Json& v, const TypeInfo& info, void* object, const std::string& pointer, ReadContext& ctx) {
  if (!v.is_object()) return Expected(ctx, pointer, "an object of " + info.Name() + " fields", v);
  for (const auto& [key, value] : v.items()) {
    const FieldInfo* field = info.FindField(key);
    if (!field) {
      ctx.doc.Report(PointerChild(pointer, key), "unknown field '" + key + "' of " + info.Name());
      continue;
    }
    ReadValue(value, *field->type, field->address(object), PointerChild(pointer, key), ctx);
  }
  // These steps run after the loop so that they see the fields filled, and those of a nested
  // record run before those of the object around it. They run even if a field failed, so they must
  // cope with values that were not read.
  for (const auto& step : info.AfterRead()) step(object);
}

namespace {

Json Floats(const float* f, std::size_t n) {
  Json out = Json::array();
  for (std::size_t i = 0; i < n; ++i) out.push_back(f[i]);
  return out;
}

// Writes null, a bare id, or an object that names the component too. `needsClass` makes the choice
// between the last two, because only the caller knows how the reader will take a bare id.
Json WriteReference(const Object* target, const WriteIds& ids, bool (*needsClass)(const Object*, const Entity&)) {
  if (!target) return nullptr;
  const Entity* entity = dynamic_cast<const Entity*>(target);
  const Component* component = dynamic_cast<const Component*>(target);
  // A component is found in the file through its entity, since ids are given to entities alone.
  if (component) entity = &component->GetEntity();
  const auto id = ids.find(entity);
  // Objects outside what is being written can't be named in the file.
  if (id == ids.end()) return nullptr;
  if (!component || !needsClass(target, *entity)) return id->second;
  Json ref{{"entity", id->second}, {"component", ComponentClassName(*component)}};
  // Counts the components of exactly this class that stand before the target. In A, B, A the
  // second A gets index 1; an index of 0 is left out, as ReadReference assumes it.
  std::size_t index = 0;
  for (const auto& c : entity->Components()) {
    if (c.get() == component) break;
    if (c && typeid(*c) == typeid(*component)) ++index;
  }
  if (index > 0) ref["index"] = index;
  return ref;
}

}  // namespace

// Turns one field into the form ReadValue accepts. `ids` holds the entities being written, and a
// reference to anything else becomes null.
Json WriteValue(const FieldType& type, const void* field, const WriteIds& ids) {
  // Some of the type's accessors take a non-const pointer. Nothing is changed through it here.
  void* mutableField = const_cast<void*>(field);
  switch (type.kind) {
    case FieldKind::Bool:
      return *static_cast<const bool*>(field);
    case FieldKind::Integer:
      return type.getInt(field);
    case FieldKind::Floating:
      return type.getFloat(field);
    case FieldKind::String:
      return *static_cast<const std::string*>(field);
    case FieldKind::Enum: {
      const std::int64_t value = type.getInt(field);
      // The name is preferred, and a value the table doesn't know is written as its number.
      if (const EnumTable* names = type.enumNames ? type.enumNames() : nullptr)
        if (const std::string* name = names->NameOf(value)) return *name;
      return value;
    }
    case FieldKind::Vector2:
      return Floats(&static_cast<const Vector2*>(field)->x, 2);
    case FieldKind::Vector3:
      return Floats(&static_cast<const Vector3*>(field)->x, 3);
    case FieldKind::Rotation: {
      // Different Euler angles can describe the same rotation, so the numbers written may differ
      // from those once read.
      const Vector3 euler = QuaternionToEuler(*static_cast<const Quaternion*>(field));
      return Floats(&euler.x, 3);
    }
    case FieldKind::Color: {
      const Color& c = *static_cast<const Color*>(field);
      return Json::array({c.r, c.g, c.b, c.a});
    }
    case FieldKind::FloatRange: {
      const auto& r = *static_cast<const FloatRange*>(field);
      return Json::array({r.min, r.max});
    }
    case FieldKind::IntRange: {
      const auto& r = *static_cast<const IntRange*>(field);
      return Json::array({r.min, r.max});
    }
    case FieldKind::EntityRef:
      return WriteReference(type.getRef(field), ids, [](const Object*, const Entity&) { return false; });
    case FieldKind::ComponentRef: {
      // The null test has to come before the cast below, which also relies on a component field
      // holding nothing but components.
      const Object* target = type.getRef(field);
      if (!target) return nullptr;
      // The short form names the first component of the field's class; anything else needs its class.
      const bool first = type.pick(static_cast<const Component*>(target)->GetEntity()) == target;
      // With two components of the field's class on entity 7, a reference to the one picked is
      // written as 7, and a reference to the other as an object with "entity", "component" and, if
      // it has the same exact class, "index".
      return first ? WriteReference(target, ids, [](const Object*, const Entity&) { return false; })
                   : WriteReference(target, ids, [](const Object*, const Entity&) { return true; });
    }
    case FieldKind::AssetRef: {
      const std::string& name = *type.assetName(mutableField);
      return name.empty() ? Json(nullptr) : Json(name);
    }
    case FieldKind::Record:
      return WriteFields(type.record(), field, ids);
    case FieldKind::List: {
      Json out = Json::array();
      const FieldType& element = type.element();
      const std::size_t n = type.size(field);
      for (std::size_t i = 0; i < n; ++i) out.push_back(WriteValue(element, type.at(mutableField, i), ids));
      return out;
    }
    case FieldKind::Event: {
      Json out = Json::array();
      for (const PersistentCall& call : type.event(mutableField)->PersistentCalls()) {
        // A component is always written with its class here. From a bare id, ReadEvent would try
        // the entity first and then take the first component with such a method, which may be
        // another one.
        Json target = WriteReference(call.target.Get(), ids, [](const Object* t, const Entity&) {
          return dynamic_cast<const Component*>(t) != nullptr;
        });
        // A call whose target is gone or outside what is being written is dropped whole, because
        // ReadEvent would refuse a null target.
        if (target.is_null()) continue;
        Json c{{"target", std::move(target)}, {"method", call.method}};
        // "argument" is added only when the call holds a value; monostate stands for none and adds
        // no key.
        std::visit(
            [&c](const auto& a) {
              if constexpr (!std::is_same_v<std::decay_t<decltype(a)>, std::monostate>) c["argument"] = a;
            },
            call.argument);
        out.push_back(std::move(c));
      }
      return out;
    }
  }
  return nullptr;
}

// Writes all of the type's fields, including those that still have their default value, under the
// names that ReadFields looks up.
Json WriteFields(const TypeInfo& info, const void* object, const WriteIds& ids) {
  Json out = Json::object();
  void* mutableObject = const_cast<void*>(object);
  for (const FieldInfo& field : info.Fields())
    out[field.name] = WriteValue(*field.type, field.address(mutableObject), ids);
  return out;
}

// Copies a value directly, without going through JSON, so a rotation keeps its exact quaternion.
// Both pointers must be to values of the described type. `map` leads from originals to their
// clones.
void CopyValue(const FieldType& type, const void* from, void* to, const CloneMap& map) {
  void* source = const_cast<void*>(from);
  switch (type.kind) {
    case FieldKind::Bool:
      *static_cast<bool*>(to) = *static_cast<const bool*>(from);
      return;
    case FieldKind::Integer:
    case FieldKind::Enum:
      type.setInt(to, type.getInt(from));
      return;
    case FieldKind::Floating:
      type.setFloat(to, type.getFloat(from));
      return;
    case FieldKind::String:
      *static_cast<std::string*>(to) = *static_cast<const std::string*>(from);
      return;
    case FieldKind::Vector2:
      *static_cast<Vector2*>(to) = *static_cast<const Vector2*>(from);
      return;
    case FieldKind::Vector3:
      *static_cast<Vector3*>(to) = *static_cast<const Vector3*>(from);
      return;
    case FieldKind::Rotation:
      *static_cast<Quaternion*>(to) = *static_cast<const Quaternion*>(from);
      return;
    case FieldKind::Color:
      *static_cast<Color*>(to) = *static_cast<const Color*>(from);
      return;
    case FieldKind::FloatRange:
      *static_cast<FloatRange*>(to) = *static_cast<const FloatRange*>(from);
      return;
    case FieldKind::IntRange:
      *static_cast<IntRange*>(to) = *static_cast<const IntRange*>(from);
      return;
    case FieldKind::EntityRef:
    case FieldKind::ComponentRef: {
      Object* target = type.getRef(from);
      // A target that was cloned too is replaced by its clone, and one outside the map is kept. If
      // A was cloned as A2 and B was not, a reference to A becomes A2 and one to B still points to
      // B.
      if (target)
        if (const auto it = map.find(target); it != map.end()) target = it->second;
      type.setRef(to, target);
      return;
    }
    case FieldKind::AssetRef:
      *type.assetName(to) = *type.assetName(source);
      return;
    case FieldKind::Record:
      return CopyFields(type.record(), from, to, map);
    case FieldKind::List: {
      const std::size_t n = type.size(from);
      // As in ReadValue, the list must have its size before its elements are addressed.
      if (type.resize) type.resize(to, n);
      const FieldType& element = type.element();
      for (std::size_t i = 0; i < n; ++i) CopyValue(element, type.at(source, i), type.at(to, i), map);
      return;
    }
    case FieldKind::Event: {
      // This is a copy of the list, so pointing its calls at the clones leaves the source event as
      // it was. Calls without a live target or with one outside the map are copied unchanged.
      std::vector<PersistentCall> calls = type.event(source)->PersistentCalls();
      for (PersistentCall& call : calls)
        if (Object* target = call.target.Get())
          if (const auto it = map.find(target); it != map.end()) call.target = Ref<Object>(it->second);
      type.event(to)->PersistentCalls() = std::move(calls);
      return;
    }
  }
}

// Copies field by field between two objects of the type `info` describes. Unlike ReadFields it
// doesn't run the AfterRead steps, so state derived by them is not rebuilt here.
void CopyFields(const TypeInfo& info, const void* from, void* to, const CloneMap& map) {
  void* source = const_cast<void*>(from);
  for (const FieldInfo& field : info.Fields()) CopyValue(*field.type, field.address(source), field.address(to), map);
}

namespace {

// The map is created on first use, so a check can be registered while other files' globals are
// still being initialised, whatever their order.
std::map<std::string, AssetFileCheck>& AssetFileChecks() {
  static std::map<std::string, AssetFileCheck> checks;
  return checks;
}

}  // namespace

// A second check for the same folder replaces the first. The constant result lets a call serve as
// the initialiser of a global.
bool RegisterAssetFileCheck(const std::string& folder, AssetFileCheck check) {
  AssetFileChecks()[folder] = check;
  return true;
}

// Returns null for a folder without a check, which callers have to test before calling it.
AssetFileCheck FindAssetFileCheck(const std::string& folder) {
  const auto& checks = AssetFileChecks();
  const auto it = checks.find(folder);
  return it == checks.end() ? nullptr : it->second;
}

// Accepts relative names with forward slashes, such as "ui/button". An empty name, "/x", "a\b" and
// "c:x" are refused at once, before the parts are looked at.
bool IsSafeAssetName(const std::string& name) {
  // Names come from files and callers; one that could climb out of its folder names nothing.
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
      name.find(':') != std::string::npos)
    return false;
  // Whole parts are compared, so "../x" and "a/./b" are refused while "a..b" is an ordinary name.
  for (const auto& part : std::filesystem::path(name))
    if (part == ".." || part == ".") return false;
  return true;
}

// Returns the file an asset name stands for, or an empty path when the name is refused or nothing
// matches. The name may include subfolders.
std::filesystem::path FindAssetFile(const char* folder, const std::string& name) {
  if (!IsSafeAssetName(name)) return {};
  const std::filesystem::path dir = ResourcePath(folder);
  std::error_code error;
  // A .json file goes before any other. The ending is appended, not substituted, so "level.1"
  // looks for "level.1.json".
  if (auto json = dir / (name + ".json"); std::filesystem::is_regular_file(json, error)) return json;
  const std::filesystem::path wanted = dir / name;
  // Otherwise a file with the same name and any extension will do: "ui/click" finds ui/click.wav.
  // The error_code overloads make a missing folder end the search instead of throwing. Directory
  // order is unspecified, so a name should match one file only.
  for (std::filesystem::directory_iterator it(wanted.parent_path(), error), end; !error && it != end;
       it.increment(error))
    if (it->is_regular_file(error) && it->path().stem() == wanted.filename()) return it->path();
  return {};
}

// Gives the class name used in files and messages. A component that isn't registered falls back to
// its C++ type name, which ComponentOfClass can't look up in the registry.
std::string ComponentClassName(const Component& component) {
  if (dynamic_cast<const Transform*>(&component)) return kTransformClass;
  if (const ComponentType* type = ComponentRegistry::Instance().Of(component)) return type->name;
  return FullTypeName(typeid(component));
}

}  // namespace pelorin::engine
