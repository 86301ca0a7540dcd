#pragma once
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"

namespace pelorin::engine {

class Engine;

/// Operations that run once when the application starts, before its first scene loads. A class marks a
/// static operation of its own with PELORIN_RUN_AT_STARTUP in its .cpp; the program runs the marked
/// operations once per engine with RunOnce, after the engine's systems are set up.
class StartupSteps final : public EngineModule {
 public:
  using Step = void (*)();
  struct Entry {
    std::string name;
    Step step = nullptr;
  };

  ModuleOrder Order() const override { return ModuleOrder::Services; }
  void OnStage(FrameStage, Engine&) override {}

  /// Marks an operation; returns true so the macro can keep it in a static.
  static bool Register(std::string name, Step step);
  /// Every marked operation, in the order the program registered them.
  static const std::vector<Entry>& All();

  /// Runs every marked operation once for this engine (the current one, which the steps reach through
  /// Engine::Current()); later calls do nothing.
  /// A step that fails is written to the log at error level, naming the step, and the others still run.
  static void RunOnce(Engine& engine);
  /// Whether RunOnce has run for this engine.
  static bool HaveRun(Engine& engine);

 private:
  bool _ran = false;
};

}  // namespace pelorin::engine

#ifndef PELORIN_REGISTRY_CONCAT
#define PELORIN_REGISTRY_CONCAT_(a, b) a##b
#define PELORIN_REGISTRY_CONCAT(a, b) PELORIN_REGISTRY_CONCAT_(a, b)
#endif

/// Runs a static operation (a function taking nothing) once at application start. Use once per
/// operation, in its class's .cpp, at global scope.
#define PELORIN_RUN_AT_STARTUP(Operation)                                                        \
  [[maybe_unused]] static const bool PELORIN_REGISTRY_CONCAT(pelorinStartupStep_, __COUNTER__) = \
      ::pelorin::engine::StartupSteps::Register(#Operation, &Operation)
