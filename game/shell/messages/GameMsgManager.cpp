/*
 * Passes the settings' per-frame message count to the base's initialize overload.
 */
#include "game/shell/messages/GameMsgManager.h"

#include "game/data/settings/GameSettings.h"

namespace tidewake {

void GameMsgManager::initialize() {
    initialize(GameSettings::instance().msg().oneTimeProcessCount);
}

}  // namespace tidewake
