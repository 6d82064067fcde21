#pragma once
// The autoplay's way through the tutorials: while a step shows, it does what the step asks, as a
// person reading it would, and nothing else. A tap step is tapped once it takes taps (the back
// key when its catcher is covered), a click step's lit button is pressed, the sailing step is
// answered by sailing out until the boat is far enough; the camera tour and the reeling step run
// by themselves and are watched.

namespace tidewake {

class Autoplay;

class AutoplayTutorial {
public:
    // A tutorial step is up (from its open delay to the end of its close).
    static bool stepShowing();
    // Follows the step showing; true while one shows (the frame is the step's), false when none.
    bool follow(Autoplay& autoplay);

private:
    bool sailOn(Autoplay& autoplay);
};

}  // namespace tidewake
