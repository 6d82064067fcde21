#pragma once
// Drives the engine's player headless for the frames or seconds the options ask for.

#include <cstdint>

#include "app/CommandLine.h"
#include "engine/core/Player.h"
#include "engine/core/ScriptedInput.h"

namespace tidewake {

class HeadlessRun {
public:
    // Runs the player with the options' frame time; returns the number of frames run. Stops
    // early when the application quits.
    static int64_t run(engine::Player& player, const AppOptions& options);
    // With the options' accept: taps the accept button of an agreement panel on screen, once;
    // true when it did this frame.
    static bool acceptAgreement(engine::ScriptedInput& input);
    // Plays the game: opens the preference store in the data folder, loads the first scene of
    // the build list and runs the player, printing each scene change; quits it at the end
    // (committing the preferences).
    // Returns the process exit code: 0, or 1 when the store cannot be opened.
    static int play(const AppOptions& options);
};

}  // namespace tidewake
