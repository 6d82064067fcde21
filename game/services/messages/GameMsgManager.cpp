// The message bus. The message types beside it run, while constructed, the work the folder of
// their target registers (MsgWork).
#include "game/services/messages/GameMsgManager.h"

#include "game/data/settings/GameSettings.h"

namespace tidewake {

void GameMsgManager::initialize() {
    initialize(GameSettings::instance().msg().oneTimeProcessCount);
}

void GameMsgManager::addMsg(Zelkor::MsgPtr msg) {
    if (m_observer && msg) m_observer(*msg);
    FrameMsgManager::addMsg(std::move(msg));
}

}  // namespace tidewake
