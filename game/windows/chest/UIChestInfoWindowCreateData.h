#pragma once
// What the chest info window shows: one held chest.

#include <cstdint>

#include "game/windows/base/UIGameWindowCreateData.h"

namespace tidewake {

class UIChestInfoWindowCreateData : public UIGameWindowCreateData {
public:
    UIChestInfoWindowCreateData() {
        useBlockTouchToClose = true;
        useFade = true;
    }

    // The held chest's uid.
    int32_t uid = 0;
    // Chest-row id (eChest: Silver 1, Gold 2).
    int32_t tableId = 0;
};

}  // namespace tidewake
