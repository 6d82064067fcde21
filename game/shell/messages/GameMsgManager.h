#pragma once
// The game's message queue: the framework's frame message bus. Game messages do their work while
// they are constructed; the queued message's action is the base's empty one, so draining the
// queue changes nothing visible. Kept across scene loads.

#include "framework/message/FrameMsgManager.h"

namespace tidewake {

class GameMsgManager : public Zelkor::FrameMsgManager<GameMsgManager> {
public:
    using Zelkor::FrameMsgManager<GameMsgManager>::initialize;
    // Sets the per-frame budget from the game settings' message section (50 by default).
    void initialize();
};

}  // namespace tidewake
