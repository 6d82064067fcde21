#pragma once
// The map the player is on, as the scenes read it.

#include <cstdint>

namespace tidewake {

class UserMapId {
public:
    // The player's current map id: UserMap::curMapId once the map part is on main; until then
    // the first map, where a new player starts.
    static int32_t current() { return 1; }
};

}  // namespace tidewake
