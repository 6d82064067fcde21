#pragma once
// The game's object-pool service: one pool per entry of the authored list, made at start-up.
// Every pooled effect or item of the game returns to it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/pool/ObjectPool.h"
#include "framework/pool/ObjectPoolManager.h"

namespace tidewake {

class GamePoolManager : public Zelkor::ObjectPoolManager<GamePoolManager, Zelkor::ObjectPool> {
public:
    using Base = Zelkor::ObjectPoolManager<GamePoolManager, Zelkor::ObjectPool>;
    using Base::Dispose;

    // One authored entry of the pool list.
    struct Pool {
        std::string resPath;   // template path; its file name is the pool's name
        int32_t initCount = 0; // copies made at creation
        int32_t maxCount = -1; // upper bound of copies; negative: none
        bool isUi = false;     // a UI element (keeps its local layout when taken back)
    };

    // Authored on the manager's object.
    std::vector<Pool> m_gamePools;

    // Makes every pool of the list in order, synchronously.
    void initialize() override;

    // The named pool's pop<T>() for an ePool name.
    template <class T>
    engine::Ref<T> pop(std::string_view poolName) {
        return Base::pop<T>(std::string(poolName));
    }
};

}  // namespace tidewake
