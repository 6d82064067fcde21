#pragma once
// Drives the engine's player headless for the frames or seconds the options ask for.

#include <cstdint>
#include <functional>

#include "app/CommandLine.h"
#include "engine/core/Player.h"
#include "engine/core/ScriptedInput.h"

namespace tidewake {

class HeadlessRun {
public:
    // Called before each frame, after the autoplay or the script, with the frame's number and the
    // input (a test's finger and checks); returning false ends the run before that frame.
    using FrameHook = std::function<bool(int64_t frame, engine::ScriptedInput& input)>;

    // Runs the player with the options' frame time; returns the number of frames run. Stops
    // early when the application quits.
    static int64_t run(engine::Player& player, const AppOptions& options);
    // The number of frames the options ask for (default 600 s of frames).
    static int64_t frameCount(const AppOptions& options);
    // With the options' accept: taps the accept button of an agreement panel on screen, once;
    // true when it did this frame.
    static bool acceptAgreement(engine::ScriptedInput& input);
    // Plays the game: opens the store in the data folder (emptied with
    // --fresh; see SaveRecovery for a damaged store and damaged records), seeds the random
    // sources, starts the simulated clock, loads the first scene of the build list and runs the
    // player with the autoplay (or the scripted input), logging what happens; prints the summary,
    // writes the stats and quits (committing the store).
    // Returns the process exit code: 0, or 1 with a one-line reason on stderr on a fatal error.
    static int play(const AppOptions& options, const FrameHook& beforeFrame = {});
};

}  // namespace tidewake
