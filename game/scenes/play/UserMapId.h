#pragma once
// The map the player is on, as the scenes read it.

#include <cstdint>

#include "game/player/user/User.h"

namespace tidewake {

class UserMapId {
public:
    // The player's current map id (UserMap).
    static int32_t current() { return User::instance().userMap().curMapId(); }
};

}  // namespace tidewake
