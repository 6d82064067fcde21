#pragma once
// Wires the UI into the frame loop: UI events in phase 5 (from the input polled in phase 1),
// UI animators in phase 7, the automatic layout pass at the start of phase 10. The hooks are put
// on the current player the first time a UI component wakes (or by install), once per player.

namespace engine {

class Player;

class UiSystem {
public:
    // Puts the UI phase hooks on the current player unless they are already there.
    static void ensureInstalled();
    // Puts the UI phase hooks on this player (once).
    static void install(Player& player);
    // Re-fits every root canvas to the screen (after a size or density change).
    static void screenChanged();
    // Forgets the hooked player and every registry; screen and event system back to defaults
    // (between tests, after World::reset).
    static void reset();
};

}  // namespace engine
