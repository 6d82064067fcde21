#include "game/services/ads/TimeGame.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/services/ads/ADManager.h"

namespace tidewake {

void TimeGame::onStart() {
    engine::World::markKeepAlive(engine::Ref<engine::Component>(this));
    time = static_cast<float>(engine::Time::time());
}

// Inside a fixed step the play time is that of the steps done so far.
void TimeGame::onFixedUpdate() {
    const float now = static_cast<float>(engine::Time::fixedTime());
    timee = now;
    if (now - time >= TargetTime) {
        time = now;
        ADManager::ShowAD("Time");
    }
}

}  // namespace tidewake
