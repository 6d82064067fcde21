#pragma once
// Who hears that a held chest was removed (the play HUD's chest strip registers itself), so the
// player's state knows no HUD.

#include <cstdint>

namespace tidewake {

using ChestRemovedListener = void (*)(int32_t uid);

// Replaces the listener; nullptr for none.
void setChestRemovedListener(ChestRemovedListener listener);

}  // namespace tidewake
