/*
 * Boils the engine's state down to one 64-bit hash per part. The constructor registers the
 * functions above it through AddPart, and Compute runs them in that order, each on a fresh
 * StateHasher, so a change in one part leaves the other hashes alone. A hash depends on the order
 * its values are added in: reordering the Add calls or what they loop over makes existing
 * recordings differ.
 */
#include "engine/replay/StateHash.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Stores.h"

namespace pelorin::engine {

namespace {

void HashTime(Engine& engine, StateHasher& h) {
  const Time& time = engine.GetTime();
  h.Add(time.FrameCount());
  h.Add(time.TimeSinceStart());
  h.Add(time.UnscaledTime());
  h.Add(time.TimeScale());
  h.Add(engine.ActiveScene().GetName());
}

void HashInput(Engine& engine, StateHasher& h) {
  const Input& input = engine.GetInput();
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) h.Add(input.GetKey(static_cast<Key>(k)));
  for (int b = 0; b < Input::kMouseButtons; ++b) h.Add(input.GetMouseButton(b));
  h.Add(input.PointerPosition());
  h.Add(input.ScreenSize());
  for (const Touch& t : input.Touches()) {
    h.Add(static_cast<std::int32_t>(t.fingerId));
    h.Add(t.position);
    h.Add(static_cast<std::int32_t>(t.phase));
  }
}

// The generator itself isn't read: a seed and a count of draws stand for its place in the
// sequence.
void HashRandom(Engine& engine, StateHasher& h) {
  h.Add(engine.GetRandom().GetSeed());
  h.Add(engine.GetRandom().Draws());
}

void HashBodies(Engine& engine, StateHasher& h) {
  const auto* world = engine.GetModule<PhysicsWorld>();
  // Without the module nothing is added, so the part keeps the hasher's starting value, the same
  // every frame.
  if (!world) return;
  for (const Rigidbody* body : world->Bodies()) {
    if (!body) continue;
    h.Add(body->GetPosition());
    h.Add(body->GetRotation());
    h.Add(body->GetVelocity());
    h.Add(body->GetAngularVelocity());
    h.Add(body->IsSleeping());
  }
}

void HashEntities(Engine& engine, StateHasher& h) {
  for (Scene* scene : engine.Scenes().Loaded()) {
    if (!scene) continue;
    for (const auto& entity : scene->Entities()) {
      // An entity being destroyed no longer counts, though the scene still lists it.
      if (!entity || entity->IsDestroying()) continue;
      h.Add(entity->GetName());
      h.Add(entity->IsActiveSelf());
      const Transform& t = entity->GetTransform();
      h.Add(t.GetLocalPosition());
      h.Add(t.GetLocalRotation());
      h.Add(t.GetLocalScale());
    }
  }
}

// The type's index goes in first because the values alone can collide: int 0, float 0 and false
// all add a zero word. Reordering StoredValue's types would change these hashes.
void HashValue(StateHasher& h, const StoredValue& value) {
  h.Add(static_cast<std::uint32_t>(value.index()));
  std::visit([&h](const auto& v) { h.Add(v); }, value);
}

void HashStores(Engine& engine, StateHasher& h) {
  auto* stores = engine.GetModule<Stores>();
  if (!stores) return;
  SaveDatabase& database = stores->Database();
  for (const auto table : {SaveDatabase::Table::SaveFile, SaveDatabase::Table::Preferences}) {
    for (const auto& [key, value] : database.All(table)) {
      h.Add(key);
      HashValue(h, value);
    }
    // Tables apart: a key moved from one to the other is a change.
    h.Add(std::string_view("|"));
  }
}

}  // namespace

StateHash::StateHash() {
  AddPart("time", HashTime);
  AddPart("input", HashInput);
  AddPart("random", HashRandom);
  AddPart("bodies", HashBodies);
  AddPart("entities", HashEntities);
  AddPart("stores", HashStores);
}

// Both vectors grow together, so index i is the same part in Names(), Compute and ComputePart.
void StateHash::AddPart(std::string name, Part part) {
  _names.push_back(std::move(name));
  _parts.push_back(std::move(part));
}

std::vector<std::uint64_t> StateHash::Compute(Engine& engine) const {
  std::vector<std::uint64_t> hashes;
  hashes.reserve(_parts.size());
  for (const Part& part : _parts) {
    StateHasher h;
    part(engine, h);
    hashes.push_back(h.Value());
  }
  return hashes;
}

}  // namespace pelorin::engine
