/*
 * Keeps the names of the 32 physics layers and, for each layer, a bit mask of those it collides
 * with. Load starts from the built-in defaults, applies the names in a JSON file and then clears
 * the ignored pairs; LoadOrDefault wraps it so that a missing file or a Failure still yields a
 * usable table. SetCollision writes both layers' masks, which keeps the relation symmetric.
 */
#include "engine/physics/PhysicsLayers.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/ContentFailure.h"
#include "engine/assets/JsonText.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"

namespace pelorin::engine {

namespace {

// Being noreturn lets ParseLayer end in a call to it without a return value.
[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& field, const std::string& what) {
  throw Failure(path.filename().string() + ": " + field + " " + what);
}

// Names are looked up in the table passed in, so its names must be set before this is called.
int ParseLayer(const nlohmann::json& value, const PhysicsLayers& layers, const std::filesystem::path& path,
               const std::string& field) {
  if (value.is_number_integer()) {
    // Read wide: a huge number must not wrap round into a valid layer.
    const auto layer = value.get<std::int64_t>();
    if (layer < 0 || layer >= PhysicsLayers::kCount) Fail(path, field, "must be a layer from 0 to 31");
    return static_cast<int>(layer);
  }
  if (value.is_string()) {
    const int layer = layers.NameToLayer(value.get<std::string>());
    if (layer < 0) Fail(path, field, "names no layer: \"" + value.get<std::string>() + "\"");
    return layer;
  }
  Fail(path, field, "must be a layer name or number");
}

}  // namespace

PhysicsLayers::PhysicsLayers() {
  _names[0] = "Default";
  _names[1] = "TransparentFX";
  _names[2] = "Ignore Raycast";
  _names[4] = "Water";
  _names[5] = "UI";
  // All bits set means each layer starts out colliding with all 32, itself included.
  _collides.fill(~LayerMask{0});
}

PhysicsLayers PhysicsLayers::Load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Failure(path.filename().string() + ": can't be opened");
  std::ostringstream text;
  text << in.rdbuf();
  nlohmann::json root;
  if (const auto fault = ParseJson(text.str(), root))
    throw ContentFailure({{path.string(), fault->line, "", "not valid JSON (" + fault->what + ")"}});
  if (!root.is_object()) Fail(path, "the top level", "must be an object");

  // Starting from the defaults means an object under "layers" changes just the layers it lists. A
  // throw further down discards this local table, so callers get no half-read one.
  PhysicsLayers result;
  if (root.contains("layers")) {
    const auto& layers = root["layers"];
    auto setName = [&](int layer, const nlohmann::json& name, const std::string& field) {
      if (!name.is_string()) Fail(path, field, "must be a string");
      result._names[Index(layer)] = name.get<std::string>();
    };
    if (layers.is_array()) {
      // The array is the whole list, in layer order: layers it leaves out are unnamed.
      if (layers.size() > kCount) Fail(path, "layers", "has more than 32 entries");
      result._names.fill(std::string());
      for (std::size_t i = 0; i < layers.size(); ++i)
        setName(static_cast<int>(i), layers[i], "layers[" + std::to_string(i) + "]");
    } else if (layers.is_object()) {
      for (const auto& [key, name] : layers.items()) {
        const std::string field = "layers." + key;
        int layer = -1;
        try {
          std::size_t used = 0;
          // stoi stops at the first character that is not part of the number: "5x" gives 5 with
          // used at 1, and the length check turns that into -1. Text with no number, or one too
          // large for int, throws and leaves layer at -1, so each case ends in the range error
          // below.
          layer = std::stoi(key, &used);
          if (used != key.size()) layer = -1;
        } catch (const std::exception&) {}
        if (layer < 0 || layer >= kCount) Fail(path, field, "must be keyed by a layer number from 0 to 31");
        setName(layer, name, field);
      }
    } else {
      Fail(path, "layers", "must be an array of names or an object of layer numbers to names");
    }
  }
  // Read after "layers", so that pairs can use the names the file itself defines.
  if (root.contains("ignoredCollisions")) {
    const auto& pairs = root["ignoredCollisions"];
    if (!pairs.is_array()) Fail(path, "ignoredCollisions", "must be an array of layer pairs");
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      const std::string field = "ignoredCollisions[" + std::to_string(i) + "]";
      if (!pairs[i].is_array() || pairs[i].size() != 2) Fail(path, field, "must be a pair of layers");
      // A layer may be paired with itself: [8, 8] stops colliders on layer 8 from meeting each
      // other.
      result.SetCollision(ParseLayer(pairs[i][0], result, path, field + "[0]"),
                          ParseLayer(pairs[i][1], result, path, field + "[1]"), false);
    }
  }
  return result;
}

PhysicsLayers PhysicsLayers::LoadOrDefault(const std::filesystem::path& path, Log& log) {
  std::error_code ec;
  // The error_code overload does not throw; if the check itself fails it returns false and the
  // defaults are used.
  if (!std::filesystem::exists(path, ec)) return PhysicsLayers();
  try {
    return Load(path);
  } catch (const Failure& failure) {
    log.Error(std::string(failure.what()) + "; using the default layers");
    return PhysicsLayers();
  }
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
  // Unnamed layers hold empty strings, so without this check an empty name would match the first
  // of them.
  if (name.empty()) return -1;
  // When several layers share a name, the lowest number wins.
  for (int i = 0; i < kCount; ++i)
    if (_names[Index(i)] == name) return i;
  return -1;
}

const std::string& PhysicsLayers::LayerToName(int layer) const {
  // The return type is a reference, so the empty answer needs a string that outlives the call.
  static const std::string kNone;
  return layer < 0 || layer >= kCount ? kNone : _names[Index(layer)];
}

LayerMask PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const {
  LayerMask mask = 0;
  for (std::string_view name : names)
    if (const int layer = NameToLayer(name); layer >= 0) mask |= LayerMask{1} << layer;
  return mask;
}

void PhysicsLayers::SetName(int layer, std::string name) {
  if (layer >= 0 && layer < kCount) _names[Index(layer)] = std::move(name);
}

void PhysicsLayers::SetCollision(int a, int b, bool collide) {
  // Index() wraps its argument to 0..31, so without this check layer 32 would silently change
  // layer 0.
  if (a < 0 || a >= kCount || b < 0 || b >= kCount) return;
  const LayerMask bitA = LayerMask{1} << a, bitB = LayerMask{1} << b;
  if (collide) {
    _collides[Index(a)] |= bitB;
    _collides[Index(b)] |= bitA;
  } else {
    // Ignoring 3 and 8 clears bit 8 in entry 3 and bit 3 in entry 8, so CanCollide answers the
    // same in either order.
    _collides[Index(a)] &= ~bitB;
    _collides[Index(b)] &= ~bitA;
  }
}

}  // namespace pelorin::engine
