/*
 * Compares the kill task doors, kill tasks and throwable enemies found in the running engine, then
 * reports each mismatch against the scene's JSON file. The live entities show what is wrong, and
 * the parsed document shows where: one helper spells an entity's path for the message, the other
 * turns the same parent chain into a JSON pointer. The scene must already be loaded and active,
 * since both the counts and the file name come from it.
 */
#include "app/LevelObjectsCheck.h"

#include <fmt/format.h>

#include <string>

#include "engine/assets/ContentDocument.h"
#include "engine/assets/JsonLocator.h"
#include "engine/assets/SceneFile.h"
#include "engine/core/TypeName.h"
#include "grabbables/ThrowableEnemy.h"
#include "level/KillTask.h"
#include "level/KillTaskDoor.h"

namespace pelorin::app {
using namespace pelorin::game;

namespace {

// "Root/Child/Entity": where the entity is in the scene.
std::string PathOf(const Entity& entity) {
  std::vector<const std::string*> names;
  for (const Transform* t = &entity.GetTransform(); t; t = t->GetParent()) names.push_back(&t->GetEntity().GetName());
  std::string path;
  // The walk above went from the entity up to its root, so reading it backwards puts the root
  // first.
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    if (!path.empty()) path += '/';
    path += **name;
  }
  return path;
}

// The JSON pointer of the deepest node of the scene file along the entity's path: the entity itself when
// the file writes it, else the template instance it belongs to; "" when the file has neither.
std::string PointerOf(const Entity& entity, const Json& root) {
  std::vector<const Entity*> chain;
  // Inserting at the front keeps the chain root first, the order in which the file nests its
  // entities.
  for (const Transform* t = &entity.GetTransform(); t; t = t->GetParent()) chain.insert(chain.begin(), &t->GetEntity());
  if (!root.is_object() || !root.contains("entities")) return "";
  const Json* list = &root["entities"];
  std::string listPointer = "/entities";
  std::string found;
  for (const Entity* step : chain) {
    if (!list || !list->is_array()) break;
    const Json* next = nullptr;
    for (std::size_t i = 0; i < list->size() && !next; ++i) {
      const Json& node = (*list)[i];
      if (node.is_object() && node.value("name", std::string()) == step->GetName()) {
        next = &node;
        found = PointerChild(listPointer, i);
      }
    }
    // Stopping here keeps the last match. For A/B/C, with A first in the file, B its second child
    // and C not written, the result is /entities/0/children/1.
    if (!next) break;
    const auto children = next->find("children");
    list = children != next->end() ? &*children : nullptr;
    listPointer = PointerChild(found, "children");
  }
  return found;
}

}  // namespace

void LevelObjectsCheck::Run(Engine& engine, std::vector<ContentProblem>& problems) {
  const std::vector<KillTaskDoor*> doors = engine.Finds<KillTaskDoor>();
  const std::vector<KillTask*> tasks = engine.Finds<KillTask>();
  // A scene with neither has nothing to compare, so its file is not parsed.
  if (doors.empty() && tasks.empty()) return;
  ContentDocument doc(SceneFile::PathOf(engine.ActiveScene().GetName()), problems);
  if (!doc.Parse()) return;
  const std::string& doorClass = FullTypeName<KillTaskDoor>();
  const std::string& taskClass = FullTypeName<KillTask>();
  for (const KillTaskDoor* door : doors)
    if (!door->_killTask)
      doc.Report(
          PointerOf(door->GetEntity(), doc.Root()),
          fmt::format("the {} on '{}' has no _killTask: nothing opens it", doorClass, PathOf(door->GetEntity())));
  // The task counts the throwable enemies that are active when it starts: those of the loaded scene.
  const auto enemies = static_cast<std::int32_t>(engine.Finds<ThrowableEnemy>().size());
  for (const KillTask* task : tasks) {
    const std::string at = PointerOf(task->GetEntity(), doc.Root());
    // Zero is tested first because the comparison below would let a target of 0 with 0 enemies
    // pass. Otherwise only a higher target is reported: 3 kills with 2 enemies is, 2 with 2 is
    // not.
    if (enemies == 0)
      doc.Report(at, fmt::format("the {} on '{}' has no enemies to count: the scene has no active {}", taskClass,
                                 PathOf(task->GetEntity()), FullTypeName<ThrowableEnemy>()));
    else if (task->killDesiredCount > enemies)
      doc.Report(at, fmt::format("the {} on '{}' waits for {} kills and the scene has {} enemies to kill: its door "
                                 "never opens",
                                 taskClass, PathOf(task->GetEntity()), task->killDesiredCount, enemies));
  }
}

}  // namespace pelorin::app
