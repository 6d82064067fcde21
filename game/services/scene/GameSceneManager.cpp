/*
 * Ends one counted load without going below zero, and forwards pause changes.
 */
#include "game/services/scene/GameSceneManager.h"

namespace tidewake {

void GameSceneManager::endLoading() {
    if (m_loadingCount > 0) --m_loadingCount;
}

void GameSceneManager::onApplicationPause(bool pause) {
    if (s_pauseHandler) s_pauseHandler(pause);
}

}  // namespace tidewake
