#pragma once
// A fixture for the engine components' file tests: scene text written to a file of its own, loaded
// through SceneFile, and saved and read back into a fresh world for round trips.
#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/SceneFile.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {

class ComponentFileTest : public ::testing::Test {
 protected:
  ComponentFileTest() : world(std::make_unique<TestWorld>()) {
    static std::atomic<int> next{0};
    dir = std::filesystem::temp_directory_path() /
          ("pelorin-component-files-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
    std::filesystem::create_directories(dir);
  }
  ~ComponentFileTest() override {
    world.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }

  /// Loads scene text into the world's active scene, as a level loads its file.
  void Load(const std::string& json) {
    const auto file = dir / "Loaded.json";
    std::ofstream(file) << json;
    SceneFile::LoadFile(world->ActiveScene(), file);
  }

  /// Saves the whole scene, throws the world away and loads the file into a new one.
  void SaveAndReload() {
    const auto file = dir / "Saved.json";
    SceneFile::Save(world->ActiveScene(), file);
    world.reset();
    world = std::make_unique<TestWorld>();
    SceneFile::LoadFile(world->ActiveScene(), file);
  }

  /// The entity at a path from the scene's top ("Rig/Arm"); fails the test when there is none.
  Entity& Find(const std::string& path) {
    const auto slash = path.find('/');
    Entity* root = world->ActiveScene().FindRoot(path.substr(0, slash));
    if (root && slash != std::string::npos) {
      Transform* t = root->GetTransform().FindChild(path.substr(slash + 1));
      root = t ? &t->GetEntity() : nullptr;
    }
    if (!root) throw std::runtime_error("no entity " + path);
    return *root;
  }

  template <class T>
  T& Get(const std::string& path) {
    T* c = Find(path).GetComponent<T>();
    if (!c) throw std::runtime_error("no such component on " + path);
    return *c;
  }

  std::unique_ptr<TestWorld> world;
  std::filesystem::path dir;
};

}  // namespace pelorin::testing
