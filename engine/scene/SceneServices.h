#pragma once
// Connects the scene manager and the host's named messages to a player's frame:
//   phase 1 (after time and input, after the resources' frame start): the messages the host
//            sent since the last frame reach their scene objects;
//   phase 12 (after the deferred destroys): a pending scene switch takes effect.
// The player a test or the app makes is attached explicitly; a load asked while none is
// attached attaches the current player.

namespace engine {

class Player;

class SceneServices {
public:
    // Installs the hooks on this player (moving them from another one); once per player.
    static void attach(Player& player);
    // Attaches Player::current() when no live player is attached; nothing without a player.
    static void ensureAttached();
    // True while the hooks are on a live player.
    static bool isAttached();
};

}  // namespace engine
