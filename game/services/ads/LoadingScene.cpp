/*
 * Moves on to the game scene, at once when the stored preference is 1, otherwise when SceneLoading
 * is called from elsewhere.
 */
#include "game/services/ads/LoadingScene.h"

#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "game/services/ads/ADManager.h"
#include "game/services/ads/SerProl.h"

namespace tidewake {

void LoadingScene::onStart() {
    if (engine::Preferences::getInt(SerProl::PrefKey) == 1) SceneLoading();
}

void LoadingScene::SceneLoading() {
    ADManager::ShowStartGame();
    engine::SceneManager::loadScene(1);
}

}  // namespace tidewake
