#pragma once
// Base of the game's pooled objects (rising HUD texts, the chest gain item, the common effect,
// pooled list items): they go back to GamePoolManager.

#include "framework/pool/BasePool.h"

namespace tidewake {

class GameBasePool : public Zelkor::BasePool {
public:
    using Zelkor::BasePool::Dispose;

protected:
    // Hands the object back to GamePoolManager.
    void pushPool() override;
    // A tween still running on the object when its pool takes it back would later act on an
    // object that is idle or already handed to someone else: every tween of its tree dies here.
    void onPushPool() override;
};

}  // namespace tidewake
