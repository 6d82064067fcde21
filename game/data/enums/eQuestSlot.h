#pragma once

#include <cstdint>

namespace tidewake {

// The two quest slots; a quest row names the slot it is drawn for.
enum class eQuestSlot : int32_t {
    Normal = 0,
    Hard = 1,
};

}  // namespace tidewake
