#pragma once
// Tutorial table ids the code asks for by name.

#include <cstdint>

namespace tidewake {

enum class eTutorial : int32_t {
    None = 0,
    First = 1,
    Move = 2,
    FishingStart = 5,
    Reeling = 200,
    Carry = 300,
    ActiveMainUI = 302,
    Upgrade = 400,
    OptionItem = 500,
    Aquarium = 600,
    Fishnet = 700,
    UseBait = 800,
    Chest = 900,
};

}  // namespace tidewake
