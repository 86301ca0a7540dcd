/*
 * Takes the player from the start scene into a level through one delayed load, scheduled by
 * OnStart or by a later Play().
 */
#include "core/LastLevelSceneLoader.h"

#include "core/GameProgressionDatabase.h"
#include "core/SceneLoader.h"
#include "framework/CommonLazyFacade.h"
#include "framework/GameplaySugar.h"
#include "framework/LazySugar.h"
#include "publisher/VantoroAnalyticsManager.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::LastLevelSceneLoader);

namespace pelorin::game {

void LastLevelSceneLoader::OnStart() {
  VantoroAnalyticsManager::DesignEvent("Basic", "Pre_Start", "Pre_Start", false, "");
  VantoroAnalyticsManager::DesignEvent("Basic", "Click", "Start", false, "");
  if (!_waitForPlay) Play();
}

void LastLevelSceneLoader::Play() {
  if (_loadAsked) return;
  _loadAsked = true;
  // The callback captures nothing and looks everything up when it fires, so it doesn't need this
  // component to be alive by then.
  GameplaySugar::AfterCall(0.1f, [] {
    auto* loader = LazySugar::FindLazy<SceneLoader>();
    auto* db = CommonLazyFacade::_db();
    // If either is missing nothing loads, and _loadAsked stays set, so Play() can't retry.
    if (loader && db) loader->LoadLevel(db->LastSceneNumber.Value());
  });
}

}  // namespace pelorin::game
