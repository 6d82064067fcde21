// The table and record enums every layer reads.
#pragma once

#include <cstdint>

namespace tidewake {

// What an option item does.
enum class eAbilityType : int32_t {
    None = 0,
    BaitGuard = 1,
    HideBait = 2,
    BaitGrade = 3,
    Fish = 4,
};

}  // namespace tidewake
