#pragma once
// The pooled image of a chest flying to its HUD icon.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/services/pool/GameBasePool.h"

namespace tidewake {

class UIChestGainItem : public GameBasePool {
public:
    using GameBasePool::Dispose;

    // Authored.
    engine::Ref<engine::Image> m_imgIcon;

    // The chest row's closed sprite.
    void initialize(int32_t chestId);
};

}  // namespace tidewake
