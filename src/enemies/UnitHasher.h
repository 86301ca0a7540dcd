#pragma once
#include <vector>

#include "core/GameStateMachineUser.h"
#include "enemies/EnemyUnit.h"
#include "engine/core/Ref.h"

namespace pelorin::game {

/// The scene's list of AI enemy units, for AIs that look for one another. It is rebuilt from the scene at
/// creation, before its first frame tick, when enabled and at every frame tick; a unit destroyed since
/// is skipped when the list is read.
class UnitHasher : public GameStateMachineUser {
 public:
  /// The units of a list of handles that are still alive, in the list's order; a unit destroyed since
  /// the list was made is skipped. A view: it copies nothing, and lives no longer than its hasher.
  class EnemyList {
   public:
    class Iterator {
     public:
      using Handles = std::vector<engine::Ref<EnemyUnit>>::const_iterator;
      Iterator(Handles at, Handles end) : _at(at), _end(end) { SkipMissing(); }
      EnemyUnit* operator*() const { return _at->Get(); }
      Iterator& operator++() {
        ++_at;
        SkipMissing();
        return *this;
      }
      bool operator==(const Iterator& other) const { return _at == other._at; }

     private:
      void SkipMissing() {
        while (_at != _end && !*_at) ++_at;
      }
      Handles _at;
      Handles _end;
    };

    explicit EnemyList(const std::vector<engine::Ref<EnemyUnit>>& handles) : _handles(&handles) {}
    Iterator begin() const { return {_handles->begin(), _handles->end()}; }
    Iterator end() const { return {_handles->end(), _handles->end()}; }

   private:
    const std::vector<engine::Ref<EnemyUnit>>* _handles;
  };

  /// The enemy units of the last rebuild that are still alive, in scene order.
  EnemyList Enemies() const { return EnemyList(_enemies); }

  /// Lists every enemy unit on an active entity of the loaded scenes.
  void Rebuild();

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrameTick() override;

 private:
  std::vector<engine::Ref<EnemyUnit>> _enemies;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::UnitHasher, "Qorra.UnitHasher");
