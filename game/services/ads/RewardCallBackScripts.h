#pragma once
// The continuation behind the rewarded video now showing: what runs when the host reports the
// reward. One reward pays one video: a new request replaces a continuation still pending, and
// the slot is emptied before the continuation runs, so a continuation that throws or asks for
// another video cannot be paid twice.

#include <functional>

namespace tidewake {

class RewardCallBackScripts {
public:
    using Action = std::function<void()>;

    // Sets the pending continuation, replacing one still pending (its video ended without a
    // reward); an empty action clears it.
    static void set(Action action);
    // True while a continuation waits for its reward.
    static bool hasPending();
    // Takes the pending continuation out (empty when none); the slot is empty afterwards.
    static Action take();
    // Drops the pending continuation (tests, process end).
    static void clear();
};

}  // namespace tidewake
