/*
 * Reaches the day position through the scene manager, the play scene and its day controller,
 * giving up quietly at the first missing link.
 */
#include "game/fishing/scenery/SceneryDay.h"

#include "game/fishing/day/DayController.h"
#include "game/services/names/eScene.h"
#include "game/scenes/scene/GameSceneManager.h"
#include "game/scenes/scene/PlayScene.h"

namespace tidewake {

engine::Ref<PlayScene> SceneryDay::findPlayScene() {
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    engine::Ref<PlayScene> play;
    if (scenes) scenes->tryGetCurrentScene(eScene::Play, play);
    return play;
}

// On false dayEvaluate is left untouched, so callers must check the result before using it.
bool SceneryDay::read(const engine::Ref<PlayScene>& scene, float& dayEvaluate) {
    const PlayScene* play = scene.get();
    const DayController* day = play ? play->dayController().get() : nullptr;
    if (!day) return false;
    dayEvaluate = day->dayEvaluate();
    return true;
}

}  // namespace tidewake
