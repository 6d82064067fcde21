#pragma once
// The game's message queue: the framework's frame message bus. Game messages do their work while
// they are constructed; the queued message's action is the base's empty one, so draining the
// queue changes nothing visible. Kept across scene loads.

#include <functional>
#include <memory>
#include <utility>

#include "framework/message/FrameMsgManager.h"

namespace tidewake {

class GameMsgManager : public Zelkor::FrameMsgManager<GameMsgManager> {
public:
    using Observer = std::function<void(const Zelkor::Msg&)>;
    using Zelkor::FrameMsgManager<GameMsgManager>::initialize;

    // Sets the per-frame budget from the game settings' message section (50 by default).
    void initialize();
    // Queues the message; the observer, when set, sees it first.
    void addMsg(Zelkor::MsgPtr msg) override;
    // Constructs M (which does its work) and queues it on the game's bus.
    template <class M, class... A>
    static void post(A&&... args) {
        auto msg = std::make_shared<M>(std::forward<A>(args)...);
        instance()->addMsg(std::move(msg));
    }
    // Sees every queued message as it is added (debug tools, tests); empty to stop.
    void setObserver(Observer observer) { m_observer = std::move(observer); }

private:
    Observer m_observer;
};

}  // namespace tidewake
