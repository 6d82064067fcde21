/*
 * Computes how long from now a reminder would fire, through one shared helper behind both public
 * calls.
 */
#include "game/services/scene/NotificationHelper.h"

#include "engine/text/WallClock.h"
#include "game/services/names/eScene.h"
#include "game/services/scene/GameSceneManager.h"

namespace tidewake {

std::optional<engine::TimeSpan> NotificationHelper::delayFromNow(const engine::DateTime& endTime) {
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    // Without a scene manager the scene test is skipped and the delay is still computed. An
    // endTime already past gives a negative delay, not nothing.
    if (scenes && (scenes->isCurrentScene(eScene::Start) || scenes->isCurrentScene(eScene::Logo)))
        return std::nullopt;
    return endTime - engine::WallClock::now();
}

std::optional<engine::TimeSpan> NotificationHelper::sendDailyReserveNotify(const engine::DateTime& endTime) {
    return delayFromNow(endTime);
}

std::optional<engine::TimeSpan> NotificationHelper::sendAquariumGoldNotify(const engine::DateTime& endTime) {
    return delayFromNow(endTime);
}

}  // namespace tidewake
